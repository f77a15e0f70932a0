#pragma once

#include <QCoreApplication>
#include <QString>

#include "base/Confirmations.h"

// Every text the amount field, its check boxes and the currency equivalent
// line show, so that the windows never repeat a literal. Line breaks are "\n".
namespace AmountTexts {

// Caption of the boxes that carry no title of their own.
inline QString programTitle() {
  return QStringLiteral("Ondrevo");
}

// Information box shown each time the amount reaches 9 characters.
inline QString capacityNotice() {
  return QCoreApplication::translate(
      "AmountTexts",
      "La capacité d'Ondrevo est volontairement limitée à 8 chiffres + séparateur décimal.\n\n"
      "En cas de somme sans décimale : capacité forcée à 11 chiffres + séparateur décimal.\n\n"
      "Avec l'option \"Refuser les décimales\" : capacité limitée à 9 chiffres.");
}

// Box shown when a separator reaches the amount in the no-decimal mode.
inline QString refusedDecimalsTitle() {
  return QCoreApplication::translate("AmountTexts", "Décimales refusées...");
}
inline QString refusedDecimalsText() {
  return QCoreApplication::translate("AmountTexts",
                                     "L'option de refus des décimales est activée.\n\n"
                                     "Cette saisie sera affichée, sans la partie décimale.\n\n"
                                     "(Désactiver cette option en onglet : Paramètres de contrôle)");
}

// Refusals of a pasted amount (after an information beep).
inline QString pasteLeadingZero() {
  return QCoreApplication::translate("AmountTexts", "Saisie non valide : \"0\" en début du nombre !");
}
inline QString pasteLeadingDot() {
  return QCoreApplication::translate("AmountTexts", "Saisie non valide : \".\" en début du nombre !");
}
inline QString pasteLeadingComma() {
  return QCoreApplication::translate("AmountTexts", "Saisie non valide : \",\" en début du nombre !");
}
inline QString pasteIncorrect() {
  return QCoreApplication::translate("AmountTexts", "Saisie incorrecte !");
}

// Validation before the amount field ever changed (after an information beep).
inline QString noAmountYet() {
  return QCoreApplication::translate("AmountTexts", "Veuillez entrer un nombre d'abord !");
}
// A caller handed over a text the amount field could not hold.
inline QString invalidAmount(const QString &text) {
  return QCoreApplication::translate("AmountTexts", "La somme « %1 » n'est pas un montant valide.").arg(text);
}

// Menu entries of the amount field.
inline QString cutCaption() {
  return QCoreApplication::translate("AmountTexts", "Couper");
}
inline QString pasteCaption() {
  return QCoreApplication::translate("AmountTexts", "Coller");
}
inline QString copyWordsCaption() {
  return QCoreApplication::translate("AmountTexts", "Coller la somme en lettres dans le presse-papiers");
}

// "Valider" button and its settings on the "Préférences..." tab.
inline QString validateCaption() {
  return QCoreApplication::translate("AmountTexts", "Valider");
}
inline constexpr int validateCaptionMaxLength = 10;
inline QString frameCaption() {
  return QCoreApplication::translate("AmountTexts", "Bordure");
}
inline QString validateResetTitle() {
  return QCoreApplication::translate("AmountTexts", "Libellé par défaut...");
}
inline QString validateResetQuestion() {
  return QCoreApplication::translate("AmountTexts", "Souhaitez-vous replacer le libellé d'origine ?");
}

// The options tabs of these settings.
inline QString controlPageTitle() {
  return QCoreApplication::translate("AmountTexts", "Paramètres de contrôle");
}
inline QString preferencesPageTitle() {
  return QCoreApplication::translate("AmountTexts", "Préférences...");
}

// Decimal modes and word options ("Paramètres de contrôle" and "Préférences..." tabs).
inline QString threeDecimalCaption() {
  return QCoreApplication::translate("AmountTexts", "Forcer à trois décimales");
}
inline QString noDecimalCaption() {
  return QCoreApplication::translate("AmountTexts", "Refuser les décimales");
}
inline QString belgianCaption() {
  return QCoreApplication::translate("AmountTexts", "Spécificités");
}
inline QString seventyLabel() {
  return QCoreApplication::translate("AmountTexts", "Septante");
}
inline QString eightyLabel() {
  return QCoreApplication::translate("AmountTexts", "Huitante");
}
inline QString ninetyLabel() {
  return QCoreApplication::translate("AmountTexts", "Nonante");
}
inline QString capitalsCaption() {
  return QCoreApplication::translate("AmountTexts", "Majuscules");
}
inline QString labelsResetCaption() {
  return QCoreApplication::translate("AmountTexts", "Libellé par défaut");
}
inline constexpr int labelMaxLength = 20;
inline constexpr int prepositionMaxLength = 3;

// Confirmations of the "Libellé par défaut" buttons (title attentionTitle()).
inline QString labelsResetQuestion() {
  return backupAdvice(
      QCoreApplication::translate("AmountTexts", "les libellés monétaires de la somme en lettres"),
      QCoreApplication::translate("AmountTexts", "SOUHAITEZ-VOUS REMETTRE LES LIBELLÉS D'ORIGINES ?"));
}
inline QString prepositionResetQuestion() {
  return backupAdvice(
      QCoreApplication::translate("AmountTexts", "la préposition de la somme en lettres"),
      QCoreApplication::translate("AmountTexts", "SOUHAITEZ-VOUS VRAIMENT REMETTRE LE LIBELLÉ D'ORIGINE ?"));
}

// Printed form of the figures on the "Paramètres de contrôle" tab.
inline QString figuresPreviewCaption() {
  return QCoreApplication::translate("AmountTexts",
                                     "A l'impression, le formatage de la somme en chiffres représentera : ");
}
inline QString figuresPreview(const QString &figuresText, const QString &figuresStars) {
  return QStringLiteral("***") + figuresText + figuresStars;
}

// Currency equivalent line and its settings ("Préférences 3" tab).
inline QString conversionLine(const QString &currency, const QString &formattedValue) {
  return QCoreApplication::translate("AmountTexts", "Somme correspondante en ") + currency +
         QStringLiteral(" : ") + formattedValue;
}
inline QString conversionOffCaption() {
  return QCoreApplication::translate("AmountTexts", " Ne pas afficher cette conversion ");
}
inline QString conversionResetCaption() {
  return QCoreApplication::translate("AmountTexts", "Conversion par défaut");
}
inline QString rateEmpty() {
  return emptyFieldRefused();
}
inline QString conversionResetQuestion() {
  return backupAdvice(
      QCoreApplication::translate("AmountTexts", "les données de la conversion de la somme"),
      QCoreApplication::translate("AmountTexts", "SOUHAITEZ-VOUS REMETTRE LA VALEUR D'ORIGINE DE 6,55957 ?"));
}
// Error box of a validation whose rate is not a number.
inline QString invalidRateTitle() {
  return QCoreApplication::translate("AmountTexts", "Erreur de conversion");
}
inline QString invalidRate(const QString &rate) {
  return QCoreApplication::translate("AmountTexts",
                                     "« %1 » n'est pas un nombre valide : la conversion est impossible.\n\n"
                                     "Corrigez le taux de conversion (onglet Préférences 3).")
      .arg(rate);
}

}  // namespace AmountTexts
