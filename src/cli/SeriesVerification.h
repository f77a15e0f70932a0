#pragma once

#include <QStringList>
#include <QTextStream>
#include <functional>

#include "cheque/ChequeDraft.h"
#include "series/SeriesFile.h"

class AppSettings;
class ChequeRoad;
class Clock;
class FormatLayouts;
struct SeriesCheck;

// The check of a series file that comes before anything is printed, shared by
// every form of the series command. Without a format it neither measures nor
// draws, and runs without the graphic libraries.
namespace SeriesVerification {

// "ondrevo-cli serie : ", before each refusal of the command.
QString errorPrefix();

// Why a series file cannot be checked (missing or unreadable); empty when it was read.
QString readRefusal(SeriesFileRead::Status status, const QString &reason, const QString &file);

// The cheque of every line made through the road on a scratch draft: typed,
// validated and fitted; a line refused by the road joins the check's
// problems, which end sorted by line. Nothing is kept, so that a long series
// costs the memory of one cheque. lineAt: the file's line of an index.
void checkCheques(const ChequeRoad &road, const ChequeDraft &start, const std::function<QString(int)> &lineAt,
                  SeriesCheck &check);

// What "--verifier" prints: each failing line, or that the file is correct;
// returns the command's status.
int report(const SeriesCheck &check, const QString &file, QTextStream &out);

// "serie FICHIER --verifier" without a format: the amounts are checked, and
// nothing is fitted, so no font is needed.
int verifyWithoutFormat(const QString &file, const AppSettings &settings, const FormatLayouts &layouts,
                        const Clock &clock, QTextStream &out, QTextStream &err, const QString &userFolder);

}  // namespace SeriesVerification
