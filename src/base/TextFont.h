#pragma once

#include <QString>

// A font as the cheque fields use it, on screen and on paper: family, size in
// points, weight.
struct TextFont {
  QString family;
  int pointSize = 9;
  bool bold = false;

  TextFont withBold(bool on) const { return {family, pointSize, on}; }
  bool operator==(const TextFont &) const = default;
};
