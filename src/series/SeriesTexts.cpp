/*
 * Builds the French texts of a series run, each through QCoreApplication::translate in the
 * "SeriesTexts" context, so a translation can replace it at call time. Line faults share one
 * shape: lineHead quotes the line between blank lines, then comes a specific text starting with "-
 * ", then the pointer to the "Serie_Auto" sample. Amount faults fill the same shape from the three
 * parts of amountRuleTexts. Counts go through cheques(), and the two run statuses fill %1 and %2
 * with the cheque number and the total. Every line break is "\r\n".
 */
#include "series/SeriesTexts.h"

#include <QCoreApplication>
#include <array>

#include "base/FrenchCount.h"

namespace SeriesTexts {

// Both forms are translated before FrenchCount::of picks the one that agrees with the count.
QString cheques(int count) {
  return FrenchCount::of(count, QCoreApplication::translate("SeriesTexts", "chèque"),
                         QCoreApplication::translate("SeriesTexts", "chèques"));
}

QString errorTitle() {
  return QCoreApplication::translate("SeriesTexts", "ERREUR DÉTECTÉE DANS LE FICHIER TEXTE...");
}

QString pathErrorTitle() {
  return QCoreApplication::translate("SeriesTexts", "ERREUR DE CHEMIN...");
}

QString fileGone() {
  return QCoreApplication::translate("SeriesTexts", "Ce fichier n'existe plus ou a été déplacé !");
}

QString invalidStructure() {
  return QCoreApplication::translate(
      "SeriesTexts",
      "LA STRUCTURE DE CE FICHIER EST INVALIDE !\r\n\r\n  Pour modèle de syntaxe correcte :\r\n- veuillez "
      "ouvrir le fichier modéle nommé \"Serie_Auto\" en référence.");
}

// The same text serves a file without an end line, an end line above the start line, and a run
// that reads past the last line.
QString endTagNotFound() {
  return QCoreApplication::translate(
      "SeriesTexts",
      "BALISE FERMANTE \"</END>\" INTROUVABLE !\r\n\r\n  Veuillez vérifier :\r\n- s'il n'existe pas "
      "d'espaces "
      "entre les lignes du script de ce fichier\r\n- si la balise \"</END>\" est présente.");
}

QString doubtfulEndTag() {
  return QCoreApplication::translate(
      "SeriesTexts",
      "BALISE FERMANTE \"</END>\" EN EMPLACEMENT DOUTEUX...\r\n\r\n  Veuillez vérifier :\r\n- si la marque "
      "de "
      "commentaire \"//\" est bien AU DESSOUS de la balise </END>\r\n- s'il existe bien la balise </END> "
      "dans "
      "le script de ce fichier...");
}

namespace {
// Only the heading is translated. The line itself is quoted as read and followed by a blank line
// that sets it off from the specific text.
QString lineHead(const QString &line) {
  return QCoreApplication::translate("SeriesTexts",
                                     "STRUCTURE INVALIDE DÉTECTÉE DANS CETTE LIGNE DE FICHIER :\r\n\r\n") +
         line + QStringLiteral("\r\n\r\n");
}
}  // namespace

// For example, lineMessage(line, endTagMissing()) reads: heading, blank line, the line, blank
// line, "-  Il manque la balise "</END>".", then on its own line the reference to the sample file.
QString lineMessage(const QString &line, const QString &specific) {
  return lineHead(line) + specific +
         QCoreApplication::translate(
             "SeriesTexts", "\r\n-  Veuillez consulter le fichier modèle nommé \"Serie_Auto\" en référence.");
}

QString firstLineTagMissing(int tag) {
  // QT_TRANSLATE_NOOP only marks the strings for extraction. They are translated on each call
  // below, so the language in force at that moment applies.
  static constexpr std::array<const char *, 5> texts{
      QT_TRANSLATE_NOOP("SeriesTexts", "-  La balise \"<BEN>\" ouvrante est absente !"),
      QT_TRANSLATE_NOOP("SeriesTexts", "-  La balise \"</BEN>\" fermante est absente !"),
      QT_TRANSLATE_NOOP("SeriesTexts", "-  La balise \"<SOM>\" ouvrante est absente !"),
      QT_TRANSLATE_NOOP("SeriesTexts", "-  La balise \"</SOM>\" fermante est absente !"),
      QT_TRANSLATE_NOOP("SeriesTexts", "-  La balise \"<PRINT>\" en clôture de ligne est absente !"),
  };
  // std::array::at throws std::out_of_range for an index outside 0 to 4, such as 5.
  return QCoreApplication::translate("SeriesTexts", texts.at(std::size_t(tag)));
}

QString endSlashMissing() {
  return QCoreApplication::translate("SeriesTexts", "-  Il manque le signe \"/\" dans la balise \"</END>\".");
}

QString endTagMissing() {
  return QCoreApplication::translate("SeriesTexts", "-  Il manque la balise \"</END>\".");
}

QString greaterSignError() {
  return QCoreApplication::translate(
      "SeriesTexts", "-  Il existe une erreur de syntaxe au niveau de l'ajout du signe \">\".");
}

QString lowerSignError() {
  return QCoreApplication::translate(
      "SeriesTexts", "-  Il existe une erreur de syntaxe au niveau de l'ajout du signe \"<\".");
}

QString lineTagMissing(int tag) {
  // Same indices as firstLineTagMissing, but worded for a processed line and counting the tags as
  // first to fifth.
  static constexpr std::array<const char *, 5> texts{
      QT_TRANSLATE_NOOP("SeriesTexts",
                        "-  Il manque dans cette ligne la première balise \"<BEN>\" ouvrante."),
      QT_TRANSLATE_NOOP("SeriesTexts",
                        "-  Il manque dans cette ligne la deuxième balise \"</BEN>\" fermante."),
      QT_TRANSLATE_NOOP("SeriesTexts",
                        "-  Il manque dans cette ligne la troisième balise \"<SOM>\" ouvrante."),
      QT_TRANSLATE_NOOP("SeriesTexts",
                        "-  Il manque dans cette ligne la quatrième balise \"</SOM>\" fermante."),
      QT_TRANSLATE_NOOP("SeriesTexts", "-  Il manque la cinquième balise \"<PRINT>\" de clôture de ligne."),
  };
  return QCoreApplication::translate("SeriesTexts", texts.at(std::size_t(tag)));
}

QString noFieldTag() {
  return QCoreApplication::translate(
      "SeriesTexts",
      "-  Cette ligne ne porte aucune des balises \"<BEN>\", \"</BEN>\", \"<SOM>\" et \"</SOM>\" : elle "
      "n'est pas un chèque.");
}

// Each rule gives three parts: a first line, a second line that ends its sentence, and the last
// word of the closing reference sentence. amountMessage joins them.
AmountRuleTexts amountRuleTexts(AmountRule rule) {
  const QString tags = QStringLiteral("    \"<SOM></SOM>\".");
  const QString reference = QCoreApplication::translate("SeriesTexts", "    référence.");
  const QString decimals = QCoreApplication::translate(
      "SeriesTexts", "-  Nombre de DÉCIMALES entre balises \"<SOM></SOM>\" supérieur à");
  switch (rule) {
    case AmountRule::Letter:
      return {QCoreApplication::translate("SeriesTexts",
                                          "-  Il existe au moins une LETTRE non autorisée entre les balises"),
              tags, reference};
    // Unlike the other rules, the Point texts carry no four-space indent on their second and last
    // parts.
    case AmountRule::Point:
      return {QCoreApplication::translate("SeriesTexts",
                                          "-  Il existe un POINT DÉCIMAL non autorisé entre les balises"),
              QStringLiteral("\"<SOM></SOM>\"."), QCoreApplication::translate("SeriesTexts", "référence.")};
    case AmountRule::LeadingZero:
      return {QCoreApplication::translate(
                  "SeriesTexts", "-  Il existe le CHIFFRE \"0\" non autorisé au début entre les balises"),
              tags, reference};
    case AmountRule::LeadingComma:
      return {QCoreApplication::translate(
                  "SeriesTexts", "-  Il existe une virgule non autorisée au DÉBUT entre les balises"),
              tags, reference};
    case AmountRule::TwoCommas:
      return {
          QCoreApplication::translate("SeriesTexts", "-  Il existe au moins DEUX VIRGULES entre les balises"),
          tags, reference};
    // Both decimal rules share the first line and differ only in the limit they name: "deux" or
    // "trois".
    case AmountRule::TwoDecimals:
      return {decimals, QCoreApplication::translate("SeriesTexts", "    deux !"), reference};
    case AmountRule::ThreeDecimals:
      return {decimals, QCoreApplication::translate("SeriesTexts", "    trois !"), reference};
  }
  // Reached only for a value outside the enum; the three texts are then empty.
  return {};
}

// For TwoDecimals the message is: heading and line, "-  Nombre de DÉCIMALES … supérieur à", "
// deux !", "-  Veuillez consulter … en", "    référence.", each part on its own line.
QString amountMessage(const QString &line, AmountRule rule) {
  const AmountRuleTexts t = amountRuleTexts(rule);
  return lineHead(line) + t.first + QStringLiteral("\r\n") + t.second + QStringLiteral("\r\n") +
         QCoreApplication::translate("SeriesTexts",
                                     "-  Veuillez consulter le fichier modèle nommé \"Serie_Auto\" en\r\n") +
         t.last;
}

QString debugQuestion() {
  return QCoreApplication::translate("SeriesTexts", "Lancer le mode de débuggage rapide ?");
}

QString debugTitle() {
  return QCoreApplication::translate("SeriesTexts", "MODE DEBUG");
}

QString directTitle() {
  return QCoreApplication::translate("SeriesTexts", "MODE IMPRESSION DIRECTE");
}

QString pauseText() {
  return QCoreApplication::translate(
      "SeriesTexts",
      "Un simple clic sur le bouton \"OK\" de cette boite,\r\ncontinuera cette série de "
      "chèques.\r\n\r\nCliquez "
      "seulement lorsque vous le souhaiterez...");
}

QString pauseTitle() {
  return QCoreApplication::translate("SeriesTexts", "Pause en cours d'impression...");
}

// For a total of 12, the message ends with "l'impression de ", then cheques(12), then a full stop.
QString debugFinished(int total) {
  return QCoreApplication::translate(
             "SeriesTexts",
             "Félicitations !\r\n\r\nMode débug terminé avec succès simulant l'impression de ") +
         cheques(total) + u'.';
}

QString directFinished(int total) {
  return QCoreApplication::translate("SeriesTexts", "Gestion terminée de l'impression de ") + cheques(total) +
         u'.';
}

QString idleCaption() {
  return QCoreApplication::translate("SeriesTexts", "Imprimer automatiquement une série de chèques");
}

QString debugCaption(int total) {
  return QCoreApplication::translate("SeriesTexts", "Débuggage rapide d'une série de ") + cheques(total);
}

QString directCaption(int total) {
  return QCoreApplication::translate("SeriesTexts", "Imprimer automatiquement une série de ") +
         cheques(total);
}

// The list is inserted as given between the heading and the closing request, set off by blank
// lines on each side.
QString refusedLines(const QString &list) {
  return QCoreApplication::translate(
             "SeriesTexts",
             "AUCUN CHÈQUE N'EST IMPRIMÉ : le fichier a été vérifié en entier avant l'impression, et ces "
             "lignes sont refusées :\r\n\r\n") +
         list + QCoreApplication::translate("SeriesTexts", "\r\n\r\nCorrigez-les, puis relancez la série.");
}

// Each arg() fills the lowest remaining marker, so printFailedStatus(3, 10) gives "numéro 3 sur
// 10".
QString printFailedStatus(int cheque, int total) {
  return QCoreApplication::translate(
             "SeriesTexts", "Échec de l'impression du chèque numéro %1 sur %2 : série arrêtée à ce chèque.")
      .arg(cheque)
      .arg(total);
}

QString convertFailedStatus(int cheque, int total) {
  return QCoreApplication::translate(
             "SeriesTexts", "Chèque numéro %1 sur %2 refusé à la conversion : série arrêtée à ce chèque.")
      .arg(cheque)
      .arg(total);
}

// These reasons start in lower case and end with a full stop, because each completes a sentence
// after a colon.
QString noFormatReason() {
  return QCoreApplication::translate("SeriesTexts", "aucun format bancaire n'est choisi.");
}

QString emptyPlaceReason() {
  return QCoreApplication::translate("SeriesTexts", "le lieu du chèque est vide.");
}

QString emptyDateReason() {
  return QCoreApplication::translate("SeriesTexts", "la date du chèque est vide.");
}

}  // namespace SeriesTexts
