/*
 * Tests the cheque and etalonnage commands end to end by starting the command-line program as a
 * child process with a temporary home, no display variables and, where needed, setup code run in
 * the child, then checking its exit status, its French messages, the words and positions read back
 * from the PDF it writes, and the files left behind. Settings are written as raw INI bytes into
 * the temporary home before a run, and runCommand collects the status and both output streams only
 * once the child has ended. The statuses checked are 0 for a print, 2 for refused arguments or
 * targets, 1 for a failed print and 3 for fields that do not fit; -1 marks a child that did not
 * start or did not exit normally. The help test instead calls runCli in the same process.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <csignal>
#include <functional>
#include <vector>

#include "TestPaths.h"
#include "amount/LineFitting.h"
#include "base/InvisibleCharacters.h"
#include "cli/Cli.h"
#include "formats/BankFormat.h"
#include "qtdevice/FileSizeLimit.h"
#include "support/PdfWords.h"
#include "support/TempHome.h"

namespace {

// Result of one child run; status keeps -1 unless the child started, finished and exited normally.
struct ProgramRun {
  int status = -1;
  QString out;
  QString err;
};

// Runs "ondrevo-cli cheque" as a program of its own, with a private home and
// no display at all.
class ChequeCommandTest : public ::testing::Test {
 protected:
  QString userFolder() const { return m_home.folders().user; }
  // Every output PDF goes in the "sortie" folder of the temporary home, which SetUp creates so
  // that a PDF target there can be made.
  QString pdf(const QString &fileName = QStringLiteral("cheque.pdf")) const {
    return m_home.path() + QStringLiteral("/sortie/") + fileName;
  }
  void SetUp() override { QDir().mkpath(QFileInfo(pdf()).absolutePath()); }
  // An empty ini still writes the settings file, which is why the user folder holds that file even
  // in cases without settings.
  void writeSettings(const QByteArray &ini) { TempHome::writeFile(m_home.folders().settingsFile(), ini); }

  // childSetup runs in the child between fork and exec.
  ProgramRun run(const QStringList &args, const std::function<void()> &childSetup = {}) {
    // Shortcut for the cheque command with no extra environment variables.
    return runCommand(QStringLiteral("cheque"), args, childSetup);
  }
  // variables: set, or removed when empty.
  ProgramRun runCommand(const QString &command, const QStringList &args,
                        const std::function<void()> &childSetup = {},
                        const std::vector<std::pair<QString, QString>> &variables = {}) {
    // Starts from the test's own environment, then strips the three display variables so the child
    // can never reach a window system.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char *variable : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
      env.remove(QString::fromLatin1(variable));
    // Caller variables are applied after the display variables are stripped, so they can also
    // clear an inherited value, such as the runtime folder in the Qt warnings test.
    for (const auto &[variable, value] : variables) {
      if (value.isEmpty()) {
        env.remove(variable);
      } else {
        env.insert(variable, value);
      }
    }
    // Set last, so no caller variable can move the child's data folder out of the temporary home.
    env.insert(QStringLiteral("XDG_DATA_HOME"), m_home.path() + QStringLiteral("/data"));
    QProcess process;
    process.setProcessEnvironment(env);
    // The modifier runs in the forked child before exec, so limits or signal dispositions set
    // there affect only the program under test, never the test process.
    if (childSetup) process.setChildProcessModifier(childSetup);
    process.start(QStringLiteral(ONDREVO_CLI_ENTRY), QStringList{command} + args);
    ProgramRun r;
    // waitForFinished(-1) waits with no timeout; if the child fails to start, the result keeps
    // status -1 and empty outputs.
    if (!process.waitForStarted() || !process.waitForFinished(-1)) return r;
    // A child ended by a signal reports CrashExit, so a kill shows as -1 rather than as a real
    // exit code.
    r.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    r.out = QString::fromUtf8(process.readAllStandardOutput());
    r.err = QString::fromUtf8(process.readAllStandardError());
    return r;
  }

  // A BNP cheque to Dupont, to a PDF file, with more options.
  ProgramRun printCheque(const QStringList &more = {}, const QString &file = {},
                         const QString &amount = QStringLiteral("1234,56"),
                         const std::function<void()> &childSetup = {}) {
    // The fixed arguments give one complete, valid cheque; options in more are appended after
    // --pdf, and an empty file falls back to the default cheque.pdf.
    return run(
        QStringList{QStringLiteral("--format"), QStringLiteral("BNP"), QStringLiteral("--somme"), amount,
                    QStringLiteral("--beneficiaire"), QStringLiteral("Dupont"), QStringLiteral("--lieu"),
                    QStringLiteral("Paris"), QStringLiteral("--date"), QStringLiteral("5 mars 2025"),
                    QStringLiteral("--pdf"), file.isEmpty() ? pdf() : file} +
            more,
        childSetup);
  }

  // Declared before m_app so they are built first; QCoreApplication keeps references to argc and
  // argv, so they must stay alive as long as it does.
  int argc = 1;
  // Nine letters plus the terminating null fill the ten chars exactly.
  char name[10] = "cli_tests";
  char *argv[2] = {name, nullptr};
  QCoreApplication m_app{argc, argv};
  TempHome m_home;
};

// The emptiness test matters: an empty string has zero stars out of zero characters and would
// otherwise count as all stars.
bool allStars(const QString &s) {
  return !s.isEmpty() && s.count(u'*') == s.size();
}

TEST_F(ChequeCommandTest, PrintsTheChequeWithoutJournal) {
  const ProgramRun r = printCheque();
  ASSERT_EQ(r.status, 0) << r.err.toStdString();
  // The confirmation goes to standard output, quoting the absolute PDF path.
  EXPECT_EQ(r.out, QStringLiteral("Chèque imprimé dans le fichier PDF « %1 ».\n").arg(pdf()));

  const PdfPage page = readPdfPage(pdf());
  // 1234,56 must read in words as MILLE DEUX CENT TRENTE-QUATRE EUROS ET CINQUANTE-SIX CENTIMES,
  // upper case by default, after a "***" lead-in.
  for (const char *word : {"***", "MILLE", "DEUX", "CENT", "TRENTE-QUATRE", "EUROS", "ET", "CINQUANTE-SIX",
                           "CENTIMES", "Dupont", "Paris", "5", "mars", "2025"}) {
    EXPECT_TRUE(page.find(QString::fromUtf8(word))) << word;
  }
  // The figures with their stars, the words and the beneficiary filled with stars.
  const QString figures = QStringLiteral("***1.234,56");
  int filled = 0;
  bool figuresFound = false;
  for (const PdfWord &w : page.words) {
    // A word such as "***1.234,56****" gives a tail of "****" and passes; a bare "***1.234,56"
    // leaves an empty tail, which allStars rejects. A later matching word overwrites an earlier
    // result.
    if (w.text.startsWith(figures)) figuresFound = allStars(w.text.mid(figures.size()));
    // Longer than three characters, so the three-star lead-in before the words is not counted as a
    // fill.
    if (w.text.size() > 3 && allStars(w.text)) ++filled;
  }
  EXPECT_TRUE(figuresFound);
  EXPECT_EQ(filled, 2);  // after the words, after the beneficiary

  // Nothing written in the user's folder: no journal, no settings.
  EXPECT_FALSE(QFileInfo::exists(userFolder()));
}

// Where the options and the stored settings put the beneficiary, against the
// default Horizontal placement without stub, in points.
TEST_F(ChequeCommandTest, PlacementAndStub) {
  // The reference run has no settings file and no placement option, so it gives the default
  // Horizontal placement without a stub.
  ASSERT_EQ(printCheque().status, 0);
  const PdfPage base = readPdfPage(pdf());
  const auto reference = base.find(QStringLiteral("Dupont"));
  ASSERT_TRUE(reference);
  EXPECT_LT(base.width, base.height);

  struct Case {
    const char *name;
    QByteArray settings;
    QStringList options;
    // 72 / 600 = 0.12 points a dot, so 400 dots is 48 points lower and 3040 dots is 364.8 points
    // lower.
    double dy;  // 600 dpi: 72 / 600 points a dot
    bool landscape;
  };
  // Each option is paired with a stored setting that must give the same shift, and the last case
  // shows the --placement option winning over a stored Orientation=2.
  const std::vector<Case> cases = {
      {"stub of 17 mm", {}, {QStringLiteral("--souche")}, 400 * 0.12, false},
      {"stub stored", "[SHOW]\r\nSoucheHaute=1\r\n", {}, 400 * 0.12, false},
      {"Vertical", {}, {QStringLiteral("--placement"), QStringLiteral("Vertical")}, 3040 * 0.12, true},
      {"Vertical stored", "[PRINT]\r\nOrientation=2\r\n", {}, 3040 * 0.12, true},
      {"option over stored",
       "[PRINT]\r\nOrientation=2\r\n",
       {QStringLiteral("--placement"), QStringLiteral("Horizontal")},
       0,
       false},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    // Written on every pass, an empty ini included, so settings from the previous case never carry
    // over.
    writeSettings(c.settings);
    const QString file = pdf(QString::fromLatin1(c.name) + QStringLiteral(".pdf"));
    const ProgramRun r = printCheque(c.options, file);
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    const PdfPage page = readPdfPage(file);
    const auto found = page.find(QStringLiteral("Dupont"));
    ASSERT_TRUE(found);
    // Only the vertical position may change; the beneficiary's left edge stays within half a point
    // of the reference in every case.
    EXPECT_NEAR(found->xMin, reference->xMin, 0.5);
    EXPECT_NEAR(found->yMin - reference->yMin, c.dy, 0.5);
    EXPECT_EQ(page.width > page.height, c.landscape);
  }
}

// The layouts, tag mode and letter case come from the user's settings file,
// which the command leaves as it was.
TEST_F(ChequeCommandTest, FollowsTheUserSettings) {
  // FontMaj=0 gives the mixed-case "Mille", Tags=2 removes one of the two star fills, and the
  // layout key sets the beneficiary's left edge at 60 mm.
  const QByteArray ini = "[SHOW]\r\nFontMaj=0\r\n[PRINT]\r\nTags=2\r\n[BANQUES]\r\n" +
                         layoutKey(FormatId::BNP, 3).toLatin1() + "=60\r\n";
  writeSettings(ini);
  ASSERT_EQ(printCheque().status, 0);
  const PdfPage page = readPdfPage(pdf());
  EXPECT_TRUE(page.find(QStringLiteral("Mille")));
  const auto beneficiary = page.find(QStringLiteral("Dupont"));
  ASSERT_TRUE(beneficiary);
  // 60 mm is 60 / 25.4 × 72 ≈ 170.08 points from the page's left edge.
  EXPECT_NEAR(beneficiary->xMin, 60 / 25.4 * 72, 0.5);
  int filled = 0;
  for (const PdfWord &w : page.words) filled += w.text.size() > 3 && allStars(w.text);
  EXPECT_EQ(filled, 1);  // the words only: tags refused

  // The settings file must come back byte for byte, CRLF line ends included, and be the only file
  // in the user folder: no journal is written.
  EXPECT_EQ(TempHome::readFile(m_home.folders().settingsFile()), ini);
  EXPECT_EQ(QDir(userFolder()).entryList(QDir::Files), QStringList{QStringLiteral("Tesmar.ini")});
}

TEST_F(ChequeCommandTest, RefusesBadArguments) {
  struct Case {
    QStringList args;
    QString message;  // part of the error output
  };
  // Short names for the six options, so that each case reads as one line of arguments.
  const QString O = QStringLiteral("--format"), S = QStringLiteral("--somme"),
                B = QStringLiteral("--beneficiaire"), L = QStringLiteral("--lieu"),
                D = QStringLiteral("--date"), P = QStringLiteral("--pdf");
  const QString out = pdf();
  const QString missingFolder = m_home.path() + QStringLiteral("/absent/cheque.pdf");
  const QStringList rest = {B, QStringLiteral("Dupont"), L, QStringLiteral("Paris"),
                            D, QStringLiteral("5 mars")};
  const std::vector<Case> cases = {
      {QStringList{O, QStringLiteral("Inconnue"), S, QStringLiteral("12")} + rest + QStringList{P, out},
       QStringLiteral("format inconnu « Inconnue »")},
      {QStringList{O, QStringLiteral("BNP"), S, QStringLiteral("12a")} + rest + QStringList{P, out},
       QStringLiteral("montant refusé « 12a » : le caractère « a » n'est pas admis")},
      {QStringList{O, QStringLiteral("BNP"), S, QStringLiteral("1234567890")} + rest + QStringList{P, out},
       QStringLiteral("montant refusé « 1234567890 »")},
      {{O, QStringLiteral("BNP"), S, QStringLiteral("12"), B, QStringLiteral("Dupont"), L,
        QStringLiteral("Paris"), P, out},
       QStringLiteral("option --date manquante")},
      {QStringList{O, QStringLiteral("BNP"), S, QStringLiteral("12")} + rest, QStringLiteral("soit --pdf")},
      {QStringList{O, QStringLiteral("BNP"), S, QStringLiteral("12")} + rest +
           QStringList{P, out, QStringLiteral("--attendre")},
       QStringLiteral("--attendre ne s'applique qu'à une imprimante.")},
      {QStringList{O, QStringLiteral("BNP"), S, QStringLiteral("12")} + rest + QStringList{P, missingFolder},
       QStringLiteral("« %1 » ne peut pas être créé").arg(missingFolder)},
      {QStringList{O, QStringLiteral("BNP"), S, QStringLiteral("12")} + rest +
           QStringList{QStringLiteral("--imprimante"), QStringLiteral("Imprimante absente")},
       QStringLiteral("l'imprimante « Imprimante absente » est introuvable")},
      {QStringList{O, QStringLiteral("BNP"), S, QStringLiteral("12"), QStringLiteral("--placement"),
                   QStringLiteral("Oblique")} +
           rest + QStringList{P, out},
       QStringLiteral("placement inconnu « Oblique »")},
      // Fields the window's key filters could not produce.
      {{O, QStringLiteral("BNP"), S, QStringLiteral("12"), B, QStringLiteral("Dupont\x1b[31m"), L,
        QStringLiteral("Paris"), D, QStringLiteral("5 mars"), P, out},
       QStringLiteral("le bénéficiaire contient un caractère de contrôle (\\x1b), refusé.")},
      {{O, QStringLiteral("BNP"), S, QStringLiteral("12"), B, QStringLiteral("Dupont"), L,
        QStringLiteral("Pa\nris"), D, QStringLiteral("5 mars"), P, out},
       QStringLiteral("le lieu contient un caractère de contrôle (\\x0a), refusé.")},
      {{O, QStringLiteral("BNP"), S, QStringLiteral("12"), B, QStringLiteral("Dupont"), L,
        QStringLiteral("Paris"), D, QStringLiteral("\t"), P, out},
       QStringLiteral("la date contient un caractère de contrôle (\\x09), refusé.")},
      // Invisible characters would print otherwise than the line reads: "Jean \u202eevil" prints "Jean live".
      {{O, QStringLiteral("BNP"), S, QStringLiteral("12"), B, QStringLiteral("Jean \u202eevil"), L,
        QStringLiteral("Paris"), D, QStringLiteral("5 mars"), P, out},
       QStringLiteral("le bénéficiaire contient un caractère invisible (U+202E), refusé.")},
      {{O, QStringLiteral("BNP"), S, QStringLiteral("12"), B, QStringLiteral("Dupont"), L,
        QStringLiteral("Pa\u200bris"), D, QStringLiteral("5 mars"), P, out},
       QStringLiteral("le lieu contient un caractère invisible (U+200B), refusé.")},
      {{O, QStringLiteral("BNP"), S, QStringLiteral("12"), B, QStringLiteral("Dupont"), L,
        QStringLiteral("Paris"), D, QStringLiteral("\u20665 mars\u2069"), P, out},
       QStringLiteral("la date contient un caractère invisible (U+2066), refusé.")},
      // ...and are echoed escaped.
      {QStringList{O, QStringLiteral("BNP\u202e"), S, QStringLiteral("12")} + rest + QStringList{P, out},
       QStringLiteral("format inconnu « BNP\\u202e »")},
      {{O, QStringLiteral("BNP"), S, QStringLiteral("12"), B, QStringLiteral("   "), L,
        QStringLiteral("Paris"), D, QStringLiteral("5 mars"), P, out},
       QStringLiteral("le bénéficiaire ne contient que des espaces.")},
      {{O, QStringLiteral("BNP"), S, QStringLiteral("12"), B, QStringLiteral("Dupont"), L,
        QStringLiteral("\u00a0 \u00a0"), D, QStringLiteral("5 mars"), P, out},
       QStringLiteral("le lieu ne contient que des espaces.")},
      // Input echoed tamed: no control character reaches the terminal, and a quote stops at 80 characters.
      {QStringList{O, QStringLiteral("BNP"), S, QStringLiteral("\x1b]0;titre\x07")} + rest +
           QStringList{P, out},
       QStringLiteral("montant refusé « \\x1b]0;titre\\x07 » : le caractère « \\x1b » n'est pas admis")},
      {QStringList{O, QString(200, u'X'), S, QStringLiteral("12")} + rest + QStringList{P, out},
       QStringLiteral("format inconnu « %1… »").arg(QString(80, u'X'))},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.args.join(u' ').toStdString());
    const ProgramRun r = run(c.args);
    // Status 2 is the refused-arguments status, shared by every case here.
    EXPECT_EQ(r.status, 2);
    EXPECT_TRUE(r.err.contains(c.message)) << r.err.toStdString();
    // Holds in every case: no quote goes past 80 characters, so 81 X in a row never appear.
    EXPECT_FALSE(r.err.contains(QString(81, u'X')));
    // Newline is the only control character allowed through, as the line end of the message.
    for (const QChar ch : r.err) EXPECT_TRUE(ch == u'\n' || ch.category() != QChar::Other_Control);
    EXPECT_FALSE(InvisibleCharacters::firstIn(r.err));
    EXPECT_TRUE(r.out.isEmpty());
    // The shared output path must stay absent after every refused run, so no refusal leaves a
    // partial PDF.
    EXPECT_FALSE(QFileInfo::exists(out));
  }
}

// A PDF the disk did not take whole is a failed print: status 1, a French
// message, the file that was there left as it was, nothing else left behind.
TEST_F(ChequeCommandTest, APdfNotWrittenWholeIsAFailedPrint) {
  // Run in the child, so only the program under test gets the 4096 limit.
  const auto fullDisk = [] { FileSizeLimit::applyForGood(4096); };
  const QByteArray older = "%PDF-1.4 an older cheque\n%%EOF\n";
  struct Case {
    const char *name;
    bool existing;
  };
  // Taken by value, since Case is only a pointer and a bool.
  for (const Case c : {Case{"new file", false}, Case{"existing file", true}}) {
    SCOPED_TRACE(c.name);
    // Removes the file of the previous pass, so the "new file" case really starts without one.
    QFile::remove(pdf());
    if (c.existing) TempHome::writeFile(pdf(), older);
    const ProgramRun r = printCheque({}, {}, QStringLiteral("1234,56"), fullDisk);
    EXPECT_EQ(r.status, 1);
    EXPECT_TRUE(r.out.isEmpty()) << r.out.toStdString();
    EXPECT_TRUE(
        r.err.contains(QStringLiteral("Le fichier PDF « %1 » n'a pas été écrit entièrement").arg(pdf())))
        << r.err.toStdString();
    // Hidden files are listed as well, so a temporary left beside the PDF would also fail the
    // check: a new file leaves an empty folder, an existing one leaves only cheque.pdf.
    EXPECT_EQ(QDir(QFileInfo(pdf()).absolutePath()).entryList(QDir::Files | QDir::Hidden),
              c.existing ? QStringList{QStringLiteral("cheque.pdf")} : QStringList());
    if (c.existing) {
      // The older file keeps its exact bytes, not a truncated or partial cheque.
      EXPECT_EQ(TempHome::readFile(pdf()), older);
    }
  }
}

// Under a file-size limit with SIGXFSZ at its default, which would end the
// process in the middle of the write: the failure is told like a full disk.
TEST_F(ChequeCommandTest, AFileSizeLimitIsAFailedPrintNotAKill) {
  const auto limitWithDefaultSignal = [] {
    FileSizeLimit::applyForGood(4096);
    // Restores the default action for SIGXFSZ, so a write past the limit would end the child
    // instead of failing.
    std::signal(SIGXFSZ, SIG_DFL);
  };
  const ProgramRun r = printCheque({}, {}, QStringLiteral("1234,56"), limitWithDefaultSignal);
  EXPECT_EQ(r.status, 1);
  EXPECT_TRUE(
      r.err.contains(QStringLiteral("Le fichier PDF « %1 » n'a pas été écrit entièrement").arg(pdf())))
      << r.err.toStdString();
  EXPECT_TRUE(QDir(QFileInfo(pdf()).absolutePath()).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

// A PDF target that cannot be made is refused before anything is drawn: one
// line, one reason, and the status of refused arguments, whatever the cause.
TEST_F(ChequeCommandTest, APdfTargetThatCannotBeMadeIsRefusedWithItsReason) {
  struct Case {
    QString file;
    // With an empty reason, the endsWith check below only requires the message to end with ".\n".
    QString reason;  // empty: any reason
  };
  // Each target fails a different way: a very long name, a device, a process memory file, a
  // missing folder and an existing folder.
  const std::vector<Case> cases = {
      {pdf(QString(240, u'n') + QStringLiteral(".pdf")), QStringLiteral("le nom du fichier est trop long")},
      {QStringLiteral("/dev/full"), QStringLiteral("ce n'est pas un fichier ordinaire")},
      {QStringLiteral("/proc/self/mem"), QString()},
      {m_home.path() + QStringLiteral("/absent/cheque.pdf"),
       QStringLiteral("le fichier ou le dossier n'existe pas")},
      {QFileInfo(pdf()).absolutePath(), QStringLiteral("le chemin désigne un dossier")},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.file.toStdString());
    const ProgramRun r = printCheque({}, c.file);
    EXPECT_EQ(r.status, 2);
    EXPECT_TRUE(r.err.startsWith(QStringLiteral("ondrevo-cli cheque : le fichier PDF « ")))
        << r.err.toStdString();
    EXPECT_TRUE(r.err.contains(QStringLiteral(" » ne peut pas être créé : "))) << r.err.toStdString();
    EXPECT_TRUE(r.err.endsWith(c.reason + QStringLiteral(".\n"))) << r.err.toStdString();
    // Exactly one newline: the refusal fits on one line, with no usage text after it.
    EXPECT_EQ(r.err.count(u'\n'), 1) << r.err.toStdString();
    EXPECT_TRUE(r.out.isEmpty());
  }
  // Checked once after all cases: none of the refused targets left a file or a hidden temporary in
  // the output folder.
  EXPECT_TRUE(QDir(QFileInfo(pdf()).absolutePath()).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

// What killed writes left beside a PDF goes with the next write there; the
// user's own hidden files stay.
TEST_F(ChequeCommandTest, LeftoversOfAKilledWriteGoAtTheNextWrite) {
  const QString folder = QFileInfo(pdf()).absolutePath();
  // Named after the PDF with the program's suffix, as a killed write would leave it; the hex part
  // is only an example.
  const QString leftover = folder + QStringLiteral("/.cheque.pdf.ondrevo-0a1b2c3d");
  // Same leading name and hidden prefix but another suffix, so it must be taken for the user's own
  // file.
  const QString own = folder + QStringLiteral("/.cheque.pdf.sauvegarde");
  TempHome::writeFile(leftover, "%PDF-1.4 cut short");
  TempHome::writeFile(own, "mine");
  ASSERT_EQ(printCheque().status, 0);
  EXPECT_FALSE(QFileInfo::exists(leftover));
  EXPECT_TRUE(QFileInfo::exists(own));
}

// Qt's own English warnings stay out of the terminal unless asked for.
TEST_F(ChequeCommandTest, QtWarningsShowOnlyWhenAskedFor) {
  for (const bool asked : {false, true}) {
    // asked=false runs first with ONDREVO_MESSAGES_QT removed, so an inherited value cannot turn
    // the warnings on.
    SCOPED_TRACE(asked);
    // Without a runtime folder, Qt warns as the page's fonts load.
    const ProgramRun r =
        runCommand(QStringLiteral("cheque"),
                   {QStringLiteral("--format"), QStringLiteral("BNP"), QStringLiteral("--somme"),
                    QStringLiteral("12"), QStringLiteral("--beneficiaire"), QStringLiteral("Dupont"),
                    QStringLiteral("--lieu"), QStringLiteral("Paris"), QStringLiteral("--date"),
                    QStringLiteral("5 mars 2025"), QStringLiteral("--pdf"), pdf()},
                   {},
                   {{QStringLiteral("XDG_RUNTIME_DIR"), QString()},
                    {QStringLiteral("ONDREVO_MESSAGES_QT"), asked ? QStringLiteral("1") : QString()}});
    EXPECT_EQ(r.status, 0) << r.err.toStdString();
    // Qt's warning names XDG_RUNTIME_DIR, so finding that name shows whether the warning reached
    // standard error.
    EXPECT_EQ(r.err.contains(QStringLiteral("XDG_RUNTIME_DIR")), asked) << r.err.toStdString();
    if (!asked) {
      // Not asked, standard error must be fully empty, not just without that one warning.
      EXPECT_TRUE(r.err.isEmpty()) << r.err.toStdString();
    }
  }
}

// A placement whose offsets send the cheque past the sheet at this resolution
// prints nothing: status 1 and the offset to change.
TEST_F(ChequeCommandTest, AChequeOffTheSheetIsAFailedPrint) {
  const ProgramRun r =
      run({QStringLiteral("--format"), QStringLiteral("CIC"), QStringLiteral("--somme"), QStringLiteral("12"),
           QStringLiteral("--beneficiaire"), QStringLiteral("Dupont"), QStringLiteral("--lieu"),
           QStringLiteral("Paris"), QStringLiteral("--date"), QStringLiteral("5 mars 2025"),
           QStringLiteral("--placement"), QStringLiteral("A4Bas"), QStringLiteral("--resolution"),
           QStringLiteral("300"), QStringLiteral("--pdf"), pdf()});
  // Status 1 is a failed print, not a refused argument, since the arguments themselves are valid.
  EXPECT_EQ(r.status, 1);
  EXPECT_TRUE(r.out.isEmpty());
  // The message must name the placement, the resolution and the offset setting with its value as
  // the program reports it.
  for (const QString &part :
       {QStringLiteral("hors de la feuille"), QStringLiteral("Impression basse A4"),
        QStringLiteral("300 points par pouce"), QStringLiteral("« A4BasY », 5082 points")}) {
    EXPECT_TRUE(r.err.contains(part)) << r.err.toStdString();
  }
  // Message lines must end with a plain newline, without carriage returns.
  EXPECT_FALSE(r.err.contains(u'\r'));
  EXPECT_FALSE(QFileInfo::exists(pdf()));
  // The same placement prints with printCheque's BNP cheque at the default resolution, so the
  // refusal above is tied to the 300 dpi run.
  ASSERT_EQ(printCheque({QStringLiteral("--placement"), QStringLiteral("A4Bas")}).status, 0);  // at 600 dpi
}

// A signature or letterhead of the settings that cannot be drawn is never
// left out: status 1, the file and the reason in French, no PDF, nothing
// written in the user's folder.
TEST_F(ChequeCommandTest, AnElementThatCannotBeDrawnIsAFailedPrint) {
  // A PNG whose header announces 50000 × 50000 pixels, past Qt's allocation limit.
  const QByteArray hugePng(
      "\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\xc3\x50\x00\x00\xc3\x50\x08"
      "\x02\x00\x00\x00\xc4\xcd\xaa\x9d\x00"
      "\x00\x00\x0b\x49\x44\x41\x54\x78\x9c\x63\x60\x40\x05\x00\x00\x10\x00\x01\x39\xbd\x8f\x65\x00\x00\x00"
      "\x00\x49\x45\x4e\x44\xae\x42\x60\x82",
      68);
  // The images are kept outside the user folder, so that folder holds only the settings file and,
  // in one case, the letterhead.
  const QString folder = m_home.path() + QStringLiteral("/images");
  QDir().mkpath(folder);
  const QString huge = folder + QStringLiteral("/Enorme.png");
  const QString text = folder + QStringLiteral("/Texte.bmp");
  const QString fifo = folder + QStringLiteral("/Tube.bmp");
  const QString absent = folder + QStringLiteral("/Absente.bmp");
  TempHome::writeFile(huge, hugePng);
  TempHome::writeFile(text, "pas une image");
  // A named pipe, which would block a reader waiting for a writer; it must be refused as not an
  // ordinary file.
  ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
  // Placed in the user folder, where the letterhead case expects it.
  const QString letterhead = userFolder() + QStringLiteral("/Entete.rtf");
  const struct {
    const char *name;
    QString signature;  // empty: none checked
    QByteArray letterhead;
    QStringList said;
  } cases[] = {
      {"picture too large",
       huge,
       {},
       {huge, QStringLiteral("trop grande pour être chargée (50000 × 50000 pixels)")}},
      {"not a picture", text, {}, {text, QStringLiteral("pas une image dans un format connu")}},
      {"a pipe", fifo, {}, {fifo, QStringLiteral("pas un fichier ordinaire")}},
      {"missing", absent, {}, {absent, QStringLiteral("introuvable")}},
      {"letterhead broken", {}, "{\\rtf1 tronqué", {letterhead, QStringLiteral("texte riche d'entête")}},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    // With no signature checked, the settings file is written empty, so only the letterhead can be
    // in fault.
    const QByteArray settings =
        c.signature.isEmpty()
            ? QByteArray()
            : "[SIGNATURE]\r\nSignChecked=1\r\nPathSign=" + QFile::encodeName(c.signature) + "\r\n";
    writeSettings(settings);
    // Removed on every pass so the broken letterhead of one case never reaches another.
    QFile::remove(letterhead);
    if (!c.letterhead.isEmpty()) TempHome::writeFile(letterhead, c.letterhead);
    // Every case prints with the A4Bas placement.
    const ProgramRun r = printCheque({QStringLiteral("--placement"), QStringLiteral("A4Bas")});
    EXPECT_EQ(r.status, 1);
    EXPECT_TRUE(r.out.isEmpty()) << r.out.toStdString();
    EXPECT_TRUE(r.err.contains(QStringLiteral("ondrevo-cli cheque : Impression refusée : ")))
        << r.err.toStdString();
    for (const QString &part : c.said) EXPECT_TRUE(r.err.contains(part)) << r.err.toStdString();
    EXPECT_FALSE(QFileInfo::exists(pdf()));
    QStringList written{QStringLiteral("Tesmar.ini")};
    // entryList sorts by name, so Entete.rtf comes before Tesmar.ini.
    if (!c.letterhead.isEmpty()) written.prepend(QStringLiteral("Entete.rtf"));
    EXPECT_EQ(QDir(userFolder()).entryList(QDir::Files), written);  // no journal
    // The settings file stays exactly as written: a failed print must not rewrite it.
    EXPECT_EQ(TempHome::readFile(userFolder() + QStringLiteral("/Tesmar.ini")), settings);
  }
}

TEST_F(ChequeCommandTest, WordsThatDoNotFitAreRefused) {
  // A stored font of Arial at 22, with the default font turned off, is too wide for the amount in
  // words below.
  writeSettings("[SHOW]\r\nFontDefault=0\r\nFontName=Arial\r\nFontSizeSL=22\r\n");
  // 123456,78 gives a long line of words that does not fit in that font.
  const ProgramRun r = printCheque({}, {}, QStringLiteral("123456,78"));
  // Status 3 is the overflow refusal, apart from refused arguments (2) and failed prints (1).
  EXPECT_EQ(r.status, 3);
  EXPECT_TRUE(r.err.contains(
      overflowWarningText(QStringLiteral("Arial"), 22).replace(QStringLiteral("\r\n"), QStringLiteral("\n"))))
      << r.err.toStdString();
  EXPECT_TRUE(r.out.isEmpty());
  EXPECT_FALSE(QFileInfo::exists(pdf()));
}

// A field that would print across another or off the cheque is refused like
// overflowing words, with the measured and the allowed millimetres.
TEST_F(ChequeCommandTest, FieldsThatLeaveTheirRoomAreRefused) {
  struct Case {
    QString beneficiary;
    QString place;
    const char *expected;
  };
  // The first case overflows the beneficiary line; the second has a place long enough to run into
  // the date.
  const std::vector<Case> cases = {
      {QStringLiteral("SOCIÉTÉ NATIONALE DES CHEMINS DE FER FRANÇAIS – RÉGION ÎLE-DE-FRANCE – DIRECTION "
                      "RÉGIONALE DES ACHATS ET DES CONTRATS"),
       QStringLiteral("Paris"), "millimètres permis sur sa ligne."},
      {QStringLiteral("Dupont"), QStringLiteral("Saint-Rémy-de-Provence (13210)"),
       "permis avant le début de la date."},
  };
  for (const Case &c : cases) {
    const ProgramRun r = run({QStringLiteral("--format"), QStringLiteral("BNP"), QStringLiteral("--somme"),
                              QStringLiteral("1234,56"), QStringLiteral("--beneficiaire"), c.beneficiary,
                              QStringLiteral("--lieu"), c.place, QStringLiteral("--date"),
                              QStringLiteral("5 mars 2025"), QStringLiteral("--pdf"), pdf()});
    EXPECT_EQ(r.status, 3) << r.err.toStdString();
    EXPECT_TRUE(r.err.contains(QString::fromUtf8(c.expected))) << r.err.toStdString();
    EXPECT_FALSE(QFileInfo::exists(pdf()));
  }
}

// The calibration page's labels start where the cheque's fields do, on the PDF.
TEST_F(ChequeCommandTest, TheCalibrationPageMarksWhereTheFieldsPrint) {
  // Each of the three placements is checked with the stub on, for both the cheque and the
  // calibration page.
  for (const QString &placement :
       {QStringLiteral("Horizontal"), QStringLiteral("Vertical"), QStringLiteral("A4Bas")}) {
    SCOPED_TRACE(placement.toStdString());
    const QString chequePdf = pdf(QStringLiteral("cheque-") + placement + QStringLiteral(".pdf"));
    const QString calibrationPdf = pdf(QStringLiteral("etalonnage-") + placement + QStringLiteral(".pdf"));
    ASSERT_EQ(
        printCheque({QStringLiteral("--placement"), placement, QStringLiteral("--souche")}, chequePdf).status,
        0);
    QStringList args = {QStringLiteral("--format"),
                        QStringLiteral("BNP"),
                        QStringLiteral("--placement"),
                        placement,
                        QStringLiteral("--souche"),
                        QStringLiteral("--pdf"),
                        calibrationPdf};
    const ProgramRun r = runCommand(QStringLiteral("etalonnage"), args);
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_TRUE(r.out.contains(QStringLiteral("Page d'étalonnage imprimée")));
    const PdfPage cheque = readPdfPage(chequePdf);
    const PdfPage calibration = readPdfPage(calibrationPdf);
    const std::vector<std::pair<QString, QString>> pairs = {
        {QStringLiteral("Dupont"), QStringLiteral("Bénéficiaire")},
        {QStringLiteral("Paris"), QStringLiteral("Lieu")},
        {QStringLiteral("5"), QStringLiteral("Date")}};
    for (const auto &[text, label] : pairs) {
      const std::optional<PdfWord> field = cheque.find(text);
      const std::optional<PdfWord> mark = calibration.find(label);
      ASSERT_TRUE(field && mark) << label.toStdString();
      // 0.25 points is just over the 0.24 points of one dot at 300 dpi.
      EXPECT_NEAR(field->xMin, mark->xMin, 0.25) << label.toStdString();  // within a dot at 300 dpi
      EXPECT_NEAR(field->yMin, mark->yMin, 0.25) << label.toStdString();
    }
  }
}

// The calibration command's refusals carry its own name, and its own usage.
TEST_F(ChequeCommandTest, CalibrationRefusalsNameTheirCommand) {
  struct Case {
    QStringList args;
    QString reason;
  };
  // --somme belongs only to the cheque, so the calibration command must call it unknown instead of
  // accepting it.
  const std::vector<Case> cases = {
      {{QStringLiteral("--format"), QStringLiteral("BNP"), QStringLiteral("--somme"), QStringLiteral("12"),
        QStringLiteral("--pdf"), pdf()},
       QStringLiteral("option inconnue « --somme »")},
      {{QStringLiteral("--pdf"), pdf()}, QStringLiteral("option --format manquante.")},
      {{QStringLiteral("--format"), QStringLiteral("Aucune"), QStringLiteral("--pdf"), pdf()},
       QStringLiteral("format inconnu « Aucune »")},
      {{QStringLiteral("--format"), QStringLiteral("BNP"), QStringLiteral("--pdf"),
        m_home.path() + QStringLiteral("/absent/page.pdf")},
       QStringLiteral("le fichier PDF « ")},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.args.join(u' ').toStdString());
    const ProgramRun r = runCommand(QStringLiteral("etalonnage"), c.args);
    EXPECT_EQ(r.status, 2);
    // The message must start with the calibration command's own name, then the reason.
    EXPECT_TRUE(r.err.startsWith(QStringLiteral("ondrevo-cli etalonnage : ") + c.reason))
        << r.err.toStdString();
    EXPECT_FALSE(r.err.contains(QStringLiteral("ondrevo-cli cheque")));
    // Neither the cheque command's name nor its usage may leak into the calibration refusals.
    EXPECT_FALSE(r.err.contains(QStringLiteral("--beneficiaire")));  // the cheque's usage
  }
}

// Runs the parser in the same process with text streams, without a child process or fixture.
TEST(ChequeUsage, ListedInTheHelp) {
  QString text;
  QString none;
  // Standard error and input share one unused string, since only the help text on out is checked.
  QTextStream out(&text), err(&none), in(&none);
  EXPECT_EQ(runCli({QStringLiteral("ondrevo-cli"), QStringLiteral("--aide")}, out, err, in), 0);
  // QTextStream buffers its writes, so out must be flushed before text holds the help.
  out.flush();
  EXPECT_TRUE(text.contains(QStringLiteral("cheque --format ID --somme S")));
  EXPECT_TRUE(text.contains(QStringLiteral("--imprimante NOM")));
}

}  // namespace
