/*
 * Tests the helpers that turn a stored shortcut number into a format and into a list item, read
 * the seven shortcut positions and their pictures from a hand-edited settings fixture, and delete
 * one picture key. The parameterised suites pair each input with its expected result. The fixture
 * is only read through SettingsStore, except in the removal test, which first copies it into a
 * TempHome so that the file on disk never changes between runs.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <set>

#include "TestPaths.h"
#include "formats/BankShortcuts.h"
#include "settings/SettingsStore.h"
#include "support/TempHome.h"

namespace {

using namespace BankShortcuts;

// The path is fixed at build time through ONDREVO_TEST_DATA_DIR. Every test but the removal one
// opens this file directly.
QString fixture() {
  return QStringLiteral(ONDREVO_TEST_DATA_DIR "/shortcuts/Tesmar.ini");
}

// An empty format means the number selects nothing. An empty listItem means the number is not
// offered in the list.
struct NumberCase {
  int number;
  std::optional<FormatId> format;
  QString listItem;
};

class ShortcutNumbers : public testing::TestWithParam<NumberCase> {};

// Both lookups take the same number, so a number can select a format while having no list item, as
// 27 does below.
TEST_P(ShortcutNumbers, SelectTheirFormatAndNameTheirListItem) {
  const NumberCase &c = GetParam();
  EXPECT_EQ(formatOfNumber(c.number), c.format);
  EXPECT_EQ(listItem(c.number), c.listItem);
}

// The cases cover both ends of the list (0 and 26), a number that is accepted but not listed (27),
// and out-of-range numbers on either side (28 and -1).
INSTANTIATE_TEST_SUITE_P(
    ZeroToTwentySeven, ShortcutNumbers,
    testing::Values(
        NumberCase{0, FormatId::AXA, QStringLiteral("format AXA")},
        NumberCase{2, FormatId::Kolb, QStringLiteral("format Banque Kolb")},
        NumberCase{6, FormatId::CaisseEpargne, QStringLiteral("format Caisse d'Épargne Écureuil")},
        NumberCase{10, FormatId::CreditAgricole_, QStringLiteral("format Crédit Agricole [-- --]")},
        NumberCase{19, FormatId::CCF, QStringLiteral("format HSBC")},
        NumberCase{25, FormatId::Adaptable2, QStringLiteral("format adaptable [=]")},
        NumberCase{26, FormatId::CESU, QStringLiteral("format Chèque Emploi Service Universel")},
        // Accepted by the buttons, not offered by the list.
        NumberCase{27, FormatId::SocieteGeneraleV, QString()}, NumberCase{28, std::nullopt, QString()},
        NumberCase{-1, std::nullopt, QString()}));

// Every number below NumberCount must map to a format, and the set of formats reached must hold
// kFormatCount entries, so no format is left unreachable.
TEST(ShortcutNumbers, ReachEveryFormatOnce) {
  std::set<FormatId> reached;
  for (int number = 0; number < NumberCount; ++number) {
    ASSERT_TRUE(formatOfNumber(number).has_value()) << number;
    reached.insert(*formatOfNumber(number));
  }
  EXPECT_EQ(reached.size(), size_t(kFormatCount));
  // The list stops at 26, while the numbers go on to 27. That is why its length is checked against
  // ListedNumberCount and not NumberCount.
  const QStringList items = formatListItems();
  ASSERT_EQ(items.size(), ListedNumberCount);
  EXPECT_EQ(items.front(), QStringLiteral("format AXA"));
  EXPECT_EQ(items.back(), QStringLiteral("format Chèque Emploi Service Universel"));
  EXPECT_EQ(
      positionListItems(),
      (QStringList{QStringLiteral("raccourci position une"), QStringLiteral("raccourci position deux"),
                   QStringLiteral("raccourci position trois"), QStringLiteral("raccourci position quatre"),
                   QStringLiteral("raccourci position cinq"), QStringLiteral("raccourci position six"),
                   QStringLiteral("raccourci position sept")}));
}

// Position is the one-based shortcut button. An empty format means the number stored for it
// selects none.
struct ClickCase {
  int position;
  std::optional<FormatId> format;
};

class ShortcutClicks : public testing::TestWithParam<ClickCase> {};

// The fixture is a hand-edited file: 0, missing, 27, 28, -1, " 5 " and "dix".
TEST_P(ShortcutClicks, SelectTheStoredNumbersFormat) {
  // Asserting an empty load error keeps a parse failure from showing up as a run of empty formats.
  const SettingsStore store(fixture());
  ASSERT_TRUE(store.loadError().isEmpty());
  EXPECT_EQ(clickedFormat(store, GetParam().position), GetParam().format);
}

// Against the fixture's order (0, missing, 27, 28, -1, " 5 ", "dix"), a missing or unreadable
// number gives the same format as 0, spaces around 5 are accepted, 27 still selects a format, and
// 28 and -1 select none.
INSTANTIATE_TEST_SUITE_P(Fixture, ShortcutClicks,
                         testing::Values(ClickCase{1, FormatId::AXA}, ClickCase{2, FormatId::AXA},
                                         ClickCase{3, FormatId::SocieteGeneraleV}, ClickCase{4, std::nullopt},
                                         ClickCase{5, std::nullopt}, ClickCase{6, FormatId::BNP},
                                         ClickCase{7, FormatId::AXA}));

// Index 0 is position 1, and a missing key gives nullopt. Position 2 has a picture although its
// number is missing, so pictures are read independently of numbers.
TEST(ShortcutPictures, AreReadWhereTheirKeyExistsWithSlashes) {
  const SettingsStore store(fixture());
  const Pictures pictures = readPictures(store);
  EXPECT_EQ(pictures[0], QStringLiteral("C:/Users/Marie/AppData/Roaming/Ondrevo/axa.bmp"));
  EXPECT_EQ(pictures[1], QStringLiteral("C:/Users/Marie/AppData/Roaming/Ondrevo/sans-numero.bmp"));
  EXPECT_EQ(pictures[2], QStringLiteral("/home/marie/.local/share/Ondrevo/sg.bmp"));
  EXPECT_EQ(pictures[3], std::nullopt);
  EXPECT_EQ(pictures[4], std::nullopt);
  EXPECT_EQ(pictures[5], QStringLiteral("Marie/bnp.bmp"));
  EXPECT_EQ(pictures[6], std::nullopt);
  // A settings file that does not exist yields no picture rather than an error.
  EXPECT_FALSE(readPictures(SettingsStore(QStringLiteral("/nonexistent/Tesmar.ini")))[0].has_value());
}

// Storing a shortcut writes two keys: the picture under RacBqBMP<n> and the number under
// BqRac<n>BMP. Removing it must delete only the picture key.
TEST(ShortcutRemoval, DeletesOnlyThePictureKey) {
  TempHome home;
  const QString path = home.folders().settingsFile();
  TempHome::writeFile(path, TempHome::readFile(fixture()));
  {
    // Each store is closed before the next is opened, so every check reads what actually reached
    // the file.
    SettingsStore store(path);
    storeShortcut(store, 5, QStringLiteral("/u/Ondrevo/cinq.png"), 26);
    ASSERT_TRUE(store.close());
  }
  {
    SettingsStore store(path);
    EXPECT_EQ(store.readString(section(), QStringLiteral("RacBqBMP5")),
              QStringLiteral("/u/Ondrevo/cinq.png"));
    EXPECT_EQ(store.readString(section(), QStringLiteral("BqRac5BMP")), QStringLiteral("26"));
    // Position 5 had no picture in the fixture, so this removes the picture that the first block
    // added.
    removeShortcut(store, 5);
    ASSERT_TRUE(store.close());
  }
  const SettingsStore store(path);
  EXPECT_FALSE(store.keyExists(section(), QStringLiteral("RacBqBMP5")));
  EXPECT_EQ(store.readString(section(), QStringLiteral("BqRac5BMP")), QStringLiteral("26"));
  const Pictures pictures = readPictures(store);
  // Index 4 is position 5. Indexes 0, 1, 2 and 5 are the positions that had pictures in the
  // fixture.
  EXPECT_FALSE(pictures[4].has_value());
  for (const size_t kept : {0, 1, 2, 5}) EXPECT_TRUE(pictures[kept].has_value()) << kept;
  // The rest of the hand-edited file comes back as it was.
  QByteArray expected = TempHome::readFile(fixture());
  // The fixture held -1 as position 5's number. After the store and the removal, only that value
  // differs, so key order, line endings and the other entries are written back byte for byte.
  expected.replace("BqRac5BMP=-1", "BqRac5BMP=26");
  EXPECT_EQ(TempHome::readFile(path), expected);
}

}  // namespace
