/*
 * Tests FormatLayouts, the per-format table of layout parameters. It covers the table's two
 * default sets (first start and reset), resets that touch a single format, parameters that are
 * ignored, and the round trip through the BANQUES section of a SettingsStore. Reading keeps any
 * integer as written, even outside its field's range, and falls back to the first-start value when
 * an entry is missing or cannot be parsed.
 */
#include <gtest/gtest.h>

#include "formats/BankFormat.h"
#include "formats/FormatLayouts.h"
#include "settings/SettingsStore.h"
#include "support/TempHome.h"

namespace {

// firstStart is the value in a fresh FormatLayouts. reset is the value after resetToDefaults.
struct DefaultCase {
  FormatId id;
  int parameter;
  int firstStart;
  int reset;
};

class LayoutDefaults : public testing::TestWithParam<DefaultCase> {};

TEST_P(LayoutDefaults, FirstStartThenReset) {
  const DefaultCase &c = GetParam();
  FormatLayouts layouts;
  EXPECT_EQ(layouts.value(c.id, c.parameter), c.firstStart);
  // Setting 1 beforehand shows that the reset value comes from the defaults and is not the value
  // left over.
  layouts.setValue(c.id, c.parameter, 1);
  layouts.resetToDefaults(c.id);
  EXPECT_EQ(layouts.value(c.id, c.parameter), c.reset);
}

// The cases include the three parameters whose first-start and reset values differ (125 to 113,
// 120 to 100 and 120 to 122), along with ones where both agree.
INSTANTIATE_TEST_SUITE_P(KolbAndCaisseEpargne, LayoutDefaults,
                         testing::Values(DefaultCase{FormatId::Kolb, 14, 125, 113},
                                         DefaultCase{FormatId::Kolb, 16, 120, 100},
                                         DefaultCase{FormatId::Kolb, 13, 115, 115},
                                         DefaultCase{FormatId::CaisseEpargne, 14, 120, 122},
                                         DefaultCase{FormatId::CaisseEpargne, 1, 43, 43},
                                         DefaultCase{FormatId::CreditAgricole3L, 30, 46, 46},
                                         DefaultCase{FormatId::CreditAgricole3L, 31, 32, 32},
                                         DefaultCase{FormatId::SocieteGeneraleV, 4, 130, 130}));

TEST(FormatLayouts, FirstStartDiffersFromResetInThreePlacesOnly) {
  int differences = 0;
  for (const BankFormat &f : bankFormats()) {
    // FormatLayout::Parameters runs over every parameter number, including ones a format lacks.
    // Those read 0 in both default sets, so they never add a difference.
    for (const int n : FormatLayout::Parameters) {
      if (f.firstStartLayout[n] != f.resetLayout[n]) ++differences;
    }
  }
  EXPECT_EQ(differences, 3);
}

TEST(FormatLayouts, ResetTouchesOneFormatOnly) {
  FormatLayouts layouts;
  layouts.setValue(FormatId::BNP, 1, 99);
  layouts.setValue(FormatId::Kolb, 1, 99);
  layouts.resetToDefaults(FormatId::Kolb);
  // 8 is that format's reset value for parameter 1. The other format keeps the 99 it was given.
  EXPECT_EQ(layouts.value(FormatId::Kolb, 1), 8);
  EXPECT_EQ(layouts.value(FormatId::BNP, 1), 99);
}

TEST(FormatLayouts, ParametersAFormatLacksAreIgnored) {
  FormatLayouts layouts;
  // Parameters 30 and 15 belong only to the three-line format, so here the writes are dropped and
  // the values read back as 0.
  layouts.setValue(FormatId::BNP, 30, 12);
  layouts.setValue(FormatId::BNP, 15, 12);
  EXPECT_EQ(layouts.value(FormatId::BNP, 30), 0);
  EXPECT_EQ(layouts.value(FormatId::BNP, 15), 0);
}

// Every parameter of every format changed, closed and read back at the next start.
TEST(FormatLayouts, ChangesOfEveryFormatSurviveARestart) {
  TempHome home;
  const QString path = home.path() + QStringLiteral("/Tesmar.ini");
  FormatLayouts written;
  int v = 0;
  for (const BankFormat &f : bankFormats()) {
    // ++v % 171 gives 1 to 170 and then wraps to 0. That keeps all 423 values within the 0 to 170
    // field range, and neighbouring parameters get different values.
    for (const int n : f.parameters()) written.setValue(f.id, n, ++v % 171);
  }
  {
    SettingsStore store(path);
    written.write(store);
    ASSERT_TRUE(store.close());
  }
  const SettingsStore store(path);
  // One key is written per parameter a format has, 423 in all. A parameter the format lacks is not
  // written at all.
  EXPECT_EQ(store.keys(QStringLiteral("BANQUES")).size(), 423);
  EXPECT_EQ(store.readString(QStringLiteral("BANQUES"), QStringLiteral("SG_V1")),
            QString::number(written.value(FormatId::SocieteGeneraleV, 1)));
  EXPECT_FALSE(store.keyExists(QStringLiteral("BANQUES"), QStringLiteral("BP15")));
  FormatLayouts read;
  read.read(store);
  for (const BankFormat &f : bankFormats()) {
    EXPECT_EQ(read.layout(f.id), written.layout(f.id)) << f.name.toStdString();
  }
}

// Kolb 14 and 16 are where the first-start and reset values differ.
TEST(FormatLayouts, MissingOrUnreadableValuesTakeTheFirstStartValue) {
  TempHome home;
  const QString path = home.path() + QStringLiteral("/Tesmar.ini");
  TempHome::writeFile(path, "[BANQUES]\r\nBK14=cent\r\nBK13=99\r\n");
  FormatLayouts layouts;
  // Preset values of 1 show that reading replaces them with first-start values (125 and 120), not
  // reset values or the values already held. Parameter 14 has "cent" in the file and 16 has
  // nothing.
  layouts.setValue(FormatId::Kolb, 14, 1);
  layouts.setValue(FormatId::Kolb, 16, 1);
  layouts.read(SettingsStore(path));
  EXPECT_EQ(layouts.value(FormatId::Kolb, 13), 99);
  EXPECT_EQ(layouts.value(FormatId::Kolb, 14), 125);
  EXPECT_EQ(layouts.value(FormatId::Kolb, 16), 120);
  // A settings file that does not exist gives the whole first-start layout back.
  layouts.read(SettingsStore(home.path() + QStringLiteral("/none.ini")));
  EXPECT_EQ(layouts.layout(FormatId::Kolb), bankFormat(FormatId::Kolb).firstStartLayout);
}

struct StoredCase {
  const char *stored;
  int expected;
};

class StoredValues : public testing::TestWithParam<StoredCase> {};

// BNP parameter 4 defaults to 132; its field takes 0 to 170.
TEST_P(StoredValues, ReadAsTheyStandOrAsTheFirstStartValue) {
  TempHome home;
  const QString path = home.path() + QStringLiteral("/Tesmar.ini");
  // The section and key are written in lower case to check that the store matches them without
  // regard to case. BNP5 checks that the next line is still read correctly.
  TempHome::writeFile(path, QByteArray("[banques]\r\nbnp4=") + GetParam().stored + "\r\nBNP5=90\r\n");
  FormatLayouts layouts;
  layouts.read(SettingsStore(path));
  EXPECT_EQ(layouts.value(FormatId::BNP, 4), GetParam().expected);
  EXPECT_EQ(layouts.value(FormatId::BNP, 5), 90);
}

// Plain digits, digits with spaces around them and values outside the field's range are all kept.
// An empty value, letters, a decimal comma, an exponent, an explicit plus sign and a number too
// large for an int all fall back to 132.
INSTANTIATE_TEST_SUITE_P(BNP4, StoredValues,
                         testing::Values(StoredCase{"140", 140}, StoredCase{" 7 ", 7},
                                         StoredCase{"250", 250},  // beyond the field: kept
                                         StoredCase{"-4", -4},    // below the field: kept
                                         StoredCase{"", 132}, StoredCase{"abc", 132}, StoredCase{"12,5", 132},
                                         StoredCase{"1e3", 132}, StoredCase{"+5", 132},
                                         StoredCase{"99999999999", 132}));

}  // namespace
