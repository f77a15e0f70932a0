/*
 * Checks the two advanced print-offset pages that edit the laser, A4 and vertical offsets kept in
 * AppSettings. Each test builds both pages over one settings object and one fake prompt source, so
 * a field edited on either page writes straight into the shared settings. The parameterised suites
 * push typed text through the repair rules and press each group's reset button twice, first
 * answering No and then Yes, to show that only a Yes puts the group back. A last test pins the
 * reset values themselves.
 */
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>

#include "PrintPagesSupport.h"
#include "support/Fakes.h"
#include "ui/print/AdvancedPages.h"

namespace {

// Holds both pages over one settings object and one prompt source; members are built in
// declaration order, so settings and prompts must stay above the pages that take them by
// reference.
struct Pages {
  AppSettings settings;
  FakePrompts prompts;
  AdvancedPage advanced{settings, prompts};
  Advanced2Page advanced2{settings, prompts};

  // Looks on the first page and falls back to the second, so a key works whichever page holds it;
  // null comes back only when neither page has the field.
  QLineEdit *field(Key key) const {
    QLineEdit *edit = advanced.field(key);
    return edit ? edit : advanced2.field(key);
  }
  // Same lookup as field, for the reset buttons: first page, then second.
  QPushButton *reset(Key key) const {
    QPushButton *button = advanced.resetButton(key);
    return button ? button : advanced2.resetButton(key);
  }
};

// Keys not stored show their defaults: LaserY was never set yet shows 2850, while the two keys set
// before the pages were built show the stored text.
TEST(AdvancedPages, FieldsShowTheStoredOffsetsOnTheirPages) {
  AppSettings settings;
  settings.setText(Key::LaserX, QStringLiteral("1777"));
  settings.setText(Key::LaserZSouche, QStringLiteral("12"));
  FakePrompts prompts;
  AdvancedPage advanced(settings, prompts);
  Advanced2Page advanced2(settings, prompts);
  EXPECT_EQ(advanced.field(Key::LaserX)->text(), QStringLiteral("1777"));
  EXPECT_EQ(advanced.field(Key::LaserY)->text(), QStringLiteral("2850"));
  // A key lives on one page only; asking the other page for it gives null.
  EXPECT_EQ(advanced.field(Key::A4BasX), nullptr);
  EXPECT_EQ(advanced2.field(Key::LaserZSouche)->text(), QStringLiteral("12"));
  EXPECT_EQ(advanced2.field(Key::VerticalX), nullptr);
  // Both laser fields share one reset button, the vertical ones have their own.
  EXPECT_EQ(advanced.resetButton(Key::LaserX), advanced.resetButton(Key::LaserY));
  EXPECT_NE(advanced.resetButton(Key::VerticalX), advanced.resetButton(Key::VerticalX2));
}

// One typing step: the field's key, the text typed, and the text that the field and the settings
// must both hold afterwards.
struct TypingCase {
  Key key;
  QString typed;  // replaces the whole text; empty means erased
  QString kept;
};

class OffsetTyping : public ::testing::TestWithParam<TypingCase> {};

// Each case retypes one field and checks the repaired text twice, in the widget and in the stored
// setting, so a repair that is shown but not saved fails.
TEST_P(OffsetTyping, RepairsTheTextAndWritesItIntoTheSettings) {
  const TypingCase &c = GetParam();
  Pages pages;
  QLineEdit *edit = pages.field(c.key);
  ASSERT_NE(edit, nullptr);
  retype(edit, c.typed);
  EXPECT_EQ(edit->text(), c.kept);
  EXPECT_EQ(pages.settings.text(c.key), c.kept);
}

// Worked cases: with LaserX, "0" sorts before "1" and becomes 1500, the reset value; "12345" keeps
// its first four digits; with VerticalX2, "1-2,5a" loses the dash, comma and letter and keeps
// "125".
INSTANTIATE_TEST_SUITE_P(Rules, OffsetTyping,
                         ::testing::Values(
                             // Texts sorting before "1" take the reset value.
                             TypingCase{Key::LaserX, QStringLiteral("0"), QStringLiteral("1500")},
                             TypingCase{Key::LaserY, QString(), QStringLiteral("2850")},
                             TypingCase{Key::VerticalX, QStringLiteral("0"), QStringLiteral("3040")},
                             TypingCase{Key::VerticalX2, QStringLiteral("0"), QStringLiteral("1500")},
                             TypingCase{Key::A4BasX, QString(), QStringLiteral("824")},
                             TypingCase{Key::VerticalX, QStringLiteral("1"), QStringLiteral("1")},
                             TypingCase{Key::LaserY, QStringLiteral("3100"), QStringLiteral("3100")},
                             // The A4 vertical offset accepts 0 and is put back only when empty.
                             TypingCase{Key::A4BasY, QStringLiteral("0"), QStringLiteral("0")},
                             TypingCase{Key::A4BasY, QStringLiteral("05"), QStringLiteral("05")},
                             TypingCase{Key::A4BasY, QString(), QStringLiteral("5082")},
                             // The stub alignment: empty, or a leading 0 with more after it, gives "0".
                             TypingCase{Key::LaserZSouche, QString(), QStringLiteral("0")},
                             TypingCase{Key::LaserZSouche, QStringLiteral("05"), QStringLiteral("0")},
                             TypingCase{Key::LaserZSouche, QStringLiteral("25"), QStringLiteral("25")},
                             // Four digits at most, digits only.
                             TypingCase{Key::LaserX, QStringLiteral("12345"), QStringLiteral("1234")},
                             TypingCase{Key::VerticalX2, QStringLiteral("1-2,5a"), QStringLiteral("125")}));

// A reset group: the button found through one key must restore every listed key, after asking the
// given question.
struct ResetCase {
  Key button;             // a key of the group whose button is pressed
  std::vector<Key> keys;  // the keys the button resets
  QString question;
};

class OffsetReset : public ::testing::TestWithParam<ResetCase> {};

// The fields are set to 1234 first so a restore shows; prompts.answers holds the reply to the next
// prompt, so the same button is clicked once with No and once with Yes.
TEST_P(OffsetReset, AsksFirstAndPutsTheGroupBackOnYesOnly) {
  const ResetCase &c = GetParam();
  Pages pages;
  for (Key key : c.keys) pages.field(key)->setText(QStringLiteral("1234"));

  pages.prompts.answers = {PromptAnswer::No};
  pages.reset(c.button)->click();
  // After No nothing moves: every key still holds 1234.
  for (Key key : c.keys) EXPECT_EQ(pages.settings.text(key), QStringLiteral("1234"));

  pages.prompts.answers = {PromptAnswer::Yes};
  pages.reset(c.button)->click();
  for (Key key : c.keys) {
    // The expected value comes from the key's definition rather than a literal, so this case
    // follows any change of default.
    const QString original = QString::fromUtf16(AppSettings::definition(key).defaultValue);
    EXPECT_EQ(pages.field(key)->text(), original);
    EXPECT_EQ(pages.settings.text(key), original);
  }

  // Two clicks must give exactly two prompts, so a prompt answered No still counts as shown; only
  // the first is checked field by field.
  ASSERT_EQ(pages.prompts.shown.size(), 2);
  const FakePrompts::Shown &asked = pages.prompts.shown.front();
  EXPECT_EQ(asked.title, QStringLiteral("Votre attention s'il vous plaît..."));
  EXPECT_EQ(asked.text,
            expectedResetAdvice(QStringLiteral("également les données de ces réglages de disposition d'axe."),
                                c.question));
  EXPECT_EQ(asked.icon, PromptIcon::Warning);
  EXPECT_EQ(asked.buttons, PromptButtons::YesNo);
  EXPECT_EQ(asked.defaultAnswer, PromptAnswer::No);
}

// The A4 group is pressed through A4BasY yet resets A4BasX too, while each vertical offset has a
// group of its own.
INSTANTIATE_TEST_SUITE_P(
    Groups, OffsetReset,
    ::testing::Values(ResetCase{Key::LaserX,
                                {Key::LaserX, Key::LaserY},
                                QStringLiteral("SOUHAITEZ-VOUS REMETTRE LA VALEUR X ET Y D'ORIGINE ?")},
                      ResetCase{Key::VerticalX,
                                {Key::VerticalX},
                                QStringLiteral("SOUHAITEZ-VOUS REMETTRE LA VALEUR Y D'ORIGINE ?")},
                      ResetCase{Key::VerticalX2,
                                {Key::VerticalX2},
                                QStringLiteral("SOUHAITEZ-VOUS REMETTRE LA VALEUR Y D'ORIGINE ?")},
                      ResetCase{Key::A4BasY,
                                {Key::A4BasX, Key::A4BasY},
                                QStringLiteral("SOUHAITEZ-VOUS REMETTRE LA VALEUR X ET Y D'ORIGINE ?")},
                      ResetCase{Key::LaserZSouche,
                                {Key::LaserZSouche},
                                QStringLiteral("SOUHAITEZ-VOUS REMETTRE LA VALEUR Z D'ORIGINE ?")}));

TEST(AdvancedPages, ResetValuesAreTheOriginalOffsets) {
  // The reset values double as the keys' defaults; a change of one must show here.
  const std::pair<Key, int> expected[] = {
      {Key::LaserX, 1500},    {Key::LaserY, 2850},     {Key::A4BasX, 824},    {Key::A4BasY, 5082},
      {Key::VerticalX, 3040}, {Key::VerticalX2, 1500}, {Key::LaserZSouche, 0}};
  // resetValue returns text, so each integer goes through QString::number; 0 must read "0", not an
  // empty string.
  for (const auto &[key, value] : expected) EXPECT_EQ(OffsetPage::resetValue(key), QString::number(value));
}

}  // namespace
