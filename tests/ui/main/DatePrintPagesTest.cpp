#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>

#include "ControllerRig.h"
#include "amount/DateFields.h"
#include "print/PrintTexts.h"
#include "ui/main/DateCommands.h"
#include "ui/main/FoldOutPanel.h"
#include "ui/main/OptionsPanel.h"
#include "ui/main/PrintPages.h"
#include "ui/print/SignaturePage.h"

namespace {

QAction *entry(const QMenu &menu, const QString &text) {
  for (QAction *action : menu.actions()) {
    if (action->text() == text) return action;
    if (action->menu() && action->menu()->title() == text) return action;
  }
  return nullptr;
}

// Built without a main window: the stored style is checked (an unknown one
// becomes the default and is kept so), a style chosen is stored and dates the
// face today in that style, and the current week is told.
TEST(DateCommands, StylesCheckedChosenAndTheWeekTold) {
  ControllerRig rig;
  rig.settings.setInteger(Key::Datage, 9);
  DateCommands dates(rig.settings, rig.services(), rig.editor, rig.face, &rig.optionsMenu, &rig.window);
  EXPECT_EQ(rig.settings.integer(Key::Datage), int(DateStyle::Default));
  QAction *styles = entry(rig.optionsMenu, QStringLiteral("Format date"));
  ASSERT_NE(styles, nullptr);
  const QList<QAction *> choices = styles->menu()->actions();
  ASSERT_EQ(choices.size(), 4);
  EXPECT_TRUE(choices[0]->isChecked());

  choices[3]->trigger();
  EXPECT_EQ(rig.settings.integer(Key::Datage), int(DateStyle::Slashes));
  EXPECT_EQ(rig.face.date, todayText(rig.clock, DateStyle::Slashes, DateSource::Menu));

  QAction *week = entry(rig.optionsMenu, QStringLiteral("Semaine courante"));
  ASSERT_NE(week, nullptr);
  week->trigger();
  EXPECT_EQ(rig.prompts.texts(), QStringList{currentWeekMessage(rig.clock).text});
}

// The signature and the slanted mention come before the control pages, the
// offset pages after the second control page; their entries open the panel
// on them.
TEST(PrintPages, PagesInPlaceAndTheirEntriesOpenThem) {
  ControllerRig rig;
  OptionsPanel pages;
  FoldOutPanel foldOut(&rig.window, &rig.optionsMenu, nullptr, &pages, nullptr);
  PrintPages printPages(rig.settings, rig.services(), foldOut, pages, rig.face, &rig.optionsMenu,
                        &rig.window);
  const int control = pages.indexOf(pages.tab(OptionsPage::Control));
  EXPECT_EQ(pages.tabText(control - 2), QStringLiteral("Signature"));
  EXPECT_EQ(pages.tabText(control - 1), QStringLiteral("Libellé incliné"));
  const int control2 = pages.indexOf(pages.tab(OptionsPage::Control2));
  EXPECT_EQ(pages.tabText(control2 + 1), advancedPageTitle());
  EXPECT_EQ(pages.tabText(control2 + 2), advanced2PageTitle());

  QAction *signature = entry(rig.optionsMenu, QStringLiteral("Signature"));
  ASSERT_NE(signature, nullptr);
  signature->trigger();
  EXPECT_TRUE(foldOut.isOpen());
  EXPECT_EQ(pages.currentWidget(), pages.findChild<SignaturePage *>());
  EXPECT_TRUE(printPages.signatureShown());
}

}  // namespace
