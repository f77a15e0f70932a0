#include <gtest/gtest.h>

#include "ControllerRig.h"
#include "print/PrintPlacement.h"

namespace {

// A series line's amount enters through the road of one cheque and shows on
// the face as the same amount chosen from a list does.
TEST(ChequeEditor, SeriesAmountShowsAsAChosenAmount) {
  for (const char *amount : {"12", "12,5", "1234,56", "0", "99", "1000000", "7,05"}) {
    const QString text = QString::fromUtf8(amount);
    ControllerRig chosen;
    ControllerRig entered;
    chosen.editor.chooseAmount(text);
    EXPECT_EQ(entered.editor.enterAmount(text), QString()) << amount;
    EXPECT_EQ(entered.face.amount.text, chosen.face.amount.text) << amount;
    EXPECT_EQ(entered.face.amount.caret, chosen.face.amount.caret) << amount;
    EXPECT_EQ(entered.editor.draft().amount.text, chosen.editor.draft().amount.text) << amount;
    EXPECT_EQ(entered.sounds.played, chosen.sounds.played) << amount;
    EXPECT_EQ(entered.prompts.texts(), chosen.prompts.texts()) << amount;
  }
}

// A refused amount gives the road's reason, and the field takes it as typed:
// its validation refuses it, never the amount shown before it.
TEST(ChequeEditor, RefusedSeriesAmountGivesItsReason) {
  ControllerRig rig;
  rig.fillCheque(FormatId::BNP);
  rig.typeAmount(QStringLiteral("12"));
  EXPECT_EQ(rig.editor.enterAmount(QStringLiteral("  ")), QStringLiteral("montant vide"));
  EXPECT_EQ(rig.face.amountText(), QStringLiteral("  "));
  emit rig.face.events().validateRequested();
  EXPECT_FALSE(rig.face.printShown);
}

// Typed, validated: the words show, and the print button with the picture of
// the placement of the settings.
TEST(ChequeEditor, ValidatedChequeShowsWordsAndOffersPrint) {
  ControllerRig rig;
  rig.fillCheque(FormatId::BNP);
  rig.typeAmount(QStringLiteral("12"));
  EXPECT_EQ(rig.face.amountText(), QStringLiteral("12"));
  EXPECT_EQ(rig.editor.draft().amount.text, QStringLiteral("12"));
  EXPECT_FALSE(rig.face.printShown);

  emit rig.face.events().validateRequested();
  EXPECT_TRUE(rig.face.words.line1.contains(QStringLiteral("DOUZE"))) << rig.face.words.line1.toStdString();
  EXPECT_TRUE(rig.face.wordsShown.line1);
  EXPECT_TRUE(rig.face.printShown);
  EXPECT_EQ(rig.face.placement, int(placementFromCode(rig.settings.integer(Key::Orientation))));
  EXPECT_TRUE(rig.editor.draft().readyToPrint());
}

// What takes the print offer back: a new key in the amount, an emptied
// field, cutting the amount.
TEST(ChequeEditor, ChangesWithdrawThePrintOffer) {
  const struct {
    const char *name;
    void (*change)(ControllerRig &);
  } cases[] = {
      {"amount typed", [](ControllerRig &rig) { rig.typeAmount(QStringLiteral("5")); }},
      {"place emptied", [](ControllerRig &rig) { rig.face.setPlace({}); }},
      {"date emptied", [](ControllerRig &rig) { rig.face.clearDate(); }},
      {"amount cut", [](ControllerRig &rig) { emit rig.face.events().amountCutRequested(); }},
  };
  for (const auto &c : cases) {
    ControllerRig rig;
    rig.fillCheque(FormatId::BNP);
    rig.typeAmount(QStringLiteral("12"));
    emit rig.face.events().validateRequested();
    ASSERT_TRUE(rig.face.printShown) << c.name;
    c.change(rig);
    EXPECT_FALSE(rig.face.printShown) << c.name;
  }
}

// The draft follows the face's fields, whoever changes them; only the user's
// own edits make the beneficiary as typed.
TEST(ChequeEditor, DraftFollowsTheFields) {
  ControllerRig rig;
  rig.face.setPlace(QStringLiteral("Lyon"));
  rig.face.setDate(QStringLiteral("1 janvier 2027"));
  rig.face.setBeneficiary(QStringLiteral("EDF **"));
  EXPECT_EQ(rig.editor.draft().place, QStringLiteral("Lyon"));
  EXPECT_EQ(rig.editor.draft().date, QStringLiteral("1 janvier 2027"));
  EXPECT_EQ(rig.editor.draft().beneficiary, QStringLiteral("EDF **"));
  EXPECT_TRUE(rig.editor.draft().typedBeneficiary.isEmpty());
  rig.face.typeBeneficiary(QStringLiteral("EDF"));
  EXPECT_EQ(QString(rig.editor.draft().typedBeneficiary), QStringLiteral("EDF"));
}

// Escape in the amount closes the program; the keys of the three fields move
// the keyboard as their table says.
TEST(ChequeEditor, FieldKeysMoveTheKeyboard) {
  ControllerRig rig;
  int closes = 0;
  QObject::connect(&rig.editor, &ChequeEditor::closeRequested, [&closes] { ++closes; });
  emit rig.face.events().closeRequested();
  EXPECT_EQ(closes, 1);
  const struct {
    ChequeField field;
    FieldKey key;
  } keys[] = {{ChequeField::Beneficiary, FieldKey::Enter}, {ChequeField::Beneficiary, FieldKey::Up},
              {ChequeField::Place, FieldKey::Down},        {ChequeField::Date, FieldKey::Enter},
              {ChequeField::Date, FieldKey::Up},           {ChequeField::Place, FieldKey::Escape}};
  for (const auto &k : keys) {
    rig.face.focus.clear();
    const int closesBefore = closes;
    emit rig.face.events().fieldKeyUsed(k.field, k.key);
    switch (fieldKeyAction(k.field, k.key)) {
      case FieldAction::CloseProgram:
        EXPECT_EQ(closes, closesBefore + 1);
        break;
      case FieldAction::NextInTabOrder:
        EXPECT_TRUE(rig.face.focus.startsWith(QStringLiteral("after ")));
        break;
      case FieldAction::FocusAmount:
        EXPECT_EQ(rig.face.focus, QStringLiteral("amount selected"));
        break;
      case FieldAction::FocusBeneficiary:
        EXPECT_EQ(rig.face.focus, QStringLiteral("beneficiary"));
        break;
      case FieldAction::FocusPlace:
        EXPECT_EQ(rig.face.focus, QStringLiteral("place"));
        break;
      case FieldAction::FocusDate:
        EXPECT_EQ(rig.face.focus, QStringLiteral("date"));
        break;
    }
  }
}

}  // namespace
