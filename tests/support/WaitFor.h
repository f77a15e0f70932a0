#pragma once

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>
#include <string>

// Polls a condition, handling events in between, until it holds or the time is
// up; for what happens outside the test's hands (another process, a socket),
// never for the program's own delays, which tests step on a FixedClock. A
// failure names what was awaited:
//   ASSERT_TRUE(waitFor([&] { return ready; }, 5000, "the server to start"));
template <typename Condition>
::testing::AssertionResult waitFor(Condition condition, int timeoutMilliseconds, const std::string &what) {
  const QDeadlineTimer deadline(timeoutMilliseconds);
  while (!condition()) {
    if (deadline.hasExpired()) {
      return ::testing::AssertionFailure()
             << "gave up after " << timeoutMilliseconds << " ms waiting for " << what;
    }
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    QThread::msleep(10);
  }
  return ::testing::AssertionSuccess();
}
