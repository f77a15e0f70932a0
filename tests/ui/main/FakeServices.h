#pragma once

#include <QDate>
#include <QDateTime>
#include <QTime>

#include "support/Fakes.h"
#include "support/TempHome.h"
#include "ui/main/MainWindowServices.h"

// A home folder and the fake ports that a controller built without the main
// window works with.
struct FakeServices {
  TempHome home;
  FakePrompts prompts;
  FakeSounds sounds;
  FakeShell shell;
  FixedClock clock{QDateTime(QDate(2026, 12, 12), QTime(10, 30, 5))};

  MainWindowServices fakeServices() { return {home.folders(), &prompts, &sounds, &shell, &clock}; }
};
