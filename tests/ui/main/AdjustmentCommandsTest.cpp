#include <gtest/gtest.h>

#include <QAction>
#include <QSpinBox>
#include <QToolButton>

#include "ControllerRig.h"
#include "base/Confirmations.h"
#include "formats/BankFormat.h"
#include "formats/LayoutParameters.h"
#include "ui/formats/AdjustmentPages.h"
#include "ui/formats/FormatPage.h"
#include "ui/main/AdjustmentCommands.h"
#include "ui/main/FoldOutPanel.h"
#include "ui/main/FormatCommands.h"

namespace {

// Adjusting the formats, built without a main window on the fake face.
struct AdjustmentRig {
  ControllerRig rig;
  FormatCommands formatCommands{
      rig.settings, rig.services(),
      rig.formats,  rig.layouts,
      rig.fonts,    rig.editor,
      rig.face,     &rig.toolBar,
      nullptr,      {[this] { return foldOut.isOpen(); }, [this] { return adjustment.labels(); }},
      &rig.window};
  OptionsPanel pages;
  FoldOutPanel foldOut{&rig.window, &rig.optionsMenu, nullptr, &pages, nullptr};
  AdjustmentCommands adjustment{rig.settings, rig.services(), rig.formats,      rig.layouts, formatCommands,
                                foldOut,      &pages,         &rig.optionsMenu, &rig.window};

  AdjustmentRig() { formatCommands.select(FormatId::BNP); }
  AdjustmentPages *adjustmentPages() { return pages.findChild<AdjustmentPages *>(); }
  QSpinBox *field(int parameter) {
    adjustmentPages()->formatPage(FormatId::BNP);
    return pages.findChild<QSpinBox *>(
        QStringLiteral("Edit%1Bq%2").arg(parameter).arg(bankFormat(FormatId::BNP).fieldSuffix));
  }
};

// A field of the current format's page moves that layout value and places the
// face's fields again; "Défaut" asks first, and only Yes brings the format's
// values back, on the layout and on the page.
TEST(AdjustmentCommands, PageFieldsMoveTheLayoutAndDefaultAsksFirst) {
  AdjustmentRig a;
  QSpinBox *field = a.field(1);
  ASSERT_NE(field, nullptr);
  const int original = a.rig.layouts.value(FormatId::BNP, 1);
  EXPECT_EQ(field->value(), original);
  const int moved = original < field->maximum() ? original + 1 : original - 1;
  a.rig.face.placed.clear();
  field->setValue(moved);
  EXPECT_EQ(a.rig.layouts.value(FormatId::BNP, 1), moved);
  EXPECT_FALSE(a.rig.face.placed.isEmpty());

  QToolButton *reset = a.adjustmentPages()
                           ->formatPage(FormatId::BNP)
                           ->findChild<QToolButton *>(bankFormat(FormatId::BNP).resetButton);
  a.rig.prompts.answers = {PromptAnswer::No};
  reset->click();
  ASSERT_EQ(a.rig.prompts.shown.size(), 1);
  EXPECT_EQ(a.rig.prompts.shown[0].title, attentionTitle());
  EXPECT_EQ(a.rig.prompts.shown[0].text, layoutResetQuestion(FormatId::BNP));
  EXPECT_EQ(a.rig.layouts.value(FormatId::BNP, 1), moved);

  a.rig.prompts.answers = {PromptAnswer::Yes};
  reset->click();
  EXPECT_EQ(a.rig.layouts.value(FormatId::BNP, 1), original);
  EXPECT_EQ(field->value(), original);
}

// "Réglage des champs d'impression" opens the panel on the current format's
// page and is greyed while the panel is open; a format selected meanwhile is
// followed once its delay has passed.
TEST(AdjustmentCommands, TheMenuEntryOpensThePanelOnTheCurrentFormat) {
  AdjustmentRig a;
  QAction *entry = a.rig.optionsMenu.findChild<QAction *>(QStringLiteral("ItemReglage"));
  ASSERT_NE(entry, nullptr);
  entry->trigger();
  EXPECT_TRUE(a.foldOut.isOpen());
  EXPECT_TRUE(a.adjustmentPages()->showsFormatPages());
  EXPECT_FALSE(entry->isEnabled());

  a.formatCommands.select(FormatId::CIC);
  QWidget *cicPage = a.adjustmentPages()->formatPage(FormatId::CIC);
  a.rig.clock.advance(199);
  EXPECT_FALSE(cicPage->isVisibleTo(&a.pages));
  a.rig.clock.advance(1);
  EXPECT_TRUE(cicPage->isVisibleTo(&a.pages));
}

}  // namespace
