#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "ControllerRig.h"
#include "amount/AmountTexts.h"
#include "amount/LineFitting.h"
#include "support/ViewParts.h"
#include "ui/main/FoldOutPanel.h"
#include "ui/main/FormatCommands.h"
#include "ui/main/SettingsPages.h"

namespace {

// The settings pages on the rig's fake face, without a main window.
struct PagesRig {
  ControllerRig rig;
  QAction controlEntry{QStringLiteral("Paramètres de contrôle")};
  std::unique_ptr<FormatCommands> formats;
  OptionsPanel optionsPanel;
  std::unique_ptr<FoldOutPanel> foldOut;
  std::unique_ptr<SettingsPages> pages;

  // Settings are set before the pages are built, as a read file would.
  explicit PagesRig(const std::function<void(AppSettings &)> &stored = {}) {
    if (stored) stored(rig.settings);
    formats = std::make_unique<FormatCommands>(rig.settings, rig.services(), rig.formats, rig.layouts,
                                               rig.fonts, rig.editor, rig.face, &rig.toolBar, nullptr,
                                               FormatCommands::PanelQueries{}, &rig.window);
    foldOut = std::make_unique<FoldOutPanel>(&rig.window, &rig.optionsMenu, nullptr, &optionsPanel, nullptr);
    pages = std::make_unique<SettingsPages>(
        rig.settings, rig.services(), rig.fonts, rig.editor, *formats, *foldOut, optionsPanel, rig.face,
        SettingsPages::Menu{&rig.optionsMenu, &controlEntry}, &rig.window);
  }
  OptionsPanel &options() { return optionsPanel; }
};

// Built, the pages show the settings on the face and offer to copy the words.
TEST(SettingsPages, ShowTheSettingsOnTheFaceWhenBuilt) {
  PagesRig p([](AppSettings &s) {
    s.setText(Key::LabelBtnValid, QStringLiteral("OK"));
    s.setBoolean(Key::FrameBtnValidate, true);
    s.setText(Key::Lieu, QStringLiteral("Lyon"));
    s.setBoolean(Key::BenefPrior, true);
    s.setText(Key::BenefPriorText, QStringLiteral("EDF"));
  });
  EXPECT_EQ(p.rig.face.validateCaption, QStringLiteral("OK"));
  EXPECT_TRUE(p.rig.face.validateFlat);
  EXPECT_EQ(p.rig.face.placeText(), QStringLiteral("Lyon"));
  EXPECT_EQ(p.rig.face.beneficiaryText(), QStringLiteral("EDF"));
  EXPECT_NE(p.rig.optionsMenu.findChild<QAction *>(QStringLiteral("MenuCopyWords")), nullptr);
  EXPECT_FALSE(p.options().isMade(OptionsPage::Preferences));
}

// An active default beneficiary without a text is not kept active.
TEST(SettingsPages, DefaultBeneficiaryWithoutTextIsNotKeptActive) {
  PagesRig p([](AppSettings &s) { s.setBoolean(Key::BenefPrior, true); });
  EXPECT_FALSE(p.rig.settings.boolean(Key::BenefPrior));
  EXPECT_FALSE(
      part<QCheckBox>(*p.options().preferences3(), QStringLiteral("CheckBoxActiveBenef"))->isChecked());
}

// The currency labels are stored as typed, and their defaults only once confirmed.
TEST(SettingsPages, CurrencyLabelsFollowTheirFieldsAndResetOnConfirmation) {
  PagesRig p([](AppSettings &s) { s.setText(Key::UMonaie, QStringLiteral("dollar")); });
  PreferencesPage *page = p.options().preferences();
  QLineEdit *unit = part<QLineEdit>(*page, QStringLiteral("EditUnite"));
  EXPECT_EQ(unit->text(), QStringLiteral("dollar"));
  part<QLineEdit>(*page, QStringLiteral("EditCentimes"))->setText(QStringLiteral("cents"));
  EXPECT_EQ(p.rig.settings.text(Key::U100MonaieS), QStringLiteral("cents"));

  QPushButton *reset = part<QPushButton>(*page, QStringLiteral("BtnLabelsDefaut"));
  p.rig.prompts.answers = {PromptAnswer::No};
  reset->click();
  EXPECT_EQ(p.rig.settings.text(Key::UMonaie), QStringLiteral("dollar"));
  p.rig.prompts.answers = {PromptAnswer::Yes};
  reset->click();
  for (const Key key : {Key::UMonaie, Key::UMonaieS, Key::U100Monaie, Key::U100MonaieS})
    EXPECT_EQ(p.rig.settings.text(key), p.rig.settings.defaultText(key));
  EXPECT_EQ(unit->text(), p.rig.settings.defaultText(Key::UMonaie));
}

// The two decimal modes exclude each other, in the boxes and in the settings.
TEST(SettingsPages, DecimalModesExcludeEachOther) {
  PagesRig p([](AppSettings &s) { s.setBoolean(Key::YesDecimal, true); });
  ControlPage *page = p.options().control();
  QCheckBox *three = part<QCheckBox>(*page, QStringLiteral("cb3decimal"));
  QCheckBox *none = part<QCheckBox>(*page, QStringLiteral("cbNoDecimal"));
  EXPECT_TRUE(none->isChecked());
  three->click();
  EXPECT_TRUE(p.rig.settings.boolean(Key::ThreeDecimal));
  EXPECT_FALSE(p.rig.settings.boolean(Key::YesDecimal));
  none->click();
  EXPECT_FALSE(three->isChecked());
  EXPECT_FALSE(p.rig.settings.boolean(Key::ThreeDecimal));
  EXPECT_TRUE(p.rig.settings.boolean(Key::YesDecimal));
}

// The page shows the stored tag mode; a choice is stored.
TEST(SettingsPages, TagModeShownAndStored) {
  PagesRig p([](AppSettings &s) { s.setInteger(Key::Tags, int(TagMode::FromBeneficiary)); });
  Control2Page *page = p.options().control2();
  EXPECT_TRUE(withText<QRadioButton>(*page, tagModeCaption(TagMode::FromBeneficiary))->isChecked());
  withText<QRadioButton>(*page, tagModeCaption(TagMode::Refuse))->click();
  EXPECT_EQ(p.rig.settings.integer(Key::Tags), int(TagMode::Refuse));
}

// The rate takes only what a rate allows; left empty it takes the default back after a notice.
TEST(SettingsPages, RateFieldKeepsARate) {
  PagesRig p;
  QLineEdit *rate =
      part<QLineEdit>(*p.options().preferences3(), QStringLiteral("EditSaisieValeurConversion"));
  rate->clear();
  QTest::keyClicks(rate, QStringLiteral("7a"));
  EXPECT_EQ(rate->text(), QStringLiteral("7"));
  EXPECT_EQ(p.rig.settings.text(Key::ValueConvert), QStringLiteral("7"));
  QTest::keyClick(rate, Qt::Key_Backspace);
  EXPECT_EQ(p.rig.prompts.texts(), QStringList{AmountTexts::rateEmpty()});
  EXPECT_EQ(rate->text(), p.rig.settings.text(Key::ValueConvert));
  EXPECT_FALSE(rate->text().isEmpty());
}

}  // namespace
