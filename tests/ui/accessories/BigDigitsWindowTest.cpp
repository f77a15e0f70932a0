/*
 * Checks that the big-digit window has a fixed size, frameless and no-focus flags and a rounded
 * mask. A click without movement must emit clicked once. A press, move and release must move the
 * window by the pointer's travel without another click.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>

#include "ui/accessories/BigDigitsWindow.h"

namespace {

TEST(BigDigitsWindow, RoundedFramelessAndLeavesTheKeyboardElsewhere) {
  BigDigitsWindow display;
  display.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&display));
  EXPECT_EQ(display.size(), QSize(638, 137));
  EXPECT_TRUE(display.windowFlags().testFlag(Qt::FramelessWindowHint));
  EXPECT_TRUE(display.windowFlags().testFlag(Qt::WindowDoesNotAcceptFocus));
  // The corner pixel lies outside the mask and the centre (319, 68 of 638 by 137) inside it, so
  // the corners are cut.
  EXPECT_FALSE(display.mask().contains(QPoint(1, 1)));
  EXPECT_TRUE(display.mask().contains(QPoint(319, 68)));
}

TEST(BigDigitsWindow, AClickIsAClickAndADragMovesTheWindow) {
  BigDigitsWindow display;
  display.move(100, 100);
  display.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&display));
  QSignalSpy clicks(&display, &BigDigitsWindow::clicked);
  QTest::mouseClick(&display, Qt::LeftButton, Qt::NoModifier, QPoint(300, 60));
  EXPECT_EQ(clicks.size(), 1);

  const QPoint start = display.pos();
  QTest::mousePress(&display, Qt::LeftButton, Qt::NoModifier, QPoint(300, 60));
  // Sent directly with the left button held; the pointer goes from (300, 60) to (340, 90), a
  // travel of (40, 30).
  QMouseEvent move(QEvent::MouseMove, QPointF(340, 90), display.mapToGlobal(QPointF(340, 90)), Qt::NoButton,
                   Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&display, &move);
  QTest::mouseRelease(&display, Qt::LeftButton, Qt::NoModifier, QPoint(340, 90));
  EXPECT_EQ(clicks.size(), 1);
  // Without a system move (offscreen), the window follows the pointer itself.
  EXPECT_EQ(display.pos(), start + QPoint(40, 30));
}

}  // namespace
