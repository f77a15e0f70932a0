#pragma once

#include "print/PrintQueue.h"

// The print system's queues through the CUPS client library: the printer's
// state and reasons, one job made of a PDF file, and that job's state. The
// server is the one CUPS_SERVER or the user's settings name. Each thread
// keeps its own connection, so the calls may run on any thread.
class CupsPrintQueue final : public PrintQueue {
 public:
  PrinterCondition printerCondition(const QString &printer) const override;
  int submitPdf(const QString &printer, const QString &title, const QString &pdfPath, int copies,
                QString *error) override;
  JobState jobState(const JobTicket &job) const override;
  void cancelJob(const JobTicket &job) override;
};
