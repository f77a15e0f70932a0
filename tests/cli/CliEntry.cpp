// The entry of ondrevo-cli as a program of the tests: the application object
// each command needs, then the command.
#include "app/cli/CliMain.h"

int main(int argc, char *argv[]) {
  return cliMain(argc, argv);
}
