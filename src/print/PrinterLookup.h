#pragma once

#include <QFutureWatcher>
#include <QObject>
#include <QStringList>
#include <memory>
#include <optional>

#include "print/PrinterChoice.h"

// What the print system tells of the printer a run uses.
struct PrinterFacts {
  QStringList names;        // the system's printers, in its order
  QString defaultName;      // empty when the system has none
  PrinterInUse use;         // empty name: no printer installed
  RememberedPrinter asked;  // what was remembered when the question was put
  int resolution = 0;       // dots per inch the printer in use prints at; 0 without printer

  // The printer in use was found by its position alone: its name is not remembered yet.
  bool foundByPositionOnly() const;
};

// Asks the print system, which may take its time (a network printer that
// does not answer): the printers and the default one, unless listed already
// gives them, then the printer to use and its resolution.
PrinterFacts askPrinterSystem(const PrinterSystem &printers, const RememberedPrinter &remembered,
                              const std::optional<ListedPrinters> &listed = std::nullopt);

// Puts askPrinterSystem to a thread of the pool, never to the caller's: the
// answer comes back as answered() on the caller's thread. A newer question
// drops the answer of an older one.
class PrinterLookup : public QObject {
  Q_OBJECT
 public:
  explicit PrinterLookup(QObject *parent = nullptr) : QObject(parent) {}
  ~PrinterLookup() override;
  PrinterLookup(const PrinterLookup &) = delete;
  PrinterLookup &operator=(const PrinterLookup &) = delete;

  // printers must hold until the answer: the question keeps its share of it.
  void ask(std::shared_ptr<const PrinterSystem> printers, const RememberedPrinter &remembered,
           const std::optional<ListedPrinters> &listed = std::nullopt);
  bool pending() const { return m_watcher != nullptr; }
  // Waits at most milliseconds for the pending answer; when it came, answered()
  // is emitted before this returns true.
  bool waitForAnswer(int milliseconds);

 signals:
  void answered(const PrinterFacts &facts);

 private:
  struct Question;
  void deliver();

  std::shared_ptr<Question> m_question;
  QFuture<PrinterFacts> m_future;
  QFutureWatcher<PrinterFacts> *m_watcher = nullptr;
};
