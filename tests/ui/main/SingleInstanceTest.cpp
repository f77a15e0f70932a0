#include <gtest/gtest.h>

#include <QUuid>

#include "support/WaitFor.h"
#include "ui/platform/SingleInstance.h"

namespace {

TEST(SingleInstance, ASecondStartAsksTheFirstToRaise) {
  const QString name = QStringLiteral("ondrevo-test-") + QUuid::createUuid().toString(QUuid::Id128);
  SingleInstance first(name);
  EXPECT_FALSE(first.notifyRunning());
  ASSERT_TRUE(first.listen());
  int raised = 0;
  QObject::connect(&first, &SingleInstance::raiseRequested, [&] { ++raised; });

  SingleInstance second(name);
  EXPECT_TRUE(second.notifyRunning());
  ASSERT_TRUE(waitFor([&] { return raised > 0; }, 2000, "the first instance to be asked to raise"));
  EXPECT_EQ(raised, 1);
}

// A restart: the ending program lets the name go before the new one starts,
// which then runs instead of raising the old window.
TEST(SingleInstance, ARestartedProgramTakesTheNameOver) {
  const QString name = QStringLiteral("ondrevo-test-") + QUuid::createUuid().toString(QUuid::Id128);
  SingleInstance ending(name);
  ASSERT_TRUE(ending.listen());
  int raised = 0;
  QObject::connect(&ending, &SingleInstance::raiseRequested, [&] { ++raised; });
  ending.stopListening();

  SingleInstance restarted(name);
  EXPECT_FALSE(restarted.notifyRunning());
  EXPECT_TRUE(restarted.listen());
  EXPECT_EQ(raised, 0);
}

}  // namespace
