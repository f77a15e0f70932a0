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

}  // namespace
