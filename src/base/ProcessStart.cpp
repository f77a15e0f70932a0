/*
 * Ignores SIGXFSZ and puts a filter in front of Qt's message handler. The filter passes only fatal
 * messages, or every message when the environment variable is 1.
 */
#include "base/ProcessStart.h"

#include <QtGlobal>
#include <csignal>

namespace {

QtMessageHandler g_qtHandler = nullptr;  // Qt's own, which writes to the terminal

void filterQtMessage(QtMsgType type, const QMessageLogContext &context, const QString &message) {
  if (type == QtFatalMsg || qEnvironmentVariableIntValue(ProcessStart::kQtMessagesVariable) == 1) {
    if (g_qtHandler) g_qtHandler(type, context, message);
  }
}

}  // namespace

namespace ProcessStart {

void prepare() {
  std::signal(SIGXFSZ, SIG_IGN);
  QtMessageHandler previous = qInstallMessageHandler(filterQtMessage);
  // A second call would store the filter as its own successor, and each forwarded message would
  // then call itself without end.
  if (previous == filterQtMessage) return;  // prepared already
  g_qtHandler = previous;
}

}  // namespace ProcessStart
