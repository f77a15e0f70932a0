#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAction>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QStyleOptionGroupBox>
#include <QTabBar>
#include <QToolBar>
#include <functional>

#include "TestPaths.h"
#include "WindowHarness.h"
#include "formats/BankFormat.h"
#include "support/ViewParts.h"
#include "ui/formats/AdjustmentPages.h"
#include "ui/formats/FormatPage.h"
#include "ui/main/AdjustmentCommands.h"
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
      const bool fits = label->wordWrap()
                            ? label->heightForWidth(label->width()) <= label->height()
                            : label->fontMetrics().horizontalAdvance(shownText(label->text())) <= width;
      if (!fits) faults.append(name + QStringLiteral(" cut: ") + label->text());
    } else if (qobject_cast<const QAbstractButton *>(widget) &&
               widget->width() < widget->minimumSizeHint().width()) {
      faults.append(name + QStringLiteral(" narrow"));
    }
  }
  return faults;
}

// Every control of a page shows whole without scrolling: each stands within
// every widget around it up to the page, and a group's title within its frame.
QStringList controlsOutOfSight(const QWidget *page) {
  QStringList faults;
  for (const QWidget *widget : page->findChildren<QWidget *>()) {
    if (!widget->isVisibleTo(page) || widget->isWindow()) continue;
    for (const QWidget *around = widget->parentWidget(); around; around = around->parentWidget()) {
      if (!around->rect().contains(QRect(widget->mapTo(around, QPoint(0, 0)), widget->size()))) {
        faults.append(nameOf(widget) + QStringLiteral(" hidden by ") + nameOf(around));
        break;
      }
      if (around == page) break;
    }
    if (const auto *box = qobject_cast<const QGroupBox *>(widget)) {
      QStyleOptionGroupBox option;
      option.initFrom(box);
      option.text = box->title();
      option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
      const QRect title =
          box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, box);
      if (!box->rect().contains(title))
        faults.append(nameOf(box) + QStringLiteral(" title cut: ") + box->title());
    }
  }
  return faults;
}

// The designed heights hold at the default font; larger text may only add to them.
void expectDesignedHeight(const QWidget &window, int designed, const std::string &where = {}) {
  if (qEnvironmentVariableIsSet("ONDREVO_TEST_FONT_POINTS")) {
    EXPECT_GE(window.height(), designed) << where;
  } else {
    EXPECT_EQ(window.height(), designed) << where;
  }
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
  expectDesignedHeight(*h.window, FoldOutPanel::CollapsedHeight);
  h.open(pages->tab(OptionsPage::Control2));
  expectDesignedHeight(*h.window, FoldOutPanel::ExpandedHeight);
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

// The page of each format, open at the panel's height, with the three-line
// format's extra row, in the plain look and in each skin shipped (the first
// start applies one).
TEST(WindowLayout, EveryFormatPageShowsAllItsControlsAtThePanelsHeight) {
  LayoutHarness h;
  AdjustmentPages *pages = h.window->findChild<AdjustmentPages *>();
  auto *foldOut = h.window->findChild<FoldOutPanel *>();
  const QDir shipped(QStringLiteral(ONDREVO_SOURCE_DIR "/resources/Data"));
  QStringList looks = {QString()};
  looks += shipped.entryList({QStringLiteral("*.skn")}, QDir::Files);
  ASSERT_GT(looks.size(), 1);
  for (const QString &look : looks) {
    qApp->setStyleSheet(look.isEmpty() ? QString()
                                       : QString::fromUtf8(TempHome::readFile(shipped.filePath(look))));
    for (const BankFormat &format : bankFormats()) {
      const std::string where = format.name.toStdString() + ", " + look.toStdString();
      pages->showFormat(format.id);
      foldOut->openOn(nullptr);
      QCoreApplication::processEvents();
      expectDesignedHeight(*h.window, FoldOutPanel::ExpandedHeight, where);
      FormatPage *page = pages->formatPage(format.id);
      ASSERT_TRUE(page->isVisible()) << where;
      EXPECT_EQ(listed(controlsOutOfSight(h.window->findChild<OptionsPanel *>())), "") << where;
      EXPECT_EQ(listed(cutWidgets(page)), "") << where;
      foldOut->fold();
    }
  }
  qApp->setStyleSheet(QString());
}

}  // namespace
