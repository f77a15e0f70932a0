/*
 * Runs a series file as a state machine over its lines. launch() clears the run, reads and checks
 * the file, and captures the first cheque line. A direct run also checks the desk and every line
 * first. Each tick() then honours a pending pause, processes the captured cheque through the desk,
 * checks that line's tags and captures the next line, until capture() meets the end line and
 * finish() closes the run. Failures go through fail() or failWithStatus(), which set Failed and
 * stop the timer. The change handler hears of each change before the message that goes with it.
 */
#include "series/SeriesRun.h"

#include <utility>

#include "base/FaultDigest.h"

SeriesRun::SeriesRun(Tell tell, SeriesDesk &desk) : m_tell(std::move(tell)), m_desk(desk) {}

void SeriesRun::notify() {
  if (m_changed) m_changed();
}

// Everything left from an earlier run is cleared first and the phase is set to Running, because
// capture() acts only while running and each check ends the launch through fail(). A direct run
// keeps its earlier interval until processCheque() sets kDirectInterval.
bool SeriesRun::launch(const QString &path, SeriesMode mode, bool threeDecimals) {
  m_mode = mode;
  m_threeDecimals = threeDecimals;
  m_pauseRequested = false;
  m_timerOn = false;
  m_fileGone = false;
  m_haltedLabel.clear();
  m_status.clear();
  m_processed = 0;
  m_total = 0;
  m_cheque = {};
  if (mode == SeriesMode::Debug) m_interval = kDebugInterval;
  m_phase = Phase::Running;
  if (!load(path)) return false;
  if (mode == SeriesMode::Direct && !checkWholeFile(threeDecimals)) return false;
  if (!checkStart() || !checkEnd()) return false;
  capture();
  notify();
  return running();
}

bool SeriesRun::load(const QString &path) {
  const SeriesFileRead read = readSeriesFile(path);
  // A missing file sets m_fileGone. Any other refusal shows the reader's own reason instead of the
  // path title.
  if (read.status == SeriesFileRead::Status::Missing) {
    m_fileGone = true;
    fail(SeriesTexts::pathErrorTitle(), SeriesTexts::fileGone());
    return false;
  }
  if (!read.ok()) {
    fail(SeriesTexts::errorTitle(), read.reason);
    return false;
  }
  m_lines = read.lines;
  m_structure = SeriesStructure::of(m_lines);
  return true;
}

// The start line, then the five tags of the first cheque line.
bool SeriesRun::checkStart() {
  if (!m_structure.start) {
    fail(SeriesTexts::errorTitle(), SeriesTexts::invalidStructure());
    return false;
  }
  // The current index starts on the start line, so the first capture() steps onto the first cheque
  // line.
  m_current = *m_structure.start;
  const QString first = m_lines.value(m_structure.firstCheque());
  const QStringList missing = firstLineTagProblems(first);
  if (missing.isEmpty()) return true;
  fail(SeriesTexts::errorTitle(), SeriesTexts::lineMessage(first, missing.constFirst()));
  // The first missing tag fails the run; each further one is told as its own error message, in the
  // order given.
  for (qsizetype i = 1; i < missing.size(); ++i) {
    tellError(SeriesTexts::lineMessage(first, missing.at(i)));
  }
  return false;
}

// The end tag, and the number of cheques.
bool SeriesRun::checkEnd() {
  const QString first = m_lines.value(m_structure.firstCheque());
  // When endWithoutSlash is set, that fault is reported even if a "</END>" line was also found.
  if (m_structure.endWithoutSlash) {
    fail(SeriesTexts::errorTitle(), SeriesTexts::lineMessage(first, SeriesTexts::endSlashMissing()));
  } else if (!m_structure.end) {
    fail(SeriesTexts::errorTitle(), SeriesTexts::lineMessage(first, SeriesTexts::endTagMissing()));
  } else if (*m_structure.end < m_structure.firstCheque()) {
    // An end line above the start line: the run would read past the file.
    fail(SeriesTexts::errorTitle(), SeriesTexts::endTagNotFound());
    return false;
  } else {
    m_total = m_structure.total();
    return true;
  }
  // A file with no "</END>" at all gets a second message after the first; a slashless end with a
  // "</END>" elsewhere gets only one.
  if (!m_structure.end) tellError(SeriesTexts::endTagNotFound());
  return false;
}

bool SeriesRun::checkWholeFile(bool threeDecimals) {
  // When the desk gives a reason not to start, it is told behind the refusal heading and no line
  // is checked.
  if (const QString unready = m_desk.unreadyReason(); !unready.isEmpty()) {
    fail(SeriesTexts::directTitle(), tr("AUCUN CHÈQUE N'EST IMPRIMÉ : ") + unready);
    return false;
  }
  const SeriesCheck check = SeriesCheck::of(m_lines, threeDecimals, m_desk.chequeRefusal());
  if (check.ok()) return true;
  fail(SeriesTexts::errorTitle(), SeriesTexts::refusedLines(FaultDigest::firstOf(check.texts())));
  return false;
}

// The next line becomes the current one: its cheque is filled in, or the run ends.
void SeriesRun::capture() {
  if (!running()) return;
  ++m_current;
  if (m_current >= m_lines.size()) {
    fail(SeriesTexts::errorTitle(), SeriesTexts::endTagNotFound());
    return;
  }
  const QString &line = m_lines.at(m_current);
  // Only a line with "</SOM>" fills the desk. A line that also holds "</END>" is filled and its
  // amount checked before the run finishes.
  if (hasTag(line, SeriesTags::AmountEnd)) {
    m_cheque = extractSeriesLine(line);
    m_desk.fill(m_cheque);
    if (!amountPasses()) return;
  }
  if (hasTag(line, SeriesTags::End)) {
    finish();
    return;
  }
  m_timerOn = true;
  // This depends only on the file's structure. When it holds, the first capture that does not
  // finish the run fails it, just after the timer was set on.
  if (m_structure.commentAboveEnd()) fail(SeriesTexts::errorTitle(), SeriesTexts::doubtfulEndTag());
}

bool SeriesRun::amountPasses() {
  const auto rule = brokenAmountRule(m_cheque.amount, m_threeDecimals);
  if (!rule) return true;
  fail(SeriesTexts::errorTitle(), SeriesTexts::amountMessage(m_lines.at(m_current), *rule));
  return false;
}

void SeriesRun::tick() {
  // The timer goes off and the handler is told before the pause message, which returns once seen.
  // The timer then comes back only if the run is still Running.
  if (m_pauseRequested) {
    m_timerOn = false;
    notify();
    m_tell(UserMessage::information(SeriesTexts::pauseTitle(), SeriesTexts::pauseText()));
    m_pauseRequested = false;
    m_haltedLabel.clear();
    m_timerOn = running();
    notify();
  }
  if (!running()) {
    m_timerOn = false;
    return;
  }
  processCheque();
  if (!running()) return;
  // A cheque counts only once processed without failure. Its line's tags are checked after that,
  // and a line bearing no field tag passes.
  ++m_processed;
  const QString &line = m_lines.at(m_current);
  if (const auto problem = lineTagProblem(line)) {
    fail(SeriesTexts::errorTitle(), SeriesTexts::lineMessage(line, *problem));
    return;
  }
  capture();
  notify();
}

void SeriesRun::processCheque() {
  const int number = m_processed + 1;
  if (m_mode == SeriesMode::Debug) {
    m_desk.convert();  // a refused amount is shown by the desk; the rehearsal goes on
    m_interval = kDebugInterval;
    return;
  }
  m_interval = kDirectInterval;
  // In a direct run, a refused conversion or any print status other than Printed stops the run.
  // The status names the cheque, e.g. cheque 3 of 10 after two were processed.
  if (!m_desk.convert()) {
    failWithStatus(SeriesTexts::convertFailedStatus(number, m_total));
    return;
  }
  if (m_desk.print().status != PrintOutcome::Status::Printed) {
    failWithStatus(SeriesTexts::printFailedStatus(number, m_total));
  }
}

void SeriesRun::requestPause() {
  if (!running()) return;
  m_pauseRequested = true;
  m_haltedLabel = tr("Séquence en pause...");
  notify();
}

void SeriesRun::stop() {
  m_timerOn = false;
  m_pauseRequested = false;
  if (m_phase == Phase::Running) m_phase = Phase::Stopped;
  if (m_mode == SeriesMode::Direct) m_desk.clearJournalLine();
  m_haltedLabel = tr("Séquence stoppée...");
  notify();
}

void SeriesRun::finish() {
  m_phase = Phase::Finished;
  m_timerOn = false;
  // The total is kept for the closing message and zeroed only after it, so the window sees the
  // count cleared once the user has read it.
  const int total = m_total;
  m_processed = 0;
  m_cheque = {};
  notify();
  if (m_mode == SeriesMode::Debug) {
    m_tell(UserMessage::information(SeriesTexts::debugTitle(), SeriesTexts::debugFinished(total)));
  } else {
    m_desk.clearJournalLine();
    m_tell(UserMessage::information(SeriesTexts::directTitle(), SeriesTexts::directFinished(total)));
  }
  m_total = 0;
  notify();
}

void SeriesRun::fail(const QString &title, const QString &text) {
  m_phase = Phase::Failed;
  m_timerOn = false;
  m_pauseRequested = false;
  m_haltedLabel = tr("Erreur détectée...");
  notify();
  m_tell(UserMessage::error(title, text));
}

void SeriesRun::tellError(const QString &text) {
  m_tell(UserMessage::error(SeriesTexts::errorTitle(), text));
}

// A cheque of a direct run that did not print: the desk has said why.
void SeriesRun::failWithStatus(const QString &status) {
  m_phase = Phase::Failed;
  m_timerOn = false;
  m_pauseRequested = false;
  m_haltedLabel = tr("Erreur détectée...");
  // No message is told here. The status stays, and statusText() prefers it, until the next launch
  // clears it.
  m_status = status;
  notify();
}

QString SeriesRun::blinkText(bool first) const {
  if (!m_haltedLabel.isEmpty()) return m_haltedLabel;
  if (m_mode == SeriesMode::Direct) {
    return first ? tr("Séquence d'impression") : tr("     en cours...");
  }
  return first ? tr("Séquence de débuggage") : tr("    en cours...");
}

QString SeriesRun::statusText() const {
  if (!m_status.isEmpty()) return m_status;
  if (m_phase != Phase::Running || !m_haltedLabel.isEmpty()) return {};
  const QString head = m_mode == SeriesMode::Direct ? tr("Impression en cours du chèque numéro ")
                                                    : tr("Débuggage en cours du chèque numéro ");
  // Example: a running debug run with 2 cheques processed out of 5 shows "Débuggage en cours du
  // chèque numéro 3 sur 5".
  return head + QString::number(m_processed + 1) + tr(" sur ") + QString::number(m_total);
}
