#pragma once

#include <QString>

// The fields an eraser button looks at, as they stand when it is pressed.
struct EraseInputs {
  bool resetZones = false;  // "Zones de reset" (setting Reset)
  QString amount;
  QString beneficiary;
  QString stubLine1;
  QString stubLine2;
};
