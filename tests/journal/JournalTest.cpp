/*
 * Tests the writing of journal entries, the file names per format and account, the amount in
 * words, the recording of a print and the opening or viewing of a journal. The JournalTest fixture
 * gives each test a temporary home and a ToldMessages object. Its write and view helpers pass
 * every message a call produces into that object, so tests can check afterwards what the user was
 * told. RecordingTest adds an account selection and reads back the cheque number saved in the
 * settings file.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "JournalTestData.h"
#include "journal/Journal.h"
#include "journal/JournalLinesModel.h"
#include "settings/SettingsStore.h"
#include "settings/TextCodec.h"
#include "support/Fakes.h"

namespace {

class JournalTest : public ::testing::Test {
 protected:
  JournalHome home;
  ToldMessages told;

  // The `active` flag goes first to appendJournalEntry. The result's messages are kept before the
  // result is returned, so announcements can be checked after several writes.
  JournalResult write(const JournalPlace &place, const JournalEntryData &data, bool active = true) {
    JournalResult r = appendJournalEntry(active, place, data);
    told.add(r.messages);
    return r;
  }
  // openJournalView returns a message when it refuses to show the journal; that message is
  // recorded and nullopt returned. Otherwise the model's whole text is returned.
  std::optional<QString> view(const JournalPlace &place) {
    JournalLinesModel lines;
    if (const std::optional<UserMessage> refusal = openJournalView(place, lines)) {
      told.add(*refusal);
      return std::nullopt;
    }
    return lines.text();
  }
};

// unique=true selects the single journal Journal.TXT. Its bytes must equal the fixture exactly, so
// any change of wording, line end or encoding fails here.
TEST_F(JournalTest, NewSingleJournalHoldsOneEntryByteForByte) {
  const JournalResult r = write(home.place(FormatId::BNP, 1, true), firstEntry());
  EXPECT_EQ(r.status, JournalResult::Status::Written);
  EXPECT_EQ(TempHome::readFile(home.user() + QStringLiteral("/Journal.TXT")),
            journalFixture(QStringLiteral("ecriture_bnp.TXT")));
  EXPECT_TRUE(told.shown.isEmpty());  // only per-account journals are announced
}

TEST_F(JournalTest, TwoEntriesAreSeparatedByTwoEmptyLines) {
  ASSERT_EQ(write(home.place(FormatId::BNP, 1, true), firstEntry()).status, JournalResult::Status::Written);
  // The second write appends to the same file, and the fixture holds both entries with their
  // separation.
  ASSERT_EQ(write(home.place(FormatId::BNP, 1, true), secondEntry()).status, JournalResult::Status::Written);
  EXPECT_EQ(TempHome::readFile(home.user() + QStringLiteral("/Journal.TXT")),
            journalFixture(QStringLiteral("deux_ecritures.TXT")));
}

TEST_F(JournalTest, InactiveJournalTouchesNothing) {
  // With the journal inactive the status is Inactive and not a single file appears in the user
  // folder.
  const JournalResult r = write(home.place(FormatId::BNP, 1), firstEntry(), false);
  EXPECT_EQ(r.status, JournalResult::Status::Inactive);
  EXPECT_TRUE(QDir(home.user()).entryList(QDir::Files).isEmpty());
}

// A per-account journal for account 1 of CreditAgricole_ is J_CA1.TXT. Only the first of the two
// writes creates it, so exactly one notice and one information beep are expected.
TEST_F(JournalTest, NewPerAccountJournalIsAnnouncedOnce) {
  const JournalPlace place = home.place(FormatId::CreditAgricole_, 1);
  ASSERT_EQ(write(place, firstEntry()).status, JournalResult::Status::Written);
  ASSERT_EQ(write(place, secondEntry()).status, JournalResult::Status::Written);
  ASSERT_EQ(told.shown.size(), 1);
  EXPECT_EQ(
      told.shown[0].text,
      QStringLiteral(
          "Le journal nommé J_CA1.TXT vient d'être créé dans le dossier suivant de ce programme :\r\n") +
          home.user() +
          QStringLiteral(
              "\r\n\r\nSi vous aviez la version précédente 1.6 d'Ondrevo :\r\n"
              "je vous invite à consulter la question numéro 55 de la Foire Aux Questions ou FAQ..."
              "\r\n\r\n(La FAQ se trouve en cliquant sur la dernière icône représentant un livre "
              "avec point d'interrogation)"));
  EXPECT_EQ(told.beeps(), QList<Beep>{Beep::Information});
  // The per-account file has the same bytes as the BNP two-entry fixture except the account
  // heading. Its accented letter is a Windows-1252 byte, so the journal is not written as UTF-8.
  QByteArray expected = journalFixture(QStringLiteral("deux_ecritures.TXT"));
  expected.replace("Compte BNP PARIBAS",
                   "Compte CR\xC9"
                   "DIT AGRICOLE");  // Windows-1252
  EXPECT_EQ(TempHome::readFile(home.user() + QStringLiteral("/J_CA1.TXT")), expected);
}

TEST_F(JournalTest, NoAccountOfTheFormatWritesNothing) {
  // Account 0 gives the status Skipped and leaves the folder empty.
  const JournalResult r = write(home.place(FormatId::BNP, 0), firstEntry());
  EXPECT_EQ(r.status, JournalResult::Status::Skipped);
  EXPECT_TRUE(QDir(home.user()).entryList(QDir::Files).isEmpty());
}

// One row of the name table: the format, the account number, whether the single journal is used,
// and the expected journal and CSV names.
struct FileCase {
  FormatId format;
  int account;
  bool unique;
  const char *journal;
  const char *csv;
};

class JournalFileNames : public ::testing::TestWithParam<FileCase> {};

TEST_P(JournalFileNames, FollowTheFormatAndAccount) {
  const FileCase &c = GetParam();
  // The folder "/u" does not appear in either expected name; only the format, the account and the
  // unique flag choose them.
  const JournalPlace place{c.unique, QStringLiteral("/u"), FormatNames::of(c.format), c.account};
  EXPECT_EQ(place.fileName(), QString::fromUtf8(c.journal));
  EXPECT_EQ(place.csvName(), QString::fromUtf8(c.csv));
}

// With unique set, BNP account 2 still gets Journal.TXT and JournalUnique.csv. BNP accounts 4 and
// 0 give empty names for both files.
INSTANTIATE_TEST_SUITE_P(
    Table, JournalFileNames,
    ::testing::Values(FileCase{FormatId::CreditAgricole_, 1, false, "J_CA1.TXT", "JournalCA1.csv"},
                      FileCase{FormatId::CreditAgricole3L, 2, false, "J_CA2.TXT", "JournalCA2.csv"},
                      FileCase{FormatId::Kolb, 2, false, "J_BKOLB2.TXT", "JournalKolb2.csv"},
                      FileCase{FormatId::SocieteGeneraleV, 5, false, "J_SG5.TXT", "JournalSGener5.csv"},
                      FileCase{FormatId::SocieteGenerale, 4, false, "J_SG4.TXT", "JournalSGener4.csv"},
                      FileCase{FormatId::CCF, 3, false, "J_CCF3.TXT", "JournalHSBC3.csv"},
                      FileCase{FormatId::BNP, 2, true, "Journal.TXT", "JournalUnique.csv"},
                      FileCase{FormatId::BNP, 4, false, "", ""},  // BNP has three accounts
                      FileCase{FormatId::BNP, 0, false, "", ""}));

struct WordsCase {
  FormatId format;
  const char16_t *line1, *line2, *line3, *expected;
};

class JournalWords : public ::testing::TestWithParam<WordsCase> {};

// journalWords joins the three lines of the amount in words. The expected values show the stars
// and the space after the leading stars removed, and the trailing no-break space kept.
TEST_P(JournalWords, DropStarsAndTheLeadingSpace) {
  const WordsCase &c = GetParam();
  JournalEntryData d;
  d.line1 = QString::fromUtf16(c.line1);
  d.line2 = QString::fromUtf16(c.line2);
  d.line3 = QString::fromUtf16(c.line3);
  EXPECT_EQ(journalWords(d, c.format), QString::fromUtf16(c.expected));
}

INSTANTIATE_TEST_SUITE_P(Table, JournalWords,
                         ::testing::Values(WordsCase{FormatId::BNP, u"*** Cent euros\u00A0****", u"*******",
                                                     u"", u"Cent euros\u00A0"},
                                           WordsCase{FormatId::BNP, u"*** Mille deux cent ",
                                                     u"trente euros\u00A0***", u"",
                                                     u"Mille deux cent trente euros\u00A0"},
                                           // the third line keeps its stars except on the three-line format
                                           WordsCase{FormatId::BNP, u"*** Un ", u"deux ", u"trois\u00A0***",
                                                     u"Un deux trois\u00A0***"},
                                           WordsCase{FormatId::CreditAgricole3L, u"*** Un ", u"deux ",
                                                     u"trois\u00A0***", u"Un deux trois\u00A0"}));

TEST(JournalValues, FillModeTexts) {
  const std::pair<int, const char16_t *> cases[] = {
      {0, u"oui, mode remplissage caractères identiques."},
      {1, u"oui, mode remplissage caractères identiques."},
      {2, u"non, option neutralisée."},
      {3, u"oui, mode répétition libellé bénéficiaire."},
  };
  // Tags 0 and 1 give the same text, 2 gives the neutralised option and 3 gives repetition of the
  // beneficiary.
  for (const auto &[tags, text] : cases) EXPECT_EQ(fillModeText(tags), QString::fromUtf16(text)) << tags;
}

TEST(JournalValues, StampWritesWeek53AsOne) {
  JournalEntryData d;
  // 3 January 2021 falls in ISO week 53, and stamp must store 1 instead. The timestamp pads hours,
  // minutes and seconds to two digits.
  d.stamp(QDateTime(QDate(2021, 1, 3), QTime(7, 8, 9)));  // ISO week 53 of 2020
  EXPECT_EQ(d.week, 1);
  EXPECT_EQ(d.timestamp, QStringLiteral("3 janvier 2021 à 07:08:09"));
}

TEST(JournalValues, LineBreaksInsideValuesKeepFourteenLines) {
  JournalEntryData d = firstEntry();
  d.optionalLine = QStringLiteral("deux\r\nlignes");
  d.beneficiary = QStringLiteral("A\nB");
  // A line break inside a value turns into spaces, so the entry still splits into 14 lines. "\r\n"
  // gives two spaces ("deux  lignes") and "\n" gives one ("A B").
  const QStringList lines =
      TextCodec::splitLines(TextCodec::decode(journalEntryBytes(d, FormatNames::of(FormatId::BNP))));
  ASSERT_EQ(lines.size(), 14);
  EXPECT_EQ(lines[5], QStringLiteral("Ligne optionnelle : deux  lignes"));
  EXPECT_EQ(lines[11], QStringLiteral("Bénéficiaire : A B"));
}

// The end of a print: the entry, then the advance of the number.
class RecordingTest : public JournalTest {
 protected:
  // Account 1 with cheque number "0001234". The tests expect the number to advance only when the
  // entry is written.
  AccountSelection selection{1, QStringLiteral("12345678901"), QStringLiteral("0001234")};

  bool record(const JournalPlace &place) {
    // recordPrint receives the selection and the settings file. The bool returned is told.keep
    // applied to its result, which also records its messages.
    return told.keep(recordPrint(true, place, firstEntry(), selection, home.settingsFile()));
  }
  // Reads Cheque1BNP in section CHOIX BANQUE, with "absent" as the default, so a test can tell
  // that nothing was saved.
  QString storedCheque() const {
    const SettingsStore store(home.settingsFile());
    return store.readString(QStringLiteral("CHOIX BANQUE"), QStringLiteral("Cheque1BNP"),
                            QStringLiteral("absent"));
  }
};

// "0001234" becomes "1235": the leading zeros are dropped and one is added. The new number is both
// in the selection and in the settings file.
TEST_F(RecordingTest, WrittenEntryAdvancesTheNumber) {
  EXPECT_TRUE(record(home.place(FormatId::BNP, 1, true)));
  EXPECT_EQ(selection.chequeNumber, QStringLiteral("1235"));
  EXPECT_EQ(storedCheque(), QStringLiteral("1235"));
}

TEST_F(RecordingTest, JournalInTheWayLeavesTheNumberUnchanged) {
  // A folder with the journal's name makes the write fail. The number must stay unchanged in
  // memory and in settings, and one error message names the file.
  QDir().mkpath(home.user() + QStringLiteral("/J_BABNP1.TXT"));  // a folder where the file should be
  EXPECT_FALSE(record(home.place(FormatId::BNP, 1)));
  EXPECT_EQ(selection.chequeNumber, QStringLiteral("0001234"));
  EXPECT_EQ(storedCheque(), QStringLiteral("absent"));
  ASSERT_EQ(told.shown.size(), 1);
  EXPECT_EQ(told.shown[0].icon, PromptIcon::Error);
  EXPECT_TRUE(told.shown[0].text.contains(QStringLiteral("J_BABNP1.TXT")));
}

TEST_F(RecordingTest, FullDiskLeavesJournalAndNumberAsTheyWere) {
  // Linked to /dev/full, every write to the journal fails for lack of space. Systems without that
  // device skip the test.
  if (!QFileInfo::exists(QStringLiteral("/dev/full"))) GTEST_SKIP() << "no /dev/full";
  const QString path = home.user() + QStringLiteral("/Journal.TXT");
  ASSERT_TRUE(QFile::link(QStringLiteral("/dev/full"), path));
  EXPECT_FALSE(record(home.place(FormatId::BNP, 1, true)));
  EXPECT_EQ(selection.chequeNumber, QStringLiteral("0001234"));
  EXPECT_EQ(storedCheque(), QStringLiteral("absent"));
  ASSERT_FALSE(told.shown.isEmpty());
  EXPECT_TRUE(told.shown.last().text.contains(QStringLiteral("Journal.TXT")));
}

TEST_F(JournalTest, ViewShowsTheJournalOrSaysWhyNot) {
  const JournalPlace place = home.place(FormatId::BNP, 1);
  // Four outcomes in order: a per-account journal not yet written, a place without a format, an
  // absent single journal told with its path, and finally a written journal. The written one is
  // shown with 13 newlines, so 14 lines and no line end after the date.
  EXPECT_FALSE(view(place).has_value());
  EXPECT_EQ(told.texts(), QStringList{JournalTexts::notYetCreated()});

  JournalPlace none = place;
  none.format.reset();
  EXPECT_FALSE(view(none).has_value());
  EXPECT_EQ(told.texts().last(), JournalTexts::noFormat());

  const JournalPlace single = home.place(FormatId::BNP, 1, true);
  EXPECT_FALSE(view(single).has_value());
  EXPECT_EQ(told.texts().last(), QStringLiteral("Ce journal est absent en :  ") + single.filePath());

  ASSERT_EQ(write(place, firstEntry()).status, JournalResult::Status::Written);
  const std::optional<QString> text = view(place);
  ASSERT_TRUE(text.has_value());
  EXPECT_TRUE(text->endsWith(QStringLiteral("Date : 31 décembre 2020")));
  EXPECT_EQ(text->count(u'\n'), 13);
}

TEST_F(JournalTest, OpeningAnAbsentJournalTellsInstead) {
  FakeShell shell;
  const JournalPlace place = home.place(FormatId::BNP, 2);
  // An absent journal is told, not passed to the shell. After the write the shell receives the
  // per-account path J_BABNP2.TXT.
  EXPECT_FALSE(told.keep(openJournal(place, shell)));
  EXPECT_TRUE(shell.opened.isEmpty());
  EXPECT_EQ(told.texts(), QStringList{QStringLiteral("Ce journal n'est pas encore créé !")});
  ASSERT_EQ(write(place, firstEntry()).status, JournalResult::Status::Written);
  EXPECT_TRUE(told.keep(openJournal(place, shell)));
  EXPECT_EQ(shell.opened, QStringList{home.user() + QStringLiteral("/J_BABNP2.TXT")});
}

TEST_F(JournalTest, AJournalThatNoProgramOpensIsToldByName) {
  FakeShell shell;
  shell.documentsOpen = false;
  const JournalPlace place = home.place(FormatId::BNP, 2);
  ASSERT_EQ(write(place, firstEntry()).status, JournalResult::Status::Written);
  // The notice of the new journal is removed first, so that only the failure to open is counted.
  told.shown.clear();  // the new journal's notice
  EXPECT_FALSE(told.keep(openJournal(place, shell)));
  ASSERT_EQ(told.shown.size(), 1);
  EXPECT_EQ(told.shown[0].icon, PromptIcon::Error);
  EXPECT_EQ(told.shown[0].text,
            QStringLiteral("Le fichier suivant n'a pas pu être ouvert :\r\n\r\n") + home.user() +
                QStringLiteral("/J_BABNP2.TXT\r\n\r\nAucun programme permettant de l'ouvrir "
                               "n'a été trouvé."));
}

}  // namespace
