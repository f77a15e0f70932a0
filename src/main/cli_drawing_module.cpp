// The drawing module of ondrevo-cli: every command, with the graphic and print
// libraries, loaded by the program for the commands that draw or print.
#include <QtGlobal>
#include <type_traits>

#include "cli/CliMain.h"
#include "cli/CliProgram.h"

extern "C" Q_DECL_EXPORT int ondrevoCliMain(int argc, char *argv[]) {
  static_assert(std::is_same_v<decltype(ondrevoCliMain), CliDrawingEntry>);
  return cliMain(argc, argv);
}
