#pragma once

#include <memory>

#include "base/Clock.h"
#include "base/Folders.h"
#include "base/Http.h"
#include "base/Prompts.h"
#include "base/Shell.h"
#include "base/Sounds.h"
#include "print/PrintQueue.h"
#include "print/PrinterChoice.h"

class ProgramRestart;

// The ports the main window works through, passed in so tests can fake them.
struct MainWindowServices {
  Folders folders;
  Prompts *prompts = nullptr;
  Sounds *sounds = nullptr;
  Shell *shell = nullptr;
  Clock *clock = nullptr;
  Http *http = nullptr;               // none: no new-version check
  int farewellMilliseconds = 2010;    // 201 waits of 10 ms
  ProgramRestart *restart = nullptr;  // where a restart the user asks for is recorded
  bool tipAtStart = true;             // the tip of the day may open at start
  // The big-digits display is made, hidden, this long after the window's first
  // paint, once the start is over, so that the first amount typed only shows
  // it; never when negative.
  int bigDigitsAfterPaintMilliseconds = 400;
  // The printers at start are asked of "ondrevo-cli imprimantes" in a process
  // of its own; otherwise of the print system, here.
  bool printersAskedApart = true;
  // A picture the user opens is read on a thread of its own; otherwise at once.
  bool picturesReadApart = true;
  // The print system; none: the system's own.
  std::shared_ptr<const PrinterSystem> printers = nullptr;
  // The print system's queues, where printed cheques are followed; none: CUPS.
  std::shared_ptr<PrintQueue> printQueue = nullptr;
};
