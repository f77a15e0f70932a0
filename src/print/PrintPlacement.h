#pragma once

#include <QString>
#include <array>

#include "print/PageDevice.h"

// The six ways the cheque lies on the sheet.
enum class PrintPlacement { Horizontal, Vertical, Vertical2, Central, CenterLaser, A4Bottom };

struct PlacementInfo {
  PrintPlacement placement;
  const char16_t *menuEntry;  // name of its menu entry
  const char *caption;        // UTF-8 source of placementCaption(), which translates it
  int code;                   // stored under "PRINT" / "Orientation"
  PageOrientation orientation;
};

// In menu order.
const std::array<PlacementInfo, 6> &placements();
const PlacementInfo &placementInfo(PrintPlacement placement);

QString placementCaption(PrintPlacement placement);
int placementCode(PrintPlacement placement);
// Codes 1 to 6; 0 (nothing stored) and any other value give Horizontal.
PrintPlacement placementFromCode(int code);
// Landscape for the three vertical placements, portrait otherwise.
PageOrientation pageOrientation(PrintPlacement placement);
