#include <gtest/gtest.h>

#include <QAction>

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

}  // namespace
