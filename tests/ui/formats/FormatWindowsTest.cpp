/*
 * Exercises the menu of bank formats and the chooser window through their public calls and
 * signals. The FormatMenu tests check three things: entries follow formatMenuOrder(); triggering
 * an entry only emits formatChosen or homeChosen, while the check mark moves only through
 * setCurrent; and adaptable captions are rebuilt from a label source on aboutToShow. The Chooser
 * fixture builds a DefaultBankDialog whose hooks write into the fixture's fields, so each test
 * reads those fields to see what the dialog asked of the main window. The calls run in this order:
 * construction, chooseFormat, checkChoice, then checkClosing.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include "support/Fakes.h"
#include "ui/formats/DefaultBankDialog.h"
#include "ui/formats/FormatMenu.h"

namespace {

// Collects the checked actions in menu order, so comparing with a one-element list proves both
// which entry is marked and that no other is.
QList<QAction *> checkedEntries(const FormatMenu &menu) {
  QList<QAction *> out;
  for (QAction *a : menu.actions()) {
    if (a->isChecked()) out.append(a);
  }
  return out;
}

TEST(FormatMenu, EntriesInMenuOrder) {
  FormatMenu menu;
  const QList<QAction *> actions = menu.actions();
  // The action count must equal the order table's size, separators included, because the loop
  // pairs actions[i] with formatMenuOrder()[i].
  ASSERT_EQ(actions.size(), qsizetype(formatMenuOrder().size()));
  EXPECT_EQ(actions[0], menu.homeAction());
  EXPECT_EQ(actions[0]->text(), QStringLiteral("Accueil du choix de votre format bancaire de chèques..."));
  for (size_t i = 0; i < formatMenuOrder().size(); ++i) {
    const FormatMenuItem &item = formatMenuOrder()[i];
    QAction *a = actions[qsizetype(i)];
    // Separator rows must map to separator actions and every other row to a non-separator, so this
    // comparison holds in both directions.
    EXPECT_EQ(a->isSeparator(), item.kind == FormatMenuItem::Kind::Separator);
    if (item.kind == FormatMenuItem::Kind::Format) {
      EXPECT_EQ(a, menu.formatAction(item.format));
      EXPECT_EQ(a->text(), bankFormat(item.format).menuEntry);
    }
  }
  EXPECT_TRUE(checkedEntries(menu).isEmpty());  // nothing checked before the start-up ends
}

TEST(FormatMenu, CheckMarkFollowsSetCurrentOnly) {
  FormatMenu menu;
  QSignalSpy formats(&menu, &FormatMenu::formatChosen);
  QSignalSpy home(&menu, &FormatMenu::homeChosen);
  // setCurrent is the call that moves the mark; here it puts the mark on BNP before any entry is
  // triggered.
  menu.setCurrent(FormatChoice::of(FormatId::BNP));
  EXPECT_EQ(checkedEntries(menu), QList<QAction *>{menu.formatAction(FormatId::BNP)});

  // Picking an entry asks for the selection; the mark waits for setCurrent.
  menu.formatAction(FormatId::CESU)->trigger();
  ASSERT_EQ(formats.size(), 1);
  // The first emission's first argument carries the picked FormatId, read back as that enum.
  EXPECT_EQ(formats[0][0].value<FormatId>(), FormatId::CESU);
  EXPECT_EQ(checkedEntries(menu), QList<QAction *>{menu.formatAction(FormatId::BNP)});
  menu.setCurrent(FormatChoice::of(FormatId::CESU));
  EXPECT_EQ(checkedEntries(menu), QList<QAction *>{menu.formatAction(FormatId::CESU)});

  // The home entry ignored (chooser open): the mark stays on the format.
  menu.homeAction()->trigger();
  EXPECT_EQ(home.size(), 1);
  EXPECT_EQ(checkedEntries(menu), QList<QAction *>{menu.formatAction(FormatId::CESU)});
  // FormatChoice::home() selects the home entry, so the mark leaves CESU and only the home action
  // is checked.
  menu.setCurrent(FormatChoice::home());
  EXPECT_EQ(checkedEntries(menu), QList<QAction *>{menu.homeAction()});

  // Clicking the checked entry again keeps it checked.
  menu.homeAction()->trigger();
  EXPECT_EQ(checkedEntries(menu), QList<QAction *>{menu.homeAction()});
}

TEST(FormatMenu, AdaptableCaptionsAreRebuiltBeforeOpening) {
  FormatMenu menu;
  AdaptableLabels labels;
  labels.adaptable1 = QStringLiteral("Crédit & Cie");
  // The lambda captures labels by reference, so later edits to labels are picked up at the next
  // aboutToShow without calling setLabelSource again.
  menu.setLabelSource([&labels] { return labels; });
  emit menu.aboutToShow();
  // The ampersand is doubled in the caption, so "Crédit & Cie" shows a literal & rather than a
  // shortcut marker. Adaptable2, left empty, keeps its default caption.
  EXPECT_EQ(menu.formatAction(FormatId::Adaptable1)->text(), QStringLiteral("Format Crédit && Cie"));
  EXPECT_EQ(menu.formatAction(FormatId::Adaptable2)->text(), QStringLiteral("Format Adaptable 2 [ = ]"));
  labels.adaptable2 = QStringLiteral("Autre");
  emit menu.aboutToShow();
  EXPECT_EQ(menu.formatAction(FormatId::Adaptable2)->text(), QStringLiteral("Format Autre"));
  // Worked case: (300, 200) gives (200, 227), which is 100 to the left and 27 down.
  EXPECT_EQ(FormatMenu::toolbarPopupPosition(QPoint(300, 200)), QPoint(200, 227));
}

// A chooser with scripted main-window hooks.
struct Chooser : testing::Test {
  // Records the beeps the dialog plays, read back as sounds.beeps.
  FakeSounds sounds;
  // Answer of the formatIsCurrent hook; tests set it to true to stand for a format having been
  // chosen in the main window.
  bool formatCurrent = false;
  // Last value passed to setChooserOpen, so tests see whether the dialog reported itself open or
  // closed.
  bool chooserOpen = false;
  int menusOpened = 0;
  int closes = 0;

  // Each hook captures this, so the fixture must outlive the dialog; every test holds the dialog
  // in a local that is destroyed before the fixture.
  std::unique_ptr<DefaultBankDialog> make() {
    DefaultBankDialog::Hooks hooks;
    hooks.formatIsCurrent = [this] { return formatCurrent; };
    hooks.openFormatMenu = [this] { ++menusOpened; };
    hooks.setChooserOpen = [this](bool open) { chooserOpen = open; };
    hooks.afterClose = [this] { ++closes; };
    return std::make_unique<DefaultBankDialog>(hooks, sounds);
  }
};

TEST_F(Chooser, ShowsItsTextAndMarksItselfOpen) {
  auto w = make();
  // Construction alone reports the chooser open, before show is called.
  EXPECT_TRUE(chooserOpen);
  EXPECT_EQ(w->windowTitle(), QStringLiteral("Format d'impression de chèques..."));
  const QString text = w->findChild<QPlainTextEdit *>()->toPlainText();
  EXPECT_TRUE(
      text.startsWith(QStringLiteral("Bienvenue en cet écran d'Aide de formats bancaires d'Ondrevo.\n\n")));
  EXPECT_TRUE(text.contains(QStringLiteral("la question n° 32 de la \"Foire Aux Questions\".")));
  EXPECT_TRUE(text.endsWith(
      QStringLiteral("La question n° 60 de la \"Foire Aux Questions\" est faite pour vous...")));
  EXPECT_TRUE(w->findChild<QPlainTextEdit *>()->isReadOnly());
  EXPECT_EQ(w->findChild<QPushButton *>()->text(),
            QStringLiteral("Choisir votre format d'impression de chèques"));
  // choiceShown stays false until checkChoice finds a current format.
  EXPECT_FALSE(w->choiceShown());
}

TEST_F(Chooser, ButtonOpensTheMenuWhileNoFormatIsCurrent) {
  auto w = make();
  // With formatCurrent false, the button opens the menu once and starts the choice check.
  w->findChild<QPushButton *>()->click();
  EXPECT_EQ(menusOpened, 1);
  EXPECT_TRUE(w->choiceCheckRunning());
  formatCurrent = true;
  // Once a format is current, chooseFormat no longer opens the menu, yet the choice check keeps
  // running.
  w->chooseFormat();
  EXPECT_EQ(menusOpened, 1);
  EXPECT_TRUE(w->choiceCheckRunning());
}

TEST_F(Chooser, ChecksValidateThenClose) {
  auto w = make();
  w->show();
  w->chooseFormat();
  w->checkChoice();  // still the home entry
  // While no format is current, checkChoice plays no beep and changes nothing.
  EXPECT_TRUE(sounds.beeps.isEmpty());
  EXPECT_FALSE(w->choiceShown());
  EXPECT_TRUE(w->choiceCheckRunning());

  formatCurrent = true;
  w->checkChoice();
  // The first check that finds a current format plays one Information beep, swaps the button for
  // the label, and hands over from the choice check to the close check.
  EXPECT_EQ(sounds.beeps, QList<Beep>{Beep::Information});
  EXPECT_TRUE(w->choiceShown());
  EXPECT_FALSE(w->findChild<QPushButton *>()->isVisible());
  EXPECT_TRUE(w->findChild<QLabel *>()->isVisible());
  EXPECT_FALSE(w->choiceCheckRunning());
  EXPECT_TRUE(w->closeCheckRunning());
  EXPECT_TRUE(chooserOpen);

  // checkClosing hides the window, reports the chooser closed through the hook and calls
  // afterClose once.
  w->checkClosing();
  EXPECT_FALSE(w->isVisible());
  EXPECT_FALSE(w->closeCheckRunning());
  EXPECT_FALSE(chooserOpen);
  EXPECT_EQ(closes, 1);
}

TEST_F(Chooser, CloseCheckWaitsForAFormat) {
  auto w = make();
  w->show();
  // Without a current format, the close check leaves the window shown and the chooser open.
  w->checkClosing();
  EXPECT_TRUE(w->isVisible());
  EXPECT_TRUE(chooserOpen);
}

TEST_F(Chooser, EscapeClosesAtAnyTime) {
  auto w = make();
  w->show();
  w->chooseFormat();
  // Escape closes even while the choice check runs, and it stops that check.
  QTest::keyClick(w.get(), Qt::Key_Escape);
  EXPECT_FALSE(w->isVisible());
  EXPECT_FALSE(w->choiceCheckRunning());
  EXPECT_FALSE(chooserOpen);
  EXPECT_EQ(closes, 1);
  // Destroying the dialog after a close does not call afterClose again, so closes stays at 1.
  w.reset();
  EXPECT_EQ(closes, 1);
}

// Shown, the chooser has the keyboard on its button: Space or Enter opens
// the menu of formats at once.
TEST_F(Chooser, TheKeyboardStartsOnTheButton) {
  for (const Qt::Key key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter}) {
    SCOPED_TRACE(QKeySequence(key).toString().toStdString());
    // The fixture persists across iterations while each key builds a fresh dialog, so the counter
    // is reset for each key.
    menusOpened = 0;
    auto w = make();
    w->show();
    // Activating the window gives focus to its default widget, which must be the button named
    // btnChoisir.
    QApplication::setActiveWindow(w.get());
    QWidget *focused = QApplication::focusWidget();
    ASSERT_EQ(focused, w->findChild<QPushButton *>(QStringLiteral("btnChoisir")));
    QTest::keyClick(focused, key);
    EXPECT_EQ(menusOpened, 1);
  }
}

TEST_F(Chooser, DestroyedUnclosedClearsTheFlag) {
  // Destroying a dialog that was never closed still reports the chooser closed, but does not run
  // afterClose.
  make().reset();
  EXPECT_FALSE(chooserOpen);
  EXPECT_EQ(closes, 0);
}

}  // namespace
