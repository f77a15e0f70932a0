#include "print/PageGeometry.h"

#include "settings/AppSettings.h"

#include <algorithm>
#include <limits>

namespace {

int clampToInt(std::int64_t v) {
  return int(std::clamp<std::int64_t>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// Dots for a whole number of millimetres at a resolution. Millimetres are
// held to a kilometre either way so that the product always fits.
int millimetresToDots(int dpi, int mm) {
  const std::int64_t tenths = std::int64_t(std::clamp(mm, -1'000'000, 1'000'000)) * 10;
  return mulDivRound(dpi, tenths, 254);
}

}  // namespace

int mulDivRound(std::int64_t a, std::int64_t b, std::int64_t c) {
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
  o.a4BasX = settings.integer(Key::A4BasX);
  o.a4BasY = settings.integer(Key::A4BasY);
  o.verticalX = settings.integer(Key::VerticalX);
  o.verticalX2 = settings.integer(Key::VerticalX2);
  o.laserZSouche = settings.integer(Key::LaserZSouche);
  o.hauteurSouche = settings.text(Key::HauteurSouche);
  return o;
}

int stubShift(const QString &hauteurSouche, int laserZSouche) {
  for (int h = 14; h <= 20; ++h) {
    if (hauteurSouche == QString::number(h)) return laserZSouche + 325 + 25 * (h - 14);
  }
  return 0;
}

PageGeometry::PageGeometry(const PageDevice &device, PrintPlacement placement, PlacementOffsets offsets,
                           bool stub)
    : m_device(device), m_placement(placement), m_offsets(std::move(offsets)), m_stub(stub) {}

int PageGeometry::Millimetres2DotsX(int mm) const { return millimetresToDots(m_device.dpiX(), mm); }

int PageGeometry::Millimetres2DotsY(int mm) const { return millimetresToDots(m_device.dpiY(), mm); }

int PageGeometry::Millimetres2PixelsX(int mm) const {
  const std::int64_t h = Millimetres2DotsX(mm);
  switch (m_placement) {
    case PrintPlacement::Central: return clampToInt(h + kCentralOffsetX);
    case PrintPlacement::CenterLaser: return clampToInt(h + m_offsets.laserY);
    case PrintPlacement::A4Bas: return clampToInt(h + m_offsets.a4BasX);
    default: return int(h);
  }
}

int PageGeometry::Millimetres2PixelsY(int mm) const {
  const std::int64_t h = Millimetres2DotsY(mm);
  const std::int64_t s = m_stub ? SoucheHauteur() : 0;
  switch (m_placement) {
    case PrintPlacement::Vertical: return clampToInt(h + m_offsets.verticalX);
    case PrintPlacement::Vertical2: return clampToInt(h + m_offsets.verticalX2 + s / 2);
    case PrintPlacement::CenterLaser: return clampToInt(h + m_offsets.laserX + s / 2);
    case PrintPlacement::Central: return clampToInt(h + kCentralOffsetY);
    case PrintPlacement::A4Bas: return clampToInt(h + m_offsets.a4BasY);
    case PrintPlacement::Horizontal: return clampToInt(h + s);
  }
  return int(h);
}

int PageGeometry::SoucheHauteur() const { return stubShift(m_offsets.hauteurSouche, m_offsets.laserZSouche); }

int PageGeometry::PhysicalOffsetX() const { return m_device.physicalOffsetX(); }

int PageGeometry::PhysicalOffsetY() const { return m_device.physicalOffsetY(); }

QPoint PageGeometry::devicePoint(int xMm, int yMm) const {
  return QPoint(clampToInt(std::int64_t(Millimetres2PixelsX(xMm)) - PhysicalOffsetX()),
                clampToInt(std::int64_t(Millimetres2PixelsY(yMm)) - PhysicalOffsetY()));
}
