/*
 * Runs the built ondrevo-cli as a child process for the serie command, which either checks a
 * cheque series file with --verifier or prints it to a PDF. The result is read back with the
 * pdfinfo and pdftotext tools. Each run gets an environment with no display variables and with
 * XDG_DATA_HOME in a temporary home, so printing must work without a graphic session and nothing
 * touches the user's data. Printed pages are compared with what the lettres command gives for the
 * same amounts, so the expected words come from the program itself. Bad files, unreadable input
 * and missing options must give status 2 and leave no PDF.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>

#include "TestPaths.h"
#include "support/TempHome.h"

namespace {

// status stays -1 when the program cannot be started, does not finish, or crashes, so no such run
// passes a status check.
struct ProgramRun {
  int status = -1;
  QString out;
  QString err;
};

const QString kSample = QStringLiteral(ONDREVO_SOURCE_DIR "/resources/first-run/Serie_Auto.txt");

// Runs "ondrevo-cli" as a program of its own, with a private home and no display.
class SeriesCommandTest : public ::testing::Test {
 protected:
  QString path(const QString &fileName) const { return m_home.path() + u'/' + fileName; }

  // Removing QT_QPA_PLATFORM, DISPLAY and WAYLAND_DISPLAY makes the child run as on a machine with
  // no graphic session.
  ProgramRun run(const QStringList &args) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char *variable : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
      env.remove(QString::fromLatin1(variable));
    env.insert(QStringLiteral("XDG_DATA_HOME"), m_home.path() + QStringLiteral("/data"));
    QProcess process;
    process.setProcessEnvironment(env);
    process.start(QStringLiteral(ONDREVO_CLI_ENTRY), args);
    ProgramRun r;
    if (!process.waitForStarted() || !process.waitForFinished(-1)) return r;
    // A crash gives -1 instead of whatever exitCode holds after an abnormal exit.
    r.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    r.out = QString::fromUtf8(process.readAllStandardOutput());
    r.err = QString::fromUtf8(process.readAllStandardError());
    return r;
  }

  // The words of a text, capitals, without stars and punctuation of the filling.
  static QStringList words(const QString &text) {
    // Splitting on whitespace, no-break spaces and stars drops the filling, and upper case removes
    // the difference made by the letter case. For example, "*** Douze euros ***" becomes DOUZE,
    // EUROS.
    return text.toUpper().split(QRegularExpression(QStringLiteral("[\\s\\x{00A0}*]+")), Qt::SkipEmptyParts);
  }

  // With -f and -l set to the same number, pdftotext extracts that single page, and the - target
  // sends it to standard output. A tool that fails gives empty text.
  static QString pageText(const QString &pdf, int page) {
    QProcess process;
    process.start(QStringLiteral("pdftotext"),
                  {QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"), QString::number(page),
                   pdf, QStringLiteral("-")});
    process.waitForFinished(60000);
    return QString::fromUtf8(process.readAllStandardOutput());
  }

  // Reads the Pages: line of pdfinfo, or returns -1 when it is absent, as for a file that was
  // never written.
  static int pageCount(const QString &pdf) {
    QProcess process;
    process.start(QStringLiteral("pdfinfo"), {pdf});
    process.waitForFinished(60000);
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)"))
                                          .match(QString::fromUtf8(process.readAllStandardOutput()));
    return m.hasMatch() ? m.captured(1).toInt() : -1;
  }

  // These members are declared before m_app, so they are built first and exist when the
  // application object is constructed from them.
  int argc = 1;
  char name[10] = "cli_tests";
  char *argv[2] = {name, nullptr};
  QCoreApplication m_app{argc, argv};
  TempHome m_home;
};

TEST_F(SeriesCommandTest, TheSampleFilePassesAndPrintsOnePagePerChequeWithItsWords) {
  // The sample holds five cheques. That is the count the check reports and the page count the PDF
  // must have.
  const ProgramRun check = run({QStringLiteral("serie"), kSample, QStringLiteral("--verifier")});
  EXPECT_EQ(check.status, 0) << check.err.toStdString();
  EXPECT_TRUE(check.out.contains(QStringLiteral("correct : 5 chèques."))) << check.out.toStdString();

  const QString pdf = path(QStringLiteral("serie.pdf"));
  const ProgramRun print =
      run({QStringLiteral("serie"), kSample, QStringLiteral("--format"), QStringLiteral("BNP"),
           QStringLiteral("--lieu"), QStringLiteral("Lyon"), QStringLiteral("--date"),
           QStringLiteral("5 mars 2027"), QStringLiteral("--pdf"), pdf});
  ASSERT_EQ(print.status, 0) << print.err.toStdString();
  ASSERT_EQ(pageCount(pdf), 5);
  // The amounts in the order of the sample's cheques, one per page. Each is turned into words by a
  // run of the lettres command.
  const QStringList amounts{QStringLiteral("48,75"), QStringLiteral("1250"), QStringLiteral("300,50"),
                            QStringLiteral("25"), QStringLiteral("132,40")};
  for (int page = 1; page <= 5; ++page) {
    const ProgramRun letters = run({QStringLiteral("lettres"), amounts.at(page - 1)});
    ASSERT_EQ(letters.status, 0);
    const QStringList expected = words(letters.out);
    ASSERT_FALSE(expected.isEmpty());
    // The expected words are searched for as one joined run, so they must appear together and in
    // order on the page, among any other text.
    const QString printed = words(pageText(pdf, page)).join(u' ');
    EXPECT_TRUE(printed.contains(expected.join(u' ')))
        << page << ": " << printed.toStdString() << " / " << expected.join(u' ').toStdString();
  }
  EXPECT_TRUE(pageText(pdf, 1).contains(QStringLiteral("Société des Eaux du Val")));
  // Nothing journalled.
  EXPECT_TRUE(
      QDir(m_home.path() + QStringLiteral("/data/Ondrevo")).entryList({QStringLiteral("J_*")}).isEmpty());
}

// A series of one cheque is told in the singular, checked and printed alike.
TEST_F(SeriesCommandTest, OneChequeIsToldInTheSingular) {
  const QString file = path(QStringLiteral("un.txt"));
  // One cheque line between <START> and </END>, each line ended by CRLF.
  TempHome::writeFile(file, "<START>\r\n<BEN>Dupont</BEN> <SOM>10</SOM> <PRINT>\r\n</END>\r\n");
  const ProgramRun check = run({QStringLiteral("serie"), file, QStringLiteral("--verifier")});
  EXPECT_EQ(check.status, 0) << check.err.toStdString();
  EXPECT_TRUE(check.out.contains(QStringLiteral("correct : 1 chèque."))) << check.out.toStdString();

  const QString pdf = path(QStringLiteral("un.pdf"));
  const ProgramRun print =
      run({QStringLiteral("serie"), file, QStringLiteral("--format"), QStringLiteral("BNP"),
           QStringLiteral("--lieu"), QStringLiteral("Lyon"), QStringLiteral("--date"),
           QStringLiteral("5 mars 2027"), QStringLiteral("--pdf"), pdf});
  EXPECT_EQ(print.status, 0) << print.err.toStdString();
  // startsWith pins the singular at the head of the message, with the PDF path following the
  // opening quote.
  EXPECT_TRUE(print.out.startsWith(QStringLiteral("1 chèque imprimé dans le fichier PDF « ")))
      << print.out.toStdString();
}

TEST_F(SeriesCommandTest, AFileWithABadLineIsListedAndWritesNoPdf) {
  const QString file = path(QStringLiteral("mauvais.txt"));
  TempHome::writeFile(
      file,
      "<START>\r\n<BEN>A</BEN> <SOM>10</SOM> <PRINT>\r\n<BEN>B</BEN> <SOM>20</SOM> <PRINT>\r\n"
      "<BEN>C</BEN> <SOM>30</SOM> <PRINT>\r\n<BEN>D</BEN> <SOM>4.0</SOM> <PRINT>\r\n"
      "<BEN>E</BEN> <SOM>5</SOM>\r\n</END>\r\n");
  const ProgramRun check = run({QStringLiteral("serie"), file, QStringLiteral("--verifier")});
  EXPECT_EQ(check.status, 2);
  EXPECT_TRUE(check.out.contains(QStringLiteral("Ligne 5 : Il existe un POINT DÉCIMAL")))
      << check.out.toStdString();
  EXPECT_TRUE(check.out.contains(QStringLiteral("Ligne 6 : Il manque la cinquième balise")))
      << check.out.toStdString();

  const QString pdf = path(QStringLiteral("serie.pdf"));
  const ProgramRun print =
      run({QStringLiteral("serie"), file, QStringLiteral("--format"), QStringLiteral("BNP"),
           QStringLiteral("--lieu"), QStringLiteral("Lyon"), QStringLiteral("--pdf"), pdf});
  // Printing checks the file first and stops with the same status 2. The line errors go to the
  // error output this time, not to standard output.
  EXPECT_EQ(print.status, 2);
  EXPECT_TRUE(print.err.contains(QStringLiteral("Ligne 5 :"))) << print.err.toStdString();
  EXPECT_FALSE(QFileInfo::exists(pdf));
  // The pattern *.pdf*, with hidden files included, catches a temporary file left beside the
  // target as well as the target itself.
  EXPECT_TRUE(
      QDir(m_home.path()).entryList({QStringLiteral("*.pdf*")}, QDir::Files | QDir::Hidden).isEmpty());
}

TEST_F(SeriesCommandTest, RefusesWhatItCannotRead) {
  const QString binary = path(QStringLiteral("image.txt"));
  // Ten bytes holding nul bytes and other non-text bytes, under a .txt name.
  TempHome::writeFile(binary, QByteArray("\x89PNG\r\n\x1a\n\x00\x00", 10));
  // The cases are a missing file, binary content, neither --verifier nor --pdf, --pdf without
  // --format, and an unknown format name. Each must give status 2 with its message.
  const struct {
    QStringList args;
    QString error;
  } cases[] = {
      {{path(QStringLiteral("absent.txt")), QStringLiteral("--verifier")}, QStringLiteral("n'existe pas")},
      {{binary, QStringLiteral("--verifier")}, QStringLiteral("ce n'est pas un fichier texte")},
      {{kSample}, QStringLiteral("indiquez soit --verifier, soit --pdf")},
      {{kSample, QStringLiteral("--pdf"), path(QStringLiteral("x.pdf"))},
       QStringLiteral("option --format manquante")},
      {{kSample, QStringLiteral("--verifier"), QStringLiteral("--format"), QStringLiteral("Nulle")},
       QStringLiteral("format inconnu")},
  };
  for (const auto &c : cases) {
    const ProgramRun r = run(QStringList{QStringLiteral("serie")} + c.args);
    EXPECT_EQ(r.status, 2) << c.args.join(u' ').toStdString();
    EXPECT_TRUE(r.err.contains(c.error)) << r.err.toStdString();
  }
}

}  // namespace
