#pragma once

#include <QFontMetrics>
#include <QHash>
#include <memory>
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
  // The metrics of a font measured so far, with the widths it gave: a fitting
  // measures the same few fonts thousands of times, and the checks after it
  // measure again the lines it has just measured.
  struct MeasuredFont {
    TextFont font;
    std::unique_ptr<QFontMetrics> metrics;
    QHash<QString, int> widths;
  };
  static constexpr qsizetype kMaxKeptWidths = 4096;  // per font, then forgotten all at once
  MeasuredFont &measured(const TextFont &font) const;
  mutable std::vector<MeasuredFont> m_fonts;
};
