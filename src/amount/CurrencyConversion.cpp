/*
 * Converts a prepared amount into another currency with exact decimal arithmetic. parseDecimal
 * reads both texts into digit vectors and scales, multiply forms their full product,
 * roundSignificant keeps 15 significant digits, and toText writes the result back with ",".
 * convertAmount wraps this into a ConversionResult, and formatConvertedAmount groups and cuts the
 * figures for the line. The rate field's key handlers only filter and restore the rate text; they
 * do not convert.
 */
#include "amount/CurrencyConversion.h"

#include <vector>

#include "amount/AmountFigures.h"
#include "amount/AmountTexts.h"
#include "settings/AppSettings.h"

namespace {

constexpr int kSignificantDigits = 15;
// Only the first 50 characters of the amount text are multiplied; the rest is ignored.
constexpr qsizetype kAmountCharactersUsed = 50;

struct Decimal {
  std::vector<int> digits;  // most significant first
  qsizetype scale = 0;      // digits after the separator
};

// A second "," is refused like any other non-digit. A text without digits, such as "" or ",",
// gives nothing, and "12," reads as 12 with scale 0.
std::optional<Decimal> parseDecimal(QStringView text) {
  Decimal d;
  bool separator = false;
  for (const QChar c : text) {
    if (c == u',' && !separator) {
      separator = true;
    } else if (c >= u'0' && c <= u'9') {
      d.digits.push_back(c.unicode() - u'0');
      if (separator) ++d.scale;
    } else {
      return std::nullopt;
    }
  }
  if (d.digits.empty()) return std::nullopt;
  return d;
}

// Schoolbook product of two digit strings, most significant digit first.
std::vector<int> multiply(const std::vector<int> &a, const std::vector<int> &b) {
  // Leaves room for every digit of the product; leading zeros stay in and toText drops them.
  std::vector<int> out(a.size() + b.size(), 0);
  for (size_t i = a.size(); i-- > 0;) {
    int carry = 0;
    for (size_t j = b.size(); j-- > 0;) {
      const int v = out[i + j + 1] + a[i] * b[j] + carry;
      out[i + j + 1] = v % 10;
      carry = v / 10;
    }
    out[i] += carry;
  }
  return out;
}

// Keeps the first 15 significant digits, rounding half up; the others become 0.
void roundSignificant(std::vector<int> &digits) {
  size_t first = 0;
  while (first < digits.size() && digits[first] == 0) ++first;
  const size_t cut = first + kSignificantDigits;
  if (cut >= digits.size()) return;
  // Only the first dropped digit decides the rounding: 5 or more rounds up.
  const bool up = digits[cut] >= 5;
  std::fill(digits.begin() + qsizetype(cut), digits.end(), 0);
  if (!up) return;
  size_t i = cut;
  while (i-- > 0) {
    if (++digits[i] < 10) return;
    digits[i] = 0;
  }
  // Every kept digit was 9 and the carry ran off the front, so the product gains a leading digit.
  // Because scale counts from the end, the separator stays in place.
  digits.insert(digits.begin(), 1);
}

QString toText(const std::vector<int> &digits, qsizetype scale) {
  QString integer, fraction;
  const qsizetype n = qsizetype(digits.size());
  for (qsizetype i = 0; i < n; ++i) {
    const QChar c = QChar(char16_t(u'0' + digits[size_t(i)]));
    // Digits before position n - scale form the integer part. For example, 100 × 6,55957 gives
    // digits 065595700 with scale 5, so "0655" becomes "655" and "95700" becomes "957", giving
    // "655,957".
    if (i < n - scale) {
      if (!integer.isEmpty() || digits[size_t(i)] != 0) integer += c;
    } else {
      fraction += c;
    }
  }
  if (integer.isEmpty()) integer = QStringLiteral("0");
  while (fraction.endsWith(u'0')) fraction.chop(1);
  return fraction.isEmpty() ? integer : integer + u',' + fraction;
}

}  // namespace

std::optional<QString> multiplyDecimal(const QString &amount, const QString &rate) {
  const std::optional<Decimal> x = parseDecimal(amount);
  const std::optional<Decimal> r = parseDecimal(rate);
  if (!x || !r) return std::nullopt;
  std::vector<int> product = multiply(x->digits, r->digits);
  roundSignificant(product);
  return toText(product, x->scale + r->scale);
}

QString formatConvertedAmount(const QString &value) {
  const qsizetype comma = value.indexOf(u',');
  QString out = groupThousands(comma < 0 ? QStringView(value) : QStringView(value).left(comma), u' ');
  if (comma >= 0) {
    const QStringView decimals = QStringView(value).mid(comma + 1, 2);
    // Two zero decimals are left out, so "655,001" shows as "655".
    if (decimals != u"00") out += u',' + decimals.toString();
  }
  return out;
}

ConversionResult convertAmount(const QString &amountText, const AmountOptions &options) {
  ConversionResult result;
  if (options.conversionOff) return result;
  const QString rate = options.rate.trimmed();
  // The rate is checked before the amount, so an unreadable rate fails even when there is no
  // amount. The error quotes the rate as typed, untrimmed.
  if (!parseDecimal(rate)) {
    result.status = ConversionResult::Status::Failed;
    result.error = AmountTexts::invalidRate(options.rate);
    return result;
  }
  const std::optional<QString> y = multiplyDecimal(amountText.left(kAmountCharactersUsed), rate);
  if (!y) {
    result.status = ConversionResult::Status::Hidden;  // no amount to convert
    return result;
  }
  result.line = AmountTexts::conversionLine(options.convertedCurrency, formatConvertedAmount(*y));
  // The line is made for "0" too, but it stays hidden.
  result.status = amountText == u"0" ? ConversionResult::Status::Hidden : ConversionResult::Status::Shown;
  return result;
}

RateKeyResult rateFieldKeyPress(const QString &fieldText, QChar ch) {
  RateKeyResult r;
  QChar c = ch;
  if (c == u'.') {
    c = u',';
    r.outcome = RateKeyOutcome::Replaced;
  }
  const bool digit = c >= u'0' && c <= u'9';
  // Backspace always passes. A "." that was turned into "," is still refused when the field
  // already holds a ",".
  const bool accepted = c == QChar(u'\b') || digit || (c == u',' && !fieldText.contains(u','));
  if (!accepted) return {RateKeyOutcome::Refused, QChar()};
  r.character = c;
  return r;
}

std::optional<QString> rateFieldKeyRelease(const QString &fieldText) {
  if (fieldText.isEmpty()) return AppSettings::defaultText(Key::ValueConvert);
  return std::nullopt;
}
