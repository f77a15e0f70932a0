/*
 * Checks how FrontFaceFonts reads and writes its font name and four sizes through AppSettings. It
 * also checks how screenFonts turns those values into each field's font, and how the configuration
 * handlers react to the default-font box, the font list and the size spins. fromSettings keeps
 * each stored size within its spin's bounds and falls back to a default when the text is not a
 * whole number.
 */
#include <gtest/gtest.h>

#include "amount/FrontFaceFonts.h"
#include "settings/AppSettings.h"

using namespace Qt::StringLiterals;

namespace {

// key and stored are written into fresh settings before reading; expected is the size fromSettings
// then reports for role.
struct ReadCase {
  const char *name;
  Key key;
  QString stored;
  FontRole role;
  int expected;
};

class FontSizesRead : public ::testing::TestWithParam<ReadCase> {};

TEST_P(FontSizesRead, KeepTheSpinBounds) {
  const ReadCase &c = GetParam();
  AppSettings settings;
  settings.setText(c.key, c.stored);
  EXPECT_EQ(FrontFaceFonts::fromSettings(settings).size(c.role), c.expected);
}

// The rows show per-role bounds: 30 for words is clamped to 22, 5 for the beneficiary rises to 8,
// and 20 for place/date falls to 18. "grand", an empty text and "8,5" fall back to 9, 12 and 8.
INSTANTIATE_TEST_SUITE_P(
    Sizes, FontSizesRead,
    ::testing::Values(ReadCase{"Words", Key::FontSizeSL, u"11"_s, FontRole::Words, 11},
                      ReadCase{"WordsTooBig", Key::FontSizeSL, u"30"_s, FontRole::Words, 22},
                      ReadCase{"WordsNotANumber", Key::FontSizeSL, u"grand"_s, FontRole::Words, 9},
                      ReadCase{"BeneficiaryTooSmall", Key::FontSizeB, u"5"_s, FontRole::Beneficiary, 8},
                      ReadCase{"BeneficiaryEmpty", Key::FontSizeB, QString(), FontRole::Beneficiary, 12},
                      ReadCase{"Figures", Key::FontSizeSC, u"22"_s, FontRole::Figures, 22},
                      ReadCase{"PlaceDateBound", Key::FontSizeLD, u"20"_s, FontRole::PlaceDate, 18},
                      ReadCase{"PlaceDateNotANumber", Key::FontSizeLD, u"8,5"_s, FontRole::PlaceDate, 8}),
    [](const auto &caseInfo) { return std::string(caseInfo.param.name); });

// Empty settings give the default-constructed value. A round trip through toSettings restores
// every field, and a stored name longer than 72 characters is cut to 72.
TEST(FrontFaceFonts, DefaultsAndRoundTrip) {
  AppSettings settings;
  const FrontFaceFonts defaults = FrontFaceFonts::fromSettings(settings);
  EXPECT_EQ(defaults, FrontFaceFonts());
  EXPECT_TRUE(defaults.useDefault);
  EXPECT_EQ(defaults.name, u"MS Sans Serif"_s);

  FrontFaceFonts custom;
  custom.useDefault = false;
  custom.name = u"Times New Roman"_s;
  custom.wordsSize = 10;
  custom.beneficiarySize = 13;
  custom.figuresSize = 16;
  custom.placeDateSize = 18;
  custom.toSettings(settings);
  EXPECT_EQ(settings.text(Key::FontSizeSC), u"16"_s);
  EXPECT_EQ(FrontFaceFonts::fromSettings(settings), custom);

  settings.setText(Key::FontName, QString(100, u'x'));
  EXPECT_EQ(FrontFaceFonts::fromSettings(settings).name, QString(72, u'x'));
}

// With useDefault set, screenFonts ignores the custom name and sizes and also writes the default
// name back into fonts. Words and figures are bold, and wrap shares the words size without bold.
TEST(ScreenFonts, DefaultFontOrCustomOne) {
  FrontFaceFonts fonts;
  fonts.name = u"Arial"_s;
  fonts.wordsSize = 20;
  const FieldFonts byDefault = screenFonts(fonts);
  EXPECT_EQ(fonts.name, u"MS Sans Serif"_s);  // reset with the default font
  EXPECT_EQ(byDefault.words, (TextFont{u"MS Sans Serif"_s, 9, true}));
  EXPECT_EQ(byDefault.wrap, (TextFont{u"MS Sans Serif"_s, 9, false}));
  EXPECT_EQ(byDefault.beneficiary, (TextFont{u"MS Sans Serif"_s, 12, false}));
  EXPECT_EQ(byDefault.figures, (TextFont{u"MS Sans Serif"_s, 14, true}));
  EXPECT_EQ(byDefault.placeDate, (TextFont{u"MS Sans Serif"_s, 8, false}));

  fonts.useDefault = false;
  fonts.name = u"Arial"_s;
  fonts.beneficiarySize = 15;
  fonts.figuresSize = 17;
  fonts.placeDateSize = 11;
  const FieldFonts custom = screenFonts(fonts);
  EXPECT_EQ(custom.words, (TextFont{u"Arial"_s, 20, true}));
  EXPECT_EQ(custom.wrap, (TextFont{u"Arial"_s, 20, false}));
  EXPECT_EQ(custom.beneficiary, (TextFont{u"Arial"_s, 15, false}));
  EXPECT_EQ(custom.figures, (TextFont{u"Arial"_s, 17, true}));
  EXPECT_EQ(custom.placeDate, (TextFont{u"Arial"_s, 11, false}));
}

// Unticking the box takes the name from the font list and shows the list dropped down. Ticking it
// restores the default name and hides the list. Every change asks for the beneficiary to be
// re-entered, and a name from the list is also cut to 72.
TEST(FontConfiguration, DefaultFontBox) {
  FrontFaceFonts fonts;
  FontConfigReaction r = defaultFontToggled(fonts, false, u"DejaVu Sans"_s);
  EXPECT_FALSE(fonts.useDefault);
  EXPECT_EQ(fonts.name, u"DejaVu Sans"_s);
  EXPECT_EQ(r.fontList, FontConfigReaction::FontList::ShownAndDropped);
  EXPECT_TRUE(r.reenterBeneficiary);

  r = defaultFontToggled(fonts, true, u"DejaVu Sans"_s);
  EXPECT_TRUE(fonts.useDefault);
  EXPECT_EQ(fonts.name, u"MS Sans Serif"_s);
  EXPECT_EQ(r.fontList, FontConfigReaction::FontList::Hidden);
  EXPECT_TRUE(r.reenterBeneficiary);

  r = fontListChanged(fonts, QString(80, u'F'));
  EXPECT_EQ(fonts.name, QString(72, u'F'));
  EXPECT_TRUE(r.reenterBeneficiary);
}

// A size of 40 is kept at 22 for each role tested, whether or not the default font is on. The
// default-font notice shows only while the default is active. Re-entry is asked for a custom
// beneficiary size but not for a custom figures size.
TEST(FontConfiguration, SizeSpins) {
  struct Case {
    bool fontDefault;
    FontRole role;
    bool notice;
    bool reenter;
  };
  const Case cases[] = {
      {true, FontRole::Words, true, false},
      {true, FontRole::Beneficiary, true, false},
      {false, FontRole::Beneficiary, false, true},
      {false, FontRole::Figures, false, false},
  };
  for (const Case &c : cases) {
    FrontFaceFonts fonts;
    fonts.useDefault = c.fontDefault;
    const FontConfigReaction r = fontSizeChanged(fonts, c.role, 40);
    EXPECT_EQ(fonts.size(c.role), 22);  // the spin keeps its new value within bounds
    EXPECT_EQ(r.showDefaultFontActive, c.notice);
    EXPECT_EQ(r.reenterBeneficiary, c.reenter);
  }
  EXPECT_EQ(FontMessages::defaultActiveTitle(), u"Fonte par défaut active..."_s);
  EXPECT_EQ(FontMessages::defaultActiveText(),
            u"La fonte par défaut est cochée, donc active, par conséquent :\r\ntout changement de taille de "
            "fonte, ne sera pas répercuté."_s);
}

}  // namespace
