/*
 * Runs "journal". It parses the arguments, chooses the CSV layout (the --disposition value, or
 * else the stored layout made effective), and hands the export to JournalCsvCommand::exportCsv.
 * The outcome's message goes to out on success and to err otherwise. Argument refusals print their
 * reason followed by the usage.
 */
#include "cli/JournalCommand.h"

#include <QCoreApplication>

#include "cli/UntrustedInput.h"
#include "journal/CsvExport.h"
#include "journal/JournalCsvCommand.h"

namespace {

// The has flags are kept apart from the values, so "--csv ''" can be told from a missing --csv.
struct JournalArguments {
  QString journal;
  QString csv;
  QString layout;
  bool hasCsv = false;
  bool hasLayout = false;
  bool help = false;
};

// The reason of a refusal; empty when the arguments are accepted.
QString parseArguments(const QStringList &arguments, JournalArguments &a) {
  for (qsizetype i = 0; i < arguments.size(); ++i) {
    const QString &arg = arguments.at(i);
    // Help returns at once, so any argument after it, even an invalid one, is ignored.
    if (arg == u"--aide" || arg == u"--help") {
      a.help = true;
      return {};
    }
    // Only the first bare word is the journal; a second one falls through and is refused as an
    // unknown option.
    if (!arg.startsWith(u'-') && a.journal.isEmpty()) {
      a.journal = arg;
      continue;
    }
    const bool csv = arg == u"--csv";
    if (!csv && arg != u"--disposition") return unknownOptionRefusal(arg);
    // One reference serves both value options, so a repeated --csv or --disposition is refused the
    // same way.
    bool &given = csv ? a.hasCsv : a.hasLayout;
    if (given) return repeatedOptionRefusal(arg);
    // An option given as the last argument has no value and is refused.
    if (i + 1 >= arguments.size()) return missingValueRefusal(arg);
    given = true;
    (csv ? a.csv : a.layout) = arguments.at(++i);
  }
  if (a.journal.isEmpty())
    return QCoreApplication::translate("JournalCommand", "indiquez le fichier du journal.");
  if (!a.hasCsv) return QCoreApplication::translate("JournalCommand", "option --csv manquante.");
  // --csv given with an empty value is refused as a missing value.
  if (a.csv.isEmpty()) return missingValueRefusal(QStringLiteral("--csv"));
  return {};
}

int refuse(const QString &reason, QTextStream &err, bool usage = false) {
  err << QCoreApplication::translate("JournalCommand", "ondrevo-cli journal : ")
      << withControlsEscaped(reason) << '\n';
  if (usage) err << journalCommandUsage();
  return JournalCsvCommand::Refused;
}

}  // namespace

QString journalCommandUsage() {
  return QCoreApplication::translate(
      "JournalCommand",
      "  journal FICHIER --csv SORTIE [--disposition N]\n"
      "                   exporte le journal FICHIER en fichier CSV SORTIE, comme le bouton\n"
      "                   « Exporter en fichier CSV » ; disposition N : 1 à 6 ou 77 (1 « ; »,\n"
      "                   3 « , », 5 tabulation ; N+1 avec la ligne optionnelle ; 77 compacte),\n"
      "                   celle de vos réglages par défaut\n"
      "                   Statut : 0 exporté ; 1 écriture en échec ; 2 journal absent,\n"
      "                   illisible ou mal structuré (SORTIE reste comme avant), ou arguments refusés\n");
}

int runJournalCommand(const QStringList &arguments, int storedLayout, QTextStream &out, QTextStream &err) {
  JournalArguments args;
  if (const QString refusal = parseArguments(arguments, args); !refusal.isEmpty())
    return refuse(refusal, err, true);
  if (args.help) {
    out << QCoreApplication::translate("JournalCommand",
                                       "Utilisation : ondrevo-cli journal FICHIER [options]\n")
        << journalCommandUsage();
    return JournalCsvCommand::Done;
  }
  // The stored layout is used only when --disposition is absent; a layout name that cannot be read
  // is refused rather than replaced by it.
  int layout = CsvLayout::effective(storedLayout);
  if (args.hasLayout) {
    const auto named = JournalCsvCommand::layoutNamed(args.layout);
    if (!named) {
      return refuse(
          QCoreApplication::translate("JournalCommand", "disposition « %1 » inconnue : indiquez 1 à 6 ou 77.")
              .arg(echoedInput(args.layout)),
          err);
    }
    layout = *named;
  }
  const JournalCsvCommand::Outcome outcome = JournalCsvCommand::exportCsv(args.journal, args.csv, layout);
  // The comma operator prints the message and still returns the export's own status (1 or 2), not
  // Refused.
  if (outcome.status != JournalCsvCommand::Done) return refuse(outcome.message, err), outcome.status;
  out << withControlsEscaped(outcome.message) << '\n';
  return outcome.status;
}
