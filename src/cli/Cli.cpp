#include "cli/Cli.h"

#include <QCoreApplication>
#include <QFileInfo>

#include "base/Clock.h"
#include "base/Folders.h"
#include "cli/ChequeCommand.h"
#include "cli/JournalCommand.h"
#include "cli/PrintersCommand.h"
#include "cli/SeriesCommand.h"
#include "cli/UntrustedInput.h"
#include "cli/WordsCommand.h"
#include "formats/FormatLayouts.h"
#include "qtdevice/QtPrinterSystem.h"
#include "settings/AppSettings.h"
#include "settings/SettingsStore.h"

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

// The user's settings and format layouts, as the window program reads them at start.
struct UserSettings {
  AppSettings settings;
  FormatLayouts layouts;
  QString userFolder;
};

UserSettings userSettings(const QStringList &arguments) {
  const QString applicationDir = QCoreApplication::instance() ? QCoreApplication::applicationDirPath()
                                                              : QFileInfo(arguments.value(0)).absolutePath();
  const Folders folders = Folders::fromEnvironment(applicationDir);
  const SettingsStore store(folders.settingsFile());
  UserSettings user;
  user.layouts.read(store);
  user.settings.readAll(store);
  user.userFolder = folders.user;
  return user;
}

}  // namespace

int runCli(const QStringList &arguments, QTextStream &out, QTextStream &err, QTextStream &in) {
  const QString command = arguments.value(1);
  if (command == u"--version") {
    out << "Ondrevo " << ONDREVO_VERSION << '\n';
    return 0;
  }
  if (command.isEmpty() || command == u"--aide" || command == u"--help" || command == u"-h") {
    out << usage();
    return command.isEmpty() ? 2 : 0;
  }
  if (command == u"lettres") {
    return runWordsCommand(arguments.mid(2), userSettings(arguments).settings, out, err, in);
  }
  if (command == u"cheque") {
    const UserSettings user = userSettings(arguments);
    return runCheque(arguments.mid(2), user.settings, user.layouts, out, err, user.userFolder);
  }
  if (command == u"etalonnage") {
    const UserSettings user = userSettings(arguments);
    return runCalibration(arguments.mid(2), user.settings, user.layouts, out, err);
  }
  if (command == u"serie") {
    const UserSettings user = userSettings(arguments);
    const SystemClock clock;
    return runSeries(arguments.mid(2), user.settings, user.layouts, clock, out, err, user.userFolder);
  }
  if (command == u"journal") {
    return runJournalCommand(arguments.mid(2), userSettings(arguments).settings.integer(Key::Csv), out, err);
  }
  if (command == u"imprimantes") return runPrintersCommand(arguments.mid(2), QtPrinterSystem(), out, err);
  err << QCoreApplication::translate("Cli", "ondrevo-cli : commande inconnue « %1 ».\n")
             .arg(echoedInput(command))
      << usage();
  return 2;
}
