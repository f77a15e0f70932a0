#pragma once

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
  return QStringLiteral(
      "La capacité d'Ondrevo est volontairement limitée à 8 chiffres + séparateur décimal.\n\n"
      "En cas de somme sans décimale : capacité forcée à 11 chiffres + séparateur décimal.\n\n"
      "Avec l'option \"Refuser les décimales\" : capacité limitée à 9 chiffres.");
}

// Box shown when a separator reaches the amount in the no-decimal mode.
inline QString refusedDecimalsTitle() {
  return QStringLiteral("Décimales refusées...");
}
inline QString refusedDecimalsText() {
  return QStringLiteral(
      "L'option de refus des décimales est activée.\n\n"
      "Cette saisie sera affichée, sans la partie décimale.\n\n"
      "(Désactiver cette option en onglet : Paramètres de contrôle)");
}

// Refusals of a pasted amount (after an information beep).
inline QString pasteLeadingZero() {
  return QStringLiteral("Saisie non valide : \"0\" en début du nombre !");
}
inline QString pasteLeadingDot() {
  return QStringLiteral("Saisie non valide : \".\" en début du nombre !");
}
inline QString pasteLeadingComma() {
  return QStringLiteral("Saisie non valide : \",\" en début du nombre !");
}
inline QString pasteIncorrect() {
  return QStringLiteral("Saisie incorrecte !");
}

// Validation before the amount field ever changed (after an information beep).
inline QString noAmountYet() {
  return QStringLiteral("Veuillez entrer un nombre d'abord !");
}
// A caller handed over a text the amount field could not hold.
inline QString invalidAmount(const QString &text) {
  return QStringLiteral("La somme « %1 » n'est pas un montant valide.").arg(text);
}

// Menu entries of the amount field.
inline QString cutCaption() {
  return QStringLiteral("Couper");
}
inline QString pasteCaption() {
  return QStringLiteral("Coller");
}
inline QString copyWordsCaption() {
  return QStringLiteral("Coller la somme en lettres dans le presse-papiers");
}

// "Valider" button and its settings on the "Préférences..." tab.
inline QString validateCaption() {
  return QStringLiteral("Valider");
}
inline constexpr int validateCaptionMaxLength = 10;
inline QString frameCaption() {
  return QStringLiteral("Bordure");
}
inline QString validateResetTitle() {
  return QStringLiteral("Libellé par défaut...");
}
inline QString validateResetQuestion() {
  return QStringLiteral("Souhaitez-vous replacer le libellé d'origine ?");
}

// The options tabs of these settings.
inline QString controlPageTitle() {
  return QStringLiteral("Paramètres de contrôle");
}
inline QString preferencesPageTitle() {
  return QStringLiteral("Préférences...");
}

// Decimal modes and word options ("Paramètres de contrôle" and "Préférences..." tabs).
inline QString threeDecimalCaption() {
  return QStringLiteral("Forcer à trois décimales");
}
inline QString noDecimalCaption() {
  return QStringLiteral("Refuser les décimales");
}
inline QString belgianCaption() {
  return QStringLiteral("Spécificités");
}
inline QString seventyLabel() {
  return QStringLiteral("Septante");
}
inline QString eightyLabel() {
  return QStringLiteral("Huitante");
}
inline QString ninetyLabel() {
  return QStringLiteral("Nonante");
}
inline QString capitalsCaption() {
  return QStringLiteral("Majuscules");
}
inline QString labelsResetCaption() {
  return QStringLiteral("Libellé par défaut");
}
inline constexpr int labelMaxLength = 20;
inline constexpr int prepositionMaxLength = 3;

// Confirmations of the "Libellé par défaut" buttons (title attentionTitle()).
inline QString labelsResetQuestion() {
  return backupAdvice(QStringLiteral("les libellés monétaires de la somme en lettres"),
                      QStringLiteral("SOUHAITEZ-VOUS REMETTRE LES LIBELLÉS D'ORIGINES ?"));
}
inline QString prepositionResetQuestion() {
  return backupAdvice(QStringLiteral("la préposition de la somme en lettres"),
                      QStringLiteral("SOUHAITEZ-VOUS VRAIMENT REMETTRE LE LIBELLÉ D'ORIGINE ?"));
}

// Printed form of the figures on the "Paramètres de contrôle" tab.
inline QString figuresPreviewCaption() {
  return QStringLiteral("A l'impression, le formatage de la somme en chiffres représentera : ");
}
inline QString figuresPreview(const QString &figuresText, const QString &figuresStars) {
  return QStringLiteral("***") + figuresText + figuresStars;
}

// Currency equivalent line and its settings ("Préférences 3" tab).
inline QString conversionLine(const QString &currency, const QString &formattedValue) {
  return QStringLiteral("Somme correspondante en ") + currency + QStringLiteral(" : ") + formattedValue;
}
inline QString conversionOffCaption() {
  return QStringLiteral(" Ne pas afficher cette conversion ");
}
inline QString conversionResetCaption() {
  return QStringLiteral("Conversion par défaut");
}
inline QString rateEmpty() {
  return emptyFieldRefused();
}
inline QString conversionResetQuestion() {
  return backupAdvice(QStringLiteral("les données de la conversion de la somme"),
                      QStringLiteral("SOUHAITEZ-VOUS REMETTRE LA VALEUR D'ORIGINE DE 6,55957 ?"));
}
// Error box of a validation whose rate is not a number.
inline QString invalidRateTitle() {
  return QStringLiteral("Erreur de conversion");
}
inline QString invalidRate(const QString &rate) {
  return QStringLiteral(
             "« %1 » n'est pas un nombre valide : la conversion est impossible.\n\n"
             "Corrigez le taux de conversion (onglet Préférences 3).")
      .arg(rate);
}

}  // namespace AmountTexts
