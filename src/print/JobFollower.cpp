/*
 * Follows print jobs until they end. JobWatch counts consecutive Stopped readings, so a job that
 * stays stopped five readings in a row is treated as ended. awaitJobEnd polls on the caller's
 * thread. JobFollower instead asks the clock to call ask after each interval. ask reads the queue
 * on a pool thread and hands the result back through a QPromise and QFutureWatcher. take then
 * either schedules another reading or drops the job and reports any end other than Completed. Each
 * followed job has at most one question in flight, and waitForAnswers can collect those answers
 * synchronously.
 */
#include "print/JobFollower.h"

#include <QPromise>
#include <QSemaphore>
#include <QThreadPool>
#include <algorithm>

#include "base/Clock.h"

std::optional<JobState> JobWatch::read(const JobState &state) {
  if (state.ended()) return state;
  // Any reading other than Stopped resets the count, so stopped, printing, stopped restarts from
  // one.
  m_stoppedReadings = state.stage == JobState::Stage::Stopped ? m_stoppedReadings + 1 : 0;
  if (m_stoppedReadings >= kStoppedReadings) return state;
  return std::nullopt;
}

JobState awaitJobEnd(const PrintQueue &queue, const JobTicket &job, const std::function<void()> &pause) {
  JobWatch watch;
  for (;;) {
    if (const std::optional<JobState> last = watch.read(queue.jobState(job))) return *last;
    pause();
  }
}

// One question on its way: the answer, and a count released once it is there.
struct JobFollower::Question {
  QPromise<JobState> promise;
  QSemaphore answered;
};

struct JobFollower::Followed {
  JobTicket job;
  JobWatch watch;
  std::shared_ptr<Question> question;
  QFutureWatcher<JobState> *watcher = nullptr;
};

JobFollower::JobFollower(std::shared_ptr<PrintQueue> queue, const Clock &clock, QObject *parent)
    : QObject(parent), m_queue(std::move(queue)), m_clock(clock) {}

JobFollower::~JobFollower() {
  // Deleting the watchers cuts off delivery; pool tasks still running keep their Question and
  // queue alive through shared pointers.
  for (const auto &followed : m_jobs) delete followed->watcher;  // answers still to come are dropped
}

void JobFollower::follow(const JobTicket &job) {
  if (!job.sent() || find(job)) return;
  m_jobs.push_back(std::make_unique<Followed>(Followed{job, {}, {}, nullptr}));
  emit countChanged(count());
  schedule(job);
}

JobFollower::Followed *JobFollower::find(const JobTicket &job) {
  const auto found = std::find_if(m_jobs.begin(), m_jobs.end(),
                                  [&job](const auto &followed) { return followed->job == job; });
  return found == m_jobs.end() ? nullptr : found->get();
}

void JobFollower::schedule(const JobTicket &job) {
  m_clock.runAfter(kIntervalMilliseconds, this, [this, job] { ask(job); });
}

void JobFollower::ask(const JobTicket &job) {
  Followed *followed = find(job);
  // A job already dropped, or one whose previous question is still out, is not asked again.
  if (!followed || followed->watcher) return;
  auto question = std::make_shared<Question>();
  followed->question = question;
  followed->watcher = new QFutureWatcher<JobState>(this);
  QFutureWatcher<JobState> *watcher = followed->watcher;
  connect(watcher, &QFutureWatcher<JobState>::finished, this, [this, job, watcher] {
    Followed *asked = find(job);
    // Ignores a stale watcher left for a job that waitForAnswers already handled, and a future
    // that finished without a result.
    if (!asked || asked->watcher != watcher || watcher->future().resultCount() == 0) return;
    const JobState state = watcher->future().resultAt(0);
    watcher->deleteLater();
    asked->watcher = nullptr;
    asked->question.reset();
    take(job, state);
  });
  question->promise.start();
  watcher->setFuture(question->promise.future());
  // The question and the queue are captured by shared pointer, so the pool thread can finish after
  // the job or the follower is gone.
  QThreadPool::globalInstance()->start([question, queue = m_queue, job] {
    question->promise.addResult(queue->jobState(job));
    // Released after addResult and before finish: a waiter that acquires it knows the result is
    // there, and then waits for finish.
    question->answered.release();
    question->promise.finish();
  });
}

void JobFollower::take(const JobTicket &job, const JobState &state) {
  Followed *followed = find(job);
  if (!followed) return;
  const std::optional<JobState> last = followed->watch.read(state);
  // No end yet: the next reading is scheduled from here, so readings of one job never overlap.
  if (!last) {
    schedule(job);
    return;
  }
  m_jobs.erase(
      std::remove_if(m_jobs.begin(), m_jobs.end(), [&job](const auto &other) { return other->job == job; }),
      m_jobs.end());
  emit countChanged(count());
  if (last->stage != JobState::Stage::Completed) emit failed(job, *last);
}

bool JobFollower::waitForAnswers(int milliseconds) {
  // Questions are collected first because take erases entries from m_jobs while the loop runs.
  std::vector<std::pair<JobTicket, std::shared_ptr<Question>>> asked;
  for (const auto &followed : m_jobs) {
    if (followed->question) asked.emplace_back(followed->job, followed->question);
  }
  for (const auto &[job, question] : asked) {
    if (!question->answered.tryAcquire(1, milliseconds)) return false;
    // Given back at once so the count stays available for any later waiter.
    question->answered.release();
    Followed *followed = find(job);
    if (!followed || followed->question != question) continue;
    question->promise.future().waitForFinished();
    const JobState state = question->promise.future().resultAt(0);
    // Disconnecting stops the finished handler from delivering the same answer a second time.
    followed->watcher->disconnect(this);
    followed->watcher->deleteLater();
    followed->watcher = nullptr;
    followed->question.reset();
    take(job, state);
  }
  return true;
}
