#pragma once

#include <QStringList>
#include <QTextStream>

class AppSettings;
class Clock;
class FormatLayouts;

// "ondrevo-cli serie FICHIER --verifier [--format ID]": checks a series file
// as a direct run does before it starts, and prints each failing line.
// "ondrevo-cli serie FICHIER --format ID [--lieu L] [--date D] [--placement P]
// [--souche] [--resolution DPI] --pdf SORTIE.pdf": every cheque of the series
// as one page of one PDF file, after the same check; nothing is journalled
// and no cheque number advances.
//
// The PDF needs a QGuiApplication; arguments: what follows "serie".
namespace SeriesStatus {
inline constexpr int Done = 0;
inline constexpr int PrintFailed = 1;
inline constexpr int Refused = 2;  // a failing line, an unreadable file or refused arguments; no PDF
}  // namespace SeriesStatus

// userFolder holds the letterhead printed in placement A4Bas.
int runSeries(const QStringList &arguments, const AppSettings &settings, const FormatLayouts &layouts,
              const Clock &clock, QTextStream &out, QTextStream &err, const QString &userFolder = {});

QString seriesUsage();
