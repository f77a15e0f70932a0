/*
 * Tests three list helpers. The first is the amount box rules, which decide what one keystroke
 * does to the text and caret of a recurring amount. The second is the endorsement lines, in fixed
 * and proportional fonts. The third is the record list file, read and written through
 * SettingsStore. typedAtEnd feeds keys one at a time into a Box at its caret and keeps only
 * accepted results, so each table states the final text. The file test writes a hand-made file in
 * a temporary home, reads it, edits the list, writes it back and then checks the raw bytes.
 */
#include <gtest/gtest.h>

#include "lists/RecordLists.h"
#include "settings/SettingsStore.h"
#include "support/TempHome.h"

namespace {

using RecurringAmountRules::Box;

// Types characters one after the other at the end of the box.
QString typedAtEnd(const QString &keys, bool threeDecimals = false) {
  // Starts from a default Box, and the expected strings of the test below treat it as empty.
  Box box;
  for (const QChar key : keys) {
    // typed returns an empty optional when it refuses a key. The box then stays as it was and the
    // next key is tried, so a refused key is dropped without ending the run. Passing the caret as
    // the selection start means nothing is selected.
    if (const auto next = RecurringAmountRules::typed(box, box.caret, key, threeDecimals)) box = *next;
  }
  return box.text;
}

// Each row types its keys into a fresh box. For example, "12,345" stops at "12,34" because the
// last key would make three decimals, which the box refuses unless threeDecimals is set.
TEST(RecurringAmountBox, TypingAtTheEnd) {
  struct Case {
    const char *keys;
    bool threeDecimals;
    const char *expected;
  };
  const Case cases[] = {
      {"05", false, "0,5"},                // a leading 0 takes the comma at once
      {",5", false, "5"},                  // a leading comma empties the box
      {"12.5", false, "12,5"},             // "." is the decimal comma
      {"12,5,", false, "12,5"},            // no second comma
      {"12,345", false, "12,34"},          // two decimals
      {"12,3456", true, "12,345"},         // three with "Forcer à trois décimales"
      {"1a2-3 4", false, "1234"},          // digits only
      {"1234567890", false, "123456789"},  // nine characters
  };
  // The key string is streamed on failure so the failing row can be told apart.
  for (const Case &c : cases) {
    EXPECT_EQ(typedAtEnd(QString::fromLatin1(c.keys), c.threeDecimals), QString::fromLatin1(c.expected))
        << c.keys;
  }
}

// Each row has a starting box, a selection start that may differ from its caret, and the expected
// box or nullopt for a refusal. In the last row, selecting 3 to 5 in "12,34" covers "34", so '9'
// replaces it, giving "12,9" with the caret at 4.
TEST(RecurringAmountBox, CommaAndDecimalsInsideTheText) {
  struct Case {
    Box box;
    int selectionStart;
    QChar key;
    bool threeDecimals;
    std::optional<Box> expected;
  };
  const Case cases[] = {
      // A comma leaving two digits after it is taken; three are too many.
      {{QStringLiteral("1234"), 2}, 2, u',', false, Box{QStringLiteral("12,34"), 3}},
      {{QStringLiteral("1234"), 1}, 1, u',', false, std::nullopt},
      {{QStringLiteral("1234"), 1}, 1, u',', true, Box{QStringLiteral("1,234"), 2}},
      // Two decimals exist: nothing more after the comma, the integer part still grows.
      {{QStringLiteral("12,34"), 4}, 4, u'5', false, std::nullopt},
      {{QStringLiteral("12,34"), 1}, 1, u'5', false, Box{QStringLiteral("152,34"), 2}},
      // A selection is replaced.
      {{QStringLiteral("12,34"), 5}, 3, u'9', false, Box{QStringLiteral("12,9"), 4}},
  };
  for (const Case &c : cases) {
    // Comparing optionals means a refusal must yield exactly nullopt, and an accepted key must
    // match both the text and the caret.
    EXPECT_EQ(RecurringAmountRules::typed(c.box, c.selectionStart, c.key, c.threeDecimals), c.expected)
        << c.box.text.toStdString() << " caret " << c.box.caret;
  }
}

// In fixed pitch the labels are padded to the same width, so every colon lands at index 13. The
// proportional form uses a single space before the colon instead.
TEST(EndorsementLines, FixedPitchColonsStandInColumnFourteen) {
  const ListRecord profile{QStringLiteral("Perso"), QStringLiteral("Jeanne Martin"),
                           QStringLiteral("FR76 1234")};
  // The false argument selects the fixed-pitch form, and the date text is printed exactly as
  // given.
  const auto fixed = endorsementLines(profile, false, QStringLiteral("13/12/2026"));
  for (const QString &line : fixed) EXPECT_EQ(line.indexOf(u':'), 13) << line.toStdString();
  EXPECT_EQ(fixed[0], QStringLiteral("Nom          : Jeanne Martin"));
  EXPECT_EQ(fixed[1], QStringLiteral("N° de compte : FR76 1234"));
  EXPECT_EQ(fixed[2], QStringLiteral("Date         : 13/12/2026"));
  EXPECT_EQ(fixed[3], QStringLiteral("Signature    :"));
  const auto proportional = endorsementLines(profile, true, QStringLiteral("13/12/2026"));
  EXPECT_EQ(proportional,
            (std::array<QString, 4>{QStringLiteral("Nom : Jeanne Martin"),
                                    QStringLiteral("N° de compte : FR76 1234"),
                                    QStringLiteral("Date : 13/12/2026"), QStringLiteral("Signature :")}));
}

// Record fields are stored as ColFR keys, where F is the field and R the record index: Col10,
// Col20 and Col30 form record 0. Reading stops at index 2, which has no key, so the Col13 record
// is never reached.
TEST(RecordListFile, ReadsToTheFirstGapAndRewritesFromZero) {
  TempHome home;
  const QString path = home.folders().inUser(RecordListFile::FileName);
  // The file is written as raw CRLF bytes. The [ListRecur] section holds the list window's
  // position as Left and Top.
  TempHome::writeFile(path,
                      "[GESTILISTREC]\r\nCol10=Loyer\r\nCol20=SCI Les Tilleuls\r\nCol30=650\r\n"
                      "Col11=EDF\r\nCol31=80\r\nCol13=Perdu\r\nListRecDirect=1\r\n"
                      "[ListRecur]\r\nLeft=40\r\nTop=50\r\n");
  RecordList list;
  {
    // The store is scoped so it is destroyed before the write below opens the same file again.
    const SettingsStore store(path);
    list = RecordListFile::read(store, RecordListKind::RecurringPayments);
    // Nothing in this file belongs to the encashment profiles kind, so that read yields no
    // records.
    EXPECT_TRUE(RecordListFile::read(store, RecordListKind::EncashmentProfiles).records.empty());
  }
  ASSERT_EQ(list.records.size(), 2u);  // index 2 is missing: "Perdu" is not read
  // Record 1 has no Col21 key, so its middle field reads as an empty QString.
  EXPECT_EQ(list.records[1], (ListRecord{QStringLiteral("EDF"), QString(), QStringLiteral("80")}));
  EXPECT_TRUE(list.direct);
  EXPECT_EQ(list.windowPosition, QPoint(40, 50));

  // Dropping the first record forces renumbering on write: EDF must become Col10 and the new
  // record Col11.
  list.records.erase(list.records.begin());
  list.records.push_back({QStringLiteral("Société"), QStringLiteral("Café"), QStringLiteral("1,5")});
  list.windowPosition = QPoint(7, 8);
  {
    SettingsStore store(path);
    RecordListFile::write(store, RecordListKind::RecurringPayments, list);
    // close must succeed before the bytes are read back, otherwise the check below could see the
    // old file.
    ASSERT_TRUE(store.close());
  }
  const QByteArray bytes = TempHome::readFile(path);
  // The expected bytes are Latin-1 ("\xe9" for é), so the file is written in that encoding. An
  // empty field is still written as a bare "Col20=" key.
  EXPECT_TRUE(
      bytes.contains("[GESTILISTREC]\r\nCol10=EDF\r\nCol20=\r\nCol30=80\r\nCol11=Soci\xe9t\xe9\r\n"
                     "Col21=Caf\xe9\r\nCol31=1,5\r\nListRecDirect=1\r\n"))
      << bytes.toStdString();
  EXPECT_TRUE(bytes.contains("[ListRecur]\r\nLeft=7\r\nTop=8\r\n"));
  // The stale Col13 line is gone after the write, so the section is rewritten from index 0 rather
  // than patched key by key.
  EXPECT_FALSE(bytes.contains("Perdu"));
}

}  // namespace
