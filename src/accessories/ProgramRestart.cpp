/*
 * Starts the program again through Shell only once a restart was requested; a request alone starts
 * nothing.
 */
#include "accessories/ProgramRestart.h"

#include "base/Shell.h"

bool ProgramRestart::startAgain(Shell &starter, const QString &programFile,
                                const QStringList &arguments) const {
  if (!m_requested) return false;
  return starter.startProgram(programFile, arguments);
}
