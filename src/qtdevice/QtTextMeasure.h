#pragma once

#include <QFontMetrics>
#include <QHash>
#include <QString>
#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "amount/TextMeasure.h"

class QFont;

// text measurement with Qt's font engine at a nominal 96 pixels per inch:
// points become pixels as Windows does at that resolution (9 pt = 12 px),
// without hinting or kerning, so that widths do not depend on the display or
// on the desktop's font settings. Wrapping is the base class's, on these widths.
class QtTextMeasure final : public TextMeasure {
 public:
  int width(const QString &text, const TextFont &font) const override;

  // The font of a spec at 96 pixels per inch.
  static QFont toFont(const TextFont &font);
  static int pixelSize(int pointSize) { return (pointSize * 96 + 36) / 72; }

 private:
  // Characters below this code whose width may be summed, Latin-1 and
  // Latin Extended-A without the controls and the soft hyphen.
  static constexpr char16_t kSummedEnd = 0x180;
  static bool mayBeSummed(char16_t c) {
    return (c >= 0x20 && c < 0x7F) || (c >= 0xA0 && c < kSummedEnd && c != 0xAD);
  }

  // The metrics of a font measured so far, with the widths it gave: a fitting
  // measures the same few fonts thousands of times, and the checks after it
  // measure again the lines it has just measured.
  struct MeasuredFont {
    enum class Summing : quint8 { Untried, Exact, Shaped };
    TextFont font;
    std::unique_ptr<QFontMetrics> metrics;
    std::unique_ptr<QFontMetricsF> exactMetrics;
    QHash<QString, int> widths;
    // Advance of each character in 1/64 pixel, and whether the shaped width
    // of any text of Exact characters is the sum of their advances.
    std::array<qint32, kSummedEnd> advance{};
    std::array<Summing, kSummedEnd> summing{};
    QString exactCharacters;  // in the order they were proved
  };
  static constexpr qsizetype kMaxKeptWidths = 4096;  // per font, then forgotten all at once
  MeasuredFont &measured(const TextFont &font) const;
  static std::optional<int> summedWidth(MeasuredFont &m, const QString &text);
  static bool proveSumming(MeasuredFont &m, QChar c);
  mutable std::vector<MeasuredFont> m_fonts;
};
