#pragma once

#include <QCoreApplication>

#include "print/PrinterChoice.h"

// The printers of the system's print service (CUPS), through QPrinterInfo.
class QtPrinterSystem final : public PrinterSystem {
  Q_DECLARE_TR_FUNCTIONS(QtPrinterSystem)

 public:
  QStringList printerNames() const override;
  QString defaultPrinterName() const override;
  PrinterDetails details(const QString &name) const override;
};
