/*
 * Tests the front of the cheque: printCorrections gives each format its five field corrections,
 * drawFrontFields turns layout parameters plus those corrections into text calls on a
 * RecordingDevice through a PageGeometry, and chequePrintFonts picks the fonts from a default flag
 * or from settings. The drawing tests compare every recorded call, in order, with calls built here
 * from the same millimetre arithmetic, so a field taken from the wrong parameter, correction or
 * font fails.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "print/FrontFace.h"
#include "print/PageGeometry.h"
#include "settings/AppSettings.h"
#include "support/RecordingDevice.h"

namespace {

using F = FormatId;

// Corrections by format as the bank forms need them: words, beneficiary,
// figures, place, date, each dx/dy in millimetres.
struct CorrectionCase {
  F id;
  FormatCorrections expected;
};

// The drawing test below picks formats by their position in this table, so inserting or reordering
// an entry changes which formats are drawn there.
const CorrectionCase kCorrectionCases[] = {
    {F::BanquePopulaire, {{0, -3}, {0, -4}, {0, -4}, {0, -3}, {0, -3}}},
    {F::BNP, {{0, -2}, {0, -3}, {1, -3}, {1, -2}, {1, -2}}},
    {F::CCF, {{0, -2}, {0, -3}, {1, -3}, {1, -2}, {1, -2}}},
    {F::SocieteGenerale, {{0, -2}, {0, -3}, {1, -3}, {1, -2}, {1, -2}}},
    {F::SocieteGeneraleV, {{0, -2}, {0, -3}, {1, -3}, {1, -2}, {1, -2}}},
    {F::CaisseEpargne, {{0, -3}, {0, -4}, {1, -5}, {1, -3}, {1, -3}}},
    {F::CIC, {{0, -2}, {0, -3}, {0, -3}, {0, -3}, {0, -3}}},
    {F::CreditMutuel, {{0, -3}, {1, -3}, {1, -4}, {0, -2}, {1, -2}}},
    {F::CreditLyonnais, {{0, -3}, {0, -4}, {1, -4}, {1, -3}, {1, -3}}},
    {F::CreditLyonnais_, {{0, -3}, {0, -4}, {1, -4}, {1, -3}, {1, -3}}},
    {F::CreditAgricole, {{0, -3}, {0, -3}, {1, -3}, {1, -2}, {1, -2}}},
    {F::CreditAgricole_, {{0, -3}, {0, -3}, {1, -3}, {1, -2}, {1, -2}}},
    {F::CreditAgricole3L, {{0, -2}, {0, -3}, {1, -3}, {1, -2}, {1, -2}}},
    {F::Lyonnaise, {{0, -2}, {0, -3}, {1, -4}, {1, -2}, {1, -2}}},
    {F::Neuflize, {{0, -2}, {0, -3}, {1, -4}, {1, -2}, {1, -2}}},
    {F::ScalbertDupont, {{0, -2}, {0, -3}, {0, -4}, {0, -2}, {0, -2}}},
    {F::Kolb, {{0, -2}, {0, -3}, {0, -3}, {0, -2}, {0, -2}}},
    {F::Fortis, {{0, -2}, {0, -3}, {0, -3}, {0, -2}, {0, -2}}},
    {F::AXA, {{0, -2}, {0, -3}, {0, -3}, {0, -2}, {0, -2}}},
    {F::Caixa, {{0, -3}, {0, -3}, {0, -3}, {0, -2}, {0, -2}}},
    {F::CreditNord, {{0, -3}, {0, -3}, {0, -3}, {0, -2}, {0, -2}}},
    {F::BanquePostale, {{0, -3}, {0, -3}, {0, -3}, {0, -2}, {0, -2}}},
    {F::CreditCooperatif, {{0, -3}, {0, -3}, {0, -3}, {0, -2}, {0, -2}}},
    {F::CreditMaritime, {{0, -3}, {0, -3}, {0, -3}, {0, -2}, {0, -2}}},
    {F::RhoneAlpes, {{0, -3}, {0, -3}, {0, -3}, {0, -2}, {0, -2}}},
    {F::Adaptable1, {{0, -3}, {0, -3}, {0, -3}, {0, -2}, {0, -2}}},
    {F::Adaptable2, {{0, -3}, {0, -3}, {0, -3}, {0, -2}, {0, -2}}},
    {F::CESU, {{0, -3}, {0, -3}, {0, -3}, {0, -2}, {0, -2}}},
};

TEST(PrintCorrections, EveryFormatHasItsGroupsCorrections) {
  // The table must have one entry per format, so adding a format without its corrections fails
  // here first.
  ASSERT_EQ(std::size(kCorrectionCases), size_t(kFormatCount));
  for (const CorrectionCase &c : kCorrectionCases) {
    const FormatCorrections &got = printCorrections(c.id);
    // The format is printed as its number so a failure names the entry that differs.
    EXPECT_EQ(got, c.expected) << "format " << int(c.id);
  }
}

// Dots at 600 dpi, computed here by rounding the exact value.
int dots(int mm) {
  // Millimetres to inches is mm × 10 / 254, times 600 dots per inch; for example 20 mm gives
  // 472.44, rounded to 472, and 37 mm gives 874.0.
  return int(std::lround(600.0 * mm * 10 / 254));
}

// A layout where every parameter differs, so that a field drawn from the
// wrong parameter shows.
FormatLayout distinctLayout() {
  FormatLayout l;
  // Each field reads its x and y from a pair of parameters: the first words line from 1 and 7, the
  // second from 2 and 8, the third from 30 and 31, the beneficiary from 3 and 9, the figures from
  // 4 and 10, the place from 5 and 11 and the date from 6 and 12, as the expected calls below
  // show.
  const std::pair<int, int> values[] = {{1, 10}, {2, 11}, {3, 12},  {4, 100}, {5, 60},  {6, 110}, {7, 20},
                                        {8, 26}, {9, 32}, {10, 30}, {11, 40}, {12, 45}, {30, 13}, {31, 38}};
  for (auto [n, v] : values) l.set(n, v);
  return l;
}

ChequeTexts sampleTexts() {
  ChequeTexts t;
  t.line1 = QStringLiteral("Douze euros et");
  t.line2 = QStringLiteral("cinquante centimes ***");
  t.line3 = QStringLiteral("troisième ligne");
  t.beneficiary = QStringLiteral("Dupont *****");
  t.figuresText = QStringLiteral("12,50");
  t.figuresStars = QStringLiteral("****");
  t.place = QStringLiteral("Paris");
  t.date = QStringLiteral("5 mars 2024");
  // With the default flag set, the sizes passed here are ignored: the fonts are MS Sans Serif at
  // 9, 12, 14 and 10 points, as the expected fonts below and the PrintFonts test show.
  t.fonts = chequePrintFonts(true, {}, 9, 12, 14, 8);
  return t;
}

// Each run receives one table entry, its format and its expected corrections.
class FrontFaceByFormat : public ::testing::TestWithParam<CorrectionCase> {};

// One format of each group: every field at its own parameters, corrected.
TEST_P(FrontFaceByFormat, DrawsEachFieldAtItsCorrectedPosition) {
  const CorrectionCase &c = GetParam();
  RecordingDevice device;
  // These device offsets are subtracted from every page position, as the at helper below does.
  device.offset_x = 30;
  device.offset_y = 40;
  // Horizontal placement without a stub adds nothing to the plain millimetre-to-dot conversion, so
  // page dots here equal dots() of the corrected millimetres.
  const PageGeometry geometry(device, PrintPlacement::Horizontal, PlacementOffsets{}, false);
  const ChequeTexts texts = sampleTexts();
  drawFrontFields(c.id, distinctLayout(), texts, geometry, device);

  const FormatCorrections &e = c.expected;
  // For BNP the first words line is at (10, 20) mm with correction (0, −2), so it goes to
  // (dots(10) − 30, dots(18) − 40) = (236 − 30, 425 − 40) = (206, 385).
  const auto at = [](int x, int y, FieldCorrection k) {
    return QPoint(dots(x + k.dx) - 30, dots(y + k.dy) - 40);
  };
  // The words and the figures are bold; the place and the date share one 10-point font.
  const DeviceFont words{QStringLiteral("MS Sans Serif"), 9, 0, true, false};
  const DeviceFont beneficiary{QStringLiteral("MS Sans Serif"), 12, 0, false, false};
  const DeviceFont figures{QStringLiteral("MS Sans Serif"), 14, 0, true, false};
  const DeviceFont placeDate{QStringLiteral("MS Sans Serif"), 10, 0, false, false};
  const auto text = [](QPoint topLeft, const QString &t, const DeviceFont &f) {
    return RecordingDevice::Call{QStringLiteral("text"), topLeft, t, f, DeviceColours::Black, 0, {}};
  };
  // The calls must come in this order: the words lines, the beneficiary, the figures, then the
  // place and the date.
  QList<RecordingDevice::Call> expected = {
      text(at(10, 20, e.words), texts.line1, words),
      text(at(11, 26, e.words), texts.line2, words),
  };
  // Only the three-line format draws the third words line, although the layout gives parameters 30
  // and 31 to every format.
  if (c.id == F::CreditAgricole3L) expected.append(text(at(13, 38, e.words), texts.line3, words));
  expected.append({
      text(at(12, 32, e.beneficiary), texts.beneficiary, beneficiary),
      text(at(100, 30, e.figures), QStringLiteral("***12,50****"), figures),
      text(at(60, 40, e.place), texts.place, placeDate),
      text(at(110, 45, e.date), texts.date, placeDate),
  });
  // The count is asserted first so the loop below never indexes past the recorded calls.
  ASSERT_EQ(device.calls.size(), expected.size());
  for (qsizetype i = 0; i < expected.size(); ++i) EXPECT_EQ(device.calls[i], expected[i]) << "call " << i;
}

// One entry per group of equal corrections: for example index 1 stands for BNP, CCF and both
// Société Générale formats, and index 19 for Caixa and every format after it. Index 12 shares
// BNP's corrections but is kept for its third line.
INSTANTIATE_TEST_SUITE_P(OneOfEachGroup, FrontFaceByFormat,
                         ::testing::Values(kCorrectionCases[0], kCorrectionCases[1], kCorrectionCases[5],
                                           kCorrectionCases[6], kCorrectionCases[7], kCorrectionCases[8],
                                           kCorrectionCases[10], kCorrectionCases[12], kCorrectionCases[13],
                                           kCorrectionCases[15], kCorrectionCases[16], kCorrectionCases[19]));

// The default RecordingDevice converts 20 mm to 472 dots, so the point here is the layout's (20,
// 40) mm moved by BNP's beneficiary correction of (0, −3).
TEST(FrontFace, BnpBeneficiaryAtTheSpecimenPoint) {
  RecordingDevice device;
  const PageGeometry geometry(device, PrintPlacement::Horizontal, PlacementOffsets{}, false);
  FormatLayout layout;
  layout.set(3, 20);
  layout.set(9, 40);
  ChequeTexts texts;
  texts.beneficiary = QStringLiteral("Dupont");
  texts.fonts = chequePrintFonts(true, {}, 9, 12, 14, 8);
  drawFrontFields(F::BNP, layout, texts, geometry, device);
  const auto calls = device.ofKind(QStringLiteral("text"));
  ASSERT_EQ(calls.size(), 2);                   // the beneficiary and the figures' stars
  EXPECT_EQ(calls[0].point, QPoint(472, 874));  // (20 mm, 37 mm)
  EXPECT_EQ(calls[0].font, (DeviceFont{QStringLiteral("MS Sans Serif"), 12, 0, false, false}));
}

TEST(FrontFace, ThirdLineOnlyOnTheThreeLineFormat) {
  const ChequeTexts texts = sampleTexts();
  // Every format is drawn from the same layout and texts; the third line may appear for one format
  // only.
  for (F id : allFormats()) {
    RecordingDevice device;
    const PageGeometry geometry(device, PrintPlacement::Horizontal, PlacementOffsets{}, false);
    drawFrontFields(id, distinctLayout(), texts, geometry, device);
    bool third = false;
    // The third line counts as drawn if any recorded call carries its text.
    for (const auto &call : device.calls) third = third || call.text == texts.line3;
    EXPECT_EQ(third, id == F::CreditAgricole3L) << "format " << int(id);
  }
}

// Every text but the figures is empty: nothing else is drawn, and with no figures stars set the
// figures call is the three leading stars followed by the amount.
TEST(FrontFace, EmptyTextsDrawNothingButTheFiguresAlwaysHaveTheirStars) {
  RecordingDevice device;
  const PageGeometry geometry(device, PrintPlacement::Horizontal, PlacementOffsets{}, false);
  ChequeTexts texts;
  texts.figuresText = QStringLiteral("1.234,56");
  texts.fonts = chequePrintFonts(true, {}, 9, 12, 14, 8);
  drawFrontFields(F::CreditMutuel, distinctLayout(), texts, geometry, device);
  ASSERT_EQ(device.calls.size(), 1);
  EXPECT_EQ(device.calls[0].text, QStringLiteral("***1.234,56"));
}

// With the default flag, the given name and sizes are ignored; without it, the name is used and
// the four sizes go to words, beneficiary, figures and place/date in that order, with bold on the
// words and the figures only.
TEST(PrintFonts, DefaultAndCustom) {
  const ChequeFonts d = chequePrintFonts(true, QStringLiteral("Verdana"), 22, 20, 18, 16);
  const QString ms = QStringLiteral("MS Sans Serif");
  EXPECT_EQ(d.words, (TextFont{ms, 9, true}));
  EXPECT_EQ(d.beneficiary, (TextFont{ms, 12, false}));
  EXPECT_EQ(d.figures, (TextFont{ms, 14, true}));
  EXPECT_EQ(d.placeDate, (TextFont{ms, 10, false}));  // larger on paper than on screen

  const QString v = QStringLiteral("Verdana");
  const ChequeFonts c = chequePrintFonts(false, v, 22, 20, 18, 16);
  EXPECT_EQ(c.words, (TextFont{v, 22, true}));
  EXPECT_EQ(c.beneficiary, (TextFont{v, 20, false}));
  EXPECT_EQ(c.figures, (TextFont{v, 18, true}));
  EXPECT_EQ(c.placeDate, (TextFont{v, 16, false}));
}

// With no font key stored the default fonts apply, so the place and date size is 10. With the
// default turned off, the readable words size 11 is used, the unreadable beneficiary size falls
// back to 12, and the unset figures and place/date sizes give 14 and 8.
TEST(PrintFonts, FromSettings) {
  AppSettings settings;
  EXPECT_EQ(chequePrintFonts(settings).placeDate.pointSize, 10);  // default font when the key is absent
  settings.setBoolean(Key::FontDefault, false);
  settings.setText(Key::FontName, QStringLiteral("Courier New"));
  settings.setText(Key::FontSizeSL, QStringLiteral("11"));
  settings.setText(Key::FontSizeB, QStringLiteral("x"));
  const ChequeFonts f = chequePrintFonts(settings);
  EXPECT_EQ(f.words, (TextFont{QStringLiteral("Courier New"), 11, true}));
  EXPECT_EQ(f.beneficiary.pointSize, 12);
  EXPECT_EQ(f.figures.pointSize, 14);
  EXPECT_EQ(f.placeDate.pointSize, 8);
}

}  // namespace
