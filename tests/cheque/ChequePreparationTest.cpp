/*
 * Tests the cheque preparation steps. chequeFittingInput gathers the layout, words, fonts, tag
 * mode and beneficiary. fitChequeWords splits the words over two lines and adds stars, writing
 * into the words passed to it. buildChequePrint turns the layout, words, fields, fonts and
 * settings into a ChequePrint. FixedMeasure fixes text widths so that the splits are repeatable.
 */
#include <gtest/gtest.h>

#include "cheque/ChequePreparation.h"
#include "settings/AppSettings.h"
#include "support/FixedMeasure.h"

namespace {

// A no-break space then three stars: the marker the words end with, after which the fitting adds
// stars.
const QString kMarker = QChar(0x00A0) + QStringLiteral("***");

// Sets only the lengths of layout entries 13, 14 and 16, which the callers pass as the two word
// lines and the beneficiary.
FormatLayout layoutWithLengths(int line1, int line2, int beneficiary) {
  FormatLayout layout;
  layout.set(13, line1);
  layout.set(14, line2);
  layout.set(16, beneficiary);
  return layout;
}

// Line 1 (6 mm, 24 px) holds "AAAA " only, so line 2 begins with the hyphen;
// the standard variant moves it up, the Belgian one leaves it.
TEST(ChequePreparation, FittingMovesTheHyphenUpExceptInTheBelgianVariant) {
  for (const bool belgian : {false, true}) {
    SCOPED_TRACE(belgian ? "belgian" : "standard");
    AmountWords words;
    words.text = QStringLiteral("AAAA -BB") + kMarker;
    words.figuresText = QStringLiteral("12,00");
    const FittingInput input =
        chequeFittingInput(FormatId::BNP, layoutWithLengths(6, 20, 10), words, FrontFaceFonts{},
                           TagMode::Refuse, QStringLiteral("Dupont"));
    // words is written in place, so line1, line2 and figuresStars are read from it afterwards.
    const FittingResult result = fitChequeWords(input, belgian, FixedMeasure(), words);
    EXPECT_FALSE(result.overflow);
    EXPECT_EQ(words.line1, belgian ? QStringLiteral("AAAA ") : QStringLiteral("AAAA -"));
    EXPECT_TRUE(words.line2.startsWith(belgian ? QStringLiteral("-BB") : QStringLiteral("BB")));
    EXPECT_TRUE(words.line2.contains(kMarker + u'*'));  // star-filled after the marker
    EXPECT_EQ(words.figuresStars, *result.figuresStars);
  }
}

// Tags stop at what the beneficiary field holds.
TEST(ChequePreparation, TaggedBeneficiaryKeepsToTheField) {
  AmountWords words;
  words.text = QStringLiteral("*** DOUZE EUROS") + kMarker;
  words.figuresText = QStringLiteral("12,00");
  const FittingInput input =
      chequeFittingInput(FormatId::BNP, layoutWithLengths(100, 100, 200), words, FrontFaceFonts{},
                         TagMode::IdenticalCharacters, QString(100, u'B'));
  const FittingResult result = fitChequeWords(input, false, FixedMeasure(), words);
  // With TagMode::IdenticalCharacters the name is kept whole, then padded after a space with
  // stars: 16 of them with these widths.
  EXPECT_EQ(result.beneficiary, QString(100, u'B') + u' ' + QString(16, u'*'));
}

TEST(ChequePreparation, PageTakesTheFieldsFontsAndPrintSettings) {
  AppSettings settings;
  settings.setInteger(Key::Orientation, 5);
  settings.setBoolean(Key::SoucheHaute, true);
  settings.setText(Key::HauteurSouche, QStringLiteral("20"));
  settings.setBoolean(Key::AngleTOShow, true);
  FrontFaceFonts fonts;
  fonts.useDefault = false;
  fonts.name = QStringLiteral("Arial");
  fonts.wordsSize = 11;
  AmountWords words;
  words.line1 = QStringLiteral("un");
  words.line2 = QStringLiteral("deux");
  words.figuresText = QStringLiteral("1.234,56");
  words.figuresStars = QStringLiteral("**");
  const FormatLayout layout = layoutWithLengths(1, 2, 3);

  const ChequePrint cheque = buildChequePrint(
      layout, words, {QStringLiteral("Dupont"), QStringLiteral("Paris"), QStringLiteral("5 mars")}, fonts,
      settings, false);
  EXPECT_EQ(cheque.layout, layout);
  EXPECT_EQ(cheque.texts.line2, QStringLiteral("deux"));
  // figuresString puts three stars before figuresText and appends figuresStars: "***" + "1.234,56"
  // + "**".
  EXPECT_EQ(cheque.texts.figuresString(), QStringLiteral("***1.234,56**"));
  EXPECT_EQ(cheque.texts.beneficiary, QStringLiteral("Dupont"));
  EXPECT_EQ(cheque.texts.date, QStringLiteral("5 mars"));
  EXPECT_EQ(cheque.texts.fonts.words, (TextFont{QStringLiteral("Arial"), 11, true}));
  // Orientation 5 is read as PrintPlacement::Vertical2. The stub height stays the text "20".
  EXPECT_EQ(cheque.placement, PrintPlacement::Vertical2);
  EXPECT_TRUE(cheque.stub.on);
  EXPECT_EQ(cheque.offsets.stubHeight, QStringLiteral("20"));
  EXPECT_TRUE(cheque.mention.active);
  EXPECT_FALSE(cheque.interfaceReady);
}

}  // namespace
