#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>

#include "PrintPagesSupport.h"
#include "support/Fakes.h"
#include "ui/print/BackOptionsPage.h"
#include "ui/print/BackPanel.h"

namespace {

TEST(BackPanel, LogoPreviewPositionAndScaleSteps) {
  // 100 × 50 pixels; left X × 100 / 26, top Y × 100 / 30.
  const QSize picture(100, 50);
  EXPECT_EQ(logoPreviewRect({{}, 10, 10, 5, 5}, picture), QRect(38, 33, 100, 50));
  EXPECT_EQ(logoPreviewRect({{}, 100, 55, 9, 1}, picture), QRect(384, 183, 172, 17));
  const int percents[] = {35, 51, 67, 83, 100, 118, 136, 154, 172};
  for (int step = 1; step <= 9; ++step) {
    EXPECT_EQ(logoPreviewRect({{}, 0, 0, step, step}, picture).width(), percents[step - 1]) << step;
  }
  EXPECT_EQ(logoPreviewRect({{}, 0, 0, 0, 10}, picture).size(), QSize(0, 0));
}

TEST(BackPanel, PreviewFollowsThePictureAndPlace) {
  BackPanel panel;
  panel.show();
  QImage picture(60, 30, QImage::Format_RGB32);
  picture.fill(Qt::black);
  panel.setLogoPicture(LogoEnd::Bottom, picture);
  panel.placeLogo(LogoEnd::Bottom, {{}, 100, 55, 9, 9});
  EXPECT_TRUE(panel.bottomLogoPreview->isVisible());
  EXPECT_EQ(panel.bottomLogoPreview->geometry(), QRect(384, 183, 103, 51));
  EXPECT_FALSE(panel.topLogoPreview->isVisible());
  panel.setLogoPicture(LogoEnd::Bottom, QImage());
  EXPECT_FALSE(panel.bottomLogoPreview->isVisible());
}

TEST(BackPanel, KeysGoRoundTheFourLines) {
  BackPanel panel;
  panel.show();
  QApplication::setActiveWindow(&panel);
  QSignalSpy typed(&panel, &BackPanel::keyTyped);
  const auto focusAfter = [&panel](int from, Qt::Key key) {
    panel.lineEdits[size_t(from)]->setFocus();
    QTest::keyClick(panel.lineEdits[size_t(from)], key);
    for (size_t i = 0; i < 4; ++i) {
      if (panel.lineEdits[i]->hasFocus()) return int(i);
    }
    return -1;
  };
  EXPECT_EQ(focusAfter(0, Qt::Key_Return), 1);
  EXPECT_EQ(focusAfter(3, Qt::Key_Return), 0);
  EXPECT_EQ(focusAfter(2, Qt::Key_Down), 3);
  EXPECT_EQ(focusAfter(0, Qt::Key_Up), 3);
  EXPECT_EQ(typed.count(), 0);
  QTest::keyClicks(panel.lineEdits[1], QStringLiteral("ab"));
  EXPECT_EQ(typed.count(), 2);
  EXPECT_EQ(panel.lineEdits[1]->text(), QStringLiteral("ab"));
}

TEST(BackPanel, EraserEmptiesItsLineAndTellsWhenItHeldText) {
  BackPanel panel;
  panel.show();
  QSignalSpy edited(&panel, &BackPanel::lineEdited);
  QSignalSpy erased(&panel, &BackPanel::lineErased);
  panel.setLines({QString(), QStringLiteral("deux"), QString(), QString()});
  EXPECT_EQ(edited.count(), 0);  // set, not edited
  EXPECT_TRUE(panel.anyLineHolds());
  QTest::mouseClick(panel.eraseButtons[1], Qt::LeftButton);
  EXPECT_TRUE(panel.lineEdits[1]->text().isEmpty());
  EXPECT_EQ(erased.count(), 1);
  ASSERT_EQ(edited.count(), 1);
  EXPECT_EQ(edited.first().first().toInt(), 1);
  QTest::mouseClick(panel.eraseButtons[1], Qt::LeftButton);
  EXPECT_EQ(erased.count(), 1);  // an empty line erased makes no sound
  EXPECT_FALSE(panel.anyLineHolds());
}

TEST(BackPanel, PrintControlsShowTogetherWithThePlacementPicture) {
  BackPanel panel;
  panel.show();
  EXPECT_FALSE(panel.printButton->isVisible());
  panel.showPrintControls(true, PrintPlacement::A4Bottom);
  EXPECT_TRUE(panel.printButton->isVisible());
  EXPECT_TRUE(panel.copiesSpin->isVisible());
  EXPECT_TRUE(panel.copiesLabel->isVisible());
  EXPECT_TRUE(panel.fontBox->isVisible());
  for (size_t i = 0; i < panel.placementIcons.size(); ++i) {
    EXPECT_EQ(panel.placementIcons[i]->isVisible(), i == size_t(PrintPlacement::A4Bottom)) << i;
  }
  EXPECT_EQ(panel.copiesSpin->minimum(), 1);
  EXPECT_EQ(panel.copiesSpin->maximum(), 99);
  EXPECT_EQ(panel.copiesSpin->toolTip(), QStringLiteral("Nombre de copies : jusqu'à 99 copies"));
  panel.showPrintControls(false, PrintPlacement::A4Bottom);
  EXPECT_FALSE(panel.printButton->isVisible());
  EXPECT_FALSE(panel.placementIcons[size_t(PrintPlacement::A4Bottom)]->isVisible());
}

TEST(BackOptionsPage, FieldsRangesAndTheirLogo) {
  FakePrompts prompts;
  BackOptionsPage page(prompts);
  EXPECT_EQ(page.logo(LogoEnd::Top), (BackLogo{{}, 10, 10, 5, 5}));
  EXPECT_EQ(page.logo(LogoEnd::Bottom, QStringLiteral("/b.bmp")),
            (BackLogo{QStringLiteral("/b.bmp"), 100, 55, 5, 5}));
  ChequeBack back;
  back.top = {{}, 500, -3, 0, 12};  // held to 0..175, 0..80, 1..9
  page.showLogos(back);
  EXPECT_EQ(page.logo(LogoEnd::Top), (BackLogo{{}, 175, 0, 1, 9}));
  QSignalSpy changed(&page, &BackOptionsPage::logoChanged);
  page.bottomYSpin->setValue(60);
  ASSERT_EQ(changed.count(), 1);
  EXPECT_EQ(changed.first().first().value<LogoEnd>(), LogoEnd::Bottom);
}

TEST(BackOptionsPage, ResetsAskFirst) {
  FakePrompts prompts;
  BackOptionsPage page(prompts);
  ChequeBack moved;
  moved.top = {{}, 1, 2, 3, 4};
  moved.bottom = {{}, 5, 6, 7, 8};
  page.showLogos(moved);

  prompts.answers = {PromptAnswer::No};
  QTest::mouseClick(page.positionResetButton, Qt::LeftButton);
  EXPECT_EQ(page.logo(LogoEnd::Top), moved.top);
  ASSERT_EQ(prompts.shown.size(), 1);
  EXPECT_EQ(prompts.shown[0].title, QStringLiteral("Votre attention s'il vous plaît..."));
  EXPECT_EQ(
      prompts.shown[0].text,
      expectedResetAdvice(QStringLiteral("également les données de ces réglages de disposition de logos."),
                          QStringLiteral("SOUHAITEZ-VOUS REMETTRE LES VALEURS D'ORIGINES ?")));
  EXPECT_EQ(prompts.shown[0].defaultAnswer, PromptAnswer::No);

  prompts.answers = {PromptAnswer::Yes};
  QTest::mouseClick(page.positionResetButton, Qt::LeftButton);
  EXPECT_EQ(page.logo(LogoEnd::Top), (BackLogo{{}, 10, 10, 3, 4}));
  EXPECT_EQ(page.logo(LogoEnd::Bottom), (BackLogo{{}, 100, 55, 7, 8}));
  prompts.answers = {PromptAnswer::Yes};
  QTest::mouseClick(page.scaleResetButton, Qt::LeftButton);
  EXPECT_EQ(page.logo(LogoEnd::Top), (BackLogo{{}, 10, 10, 5, 5}));
  EXPECT_EQ(page.logo(LogoEnd::Bottom), (BackLogo{{}, 100, 55, 5, 5}));
}

}  // namespace
