#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAction>
#include <QLabel>
#include <QTabBar>
#include <QToolBar>
#include <functional>

#include "WindowHarness.h"
#include "ui/main/FoldOutPanel.h"
#include "ui/main/OptionsPanel.h"
#include "ui/main/PrintCommands.h"
#include "ui/print/StubPanel.h"

namespace {

// The faults found, one string, empty when there is none.
std::string listed(const QStringList &faults) {
  return faults.join(QStringLiteral("; ")).toStdString();
}

QString nameOf(const QWidget *widget) {
  return QString::fromLatin1(widget->metaObject()->className()) + u' ' + widget->objectName();
}

// The parts of the window stand apart and inside it: the stub, the face, the
// band "Format en cours" with its buttons, the account band, the fold-out pages.
QStringList overlapsInWindow(const MainWindow &window) {
  QStringList faults;
  const QWidget *central = window.centralWidget();
  QList<const QWidget *> parts;
  for (const QWidget *part : central->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
    if (part->isVisible() && !part->isWindow()) parts.append(part);
  }
  for (qsizetype i = 0; i < parts.size(); ++i) {
    if (!central->rect().contains(parts[i]->geometry()))
      faults.append(nameOf(parts[i]) + QStringLiteral(" out"));
    for (qsizetype j = i + 1; j < parts.size(); ++j) {
      if (parts[i]->geometry().intersects(parts[j]->geometry()))
        faults.append(nameOf(parts[i]) + QStringLiteral(" over ") + nameOf(parts[j]));
    }
  }
  return faults;
}

// Every widget of a page stands inside its parent, at least as large as it
// must be, and a label's text fits its width (or its height, when it wraps).
QStringList cutWidgets(const QWidget *page) {
  QStringList faults;
  for (const QWidget *widget : page->findChildren<QWidget *>()) {
    if (!widget->isVisibleTo(page) || widget->isWindow()) continue;
    if (qobject_cast<const QTabBar *>(widget->parentWidget())) continue;  // the tabs' scroll buttons
    const QString name = nameOf(widget);
    // What scrolls in a scroll area may be larger than its viewport.
    const bool scrolled = qobject_cast<const QAbstractScrollArea *>(widget->parentWidget()->parentWidget());
    if (!scrolled && !widget->parentWidget()->rect().contains(widget->geometry()))
      faults.append(name + QStringLiteral(" out"));
    if (const auto *label = qobject_cast<const QLabel *>(widget)) {
      const int width = label->contentsRect().width();
      const bool fits = label->wordWrap() ? label->heightForWidth(label->width()) <= label->height()
                                          : label->fontMetrics().horizontalAdvance(label->text()) <= width;
      if (!fits) faults.append(name + QStringLiteral(" cut: ") + label->text());
    } else if (qobject_cast<const QAbstractButton *>(widget) &&
               widget->width() < widget->minimumSizeHint().width()) {
      faults.append(name + QStringLiteral(" narrow"));
    }
  }
  return faults;
}

struct LayoutHarness : WindowHarness {
  LayoutHarness() : WindowHarness("[CHOIX BANQUE]\r\nBanque=4\r\n") {
    // Every message of the pages is written: the lengths measured, the figures.
    fill(QStringLiteral("1234,56"), QStringLiteral("DUPONT"));
    QCoreApplication::processEvents();
  }
  void includeStub(bool included) {
    window->findChild<StubPanel *>()->setStubIncluded(included);
    QCoreApplication::processEvents();
  }
  void open(QWidget *page) {
    window->findChild<FoldOutPanel *>()->toggle(page);
    QCoreApplication::processEvents();
  }
};

TEST(WindowLayout, FoldedAndOpenWithOrWithoutTheStub) {
  LayoutHarness h;
  OptionsPanel *pages = h.window->findChild<OptionsPanel *>();
  for (const bool stub : {false, true}) {
    h.includeStub(stub);
    EXPECT_EQ(listed(overlapsInWindow(*h.window)), "") << "folded, stub " << stub;
    for (int i = 0; i < pages->count(); ++i) {
      h.open(pages->widget(i));
      ASSERT_TRUE(h.window->findChild<FoldOutPanel *>()->isOpen());
      const std::string where = pages->tabText(i).toStdString() + (stub ? ", stub" : "");
      EXPECT_EQ(listed(overlapsInWindow(*h.window)), "") << where;
      EXPECT_EQ(listed(cutWidgets(pages->widget(i))), "") << where;
      h.window->findChild<FoldOutPanel *>()->fold();
      QCoreApplication::processEvents();
    }
  }
  // Without the stub the designed heights hold.
  h.includeStub(false);
  EXPECT_EQ(h.window->height(), FoldOutPanel::CollapsedHeight);
  h.open(pages->tab(OptionsPage::Control2));
  EXPECT_EQ(h.window->height(), FoldOutPanel::ExpandedHeight);
}

// The pre-print panel, the launchers window and the print preview open
// centred on the main window, wherever it stands, with their tool bars whole.
// Their place is set explicitly, so that a window manager keeps it rather than
// choosing one of its own.
TEST(WindowPlaces, DialogsOpenCentredOnTheMainWindow) {
  struct Case {
    const char *name;
    std::function<void(MainWindow &)> open;
  };
  const std::vector<Case> cases = {
      {"pre-print panel", [](MainWindow &w) { w.findChild<PrintCommands *>()->printCommand(); }},
      {"launchers window",
       [](MainWindow &w) { w.findChild<QAction *>(QStringLiteral("ItemMemoryProgrLance"))->trigger(); }},
      {"print preview", [](MainWindow &w) { w.findChild<PrintCommands *>()->previewCheque(); }},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    WindowHarness h("[CHOIX BANQUE]\r\nBanque=4\r\n");
    h.window->move(40, 60);
    h.fill(QStringLiteral("12"), QStringLiteral("DUPONT"));
    QPoint centre;
    bool placed = false;
    QStringList cutBars;
    whenModal([&centre, &placed, &cutBars](QWidget *modal) {
      centre = modal->frameGeometry().center();
      placed = modal->testAttribute(Qt::WA_Moved);
      for (const QToolBar *bar : modal->findChildren<QToolBar *>()) {
        const QRect inModal(bar->mapTo(modal, QPoint()), bar->size());
        if (!modal->rect().contains(inModal) || bar->width() < bar->sizeHint().width())
          cutBars.append(bar->objectName());
      }
      modal->close();
    });
    c.open(*h.window);
    const QPoint expected = h.window->frameGeometry().center();
    // A window manager's frame, unknown before the first showing, may shift it a little.
    EXPECT_LE((centre - expected).manhattanLength(), 12) << centre.x() << ',' << centre.y();
    EXPECT_TRUE(placed);
    EXPECT_EQ(listed(cutBars), "");
  }
}

}  // namespace
