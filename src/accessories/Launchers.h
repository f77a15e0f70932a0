#pragma once

#include <QString>

#include "base/UserMessage.h"

class SettingsStore;
class Shell;

// The two programs or documents the user keeps at hand (section "PATH"): a
// program file is started, anything else is opened by the desktop's opener.
// The path is always handed over whole, as one argument: never through a
// command line, so spaces, quotes or a leading dash mean nothing special.
namespace Launchers {

constexpr int Count = 2;

QString pathKey(int number);  // "Progr1"
QString nameKey(int number);  // "Progr1Name"

enum class LaunchKind {
  NoPath,    // nothing stored
  Missing,   // the stored path is not an existing absolute path
  Program,   // an executable regular file: started
  Document,  // any other file or folder: opened
};

struct LaunchPlan {
  LaunchKind kind = LaunchKind::NoPath;
  QString path;  // absolute, as stored
};

// What launching the stored path would do.
LaunchPlan planLaunch(const QString &storedPath, bool stored);

// Starts launcher `number` from the settings file; the message says why it
// cannot (nothing to tell otherwise).
UserMessage launch(int number, const QString &settingsFile, Shell &shell);

// The messages of a launch that cannot go ahead.
QString noPathMessage(int number);
QString missingPathMessage(int number, const QString &path);
// The hint of a launch button: the name the user gave, or the default one.
QString buttonHint(int number, const QString &name);

// The desktop's calculator: the first of the usual ones found on PATH; empty
// when none is installed.
QString findCalculator();
QString noCalculatorMessage();

}  // namespace Launchers
