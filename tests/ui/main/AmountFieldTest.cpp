/*
 * Types, pastes and validates amounts in the real amount field of the main window harness. It
 * checks the text the field keeps, the prompts and sounds it raises, and the words written out on
 * validation. Parameterised cases cover keystroke filtering and the figures and words that
 * validation produces. Single tests cover the no-decimal setting, the capacity notice, paste
 * repair, a non-numeric conversion rate, a missing format and the fold-out opened from the
 * conversion line.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "WindowHarness.h"
#include "ui/main/ChequeEditor.h"
#include "ui/main/ChequeFacePanel.h"
#include "ui/main/FoldOutPanel.h"
#include "ui/main/JournalCommands.h"
#include "ui/main/MainWindow.h"
#include "ui/main/OptionsPanel.h"
#include "ui/main/PrintCommands.h"
#include "ui/widgets/ClickableLabel.h"
#include "ui/widgets/FieldEdit.h"

namespace {

using AmountHarness = WindowHarness;

// One keystroke case: its test name, the keys typed after erasing, and the field text expected.
struct TypingCase {
  const char *name;
  const char *keys;
  const char *expected;
};

class AmountTyping : public ::testing::TestWithParam<TypingCase> {};

// Typing through the real field, starting from an erased amount ("0" selected).
TEST_P(AmountTyping, GivesTheFieldText) {
  AmountHarness h;
  // erase leaves "0" selected, so the first character typed replaces it.
  h.erase();
  h.type(QString::fromUtf8(GetParam().keys));
  EXPECT_EQ(h.field()->text(), QString::fromUtf8(GetParam().expected));
}

// A separator after erase gives "0,"; leading zeros vanish. Letters, a third decimal and a second
// separator are each dropped key by key, e.g. "1,2,3" keeps "1,23".
INSTANTIATE_TEST_SUITE_P(Cases, AmountTyping,
                         ::testing::Values(TypingCase{"comma_after_erase", ",", "0,"},
                                           TypingCase{"dot_after_erase", ".", "0,"},
                                           TypingCase{"digit_replaces_zero", "5", "5"},
                                           TypingCase{"zeros_then_seven", "007", "7"},
                                           TypingCase{"letters_refused", "1a2b", "12"},
                                           TypingCase{"third_decimal_refused", "12,345", "12,34"},
                                           TypingCase{"second_separator_refused", "1,2,3", "1,23"}),
                         [](const auto &caseInfo) { return std::string(caseInfo.param.name); });

TEST(AmountField, InitialTextIsNotSelectedSoASeparatorIsRefused) {
  AmountHarness h;
  EXPECT_EQ(h.field()->text(), QStringLiteral("0,00"));
  // The cursor sits at the end of "0,00", after its existing separator, so the typed comma is
  // refused.
  h.field()->setCursorPosition(4);
  h.type(QStringLiteral(","));
  EXPECT_EQ(h.field()->text(), QStringLiteral("0,00"));
}

TEST(AmountField, NineCharactersShowTheCapacityNotice) {
  AmountHarness h;
  h.erase();
  // Nine characters are accepted and raise the notice; the tenth key below is refused.
  h.type(QStringLiteral("123456789"));
  EXPECT_EQ(h.field()->text(), QStringLiteral("123456789"));
  ASSERT_FALSE(h.prompts.shown.isEmpty());
  EXPECT_TRUE(h.prompts.shown.last().text.startsWith(
      QStringLiteral("La capacité d'Ondrevo est volontairement limitée à 8 chiffres + séparateur décimal.")));
  h.type(QStringLiteral("1"));
  EXPECT_EQ(h.field()->text(), QStringLiteral("123456789"));
}

TEST(AmountField, RefusedDecimalsNoticeKeepsTheIntegerPart) {
  // With YesDecimal=1 the field starts at "0" with no decimals, and a typed comma is dropped under
  // the "Décimales refusées..." title.
  AmountHarness h("[CHOIX BANQUE]\r\nBanque=4\r\n[PRINT]\r\nYesDecimal=1\r\n");
  EXPECT_EQ(h.field()->text(), QStringLiteral("0"));
  h.erase();
  h.type(QStringLiteral("12,"));
  EXPECT_EQ(h.field()->text(), QStringLiteral("12"));
  EXPECT_TRUE(h.prompts.titles().contains(QStringLiteral("Décimales refusées...")));
}

TEST(AmountField, PasteRepairsAndRefuses) {
  AmountHarness h;
  // The dot becomes a comma and the third decimal is cut: "1.234" gives "1,23".
  h.editor()->pasteAmount(QStringLiteral("1.234"));
  EXPECT_EQ(h.field()->text(), QStringLiteral("1,23"));
  // A leading zero is refused outright: the field keeps "1,23", an error prompt shows and exactly
  // one beep sounds.
  h.editor()->pasteAmount(QStringLiteral("0,50"));
  EXPECT_EQ(h.field()->text(), QStringLiteral("1,23"));
  EXPECT_EQ(h.prompts.shown.last().text, QStringLiteral("Saisie non valide : \"0\" en début du nombre !"));
  EXPECT_EQ(h.sounds.beeps.size(), 1);
}

// One validation case: the typed text, the field after validation, and the expected words.
struct ValidationCase {
  const char *typed;
  const char *field;  // the field after validation
  const char *words;  // AmountWords.text, no-break space written as "~"
};

class AmountValidationInWindow : public ::testing::TestWithParam<ValidationCase> {};

TEST_P(AmountValidationInWindow, WritesTheFiguresBackAndMakesTheWords) {
  AmountHarness h;
  h.erase();
  h.type(QString::fromUtf8(GetParam().typed));
  h.validate();
  EXPECT_EQ(h.field()->text(), QString::fromUtf8(GetParam().field));
  QString expected = QString::fromUtf8(GetParam().words);
  // Turns each ~ into U+00A0 before comparing.
  expected.replace(u'~', QChar(0xA0));
  EXPECT_EQ(h.editor()->draft().words.text, expected);
  // Each validation plays Son002.
  EXPECT_TRUE(h.sounds.played.contains(Sound::Son002));
}

// Validation always pads to two decimals, so "12," and "12,0" both give "12,00". Cents appear in
// words only when they are not zero.
INSTANTIATE_TEST_SUITE_P(
    Cases, AmountValidationInWindow,
    ::testing::Values(ValidationCase{"12,", "12,00", "*** DOUZE EUROS~***"},
                      ValidationCase{"12,0", "12,00", "*** DOUZE EUROS~***"},
                      ValidationCase{"12,5", "12,50", "*** DOUZE EUROS ET CINQUANTE CENTIMES~***"},
                      ValidationCase{"12345678", "12345678,00",
                                     "*** DOUZE MILLIONS TROIS CENT QUARANTE-CINQ MILLE SIX "
                                     "CENT SOIXANTE-DIX-HUIT EUROS~***"},
                      ValidationCase{"1234,56", "1234,56",
                                     "*** MILLE DEUX CENT TRENTE-QUATRE EUROS ET CINQUANTE-SIX "
                                     "CENTIMES~***"}));

TEST(AmountField, ValidationWithBeneficiaryFillsTheLinesAndOffersPrinting) {
  AmountHarness h;
  FaceWidgets(h.face()).beneficiaryEdit->setText(QStringLiteral("Monsieur Jean Dupont"));
  h.erase();
  h.type(QStringLiteral("1234,56"));
  h.validate();
  // With a beneficiary set, the words split over two label lines: the first starts with the
  // opening stars, the second ends with the closing ones.
  const QString line1 = FaceWidgets(h.face()).wordsLine1Label->text();
  const QString line2 = FaceWidgets(h.face()).wordsLine2Label->text();
  EXPECT_TRUE(line1.startsWith(QStringLiteral("*** MILLE DEUX CENT")));
  EXPECT_TRUE(line2.endsWith(QStringLiteral("***")));
  // The print button shows, and the conversion line gives the sum in francs.
  EXPECT_TRUE(FaceWidgets(h.face()).printButton->isVisible());
  EXPECT_TRUE(FaceWidgets(h.face()).conversionLabel->text().startsWith(
      QStringLiteral("Somme correspondante en francs : 8 0")));
}

TEST(AmountField, RateThatIsNotANumberStopsTheValidation) {
  // ValueConvert="," is not a number, so validation stops with an error quoting that value.
  AmountHarness h("[CHOIX BANQUE]\r\nBanque=4\r\n[SHOW]\r\nValueConvert=,\r\n");
  FaceWidgets(h.face()).beneficiaryEdit->setText(QStringLiteral("Dupont"));
  h.erase();
  h.type(QStringLiteral("100"));
  h.validate();
  ASSERT_FALSE(h.prompts.shown.isEmpty());
  EXPECT_EQ(h.prompts.shown.last().icon, PromptIcon::Error);
  EXPECT_TRUE(h.prompts.shown.last().text.startsWith(QStringLiteral("« , »")));
  // The print button stays hidden, and the main window stays open.
  EXPECT_FALSE(FaceWidgets(h.face()).printButton->isVisible());
  EXPECT_TRUE(h.window->isVisible());
}

TEST(AmountField, ValidatingWithoutAFormatOpensTheChooserInstead) {
  AmountHarness h("");
  // Empty settings leave the format chooser's home page current, so no format is chosen.
  EXPECT_TRUE(h.window->formats().isHomeCurrent());
  // The chooser is modal: close it as soon as it shows.
  QTimer::singleShot(0, [] {
    if (QWidget *w = QApplication::activeModalWidget()) w->close();
  });
  h.validate();
  // No words were made.
  EXPECT_TRUE(h.editor()->draft().words.text.isEmpty());
}

}  // namespace

namespace {

TEST(AmountField, ClickOnTheConversionLineOpensItsSettingsThenFoldsThemAway) {
  AmountHarness h;
  FaceWidgets(h.face()).beneficiaryEdit->setText(QStringLiteral("Dupont"));
  h.erase();
  h.type(QStringLiteral("100"));
  h.validate();
  ClickableLabel *line = FaceWidgets(h.face()).conversionLabel;
  EXPECT_EQ(line->text(), QStringLiteral("Somme correspondante en francs : 655,95"));
  // The first click unfolds the options panel to the Preferences3 page and disables MenuParamCtrl
  // while it is open.
  QTest::mouseClick(line, Qt::LeftButton);
  EXPECT_EQ(h.window->height(), FoldOutPanel::ExpandedHeight);
  EXPECT_EQ(h.window->findChild<OptionsPanel *>()->currentWidget(),
            h.window->findChild<OptionsPanel *>()->tab(OptionsPage::Preferences3));
  QAction *control = h.window->findChild<QMenu *>(QStringLiteral("ppmOptions"))
                         ->findChild<QAction *>(QStringLiteral("MenuParamCtrl"));
  ASSERT_NE(control, nullptr);
  EXPECT_FALSE(control->isEnabled());
  // The second click folds the panel again and re-enables the entry.
  QTest::mouseClick(line, Qt::LeftButton);
  EXPECT_EQ(h.window->height(), FoldOutPanel::CollapsedHeight);
  EXPECT_TRUE(control->isEnabled());
}

}  // namespace
