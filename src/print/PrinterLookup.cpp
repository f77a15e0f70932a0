/*
 * Finds out which printers exist, which one a run uses and at what resolution. askPrinterSystem
 * does it directly; PrinterLookup does it on a thread of the pool. ask() makes a shared Question
 * whose promise the pool task fills. Then the watcher's finished signal, or waitForAnswer(), leads
 * to deliver(), which emits answered() and forgets the question. Only the newest question keeps a
 * watcher, so the task of an older one finishes into a promise that nobody reads.
 */
#include "print/PrinterLookup.h"

#include <QPromise>
#include <QSemaphore>
#include <QThreadPool>

#include "print/PrintTarget.h"

// True only when no name was remembered, a position was, and printerToUse took a printer without a
// notice, that is, when the position hit an installed printer.
bool PrinterFacts::foundByPositionOnly() const {
  return asked.name.isEmpty() && !asked.index.isEmpty() && !use.name.isEmpty() && use.notice.isEmpty();
}

PrinterFacts askPrinterSystem(const PrinterSystem &printers, const RememberedPrinter &remembered,
                              const std::optional<ListedPrinters> &listed) {
  PrinterFacts facts;
  facts.asked = remembered;
  // A listing given by the caller replaces both list calls to the system, but details() is still
  // asked of printers.
  if (listed) {
    facts.names = listed->names;
    facts.defaultName = listed->defaultName;
  } else {
    facts.names = printers.printerNames();
    facts.defaultName = printers.defaultPrinterName();
  }
  facts.use = printerToUse(remembered, facts.names, facts.defaultName);
  // Without a printer in use, no details are asked and the resolution stays 0.
  if (!facts.use.name.isEmpty())
    facts.resolution = printerResolution(printers.details(facts.use.name).resolutions);
  return facts;
}

// One question on its way: the answer, and a count released once it is there.
struct PrinterLookup::Question {
  QPromise<PrinterFacts> promise;
  QSemaphore answered;
};

PrinterLookup::~PrinterLookup() {
  delete m_watcher;  // an answer still to come is dropped
}

void PrinterLookup::ask(std::shared_ptr<const PrinterSystem> printers, const RememberedPrinter &remembered,
                        const std::optional<ListedPrinters> &listed) {
  // Dropping the old watcher drops delivery of the older answer; its task still runs on its own
  // share of the older Question.
  delete std::exchange(m_watcher, nullptr);
  m_question = std::make_shared<Question>();
  m_watcher = new QFutureWatcher<PrinterFacts>(this);
  connect(m_watcher, &QFutureWatcher<PrinterFacts>::finished, this, &PrinterLookup::deliver);
  m_question->promise.start();
  m_future = m_question->promise.future();
  m_watcher->setFuture(m_future);
  QThreadPool::globalInstance()->start(
      [question = m_question, printers = std::move(printers), remembered, listed] {
        // The result is added before the count is released, so a waitForAnswer() that gets the
        // count finds the result in deliver().
        question->promise.addResult(askPrinterSystem(*printers, remembered, listed));
        question->answered.release();
        question->promise.finish();
      });
}

bool PrinterLookup::waitForAnswer(int milliseconds) {
  // With no question pending, there is nothing to wait for, and this counts as answered.
  if (!m_watcher) return true;
  if (!m_question->answered.tryAcquire(1, milliseconds)) return false;
  m_question->answered.release();  // the answer stays there for deliver()
  deliver();
  return true;
}

void PrinterLookup::deliver() {
  if (!m_watcher) return;
  // Guards a finish that came without any result.
  if (m_future.resultCount() == 0) return;
  const PrinterFacts facts = m_future.resultAt(0);
  // Disconnecting keeps a later finished signal from delivering a second time after
  // waitForAnswer() already did. The watcher is deleted later because deliver() may be running
  // inside its own signal.
  m_watcher->disconnect(this);
  m_watcher->deleteLater();
  m_watcher = nullptr;
  m_question.reset();
  m_future = {};
  // Emitted last, after the state is cleared, so a connected slot may call ask() again.
  emit answered(facts);
}
