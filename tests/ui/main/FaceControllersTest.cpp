#include <gtest/gtest.h>

#include <QAction>
#include <QHBoxLayout>

#include "ControllerRig.h"
#include "lists/KeptLists.h"
#include "print/PrintPlacement.h"
#include "ui/main/FormatCommands.h"
#include "ui/main/ListCommands.h"
#include "ui/main/PrintCommands.h"
#include "ui/widgets/ClickableLabel.h"

namespace {

QStringList entryNames(const QMenu &menu) {
  QStringList names;
  for (const QAction *action : menu.actions()) {
    if (!action->isSeparator())
      names << (action->objectName().isEmpty() ? action->text() : action->objectName());
  }
  return names;
}

// A chosen format places every field of the face and gives them their fonts.
TEST(FormatCommands, SelectedFormatPlacesTheFaceFields) {
  ControllerRig rig;
  QWidget nameBand;
  FormatCommands commands(rig.settings, rig.services(), rig.formats, rig.layouts, rig.fonts, rig.editor,
                          rig.face, &rig.toolBar, new QHBoxLayout(&nameBand), {}, &rig.window);
  commands.select(FormatId::BNP);
  EXPECT_EQ(rig.formats.currentFormat(), FormatId::BNP);
  for (const char *name : {"RbPanel3", "EditBeneficiaire", "EditLieu", "EditDate", "Label8", "Label9"})
    EXPECT_TRUE(rig.face.placed.contains(QString::fromLatin1(name))) << name;
  EXPECT_FALSE(rig.face.fieldFonts.beneficiary.family().isEmpty());
  EXPECT_FALSE(nameBand.findChild<ClickableLabel *>(QStringLiteral("LabelBqChoisie"))->text().isEmpty());
}

// A new format takes back the print offer of the cheque validated before it.
TEST(FormatCommands, NewFormatWithdrawsThePrintOffer) {
  ControllerRig rig;
  FormatCommands commands(rig.settings, rig.services(), rig.formats, rig.layouts, rig.fonts, rig.editor,
                          rig.face, &rig.toolBar, nullptr, {}, &rig.window);
  rig.fillCheque(FormatId::BNP);
  rig.typeAmount(QStringLiteral("12"));
  emit rig.face.events().validateRequested();
  ASSERT_TRUE(rig.face.printShown);
  commands.select(FormatId::SocieteGenerale);
  EXPECT_EQ(rig.formats.currentFormat(), FormatId::SocieteGenerale);
  // Fitted again into the new format's lines, the cheque is offered again.
  EXPECT_TRUE(rig.face.printShown);
  EXPECT_TRUE(rig.face.words.line1.contains(QStringLiteral("DOUZE")));
}

// The amount field's menu: "Couper" and "Coller", then the amounts list's
// entries, enabled by what the face shows.
TEST(ListCommands, AmountMenuEndsWithTheListEntries) {
  ControllerRig rig;
  KeptLists lists;
  ListCommands commands(lists, rig.settings, rig.services(), rig.editor, rig.face, &rig.window);
  rig.typeAmount(QStringLiteral("25"));
  QMenu menu;
  emit rig.face.events().amountMenuOpening(&menu);
  const QStringList names = entryNames(menu);
  ASSERT_GE(names.size(), 3);
  EXPECT_EQ(names.mid(0, 2), QStringList({QStringLiteral("Couper"), QStringLiteral("Coller")}));
  EXPECT_TRUE(names.contains(QStringLiteral("PPMAjoutListeSommes")));
  for (QAction *action : menu.actions()) {
    if (action->objectName() == u"PPMAjoutListeSommes") {
      EXPECT_TRUE(action->isEnabled());
      action->trigger();
    }
  }
  EXPECT_EQ(lists.amounts, QStringList({QStringLiteral("25")}));
}

// "Ajouter à la liste" takes the beneficiary as typed, without the tags the
// fitting appended.
TEST(ListCommands, AddsTheBeneficiaryAsTyped) {
  ControllerRig rig;
  KeptLists lists;
  ListCommands commands(lists, rig.settings, rig.services(), rig.editor, rig.face, &rig.window);
  rig.face.typeBeneficiary(QStringLiteral("EDF"));
  rig.face.setBeneficiary(QStringLiteral("EDF ****"));
  for (QAction *action : commands.contextMenu()->actions()) {
    if (action->objectName() == u"PPMAjoutListeBenef") action->trigger();
  }
  EXPECT_EQ(lists.beneficiaries, QStringList({QStringLiteral("EDF")}));
}

// A placement chosen while the cheque is offered shows its picture at once.
TEST(PrintCommands, ChosenPlacementShowsBesideTheOffer) {
  ControllerRig rig;
  PrintCommands commands(rig.settings, rig.services(), rig.formats, rig.road, rig.editor, rig.face, &rig.stub,
                         &rig.toolBar, &rig.optionsMenu, &rig.window);
  rig.fillCheque(FormatId::BNP);
  rig.typeAmount(QStringLiteral("12"));
  emit rig.face.events().validateRequested();
  ASSERT_TRUE(rig.face.printShown);
  const PlacementInfo &last = placements().back();
  QAction *entry = rig.window.findChild<QAction *>(QString::fromUtf16(last.menuEntry));
  ASSERT_NE(entry, nullptr);
  entry->trigger();
  EXPECT_EQ(rig.settings.integer(Key::Orientation), last.code);
  EXPECT_EQ(rig.face.placement, int(last.placement));
}

}  // namespace
