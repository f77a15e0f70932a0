/*
 * Describes each layout parameter for the adjustment pages: its axis, its largest value, its
 * number of digits and its hint. Hints are built from translated fragments. Parameters 1 to 6 and
 * 7 to 12 share the six field endings, so one table serves both the horizontal and the vertical
 * starts. It also gives the value an emptied entry field takes and the question asked before a
 * format's reset values are restored.
 */
#include "formats/LayoutParameters.h"

#include <QCoreApplication>
#include <array>

#include "base/Confirmations.h"
#include "formats/BankFormat.h"

namespace {

// The six fields in the order of parameters 1 to 6 and 7 to 12.
constexpr std::array<const char *, 6> kFieldEnds = {
    QT_TRANSLATE_NOOP("LayoutParameters", "de la première ligne de la somme en lettres"),
    QT_TRANSLATE_NOOP("LayoutParameters", "de la deuxième ligne de la somme en lettres"),
    QT_TRANSLATE_NOOP("LayoutParameters", "de la ligne du bénéficiaire"),
    QT_TRANSLATE_NOOP("LayoutParameters", "du champ de saisie de la somme en chiffres"),
    QT_TRANSLATE_NOOP("LayoutParameters", "de la ligne du lieu"),
    QT_TRANSLATE_NOOP("LayoutParameters", "de la ligne de la date"),
};

// The hint reads "Distance", then the axis word, then " du début d'écriture ", then the field
// ending; the spaces are part of the fragments.
QString startHint(const QString &axis, const QString &fieldEnd) {
  return QCoreApplication::translate("LayoutParameters", "Distance ") + axis +
         QCoreApplication::translate("LayoutParameters", " du début d'écriture ") + fieldEnd;
}

}  // namespace

LayoutParameter layoutParameter(int number) {
  const QString horizontal = QCoreApplication::translate("LayoutParameters", "horizontale");
  const QString vertical = QCoreApplication::translate("LayoutParameters", "verticale");
  const QString third =
      QCoreApplication::translate("LayoutParameters", "de la troisième ligne de la somme en lettres");
  // Horizontal starts: 1 to 3 allow 0 to 99 mm with two digits, and 4 to 6 allow 0 to 170 mm with
  // three digits. For example, parameter 5 gives maximum 170, three digits, and the place-line
  // ending.
  if (number >= 1 && number <= 6) {
    const bool wide = number >= 4;
    return {number, ParameterAxis::Horizontal, wide ? 170 : 99, wide ? 3 : 2,
            startHint(horizontal,
                      QCoreApplication::translate("LayoutParameters", kFieldEnds[size_t(number - 1)]))};
  }
  // Vertical starts all allow 0 to 70 mm with two digits. Parameter 9 maps to kFieldEnds[2], the
  // beneficiary line.
  if (number >= 7 && number <= 12)
    return {
        number, ParameterAxis::Vertical, 70, 2,
        startHint(vertical, QCoreApplication::translate("LayoutParameters", kFieldEnds[size_t(number - 7)]))};
  // Lengths 13 to 16 all allow 0 to 170 mm with three digits. Parameter 15 reuses the third-line
  // text built above.
  switch (number) {
    case 13:
      return {number, ParameterAxis::Length, 170, 3,
              QCoreApplication::translate("LayoutParameters",
                                          "Longueur totale de la première ligne de la somme en lettres")};
    case 14:
      return {number, ParameterAxis::Length, 170, 3,
              QCoreApplication::translate("LayoutParameters",
                                          "Longueur totale de la deuxième ligne de la somme en lettres")};
    case 15:
      return {number, ParameterAxis::Length, 170, 3,
              QCoreApplication::translate("LayoutParameters", "Longueur totale ") + third};
    case 16:
      return {number, ParameterAxis::Length, 170, 3,
              QCoreApplication::translate("LayoutParameters", "Longueur totale de la ligne du bénéficiaire")};
    case 30:
      return {number, ParameterAxis::Horizontal, 99, 2, startHint(horizontal, third)};
    case 31:
      return {number, ParameterAxis::Vertical, 70, 2, startHint(vertical, third)};
    // The number 0 in the returned parameter tells callers the number is not a layout parameter.
    default:
      return {};
  }
}

// Only parameter 10 of CreditLyonnais_ falls back to 10; every other emptied field, including
// parameter 10 of CreditLyonnais, becomes 0.
int emptiedParameterValue(FormatId id, int number) {
  return id == FormatId::CreditLyonnais_ && number == 10 ? 10 : 0;
}

// The format's resetName is placed inside the question, and backupAdvice wraps the subject and the
// question into the final text.
QString layoutResetQuestion(FormatId id) {
  return backupAdvice(
      QCoreApplication::translate("LayoutParameters", "les données de disposition de ces champs de saisies"),
      QCoreApplication::translate("LayoutParameters",
                                  "Si vous aviez déjà modifié certains champs de réglage sur ce format\r\n"
                                  "de chèques ") +
          bankFormat(id).resetName +
          QCoreApplication::translate("LayoutParameters",
                                      " :\r\n\r\nSOUHAITEZ-VOUS VRAIMENT REMETTRE LES VALEURS D'ORIGINES ?"));
}
