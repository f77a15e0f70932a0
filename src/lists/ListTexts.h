#pragma once

#include <QString>

// The two kept lists and what the user reads about them.
enum class ListKind { Beneficiaries, Amounts };

namespace ListTexts {

// Titles of the list windows and of their messages.
QString windowCaption(ListKind kind);  // "Gestion liste de bénéficiaires"
QString messageTitle(ListKind kind);   // "Gestion liste de bénéficiaires..."
// The first text of a list window's entry box.
QString entryPrompt(ListKind kind);

// Emptying a list.
QString confirmationTitle();  // "DEMANDE DE CONFIRMATION..."
QString confirmationQuestion(ListKind kind);
QString emptiedText(ListKind kind);
QString emptyingRefusedText(ListKind kind);

// Importing amounts.
QString longAmountWarning(const QString &line);
QString tooLongAmountError(const QString &line);
QString forbiddenCharacterError(QChar character, const QString &wholeFile);
// Several lines at once: `lines` holds the first ones, numbered, and `count`
// says how many in all.
QString longAmountsWarning(const QString &lines, qsizetype count);
QString refusedAmountLinesError(const QString &lines, qsizetype count);
// The reason of one refused line, as listed in refusedAmountLinesError.
QString tooManyDigitsReason(const QString &line);
QString forbiddenCharacterReason(QChar character, const QString &line);
// A beneficiary file refused for one of its lines (index from 0).
QString refusedLineError(qsizetype line, const QString &reason);
// An import file that cannot be taken as text.
QString unreadableImport(const QString &path, const QString &reason);
QString notTextReason();  // NUL bytes
QString importTitle();

// Typing in the amount-list window.
QString leadingZeroRefused();
QString leadingCommaRefused();
QString twoCommasRefused();

// Context menu of the cheque.
QString fileFilter();  // "Fichier texte (*.txt)"

}  // namespace ListTexts
