#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>

#include "ui/platform/QtPorts.h"

namespace {

bool noticeShown(const QString &title) {
  for (const QWidget *w : QApplication::topLevelWidgets()) {
    if (w->isVisible() && w->windowTitle() == title) return true;
  }
  return false;
}

// A passing notice stays up for its whole time while the program goes on
// handling events, then goes away.
TEST(QtPrompts, NoticeStaysItsTimeWhileEventsAreHandled) {
  const QString title = QStringLiteral("Ondrevo - Gestion d'exportation...");
  QtPrompts prompts;
  int ticks = 0;
  bool shownMeanwhile = false;
  QTimer ticker;
  ticker.setInterval(10);
  QObject::connect(&ticker, &QTimer::timeout, [&] {
    ++ticks;
    shownMeanwhile = shownMeanwhile || noticeShown(title);
  });
  ticker.start();

  QElapsedTimer elapsed;
  elapsed.start();
  prompts.notice(title, QStringLiteral("Exportation réussie."), 150);
  EXPECT_GE(elapsed.elapsed(), 150);
  EXPECT_GT(ticks, 0);
  EXPECT_TRUE(shownMeanwhile);
  EXPECT_FALSE(noticeShown(title));
}

}  // namespace
