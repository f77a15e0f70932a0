/*
 * Checks the big-digits display: which text it shows, the font it reads from and writes to the
 * [SHOW] section of a temporary settings file, its stored position, and where placeClearOf() puts
 * it beside the main window.
 */
#include <gtest/gtest.h>

#include "accessories/BigDigits.h"
#include "settings/SettingsStore.h"
#include "support/TempHome.h"

namespace {

// Only a plain "0" shows nothing, while "0,5" is kept. Longer text is cut to its first 14
// characters, as the 18-digit case shows.
TEST(BigDigits, ShowsAtMostFourteenCharactersAndNothingForZero) {
  EXPECT_EQ(BigDigits::shownText(QStringLiteral("12")), QStringLiteral("12"));
  EXPECT_EQ(BigDigits::shownText(QStringLiteral("0")), QString());
  EXPECT_EQ(BigDigits::shownText(QStringLiteral("0,5")), QStringLiteral("0,5"));
  EXPECT_EQ(BigDigits::shownText(QStringLiteral("123456789012345678")), QStringLiteral("12345678901234"));
}

TEST(BigDigits, FirstDisplayWritesTheDefaultFontAtOnce) {
  TempHome home;
  const QString file = home.folders().settingsFile();
  // The [SHOW] section holds no font key, so fontAtCreation() must both return the defaults and
  // write all four keys.
  TempHome::writeFile(file, "[SHOW]\r\nWav=0\r\n");
  {
    SettingsStore store(file);
    const BigDigitsFont font = BigDigits::fontAtCreation(store);
    EXPECT_EQ(font, BigDigitsFont());
    EXPECT_TRUE(font.bold());
    // Closing writes the file; ASSERT stops the test before the bytes are read if that write
    // failed.
    ASSERT_TRUE(store.close());
  }
  const QByteArray bytes = TempHome::readFile(file);
  EXPECT_TRUE(
      bytes.contains("BigChiffres_Name=Courier New\r\nBigChiffres_Size=72\r\nBigChiffres_Color=8388608\r\n"
                     "BigChiffres_Style=1\r\n"));
}

// Each case rewrites the whole file. A missing colour or size takes the default, and a style
// outside the accepted ones becomes 0. A name with a leading space and a negative size come back
// trimmed and at 72.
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
  // Built directly with style 7, a font reports neither bold nor italic, which matches the regular
  // style that the mending gives.
  const BigDigitsFont regular{QStringLiteral("Arial"), 40, 255, 7};
  EXPECT_FALSE(regular.bold());
  EXPECT_FALSE(regular.italic());
}

// writeDefaultFont() overwrites the font written just before it, and the name reaches the file
// with a leading space. storedFont() still reads it back equal to the default font, while a
// negative position survives as written.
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

// The display (638 x 137) leaves the main window with its panel open in view:
// a kept place that does so stays; otherwise it goes under the window, on its
// right, on its left or above it, sliding along that side to stay on the
// screen; with no room anywhere, where it covers the window least.
TEST(BigDigits, ThePlaceLeavesTheMainWindowAndItsPanelInView) {
  const QSize display(638, 137);
  const QRect wide(0, 0, 1920, 1080);
  const QRect laptop(0, 0, 1366, 768);
  // The traces use an 8-pixel gap. For "no room under", the window ends at 992, and 1000 + 137
  // would pass 1080, so the display goes to its right at 670 + 8 = 678. For "under, slid left",
  // 1300 + 638 passes 1920, so it slides to 1282. For "only above", it lands at 150 - 8 - 137 = 5.
  // For "on the left", it lands at 700 - 8 - 638 = 54.
  const struct {
    const char *name;
    std::optional<QPoint> kept;
    QRect mainWindow;
    QRect screen;
    QPoint expected;
  } cases[] = {
      {"first start", std::nullopt, QRect(0, 0, 670, 592), wide, QPoint(0, 600)},
      {"kept over the panel", QPoint(0, 417), QRect(0, 0, 670, 592), wide, QPoint(0, 600)},
      {"kept clear", QPoint(1000, 100), QRect(0, 0, 670, 592), wide, QPoint(1000, 100)},
      {"kept over the cheque", QPoint(300, 120), QRect(625, 244, 670, 592), wide, QPoint(625, 844)},
      {"no room under", std::nullopt, QRect(0, 400, 670, 592), wide, QPoint(678, 400)},
      {"under, slid left", std::nullopt, QRect(1300, 0, 670, 592), wide, QPoint(1282, 600)},
      {"only above", std::nullopt, QRect(100, 150, 670, 592), laptop, QPoint(100, 5)},
      {"on the left", std::nullopt, QRect(700, 100, 670, 592), laptop, QPoint(54, 100)},
      {"no room at all", std::nullopt, QRect(0, 0, 670, 592), QRect(0, 0, 800, 600), QPoint(162, 0)},
  };
  for (const auto &c : cases) {
    EXPECT_EQ(BigDigits::placeClearOf(c.kept, display, c.mainWindow, c.screen), c.expected) << c.name;
  }
}

}  // namespace
