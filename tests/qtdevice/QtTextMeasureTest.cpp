/*
 * Checks text measurement with the installed fonts. Windows family names must resolve to
 * Liberation families, and points must convert to pixels at 96 dpi. QtTextMeasure's widths must
 * equal those of QFontMetrics shaping the whole text, over many families, sizes and prefixes. The
 * remaining tests feed French amounts in words through fitWordsIntoLines with these real measures.
 * They check line splits, star filling in millimetres and overflow warnings. They also check that
 * the star and tag counts FittingMeasures finds by search equal those found by adding one
 * character at a time.
 */
#include <gtest/gtest.h>

#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <vector>

#include "amount/LineFitting.h"
#include "qtdevice/FontSubstitution.h"
#include "qtdevice/QtTextMeasure.h"

using namespace Qt::StringLiterals;

namespace {

const QString NBSP = QString(QChar(0x00A0));
// The stars are tied to the last word by a non-breaking space; the fitting tests expect the space
// and the stars together on the last line.
const QString k1234 =
    u"*** MILLE DEUX CENT TRENTE-QUATRE EUROS ET CINQUANTE-SIX CENTIMES"_s + NBSP + u"***"_s;
const QString kLongestLower =
    u"*** Neuf cent quatre-vingt-dix-neuf millions neuf cent quatre-vingt-dix-neuf mille neuf cent "
    "quatre-vingt-dix-neuf euros"_s +
    NBSP + u"***"_s;

TEST(FontSubstitution, WindowsNamesDrawWithLiberationFonts) {
  const std::pair<QString, QString> cases[] = {
      {u"MS Sans Serif"_s, u"Liberation Sans"_s},
      {u"Arial"_s, u"Liberation Sans"_s},
      {u"Courier New"_s, u"Liberation Mono"_s},
      {u"Times New Roman"_s, u"Liberation Serif"_s},
  };
  for (const auto &[windows, free] : cases) {
    // QFontInfo reports the family the font database actually resolved, so this checks the
    // substitution as drawn, not the requested name.
    EXPECT_EQ(QFontInfo(QtTextMeasure::toFont({windows, 9, false})).family(), free) << windows.toStdString();
  }
}

// Naming the installed family keeps the font the matcher picks for the name
// as stored, regular and bold, without its search of the system's fallbacks.
TEST(FontSubstitution, TheInstalledFamilyIsTheMatchersChoice) {
  EXPECT_EQ(installedFamily(u"MS Sans Serif"_s), u"Liberation Sans"_s);
  EXPECT_EQ(installedFamily(u"DejaVu Sans"_s), u"DejaVu Sans"_s);
  for (const QString &name : {u"MS Sans Serif"_s, u"Arial"_s, u"Courier New"_s, u"Times New Roman"_s,
                              u"DejaVu Sans"_s, u"Police Inexistante"_s}) {
    for (const bool bold : {false, true}) {
      QFont asStored(name);
      asStored.setBold(bold);
      QFont installed(installedFamily(name));
      installed.setBold(bold);
      // For each name, in regular and in bold, both fonts must resolve to the same family and the
      // same weight.
      EXPECT_EQ(QFontInfo(installed).family(), QFontInfo(asStored).family()) << name.toStdString();
      EXPECT_EQ(QFontInfo(installed).bold(), QFontInfo(asStored).bold()) << name.toStdString();
    }
  }
}

TEST(QtTextMeasure, PointsBecomePixelsAtNinetySixDpi) {
  // 9 pt × 96 / 72 = 12 px; 8 pt gives 10.67 and 14 pt gives 18.67, rounded to 11 and 19; 12 pt
  // gives 16.
  EXPECT_EQ(QtTextMeasure::pixelSize(9), 12);
  EXPECT_EQ(QtTextMeasure::pixelSize(8), 11);
  EXPECT_EQ(QtTextMeasure::pixelSize(14), 19);
  EXPECT_EQ(QtTextMeasure::toFont({u"Arial"_s, 12, true}).pixelSize(), 16);

  const QtTextMeasure m;
  const TextFont words{u"MS Sans Serif"_s, 9, false};
  // An empty text measures 0.
  EXPECT_EQ(m.width(QString(), words), 0);
  EXPECT_GT(m.width(u"MILLE"_s, words.withBold(true)), m.width(u"MILLE"_s, words));
  EXPECT_GT(m.width(u"MILLE"_s, {u"MS Sans Serif"_s, 12, false}), m.width(u"MILLE"_s, words));
  // Without kerning, widths add up.
  EXPECT_EQ(m.width(u"AVAV"_s, words), 2 * m.width(u"AV"_s, words));
}

// Widths are summed from the characters' advances where the font gives the
// same as shaping the whole text, and shaped otherwise: either way they are
// the shaped widths, on fonts with ligatures ("fi" in DejaVu) and without.
TEST(QtTextMeasure, WidthsAreThoseOfTheShapedText) {
  QImage nominal(1, 1, QImage::Format_ARGB32_Premultiplied);
  // 96 / 0.0254 ≈ 3779.5 dots per metre, rounded to 3780; the 1 × 1 image gives QFontMetrics the
  // same 96 dpi at which points are converted.
  nominal.setDotsPerMeterX(qRound(96 / 0.0254));
  nominal.setDotsPerMeterY(qRound(96 / 0.0254));
  QString everyCharacter;
  // Code points 0x20 to 0x17F in one text, the space and accented letters included.
  for (char16_t c = 0x20; c < 0x180; ++c) everyCharacter += QChar(c);
  const QStringList texts{
      k1234,
      kLongestLower,
      u"*** Neuf cent soixante et onze mille euros et quatre-vingt-un centimes"_s,
      u"Société Générale — Dupont & Fils, l’officiel « chèque » 12 €"_s,
      u"afficher fleur efficace offre Th AV To Wo ff fi fl ffi"_s,
      u"Sofia Griffon"_s + NBSP + u"***"_s,
      u" "_s + QString(80, u'*'),
      u"tab\there soft\u00ADhyphen"_s,
      everyCharacter,
  };
  for (const QString &family : {u"Liberation Sans"_s, u"DejaVu Sans"_s, u"Liberation Serif"_s,
                                u"Liberation Mono"_s, u"DejaVu Serif"_s}) {
    for (const int points : {8, 9, 12, 14, 22}) {
      for (const bool bold : {false, true}) {
        const TextFont font{family, points, bold};
        const QFontMetrics shaped(QtTextMeasure::toFont(font), &nominal);
        const QtTextMeasure m;
        // Twice: the first measures prove which characters may be summed.
        for (int round = 0; round < 2; ++round) {
          for (const QString &text : texts) {
            // Prefix lengths step by 1 + n / 8: 1 to 8 one by one, then 10, 12, 14, 16, 19 and so
            // on, so short prefixes are dense and long ones sampled.
            for (qsizetype n = 1; n <= text.size(); n += 1 + n / 8) {
              // ASSERT stops at the first mismatch; otherwise the nested loops could report
              // thousands of failures.
              ASSERT_EQ(m.width(text.left(n), font), shaped.horizontalAdvance(text.left(n)))
                  << family.toStdString() << ' ' << points << (bold ? " bold " : " ")
                  << text.left(n).toStdString();
            }
          }
        }
      }
    }
  }
}

FittingInput bnp(const QString &words) {
  FittingInput in;
  in.wordsText = words;
  in.figuresText = u"1.234,56"_s;
  // The tests below read 115 as the second line of words and 114 as the beneficiary's line, both
  // in millimetres.
  in.lengths = {72, 115, 0, 114};
  in.beneficiary = u"Dupont"_s;
  return in;
}

TEST(RealFonts, AmountSplitsOverTwoLinesAndFillsThem) {
  const QtTextMeasure m;
  const FittingResult r = fitWordsIntoLines(bnp(k1234), m);
  EXPECT_FALSE(r.overflow);
  EXPECT_EQ(r.lines.line1, u"*** MILLE DEUX CENT TRENTE-QUATRE EUROS "_s);
  EXPECT_TRUE(r.lines.line2.startsWith(u"ET CINQUANTE-SIX CENTIMES"_s + NBSP + u"****"_s));
  EXPECT_EQ(r.lines.line3, QString());

  FrontFaceFonts fonts;
  const FittingMeasures measures(m, screenFonts(fonts), true);
  EXPECT_GE(measures.wordsLineMM(r.lines.line2), 115);
  EXPECT_LT(measures.wordsLineMM(r.lines.line2.chopped(1)), 115);
  // The beneficiary is padded the same way up to 114 mm.
  EXPECT_GE(measures.beneficiaryLineMM(r.beneficiary), 114);
  EXPECT_LT(measures.beneficiaryLineMM(r.beneficiary.chopped(1)), 114);
  EXPECT_TRUE(r.beneficiary.startsWith(u"Dupont **"_s));
  // A few stars follow 1.234,56 in the default 14 points bold.
  ASSERT_TRUE(r.figuresStars.has_value());
  // A range rather than an exact count, since the number of stars depends on the font's widths.
  EXPECT_GT(r.figuresStars->size(), 0);
  EXPECT_LT(r.figuresStars->size(), 8);
}

TEST(RealFonts, WideFiguresGetNoStars) {
  FittingInput in = bnp(k1234);
  in.figuresText = u"999.999.999,00"_s;
  // Stars are computed but none fit, so the optional holds an empty string rather than no value.
  EXPECT_EQ(fitWordsIntoLines(in, QtTextMeasure()).figuresStars, std::optional<QString>(QString()));
}

TEST(RealFonts, LongestAmountInLowerCaseFitsTwoAndThreeLines) {
  const QtTextMeasure m;
  const FittingResult two = fitWordsIntoLines(bnp(kLongestLower), m);
  EXPECT_FALSE(two.overflow);
  EXPECT_TRUE(two.lines.line2.contains(NBSP + u"***"_s));

  FittingInput in = bnp(kLongestLower);
  // With three lines and these lengths, the stars end the third line instead of the second.
  in.lengths = {50, 73, 73, 110};
  in.threeLines = true;
  const FittingResult three = fitWordsIntoLines(in, m);
  EXPECT_FALSE(three.overflow);
  EXPECT_TRUE(three.lines.line3.contains(NBSP + u"***"_s));
  // indexOf(NBSP) + 4 keeps the space and three stars, so the three lines joined give back the
  // amount exactly: no word is lost, repeated or changed at a break.
  EXPECT_EQ(
      three.lines.line1 + three.lines.line2 + three.lines.line3.left(three.lines.line3.indexOf(NBSP) + 4),
      kLongestLower);
}

TEST(RealFonts, BigCustomFontOverflows) {
  FittingInput in = bnp(k1234);
  // Leaving the default fonts makes Arial at 22 points apply; the warning must name that size and
  // font.
  in.fonts.useDefault = false;
  in.fonts.name = u"Arial"_s;
  in.fonts.wordsSize = 22;
  const FittingResult r = fitWordsIntoLines(in, QtTextMeasure());
  EXPECT_TRUE(r.overflow);
  EXPECT_TRUE(r.overflowWarning.contains(u"La taille 22 de la fonte Arial,"_s));
}

// The star and tag counts found by search are those of measuring once more
// after every character, on real fonts.
QString starsOneAtATime(const TextMeasure &m, const TextFont &font, QString line, int length) {
  // Starts from the line's own width, so a line already long enough, or a length of 0, comes back
  // unchanged.
  int pixels = m.width(line, font);
  while (Fitting::pixelsToMM(pixels) < length) {
    line += u'*';
    const int next = m.width(line, font);
    // A star that adds no pixels ends the loop, which could otherwise never reach the length.
    if (next <= pixels) break;
    pixels = next;
  }
  return line;
}

QString tagsOneAtATime(const TextMeasure &m, const TextFont &font, QString text, const QString &tags,
                       int target) {
  // Tags are appended in order while the width, measured before each append, is below target, so
  // the last tag may pass the target; the loop stops when the tags run out.
  for (qsizetype i = 0; i < tags.size() && Fitting::pixelsToMM(m.width(text, font)) < target; ++i)
    text += tags.at(i);
  return text;
}

// Every family, size and weight the search is checked in.
std::vector<TextFont> searchedFonts() {
  const QString families[] = {u"MS Sans Serif"_s, u"Courier New"_s, u"Times New Roman"_s, u"DejaVu Sans"_s,
                              u"Nimbus Sans Narrow"_s};
  std::vector<TextFont> fonts;
  // 5 families, 4 sizes and both weights make 40 fonts.
  for (const QString &family : families) {
    for (const int size : {8, 9, 13, 22}) {
      for (const bool bold : {true, false}) fonts.push_back({family, size, bold});
    }
  }
  return fonts;
}

void expectStarsAsMeasured(const QtTextMeasure &m, const FittingMeasures &measures, const TextFont &font) {
  // Cuts of 0, 9, 18 and so on characters, the empty line included, tried against lengths from 0
  // to 140 mm.
  for (qsizetype cut = 0; cut <= kLongestLower.size(); cut += 9) {
    const QString line = kLongestLower.left(cut);
    for (const int length : {0, 13, 50, 73, 115, 140}) {
      ASSERT_EQ(measures.fillWithStars(line, length), starsOneAtATime(m, font, line, length))
          << font.family.toStdString() << ' ' << font.pointSize << ' ' << font.bold << " cut " << cut
          << " length " << length;
    }
  }
}

void expectTagsAsMeasured(const QtTextMeasure &m, const FittingMeasures &measures, const TextFont &font) {
  const QString beneficiaries[] = {u"Dupont"_s, u"Locataire numéro 17"_s, u"Société Générale d'Entreprises"_s,
                                   u"W"_s};
  for (const QString &beneficiary : beneficiaries) {
    for (const int target : {0, 20, 60, 114, 400}) {
      // Both tag sets are tried: the fixed one and the one built from the beneficiary.
      for (const QString &tags : {Fitting::identicalTags(), Fitting::beneficiaryTags(beneficiary)}) {
        ASSERT_EQ(measures.appendWhileShorter(beneficiary, tags, target, font),
                  tagsOneAtATime(m, font, beneficiary, tags, target))
            << font.family.toStdString() << ' ' << font.pointSize << ' ' << beneficiary.toStdString() << ' '
            << target;
      }
    }
  }
}

TEST(RealFonts, SearchedStarsAndTagsMatchMeasuringEachCharacter) {
  const QtTextMeasure m;
  for (const TextFont &font : searchedFonts()) {
    FieldFonts fonts;
    // The same font serves the words and the beneficiary, so both helpers measure with the font
    // the searches use.
    fonts.words = fonts.beneficiary = font;
    const FittingMeasures measures(m, fonts, true);
    // ASSERT_NO_FATAL_FAILURE ends the test when a helper's ASSERT failed, since that ASSERT
    // returns only from the helper.
    ASSERT_NO_FATAL_FAILURE(expectStarsAsMeasured(m, measures, font));
    ASSERT_NO_FATAL_FAILURE(expectTagsAsMeasured(m, measures, font));
  }
}

}  // namespace
