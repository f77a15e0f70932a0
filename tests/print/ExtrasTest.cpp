/*
 * Tests the extras drawn on a cheque's front: the stub's two lines, the signature picture and the
 * slanted mention. It also covers their settings readers and the on-screen preview arithmetic of
 * the mention. Drawing functions take a PageGeometry built from the device, placement, offsets and
 * stub flag, and draw in device dots less the physical offset. checkSignature runs before a job
 * and draws nothing. Each test uses a fresh RecordingDevice and inspects its recorded calls.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "print/ChequeExtras.h"
#include "print/PageGeometry.h"
#include "settings/AppSettings.h"
#include "support/RecordingDevice.h"

namespace {

// The font given for the stub lines; each drawn call must carry DeviceFont::of this font.
const TextFont kPlaceDate{QStringLiteral("MS Sans Serif"), 10, false};

// Builds offsets in which only the stub height and alignment are set. The height is passed as
// text.
PlacementOffsets stubOffsets(const char16_t *height, int alignment) {
  PlacementOffsets o;
  o.stubHeight = QString::fromUtf16(height);
  o.stubAlignment = alignment;
  return o;
}

// The lines start at x 472 (20 mm) and sit 260 and 118 dots above y 400, with both points then
// reduced by the (12, 30) offset.
TEST(Stub, LinesSitAboveTheShiftedCheque) {
  RecordingDevice device;
  device.offset_x = 12;
  device.offset_y = 30;
  const PageGeometry geometry(device, PrintPlacement::Horizontal, stubOffsets(u"17", 0), true);
  drawStub({true, QStringLiteral("Loyer"), QStringLiteral("Mars")}, kPlaceDate, geometry, device);
  ASSERT_EQ(device.calls.size(), 2);
  EXPECT_EQ(device.calls[0].point, QPoint(472 - 12, 400 - 260 - 30));
  EXPECT_EQ(device.calls[0].text, QStringLiteral("Loyer"));
  EXPECT_EQ(device.calls[0].font, DeviceFont::of(kPlaceDate));
  EXPECT_EQ(device.calls[1].point, QPoint(472 - 12, 400 - 118 - 30));
  EXPECT_EQ(device.calls[1].text, QStringLiteral("Mars"));
}

// With height "13" and alignment 50 the line lands at y -118, above the top of the page. The empty
// first line is skipped.
TEST(Stub, WithoutShiftTheLinesFallOffThePage) {
  RecordingDevice device;
  const PageGeometry geometry(device, PrintPlacement::Horizontal, stubOffsets(u"13", 50), true);
  drawStub({true, QString(), QStringLiteral("Mars")}, kPlaceDate, geometry, device);
  ASSERT_EQ(device.calls.size(), 1);  // an empty line draws nothing
  EXPECT_EQ(device.calls[0].point, QPoint(472, -118));
}

// Every row fits (step + 1) × dpi / 600 rounded down. For example, step 5 at 720 dpi gives 6 × 720
// / 600 = 7.2, so 7, and step 0 at 600 gives 1.
TEST(Signature, FactorFollowsStepAndResolution) {
  const struct {
    int step, dpi, factor;
  } cases[] = {{1, 600, 2}, {5, 600, 6},   {10, 600, 11},  {5, 300, 3}, {1, 300, 1},
               {5, 720, 7}, {5, 1200, 12}, {10, 1200, 22}, {0, 600, 1}};
  for (const auto &c : cases) EXPECT_EQ(signatureFactor(c.step, c.dpi), c.factor) << c.step << " @ " << c.dpi;
}

class SignatureTest : public ::testing::Test {
 protected:
  // Writes a two-byte file so the path exists on disk. Whether the picture is readable is decided
  // by the device's pictures and refusedPictures, not by the file's content.
  void SetUp() override {
    path = dir.filePath(QStringLiteral("Signature.bmp"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("BM");
  }
  QTemporaryDir dir;
  QString path;
};

// The default position is (77, 44) mm. Step 1 at 600 dpi gives factor 2, so the 100 × 40 picture
// is drawn 200 × 80.
TEST_F(SignatureTest, StretchesThePictureFromItsPosition) {
  RecordingDevice device;
  device.offset_x = 20;
  device.offset_y = 10;
  device.pictures.insert(path, QSize(100, 40));
  const PageGeometry geometry(device, PrintPlacement::Horizontal, PlacementOffsets{}, false);
  SignaturePrint signature;
  signature.checked = true;
  signature.path = path;
  signature.step = 1;
  EXPECT_TRUE(drawSignature(signature, geometry, device));
  ASSERT_EQ(device.calls.size(), 1);
  // (77 mm, 44 mm) is (1819, 1039) dots; two dots per picture pixel.
  EXPECT_EQ(device.calls[0].rect, QRect(1819 - 20, 1039 - 10, 200, 80));
  EXPECT_EQ(device.calls[0].text, path);
}

// An empty path, an absent file and a file the device refuses each make drawSignature return false
// without drawing.
TEST_F(SignatureTest, MissingOrUnreadablePictureDrawsNothing) {
  RecordingDevice device;
  device.refusedPictures.insert(path, QStringLiteral("l'image est endommagée"));
  const PageGeometry geometry(device, PrintPlacement::Horizontal, PlacementOffsets{}, false);
  SignaturePrint signature;
  signature.checked = true;
  for (const QString &p : {QString(), dir.filePath(QStringLiteral("absent.bmp")), path}) {
    signature.path = p;  // the last one exists but cannot be read
    EXPECT_FALSE(drawSignature(signature, geometry, device)) << p.toStdString();
  }
  EXPECT_TRUE(device.calls.isEmpty());
}

// A checked signature that cannot be drawn is found before the job opens: a
// missing picture (the page would leave it out) is asked about, any other
// fault refuses the print; each names the file and the reason.
TEST(Signature, WhatStandsInTheWayBeforeTheJob) {
  const QString readable = QStringLiteral("/sig/Signature.bmp");
  const QString huge = QStringLiteral("/sig/Enorme.png");
  const QString absent = QStringLiteral("/sig/Absente.bmp");
  const QString tooLarge = QStringLiteral("l'image est trop grande pour être chargée (50000 × 50000 pixels)");
  using Kind = ExtraObstacle::Kind;
  const struct {
    const char *name;
    bool checked;
    QString path;
    int dpi;
    Kind kind;
    QStringList said;  // in the refusal, and in the question when one is asked
  } cases[] = {
      {"not checked", false, absent, 600, Kind::None, {}},
      {"readable", true, readable, 600, Kind::None, {}},
      {"missing file", true, absent, 600, Kind::MissingPicture, {absent, QStringLiteral("introuvable")}},
      {"never opened", true, QString(), 600, Kind::MissingPicture, {QStringLiteral("Aucune image")}},
      {"refused by the device", true, huge, 600, Kind::Refused, {huge, tooLarge}},
      {"shrunk to nothing",
       true,
       readable,
       72,
       Kind::Refused,
       {readable, QStringLiteral("72 points par pouce")}},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    RecordingDevice device;
    device.dpi_x = device.dpi_y = c.dpi;
    device.pictures.insert(readable, QSize(100, 40));
    device.refusedPictures.insert(huge, tooLarge);
    SignaturePrint signature;
    signature.checked = c.checked;
    signature.path = c.path;
    signature.step = 1;
    // The refusal text is set for any obstacle, but the question only for a missing picture. At 72
    // dpi step 1 gives (1 + 1) × 72 / 600 = 0, so the picture would vanish.
    const ExtraObstacle obstacle = checkSignature(signature, device);
    EXPECT_EQ(obstacle.kind, c.kind);
    EXPECT_EQ(obstacle.refusal.isEmpty(), c.kind == Kind::None);
    EXPECT_EQ(obstacle.question.isEmpty(), c.kind != Kind::MissingPicture);
    for (const QString &text : c.said) {
      EXPECT_TRUE(obstacle.refusal.contains(text, Qt::CaseInsensitive)) << obstacle.refusal.toStdString();
      if (c.kind == Kind::MissingPicture) {
        EXPECT_TRUE(obstacle.question.contains(text, Qt::CaseInsensitive)) << obstacle.question.toStdString();
      }
    }
    EXPECT_TRUE(device.calls.isEmpty());  // nothing is drawn by a check
  }
}

// The backslashes become forward slashes, and the unreadable step "z" becomes 5. x and y are not
// set, so they take 77 and 44.
TEST(Signature, ReadFromSettings) {
  AppSettings settings;
  settings.setText(Key::PathSign, QStringLiteral("C:\\Users\\Sign.bmp"));
  settings.setText(Key::SignAmpl, QStringLiteral("z"));
  settings.setBoolean(Key::SignChecked, true);
  const SignaturePrint s = SignaturePrint::fromSettings(settings);
  EXPECT_TRUE(s.checked);
  EXPECT_EQ(s.path, QStringLiteral("C:/Users/Sign.bmp"));
  EXPECT_EQ(s.x, 77);
  EXPECT_EQ(s.y, 44);
  EXPECT_EQ(s.step, 5);
}

// Size choice 6 gives 300 at 600 dpi and scales with dpi / 600: 150 at 300 dpi, 375 at 720 dpi and
// 600 at 1200 dpi. Zero dpi gives 0.
TEST(Mention, CellHeightAtEachResolution) {
  const struct {
    int sizeChoice, dpi, height;
  } cases[] = {
      {6, 600, 300},   {6, 300, 150}, {6, 720, 375},  {6, 1200, 600}, {1, 600, 100},
      {1, 300, 50},    {1, 720, 125}, {1, 1200, 200}, {3, 300, 70},   {4, 720, 325},
      {5, 1200, 560},  {2, 600, 120}, {0, 600, 300},  // an unknown choice keeps size 30
      {6, 7200, 3600},                                // beyond 6000 dpi, rescaled in proportion
      {6, 0, 0},
  };
  for (const auto &c : cases)
    EXPECT_EQ(mentionCellHeight(c.sizeChoice, c.dpi), c.height) << c.sizeChoice << " @ " << c.dpi;
}

// The defaults are active text, the point (27, 37) mm, angle 12 sent as 120 tenths of a degree,
// red, and cell height 300, which matches mentionCellHeight(6, 600).
TEST(Mention, DrawnSlantedInBoldArialAtItsPoint) {
  RecordingDevice device;
  device.offset_x = 5;
  device.offset_y = 6;
  const PageGeometry geometry(device, PrintPlacement::Horizontal, PlacementOffsets{}, false);
  MentionPrint mention;
  mention.active = true;
  drawMention(mention, geometry, device);
  ASSERT_EQ(device.calls.size(), 1);
  const RecordingDevice::Call &c = device.calls[0];
  EXPECT_EQ(c.kind, QStringLiteral("rotated"));
  EXPECT_EQ(c.point, QPoint(638 - 5, 874 - 6));  // (27 mm, 37 mm)
  EXPECT_EQ(c.text, QStringLiteral("CHÈQUE ANNULÉ"));
  EXPECT_EQ(c.font, (DeviceFont{QStringLiteral("Arial"), 0, 300, true, true}));
  EXPECT_EQ(c.colour, DeviceColours::Red);
  EXPECT_EQ(c.value, 120);
}

// At 300 dpi, 2 mm above the cheque is 23.6 dots, which rounds to the y of -24. Angle 90 is sent
// as 900, size choice 1 gives a cell of 50 and colour choice 2 gives navy.
TEST(Mention, PositionAngleSizeAndColourChoices) {
  RecordingDevice device;
  device.dpi_x = device.dpi_y = 300;
  const PageGeometry geometry(device, PrintPlacement::Horizontal, PlacementOffsets{}, false);
  MentionPrint mention;
  mention.y = 3;  // the cell starts 2 mm above the cheque
  mention.x = 0;
  mention.angle = 90;
  mention.sizeChoice = 1;
  mention.colourChoice = 2;
  drawMention(mention, geometry, device);
  ASSERT_EQ(device.calls.size(), 1);
  EXPECT_EQ(device.calls[0].point, QPoint(0, -24));
  EXPECT_EQ(device.calls[0].value, 900);
  EXPECT_EQ(device.calls[0].font.cellHeight, 50);
  EXPECT_EQ(device.calls[0].colour, DeviceColours::Navy);
}

// Three calls draw nothing: the first passes false for the window being ready, the second has
// empty text, and the third runs on a device whose horizontal resolution is 0.
TEST(Mention, NothingDrawnWithoutTextOrBeforeTheWindowIsReady) {
  RecordingDevice device;
  const PageGeometry geometry(device, PrintPlacement::Horizontal, PlacementOffsets{}, false);
  MentionPrint mention;
  drawMention(mention, geometry, device, false);
  mention.text.clear();
  drawMention(mention, geometry, device, true);
  device.dpi_x = 0;
  mention.text = QStringLiteral("X");
  drawMention(mention, geometry, device, true);
  EXPECT_TRUE(device.calls.isEmpty());
}

// The argument after the angle is the vertical coordinate and the next one the horizontal, as the
// expected point (200, 300) shows. The angle 45 is sent as 450 tenths, and the font comes out with
// fixedPitch set.
TEST(Mention, AngleTextOutAsksForFixedPitchAndTenthsOfDegree) {
  RecordingDevice device;
  const DeviceFont font{QStringLiteral("Arial"), 0, 140, true, false};
  drawTurnedText(device, QStringLiteral("NUL"), 45, 300, 200, font, DeviceColours::Grey);
  ASSERT_EQ(device.calls.size(), 1);
  EXPECT_EQ(device.calls[0].point, QPoint(200, 300));
  EXPECT_TRUE(device.calls[0].font.fixedPitch);
  EXPECT_EQ(device.calls[0].font.name, QStringLiteral("Arial"));
  EXPECT_EQ(device.calls[0].value, 450);
}

// Size "0" and out-of-range "9" both read as 6, and colour "0" and "-1" both read as 4, while
// valid values are kept. The text and angle 12 are defaults.
TEST(Mention, ReadFromSettings) {
  const struct {
    const char16_t *size, *colour;
    int sizeChoice, colourChoice;
  } cases[] = {{u"0", u"0", 6, 4}, {u"3", u"2", 3, 2}, {u"9", u"-1", 6, 4}, {u"1", u"5", 1, 5}};
  for (const auto &c : cases) {
    AppSettings settings;
    settings.setText(Key::AngleTOSize, QString::fromUtf16(c.size));
    settings.setText(Key::AngleTOColor, QString::fromUtf16(c.colour));
    const MentionPrint m = MentionPrint::fromSettings(settings);
    EXPECT_EQ(m.sizeChoice, c.sizeChoice);
    EXPECT_EQ(m.colourChoice, c.colourChoice);
    EXPECT_EQ(m.text, QStringLiteral("CHÈQUE ANNULÉ"));
    EXPECT_EQ(m.angle, 12);
  }
  EXPECT_EQ(mentionColour(1), DeviceColours::Black);
  EXPECT_EQ(mentionColour(3), DeviceColours::Grey);
  EXPECT_EQ(mentionColour(5), DeviceColours::Blue);
}

// Sizes 10 to 14 give 21 at any angle. At size 26 or more, k starts from 42 at angle 0 and shrinks
// as the angle grows, reaching 0 at 90 and staying there past it. A negative angle gives the full
// 42.
TEST(MentionPreview, OffsetKBySizeAndAngle) {
  const struct {
    int size, angle, k;
  } cases[] = {
      {10, 0, 21},  {12, 45, 21}, {14, 90, 21}, {26, 0, 42},  {28, 1, 41},  {30, 2, 40},  {30, 3, 40},
      {30, 4, 39},  {30, 6, 39},  {30, 7, 38},  {30, 9, 38},  {30, 10, 37}, {30, 11, 37}, {30, 12, 36},
      {30, 13, 36}, {30, 22, 31}, {30, 23, 31}, {30, 24, 30}, {30, 26, 30}, {30, 27, 29}, {30, 29, 29},
      {30, 30, 28}, {30, 31, 28}, {30, 32, 27}, {30, 69, 9},  {30, 70, 8},  {30, 71, 8},  {30, 72, 7},
      {30, 74, 7},  {30, 75, 6},  {30, 77, 6},  {30, 78, 5},  {30, 80, 5},  {30, 81, 4},  {30, 83, 4},
      {30, 84, 3},  {30, 86, 3},  {30, 87, 2},  {30, 88, 2},  {30, 89, 1},  {30, 90, 0},  {30, 120, 0},
      {30, -5, 42},
  };
  for (const auto &c : cases)
    EXPECT_EQ(mentionScreenOffsetK(c.size, c.angle), c.k) << c.size << " / " << c.angle;
}

// x 27 maps to 103 and y 42 maps to 140. The k of the size and angle is added, 36 for (30, 12) and
// 21 for (10, 12), and then the last argument is subtracted.
TEST(MentionPreview, LabelCorner) {
  EXPECT_EQ(mentionScreenPoint(27, 42, 30, 12, 50), QPoint(103, 140 + 36 - 50));
  EXPECT_EQ(mentionScreenPoint(27, 42, 10, 12, 20), QPoint(103, 140 + 21 - 20));
}

}  // namespace
