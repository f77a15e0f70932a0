#pragma once

#include <QStringList>
#include <QTextStream>

// The command line program: "ondrevo-cli <commande> [options]".
// Returns the process exit status. The commands that draw ("cheque") need a
// QGuiApplication; cliMain (CliMain.h) creates the application each needs.
int runCli(const QStringList &arguments, QTextStream &out, QTextStream &err, QTextStream &in);
