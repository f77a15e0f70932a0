#pragma once

#include <QString>

// A font as the cheque fields use it, on screen and on paper: family, size in
// points, weight.
struct FontSpec {
  QString family;
  int pointSize = 9;
  bool bold = false;

  FontSpec withBold(bool on) const { return {family, pointSize, on}; }
  bool operator==(const FontSpec &) const = default;
};
