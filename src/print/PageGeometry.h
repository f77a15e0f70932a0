#pragma once

#include <QPoint>
#include <QString>
#include <cstdint>

#include "print/PageDevice.h"
#include "print/PrintPlacement.h"

class AppSettings;

// a × b / c rounded to the nearest integer, halves away from zero, with a
// 64-bit product (which must fit); the result is held to the int range.
// c must not be 0.
int mulDivRound(std::int64_t a, std::int64_t b, std::int64_t c);

// The placement offsets in printer dots and the stub settings ("PRINT" keys).
struct PlacementOffsets {
  int laserX = 1500;  // CenterLaser, vertical
  int laserY = 2850;  // CenterLaser, horizontal
  int a4BottomX = 824;
  int a4BottomY = 5082;
  int verticalX = 3040;                       // Vertical, vertical
  int verticalX2 = 1500;                      // Vertical2, vertical
  int stubAlignment = 0;                      // stub alignment
  QString stubHeight = QStringLiteral("17");  // stub height in mm, as typed

  // Offsets that are not whole numbers read as their defaults.
  static PlacementOffsets fromSettings(const AppSettings &settings);
};

// Fixed offsets of the Central placement, in dots.
inline constexpr int kCentralOffsetX = 420;
inline constexpr int kCentralOffsetY = 2670;

// The stub shift in dots for a stub height typed as text: the alignment plus
// 325 + 25 × (h − 14) for "14" to "20", and 0 (alignment ignored) otherwise.
int stubShift(const QString &stubHeight, int stubAlignment);

// Millimetres from the cheque's top-left corner to printer dots, for one
// placement. Resolutions and physical offsets are asked of the device at
// every conversion, never kept.
class PageGeometry {
 public:
  PageGeometry(const PageDevice &device, PrintPlacement placement, PlacementOffsets offsets, bool stub);

  int mmToDotsX(int mm) const;
  int mmToDotsY(int mm) const;
  int mmToPixelsX(int mm) const;
  int mmToPixelsY(int mm) const;
  int stubShiftDots() const;
  int physicalOffsetX() const;
  int physicalOffsetY() const;

  // The device point of a position in millimetres: the page coordinates
  // less the physical offsets.
  QPoint devicePoint(int xMm, int yMm) const;

  const PageDevice &device() const { return m_device; }
  PrintPlacement placement() const { return m_placement; }
  bool stub() const { return m_stub; }

 private:
  const PageDevice &m_device;
  PrintPlacement m_placement;
  PlacementOffsets m_offsets;
  bool m_stub;
};
