/*
 * Tests the conversion from cheque millimetres to printer dots: mulDivRound's rounding, the
 * per-placement offsets and stub shift applied by PageGeometry, the plain conversion that ignores
 * them, the device point that subtracts the device offsets, stubShift's reading of the stub
 * height, PlacementOffsets read from settings, and the placement codes, captions and orientations.
 * The expected numbers are worked out by hand from the default offsets, so changing a default
 * changes many rows at once.
 */
#include <gtest/gtest.h>

#include "print/PageGeometry.h"
#include "print/PrintPlacement.h"
#include "settings/AppSettings.h"
#include "support/RecordingDevice.h"

namespace {

using P = PrintPlacement;

// mulDivRound(a, b, c) computes a × b / c rounded to the nearest integer, with halves going away
// from zero and the result held to the int range.
TEST(MulDivRound, RoundsHalvesAwayFromZero) {
  struct Case {
    std::int64_t a, b, c;
    int expected;
  };
  const Case cases[] = {
      {600, 200, 254, 472},                                                    // 472.44
      {600, 300, 254, 709},                                                    // 708.66
      {600, -110, 254, -260},                                                  // -259.84
      {1, 127, 254, 1},                                                        // 0.5
      {-1, 127, 254, -1},                                                      // -0.5
      {1, 381, 254, 2},                                                        // 1.5
      {1, -381, 254, -2},                                                      // -1.5
      {1, 126, 254, 0},                                                        // 0.496
      {1, 127, -254, -1},                                                      // negative divisor
      {3'000'000'000LL, 3'000'000'000LL, 1, std::numeric_limits<int>::max()},  // held to the int range
  };
  for (const Case &c : cases)
    EXPECT_EQ(mulDivRound(c.a, c.b, c.c), c.expected) << c.a << " × " << c.b << " / " << c.c;
}

// Placement, stub, dpi; then x of 20 mm, y of 30 mm and y of −11 mm in page dots.
struct GeometryCase {
  P placement;
  bool stub;
  int dpi;
  int x20, y30, yMinus11;
};

class PlacementGeometry : public ::testing::TestWithParam<GeometryCase> {};

// Each row checks the page-dot conversion on both axes at one dpi, then the device point, which is
// the page point minus the device offsets (11, 7).
TEST_P(PlacementGeometry, ConvertsWithOffsetsAndStubShift) {
  const GeometryCase &c = GetParam();
  RecordingDevice device;
  device.dpi_x = device.dpi_y = c.dpi;
  device.offset_x = 11;
  device.offset_y = 7;
  PlacementOffsets offsets;  // defaults, stub height 17 without alignment: 400 dots
  const PageGeometry geometry(device, c.placement, offsets, c.stub);
  EXPECT_EQ(geometry.mmToPixelsX(20), c.x20);
  EXPECT_EQ(geometry.mmToPixelsY(30), c.y30);
  EXPECT_EQ(geometry.mmToPixelsY(-11), c.yMinus11);
  EXPECT_EQ(geometry.devicePoint(20, 30), QPoint(c.x20 - 11, c.y30 - 7));
}

// At 300 dpi, 20 mm is 236 dots, 30 mm is 354 and −11 mm is −130. Horizontal adds the full stub
// shift of 400 to y (354 → 754). Vertical adds 3040 to y, Vertical2 adds 1500, CenterLaser adds
// 2850 to x and 1500 to y, Central adds 420 and 2670, and A4Bottom adds 824 and 5082. Only
// Vertical2 and CenterLaser also add half the stub shift, 200, to y. The stub shift is in dots, so
// it stays 400 at 600 and 720 dpi.
INSTANTIATE_TEST_SUITE_P(AllPlacements, PlacementGeometry,
                         ::testing::Values(GeometryCase{P::Horizontal, false, 300, 236, 354, -130},
                                           GeometryCase{P::Horizontal, true, 300, 236, 754, 270},
                                           GeometryCase{P::Vertical, false, 300, 236, 3394, 2910},
                                           GeometryCase{P::Vertical, true, 300, 236, 3394, 2910},
                                           GeometryCase{P::Vertical2, false, 300, 236, 1854, 1370},
                                           GeometryCase{P::Vertical2, true, 300, 236, 2054, 1570},
                                           GeometryCase{P::Central, false, 300, 656, 3024, 2540},
                                           GeometryCase{P::Central, true, 300, 656, 3024, 2540},
                                           GeometryCase{P::CenterLaser, false, 300, 3086, 1854, 1370},
                                           GeometryCase{P::CenterLaser, true, 300, 3086, 2054, 1570},
                                           GeometryCase{P::A4Bottom, false, 300, 1060, 5436, 4952},
                                           GeometryCase{P::A4Bottom, true, 300, 1060, 5436, 4952},
                                           GeometryCase{P::Horizontal, false, 600, 472, 709, -260},
                                           GeometryCase{P::Horizontal, true, 600, 472, 1109, 140},
                                           GeometryCase{P::Vertical, false, 600, 472, 3749, 2780},
                                           GeometryCase{P::Vertical, true, 600, 472, 3749, 2780},
                                           GeometryCase{P::Vertical2, false, 600, 472, 2209, 1240},
                                           GeometryCase{P::Vertical2, true, 600, 472, 2409, 1440},
                                           GeometryCase{P::Central, false, 600, 892, 3379, 2410},
                                           GeometryCase{P::Central, true, 600, 892, 3379, 2410},
                                           GeometryCase{P::CenterLaser, false, 600, 3322, 2209, 1240},
                                           GeometryCase{P::CenterLaser, true, 600, 3322, 2409, 1440},
                                           GeometryCase{P::A4Bottom, false, 600, 1296, 5791, 4822},
                                           GeometryCase{P::A4Bottom, true, 600, 1296, 5791, 4822},
                                           GeometryCase{P::Horizontal, false, 720, 567, 850, -312},
                                           GeometryCase{P::Horizontal, true, 720, 567, 1250, 88},
                                           GeometryCase{P::Vertical, false, 720, 567, 3890, 2728},
                                           GeometryCase{P::Vertical, true, 720, 567, 3890, 2728},
                                           GeometryCase{P::Vertical2, false, 720, 567, 2350, 1188},
                                           GeometryCase{P::Vertical2, true, 720, 567, 2550, 1388},
                                           GeometryCase{P::Central, false, 720, 987, 3520, 2358},
                                           GeometryCase{P::Central, true, 720, 987, 3520, 2358},
                                           GeometryCase{P::CenterLaser, false, 720, 3417, 2350, 1188},
                                           GeometryCase{P::CenterLaser, true, 720, 3417, 2550, 1388},
                                           GeometryCase{P::A4Bottom, false, 720, 1391, 5932, 4770},
                                           GeometryCase{P::A4Bottom, true, 720, 1391, 5932, 4770}));

// With dpi_x 600 and dpi_y 300, 20 mm is 472 dots across but 236 down, and the Vertical y offset
// of 3040 is added to the 300-dpi value.
TEST(PageGeometry, EachAxisUsesItsOwnResolution) {
  RecordingDevice device;
  device.dpi_x = 600;
  device.dpi_y = 300;
  const PageGeometry geometry(device, P::Vertical, PlacementOffsets{}, false);
  EXPECT_EQ(geometry.mmToDotsX(20), 472);
  EXPECT_EQ(geometry.mmToDotsY(20), 236);
  EXPECT_EQ(geometry.mmToPixelsY(30), 354 + 3040);
}

// Even with CenterLaser and a stub, mmToDotsX and mmToDotsY give only the plain conversion at the
// device's dpi.
TEST(PageGeometry, PlainDotsIgnoreThePlacement) {
  RecordingDevice device;
  const PageGeometry geometry(device, P::CenterLaser, PlacementOffsets{}, true);
  EXPECT_EQ(geometry.mmToDotsX(20), 472);
  EXPECT_EQ(geometry.mmToDotsY(30), 709);
  EXPECT_EQ(geometry.mmToDotsY(-11), -260);
}

// The resolution and offsets are read from the device at each call, not kept at construction, so
// the same geometry follows a change of printer: 20 and 30 mm at 300 dpi give 236 and 354, minus
// the new offsets.
TEST(PageGeometry, AsksTheDeviceAtEveryConversion) {
  RecordingDevice device;
  const PageGeometry geometry(device, P::Horizontal, PlacementOffsets{}, false);
  EXPECT_EQ(geometry.devicePoint(20, 30), QPoint(472, 709));
  device.dpi_x = device.dpi_y = 300;  // another printer chosen between two prints
  device.offset_x = 50;
  device.offset_y = 60;
  EXPECT_EQ(geometry.devicePoint(20, 30), QPoint(236 - 50, 354 - 60));
}

// CenterLaser adds laserY to x and laserX to y, A4Bottom adds its x and y offsets to the matching
// axes, and both vertical placements add their offset to y only.
TEST(PageGeometry, UsesTheStoredOffsets) {
  RecordingDevice device;
  PlacementOffsets o;
  o.laserX = 10;
  o.laserY = 20;
  o.a4BottomX = 30;
  o.a4BottomY = 40;
  o.verticalX = 50;
  o.verticalX2 = 60;
  const struct {
    P placement;
    QPoint expected;
  } cases[] = {
      {P::CenterLaser, {472 + 20, 709 + 10}},
      {P::A4Bottom, {472 + 30, 709 + 40}},
      {P::Vertical, {472, 709 + 50}},
      {P::Vertical2, {472, 709 + 60}},
  };
  for (const auto &c : cases) {
    const PageGeometry geometry(device, c.placement, o, false);
    EXPECT_EQ(geometry.devicePoint(20, 30), c.expected) << placementCode(c.placement);
  }
}

// A stub height of 14 to 20 mm, typed exactly as digits, gives 325 dots rising by 25 per
// millimetre, plus the alignment. Any other text, including a leading space, an empty string, 13
// or 21, gives 0 and ignores the alignment.
TEST(StubShift, FollowsTheHeightTypedAsText) {
  const struct {
    const char16_t *height;
    int alignment;
    int expected;
  } cases[] =
      {
          {u"14", 0, 325},  {u"15", 0, 350}, {u"16", 0, 375}, {u"17", 0, 400},
          {u"18", 0, 425},  {u"19", 0, 450}, {u"20", 0, 475}, {u"14", 25, 350},
          {u"17", -400, 0}, {u"13", 50, 0},  // below the effective heights: no shift, alignment ignored too
          {u"0", 50, 0},    {u"21", 50, 0},  {u"", 50, 0},    {u" 17", 0, 0},
          {u"abc", 10, 0},
      };
  for (const auto &c : cases) {
    EXPECT_EQ(stubShift(QString::fromUtf16(c.height), c.alignment), c.expected)
        << QString::fromUtf16(c.height).toStdString() << " + " << c.alignment;
  }
}

// Vertical2 with a stub adds half of the full shift to its 1500-dot offset, truncated toward zero:
// 351 gives 175, −1 gives 0 and −2 gives −1. The full shift itself may be negative.
TEST(StubShift, HalfIsTruncatedTowardZero) {
  RecordingDevice device;
  PlacementOffsets o;
  o.stubHeight = QStringLiteral("14");
  const struct {
    int alignment;
    int expectedHalf;
  } cases[] = {{25, 175}, {26, 175}, {-326, 0}, {-327, -1}};
  for (const auto &c : cases) {
    o.stubAlignment = c.alignment;
    const PageGeometry geometry(device, P::Vertical2, o, true);
    EXPECT_EQ(geometry.stubShiftDots(), 325 + c.alignment);
    EXPECT_EQ(geometry.mmToPixelsY(0), 1500 + c.expectedHalf) << c.alignment;
  }
}

// A readable number is taken, a value with trailing letters falls back to its default (5082 here),
// a negative stub alignment is kept, and the stub height stays as text. Unset keys give the
// defaults checked below.
TEST(PlacementOffsets, ReadFromSettingsWithDefaultsForBadValues) {
  AppSettings settings;
  settings.setText(Key::LaserX, QStringLiteral("1234"));
  settings.setText(Key::A4BasY, QStringLiteral("12a"));
  settings.setText(Key::LaserZSouche, QStringLiteral("-8"));
  settings.setText(Key::HauteurSouche, QStringLiteral("19"));
  const PlacementOffsets o = PlacementOffsets::fromSettings(settings);
  EXPECT_EQ(o.laserX, 1234);
  EXPECT_EQ(o.laserY, 2850);
  EXPECT_EQ(o.a4BottomX, 824);
  EXPECT_EQ(o.a4BottomY, 5082);
  EXPECT_EQ(o.verticalX, 3040);
  EXPECT_EQ(o.verticalX2, 1500);
  EXPECT_EQ(o.stubAlignment, -8);
  EXPECT_EQ(o.stubHeight, QStringLiteral("19"));
}

// Codes 1 to 6 map both ways to the six placements; the captions are compared exactly, trailing
// space included. Vertical, CenterLaser and Vertical2 print in landscape.
TEST(PrintPlacement, CodesCaptionsAndOrientation) {
  const struct {
    int code;
    P placement;
    const char16_t *caption;
    PageOrientation orientation;
  } cases[] = {
      {1, P::Horizontal, u"Impression horizontale (par défaut)", PageOrientation::Portrait},
      {2, P::Vertical, u"Impression verticale standard", PageOrientation::Landscape},
      {3, P::Central, u"Impression centrale A4 via scotchage", PageOrientation::Portrait},
      {4, P::CenterLaser, u"Impression centrale verticale spéciale laser", PageOrientation::Landscape},
      {5, P::Vertical2, u"Impression verticale 2", PageOrientation::Landscape},
      {6, P::A4Bottom, u"Impression basse A4 sur préimprimé ", PageOrientation::Portrait},
  };
  for (const auto &c : cases) {
    EXPECT_EQ(placementFromCode(c.code), c.placement) << c.code;
    EXPECT_EQ(placementCode(c.placement), c.code);
    EXPECT_EQ(placementCaption(c.placement), QString::fromUtf16(c.caption));
    EXPECT_EQ(pageOrientation(c.placement), c.orientation) << c.code;
  }
  // Any code outside 1 to 6 falls back to the horizontal placement.
  for (int code : {0, 7, 9, -1}) EXPECT_EQ(placementFromCode(code), P::Horizontal) << code;
}

}  // namespace
