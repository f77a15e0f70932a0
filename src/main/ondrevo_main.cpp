/*
 * Entry point of the graphical program, which passes its arguments to runOndrevo and returns its
 * result.
 */
#include "ui/main/Application.h"

int main(int argc, char *argv[]) {
  return runOndrevo(argc, argv);
}
