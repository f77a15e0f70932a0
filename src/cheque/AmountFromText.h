#pragma once

#include <QString>

#include "amount/AmountOptions.h"
#include "amount/AmountValidation.h"

// An amount given as text (the command line, a series file) instead of typed
// in the window: taken as typing it key by key into the erased amount field
// would take it, by the field's own rules.

// Types amount (trimmed first) into draft; returns the French reason when the
// field refuses a key or the text is empty, and an empty text when it took it.
QString typeAmountText(const QString &amount, DecimalMode mode, AmountDraft &draft);

// Typed, then validated as the window validates.
struct AmountFromText {
  ValidationResult result;  // valid only when reason is empty
  QString reason;           // French, why the field or the validation refuses it
  bool accepted() const { return reason.isEmpty(); }
};
AmountFromText validateAmountText(const QString &amount, const AmountOptions &options,
                                  Derived derived = Derived::All);

// "montant refusé « 12a » : le caractère « a » n'est pas admis"
QString amountRefusedText(const QString &amount, const QString &reason);
