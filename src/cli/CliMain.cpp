/*
 * Converts argv from the local 8-bit encoding, creates the application object the command needs,
 * and runs runCli on the standard streams.
 */
#include "cli/CliMain.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QStringList>
#include <QTextStream>
#include <memory>

#include "base/ProcessStart.h"
#include "cli/ChequeCommand.h"
#include "cli/Cli.h"
#include "cli/StandardStreams.h"

int cliMain(int argc, char *argv[]) {
  ProcessStart::prepare();
  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);

  // Only the program name is handed to Qt, so options such as "-platform" stay arguments of the
  // command.
  int qtArgc = argc > 0 ? 1 : 0;  // the program name alone
  std::unique_ptr<QCoreApplication> app;
  if (commandNeedsGui(arguments.value(1))) {
    // Set only when unset, so a platform the user chose still applies.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    app = std::make_unique<QGuiApplication>(qtArgc, argv);
  } else {
    app = std::make_unique<QCoreApplication>(qtArgc, argv);
  }
  QCoreApplication::setApplicationName(QStringLiteral("Ondrevo"));
  return runOnStandardStreams([&arguments](QTextStream &out, QTextStream &err, QTextStream &in) {
    return runCli(arguments, out, err, in);
  });
}
