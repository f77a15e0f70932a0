#pragma once

#include <QString>

// The texts a series shows: message titles, the messages of the file's checks
// and of the run, exactly as the user reads them.
namespace SeriesTexts {

QString errorTitle();  // "ERREUR DÉTECTÉE DANS LE FICHIER TEXTE..."
QString pathErrorTitle();
QString fileGone();
QString invalidStructure();
QString endTagNotFound();
QString doubtfulEndTag();

// "STRUCTURE INVALIDE DÉTECTÉE DANS CETTE LIGNE DE FICHIER :" + the line + the
// specific text + the reference to the sample file.
QString lineMessage(const QString &line, const QString &specific);

// The five tags of the first cheque line, in the order they are reported.
QString firstLineTagMissing(int tag);  // 0 "<BEN>" ... 4 "<PRINT>"
QString endSlashMissing();
QString endTagMissing();

// The per-line tag check.
QString greaterSignError();
QString lowerSignError();
QString lineTagMissing(int tag);  // 0 "<BEN>" ... 4 "<PRINT>"
QString noFieldTag();             // a line with none of the four field tags

// The amount rules: the three texts of a broken rule, and its whole message.
enum class AmountRule { Letter, Point, LeadingZero, LeadingComma, TwoCommas, TwoDecimals, ThreeDecimals };
struct AmountRuleTexts {
  QString first;
  QString second;
  QString last;
};
AmountRuleTexts amountRuleTexts(AmountRule rule);
QString amountMessage(const QString &line, AmountRule rule);

// "1 chèque", "12 chèques": the number agrees with its count.
QString cheques(int count);

// The run.
QString debugQuestion();
QString debugTitle();
QString directTitle();
QString pauseText();
QString pauseTitle();
QString debugFinished(int total);
QString directFinished(int total);
QString idleCaption();                      // "Imprimer automatiquement une série de chèques"
QString debugCaption(int total);            // "Débuggage rapide d'une série de N chèques"
QString directCaption(int total);           // "Imprimer automatiquement une série de N chèques"
QString refusedLines(const QString &list);  // the direct run's refusal of a file
QString printFailedStatus(int cheque, int total);
QString convertFailedStatus(int cheque, int total);

// Why a series cannot start: the end of "... : <reason>".
QString noFormatReason();
QString emptyPlaceReason();
QString emptyDateReason();

}  // namespace SeriesTexts
