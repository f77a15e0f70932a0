#pragma once

// The entry of the ondrevo-cli program. The commands that neither draw nor
// print (TextCommands.h) run here, in a QCoreApplication, with QtCore alone;
// the others are handed whole to the drawing module, loaded for them only,
// whose entry (kCliDrawingEntry, a CliDrawingEntry) is cliMain (CliMain.h).
int cliProgramMain(int argc, char *argv[]);

using CliDrawingEntry = int(int argc, char *argv[]);
inline constexpr char kCliDrawingEntry[] = "ondrevoCliMain";
