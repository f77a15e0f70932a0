#pragma once

#include <QString>
#include <optional>

#include "amount/AmountOptions.h"

// The amount converted into another currency, for information only:
// "Somme correspondante en francs : 655,95".

struct ConversionResult {
  enum class Status {
    Off,     // "Ne pas afficher cette conversion": nothing computed
    Shown,   // the line shows (and the beneficiary-list drop-down hides)
    Hidden,  // amount "0": no line
    Failed,  // the rate is not a number: the validation stops here
  };
  Status status = Status::Off;
  QString line;   // the line, when shown
  QString error;  // the error box text, when failed
};

// amountText: the amount as prepared at validation, without grouping.
ConversionResult convertAmount(const QString &amountText, const AmountOptions &options);

// amount × rate, exactly, written with at most 15 significant digits (rounded)
// and "," as separator, without trailing zeros: "655,957". Empty when either
// text is not a decimal number (digits with at most one ",").
std::optional<QString> multiplyDecimal(const QString &amount, const QString &rate);

// Digits before the "," grouped by three with a space; then the first two
// characters after the "," unless they are "00"; the rest is cut, not rounded:
// 655,957 gives 655,95 and 65595,7 gives 65 595,7.
QString formatConvertedAmount(const QString &value);

// Rate field (rateEdit): digits and one separator.
enum class RateKeyOutcome { Accepted, Replaced, Refused };  // Replaced: "." became ","
struct RateKeyResult {
  RateKeyOutcome outcome = RateKeyOutcome::Accepted;
  QChar character;  // what the field receives; null when refused
};
RateKeyResult rateFieldKeyPress(const QString &fieldText, QChar ch);

// On key release: an empty field takes the default rate back (after an
// information beep and AmountTexts::rateEmpty()); nothing otherwise.
std::optional<QString> rateFieldKeyRelease(const QString &fieldText);
