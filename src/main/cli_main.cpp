/*
 * Entry point of the command-line program, which passes its arguments unchanged to cliProgramMain
 * and returns its result.
 */
#include "cli/CliProgram.h"

int main(int argc, char *argv[]) {
  return cliProgramMain(argc, argv);
}
