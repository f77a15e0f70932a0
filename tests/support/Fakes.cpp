/*
 * Implements the recording fakes. Scripted prompts and questions take their next answer from the
 * front of a deque, fall back to a default when it is empty, and log every call for the test to
 * inspect. FixedClock keeps its delays sorted by due time: runAfter inserts them, and advance pops
 * and runs them in order.
 */
#include "support/Fakes.h"

PromptAnswer FakePrompts::message(const QString &title, const QString &text, PromptIcon icon,
                                  PromptButtons buttons, PromptAnswer defaultAnswer) {
  shown.append({QStringLiteral("message"), title, text, icon, buttons, defaultAnswer, 0});
  if (answers.empty()) return defaultAnswer;
  const PromptAnswer answer = answers.front();
  answers.pop_front();
  return answer;
}

std::optional<QString> FakePrompts::input(const QString &title, const QString &label,
                                          const QString &initial) {
  shown.append({QStringLiteral("input"), title, label, PromptIcon::None, PromptButtons::OkCancel,
                PromptAnswer::Ok, 0});
  if (inputs.empty()) return initial;
  std::optional<QString> answer;
  // Swapping moves the scripted value out, so a std::nullopt entry comes back as no input rather
  // than falling back to initial.
  answer.swap(inputs.front());
  inputs.pop_front();
  return answer;
}

void FakePrompts::notice(const QString &title, const QString &text, int milliseconds) {
  shown.append({QStringLiteral("notice"), title, text, PromptIcon::None, PromptButtons::Ok, PromptAnswer::Ok,
                milliseconds});
}

QStringList FakePrompts::texts() const {
  QStringList out;
  for (const Shown &s : shown) out.append(s.text);
  return out;
}

QStringList FakePrompts::titles() const {
  QStringList out;
  for (const Shown &s : shown) out.append(s.title);
  return out;
}

QStringList ToldMessages::texts() const {
  QStringList out;
  for (const UserMessage &m : shown) out.append(m.text);
  return out;
}

QStringList ToldMessages::titles() const {
  QStringList out;
  for (const UserMessage &m : shown) out.append(m.title);
  return out;
}

QList<Beep> ToldMessages::beeps() const {
  QList<Beep> out;
  for (const UserMessage &m : shown) {
    if (m.beep) out.append(*m.beep);
  }
  return out;
}

Confirm ToldMessages::confirm() {
  return [this](const QString &title, const QString &question) {
    questions.append({title, question});
    if (answers.empty()) return false;
    const bool answer = answers.front();
    answers.pop_front();
    return answer;
  };
}

void FixedClock::runAfter(int milliseconds, const QObject *context, std::function<void()> task) const {
  // A negative delay counts as zero, so it falls due at the current time.
  const qint64 due = m_elapsed + qMax(0, milliseconds);
  auto at = m_delays.begin();
  while (at != m_delays.end() && at->due <= due) ++at;
  m_delays.insert(at, Delay{due, context, context != nullptr, std::move(task)});
}

void FixedClock::advance(int milliseconds) {
  const qint64 end = m_elapsed + milliseconds;
  while (!m_delays.empty() && m_delays.front().due <= end) {
    Delay delay = std::move(m_delays.front());
    m_delays.pop_front();
    // The clock steps to each delay's due time before its task runs, so now() inside the task
    // reads that time. A delay the task adds within the window runs in this same loop.
    m_at = m_at.addMSecs(delay.due - m_elapsed);
    m_elapsed = delay.due;
    if (delay.alive()) delay.task();
  }
  m_at = m_at.addMSecs(end - m_elapsed);
  m_elapsed = end;
}

int FixedClock::pending() const {
  int count = 0;
  for (const Delay &delay : m_delays) count += delay.alive() ? 1 : 0;
  return count;
}
