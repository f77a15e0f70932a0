#include "formats/LayoutParameters.h"

#include <array>

#include "base/Confirmations.h"
#include "formats/BankFormat.h"

namespace {

// The six fields in the order of parameters 1 to 6 and 7 to 12.
constexpr std::array<const char16_t *, 6> kFieldEnds = {
    u"de la première ligne de la somme en lettres",
    u"de la deuxième ligne de la somme en lettres",
    u"de la ligne du bénéficiaire",
    u"du champ de saisie de la somme en chiffres",
    u"de la ligne du lieu",
    u"de la ligne de la date",
};

QString startHint(const QString &axis, const QString &fieldEnd) {
  return QStringLiteral("Distance ") + axis + QStringLiteral(" du début d'écriture ") + fieldEnd;
}

}  // namespace

LayoutParameter layoutParameter(int number) {
  const QString horizontal = QStringLiteral("horizontale");
  const QString vertical = QStringLiteral("verticale");
  const QString third = QStringLiteral("de la troisième ligne de la somme en lettres");
  if (number >= 1 && number <= 6) {
    const bool wide = number >= 4;
    return {number, ParameterAxis::Horizontal, wide ? 170 : 99, wide ? 3 : 2,
            startHint(horizontal, QString::fromUtf16(kFieldEnds[size_t(number - 1)]))};
  }
  if (number >= 7 && number <= 12)
    return {number, ParameterAxis::Vertical, 70, 2,
            startHint(vertical, QString::fromUtf16(kFieldEnds[size_t(number - 7)]))};
  switch (number) {
    case 13:
      return {number, ParameterAxis::Length, 170, 3,
              QStringLiteral("Longueur totale de la première ligne de la somme en lettres")};
    case 14:
      return {number, ParameterAxis::Length, 170, 3,
              QStringLiteral("Longueur totale de la deuxième ligne de la somme en lettres")};
    case 15:
      return {number, ParameterAxis::Length, 170, 3, QStringLiteral("Longueur totale ") + third};
    case 16:
      return {number, ParameterAxis::Length, 170, 3,
              QStringLiteral("Longueur totale de la ligne du bénéficiaire")};
    case 30:
      return {number, ParameterAxis::Horizontal, 99, 2, startHint(horizontal, third)};
    case 31:
      return {number, ParameterAxis::Vertical, 70, 2, startHint(vertical, third)};
    default:
      return {};
  }
}

int emptiedParameterValue(FormatId id, int number) {
  return id == FormatId::CreditLyonnais_ && number == 10 ? 10 : 0;
}

QString layoutResetQuestion(FormatId id) {
  return backupAdvice(
      QStringLiteral("les données de disposition de ces champs de saisies"),
      QStringLiteral("Si vous aviez déjà modifié certains champs de réglage sur ce format\r\n"
                     "de chèques ") +
          bankFormat(id).resetName +
          QStringLiteral(" :\r\n\r\nSOUHAITEZ-VOUS VRAIMENT REMETTRE LES VALEURS D'ORIGINES ?"));
}
