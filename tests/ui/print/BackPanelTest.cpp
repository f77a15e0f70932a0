/*
 * Checks the cheque-back panel and its options page through their named child widgets and signals.
 * BackPanel is driven as a user would, with keys and clicks sent through QTest and QSignalSpy
 * recording which requests the panel reports, while set and show calls made from code must change
 * the view without raising those signals. logoPreviewRect is checked as a pure function turning a
 * logo's place and scale steps into a preview rectangle. The BackOptionsPage tests cover the logo
 * defaults, the ranges it holds values to and its two reset buttons, each asking through a fake
 * prompt first.
 */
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
#include "formats/ChequeFaceGeometry.h"
#include "support/Fakes.h"
#include "support/ViewParts.h"
#include "ui/print/BackOptionsPage.h"
#include "ui/print/BackPanel.h"

namespace {

// Lines are counted from 0 here but named from 1: index 1 finds EditDosL2.
QLineEdit *lineEdit(const BackPanel &panel, int index) {
  return part<QLineEdit>(panel, QStringLiteral("EditDosL%1").arg(index + 1));
}

// Finds the back picture of the placement at index in placementPictures(); at() throws when the
// index is past the list.
QLabel *placementIcon(const BackPanel &panel, size_t index) {
  return part<QLabel>(panel, placementPictures().at(index).backName);
}

TEST(BackPanel, LogoPreviewPositionAndScaleSteps) {
  // 100 × 50 pixels; left X × 100 / 26, top Y × 100 / 30.
  const QSize picture(100, 50);
  // Worked through: left 10 × 100 / 26 = 38, top 10 × 100 / 30 = 33, and step 5 keeps 100 %; in
  // the next case step 9 gives 172 % of 100 = 172 across and step 1 gives 35 % of 50 = 17 down,
  // fractions dropped.
  EXPECT_EQ(logoPreviewRect({{}, 10, 10, 5, 5}, picture), QRect(38, 33, 100, 50));
  EXPECT_EQ(logoPreviewRect({{}, 100, 55, 9, 1}, picture), QRect(384, 183, 172, 17));
  // Percent of the picture size for steps 1 to 9, with 100 % at step 5; each step adds 16 to 18
  // points.
  const int percents[] = {35, 51, 67, 83, 100, 118, 136, 154, 172};
  for (int step = 1; step <= 9; ++step) {
    EXPECT_EQ(logoPreviewRect({{}, 0, 0, step, step}, picture).width(), percents[step - 1]) << step;
  }
  // Steps of 0 across and 10 down give an empty size rather than a scaled one.
  EXPECT_EQ(logoPreviewRect({{}, 0, 0, 0, 10}, picture).size(), QSize(0, 0));
}

TEST(BackPanel, PreviewFollowsThePictureAndPlace) {
  BackPanel panel;
  panel.show();
  QImage picture(60, 30, QImage::Format_RGB32);
  picture.fill(Qt::black);
  panel.setLogoPicture(LogoEnd::Bottom, picture);
  panel.placeLogo(LogoEnd::Bottom, {{}, 100, 55, 9, 9});
  const auto *top = part<QLabel>(panel, QStringLiteral("ImageLogoHaut"));
  const auto *bottom = part<QLabel>(panel, QStringLiteral("ImageLogoBas"));
  EXPECT_TRUE(bottom->isVisible());
  // The 60 × 30 picture at step 9 is scaled to 172 %, 103 × 51 after truncation, at the same 384,
  // 183 corner as in the pure-function test.
  EXPECT_EQ(bottom->geometry(), QRect(384, 183, 103, 51));
  // Only the end given a picture is shown; setting a null image hides it again.
  EXPECT_FALSE(top->isVisible());
  panel.setLogoPicture(LogoEnd::Bottom, QImage());
  EXPECT_FALSE(bottom->isVisible());
}

TEST(BackPanel, KeysGoRoundTheFourLines) {
  BackPanel panel;
  panel.show();
  // The window is made active so setFocus takes effect and hasFocus can tell which line holds the
  // focus.
  QApplication::setActiveWindow(&panel);
  QSignalSpy typed(&panel, &BackPanel::keyTyped);
  // Puts the focus on line from, sends one key, and returns the index of the line holding the
  // focus afterwards, or -1 if none does.
  const auto focusAfter = [&panel](int from, Qt::Key key) {
    lineEdit(panel, from)->setFocus();
    QTest::keyClick(lineEdit(panel, from), key);
    for (int i = 0; i < 4; ++i) {
      if (lineEdit(panel, i)->hasFocus()) return i;
    }
    return -1;
  };
  EXPECT_EQ(focusAfter(0, Qt::Key_Return), 1);
  EXPECT_EQ(focusAfter(3, Qt::Key_Return), 0);
  EXPECT_EQ(focusAfter(2, Qt::Key_Down), 3);
  EXPECT_EQ(focusAfter(0, Qt::Key_Up), 3);
  // Moving keys raise no keyTyped; each typed character raises one, so "ab" counts two and still
  // lands in the line.
  EXPECT_EQ(typed.count(), 0);
  QTest::keyClicks(lineEdit(panel, 1), QStringLiteral("ab"));
  EXPECT_EQ(typed.count(), 2);
  EXPECT_EQ(lineEdit(panel, 1)->text(), QStringLiteral("ab"));
}

TEST(BackPanel, EraserEmptiesItsLineAndTellsWhenItHeldText) {
  BackPanel panel;
  panel.show();
  QSignalSpy edited(&panel, &BackPanel::lineEdited);
  QSignalSpy erased(&panel, &BackPanel::lineErased);
  panel.setLines({QString(), QStringLiteral("deux"), QString(), QString()});
  EXPECT_EQ(edited.count(), 0);  // set, not edited
  EXPECT_TRUE(panel.anyLineHolds());
  // GommeDosL2 is the eraser of the second line, the one holding "deux"; lineEdited names it by
  // its 0-based index 1.
  auto *eraser = part<QToolButton>(panel, QStringLiteral("GommeDosL2"));
  QTest::mouseClick(eraser, Qt::LeftButton);
  EXPECT_TRUE(lineEdit(panel, 1)->text().isEmpty());
  EXPECT_EQ(erased.count(), 1);
  ASSERT_EQ(edited.count(), 1);
  EXPECT_EQ(edited.first().first().toInt(), 1);
  QTest::mouseClick(eraser, Qt::LeftButton);
  EXPECT_EQ(erased.count(), 1);  // an empty line erased makes no sound
  // With every line empty again, anyLineHolds turns false.
  EXPECT_FALSE(panel.anyLineHolds());
}

TEST(BackPanel, PrintControlsShowTogetherWithThePlacementPicture) {
  BackPanel panel;
  panel.show();
  const auto *printButton = part<QPushButton>(panel, QStringLiteral("btnPrintDos"));
  const auto *copiesSpin = part<QSpinBox>(panel, QStringLiteral("SpinCopies"));
  // Before showPrintControls the print button is hidden and the panel says so.
  EXPECT_FALSE(printButton->isVisible());
  EXPECT_FALSE(panel.printControlsShown());
  panel.showPrintControls(true, PrintPlacement::A4Bottom);
  EXPECT_TRUE(printButton->isVisible());
  EXPECT_TRUE(panel.printControlsShown());
  EXPECT_TRUE(copiesSpin->isVisible());
  EXPECT_TRUE(part<QLabel>(panel, QStringLiteral("LabelCopies"))->isVisible());
  EXPECT_TRUE(part<QCheckBox>(panel, QStringLiteral("cbFontDosCustom"))->isVisible());
  // Only the picture whose index equals the chosen placement is visible; every other placement
  // picture stays hidden.
  for (size_t i = 0; i < placementPictures().size(); ++i) {
    EXPECT_EQ(placementIcon(panel, i)->isVisible(), i == size_t(PrintPlacement::A4Bottom)) << i;
  }
  EXPECT_EQ(copiesSpin->minimum(), 1);
  EXPECT_EQ(copiesSpin->maximum(), 99);
  EXPECT_EQ(copiesSpin->toolTip(), QStringLiteral("Nombre de copies : jusqu'à 99 copies"));
  // Hiding the controls hides the placement picture with them.
  panel.showPrintControls(false, PrintPlacement::A4Bottom);
  EXPECT_FALSE(printButton->isVisible());
  EXPECT_FALSE(placementIcon(panel, size_t(PrintPlacement::A4Bottom))->isVisible());
}

// Each control and context entry says what the user asked.
TEST(BackPanel, ControlsReportWhatTheUserAsked) {
  BackPanel panel;
  panel.show();
  QSignalSpy front(&panel, &BackPanel::frontRequested);
  QSignalSpy help(&panel, &BackPanel::helpRequested);
  QSignalSpy print(&panel, &BackPanel::printRequested);
  QSignalSpy profiles(&panel, &BackPanel::profilesRequested);
  QSignalSpy settings(&panel, &BackPanel::settingsRequested);
  QSignalSpy open(&panel, &BackPanel::openLogoRequested);
  QSignalSpy remove(&panel, &BackPanel::removeLogoRequested);
  QSignalSpy font(&panel, &BackPanel::fontChoiceToggled);
  // The print controls are shown first so the print button is visible when it is clicked.
  panel.showPrintControls(true, PrintPlacement::Horizontal);
  QTest::mouseClick(part<QToolButton>(panel, QStringLiteral("btnRetournerRecto")), Qt::LeftButton);
  entry(part<QMenu>(panel, QStringLiteral("ppmDos")), QStringLiteral("Revoir le recto du chèque"))->trigger();
  // The button and the context entry raise the same frontRequested, hence a count of 2.
  EXPECT_EQ(front.count(), 2);
  QTest::mouseClick(part<QToolButton>(panel, QStringLiteral("btnAideDos")), Qt::LeftButton);
  EXPECT_EQ(help.count(), 1);
  QTest::mouseClick(part<QPushButton>(panel, QStringLiteral("btnPrintDos")), Qt::LeftButton);
  EXPECT_EQ(print.count(), 1);
  part<QAction>(panel, QStringLiteral("ppmListProfEncais"))->trigger();
  EXPECT_EQ(profiles.count(), 1);
  entry(part<QMenu>(panel, QStringLiteral("ppmDos")), QStringLiteral("Paramètres de réglages dos du chèque"))
      ->trigger();
  EXPECT_EQ(settings.count(), 1);
  // Submenus are reached by their titles; the logo end travels as the signal's argument, Bottom
  // for "Logo bas..." and Top for "Haut".
  entry(subMenu(panel, QStringLiteral("Ouvrir...")), QStringLiteral("Logo bas..."))->trigger();
  entry(subMenu(panel, QStringLiteral("Retirer logo")), QStringLiteral("Haut"))->trigger();
  ASSERT_EQ(open.count(), 1);
  EXPECT_EQ(open.first().first().value<LogoEnd>(), LogoEnd::Bottom);
  ASSERT_EQ(remove.count(), 1);
  EXPECT_EQ(remove.first().first().value<LogoEnd>(), LogoEnd::Top);

  panel.showFontChosen(true);  // shown, not reported
  EXPECT_TRUE(panel.fontChosen());
  EXPECT_EQ(font.count(), 0);
  // Unchecking the box as a user would does report, with the new state false as argument.
  part<QCheckBox>(panel, QStringLiteral("cbFontDosCustom"))->setChecked(false);
  ASSERT_EQ(font.count(), 1);
  EXPECT_FALSE(font.first().first().toBool());
}

TEST(BackPanel, LogoEntriesFollowTheFormatAndTheLogosSet) {
  struct Case {
    bool formatChosen, topSet, bottomSet;
  };
  BackPanel panel;
  // The first case has no format and no logos, the others a format with exactly one logo set, so
  // each entry is seen both enabled and disabled.
  for (const Case c : {Case{false, false, false}, Case{true, true, false}, Case{true, false, true}}) {
    panel.enableLogoEntries(c.formatChosen, c.topSet, c.bottomSet);
    // The Logos submenu and the front entry follow formatChosen only; each remove entry follows
    // its own logo.
    EXPECT_EQ(subMenu(panel, QStringLiteral("Logos"))->isEnabled(), c.formatChosen);
    EXPECT_EQ(entry(part<QMenu>(panel, QStringLiteral("ppmDos")), QStringLiteral("Revoir le recto du chèque"))
                  ->isEnabled(),
              c.formatChosen);
    EXPECT_EQ(entry(subMenu(panel, QStringLiteral("Retirer logo")), QStringLiteral("Haut"))->isEnabled(),
              c.topSet);
    EXPECT_EQ(entry(subMenu(panel, QStringLiteral("Retirer logo")), QStringLiteral("Bas"))->isEnabled(),
              c.bottomSet);
  }
}

TEST(BackPanel, AnEmptiedCopiesBoxComesBackToOne) {
  BackPanel panel;
  auto *copies = part<QSpinBox>(panel, QStringLiteral("SpinCopies"));
  copies->setValue(7);
  EXPECT_EQ(panel.copies(), 7);
  // The text part of a spin box is its QLineEdit child; selecting all and deleting empties the
  // box, and copies() then reads 1, the box's minimum.
  auto *text = copies->findChild<QLineEdit *>();
  text->selectAll();
  QTest::keyClick(text, Qt::Key_Backspace);
  EXPECT_EQ(panel.copies(), 1);
}

TEST(BackOptionsPage, FieldsRangesAndTheirLogo) {
  FakePrompts prompts;
  BackOptionsPage page(prompts);
  // Without a path, logo() gives the end's default place with steps 5; the bottom default lies at
  // 100, 55 and carries the path it is given.
  EXPECT_EQ(page.logo(LogoEnd::Top), (BackLogo{{}, 10, 10, 5, 5}));
  EXPECT_EQ(page.logo(LogoEnd::Bottom, QStringLiteral("/b.bmp")),
            (BackLogo{QStringLiteral("/b.bmp"), 100, 55, 5, 5}));
  ChequeBack back;
  back.top = {{}, 500, -3, 0, 12};  // held to 0..175, 0..80, 1..9
  page.showLogos(back);
  // 500 is held to 175, -3 to 0, a step of 0 to 1 and a step of 12 to 9.
  EXPECT_EQ(page.logo(LogoEnd::Top), (BackLogo{{}, 175, 0, 1, 9}));
  // The spy is made after showLogos so only the change to EditLogoYB is counted; its argument
  // names the bottom end.
  QSignalSpy changed(&page, &BackOptionsPage::logoChanged);
  part<QSpinBox>(page, QStringLiteral("EditLogoYB"))->setValue(60);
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

  // A No leaves the moved logos as they were, and the prompt still counts as shown.
  prompts.answers = {PromptAnswer::No};
  QTest::mouseClick(part<QPushButton>(page, QStringLiteral("BtnLogoPositionDefaut")), Qt::LeftButton);
  EXPECT_EQ(page.logo(LogoEnd::Top), moved.top);
  ASSERT_EQ(prompts.shown.size(), 1);
  EXPECT_EQ(prompts.shown[0].title, QStringLiteral("Votre attention s'il vous plaît..."));
  EXPECT_EQ(
      prompts.shown[0].text,
      expectedResetAdvice(QStringLiteral("également les données de ces réglages de disposition de logos."),
                          QStringLiteral("SOUHAITEZ-VOUS REMETTRE LES VALEURS D'ORIGINES ?")));
  EXPECT_EQ(prompts.shown[0].defaultAnswer, PromptAnswer::No);

  // The position reset puts x and y back to 10, 10 and 100, 55 but keeps the steps 3, 4 and 7, 8;
  // the scale reset then sets every step to 5 and leaves the places.
  prompts.answers = {PromptAnswer::Yes};
  QTest::mouseClick(part<QPushButton>(page, QStringLiteral("BtnLogoPositionDefaut")), Qt::LeftButton);
  EXPECT_EQ(page.logo(LogoEnd::Top), (BackLogo{{}, 10, 10, 3, 4}));
  EXPECT_EQ(page.logo(LogoEnd::Bottom), (BackLogo{{}, 100, 55, 7, 8}));
  // Each click takes its own answer, so Yes is queued again before the second button.
  prompts.answers = {PromptAnswer::Yes};
  QTest::mouseClick(part<QPushButton>(page, QStringLiteral("BtnLogoAmplDefaut")), Qt::LeftButton);
  EXPECT_EQ(page.logo(LogoEnd::Top), (BackLogo{{}, 10, 10, 5, 5}));
  EXPECT_EQ(page.logo(LogoEnd::Bottom), (BackLogo{{}, 100, 55, 5, 5}));
}

}  // namespace
