/*
 * Sends each command line to its command. Commands that need no graphics go to runTextCommand
 * before anything else is looked at. A missing command or a help flag prints the usage. "cheque",
 * "etalonnage" and "serie" first read the user's settings and layouts, then run on the arguments
 * that follow the command word. Anything else is echoed with its controls made harmless, followed
 * by the usage and status 2.
 */
#include "cli/Cli.h"

#include <QCoreApplication>

#include "base/Clock.h"
#include "cli/ChequeCommand.h"
#include "cli/CommandSettings.h"
#include "cli/JournalCommand.h"
#include "cli/PrintersCommand.h"
#include "cli/SeriesCommand.h"
#include "cli/TextCommands.h"
#include "cli/UntrustedInput.h"
#include "cli/WordsCommand.h"

namespace {

QString usage() {
  return QCoreApplication::translate("Cli",
                                     "Utilisation : ondrevo-cli <commande> [options]\n"
                                     "\n"
                                     "Commandes :\n") +
         wordsCommandUsage() + chequeUsage() + calibrationUsage() + seriesUsage() + journalCommandUsage() +
         printersUsage() +
         QCoreApplication::translate("Cli",
                                     "  --version        affiche la version d'Ondrevo\n"
                                     "  --aide, --help   affiche cette aide\n");
}

}  // namespace

int runCli(const QStringList &arguments, QTextStream &out, QTextStream &err, QTextStream &in) {
  // This check comes first, so a text command never reaches the drawing commands or their settings
  // read.
  if (runsWithoutGraphics(arguments)) return runTextCommand(arguments, out, err, in);
  const QString command = arguments.value(1);
  if (command.isEmpty() || command == u"--aide" || command == u"--help" || command == u"-h") {
    out << usage();
    // A bare "ondrevo-cli" is a usage error (status 2), while an explicit help request succeeds
    // with 0.
    return command.isEmpty() ? 2 : 0;
  }
  if (command == u"cheque") {
    const UserSettings user = userSettings(arguments);
    // mid(2) drops the program name and the command word: "ondrevo-cli cheque --format X" hands on
    // ["--format", "X"].
    return runCheque(arguments.mid(2), user.settings, user.layouts, out, err, user.userFolder);
  }
  if (command == u"etalonnage") {
    const UserSettings user = userSettings(arguments);
    return runCalibration(arguments.mid(2), user.settings, user.layouts, out, err);
  }
  if (command == u"serie") {
    const UserSettings user = userSettings(arguments);
    // The series command takes today's date from this clock when --date is absent.
    const SystemClock clock;
    return runSeries(arguments.mid(2), user.settings, user.layouts, clock, out, err, user.userFolder);
  }
  err << QCoreApplication::translate("Cli", "ondrevo-cli : commande inconnue « %1 ».\n")
             .arg(echoedInput(command))
      << usage();
  return 2;
}
