#pragma once

#include <QStringList>
#include <QTextStream>
#include <vector>

#include "cheque/ChequeDraft.h"

class AppSettings;
class ChequeRoad;
class Clock;
class FormatLayouts;
struct SeriesCheck;
struct SeriesFileRead;

// The check of a series file that comes before anything is printed, shared by
// every form of the series command. Without a format it neither measures nor
// draws, and runs without the graphic libraries.
namespace SeriesVerification {

// "ondrevo-cli serie : ", before each refusal of the command.
QString errorPrefix();

// Why a series file read cannot be checked (missing or unreadable); empty when it was read.
QString readRefusal(const SeriesFileRead &read, const QString &file);

// The cheque of every line, made once through the road: typed, validated and
// fitted; a line refused by the road joins the check's problems, which end
// sorted by line.
std::vector<ChequeDraft> makeCheques(const ChequeRoad &road, const ChequeDraft &start,
                                     const QStringList &lines, SeriesCheck &check);

// What "--verifier" prints: each failing line, or that the file is correct;
// returns the command's status.
int report(const SeriesCheck &check, const QString &file, QTextStream &out);

// "serie FICHIER --verifier" without a format: the amounts are checked, and
// nothing is fitted, so no font is needed.
int verifyWithoutFormat(const QString &file, const AppSettings &settings, const FormatLayouts &layouts,
                        const Clock &clock, QTextStream &out, QTextStream &err, const QString &userFolder);

}  // namespace SeriesVerification
