#pragma once

// Every command of ondrevo-cli, the entry of its drawing module (CliProgram.h):
// the application object the command needs, then runCli on the standard
// streams. The commands that draw with fonts get a QGuiApplication, on the
// "offscreen" platform unless QT_QPA_PLATFORM names another, so that they run
// without a display; the others a QCoreApplication. Qt reads none of the
// arguments: they are all the command's.
int cliMain(int argc, char *argv[]);
