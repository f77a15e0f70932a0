#pragma once

#include <QStringList>
#include <QTextStream>

// The command line program: "ondrevo-cli <commande> [options]".
// Returns the process exit status.
int runCli(const QStringList &arguments, QTextStream &out, QTextStream &err, QTextStream &in);
