#include "ui/platform/SingleInstance.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QUuid>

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
  for (int i = 0; i < 200 && raised == 0; ++i) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  EXPECT_EQ(raised, 1);
}

}  // namespace
