/*
 * Checks fitWordsIntoLines, which splits the amount in words over two or three cheque lines and
 * pads each line with stars up to its length in millimetres. It also tags the beneficiary line,
 * measures each line and warns when the words overflow. Widths come from injected TextMeasure
 * fakes, so each expected string follows from their fixed arithmetic. Further tests cover
 * FittingMeasures (the star search and the figures box), prepareFitting, moveHyphensUp, tag modes,
 * wrap and the length messages.
 */
#include <gtest/gtest.h>

#include "amount/LineFitting.h"
#include "support/Fakes.h"

using namespace Qt::StringLiterals;

namespace {

// Every character has the same width: the point size halved (by divisor),
// one more pixel in bold. Words 9 pt: 4 px, 5 px bold; beneficiary 12 pt:
// 6 px; figures 14 pt bold: 8 px.
class FakeMeasure final : public TextMeasure {
 public:
  int divisor = 2;
  // Width is the character count times (pointSize / divisor, plus 1 in bold); with divisor 4, a 9
  // pt regular character is 2 px.
  int width(const QString &text, const TextFont &font) const override {
    return int(text.size()) * (font.pointSize / divisor + (font.bold ? 1 : 0));
  }
};

// The no-break space keeps the closing "***" glued to the last word, so wrap never separates them.
const QString NBSP = QString(QChar(0x00A0));
const QString kShort = u"*** CENT EUROS"_s + NBSP + u"***"_s;
const QString kMiddle =
    u"*** MILLE DEUX CENT TRENTE-QUATRE EUROS ET CINQUANTE-SIX CENTIMES"_s + NBSP + u"***"_s;
const QString kLongest =
    u"*** NEUF CENT QUATRE-VINGT-DIX-NEUF MILLIONS NEUF CENT QUATRE-VINGT-DIX-NEUF MILLE NEUF CENT "
    "QUATRE-VINGT-DIX-NEUF EUROS"_s +
    NBSP + u"***"_s;

// kBNP has no third line (length 0), while kCA3L has three. The fourth value is the beneficiary
// line's length, which the tag tests vary.
constexpr LineLengths kBNP{72, 115, 0, 114};
constexpr LineLengths kCA3L{50, 73, 73, 110};

QString stars(int n) {
  return QString(n, u'*');
}

// Defaults to the two-line format, with fixed figures and a non-empty beneficiary so that fitting
// is not skipped.
FittingInput input(const QString &words, LineLengths lengths, bool threeLines = false) {
  FittingInput in;
  in.wordsText = words;
  in.figuresText = u"1.234,56"_s;
  in.lengths = lengths;
  in.threeLines = threeLines;
  in.beneficiary = u"Dupont"_s;
  return in;
}

FrontFaceFonts customWordsSize(int size) {
  FrontFaceFonts fonts;
  fonts.useDefault = false;
  fonts.name = u"Arial"_s;
  fonts.wordsSize = size;
  return fonts;
}

struct FitCase {
  const char *name;
  FittingInput in;
  WordsLines lines;
  bool overflow;
  int measured1, measured2, measured3;  // -1: message left empty
};

class LineFittingCases : public ::testing::TestWithParam<FitCase> {};

// Once fitting has run, every message pointer must be set; the line-3 text is empty on the
// two-line format.
TEST_P(LineFittingCases, SplitsFillsAndMeasures) {
  const FitCase &c = GetParam();
  const FittingResult r = fitWordsIntoLines(c.in, FakeMeasure());
  EXPECT_EQ(r.lines.line1, c.lines.line1);
  EXPECT_EQ(r.lines.line2, c.lines.line2);
  EXPECT_EQ(r.lines.line3, c.lines.line3);
  EXPECT_EQ(r.overflow, c.overflow);
  EXPECT_EQ(r.overflowWarning.isEmpty(), !c.overflow);
  ASSERT_TRUE(r.messages.line1 && r.messages.line2 && r.messages.line3);
  EXPECT_EQ(*r.messages.line1, LengthMessages::line(1, c.measured1));
  EXPECT_EQ(*r.messages.line2, LengthMessages::line(2, c.measured2));
  EXPECT_EQ(*r.messages.line3, c.measured3 < 0 ? QString() : LengthMessages::line(3, c.measured3));
}

INSTANTIATE_TEST_SUITE_P(
    Formats, LineFittingCases,
    ::testing::Values(
        // Everything on line 1, then stars to 72 mm; line 2 only stars to 115 mm.
        FitCase{"ShortAmount", input(kShort, kBNP), {kShort + stars(39), stars(91), {}}, false, 72, 115, -1},
        // Line 1 ends with the space before the last word; the word and its
        // marker begin line 2, which alone is filled.
        FitCase{"WordsEndAtEndOfLine1",
                input(kMiddle, {56, 115, 0, 114}),
                {u"*** MILLE DEUX CENT TRENTE-QUATRE EUROS ET CINQUANTE-SIX "_s,
                 u"CENTIMES"_s + NBSP + u"***"_s + stars(79),
                 {}},
                false,
                72,
                115,
                -1},
        FitCase{"LongestOnTwoLines",
                input(kLongest, kBNP),
                {u"*** NEUF CENT QUATRE-VINGT-DIX-NEUF MILLIONS NEUF CENT "_s,
                 u"QUATRE-VINGT-DIX-NEUF MILLE NEUF CENT QUATRE-VINGT-DIX-NEUF EUROS"_s + NBSP + stars(25),
                 {}},
                false,
                69,
                115,
                -1},
        // Fits in three lines: no warning; the empty third line is all stars.
        FitCase{
            "LongestOnThreeLines",
            input(kLongest, kCA3L, true),
            {u"*** NEUF CENT QUATRE-VINGT-DIX-NEUF MILLIONS NEUF "_s,
             u"CENT QUATRE-VINGT-DIX-NEUF MILLE NEUF CENT QUATRE-VINGT-DIX-NEUF EUROS"_s + NBSP + u"***"_s,
             stars(58)},
            false,
            63,
            93,
            73},
        // Too big a font: the lines keep what fitted, the overflow starts line 3.
        FitCase{"OverflowTwoLines",
                [] {
                  // An immediately invoked lambda lets a modified input be built inside the
                  // FitCase initialiser.
                  FittingInput in = input(kLongest, kBNP);
                  in.fonts = customWordsSize(22);
                  return in;
                }(),
                {u"*** NEUF CENT "_s, u"QUATRE-VINGT-DIX-NEUF MILLIONS NEUF CENT "_s,
                 u"QUATRE-VINGT-DIX-NEUF MILLE NEUF CENT "_s},
                true,
                42,
                124,
                -1},
        FitCase{"OverflowThreeLines",
                [] {
                  FittingInput in = input(kLongest, kCA3L, true);
                  in.fonts = customWordsSize(22);
                  return in;
                }(),
                {u"*** NEUF CENT "_s, u"QUATRE-VINGT-DIX-NEUF "_s, u"MILLIONS NEUF CENT "_s},
                true,
                42,
                67,
                57}),
    [](const auto &caseInfo) { return std::string(caseInfo.param.name); });

// Star filling stops at the first star that reaches the length: the filled line measures at least
// its length, and one star fewer measures less.
TEST(LineFitting, FilledLinesReachTheirLengthByLessThanOneStar) {
  const FakeMeasure measure;
  FrontFaceFonts fonts;
  // The last argument enables measuring; with false, as tested below, each measure is zero.
  const FittingMeasures m(measure, screenFonts(fonts), true);
  const FittingResult r = fitWordsIntoLines(input(kShort, kBNP), measure);
  for (auto [line, length] : {std::pair{r.lines.line1, 72}, std::pair{r.lines.line2, 115}}) {
    EXPECT_GE(m.wordsLineMM(line), length);
    EXPECT_LT(m.wordsLineMM(line.chopped(1)), length);
  }
}

// Advances in 64ths of a pixel, the total rounded as a font engine does; the
// star's advance is chosen per case, down to nothing.
class SubpixelMeasure final : public TextMeasure {
 public:
  // Counted in 64ths of a pixel, so 64 is one whole pixel per star and 0 a star with no width.
  int starAdvance = 64;
  int width(const QString &text, const TextFont &) const override {
    int total = 0;
    // Other characters get advances from 200 to 422 64ths depending on their code, so the totals
    // round unevenly.
    for (const QChar c : text) total += c == u'*' ? starAdvance : 200 + c.unicode() % 7 * 37;
    // Adding 32 before dividing by 64 rounds the total to the nearest pixel.
    return (total + 32) / 64;
  }
};

// The searched fill must equal star-by-star filling for each advance, each prefix of kMiddle in
// steps of 5 characters, and each length, including negative and zero.
TEST(LineFitting, SearchedStarsMatchMeasuringEachStar) {
  SubpixelMeasure measure;
  FrontFaceFonts fonts;
  const FittingMeasures m(measure, screenFonts(fonts), true);
  // Wide stars, stars of about one pixel, stars that add a pixel only now
  // and then, and stars without width, after which the filling stops.
  for (const int advance : {0, 1, 20, 63, 64, 65, 100, 127, 128, 129, 300, 1000}) {
    measure.starAdvance = advance;
    for (qsizetype cut = 0; cut <= kMiddle.size(); cut += 5) {
      const QString line = kMiddle.left(cut);
      for (const int length : {-3, 0, 1, 10, 40, 72, 115, 200}) {
        // ASSERT stops at the first mismatch and reports its advance, cut and length.
        ASSERT_EQ(m.fillWithStars(line, length), m.fillOneStarAtATime(line, length))
            << "advance " << advance << " cut " << cut << " length " << length;
      }
    }
  }
}

// The warning names the words size and the font twice. An overflowing fit returns the beneficiary
// untagged.
TEST(LineFitting, OverflowWarningNamesTheCustomWordsFont) {
  FittingInput in = input(kLongest, kBNP);
  in.fonts = customWordsSize(22);
  const FittingResult r = fitWordsIntoLines(in, FakeMeasure());
  EXPECT_EQ(
      r.overflowWarning,
      u"VOTRE ATTENTION S'IL VOUS PLAÎT\r\n\r\nLa taille 22 de la fonte Arial, sur la somme en toutes "
      "lettres est trop importante.\r\n\r\nLa somme imprimée serait tronquée : l'impression est donc "
      "refusée.\r\n\r\nVeuillez réduire la taille 22 de cette fonte, ou bien de changer la fonte Arial."_s);
  // Nothing was filled, so the beneficiary was not tagged either.
  EXPECT_EQ(r.beneficiary, u"Dupont"_s);

  // The warning is wrapped as a box with an exclamation beep and a warning icon; without overflow,
  // an empty UserMessage comes back.
  const UserMessage warning = overflowWarningMessage(r);
  EXPECT_EQ(warning.beep, Beep::Exclamation);
  EXPECT_EQ(warning.shown, UserMessage::Shown::Box);
  EXPECT_EQ(warning.title, u"Ondrevo"_s);
  EXPECT_EQ(warning.text, r.overflowWarning);
  EXPECT_EQ(warning.icon, PromptIcon::Warning);

  EXPECT_EQ(overflowWarningMessage(fitWordsIntoLines(input(kShort, kBNP), FakeMeasure())), UserMessage{});
}

TEST(LineFitting, NothingIsFilledWithoutBeneficiaryOrWhileTheChooserIsPending) {
  FittingInput empty = input(kShort, kBNP);
  empty.beneficiary.clear();
  FittingInput pending = input(kShort, kBNP);
  pending.chooserPending = true;
  FittingInput notReady = input(kShort, kBNP);
  notReady.interfaceReady = false;
  for (const FittingInput &in : {empty, pending, notReady}) {
    const FittingResult r = fitWordsIntoLines(in, FakeMeasure());
    EXPECT_EQ(r.lines, (WordsLines{kShort, {}, {}}));
    EXPECT_FALSE(r.starFilled);
    EXPECT_FALSE(r.messages.line1 || r.messages.line2 || r.messages.line3 || r.messages.beneficiary);
    EXPECT_FALSE(r.figuresStars.has_value());
    EXPECT_EQ(r.beneficiary, in.beneficiary);
  }
}

// Until the window is shown, widths are zero and no stars are produced, whatever the text.
TEST(LineFitting, MeasuresAreZeroUntilTheWindowIsShown) {
  const FakeMeasure measure;
  FrontFaceFonts fonts;
  const FittingMeasures m(measure, screenFonts(fonts), false);
  EXPECT_EQ(m.wordsLineMM(kShort), 0);
  EXPECT_EQ(m.beneficiaryLineMM(u"Dupont"_s), 0);
  EXPECT_EQ(m.starsAfterFigures(u"1,00"_s), QString());
}

// length16 is passed as the fourth LineLengths value; message is std::nullopt when no beneficiary
// message is expected.
struct TagCase {
  const char *name;
  TagMode mode;
  QString beneficiary;
  int length16;
  QString expected;
  std::optional<QString> message;
};

class BeneficiaryTags : public ::testing::TestWithParam<TagCase> {};

TEST_P(BeneficiaryTags, AppendsUntilTheLineIsLongEnough) {
  const TagCase &c = GetParam();
  FittingInput in = input(kShort, {72, 115, 0, c.length16});
  in.tagMode = c.mode;
  in.beneficiary = c.beneficiary;
  const FittingResult r = fitWordsIntoLines(in, FakeMeasure());
  EXPECT_EQ(r.beneficiary, c.expected);
  EXPECT_EQ(r.messages.beneficiary, c.message);
}

const QString kDupontTags =
    u" Dupont Dupont Dupont Dupont Dupont Dupont Dupont Dupont Dupont Dupont Dupont Du"_s;

// IdenticalCharacters appends a space and stars. FromBeneficiary repeats the beneficiary's own
// text and aims 5 mm shorter, reporting 109 for 114. Refuse appends nothing and reports nothing. A
// beneficiary already long enough is left as is, yet its measured length is still reported.
INSTANTIATE_TEST_SUITE_P(
    Modes, BeneficiaryTags,
    ::testing::Values(TagCase{"Identical", TagMode::IdenticalCharacters, u"Dupont"_s, 114,
                              u"Dupont "_s + stars(68), LengthMessages::beneficiaryIdentical(114)},
                      // Target 5 mm shorter, tags from the beneficiary's own text.
                      TagCase{"FromText", TagMode::FromBeneficiary, u"Dupont"_s, 114,
                              u"Dupont"_s + kDupontTags.left(66), LengthMessages::beneficiaryFromText(109)},
                      TagCase{"Refused", TagMode::Refuse, u"Dupont"_s, 114, u"Dupont"_s, std::nullopt},
                      TagCase{"AlreadyLongEnough", TagMode::IdenticalCharacters, QString(80, u'D'), 114,
                              QString(80, u'D'), LengthMessages::beneficiaryIdentical(121)},
                      // Out of reach in one run of 81 characters: each filled line tags again.
                      TagCase{"TaggedOncePerFilledLine", TagMode::IdenticalCharacters, u"Dupont"_s, 170,
                              u"Dupont "_s + stars(80) + u' ' + stars(24),
                              LengthMessages::beneficiaryIdentical(170)}),
    [](const auto &caseInfo) { return std::string(caseInfo.param.name); });

// The measured lengths agree with their number.
TEST(LengthMessages, MillimetresAgreeWithTheirNumber) {
  // "millimètre" stays singular for 0 and 1 and becomes plural from 2 on. The beneficiary texts
  // differ by tag mode and end with a period; the line texts do not.
  struct Case {
    QString text;
    QString expected;
  } cases[] = {
      {LengthMessages::line(1, 1), u"La longueur totale de la ligne 1 en lettres mesure 1 millimètre"_s},
      {LengthMessages::line(2, 0), u"La longueur totale de la ligne 2 en lettres mesure 0 millimètre"_s},
      {LengthMessages::line(3, 115), u"La longueur totale de la ligne 3 en lettres mesure 115 millimètres"_s},
      {LengthMessages::beneficiaryIdentical(1),
       u"La longueur totale du libellé de la ligne bénéficiaire mesure 1 millimètre."_s},
      {LengthMessages::beneficiaryFromText(2),
       u"La longueur totale de la ligne Bénéficiaire mesure 2 millimètres."_s},
  };
  for (const Case &c : cases) EXPECT_EQ(c.text, c.expected);
}

// identicalTags is a space and 80 stars. beneficiaryTags repeats the text, each copy preceded by a
// space, to 80 characters, cutting the last copy ("Du"). A long text gives a space and its first
// 79 characters.
TEST(BeneficiaryTags, TagStrings) {
  EXPECT_EQ(Fitting::identicalTags(), u' ' + stars(80));
  EXPECT_EQ(Fitting::beneficiaryTags(u"Dupont"_s), kDupontTags);
  EXPECT_EQ(Fitting::beneficiaryTags(u"Dupont"_s).size(), 80);
  EXPECT_EQ(Fitting::beneficiaryTags(QString(100, u'x')), u' ' + QString(79, u'x'));
}

// figuresSize 0 keeps the default font; divisor is set on FakeMeasure to change the character
// width.
struct FiguresCase {
  const char *name;
  QString figures;
  int figuresSize;  // 0: default font
  int divisor;
  int stars;
};

class FiguresStarsCases : public ::testing::TestWithParam<FiguresCase> {};

// starsAfterFigures fills what the figures leave of a 27 mm box.
TEST_P(FiguresStarsCases, FillTheBoxOfTwentySevenMillimetres) {
  const FiguresCase &c = GetParam();
  FakeMeasure measure;
  measure.divisor = c.divisor;
  FrontFaceFonts fonts;
  if (c.figuresSize) {
    fonts.useDefault = false;
    fonts.figuresSize = c.figuresSize;
  }
  const FittingMeasures m(measure, screenFonts(fonts), true);
  EXPECT_EQ(m.starsAfterFigures(c.figures), stars(c.stars));
}

// The star count is capped at sixteen even when more room is left, and an empty figures text gives
// none.
INSTANTIATE_TEST_SUITE_P(Widths, FiguresStarsCases,
                         ::testing::Values(
                             // 16 mm for 8 characters: (27 - 16) div 2 stars.
                             FiguresCase{"Narrower", u"1.234,56"_s, 0, 2, 5},
                             // 28 mm wraps around in 16 bits and gives none.
                             FiguresCase{"Wider", u"999.999.999,00"_s, 0, 2, 0},
                             FiguresCase{"Exactly27", u"123.456,78"_s, 20, 2, 0},
                             FiguresCase{"AtMostSixteen", u"1"_s, 8, 2, 16},
                             // Less than one millimetre per character.
                             FiguresCase{"TooNarrowToMeasure", u"1.234,56"_s, 8, 4, 0},
                             FiguresCase{"Empty", QString(), 0, 2, 0}),
                         [](const auto &caseInfo) { return std::string(caseInfo.param.name); });

// The fit result carries the same stars as FittingMeasures: five for "1.234,56" in the default
// font, as in the Narrower row.
TEST(FiguresStarsFitting, ResultCarriesThem) {
  const FittingResult r = fitWordsIntoLines(input(kShort, kBNP), FakeMeasure());
  EXPECT_EQ(r.figuresStars, std::optional<QString>(stars(5)));
}

TEST(LinesShown, FilledLinesShowAndAllThreeOnTheThreeLineFormat) {
  FittingInput in = input(kShort, kBNP);
  in.shown = {true, false, false};
  EXPECT_EQ(fitWordsIntoLines(in, FakeMeasure()).shown, (LinesShown{true, true, false}));
  FittingInput three = input(kShort, kCA3L, true);
  three.shown = {true, false, false};
  EXPECT_EQ(fitWordsIntoLines(three, FakeMeasure()).shown, (LinesShown{true, true, true}));
}

struct BeforeCase {
  const char *name;
  TagMode mode;
  bool threeLines;
  WordsLines current;
  LinesShown shown;
};

class PrepareFittingCases : public ::testing::TestWithParam<BeforeCase> {};

TEST_P(PrepareFittingCases, ShowsLinesFromTheLinesBeforeTheSplit) {
  const BeforeCase &c = GetParam();
  const BeforeFitting b = prepareFitting(u"1.234.567,00"_s, c.current, c.mode, c.threeLines);
  EXPECT_EQ(b.amountText, u"1234567,00"_s);
  EXPECT_EQ(b.shown, c.shown);
}

const QString kEnd = u"EUROS"_s + NBSP + u"***"_s;

INSTANTIATE_TEST_SUITE_P(
    Modes, PrepareFittingCases,
    ::testing::Values(
        BeforeCase{"RefuseMarkerOnLine1", TagMode::Refuse, false, {kEnd, {}, {}}, {true, false, false}},
        BeforeCase{"RefuseMarkerOnLine2", TagMode::Refuse, false, {u"A "_s, kEnd, {}}, {true, true, false}},
        BeforeCase{
            "RefuseMarkerOnLine3", TagMode::Refuse, true, {u"A "_s, u"B "_s, kEnd}, {true, true, true}},
        BeforeCase{"RefuseNoMarker", TagMode::Refuse, false, {}, {true, true, false}},
        BeforeCase{"TagsTwoLines", TagMode::IdenticalCharacters, false, {kEnd, {}, {}}, {true, true, false}},
        BeforeCase{"TagsThreeLines", TagMode::FromBeneficiary, true, {kEnd, {}, {}}, {true, true, true}}),
    [](const auto &caseInfo) { return std::string(caseInfo.param.name); });

TEST(MoveHyphensUp, MovesALeadingHyphenUp) {
  struct Case {
    WordsLines before;
    bool threeLines;
    WordsLines after;
  };
  const Case cases[] = {
      {{u"QUATRE"_s, u"-VINGTS EUROS"_s, {}}, false, {u"QUATRE-"_s, u"VINGTS EUROS"_s, {}}},
      {{u"A"_s, u"B"_s, u"-C"_s}, false, {u"A"_s, u"B"_s, u"-C"_s}},
      {{u"A"_s, u"-B"_s, u"-C"_s}, true, {u"A-"_s, u"B-"_s, u"C"_s}},
      {{u"A"_s, {}, {}}, true, {u"A"_s, {}, {}}},
      {{u"A"_s, u"--B"_s, {}}, false, {u"A-"_s, u"-B"_s, {}}},
  };
  for (const Case &c : cases) {
    WordsLines lines = c.before;
    moveHyphensUp(lines, c.threeLines);
    EXPECT_EQ(lines, c.after) << c.before.line2.toStdString();
  }
}

// 0 and 1 both give IdenticalCharacters, and an out-of-range value such as -4 falls back to it.
TEST(TagModes, FromSetting) {
  EXPECT_EQ(tagModeFromSetting(0), TagMode::IdenticalCharacters);
  EXPECT_EQ(tagModeFromSetting(1), TagMode::IdenticalCharacters);
  EXPECT_EQ(tagModeFromSetting(2), TagMode::Refuse);
  EXPECT_EQ(tagModeFromSetting(3), TagMode::FromBeneficiary);
  EXPECT_EQ(tagModeFromSetting(-4), TagMode::IdenticalCharacters);
  EXPECT_EQ(tagModeCaption(TagMode::FromBeneficiary), u"Ajout tags suivant libellé ligne bénéficiaire"_s);
}

// With 4 px per character, "AB CD" measures 20 px: it fits a width of 20 but not 19, where each
// word gets its own line. A word wider than the line is split at the width, 3 characters for 12
// px, and each line keeps at least one character.
TEST(Wrap, BreaksAfterSpacesAndInsideTooLongWords) {
  const FakeMeasure measure;  // 4 px a character in 9 pt
  const TextFont font{u"MS Sans Serif"_s, 9, false};
  struct Case {
    QString text;
    int width;
    QStringList lines;
  };
  const Case cases[] = {
      {QString(), 40, {}},
      {u"AB CD EF"_s, 20, {u"AB CD "_s, u"EF"_s}},
      {u"AB CD EF"_s, 19, {u"AB "_s, u"CD "_s, u"EF"_s}},
      // Trailing spaces stay on their line, even past the width.
      {u"AB    CD"_s, 8, {u"AB    "_s, u"CD"_s}},
      {u"ABCDEFGH IJ"_s, 12, {u"ABC"_s, u"DEF"_s, u"GH "_s, u"IJ"_s}},
      // A no-break space glues the marker to the last word.
      {u"AB CD"_s + NBSP + u"***"_s, 24, {u"AB "_s, u"CD"_s + NBSP + u"***"_s}},
      {u"ABC"_s, 1, {u"A"_s, u"B"_s, u"C"_s}},
  };
  for (const Case &c : cases) EXPECT_EQ(measure.wrap(c.text, font, c.width), c.lines) << c.text.toStdString();
}

TEST(LengthMessages, ExactTexts) {
  EXPECT_EQ(LengthMessages::line(2, 97),
            u"La longueur totale de la ligne 2 en lettres mesure 97 millimètres"_s);
  EXPECT_EQ(LengthMessages::beneficiaryIdentical(110),
            u"La longueur totale du libellé de la ligne bénéficiaire mesure 110 millimètres."_s);
  EXPECT_EQ(LengthMessages::beneficiaryFromText(105),
            u"La longueur totale de la ligne Bénéficiaire mesure 105 millimètres."_s);
}

}  // namespace
