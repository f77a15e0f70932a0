/*
 * Turns a command-line amount into a validation result the way the window does. The trimmed text
 * is typed key by key into the amount field, the first key refusal becomes a French reason, and
 * only text the field accepted goes on to validateAmount.
 */
#include "cli/CliAmount.h"

#include "amount/AmountEntry.h"

namespace {

QString refusalReason(const TypedAmount &typed, DecimalMode mode) {
  // Refused decimals are tested before the key refusal, so their reason wins when both are set.
  if (typed.decimalsRefused) return QStringLiteral("les décimales sont refusées");
  switch (typed.refusal) {
    case KeyRefusal::NotAllowed:
      return QStringLiteral("le caractère « %1 » n'est pas admis").arg(typed.refusedChar);
    case KeyRefusal::SecondSeparator:
      return QStringLiteral("un seul séparateur décimal est admis");
    case KeyRefusal::DecimalsComplete:
    case KeyRefusal::SeparatorTooEarly:
      return QStringLiteral("%1 décimales au plus").arg(decimalsAllowed(mode));
    case KeyRefusal::FieldFull:
      return QStringLiteral("9 caractères au plus (8 chiffres et le séparateur, ou 9 chiffres)");
    case KeyRefusal::None:
      break;
  }
  // KeyRefusal::None leaves the reason empty, which is what accepted() tests.
  return {};
}

}  // namespace

CliAmount validateCliAmount(const QString &amount, const AmountOptions &options) {
  CliAmount r;
  const QString keys = amount.trimmed();
  if (keys.isEmpty()) {
    r.reason = QStringLiteral("montant vide");
    return r;
  }
  const TypedAmount typed = typeAmount(keys, options.decimals);
  r.reason = refusalReason(typed, options.decimals);
  // The function stops at the first refusal, so validation never runs on text the field would not
  // have taken.
  if (!r.accepted()) return r;
  AmountDraft draft;
  // The draft gets the field's text after typing, not the raw argument.
  draft.setText(typed.state.text);
  r.result = validateAmount(draft, options);
  // A validation error fills the reason, so accepted() is false even though the result is filled.
  if (!r.result.ok()) r.reason = r.result.errorText;
  return r;
}

QString amountRefusedText(const QString &amount, const QString &reason) {
  return QStringLiteral("montant refusé « %1 » : %2").arg(amount, reason);
}
