#include <gtest/gtest.h>

#include "accessories/BigDigits.h"
#include "settings/SettingsStore.h"
#include "support/TempHome.h"

namespace {

TEST(BigDigits, ShowsAtMostFourteenCharactersAndNothingForZero) {
  EXPECT_EQ(BigDigits::shownText(QStringLiteral("12")), QStringLiteral("12"));
  EXPECT_EQ(BigDigits::shownText(QStringLiteral("0")), QString());
  EXPECT_EQ(BigDigits::shownText(QStringLiteral("0,5")), QStringLiteral("0,5"));
  EXPECT_EQ(BigDigits::shownText(QStringLiteral("123456789012345678")), QStringLiteral("12345678901234"));
}

TEST(BigDigits, FirstDisplayWritesTheDefaultFontAtOnce) {
  TempHome home;
  const QString file = home.folders().settingsFile();
  TempHome::writeFile(file, "[SHOW]\r\nWav=0\r\n");
  {
    SettingsStore store(file);
    const BigDigitsFont font = BigDigits::fontAtCreation(store);
    EXPECT_EQ(font, BigDigitsFont());
    EXPECT_TRUE(font.bold());
    ASSERT_TRUE(store.close());
  }
  const QByteArray bytes = TempHome::readFile(file);
  EXPECT_TRUE(
      bytes.contains("BigChiffres_Name=Courier New\r\nBigChiffres_Size=72\r\nBigChiffres_Color=8388608\r\n"
                     "BigChiffres_Style=1\r\n"));
}

TEST(BigDigits, StoredFontKeepsItsValuesAndMendsTheBadOnes) {
  TempHome home;
  const QString file = home.folders().settingsFile();
  struct Case {
    QByteArray show;
    BigDigitsFont font;
  } cases[] = {
      {"BigChiffres_Name=Arial\r\nBigChiffres_Size=40\r\nBigChiffres_Color=255\r\nBigChiffres_Style=3\r\n",
       {QStringLiteral("Arial"), 40, 255, 3}},
      // the colour missing: the other default colour; a style of 7: regular
      {"BigChiffres_Name=Arial\r\nBigChiffres_Style=7\r\n", {QStringLiteral("Arial"), 72, 12615680, 0}},
      {"BigChiffres_Name= Courier New\r\nBigChiffres_Size=-5\r\n",
       {QStringLiteral("Courier New"), 72, 12615680, 0}},
  };
  for (const Case &c : cases) {
    TempHome::writeFile(file, "[SHOW]\r\n" + c.show);
    SettingsStore store(file);
    EXPECT_EQ(BigDigits::fontAtCreation(store), c.font) << c.show.constData();
  }
  const BigDigitsFont regular{QStringLiteral("Arial"), 40, 255, 7};
  EXPECT_FALSE(regular.bold());
  EXPECT_FALSE(regular.italic());
}

TEST(BigDigits, ResetWritesTheDefaultsAndThePlaceIsKept) {
  TempHome home;
  const QString file = home.folders().settingsFile();
  TempHome::writeFile(file, "");
  {
    SettingsStore store(file);
    EXPECT_FALSE(BigDigits::storedPosition(store).has_value());
    BigDigits::writeFont(store, {QStringLiteral("Arial"), 20, 1, 2});
    BigDigits::writeDefaultFont(store);
    BigDigits::writePosition(store, QPoint(120, -30));
    ASSERT_TRUE(store.close());
  }
  EXPECT_TRUE(TempHome::readFile(file).contains("BigChiffres_Name= Courier New\r\n"));
  const SettingsStore store(file);
  EXPECT_EQ(BigDigits::storedFont(store, {}), BigDigitsFont());
  EXPECT_EQ(BigDigits::storedPosition(store), QPoint(120, -30));
}

}  // namespace
