/*
 * Builds the French texts the list windows, imports and emptying show, each passed through
 * QCoreApplication::translate under the "ListTexts" context so an installed translation can
 * replace it. Line breaks are written as CR LF. Every file-refusal error ends with the shared
 * rectify sentence. Quoted lines, paths and counts are joined by concatenation or filled in with
 * arg after translation, so a translation keeps the same placeholders.
 */
#include "lists/ListTexts.h"

#include <QCoreApplication>
#include <QDir>

#include "base/FaultDigest.h"
#include "base/FileErrors.h"

namespace ListTexts {

namespace {
// The list's name as inserted into captions, the confirmation question and the emptying texts.
QString listName(ListKind kind) {
  return kind == ListKind::Beneficiaries ? QCoreApplication::translate("ListTexts", "bénéficiaires")
                                         : QCoreApplication::translate("ListTexts", "sommes");
}
// Closes tooLongAmountError, forbiddenCharacterError, refusedAmountLinesError and
// refusedLineError.
QString rectify() {
  return QCoreApplication::translate(
      "ListTexts", "Merci de rectifier la validité de ce fichier.\r\nSon importation est donc refusée.");
}
}  // namespace

QString windowCaption(ListKind kind) {
  return QCoreApplication::translate("ListTexts", "Gestion liste de ") + listName(kind);
}

QString messageTitle(ListKind kind) {
  // The caption of the list window with "..." after it, used for the information boxes of
  // emptying.
  return windowCaption(kind) + QStringLiteral("...");
}

QString entryPrompt(ListKind kind) {
  return kind == ListKind::Beneficiaries
             ? QCoreApplication::translate("ListTexts",
                                           " Saisir un nom de bénéficiaire à ajouter et ensuite validez ==>")
             : QCoreApplication::translate("ListTexts",
                                           "        Saisir une somme à ajouter et ensuite validez ==>");
}

QString confirmationTitle() {
  return QCoreApplication::translate("ListTexts", "DEMANDE DE CONFIRMATION...");
}

// The question ends with the word to type, which is the word emptyListOnConfirmation compares the
// answer with.
QString confirmationQuestion(ListKind kind) {
  return QCoreApplication::translate("ListTexts", "Pour confirmer l'effacement de la liste de\r\n") +
         listName(kind) +
         QCoreApplication::translate("ListTexts", ", merci de taper le mot suivant :\r\naccord");
}

QString emptiedText(ListKind kind) {
  // %1 appears twice and one arg fills both with the same list name.
  return QCoreApplication::translate("ListTexts",
                                     "Validation acceptée de l'effacement de la liste de %1.\r\n\r\n"
                                     "Votre liste de %1 est effacée.")
      .arg(listName(kind));
}

QString emptyingRefusedText(ListKind kind) {
  return QCoreApplication::translate(
             "ListTexts", "Saisie incorrecte !\r\n\r\nValidation refusée de l'effacement de la liste de ") +
         listName(kind) + u'.';
}

// The line is appended after the translated text, so nothing in it is read as a placeholder.
QString longAmountWarning(const QString &line) {
  return QCoreApplication::translate(
             "ListTexts",
             "La capacité d'Ondrevo est volontairement limitée à 8 chiffres + séparateur décimal.\r\n\r\n"
             "En cas de somme sans décimale : capacité forcée à 11 chiffres + séparateur décimal.\r\n\r\n"
             "Merci de vérifier, si la somme ci-dessous est bien conforme à vos souhaits :\r\n\r\n") +
         line;
}

QString tooLongAmountError(const QString &line) {
  return QCoreApplication::translate(
             "ListTexts", "Le nombre de chiffres dépasse la capacité de traitement d'Ondrevo :\r\n\r\n") +
         line + QStringLiteral("\r\n\r\n\r\n\r\n") + rectify();
}

// The refused character and the quoted file are joined by concatenation between two translated
// parts.
QString forbiddenCharacterError(QChar character, const QString &wholeFile) {
  return QCoreApplication::translate("ListTexts", "CONTENU DE FICHIER NON CONFORME\r\n\r\nLe caractère '") +
         character +
         QCoreApplication::translate(
             "ListTexts",
             "' est non autorisé en liste de sommes.\r\n\r\n"
             "Voici le contenu entier de votre fichier de la liste de sommes :\r\n\r\n") +
         wholeFile + QStringLiteral("\r\n\r\n") + rectify();
}

// arg runs before the lines are appended, so a '%' in the lines is never taken as a placeholder.
QString longAmountsWarning(const QString &lines, qsizetype count) {
  return QCoreApplication::translate(
             "ListTexts",
             "La capacité d'Ondrevo est volontairement limitée à 8 chiffres + séparateur décimal.\r\n\r\n"
             "En cas de somme sans décimale : capacité forcée à 11 chiffres + séparateur décimal.\r\n\r\n"
             "Merci de vérifier, si les %1 sommes ci-dessous sont bien conformes à vos souhaits :\r\n\r\n")
             .arg(count) +
         lines;
}

// Same order as above: the count fills %1 first, then the lines are appended.
QString refusedAmountLinesError(const QString &lines, qsizetype count) {
  return QCoreApplication::translate(
             "ListTexts",
             "CONTENU DE FICHIER NON CONFORME\r\n\r\n%1 lignes de ce fichier sont refusées :\r\n\r\n")
             .arg(count) +
         lines + QStringLiteral("\r\n\r\n") + rectify();
}

// The line goes through FaultDigest::quoted before it fills %1.
QString tooManyDigitsReason(const QString &line) {
  return QCoreApplication::translate(
             "ListTexts", "\"%1\" : le nombre de chiffres dépasse la capacité de traitement d'Ondrevo.")
      .arg(FaultDigest::quoted(line));
}

// The two-argument arg fills both placeholders in one pass, so a '%' inside the quoted line is not
// filled again.
QString forbiddenCharacterReason(QChar character, const QString &line) {
  return QCoreApplication::translate("ListTexts",
                                     "\"%1\" : le caractère '%2' est non autorisé en liste de sommes.")
      .arg(FaultDigest::quoted(line), QString(character));
}

QString refusedLineError(qsizetype line, const QString &reason) {
  // The index from 0 is shown from 1: index 0 reads "Ligne 1".
  return QCoreApplication::translate("ListTexts",
                                     "CONTENU DE FICHIER NON CONFORME\r\n\r\nLigne %1 : %2\r\n\r\n")
             .arg(line + 1)
             .arg(reason) +
         rectify();
}

QString unreadableImport(const QString &path, const QString &reason) {
  // The path is shown with the platform's own separators, backslashes on Windows.
  return QCoreApplication::translate("ListTexts", "Le fichier %1 ne peut pas être importé : %2.")
      .arg(QDir::toNativeSeparators(path), reason);
}

QString notTextReason() {
  return FileErrors::notText();
}

QString importTitle() {
  // A fixed literal, not passed through translate.
  return QStringLiteral("Ondrevo");
}

QString leadingZeroRefused() {
  return QCoreApplication::translate("ListTexts", "Saisie non valide : \"0\" au début d'une somme !");
}

QString leadingCommaRefused() {
  return QCoreApplication::translate("ListTexts", "Saisie non valide : \",\" au début d'une somme !");
}

// A generic text; it does not mention the commas.
QString twoCommasRefused() {
  return QCoreApplication::translate("ListTexts", "Saisie incorrecte !");
}

QString fileFilter() {
  // Both the lower-case and upper-case extension patterns are listed.
  return QCoreApplication::translate("ListTexts", "Fichier texte (*.txt *.TXT)");
}

}  // namespace ListTexts
