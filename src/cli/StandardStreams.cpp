/*
 * Opens descriptors 1 and 2 unbuffered and wraps them and stdin in text streams. It then runs the
 * command and flushes both outputs before returning its status; if either descriptor cannot be
 * opened, the command never runs.
 */
#include "cli/StandardStreams.h"

#include <unistd.h>

#include <QFile>
#include <cstdio>

int runOnStandardStreams(
    const std::function<int(QTextStream &out, QTextStream &err, QTextStream &in)> &command) {
  QFile standardOutput;
  QFile standardError;
  if (!standardOutput.open(STDOUT_FILENO, QIODevice::WriteOnly | QIODevice::Unbuffered) ||
      !standardError.open(STDERR_FILENO, QIODevice::WriteOnly | QIODevice::Unbuffered)) {
    return 1;
  }
  QTextStream out(&standardOutput);
  QTextStream err(&standardError);
  QTextStream in(stdin);
  const int status = command(out, err, in);
  out.flush();
  err.flush();
  return status;
}
