/*
 * Tests the print queue side of a cheque: the question and warning built from a printer condition,
 * JobWatch's verdict over a series of job stage readings, awaitJobEnd's pauses between readings,
 * and JobFollower's clock-driven polling. A FakePrintQueue supplies queued job states, and a
 * FixedClock lets the follower test step through its intervals without real waiting.
 */
#include <gtest/gtest.h>

#include <memory>

#include "print/JobFollower.h"
#include "support/FakePrintQueue.h"
#include "support/Fakes.h"

namespace {

using Stage = JobState::Stage;
using State = PrinterCondition::State;

// Every expected question, warning and failure text below quotes this printer name.
const QString kPrinter = QStringLiteral("Bureau");

}  // namespace

// Which printer conditions stop a cheque before it is sent, and how they are named.
TEST(PrintQueue, HoldingPrinterQuestionNamesTheCondition) {
  // Idle, Processing with only low-supply reasons, and Unknown give no question. A Stopped state,
  // or any error reason even when Idle, gives one. With only paused, or no reason, the printer is
  // said to be paused. With other reasons, paused is dropped, known reasons are named in French
  // (the -report reason too), and an unknown reason is quoted as it is.
  struct Case {
    PrinterCondition condition;
    QString question;  // empty: printed without a question
  };
  const Case cases[] = {
      {{State::Idle, {}, {}}, {}},
      {{State::Processing, {QStringLiteral("media-low-report"), QStringLiteral("toner-low-warning")}, {}},
       {}},
      {{State::Unknown, {}, {}}, {}},
      {{State::Stopped, {QStringLiteral("paused")}, {}},
       QStringLiteral(
           "L'imprimante « Bureau » est en pause : le chèque attendra dans la file. Imprimer quand même ?")},
      {{State::Stopped, {}, {}},
       QStringLiteral(
           "L'imprimante « Bureau » est en pause : le chèque attendra dans la file. Imprimer quand même ?")},
      {{State::Idle, {QStringLiteral("media-empty-error")}, {}},
       QStringLiteral(
           "L'imprimante « Bureau » est arrêtée (plus de papier) : le chèque attendra dans la file. "
           "Imprimer quand même ?")},
      {{State::Stopped,
        {QStringLiteral("paused"), QStringLiteral("door-open-error"), QStringLiteral("offline-report")},
        {}},
       QStringLiteral(
           "L'imprimante « Bureau » est arrêtée (porte ouverte, hors ligne) : le chèque attendra dans la "
           "file. Imprimer quand même ?")},
      {{State::Stopped, {QStringLiteral("x-vendor-error")}, {}},
       QStringLiteral(
           "L'imprimante « Bureau » est arrêtée (x-vendor-error) : le chèque attendra dans la file. "
           "Imprimer quand même ?")},
  };
  for (const Case &c : cases) {
    EXPECT_EQ(PrintQueueTexts::holdingPrinterQuestion(kPrinter, c.condition), c.question)
        << c.condition.reasons.join(u',').toStdString();
  }
  // The warning is the question's statement with a lower-case first letter and without the final
  // question.
  EXPECT_EQ(
      PrintQueueTexts::holdingPrinterWarning(kPrinter, {State::Stopped, {QStringLiteral("paused")}, {}}),
      QStringLiteral("l'imprimante « Bureau » est en pause : le chèque attendra dans la file."));
}

// A job is followed until it ends, or until it has stayed stopped for too many readings.
TEST(PrintQueue, JobWatchEndsAtTheEndOrAfterALastingStop) {
  struct Case {
    const char *name;
    std::vector<Stage> readings;
    std::optional<Stage> verdict;  // after the last reading
  };
  // Exactly kStoppedReadings Stopped readings in a row give a Stopped verdict. stoppedThenGoing
  // has the same number of stops, but a Processing reading breaks the run, so the stops are not
  // added across it and no verdict comes.
  const std::vector<Stage> stopped(JobWatch::kStoppedReadings, Stage::Stopped);
  std::vector<Stage> stoppedThenGoing(JobWatch::kStoppedReadings - 1, Stage::Stopped);
  stoppedThenGoing.push_back(Stage::Processing);
  stoppedThenGoing.push_back(Stage::Stopped);
  const Case cases[] = {
      {"completed", {Stage::Pending, Stage::Processing, Stage::Completed}, Stage::Completed},
      {"aborted", {Stage::Pending, Stage::Aborted}, Stage::Aborted},
      {"canceled", {Stage::Held, Stage::Canceled}, Stage::Canceled},
      {"still pending", {Stage::Pending, Stage::Pending, Stage::Held}, std::nullopt},
      {"stays stopped", stopped, Stage::Stopped},
      {"stopped, then goes on", stoppedThenGoing, std::nullopt},
  };
  for (const Case &c : cases) {
    JobWatch watch;
    std::optional<JobState> verdict;
    // Only the verdict from the last reading is kept; earlier readings may return values that are
    // overwritten.
    for (Stage stage : c.readings) verdict = watch.read({stage, {}});
    EXPECT_EQ(verdict.has_value(), c.verdict.has_value()) << c.name;
    if (verdict && c.verdict) {
      EXPECT_EQ(verdict->stage, *c.verdict) << c.name;
    }
  }
}

// Waiting for a job's end pauses between readings and gives the last state.
TEST(PrintQueue, AwaitJobEndPausesBetweenReadings) {
  FakePrintQueue queue;
  queue.states = {
      {Stage::Pending, {}}, {Stage::Processing, {}}, {Stage::Aborted, QStringLiteral("papier coincé")}};
  int pauses = 0;
  // Three queued states give three readings with a pause between each pair, hence two pauses and
  // none after the final Aborted state.
  const JobState last = awaitJobEnd(queue, {kPrinter, 7}, [&pauses] { ++pauses; });
  EXPECT_EQ(last.stage, Stage::Aborted);
  EXPECT_EQ(pauses, 2);
  // The failure text names the job number and the printer and puts the state's reason in
  // parentheses.
  EXPECT_EQ(
      PrintQueueTexts::jobFailedText({kPrinter, 7}, last),
      QStringLiteral("Le travail 7 de l'imprimante « Bureau » a échoué (papier coincé) : le chèque n'est pas "
                     "imprimé."));
}

// The follower asks at each interval of its clock, quietly drops a completed
// job and reports a failed one once.
TEST(PrintQueue, FollowerReportsOnlyFailedJobs) {
  // Each case queues a job that ends on its second reading; only the canceled one counts as a
  // failure.
  struct Case {
    const char *name;
    std::deque<JobState> states;
    bool failed;
  };
  const Case cases[] = {
      {"completed", {{Stage::Processing, {}}, {Stage::Completed, {}}}, false},
      {"canceled",
       {{Stage::Pending, {}}, {Stage::Canceled, QStringLiteral("annulé par l'utilisateur")}},
       true},
  };
  for (const Case &c : cases) {
    FixedClock clock(QDateTime(QDate(2026, 12, 14), QTime(9, 0)));
    const auto queue = std::make_shared<FakePrintQueue>();
    queue->states = c.states;
    JobFollower follower(queue, clock);
    QList<int> counts;
    QList<JobState> failures;
    QObject::connect(&follower, &JobFollower::countChanged, [&counts](int count) { counts << count; });
    QObject::connect(&follower, &JobFollower::failed,
                     [&failures](const JobTicket &, const JobState &state) { failures << state; });
    // follow does not read at once: readings start only once the clock has moved on by an
    // interval.
    follower.follow({kPrinter, 3});
    EXPECT_EQ(queue->readings(), 0) << c.name;  // nothing asked before the first interval
    for (int i = 0; i < 3; ++i) {
      clock.advance(JobFollower::kIntervalMilliseconds);
      ASSERT_TRUE(follower.waitForAnswers(60000)) << c.name;
    }
    // The count rises to 1 when the job is followed and drops to 0 when it ends. Three intervals
    // pass, but after the end the job is no longer read, so there are only two readings.
    EXPECT_EQ(counts, (QList<int>{1, 0})) << c.name;
    EXPECT_EQ(failures.size(), c.failed ? 1 : 0) << c.name;
    EXPECT_EQ(queue->readings(), 2) << c.name;  // no reading after the end
  }
}
