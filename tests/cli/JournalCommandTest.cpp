/*
 * Drives the journal command in process through runCli, with string streams in place of the
 * terminal and XDG_DATA_HOME pointed into a temporary home, so the settings file and data folder
 * are private to each test. The table test writes a marker into the output file before each case.
 * Afterwards it checks whether the marker was replaced by the expected layout fixture or left as
 * it was. The second test stores a layout in the settings file and checks that it is used when no
 * --disposition is given, and that the usage names the command.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QFile>
#include <vector>

#include "TestPaths.h"
#include "cli/Cli.h"
#include "support/TempHome.h"

namespace {

struct CliRun {
  int status = 0;
  QString out;
  QString err;
};

class JournalCommandTest : public ::testing::Test {
 protected:
  // XDG_DATA_HOME is process-wide, so its previous value is kept here and put back in TearDown,
  // and later tests in the same binary do not inherit this home.
  void SetUp() override {
    m_previous = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", (home.path() + QStringLiteral("/data")).toLocal8Bit());
  }
  void TearDown() override { qputenv("XDG_DATA_HOME", m_previous); }

  // The program name is prepended because runCli takes the argument list with a program name in
  // first place. Standard input is an empty string, so a command that reads it meets end of input
  // at once. Both streams are flushed so that r.out and r.err hold all the text.
  CliRun run(QStringList args) {
    CliRun r;
    QString input;
    QTextStream out(&r.out), err(&r.err), in(&input);
    args.prepend(QStringLiteral("ondrevo-cli"));
    r.status = runCli(args, out, err, in);
    out.flush();
    err.flush();
    return r;
  }

  TempHome home;
  QByteArray m_previous;
};

QString fixture(const char *name) {
  return QStringLiteral(ONDREVO_TEST_DATA_DIR "/journal/") + QLatin1String(name);
}

// Statuses, messages and files: the CSV is the window's export, byte for byte,
// and a refused export leaves the output as it was.
TEST_F(JournalCommandTest, ExportsInTheWindowsLayoutsOrSaysWhyNot) {
  const QString dir = home.path();
  const QString csv = dir + QStringLiteral("/sortie.csv");
  const QString journal = fixture("deux_ecritures.TXT");
  const QString noOptional = fixture("sans_ligne_optionnelle.TXT");
  // A named pipe gives a path that exists but is not a regular file, for the case refused as « ce
  // n'est pas un fichier ordinaire ».
  ASSERT_EQ(::mkfifo(QFile::encodeName(dir + QStringLiteral("/tube")).constData(), 0600), 0);
  const QString J = QStringLiteral("journal");
  const QString C = QStringLiteral("--csv");
  const QString D = QStringLiteral("--disposition");
  // Written into the output before every case. A case that must leave the output alone expects
  // exactly these bytes afterwards.
  const QByteArray before = "avant";
  struct Case {
    QStringList args;
    int status;
    QString said;    // in the output on success, in the errors otherwise
    QByteArray csv;  // what the output file holds afterwards
  };
  // --disposition may come before or after the journal path, and 02 is refused by its text even
  // though its number is 2. A missing, valueless or repeated --csv is a usage error with status 2,
  // while an output folder that does not exist gives status 1.
  const std::vector<Case> cases = {
      {{J, journal, C, csv},
       0,
       QStringLiteral("exporté dans"),
       TempHome::readFile(fixture("csv_layout1.csv"))},
      {{J, journal, C, csv, D, QStringLiteral("2")}, 0, {}, TempHome::readFile(fixture("csv_layout2.csv"))},
      {{J, D, QStringLiteral("77"), journal, C, csv}, 0, {}, TempHome::readFile(fixture("csv_layout77.csv"))},
      {{J, noOptional, C, csv, D, QStringLiteral("2")},
       2,
       QStringLiteral("aucun fichier CSV n'est écrit"),
       before},
      {{J, dir + QStringLiteral("/absent.TXT"), C, csv}, 2, QStringLiteral("n'existe pas"), before},
      {{J, dir + QStringLiteral("/tube"), C, csv},
       2,
       QStringLiteral("ce n'est pas un fichier ordinaire"),
       before},
      {{J, journal, C, dir + QStringLiteral("/dossier-absent/x.csv")},
       1,
       QStringLiteral("n'a pas pu être écrit"),
       before},
      {{J, journal, C, csv, D, QStringLiteral("9")}, 2, QStringLiteral("disposition « 9 » inconnue"), before},
      {{J, journal, C, csv, D, QStringLiteral("02")},
       2,
       QStringLiteral("disposition « 02 » inconnue"),
       before},
      {{J, journal}, 2, QStringLiteral("option --csv manquante"), before},
      {{J, journal, C}, 2, QStringLiteral("--csv"), before},
      {{J, journal, C, csv, C, csv}, 2, QStringLiteral("--csv"), before},
      {{J, C, csv}, 2, QStringLiteral("indiquez le fichier du journal"), before},
      {{J, journal, QStringLiteral("--pdf"), csv}, 2, QStringLiteral("--pdf"), before},
  };
  for (const Case &c : cases) {
    const QString shown = c.args.join(u' ');
    // Reset before each run, so the expected content depends on this case alone and not on what
    // the previous one wrote.
    TempHome::writeFile(csv, before);
    const CliRun r = run(c.args);
    EXPECT_EQ(r.status, c.status) << shown.toStdString();
    EXPECT_TRUE((c.status == 0 ? r.out : r.err).contains(c.said))
        << shown.toStdString() << r.err.toStdString();
    // Errors are written only on failure, and a successful run leaves the error stream empty.
    EXPECT_EQ(c.status == 0, r.err.isEmpty()) << shown.toStdString();
    EXPECT_EQ(TempHome::readFile(csv), c.csv) << shown.toStdString();
  }
}

// Without the option, the layout stored by the journal window applies.
TEST_F(JournalCommandTest, StoredLayoutByDefaultAndUsageListsTheCommand) {
  // Layout 77 is stored in the [SHOW] section. The run below passes no --disposition, so its
  // output must equal the layout 77 fixture.
  TempHome::writeFile(home.folders().settingsFile(), "[SHOW]\r\nCsv=77\r\n");
  const QString csv = home.path() + QStringLiteral("/sortie.csv");
  EXPECT_EQ(
      run({QStringLiteral("journal"), fixture("deux_ecritures.TXT"), QStringLiteral("--csv"), csv}).status,
      0);
  EXPECT_EQ(TempHome::readFile(csv), TempHome::readFile(fixture("csv_layout77.csv")));
  // --aide alone prints the usage, which must name the journal command. --aide after journal must
  // also end with status 0.
  EXPECT_TRUE(run({QStringLiteral("--aide")}).out.contains(QStringLiteral("journal FICHIER --csv SORTIE")));
  EXPECT_EQ(run({QStringLiteral("journal"), QStringLiteral("--aide")}).status, 0);
}

}  // namespace
