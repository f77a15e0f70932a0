/*
 * Checks the amount text, normalises its decimals and derives the printed figures, the conversion
 * and the words. AmountDraft's setText keeps text, working copy and integer part in step.
 * validateAmount refuses what isAmountText rejects, then runs prepareAmount on the draft, then
 * formats, converts and builds the words. It writes the regrouped figures back into draft.text
 * only after a successful validation that asked for every derived value.
 */
#include "amount/AmountValidation.h"

#include <algorithm>

#include "amount/AmountEntry.h"
#include "amount/AmountFigures.h"
#include "amount/AmountTexts.h"
#include "amount/FrenchWords.h"
#include "amount/ShortText.h"
#include "amount/WordsText.h"

namespace {

constexpr QChar kSeparator = u',';
constexpr qsizetype kMaxIntegerDigits = 9;

void cutToInteger(AmountDraft &d) {
  // Drops the separator and everything after it through setText, so the working copy and integer
  // part follow: "12,50" gives "12". Every caller here first makes sure a separator is present.
  d.setText(d.text.left(d.text.indexOf(kSeparator)));
}

// The figures as the field shows them: "1.234,50" gives "1234,50".
QString withoutGrouping(const QString &figures) {
  QString out(figures.size(), Qt::Uninitialized);
  QChar *end = std::copy_if(figures.cbegin(), figures.cend(), out.data(), [](QChar c) { return c != u'.'; });
  out.truncate(end - out.constData());
  return out;
}

bool hasNonZeroAfterDoubleZero(const QString &text) {
  // Matches ",00" followed by a digit 1 to 9: "12,005" matches, "12,00" and "12,000" do not.
  for (char16_t last = u'1'; last <= u'9'; ++last) {
    if (text.contains(QStringLiteral(",00") + QChar(last))) return true;
  }
  return false;
}

}  // namespace

AmountDraft AmountDraft::initial(DecimalMode mode) {
  AmountDraft d;
  d.text = initialAmountText(mode);
  return d;
}

void AmountDraft::setText(const QString &changed) {
  text = changed;
  workingCopy = changed;
  const qsizetype comma = changed.indexOf(kSeparator);
  integerPart = comma < 0 ? changed : changed.left(comma);
}

QString belgianAmountInWords(const QString &amountText, const AmountOptions &options) {
  AmountOptions belgian = options;
  belgian.belgian = true;
  return finishedWordsText(amountText, belgian);
}

QString amountInWords(const QString &amountText, const AmountOptions &options) {
  return finishedWordsText(amountText, options);
}

QString wordsBeforeFixes(const QString &amountText, const AmountOptions &options) {
  return applyLetterCase(rawWordsText(amountText, options, options.belgian), options.capitals);
}

QString clipboardText(const QString &wordsText) {
  QString out = wordsText;
  out.remove(u'*');
  // After the stars are removed, the first and last characters go: "*xDixy*" gives "Dix"; fewer
  // than two characters give an empty string.
  return out.size() < 2 ? QString() : out.mid(1, out.size() - 2);
}

bool isAmountText(const QString &text, DecimalMode mode) {
  const qsizetype comma = text.indexOf(kSeparator);
  const QStringView integer = comma < 0 ? QStringView(text) : QStringView(text).left(comma);
  const QStringView decimals = comma < 0 ? QStringView() : QStringView(text).mid(comma + 1);
  const auto digitsOnly = [](QStringView v) {
    for (const QChar c : v) {
      if (c < u'0' || c > u'9') return false;
    }
    return true;
  };
  // The integer part needs 1 to 9 digits and no leading zero unless it is "0" alone: "0,5" passes,
  // "05" fails; "12," passes with empty decimals.
  if (integer.isEmpty() || integer.size() > kMaxIntegerDigits || !digitsOnly(integer)) return false;
  if (integer.size() > 1 && integer.front() == u'0') return false;
  // A second separator lands in the decimals and fails the digit test; the no-decimal mode allows
  // two decimals here, like the two-decimal mode.
  return digitsOnly(decimals) && decimals.size() <= decimalsAllowed(mode);
}

Preparation prepareAmount(AmountDraft &d, DecimalMode mode) {
  Preparation p;
  const QString before = d.text;
  if (d.text.endsWith(kSeparator)) cutToInteger(d);
  qsizetype comma = d.text.indexOf(kSeparator);
  // A single decimal is cut when containsShort finds ",0" in the working copy, not in the text.
  if (comma >= 0 && d.text.size() - comma - 1 == 1 && containsShort(d.workingCopy, u",0")) cutToInteger(d);
  if (mode == DecimalMode::Three) {
    if (containsShort(d.text, u",000") ||
        (containsShort(d.text, u",00") && !hasNonZeroAfterDoubleZero(d.text))) {
      cutToInteger(d);
    }
  } else if (containsShort(d.text, u",00")) {
    cutToInteger(d);
  }
  // Words with hundredths and figures without them would disagree.
  if (mode == DecimalMode::None && d.text.contains(kSeparator)) {
    cutToInteger(d);
    // Only decimals that survive the cuts above count as refused: "12,50" sets the flag, while
    // "12,00" and "12," were already cut and do not.
    p.decimalsRefused = true;
  }
  // Zero filling; a text that was cut has no separator left and gets none.
  comma = d.text.indexOf(kSeparator);
  if (comma >= 0 && d.text.size() - comma - 1 == 1) d.setText(d.text + u'0');
  // The comma index stays valid after the first append, so three-decimal mode turns "12,5" into
  // "12,50" and then "12,500".
  if (mode == DecimalMode::Three && comma >= 0 && d.text.size() - comma - 1 == 2) d.setText(d.text + u'0');
  p.changed = d.text != before;
  return p;
}

ValidationResult validateAmount(AmountDraft &draft, const AmountOptions &options, Derived derived) {
  ValidationResult r;
  if (!isAmountText(draft.text, options.decimals)) {
    r.status = ValidationStatus::InvalidAmount;
    r.errorTitle = AmountTexts::programTitle();
    r.errorText = AmountTexts::invalidAmount(draft.text);
    return r;
  }
  r.decimalsRefused = prepareAmount(draft, options.decimals).decimalsRefused;
  // Only setText assigns the working copy in this file, and initial() sets the text alone; a draft
  // whose working copy is still empty after preparation reports no amount.
  if (draft.workingCopy.isEmpty()) {
    r.status = ValidationStatus::NoAmount;
    r.errorTitle = AmountTexts::programTitle();
    r.errorText = AmountTexts::noAmountYet();
    return r;
  }
  // The words are read from the working copy, which the preparation leaves
  // equal to the field.
  const QString &source = draft.workingCopy == draft.text || isAmountText(draft.workingCopy, options.decimals)
                              ? draft.workingCopy
                              : draft.text;
  const bool all = derived == Derived::All;
  if (all) {
    r.words.figuresText = formatFigures(draft.text, options.decimals);
    r.fieldText = withoutGrouping(r.words.figuresText);
  }
  r.conversion = convertAmount(draft.text, options);
  if (r.conversion.status == ConversionResult::Status::Failed) {
    r.status = ValidationStatus::ConversionFailed;
    r.errorTitle = AmountTexts::invalidRateTitle();
    r.errorText = r.conversion.error;
    // A failed conversion still gives words, through wordsBeforeFixes rather than
    // finishedWordsText, alongside the error.
    r.words.text = wordsBeforeFixes(source, options);
  } else {
    r.words.text = finishedWordsText(source, options);
  }
  if (all) r.words.clipboardText = clipboardText(r.words.text);
  if (all && r.ok()) draft.text = r.fieldText;  // written back without changing the working copy
  return r;
}
