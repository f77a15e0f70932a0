#include <gtest/gtest.h>

#include <QApplication>
#include <QEvent>
#include <QStringList>
#include <QWidget>

#include "WindowHarness.h"

namespace {

// Names every top-level widget that is shown, but the main window.
class WindowShowSpy : public QObject {
 public:
  QStringList shown;

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override {
    if (event->type() == QEvent::Show) {
      auto *widget = qobject_cast<QWidget *>(watched);
      if (widget && widget->isWindow() && widget->objectName() != QStringLiteral("Form1")) {
        shown.append(QStringLiteral("%1 \"%2\" %3x%4")
                         .arg(QString::fromLatin1(widget->metaObject()->className()), widget->objectName())
                         .arg(widget->width())
                         .arg(widget->height()));
      }
    }
    return QObject::eventFilter(watched, event);
  }
};

// The start opens the main window and nothing else: no widget without a
// parent is shown on the way, even for an instant.
TEST(StartWindows, OnlyTheMainWindowAppears) {
  WindowShowSpy spy;
  qApp->installEventFilter(&spy);
  WindowHarness harness;
  QCoreApplication::processEvents();
  qApp->removeEventFilter(&spy);

  EXPECT_TRUE(spy.shown.isEmpty()) << spy.shown.join(QStringLiteral(", ")).toStdString();
  QStringList visible;
  for (QWidget *widget : QApplication::topLevelWidgets()) {
    if (widget->isVisible() && widget != harness.window.get()) visible.append(widget->objectName());
  }
  EXPECT_TRUE(visible.isEmpty()) << visible.join(QStringLiteral(", ")).toStdString();
}

}  // namespace
