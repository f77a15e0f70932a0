/*
 * Routes the commands that need QtCore alone. runsWithoutGraphics decides from the whole argument
 * list. runTextCommand, called only when it held, picks by the second argument and falls through
 * to the formatless series check, the one case left. Every command but the version and the printer
 * list reads its settings through userSettings.
 */
#include "cli/TextCommands.h"

#include "base/Clock.h"
#include "cli/CommandSettings.h"
#include "cli/JournalCommand.h"
#include "cli/PrintersCommand.h"
#include "cli/SeriesVerification.h"
#include "cli/SystemPrinters.h"
#include "cli/WordsCommand.h"

namespace {

const QString kVerify = QStringLiteral("--verifier");

// "serie FICHIER --verifier" or "serie --verifier FICHIER", nothing more:
// every other form may name a format and fit with the printed fonts.
bool verifiesWithoutFormat(const QStringList &arguments) {
  // Exactly four arguments: the program, "serie", and the file and --verifier in either order.
  if (arguments.value(1) != u"serie" || arguments.size() != 4) return false;
  const QStringList rest = arguments.mid(2);
  const qsizetype verify = rest.indexOf(kVerify);
  // With two items, verify is 0 or 1, and 1 - verify is the other item. For rest ["--verifier",
  // "a.txt"], verify is 0 and "a.txt" must not start with '-'.
  return verify >= 0 && !rest.at(1 - verify).startsWith(u'-');
}

}  // namespace

bool runsWithoutGraphics(const QStringList &arguments) {
  const QString command = arguments.value(1);
  return command == u"--version" || command == u"lettres" || command == u"imprimantes" ||
         command == u"journal" || verifiesWithoutFormat(arguments);
}

int runTextCommand(const QStringList &arguments, QTextStream &out, QTextStream &err, QTextStream &in) {
  const QString command = arguments.value(1);
  if (command == u"--version") {
    out << "Ondrevo " << ONDREVO_VERSION << '\n';
    return 0;
  }
  if (command == u"lettres") {
    return runWordsCommand(arguments.mid(2), userSettings(arguments).settings, out, err, in);
  }
  if (command == u"imprimantes") return runPrintersCommand(arguments.mid(2), systemPrinters, out, err);
  if (command == u"journal") {
    return runJournalCommand(arguments.mid(2), userSettings(arguments).settings.integer(Key::Csv), out, err);
  }
  const QStringList rest = arguments.mid(2);
  // Reaching here means verifiesWithoutFormat held, so rest holds the file and --verifier, and the
  // file is whichever item is not --verifier.
  const QString &file = rest.at(rest.at(0) == kVerify ? 1 : 0);
  const UserSettings user = userSettings(arguments);
  const SystemClock clock;
  return SeriesVerification::verifyWithoutFormat(file, user.settings, user.layouts, clock, out, err,
                                                 user.userFolder);
}
