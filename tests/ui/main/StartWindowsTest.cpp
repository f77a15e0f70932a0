#include <gtest/gtest.h>

#include <QApplication>
#include <QEvent>
#include <QFontComboBox>
#include <QFontDatabase>
#include <QStringList>
#include <QWidget>

#include "WindowHarness.h"
#include "ui/formats/FormatPage.h"
#include "ui/lists/ListDropDown.h"
#include "ui/main/FoldOutPanel.h"
#include "ui/main/OptionsPanel.h"
#include "ui/print/AdvancedPages.h"
#include "ui/print/BackOptionsPage.h"
#include "ui/print/BackPanel.h"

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

// What is hidden costs nothing at start: the format pages, the list drop-downs
// and the list of every installed font are made when first shown, and then
// show the stored choices.
TEST(StartWindows, TheFoldedPagesAreMadeWhenFirstShown) {
  struct Case {
    const char *defaultFont;
    bool listShown;
  };
  const QString family = QFontDatabase::families().constLast();
  for (const Case c : {Case{"1", false}, Case{"0", true}}) {
    SCOPED_TRACE(c.defaultFont);
    WindowHarness h("[CHOIX BANQUE]\r\nBanque=4\r\n[SHOW]\r\nFontName=" + family.toUtf8() +
                    "\r\nFontDefault=" + c.defaultFont + "\r\n");
    QCoreApplication::processEvents();
    EXPECT_EQ(h.window->findChild<QFontComboBox *>(), nullptr);
    EXPECT_EQ(h.window->findChild<FormatPage *>(), nullptr);
    EXPECT_EQ(h.window->findChild<ListDropDown *>(), nullptr);
    EXPECT_EQ(h.window->findChild<OffsetPage *>(), nullptr);
    EXPECT_EQ(h.window->findChild<BackPanel *>(), nullptr);
    EXPECT_EQ(h.window->findChild<BackOptionsPage *>(), nullptr);

    h.window->foldOutPanel()->toggle(h.window->optionsPanel()->fontPage);
    const auto *list = h.window->findChild<QFontComboBox *>();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->isVisible(), c.listShown);
    if (c.listShown) {
      EXPECT_EQ(list->currentFont().family(), family);
    }

    OptionsPanel *pages = h.window->optionsPanel();
    for (int i = 0; i < pages->count(); ++i) {
      if (pages->tabText(i) == QStringLiteral("Paramètres avancés"))
        h.window->foldOutPanel()->toggle(pages->widget(i));
    }
    EXPECT_NE(h.window->findChild<AdvancedPage *>(), nullptr);
    EXPECT_EQ(h.window->findChild<Advanced2Page *>(), nullptr);
  }
}

}  // namespace
