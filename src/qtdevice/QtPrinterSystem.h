#pragma once

#include "print/PrinterChoice.h"

// The printers of the system's print service (CUPS), through QPrinterInfo.
class QtPrinterSystem final : public PrinterSystem {
 public:
  QStringList printerNames() const override;
  QString defaultPrinterName() const override;
  PrinterDetails details(const QString &name) const override;
};
