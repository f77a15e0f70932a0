#pragma once

#include <QString>

#include "amount/AmountOptions.h"
#include "amount/AmountValidation.h"

// An amount given on the command line, typed key by key into the erased
// amount field and then validated, as the window does.
struct CliAmount {
  ValidationResult result;  // valid only when reason is empty
  QString reason;           // French, why the field or the validation refuses it
  bool accepted() const { return reason.isEmpty(); }
};

// amount is trimmed first; an empty one is refused.
CliAmount validateCliAmount(const QString &amount, const AmountOptions &options);

// "montant refusé « 12a » : le caractère « a » n'est pas admis"
QString amountRefusedText(const QString &amount, const QString &reason);
