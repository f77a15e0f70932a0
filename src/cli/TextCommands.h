#pragma once

#include <QStringList>
#include <QTextStream>

// The commands that neither draw nor print: "lettres", "imprimantes", "journal",
// "serie FICHIER --verifier" with no other option, and "--version". They need
// QtCore alone, so that ondrevo-cli runs them without loading the graphic and
// print libraries.
//
// arguments: the whole command line, program name first.
bool runsWithoutGraphics(const QStringList &arguments);

// Runs one of them; arguments for which runsWithoutGraphics() holds.
int runTextCommand(const QStringList &arguments, QTextStream &out, QTextStream &err, QTextStream &in);
