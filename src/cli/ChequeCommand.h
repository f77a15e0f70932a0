#pragma once

#include <QStringList>
#include <QTextStream>
#include <optional>

#include "base/UserMessage.h"
#include "formats/FormatId.h"
#include "print/PrintPlacement.h"

class AppSettings;
class FormatLayouts;
class PageDevice;
struct JobTicket;

// "ondrevo-cli cheque --format ID --somme S --beneficiaire B --lieu L --date D
// [--placement P] [--souche] [--resolution DPI] (--pdf FICHIER | --imprimante NOM [--attendre])":
// prints one cheque without a window. The amount is typed into the field and
// validated, the words fitted into the format's lines with the printed fonts,
// and the page drawn by the page job, all with the user's settings and
// layouts. Nothing is journalled and no cheque number advances.
//
// Needs a QGuiApplication (fonts and pages); arguments: what follows "cheque".
namespace ChequeStatus {
inline constexpr int Printed = 0;
// a field off the sheet, a signature, mention or letterhead that cannot be
// drawn, a PDF not written whole, or the system failed
inline constexpr int PrintFailed = 1;
inline constexpr int BadArguments = 2;  // an empty, blank or control-bearing field too; nothing printed
inline constexpr int Overflow = 3;      // the words do not fit the format's lines; nothing printed
}  // namespace ChequeStatus

// userFolder holds the letterhead printed in placement A4Bas. A signature,
// mention or letterhead of the settings that cannot be drawn is a failed print.
int runCheque(const QStringList &arguments, const AppSettings &settings, const FormatLayouts &layouts,
              QTextStream &out, QTextStream &err, const QString &userFolder = {});

// The command's lines of the usage text.
QString chequeUsage();

// Whether a command draws with fonts or asks the print system, and so needs a
// QGuiApplication.
bool commandNeedsGui(const QString &command);

// "ondrevo-cli etalonnage --format ID [--placement P] [--souche] [--resolution DPI]
// (--pdf FICHIER | --imprimante NOM)": the calibration page of a format, with
// the user's settings and layouts, through the page job of a cheque.
int runCalibration(const QStringList &arguments, const AppSettings &settings, const FormatLayouts &layouts,
                   QTextStream &out, QTextStream &err);
QString calibrationUsage();

// The checks of the cheque command's page options, shared with the series
// command: a refusal's French reason goes into *refusal, or is returned.
namespace ChequeCommandParts {
std::optional<FormatId> formatNamed(const QString &name, QString *refusal);
std::optional<PrintPlacement> placementNamed(const QString &name, QString *refusal);
std::optional<int> resolutionNamed(const QString &text, QString *refusal);
QString fieldRefusal(const QString &value, int maxLength, const QString &what);
QString pdfTargetRefusal(const QString &path);
// The fonts of a page, once a QGuiApplication is there; false after saying why.
bool fontsReady(QTextStream &err, const QString &prefix);
// A message as the terminal shows it: one line per line, no control character.
QString terminalText(const QString &message);
// Where nobody can be asked: a printer that holds its jobs is warned of on
// err, and the print goes on.
Confirm holdingPrinterWarning(QTextStream &err, const QString &prefix, const PageDevice &device);
// Follows a sent job to its end: empty when it completed, else why not, in French.
QString awaitedJobFailure(const JobTicket &job);
}  // namespace ChequeCommandParts
