#include <gtest/gtest.h>

#include <QApplication>

#include "support/Fakes.h"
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
  FixedClock clock{QDateTime(QDate(2026, 12, 12), QTime(10, 30))};
  QtPrompts prompts(clock);
  // Each event handled meanwhile notes whether the notice shows, then moves
  // the clock on.
  QList<bool> shownAtSteps;
  for (const int step : {149, 1}) {
    QMetaObject::invokeMethod(
        qApp,
        [&, step] {
          shownAtSteps.append(noticeShown(title));
          clock.advance(step);
        },
        Qt::QueuedConnection);
  }
  prompts.notice(title, QStringLiteral("Exportation réussie."), 150);
  EXPECT_EQ(shownAtSteps, (QList<bool>{true, true}));
  EXPECT_FALSE(noticeShown(title));
}

}  // namespace
