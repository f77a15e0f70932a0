#include <gtest/gtest.h>

#include <QAction>
#include <QFile>

#include "ControllerRig.h"
#include "series/SeriesTexts.h"
#include "ui/main/PrintCommands.h"
#include "ui/main/SeriesCommands.h"

namespace {

// Built without a main window: the menu entry, what a series waits for before
// it can start, and a series line entering the face through the road of one
// cheque, ready to print once converted.
TEST(SeriesCommands, StartsWithFormatPlaceAndDateAndLinesEnterTheFace) {
  ControllerRig rig;
  PrintCommands print(rig.settings, rig.services(), rig.formats, rig.road, rig.editor, rig.face, &rig.stub,
                      &rig.toolBar, &rig.optionsMenu, &rig.window);
  SeriesCommands series(rig.settings, rig.services(), rig.formats, rig.road, rig.editor, print, rig.face,
                        &rig.optionsMenu, &rig.window);
  EXPECT_NE(rig.optionsMenu.findChild<QAction *>(QStringLiteral("SerieAuto")), nullptr);

  EXPECT_EQ(series.unreadyReason(), SeriesTexts::noFormatReason());
  rig.formats.selectFormat(FormatId::BNP, {});
  rig.face.setPlace(QString());
  rig.face.setDate(QString());
  EXPECT_EQ(series.unreadyReason(), SeriesTexts::emptyPlaceReason());
  rig.face.setPlace(QStringLiteral("Paris"));
  EXPECT_EQ(series.unreadyReason(), SeriesTexts::emptyDateReason());
  rig.face.setDate(QStringLiteral("12 décembre 2026"));
  EXPECT_TRUE(series.unreadyReason().isEmpty());

  series.fill({QStringLiteral("Société Durand"), QStringLiteral("1250")});
  EXPECT_EQ(rig.face.beneficiary, QStringLiteral("Société Durand"));
  EXPECT_EQ(rig.face.amountText(), QStringLiteral("1250"));
  EXPECT_TRUE(series.convert());
  EXPECT_TRUE(rig.face.printShown);
  EXPECT_FALSE(rig.face.words.line1.isEmpty());
}

// A signature that cannot be drawn stops the series before its first cheque;
// a missing one is asked about once for the whole series, and Yes prints
// every cheque without it.
TEST(SeriesCommands, ASignatureThatCannotBeDrawnIsSaidAtLaunchAMissingOneAskedOnce) {
  ControllerRig rig;
  PrintCommands print(rig.settings, rig.services(), rig.formats, rig.road, rig.editor, rig.face, &rig.stub,
                      &rig.toolBar, &rig.optionsMenu, &rig.window);
  SeriesCommands series(rig.settings, rig.services(), rig.formats, rig.road, rig.editor, print, rig.face,
                        &rig.optionsMenu, &rig.window);
  rig.formats.selectFormat(FormatId::BNP, {});
  rig.face.setPlace(QStringLiteral("Paris"));
  rig.face.setDate(QStringLiteral("12 décembre 2026"));
  const QString picture = rig.home.folders().inUser(QStringLiteral("Signature.bmp"));
  TempHome::writeFile(picture, "pas une image");
  rig.settings.setBoolean(Key::SignChecked, true);
  rig.settings.setText(Key::PathSign, picture);
  const QString unready = series.unreadyReason();
  EXPECT_TRUE(unready.contains(picture)) << unready.toStdString();
  EXPECT_TRUE(unready.contains(QStringLiteral("pas une image dans un format connu")));

  QFile::remove(picture);
  EXPECT_TRUE(series.unreadyReason().isEmpty());
  rig.prompts.answers = {PromptAnswer::Yes};
  for (const char *amount : {"1250", "48,75"}) {
    series.fill({QStringLiteral("Société Durand"), QString::fromLatin1(amount)});
    ASSERT_TRUE(series.convert());
    EXPECT_EQ(series.print().status, PrintOutcome::Status::Printed) << amount;
  }
  ASSERT_EQ(rig.prompts.shown.size(), 1);
  EXPECT_TRUE(rig.prompts.shown[0].text.contains(QStringLiteral("SANS la signature")));
  EXPECT_EQ(rig.prompts.shown[0].buttons, PromptButtons::YesNo);
}

}  // namespace
