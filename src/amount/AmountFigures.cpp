/*
 * Turns the field's text into printed figures: integer digits grouped by three with ".", then ","
 * and the mode's count of decimals, cut to 14 characters. writeGrouped serves both figures,
 * writing into a fixed array, and groupThousands, writing into a preallocated QString.
 */
#include "amount/AmountFigures.h"

#include <algorithm>
#include <array>

namespace {

constexpr qsizetype kMaxFigures = 14;

// Writes digits grouped by three from the right; returns the end.
template <typename Out>
Out writeGrouped(Out out, QStringView digits, QChar separator) {
  const qsizetype n = digits.size();
  for (qsizetype i = 0; i < n; ++i) {
    // A separator goes before each digit that has a multiple of three digits to its right:
    // "1234567" gives "1.234.567".
    if (i > 0 && (n - i) % 3 == 0) *out++ = separator;
    *out++ = digits[i];
  }
  return out;
}

// decimals: how many the mode prints (0 drops the decimal part).
QString figures(const QString &amountText, int decimals) {
  const QStringView text = QStringView(amountText).left(kMaxFigures);
  const qsizetype comma = text.indexOf(u',');
  const QStringView integer = comma < 0 ? text : text.left(comma);
  const QStringView fraction = comma < 0 ? QStringView() : text.mid(comma + 1);
  // At most 14 digits with their 4 separators, then "," and the decimals.
  std::array<QChar, kMaxFigures + kMaxFigures / 3 + 8> out;
  QChar *end = writeGrouped(out.data(), integer, u'.');
  if (decimals > 0) {
    // Empty, "00" or "000" decimals become zeros of the mode's count, so "12,00" prints "12,000"
    // with three decimals; other decimals are copied, at most that many.
    const bool absent = fraction.isEmpty() || fraction == u"00" || fraction == u"000";
    *end++ = u',';
    if (absent) {
      for (int i = 0; i < decimals; ++i) *end++ = u'0';
    } else {
      for (const QChar c : fraction.left(decimals)) *end++ = c;
    }
  }
  // Cut to 14: "123456789,50" gives "123.456.789,50", exactly 14 characters.
  return QString(out.data(), std::min<qsizetype>(end - out.data(), kMaxFigures));
}

}  // namespace

QString groupThousands(QStringView digits, QChar separator) {
  // digits.size() / 3 is at least the (n - 1) / 3 separators the grouping writes; the unused tail
  // is truncated.
  QString out(digits.size() + digits.size() / 3, Qt::Uninitialized);
  out.truncate(writeGrouped(out.data(), digits, separator) - out.data());
  return out;
}

QString figuresTwoDecimals(const QString &amountText) {
  return figures(amountText, 2);
}
QString figuresThreeDecimals(const QString &amountText) {
  return figures(amountText, 3);
}
QString figuresNoDecimals(const QString &amountText) {
  return figures(amountText, 0);
}

QString formatFigures(const QString &amountText, DecimalMode mode) {
  switch (mode) {
    case DecimalMode::Two:
      return figuresTwoDecimals(amountText);
    case DecimalMode::Three:
      return figuresThreeDecimals(amountText);
    case DecimalMode::None:
      return figuresNoDecimals(amountText);
  }
  return figuresTwoDecimals(amountText);
}
