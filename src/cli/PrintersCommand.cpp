/*
 * Lists the system's printers. Any argument is refused with status 2 before the printers are
 * queried.
 */
#include "cli/PrintersCommand.h"

#include <QCoreApplication>

#include "cli/UntrustedInput.h"
#include "print/PrinterChoice.h"

QString printersUsage() {
  return QCoreApplication::translate(
      "PrintersCommand",
      "  imprimantes      liste les imprimantes du système, « * » devant celle par défaut\n");
}

int runPrintersCommand(const QStringList &arguments, const std::function<ListedPrinters()> &printers,
                       QTextStream &out, QTextStream &err) {
  if (!arguments.isEmpty()) {
    err << QCoreApplication::translate("PrintersCommand",
                                       "ondrevo-cli imprimantes : option inconnue « %1 ».\n")
               .arg(echoedInput(arguments.first()))
        << printersUsage();
    return 2;
  }
  // The printer list is fetched only here, once the arguments are known to be empty.
  out << printersListing(printers());
  return 0;
}
