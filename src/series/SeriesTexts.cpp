#include "series/SeriesTexts.h"

#include <array>

#include "base/FrenchCount.h"

namespace SeriesTexts {

QString cheques(int count) {
  return FrenchCount::of(count, QStringLiteral("chèque"), QStringLiteral("chèques"));
}

QString errorTitle() {
  return QStringLiteral("ERREUR DÉTECTÉE DANS LE FICHIER TEXTE...");
}

QString pathErrorTitle() {
  return QStringLiteral("ERREUR DE CHEMIN...");
}

QString fileGone() {
  return QStringLiteral("Ce fichier n'existe plus ou a été déplacé !");
}

QString invalidStructure() {
  return QStringLiteral(
      "LA STRUCTURE DE CE FICHIER EST INVALIDE !\r\n\r\n  Pour modèle de syntaxe correcte :\r\n- veuillez "
      "ouvrir le fichier modéle nommé \"Serie_Auto\" en référence.");
}

QString endTagNotFound() {
  return QStringLiteral(
      "BALISE FERMANTE \"</END>\" INTROUVABLE !\r\n\r\n  Veuillez vérifier :\r\n- s'il n'existe pas "
      "d'espaces "
      "entre les lignes du script de ce fichier\r\n- si la balise \"</END>\" est présente.");
}

QString doubtfulEndTag() {
  return QStringLiteral(
      "BALISE FERMANTE \"</END>\" EN EMPLACEMENT DOUTEUX...\r\n\r\n  Veuillez vérifier :\r\n- si la marque "
      "de "
      "commentaire \"//\" est bien AU DESSOUS de la balise </END>\r\n- s'il existe bien la balise </END> "
      "dans "
      "le script de ce fichier...");
}

namespace {
QString lineHead(const QString &line) {
  return QStringLiteral("STRUCTURE INVALIDE DÉTECTÉE DANS CETTE LIGNE DE FICHIER :\r\n\r\n") + line +
         QStringLiteral("\r\n\r\n");
}
}  // namespace

QString lineMessage(const QString &line, const QString &specific) {
  return lineHead(line) + specific +
         QStringLiteral("\r\n-  Veuillez consulter le fichier modèle nommé \"Serie_Auto\" en référence.");
}

QString firstLineTagMissing(int tag) {
  static const std::array<QString, 5> texts{
      QStringLiteral("-  La balise \"<BEN>\" ouvrante est absente !"),
      QStringLiteral("-  La balise \"</BEN>\" fermante est absente !"),
      QStringLiteral("-  La balise \"<SOM>\" ouvrante est absente !"),
      QStringLiteral("-  La balise \"</SOM>\" fermante est absente !"),
      QStringLiteral("-  La balise \"<PRINT>\" en clôture de ligne est absente !"),
  };
  return texts.at(std::size_t(tag));
}

QString endSlashMissing() {
  return QStringLiteral("-  Il manque le signe \"/\" dans la balise \"</END>\".");
}

QString endTagMissing() {
  return QStringLiteral("-  Il manque la balise \"</END>\".");
}

QString greaterSignError() {
  return QStringLiteral("-  Il existe une erreur de syntaxe au niveau de l'ajout du signe \">\".");
}

QString lowerSignError() {
  return QStringLiteral("-  Il existe une erreur de syntaxe au niveau de l'ajout du signe \"<\".");
}

QString lineTagMissing(int tag) {
  static const std::array<QString, 5> texts{
      QStringLiteral("-  Il manque dans cette ligne la première balise \"<BEN>\" ouvrante."),
      QStringLiteral("-  Il manque dans cette ligne la deuxième balise \"</BEN>\" fermante."),
      QStringLiteral("-  Il manque dans cette ligne la troisième balise \"<SOM>\" ouvrante."),
      QStringLiteral("-  Il manque dans cette ligne la quatrième balise \"</SOM>\" fermante."),
      QStringLiteral("-  Il manque la cinquième balise \"<PRINT>\" de clôture de ligne."),
  };
  return texts.at(std::size_t(tag));
}

QString noFieldTag() {
  return QStringLiteral(
      "-  Cette ligne ne porte aucune des balises \"<BEN>\", \"</BEN>\", \"<SOM>\" et \"</SOM>\" : elle "
      "n'est pas un chèque.");
}

AmountRuleTexts amountRuleTexts(AmountRule rule) {
  const QString tags = QStringLiteral("    \"<SOM></SOM>\".");
  const QString reference = QStringLiteral("    référence.");
  const QString decimals = QStringLiteral("-  Nombre de DÉCIMALES entre balises \"<SOM></SOM>\" supérieur à");
  switch (rule) {
    case AmountRule::Letter:
      return {QStringLiteral("-  Il existe au moins une LETTRE non autorisée entre les balises"), tags,
              reference};
    case AmountRule::Point:
      return {QStringLiteral("-  Il existe un POINT DÉCIMAL non autorisé entre les balises"),
              QStringLiteral("\"<SOM></SOM>\"."), QStringLiteral("référence.")};
    case AmountRule::LeadingZero:
      return {QStringLiteral("-  Il existe le CHIFFRE \"0\" non autorisé au début entre les balises"), tags,
              reference};
    case AmountRule::LeadingComma:
      return {QStringLiteral("-  Il existe une virgule non autorisée au DÉBUT entre les balises"), tags,
              reference};
    case AmountRule::TwoCommas:
      return {QStringLiteral("-  Il existe au moins DEUX VIRGULES entre les balises"), tags, reference};
    case AmountRule::TwoDecimals:
      return {decimals, QStringLiteral("    deux !"), reference};
    case AmountRule::ThreeDecimals:
      return {decimals, QStringLiteral("    trois !"), reference};
  }
  return {};
}

QString amountMessage(const QString &line, AmountRule rule) {
  const AmountRuleTexts t = amountRuleTexts(rule);
  return lineHead(line) + t.first + QStringLiteral("\r\n") + t.second + QStringLiteral("\r\n") +
         QStringLiteral("-  Veuillez consulter le fichier modèle nommé \"Serie_Auto\" en\r\n") + t.last;
}

QString debugQuestion() {
  return QStringLiteral("Lancer le mode de débuggage rapide ?");
}

QString debugTitle() {
  return QStringLiteral("MODE DEBUG");
}

QString directTitle() {
  return QStringLiteral("MODE IMPRESSION DIRECTE");
}

QString pauseText() {
  return QStringLiteral(
      "Un simple clic sur le bouton \"OK\" de cette boite,\r\ncontinuera cette série de "
      "chèques.\r\n\r\nCliquez "
      "seulement lorsque vous le souhaiterez...");
}

QString pauseTitle() {
  return QStringLiteral("Pause en cours d'impression...");
}

QString debugFinished(int total) {
  return QStringLiteral("Félicitations !\r\n\r\nMode débug terminé avec succès simulant l'impression de ") +
         cheques(total) + u'.';
}

QString directFinished(int total) {
  return QStringLiteral("Gestion terminée de l'impression de ") + cheques(total) + u'.';
}

QString idleCaption() {
  return QStringLiteral("Imprimer automatiquement une série de chèques");
}

QString debugCaption(int total) {
  return QStringLiteral("Débuggage rapide d'une série de ") + cheques(total);
}

QString directCaption(int total) {
  return QStringLiteral("Imprimer automatiquement une série de ") + cheques(total);
}

QString refusedLines(const QString &list) {
  return QStringLiteral(
             "AUCUN CHÈQUE N'EST IMPRIMÉ : le fichier a été vérifié en entier avant l'impression, et ces "
             "lignes sont refusées :\r\n\r\n") +
         list + QStringLiteral("\r\n\r\nCorrigez-les, puis relancez la série.");
}

QString printFailedStatus(int cheque, int total) {
  return QStringLiteral("Échec de l'impression du chèque numéro %1 sur %2 : série arrêtée à ce chèque.")
      .arg(cheque)
      .arg(total);
}

QString convertFailedStatus(int cheque, int total) {
  return QStringLiteral("Chèque numéro %1 sur %2 refusé à la conversion : série arrêtée à ce chèque.")
      .arg(cheque)
      .arg(total);
}

QString noFormatReason() {
  return QStringLiteral("aucun format bancaire n'est choisi.");
}

QString emptyPlaceReason() {
  return QStringLiteral("le lieu du chèque est vide.");
}

QString emptyDateReason() {
  return QStringLiteral("la date du chèque est vide.");
}

}  // namespace SeriesTexts
