/*
 * Answers questions about the system's printers through QPrinterInfo. It gives the names the print
 * system lists and its default printer. For one name it fills in the printer's details, or only a
 * "not found" state when the system does not know that name.
 */
#include "qtdevice/QtPrinterSystem.h"

#include <QPageSize>
#include <QPrinterInfo>

QStringList QtPrinterSystem::printerNames() const {
  return QPrinterInfo::availablePrinterNames();
}

QString QtPrinterSystem::defaultPrinterName() const {
  return QPrinterInfo::defaultPrinterName();
}

namespace {

// Maps the four printer states to translated words; any other value gives an empty text.
QString stateText(QPrinter::PrinterState state) {
  switch (state) {
    case QPrinter::Idle:
      return QtPrinterSystem::tr("prête");
    case QPrinter::Active:
      return QtPrinterSystem::tr("en cours d'impression");
    case QPrinter::Aborted:
      return QtPrinterSystem::tr("travail interrompu");
    case QPrinter::Error:
      return QtPrinterSystem::tr("en erreur ou arrêtée");
  }
  return {};
}

}  // namespace

PrinterDetails QtPrinterSystem::details(const QString &name) const {
  const QPrinterInfo info = QPrinterInfo::printerInfo(name);
  PrinterDetails d;
  d.name = name;
  if (info.isNull()) {
    d.state = tr("introuvable sur ce système");
    return d;
  }
  d.description = info.description();
  d.location = info.location();
  d.makeAndModel = info.makeAndModel();
  d.state = stateText(info.state());
  d.resolutions = info.supportedResolutions();
  // Duplex is reported only when the printer supports more than one duplex mode.
  d.duplex = info.supportedDuplexModes().size() > 1;
  d.defaultPaper = info.defaultPageSize().name();
  return d;
}
