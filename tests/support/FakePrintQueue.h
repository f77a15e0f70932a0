#pragma once

#include <QMutex>
#include <QStringList>
#include <deque>

#include "print/PrintQueue.h"

// A print system whose printer condition is set by the test and whose jobs
// go through the states it scripts; the last state repeats. Safe to ask from
// the pool's threads.
class FakePrintQueue final : public PrintQueue {
 public:
  PrinterCondition printerCondition(const QString &) const override {
    QMutexLocker lock(&m_mutex);
    return condition;
  }
  int submitPdf(const QString &printer, const QString &, const QString &, int, QString *) override {
    QMutexLocker lock(&m_mutex);
    submitted << printer;
    return int(submitted.size());
  }
  JobState jobState(const JobTicket &) const override {
    QMutexLocker lock(&m_mutex);
    ++m_readings;
    if (states.size() > 1) {
      JobState next = states.front();
      states.pop_front();
      return next;
    }
    return states.empty() ? JobState{JobState::Stage::Processing, {}} : states.front();
  }
  void cancelJob(const JobTicket &job) override {
    QMutexLocker lock(&m_mutex);
    cancelled << job.id;
  }
  int readings() const {
    QMutexLocker lock(&m_mutex);
    return m_readings;
  }

  PrinterCondition condition{PrinterCondition::State::Idle, {}, {}};
  mutable std::deque<JobState> states;
  QStringList submitted;
  QList<int> cancelled;

 private:
  mutable QMutex m_mutex;
  mutable int m_readings = 0;
};
