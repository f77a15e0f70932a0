/*
 * Converts cheque positions in millimetres to device dots for one print placement. Millimetres
 * become dots through mulDivRound at the device's resolution. Each placement then adds its own
 * offset in dots from PlacementOffsets, and some placements also add the stub shift, in full or
 * halved. devicePoint finally subtracts the physical offsets, since the drawing origin is the
 * corner of the printable area. The device is asked for its resolution and offsets on every call,
 * so a change of orientation before drawing is taken into account.
 */
#include "print/PageGeometry.h"

#include <algorithm>
#include <limits>

#include "settings/AppSettings.h"

namespace {

int clampToInt(std::int64_t v) {
  return int(std::clamp<std::int64_t>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// Dots for a whole number of millimetres at a resolution. Millimetres are
// held to a kilometre either way so that the product always fits.
int millimetresToDots(int dpi, int mm) {
  // Tenths of a millimetre, so that one division by 254 tenths per inch does the conversion.
  const std::int64_t tenths = std::int64_t(std::clamp(mm, -1'000'000, 1'000'000)) * 10;
  // For example 10 mm at 600 dpi: 600 × 100 / 254 = 236.2, rounded to 236 dots.
  return mulDivRound(dpi, tenths, 254);
}

}  // namespace

int mulDivRound(std::int64_t a, std::int64_t b, std::int64_t c) {
  // Making c positive lets the half added or subtracted below round halves away from zero whatever
  // the signs; for example 5 / 2 gives 3 and −5 / 2 gives −3.
  if (c < 0) {
    a = -a;
    c = -c;
  }
  const std::int64_t product = a * b;
  const std::int64_t half = c / 2;
  const std::int64_t q = product >= 0 ? (product + half) / c : (product - half) / c;
  return clampToInt(q);
}

PlacementOffsets PlacementOffsets::fromSettings(const AppSettings &settings) {
  PlacementOffsets o;
  o.laserX = settings.integer(Key::LaserX);
  o.laserY = settings.integer(Key::LaserY);
  o.a4BottomX = settings.integer(Key::A4BasX);
  o.a4BottomY = settings.integer(Key::A4BasY);
  o.verticalX = settings.integer(Key::VerticalX);
  o.verticalX2 = settings.integer(Key::VerticalX2);
  o.stubAlignment = settings.integer(Key::LaserZSouche);
  o.stubHeight = settings.text(Key::HauteurSouche);
  return o;
}

int stubShift(const QString &stubHeight, int stubAlignment) {
  for (int h = 14; h <= 20; ++h) {
    // The text must be exactly "14" to "20"; for example "17" with alignment 0 gives 325 + 75 =
    // 400, while "017" or "17 " gives 0.
    if (stubHeight == QString::number(h)) return stubAlignment + 325 + 25 * (h - 14);
  }
  return 0;
}

PageGeometry::PageGeometry(const PageDevice &device, PrintPlacement placement, PlacementOffsets offsets,
                           bool stub)
    : m_device(device), m_placement(placement), m_offsets(std::move(offsets)), m_stub(stub) {}

int PageGeometry::mmToDotsX(int mm) const {
  return millimetresToDots(m_device.dpiX(), mm);
}

int PageGeometry::mmToDotsY(int mm) const {
  return millimetresToDots(m_device.dpiY(), mm);
}

int PageGeometry::mmToPixelsX(int mm) const {
  const std::int64_t h = mmToDotsX(mm);
  switch (m_placement) {
    case PrintPlacement::Central:
      return clampToInt(h + kCentralOffsetX);
    case PrintPlacement::CenterLaser:
      // The horizontal offset of CenterLaser is the field named laserY, as PlacementOffsets labels
      // it.
      return clampToInt(h + m_offsets.laserY);
    case PrintPlacement::A4Bottom:
      return clampToInt(h + m_offsets.a4BottomX);
    default:
      // Placements not listed, Vertical among them, add no horizontal offset.
      return int(h);
  }
}

int PageGeometry::mmToPixelsY(int mm) const {
  const std::int64_t h = mmToDotsY(mm);
  const std::int64_t s = m_stub ? stubShiftDots() : 0;
  switch (m_placement) {
    case PrintPlacement::Vertical:
      return clampToInt(h + m_offsets.verticalX);
    case PrintPlacement::Vertical2:
      // Vertical2 and CenterLaser add half the stub shift, for example 200 dots for a 400-dot
      // shift; Horizontal adds it whole.
      return clampToInt(h + m_offsets.verticalX2 + s / 2);
    case PrintPlacement::CenterLaser:
      return clampToInt(h + m_offsets.laserX + s / 2);
    case PrintPlacement::Central:
      return clampToInt(h + kCentralOffsetY);
    case PrintPlacement::A4Bottom:
      return clampToInt(h + m_offsets.a4BottomY);
    case PrintPlacement::Horizontal:
      return clampToInt(h + s);
  }
  return int(h);
}

int PageGeometry::stubShiftDots() const {
  return stubShift(m_offsets.stubHeight, m_offsets.stubAlignment);
}

int PageGeometry::physicalOffsetX() const {
  return m_device.physicalOffsetX();
}

int PageGeometry::physicalOffsetY() const {
  return m_device.physicalOffsetY();
}

QPoint PageGeometry::devicePoint(int xMm, int yMm) const {
  // Computed in 64 bits so that the subtraction cannot overflow before the clamp.
  return QPoint(clampToInt(std::int64_t(mmToPixelsX(xMm)) - physicalOffsetX()),
                clampToInt(std::int64_t(mmToPixelsY(yMm)) - physicalOffsetY()));
}
