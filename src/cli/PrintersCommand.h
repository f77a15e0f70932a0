#pragma once

#include <QStringList>
#include <QTextStream>
#include <functional>

struct ListedPrinters;

// "ondrevo-cli imprimantes": the system's printers, one a line, the default
// one marked "* ", for `cheque --imprimante`. The printers are asked for
// once the arguments are accepted.
int runPrintersCommand(const QStringList &arguments, const std::function<ListedPrinters()> &printers,
                       QTextStream &out, QTextStream &err);
QString printersUsage();
