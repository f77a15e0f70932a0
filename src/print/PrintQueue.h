#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

// What the print system tells of a printer before a job is sent to it.
struct PrinterCondition {
  enum class State { Unknown, Idle, Processing, Stopped };
  State state = State::Unknown;
  QStringList reasons;  // the printer's state reasons, "none" left out
  QString message;      // the printer's own state message

  // Paused, or a reason that stops printing (out of paper, door open, offline...).
  bool holdsJobs() const;
};

// Where a sent job stands.
struct JobState {
  enum class Stage { Unknown, Pending, Held, Processing, Stopped, Canceled, Aborted, Completed };
  Stage stage = Stage::Unknown;
  QString reason;  // the printer's message or reasons, French where known

  bool ended() const {
    return stage == Stage::Canceled || stage == Stage::Aborted || stage == Stage::Completed;
  }
  bool failed() const { return stage == Stage::Canceled || stage == Stage::Aborted; }
};

// A job sent to a printer; no id for a page that went to a PDF file.
struct JobTicket {
  QString printer;
  int id = 0;
  bool sent() const { return id > 0; }
  bool operator==(const JobTicket &) const = default;
};

// The print system's queues: what a printer is doing, sending a finished
// PDF page as a job, and following that job. Each call may take its time
// (a network printer that does not answer): the window calls them off its
// thread, except the short send of a page it prints.
class PrintQueue {
 public:
  virtual ~PrintQueue() = default;
  virtual PrinterCondition printerCondition(const QString &printer) const = 0;
  // The job's id, or 0 with a French reason in error.
  virtual int submitPdf(const QString &printer, const QString &title, const QString &pdfPath, int copies,
                        QString *error) = 0;
  virtual JobState jobState(const JobTicket &job) const = 0;
  // Drops a job still waiting, so that a cheque taken back never prints later.
  virtual void cancelJob(const JobTicket &job) = 0;
};

namespace PrintQueueTexts {
// What a printer that holds its jobs does, as a sentence; empty when it
// prints as usual.
QString holdingPrinterState(const QString &printer, const PrinterCondition &condition);
// " Imprimer quand même ?", the end of the question.
QString printAnyway();
// The question before sending to a printer that holds its jobs; empty when
// the printer prints as usual.
QString holdingPrinterQuestion(const QString &printer, const PrinterCondition &condition);
// The state, as a warning after a command's name where nobody can be asked.
QString holdingPrinterWarning(const QString &printer, const PrinterCondition &condition);
// The printer's state reasons in French, joined; unknown keywords as they are.
QString reasonsText(const QStringList &reasons);
// A job that ended without printing, or stays stopped.
QString jobFailedText(const JobTicket &job, const JobState &state);
}  // namespace PrintQueueTexts
