/*
 * The program's entry. It decides on the arguments alone, before any application object exists.
 * Text commands run here in a QCoreApplication. Every other command hands the untouched argc and
 * argv to the entry of the drawing module, looked up beside the program. When that entry cannot be
 * found, a French message goes to stderr and the status is 1.
 */
#include "cli/CliProgram.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QStringList>
#include <QTextStream>
#include <cstdio>

#include "base/ProcessStart.h"
#include "base/ProgramModules.h"
#include "cli/StandardStreams.h"
#include "cli/TextCommands.h"

namespace {

// The folder of the running program, before any application object.
QString programFolder() {
  // Resolves the /proc/self/exe link (Linux) to the executable's own path, because
  // applicationDirPath needs an application object that does not exist yet.
  return QFileInfo(QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget()).absolutePath();
}

int runDrawingModule(int argc, char *argv[]) {
  const auto entry = reinterpret_cast<CliDrawingEntry *>(
      programModuleEntry(programFolder(), QStringLiteral(ONDREVO_CLI_DRAWING_MODULE_FILE),
                         QStringLiteral(ONDREVO_CLI_DRAWING_MODULE_FROM_PROGRAM), kCliDrawingEntry));
  // The module receives the original argc and argv; cliMain converts them and calls
  // ProcessStart::prepare itself.
  if (entry) return entry(argc, argv);
  // No standard streams are set up yet, so the message is written straight to stderr.
  QTextStream(stderr)
      << QCoreApplication::translate(
             "CliProgram",
             "ondrevo-cli : le module des commandes qui dessinent ou impriment (%1) est introuvable ou "
             "illisible ; réinstallez Ondrevo.\n")
             .arg(QStringLiteral(ONDREVO_CLI_DRAWING_MODULE_FILE));
  return 1;
}

}  // namespace

int cliProgramMain(int argc, char *argv[]) {
  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
  if (!runsWithoutGraphics(arguments)) return runDrawingModule(argc, argv);

  ProcessStart::prepare();
  int qtArgc = argc > 0 ? 1 : 0;  // the program name alone: Qt reads none of the arguments
  const QCoreApplication app(qtArgc, argv);
  QCoreApplication::setApplicationName(QStringLiteral("Ondrevo"));
  return runOnStandardStreams([&arguments](QTextStream &out, QTextStream &err, QTextStream &in) {
    return runTextCommand(arguments, out, err, in);
  });
}
