#pragma once

#include <QFutureWatcher>
#include <QObject>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "print/PrintQueue.h"

class Clock;

// The reading of one job's successive states: the state it ended in, or
// stopped for too many readings in a row; nothing while it goes on.
class JobWatch {
 public:
  // Readings a job may stay stopped before it counts as failed.
  static constexpr int kStoppedReadings = 5;

  std::optional<JobState> read(const JobState &state);

 private:
  int m_stoppedReadings = 0;
};

// Follows a job to its end, asking its state after each pause; returns the
// last state read: ended, or stopped for too long.
JobState awaitJobEnd(const PrintQueue &queue, const JobTicket &job, const std::function<void()> &pause);

// Follows sent jobs without blocking its thread: every interval of the clock
// the state of each job is asked on a thread of the pool, and the answer
// comes back on the follower's thread. A job that completes is dropped
// quietly; one canceled, aborted or stopped too long is reported by failed().
class JobFollower : public QObject {
  Q_OBJECT
 public:
  static constexpr int kIntervalMilliseconds = 1000;

  JobFollower(std::shared_ptr<PrintQueue> queue, const Clock &clock, QObject *parent = nullptr);
  ~JobFollower() override;
  JobFollower(const JobFollower &) = delete;
  JobFollower &operator=(const JobFollower &) = delete;

  void follow(const JobTicket &job);
  // Jobs not ended yet.
  int count() const { return int(m_jobs.size()); }
  PrintQueue &queue() { return *m_queue; }
  // Waits at most milliseconds for the answers asked; those come are delivered first.
  bool waitForAnswers(int milliseconds);

 signals:
  void failed(const JobTicket &job, const JobState &state);
  void countChanged(int count);

 private:
  struct Followed;
  struct Question;
  void schedule(const JobTicket &job);
  void ask(const JobTicket &job);
  void take(const JobTicket &job, const JobState &state);
  Followed *find(const JobTicket &job);

  std::shared_ptr<PrintQueue> m_queue;
  const Clock &m_clock;
  std::vector<std::unique_ptr<Followed>> m_jobs;
};
