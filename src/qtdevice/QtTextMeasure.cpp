#include "qtdevice/QtTextMeasure.h"

#include <QFont>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QImage>

#include "qtdevice/FontSubstitution.h"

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
  QFont font(installedFamily(spec.family));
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
  const QFont qfont = toFont(font);
  MeasuredFont &m = m_fonts.emplace_back();
  m.font = font;
  m.metrics = std::make_unique<QFontMetrics>(qfont, &nominalDevice());
  m.exactMetrics = std::make_unique<QFontMetricsF>(qfont, &nominalDevice());
  return m;
}

namespace {

// Widths in 1/64 pixel, the unit of the font engine: sums of them are exact.
qint64 inSixtyFourths(qreal pixels) {
  return qRound64(pixels * 64);
}

}  // namespace

// Shaping a text without kerning gives each glyph its own advance, unless the
// font joins or moves neighbouring glyphs (ligatures such as "fi"). A
// character is summed only once it has been shaped next to every character
// summed before it, both sides, and gave the sum of their advances; the width
// of a text of such characters is then the rounded sum of their advances,
// exactly what shaping the whole text would give.
bool QtTextMeasure::proveSumming(MeasuredFont &m, QChar c) {
  const char16_t code = c.unicode();
  m.advance[code] = qint32(inSixtyFourths(m.exactMetrics->horizontalAdvance(c)));
  QString pairs;
  pairs.reserve(2 * m.exactCharacters.size() + 2);
  qint64 sum = 0;
  for (const QChar known : std::as_const(m.exactCharacters)) {
    pairs += c;
    pairs += known;
    sum += m.advance[code] + m.advance[known.unicode()];
  }
  pairs += c;
  pairs += c;
  sum += 2 * qint64(m.advance[code]);
  const bool exact = inSixtyFourths(m.exactMetrics->horizontalAdvance(pairs)) == sum;
  m.summing[code] = exact ? MeasuredFont::Summing::Exact : MeasuredFont::Summing::Shaped;
  if (exact) m.exactCharacters += c;
  return exact;
}

std::optional<int> QtTextMeasure::summedWidth(MeasuredFont &m, const QString &text) {
  qint64 sum = 0;
  for (const QChar c : text) {
    const char16_t code = c.unicode();
    if (!mayBeSummed(code)) return std::nullopt;
    switch (m.summing[code]) {
      case MeasuredFont::Summing::Exact:
        break;
      case MeasuredFont::Summing::Untried:
        if (proveSumming(m, c)) break;
        return std::nullopt;
      case MeasuredFont::Summing::Shaped:
        return std::nullopt;
    }
    sum += m.advance[code];
  }
  return int((sum + 32) >> 6);  // rounded as the font engine rounds a width
}

int QtTextMeasure::width(const QString &text, const TextFont &font) const {
  if (text.isEmpty()) return 0;
  MeasuredFont &m = measured(font);
  if (const std::optional<int> summed = summedWidth(m, text)) return *summed;
  if (const auto known = m.widths.constFind(text); known != m.widths.cend()) return *known;
  if (m.widths.size() >= kMaxKeptWidths) m.widths.clear();
  const int pixels = m.metrics->horizontalAdvance(text);
  m.widths.insert(text, pixels);
  return pixels;
}
