/*
 * Checks which shared libraries ondrevo-cli loads by running the built program as a child process
 * with the dynamic loader's LD_DEBUG=files trace, and collecting the file names the trace reports
 * on standard error. Commands that neither draw nor print must load Qt Core but no graphic, font
 * or print library. Commands that draw must load Qt Gui and the ondrevo_cli_drawing.so module. A
 * copy of the program with no module within reach must still run the other commands, refuse the
 * drawing one with its reason, and write no output file.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QStringList>

#include "TestPaths.h"
#include "support/TempHome.h"

namespace {

// The libraries the dynamic loader opened for one run of ondrevo-cli.
QStringList loadedLibraries(const QStringList &args, const QString &home) {
  // With LD_DEBUG=files the glibc loader writes a line for each object it opens to the child's
  // standard error, mixed with the program's own error output.
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("LD_DEBUG"), QStringLiteral("files"));
  env.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/data"));
  QProcess process;
  process.setProcessEnvironment(env);
  process.start(QStringLiteral(ONDREVO_CLI_ENTRY), args);
  // A run that does not finish yields one placeholder entry, so the Qt Core check fails for that
  // command instead of an empty list passing the graphic check.
  if (!process.waitForFinished(-1)) return {QStringLiteral("(not run)")};
  QStringList libraries;
  const QString trace = QString::fromUtf8(process.readAllStandardError());
  // Each file=NAME in the trace is collected. A library named twice appears twice, which neither
  // contains nor the empty-list comparison minds.
  static const QRegularExpression opened(QStringLiteral("file=(\\S+)"));
  for (const QRegularExpressionMatch &m : opened.globalMatch(trace)) libraries << m.captured(1);
  return libraries;
}

// Those of the graphic and print libraries among them.
QStringList graphicLibraries(const QStringList &libraries) {
  // filter matches anywhere in each entry, so a bare soname and a full path to the same library
  // both count.
  static const QRegularExpression graphic(
      QStringLiteral("Qt6(Gui|Widgets|PrintSupport|DBus|XcbQpa|OpenGL)|libX11|libxcb|libGL|libEGL|freetype|"
                     "fontconfig"));
  return libraries.filter(graphic);
}

const QString kSample = QStringLiteral(ONDREVO_SOURCE_DIR "/resources/first-run/Serie_Auto.txt");

TEST(ProgramLibrariesTest, CommandsThatNeitherDrawNorPrintLoadNoGraphicLibrary) {
  const TempHome home;
  // The serie check is tried with --verifier both after and before the file. The journal case
  // names a file that does not exist, so it is refused before any export.
  const QStringList commands[] = {
      {QStringLiteral("lettres"), QStringLiteral("12")},
      {QStringLiteral("serie"), kSample, QStringLiteral("--verifier")},
      {QStringLiteral("serie"), QStringLiteral("--verifier"), kSample},
      {QStringLiteral("imprimantes")},
      {QStringLiteral("journal"), QStringLiteral("absent.txt"), QStringLiteral("--csv"),
       QStringLiteral("sortie.csv")},
      {QStringLiteral("--version")},
  };
  for (const QStringList &command : commands) {
    const QStringList libraries = loadedLibraries(command, home.path());
    // Requiring Qt Core proves the trace was read at all, because an empty list would otherwise
    // pass the graphic check.
    EXPECT_TRUE(libraries.contains(QStringLiteral("libQt6Core.so.6"))) << command.join(u' ').toStdString();
    EXPECT_EQ(graphicLibraries(libraries), QStringList()) << command.join(u' ').toStdString();
  }
}

TEST(ProgramLibrariesTest, CommandsThatDrawLoadTheGraphicLibrariesFromTheModule) {
  const TempHome home;
  // Adding --format BNP to the serie check is what makes it need the drawing module, unlike the
  // plain --verifier runs in the test above.
  const QStringList commands[] = {
      {QStringLiteral("cheque"), QStringLiteral("--aide")},
      {QStringLiteral("serie"), kSample, QStringLiteral("--verifier"), QStringLiteral("--format"),
       QStringLiteral("BNP")},
  };
  for (const QStringList &command : commands) {
    const QStringList libraries = loadedLibraries(command, home.path());
    EXPECT_TRUE(libraries.contains(QStringLiteral("libQt6Gui.so.6"))) << command.join(u' ').toStdString();
    EXPECT_FALSE(libraries.filter(QStringLiteral("ondrevo_cli_drawing.so")).isEmpty())
        << command.join(u' ').toStdString();
  }
}

// A program copied where no drawing module lies beside it or in its library
// folder: what neither draws nor prints still runs; the rest is refused with
// its reason, and nothing is written.
TEST(ProgramLibrariesTest, WithoutItsModuleTheProgramRunsWhatNeedsNoGraphicsAndSaysWhyForTheRest) {
  const TempHome home;
  // Only the executable is copied into a bin folder of the temporary home, and it is made
  // executable by its owner before it is run.
  const QString program = home.path() + QStringLiteral("/bin/ondrevo-cli");
  TempHome::writeFile(program, TempHome::readFile(QStringLiteral(ONDREVO_CLI_ENTRY)));
  QFile(program).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  const QString pdf = home.path() + QStringLiteral("/page.pdf");
  struct Case {
    QStringList args;
    int status;
    const char *out;
    const char *err;
  };
  // The error output is compared whole, so an extra line or a missing newline fails the case.
  const Case cases[] = {
      {{QStringLiteral("lettres"), QStringLiteral("12")}, 0, "DOUZE EUROS", ""},
      {{QStringLiteral("serie"), kSample, QStringLiteral("--verifier")}, 0, "correct : 5 chèques.", ""},
      {{QStringLiteral("etalonnage"), QStringLiteral("--format"), QStringLiteral("BNP"),
        QStringLiteral("--pdf"), pdf},
       1,
       "",
       "ondrevo-cli : le module des commandes qui dessinent ou impriment (ondrevo_cli_drawing.so) est "
       "introuvable ou illisible ; réinstallez Ondrevo.\n"},
  };
  for (const Case &c : cases) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_DATA_HOME"), home.path() + QStringLiteral("/data"));
    QProcess process;
    process.setProcessEnvironment(env);
    process.start(program, c.args);
    ASSERT_TRUE(process.waitForFinished(-1)) << c.args.join(u' ').toStdString();
    EXPECT_EQ(process.exitCode(), c.status) << c.args.join(u' ').toStdString();
    EXPECT_TRUE(QString::fromUtf8(process.readAllStandardOutput()).contains(QString::fromUtf8(c.out)))
        << c.args.join(u' ').toStdString();
    EXPECT_EQ(QString::fromUtf8(process.readAllStandardError()), QString::fromUtf8(c.err))
        << c.args.join(u' ').toStdString();
  }
  // Checked once after all cases: the refused etalonnage run must not have left a PDF behind.
  EXPECT_FALSE(QFile::exists(pdf));
}

}  // namespace
