#include "amount/AmountFigures.h"

namespace {

constexpr qsizetype kMaxFigures = 14;

// Appends digits grouped by three from the right.
void appendGrouped(QString &out, QStringView digits, QChar separator) {
  const qsizetype n = digits.size();
  for (qsizetype i = 0; i < n; ++i) {
    if (i > 0 && (n - i) % 3 == 0) out += separator;
    out += digits[i];
  }
}

// decimals: how many the mode prints (0 drops the decimal part).
QString figures(const QString &amountText, int decimals) {
  const QStringView text = QStringView(amountText).left(kMaxFigures);
  const qsizetype comma = text.indexOf(u',');
  const QStringView integer = comma < 0 ? text : text.left(comma);
  const QStringView fraction = comma < 0 ? QStringView() : text.mid(comma + 1);
  QString out;
  out.reserve(kMaxFigures + 8);
  appendGrouped(out, integer, u'.');
  if (decimals > 0) {
    const bool absent = fraction.isEmpty() || fraction == u"00" || fraction == u"000";
    out += u',';
    if (absent) {
      for (int i = 0; i < decimals; ++i) out += u'0';
    } else {
      out += fraction.left(decimals);
    }
  }
  out.truncate(kMaxFigures);
  return out;
}

}  // namespace

QString groupThousands(QStringView digits, QChar separator) {
  QString out;
  out.reserve(digits.size() + digits.size() / 3);
  appendGrouped(out, digits, separator);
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
