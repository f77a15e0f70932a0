#pragma once

#include <QString>

#include "amount/AmountOptions.h"
#include "amount/AmountWords.h"
#include "amount/CurrencyConversion.h"

// The amount as the cheque being prepared holds it.
struct AmountDraft {
  QString text;         // the amount field (amountEdit), at most 9 characters as typed
  QString workingCopy;  // EditTransit: the text at its last change; empty until the first
  QString integerPart;  // EditNoVirgule: the working copy cut before its separator

  static AmountDraft initial(DecimalMode mode);
  // A change of the field (not the write-back of the figures after a validation).
  void setText(const QString &changed);
};

// Words text of a prepared amount (digits, at most one "," and its decimals):
// "*** Douze euros et cinquante centimes" + no-break space + "***", with its
// labels, preposition, fixes (standard variant) and letter case.
// amountInWords hands over to belgianAmountInWords when the Belgian variant is on;
// belgianAmountInWords makes the Belgian words and applies no fixes.
QString amountInWords(const QString &amountText, const AmountOptions &options);
QString belgianAmountInWords(const QString &amountText, const AmountOptions &options);
// The same text before the orthographic fixes (letter case applied).
QString wordsBeforeFixes(const QString &amountText, const AmountOptions &options);
// text without "*", without its first and last characters.
QString clipboardText(const QString &wordsText);

// Whether a text is one the amount field can hold, or the preparation makes:
// 1 to 9 digits without a needless leading zero, then optionally "," and at
// most the mode's decimals (any in the no-decimal mode, which drops them).
bool isAmountText(const QString &text, DecimalMode mode);

// The preparation at validation: a trailing separator and empty decimals are
// cut, one decimal (or two in the three-decimal mode) is filled with zeros;
// in the no-decimal mode any decimals are dropped. Each change of the text is
// an ordinary change (working copy and integer part follow).
struct Preparation {
  bool changed = false;
  bool decimalsRefused = false;  // no-decimal mode: decimals were dropped
};
Preparation prepareAmount(AmountDraft &draft, DecimalMode mode);

enum class ValidationStatus {
  Converted,         // words, figures and conversion line made
  NoAmount,          // the field never changed: beep (information) and errorText
  InvalidAmount,     // not an amount: errorText
  ConversionFailed,  // the rate is not a number: error box errorTitle/errorText; stop
};

struct ValidationResult {
  ValidationStatus status = ValidationStatus::Converted;
  AmountWords words;             // text, clipboardText and figuresText; the lines are the fitting's
  QString fieldText;             // figures without ".", written back into the field after fitting
  bool decimalsRefused = false;  // show AmountTexts::refusedDecimals*()
  ConversionResult conversion;
  QString errorTitle;
  QString errorText;
  bool ok() const { return status == ValidationStatus::Converted; }
};

// Validating the amount ("Valider", Enter, or a caller), free of showing.
// The window, in this order:
//   1. bank-format chooser pending: hide the print button, open the chooser, stop;
//   2. play Son002 unless muted;
//   3. r = validateAmount(draft, options); with ConversionEnCours on, show
//      draft.text in the field (the preparation changed it, and on success
//      it holds the figures without "." as prepareFitting writes them back);
//   4. r.decimalsRefused: the refused-decimals box;
//   5. NoAmount: information beep and r.errorText, stop; InvalidAmount: r.errorText, stop;
//   6. ConversionFailed: error box (r.errorTitle, r.errorText), stop: no
//      fitting, no print button (r.words.text is the text before the fixes);
//   7. conversion line: r.conversion.status Shown shows r.conversion.line and
//      hides the beneficiary-list drop-down; otherwise the line stays hidden;
//   8. prepareFitting (the field already holds r.fieldText), then screenFonts
//      with r.words.text and r.words.figuresText, then moveHyphensUp in
//      the standard variant; copy the lines and figuresStars into the words.
// WordsOnly, for callers that only write the words out: words.text alone is
// made (no clipboard text, no figures, nothing written back into the draft's
// text); the status, the conversion and the words are those of All.
enum class Derived { All, WordsOnly };
ValidationResult validateAmount(AmountDraft &draft, const AmountOptions &options,
                                Derived derived = Derived::All);
