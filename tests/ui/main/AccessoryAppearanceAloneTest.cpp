/*
 * Checks that AccessoryCommands and AppearanceCommands, each built alone on a bare window, add
 * their own tool buttons, menu entries, face buttons and options page, and that their
 * tip-of-the-day entry works. BareWindow builds the face, the menus, the tool bar and the panels
 * over fake services. The tests pass its parts straight into each command object's constructor.
 * entries() reads back what was added to a menu by object name.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QSignalSpy>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "FakeServices.h"
#include "settings/AppSettings.h"
#include "support/Fakes.h"
#include "support/TempHome.h"
#include "ui/accessories/BigDigitsPage.h"
#include "ui/accessories/TipDialog.h"
#include "ui/journal/AccountBand.h"
#include "ui/main/AccessoryCommands.h"
#include "ui/main/AppearanceCommands.h"
#include "ui/main/ChequeFacePanel.h"
#include "ui/main/FoldOutPanel.h"
#include "ui/main/OptionsPanel.h"

namespace {

// A bare main window with the face, its menus and tool bar, and fake ports.
struct BareWindow : FakeServices {
  AppSettings settings;
  QMainWindow window;
  QWidget *central = new QWidget(&window);
  ChequeFacePanel *face = new ChequeFacePanel(central);
  QMenu *optionsMenu = new QMenu(&window);
  QMenu *faceMenu = new QMenu(&window);
  QToolBar *toolBar = window.addToolBar(QStringLiteral("Outils"));
  QVBoxLayout *layout = new QVBoxLayout(central);
  OptionsPanel *pages = new OptionsPanel;
  // The fold-out panel is handed the options menu, the face, the page panel and the layout it adds
  // its own widgets to.
  FoldOutPanel *foldOut = new FoldOutPanel(&window, optionsMenu, face, pages, layout);
  AccountBand *band = new AccountBand(central);

  BareWindow() {
    // Before the fold-out panel's buttons.
    layout->insertWidget(0, face);
    layout->insertWidget(1, band);
    layout->insertWidget(2, pages);
    window.setCentralWidget(central);
  }
  MainWindowServices services() {
    MainWindowServices s = fakeServices();
    // Turns the start-up tip off, so the only tip the tests see is the one they trigger.
    s.tipAtStart = false;
    return s;
  }
  QStringList entries(const QMenu *menu) const {
    QStringList texts;
    // Object names, not captions, so the checks do not depend on the visible menu texts.
    for (const QAction *action : menu->actions()) texts.append(action->objectName());
    return texts;
  }
};

TEST(AccessoryCommands, BuiltAloneItAddsItsButtonsAndEndsTheHelpWithTheTip) {
  BareWindow w;
  AccessoryCommands accessories(w.settings, w.services(), &w.window, w.face,
                                {w.toolBar, w.optionsMenu, w.faceMenu});
  QList<QToolButton *> buttons;
  for (QAction *action : w.toolBar->actions()) {
    // widgetForAction gives the widget behind each tool bar action, and the cast keeps only tool
    // buttons; exactly two are expected, info before help.
    if (auto *button = qobject_cast<QToolButton *>(w.toolBar->widgetForAction(action)))
      buttons.append(button);
  }
  ASSERT_EQ(buttons.size(), 2);
  EXPECT_EQ(buttons[0]->objectName(), QStringLiteral("btnInfos"));
  EXPECT_EQ(buttons[1]->objectName(), QStringLiteral("btnAide"));
  EXPECT_FALSE(buttons[1]->icon().isNull());
  EXPECT_TRUE(w.entries(w.optionsMenu).contains(QStringLiteral("ItemSauvegardeINI")));
  EXPECT_TRUE(w.entries(w.faceMenu).contains(QStringLiteral("ItemCalculatrice")));
  // The first launch button is added onto the face itself, not the tool bar.
  EXPECT_NE(w.face->findChild<QToolButton *>(QStringLiteral("BtnLance1")), nullptr);

  // The spy must exist before the entry is triggered, or the emission would not be counted.
  QSignalSpy tip(&accessories, &AccessoryCommands::tipRequested);
  const QList<QAction *> help = accessories.helpMenu()->actions();
  ASSERT_FALSE(help.isEmpty());
  EXPECT_EQ(help.constLast()->objectName(), QStringLiteral("ppmAstuceDuJour"));
  EXPECT_EQ(help.constLast()->text(), QStringLiteral("Astuce du jour"));
  help.constLast()->trigger();
  EXPECT_EQ(tip.count(), 1);
}

TEST(AppearanceCommands, BuiltAloneItAddsItsEntriesAndTheTipOpensFromTheFaceMenu) {
  BareWindow w;
  // A local action stands for the sounds entry, and the last member of the bundle is left empty.
  QAction soundsEntry;
  AppearanceCommands appearance(
      w.settings, w.services(),
      {&w.window, w.face, w.foldOut, w.optionsMenu, w.band, w.faceMenu, &soundsEntry, {}});
  EXPECT_TRUE(w.entries(w.optionsMenu).contains(QStringLiteral("ppmBigAffichage")));
  EXPECT_NE(w.face->findChild<QToolButton *>(QStringLiteral("BtnLoadSkin")), nullptr);
  // The big-digits page is appended as the last tab of the options panel.
  EXPECT_EQ(w.pages->tabText(w.pages->count() - 1), BigDigitsPage::tabTitle());
  ASSERT_FALSE(w.faceMenu->actions().isEmpty());
  QAction *tipEntry = w.faceMenu->actions().constLast();
  EXPECT_EQ(tipEntry->objectName(), QStringLiteral("ppmAstuceDuJour"));
  // Triggering the entry from the face menu makes a TipDialog child of the window; it is closed so
  // it does not outlive the test.
  tipEntry->trigger();
  auto *tip = w.window.findChild<TipDialog *>();
  ASSERT_NE(tip, nullptr);
  EXPECT_TRUE(tip->isVisible());
  tip->close();
}

}  // namespace
