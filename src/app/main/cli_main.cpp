/*
 * Runs the command line on standard output, error and input wrapped in text streams, flushing both
 * output streams before returning its status.
 */
#include "app/cli/Cli.h"

#include <QCoreApplication>
#include <QTextStream>

#include <cstdio>

int main(int argc, char *argv[]) {
  QCoreApplication app(argc, argv);
  QCoreApplication::setApplicationName(QStringLiteral("Ondrevo"));
  QTextStream out(stdout);
  QTextStream err(stderr);
  QTextStream in(stdin);
  const int status = runCli(QCoreApplication::arguments(), out, err, in);
  out.flush();
  err.flush();
  return status;
}
