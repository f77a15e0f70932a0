/*
 * Feeds amount text through the amount field's key-by-key typing rules, then through the window's
 * validation, and words each refusal in French. typeAmountText fills the draft only when every key
 * was taken, and validateAmountText validates only what typing accepted, on a draft of its own.
 */
#include "cheque/AmountFromText.h"

#include <QCoreApplication>

#include "amount/AmountEntry.h"
#include "base/FrenchCount.h"

namespace {

// Refused decimals come before any key refusal; an empty result means the text was taken whole.
QString refusalReason(const TypedAmount &typed, DecimalMode mode) {
  if (typed.decimalsRefused)
    return QCoreApplication::translate("AmountFromText", "les décimales sont refusées");
  switch (typed.refusal) {
    case KeyRefusal::NotAllowed:
      return QCoreApplication::translate("AmountFromText", "le caractère « %1 » n'est pas admis")
          .arg(typed.refusedChar);
    case KeyRefusal::SecondSeparator:
      return QCoreApplication::translate("AmountFromText", "un seul séparateur décimal est admis");
    case KeyRefusal::DecimalsComplete:
    case KeyRefusal::SeparatorTooEarly:
      // Both cases give the mode's limit: the count of allowed decimals with the singular or
      // plural noun, then « au plus ».
      return FrenchCount::of(decimalsAllowed(mode), QCoreApplication::translate("AmountFromText", "décimale"),
                             QCoreApplication::translate("AmountFromText", "décimales")) +
             QCoreApplication::translate("AmountFromText", " au plus");
    case KeyRefusal::FieldFull:
      return QCoreApplication::translate("AmountFromText",
                                         "9 caractères au plus (8 chiffres et le séparateur, ou 9 chiffres)");
    case KeyRefusal::None:
      break;
  }
  return {};
}

}  // namespace

QString typeAmountText(const QString &amount, DecimalMode mode, AmountDraft &draft) {
  // Trimming first keeps surrounding spaces from reaching the field as refused keys.
  const QStringView keys = QStringView(amount).trimmed();
  if (keys.isEmpty()) return QCoreApplication::translate("AmountFromText", "montant vide");
  const TypedAmount typed = typeWholeAmount(keys, mode);
  QString reason = refusalReason(typed, mode);
  // On a refusal the draft is left exactly as the caller passed it.
  if (reason.isEmpty()) draft.setText(typed.state.text);
  return reason;
}

AmountFromText validateAmountText(const QString &amount, const AmountOptions &options, Derived derived) {
  AmountFromText r;
  // A fresh draft, so the text is typed into an erased field whatever the caller holds.
  AmountDraft draft;
  r.reason = typeAmountText(amount, options.decimals, draft);
  if (!r.accepted()) return r;
  r.result = validateAmount(draft, options, derived);
  // A validation failure gives its own error text as the reason, so accepted() is false for both
  // kinds of refusal.
  if (!r.result.ok()) r.reason = r.result.errorText;
  return r;
}

QString amountRefusedText(const QString &amount, const QString &reason) {
  return QCoreApplication::translate("AmountFromText", "montant refusé « %1 » : %2").arg(amount, reason);
}
