/*
 * Checks the conversion from millimetres to screen pixels, and the widget positions that
 * faceGeometry works out for the cheque face from a format's layout. byName flattens a geometry
 * into a map from object name to top-left point, so a whole face can be compared at once. The
 * other tests read single named points.
 */
#include <gtest/gtest.h>

#include <QHash>
#include <limits>

#include "formats/BankFormat.h"
#include "formats/ChequeFaceGeometry.h"

namespace {

// QHash::insert replaces the earlier entry, so if two positions shared a name only the last one
// would be kept.
QHash<QString, QPoint> byName(const ChequeFaceGeometry &g) {
  QHash<QString, QPoint> out;
  for (const FacePosition &p : g.positions()) out.insert(p.objectName, p.topLeft);
  return out;
}

struct ScaleCase {
  int mm;
  int x;
  int y;
};

class Scale : public testing::TestWithParam<ScaleCase> {};

// Each axis has its own scale: 3 mm gives 11 pixels across and 10 down. The int extremes give
// ±1,000,000 instead of overflowing.
TEST_P(Scale, ConvertsWithIntegerDivision) {
  EXPECT_EQ(mmToScreenX(GetParam().mm), GetParam().x);
  EXPECT_EQ(mmToScreenY(GetParam().mm), GetParam().y);
}

INSTANTIATE_TEST_SUITE_P(Millimetres, Scale,
                         testing::Values(ScaleCase{0, 0, 0}, ScaleCase{1, 3, 3}, ScaleCase{3, 11, 10},
                                         ScaleCase{47, 180, 156}, ScaleCase{80, 307, 266},
                                         ScaleCase{170, 653, 566}, ScaleCase{-5, -19, -16},
                                         ScaleCase{std::numeric_limits<int>::max(), 1'000'000, 1'000'000},
                                         ScaleCase{std::numeric_limits<int>::min(), -1'000'000, -1'000'000}));

// The first-start layout of one format, with every named widget listed. That format has no third
// words line.
TEST(ChequeFaceGeometry, BnpDefaults) {
  const ChequeFaceGeometry g = faceGeometry(FormatId::BNP, bankFormat(FormatId::BNP).firstStartLayout);
  const QHash<QString, QPoint> at = byName(g);
  const QHash<QString, QPoint> expected{
      {QStringLiteral("Label8"), {180, 73}},
      {QStringLiteral("Label9"), {19, 93}},
      {QStringLiteral("EditBeneficiaire"), {19, 113}},
      {QStringLiteral("LabelBenef"), {4, 115}},
      {QStringLiteral("LigneBeneficiaire"), {4, 133}},
      {QStringLiteral("GommeBeneficiaire"), {456, 116}},
      {QStringLiteral("RbPanel3"), {507, 99}},
      {QStringLiteral("btnConvertir"), {507, 99}},
      {QStringLiteral("btnRelaisConvertir"), {507, 58}},
      {QStringLiteral("EditLieu"), {334, 160}},
      {QStringLiteral("LabelA"), {319, 162}},
      {QStringLiteral("LigneA"), {333, 171}},
      {QStringLiteral("EditDate"), {500, 160}},
      {QStringLiteral("LabelLE"), {482, 162}},
      {QStringLiteral("LigneLE"), {499, 171}},
  };
  EXPECT_EQ(at, expected);
  EXPECT_FALSE(g.wordsLine3);
}

// Label10 appears only for the three-line format. Its point (176, 106) comes from the first-start
// values 46 and 32 mm of parameters 30 and 31.
TEST(ChequeFaceGeometry, OnlyTheThreeLineFormatPlacesWordsLine3) {
  for (const BankFormat &f : bankFormats()) {
    const ChequeFaceGeometry g = faceGeometry(f.id, f.firstStartLayout);
    EXPECT_EQ(byName(g).contains(QStringLiteral("Label10")), f.threeWordLines) << f.name.toStdString();
  }
  const ChequeFaceGeometry g =
      faceGeometry(FormatId::CreditAgricole3L, bankFormat(FormatId::CreditAgricole3L).firstStartLayout);
  EXPECT_EQ(g.wordsLine3, QPoint(176, 106));  // (46, 32)
}

// Adding 3 mm to parameter 11 moves the place field, its label and its rule down 10 pixels, the
// same as the 3 mm to 10 pixel step in y. The date stays put, so parameter 11 drives only the
// place group.
TEST(ChequeFaceGeometry, PlaceMovesWithItsFollowers) {
  FormatLayout layout = bankFormat(FormatId::BNP).firstStartLayout;
  const ChequeFaceGeometry before = faceGeometry(FormatId::BNP, layout);
  layout.set(11, layout[11] + 3);
  const ChequeFaceGeometry after = faceGeometry(FormatId::BNP, layout);
  EXPECT_EQ(after.place - before.place, QPoint(0, 10));
  EXPECT_EQ(after.placeLabel - before.placeLabel, QPoint(0, 10));
  EXPECT_EQ(after.placeRule - before.placeRule, QPoint(0, 10));
  EXPECT_EQ(after.date, before.date);
}

// With every parameter at zero the beneficiary sits at the origin. The labels get negative x, left
// of their fields, and the figures stand 7 pixels higher.
TEST(ChequeFaceGeometry, ZeroPutsTheLabelsLeftOfTheFace) {
  FormatLayout layout;
  const ChequeFaceGeometry g = faceGeometry(FormatId::BNP, layout);
  EXPECT_EQ(g.beneficiary, QPoint(0, 0));
  EXPECT_EQ(g.beneficiaryLabel, QPoint(-15, 2));
  EXPECT_EQ(g.placeLabel, QPoint(-15, 12));  // place stands 3 mm lower: 10 pixels
  EXPECT_EQ(g.dateLabel, QPoint(-18, 12));
  EXPECT_EQ(g.figures, QPoint(0, -7));
}

TEST(ChequeFaceGeometry, SixPlacementPictures) {
  const auto &pictures = placementPictures();
  EXPECT_EQ(pictures[0].faceName, QStringLiteral("ImgHoriz"));
  EXPECT_EQ(pictures[5].backName, QStringLiteral("ImgA4Bas_"));
  EXPECT_EQ(
      pictures[5].hint,
      QStringLiteral("Positionnement d'impression  basse sur A4 préimprimé (clic droite pour changer)"));
  // Each back picture's name is its face name followed by one underscore.
  for (const PlacementPicture &p : pictures) EXPECT_EQ(p.backName, p.faceName + u'_');
}

}  // namespace
