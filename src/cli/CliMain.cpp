#include "cli/CliMain.h"

#include <unistd.h>

#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QStringList>
#include <QTextStream>
#include <cstdio>
#include <memory>

#include "base/ProcessStart.h"
#include "cli/ChequeCommand.h"
#include "cli/Cli.h"

int cliMain(int argc, char *argv[]) {
  ProcessStart::prepare();
  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);

  int qtArgc = argc > 0 ? 1 : 0;  // the program name alone
  std::unique_ptr<QCoreApplication> app;
  if (commandNeedsGui(arguments.value(1))) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    app = std::make_unique<QGuiApplication>(qtArgc, argv);
  } else {
    app = std::make_unique<QCoreApplication>(qtArgc, argv);
  }
  QCoreApplication::setApplicationName(QStringLiteral("Ondrevo"));

  // The outputs go straight to their descriptors: a command that writes much
  // hands over large pieces, each in one system call.
  QFile standardOutput;
  QFile standardError;
  if (!standardOutput.open(STDOUT_FILENO, QIODevice::WriteOnly | QIODevice::Unbuffered) ||
      !standardError.open(STDERR_FILENO, QIODevice::WriteOnly | QIODevice::Unbuffered)) {
    return 1;
  }
  QTextStream out(&standardOutput);
  QTextStream err(&standardError);
  QTextStream in(stdin);
  const int status = runCli(arguments, out, err, in);
  out.flush();
  err.flush();
  return status;
}
