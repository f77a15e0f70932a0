#pragma once

#include <QStringList>
#include <QTextStream>

class PrinterSystem;

// "ondrevo-cli imprimantes": the system's printers, one a line, the default
// one marked "* ", for `cheque --imprimante`.
int runPrintersCommand(const QStringList &arguments, const PrinterSystem &printers, QTextStream &out,
                       QTextStream &err);
QString printersUsage();
