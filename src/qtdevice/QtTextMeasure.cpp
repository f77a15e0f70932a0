#include "qtdevice/QtTextMeasure.h"

#include <QFont>
#include <QFontMetrics>
#include <QImage>

namespace {

// A 96 dpi device, so that metrics never follow the display's resolution.
const QImage &nominalDevice() {
  static const QImage image = [] {
    QImage img(1, 1, QImage::Format_ARGB32_Premultiplied);
    const int dotsPerMetre = qRound(96 / 0.0254);
    img.setDotsPerMeterX(dotsPerMetre);
    img.setDotsPerMeterY(dotsPerMetre);
    return img;
  }();
  return image;
}

}  // namespace

QFont QtTextMeasure::toFont(const TextFont &spec) {
  QFont font(spec.family);
  font.setPixelSize(qMax(1, pixelSize(spec.pointSize)));
  font.setBold(spec.bold);
  font.setKerning(false);
  font.setHintingPreference(QFont::PreferNoHinting);
  return font;
}

QtTextMeasure::MeasuredFont &QtTextMeasure::measured(const TextFont &font) const {
  for (MeasuredFont &known : m_fonts) {
    if (known.font == font) return known;
  }
  m_fonts.push_back({font, std::make_unique<QFontMetrics>(toFont(font), &nominalDevice()), {}});
  return m_fonts.back();
}

int QtTextMeasure::width(const QString &text, const TextFont &font) const {
  if (text.isEmpty()) return 0;
  MeasuredFont &m = measured(font);
  if (const auto known = m.widths.constFind(text); known != m.widths.cend()) return *known;
  if (m.widths.size() >= kMaxKeptWidths) m.widths.clear();
  const int pixels = m.metrics->horizontalAdvance(text);
  m.widths.insert(text, pixels);
  return pixels;
}
