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

const QFontMetrics &QtTextMeasure::metricsOf(const TextFont &font) const {
  for (const auto &[known, metrics] : m_metrics) {
    if (known == font) return *metrics;
  }
  m_metrics.emplace_back(font, std::make_unique<QFontMetrics>(toFont(font), &nominalDevice()));
  return *m_metrics.back().second;
}

int QtTextMeasure::width(const QString &text, const TextFont &font) const {
  if (text.isEmpty()) return 0;
  return metricsOf(font).horizontalAdvance(text);
}
