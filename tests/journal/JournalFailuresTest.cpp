// Full disks, foreign letters and files that are not files, met by the journal,
// its CSV export and the advance of the cheque number.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "JournalTestData.h"
#include "journal/CsvExport.h"
#include "journal/Journal.h"
#include "journal/JournalLinesModel.h"
#include "settings/SettingsStore.h"
#include "settings/TextCodec.h"
#include "support/ChildProcess.h"
#include "support/Fakes.h"

namespace {

const QString kFullDisk = QStringLiteral("le fichier dépasse la taille permise");

class JournalFailures : public ::testing::Test {
 protected:
  JournalHome home;
  ToldMessages told;
  AccountSelection selection{1, QStringLiteral("12345678901"), QStringLiteral("0001234")};

  QString stored(const QString &key) const {
    const SettingsStore store(home.settingsFile());
    return store.readString(QStringLiteral("CHOIX BANQUE"), key, QStringLiteral("absent"));
  }
  bool record(const JournalPlace &place, const JournalEntryData &data) {
    return told.keep(recordPrint(true, place, data, selection, home.settingsFile()));
  }
  CsvExportStatus exportIn(const JournalPlace &place, bool muted) {
    CsvExportResult exported = exportCsv(place, home.desktop(), 1, muted, told.confirm());
    told.add(exported.messages);
    return exported.status;
  }
  bool append(const JournalPlace &place, const JournalEntryData &data) {
    JournalResult r = appendJournalEntry(true, place, data);
    told.add(r.messages);
    return r.ok();
  }
};

// The current number goes with the account's number at every advance: an
// abnormal end afterwards cannot bring back a number already printed.
TEST_F(JournalFailures, AdvanceStoresTheCurrentNumberWithTheAccountsNumber) {
  for (const char *expected : {"1235", "1236"}) {
    ASSERT_TRUE(record(home.place(FormatId::BNP, 1), firstEntry()));
    EXPECT_EQ(stored(QStringLiteral("Cheque1BNP")), QLatin1String(expected));
    EXPECT_EQ(stored(QStringLiteral("NumChqEnCours")), QLatin1String(expected));
  }
}

// A new journal on a full disk: one message that says why, no empty file, no
// creation notice, and the number as it was.
TEST_F(JournalFailures, FullDiskGivesOneMessageAndLeavesNoJournal) {
  TempHome::writeFile(home.settingsFile(), "[CHOIX BANQUE]\r\nCheque1BNP=0001234\r\n");
  const JournalPlace place = home.place(FormatId::BNP, 1);
  const int code = runInChild(
      [&] {
        if (record(place, firstEntry())) return 1;
        if (told.shown.size() != 1) return 2;
        const QString &text = told.shown[0].text;
        if (!text.contains(QStringLiteral("J_BABNP1.TXT")) || !text.contains(u"Cause : " + kFullDisk + u'.'))
          return 3;
        return selection.chequeNumber == QStringLiteral("0001234") ? 0 : 4;
      },
      100);
  EXPECT_EQ(code, 0);
  EXPECT_FALSE(QFileInfo::exists(place.filePath()));
  EXPECT_EQ(stored(QStringLiteral("Cheque1BNP")), QStringLiteral("0001234"));
  EXPECT_EQ(stored(QStringLiteral("NumChqEnCours")), QStringLiteral("absent"));
}

// Room for the entry but not for the settings file that stores the advanced
// number: no entry under a number that is still stored, the number as it was,
// one message naming the settings file.
TEST_F(JournalFailures, NumberThatCannotBeStoredLeavesNoEntry) {
  QByteArray settings = "[CHOIX BANQUE]\r\nCheque1BNP=0001234\r\n";
  settings += "; " + QByteArray(1500, 'x') + "\r\n";  // past the limit once rewritten
  TempHome::writeFile(home.settingsFile(), settings);
  for (const bool unique : {false, true}) {
    SCOPED_TRACE(unique ? "Journal.TXT" : "J_BABNP1.TXT");
    const JournalPlace place = home.place(FormatId::BNP, 1, unique);
    const int code = runInChild(
        [&] {
          if (record(place, firstEntry())) return 1;
          if (told.shown.size() != 1) return 2;
          if (told.shown[0].icon != PromptIcon::Error ||
              !told.shown[0].text.contains(QStringLiteral("Tesmar.ini")))
            return 3;
          return selection.chequeNumber == QStringLiteral("0001234") ? 0 : 4;
        },
        1000);
    EXPECT_EQ(code, 0);
    EXPECT_FALSE(QFileInfo::exists(place.filePath()));
    EXPECT_EQ(TempHome::readFile(home.settingsFile()), settings);
  }
}

// The creation notice comes once the first entry is really in the journal.
TEST_F(JournalFailures, CreationIsAnnouncedAfterTheFirstEntryIsWritten) {
  const JournalPlace place = home.place(FormatId::BNP, 1);
  const JournalResult r = appendJournalEntry(true, place, firstEntry());
  ASSERT_EQ(r.status, JournalResult::Status::Written);
  ASSERT_EQ(r.messages.size(), 1U);
  EXPECT_GT(QFileInfo(place.filePath()).size(), 0);
}

// A CSV export that cannot be written whole leaves the old CSV and never says it succeeded.
TEST_F(JournalFailures, CsvExportOnAFullDiskKeepsTheOldFile) {
  QFile::copy(journalFixturePath(QStringLiteral("deux_ecritures.TXT")),
              home.user() + QStringLiteral("/Journal.TXT"));
  const QString csv = home.desktop() + QStringLiteral("/JournalUnique.csv");
  TempHome::writeFile(csv, "old;csv\r\n");
  told.answers = {true};
  const int code = runInChild(
      [&] {
        const CsvExportStatus status = exportIn(home.place(FormatId::BNP, 1, true), false);
        if (status != CsvExportStatus::WriteFailed) return 1;
        if (told.questions.size() != 1 || told.shown.size() != 1) return 2;
        if (told.shown[0].shown != UserMessage::Shown::Box) return 2;
        return told.shown[0].text.contains(u"Cause : " + kFullDisk + u'.') ? 0 : 3;
      },
      200);
  EXPECT_EQ(code, 0);
  EXPECT_EQ(TempHome::readFile(csv), "old;csv\r\n");
}

// A place typed with letters Windows-1252 lacks: the journal becomes UTF-8
// with a BOM, its older entries keep their letters, and the CSV carries them.
TEST_F(JournalFailures, ForeignLettersConvertTheJournalAndReachTheCsv) {
  const JournalPlace place = home.place(FormatId::BNP, 1, true);
  JournalEntryData polish = secondEntry();
  polish.place = QStringLiteral("Łódź");
  polish.beneficiary = QStringLiteral("Œuvre 日本");
  ASSERT_TRUE(append(place, firstEntry()));
  const QByteArray first = TempHome::readFile(place.filePath());
  ASSERT_TRUE(append(place, polish));
  const QByteArray both = TempHome::readFile(place.filePath());
  EXPECT_TRUE(both.startsWith("\xEF\xBB\xBF"));
  const QString text = TextCodec::decode(both);
  EXPECT_TRUE(text.startsWith(TextCodec::decode(first)));
  EXPECT_TRUE(text.contains(QStringLiteral("Lieu : Łódź\r\n")));
  EXPECT_TRUE(text.contains(QStringLiteral("Lieu : Saint-Rémy-lès-Chevreuse")));

  ASSERT_EQ(exportIn(place, true), CsvExportStatus::Exported);
  const QByteArray csv = TempHome::readFile(home.desktop() + QStringLiteral("/JournalUnique.csv"));
  EXPECT_TRUE(csv.startsWith("\xEF\xBB\xBF"));
  EXPECT_TRUE(TextCodec::decode(csv).contains(QStringLiteral("; Łódź;")));
  EXPECT_TRUE(TextCodec::decode(csv).contains(QStringLiteral("Œuvre 日本")));
}

// A journal that is a pipe or a device is refused at once, with the reason; a
// journal larger than the files read whole is shown, exported and appended to.
TEST_F(JournalFailures, JournalThatIsNotAFileIsRefusedWithoutWaiting) {
  const JournalPlace place = home.place(FormatId::BNP, 1, true);
  const QString path = place.filePath();
  const QByteArray large(qsizetype(17) * 1024 * 1024, 'x');
  const auto fifo = [&] { ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0); };
  const auto zero = [&] { ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), path)); };
  const auto huge = [&] { TempHome::writeFile(path, large); };
  const std::pair<std::function<void()>, bool> makers[] = {{fifo, false}, {zero, false}, {huge, true}};
  for (const auto &[make, readable] : makers) {
    QFile::remove(path);
    make();
    told.shown.clear();
    JournalLinesModel lines;
    if (const std::optional<UserMessage> refusal = openJournalView(place, lines)) told.add(*refusal);
    EXPECT_EQ(exportIn(place, true), readable ? CsvExportStatus::Exported : CsvExportStatus::NoJournal);
    EXPECT_EQ(append(place, firstEntry()), readable);
    QList<UserMessage> refusals = told.shown;
    refusals.removeIf([](const UserMessage &shown) { return shown.shown == UserMessage::Shown::Notice; });
    ASSERT_EQ(refusals.size(), readable ? 0 : 3);
    for (const UserMessage &shown : refusals) {
      EXPECT_EQ(shown.icon, PromptIcon::Error);
      EXPECT_TRUE(shown.text.contains(QStringLiteral("Journal.TXT")));
    }
  }
  EXPECT_EQ(TempHome::readFile(path),
            large + journalEntryBytes(firstEntry(), FormatNames::of(FormatId::BNP)));
}

}  // namespace

namespace {

// An entry joins the journal at its end, in the journal's encoding, told from
// its first and last bytes only; the result reads back as the old text and the entry.
TEST_F(JournalFailures, AppendKeepsTheJournalsEncodingWithoutReadingIt) {
  const QByteArray cp1252Entry = journalEntryBytes(firstEntry(), FormatNames::of(FormatId::BNP));
  const QString entryText = TextCodec::decode(cp1252Entry);
  const QByteArray utf8Entry = entryText.toUtf8();
  const QByteArray longUtf8 = QString(40000, QChar(0x00E9)).toUtf8();  // past the bytes looked at
  const struct {
    const char *name;
    QByteArray journal;
    QByteArray added;
  } cases[] = {
      {"empty", "", cp1252Entry},
      {"Windows-1252", "Zo\xE9\r\n", cp1252Entry},
      {"UTF-8 with a BOM",
       "\xEF\xBB\xBF"
       "Zo\xC3\xA9\r\n",
       utf8Entry},
      {"UTF-8 with a BOM, ASCII only", "\xEF\xBB\xBFZoe\r\n", utf8Entry},
      {"UTF-8 without a BOM", "Zo\xC3\xA9\r\n", utf8Entry},
      {"long UTF-8, its end cut inside a character", "xx" + longUtf8, utf8Entry},
      {"long Windows-1252", QByteArray(100000, '\xE9'), cp1252Entry},
  };
  const JournalPlace place = home.place(FormatId::BNP, 1, true);
  for (const auto &c : cases) {
    TempHome::writeFile(place.filePath(), c.journal);
    ASSERT_TRUE(append(place, firstEntry())) << c.name;
    const QByteArray after = TempHome::readFile(place.filePath());
    EXPECT_EQ(after, c.journal + c.added) << c.name;
    EXPECT_EQ(TextCodec::decode(after), TextCodec::decode(c.journal) + entryText) << c.name;
  }
}

// A journal larger than the memory takes an entry at once: only its ends are read.
TEST_F(JournalFailures, AppendToAJournalOfAnySize) {
  const JournalPlace place = home.place(FormatId::BNP, 1, true);
  const qint64 size = qint64(8) << 30;
  {
    QFile sparse(place.filePath());
    ASSERT_TRUE(sparse.open(QIODevice::WriteOnly));
    ASSERT_TRUE(sparse.resize(size));
  }
  ASSERT_TRUE(append(place, firstEntry()));
  const QByteArray entry = journalEntryBytes(firstEntry(), FormatNames::of(FormatId::BNP));
  QFile journal(place.filePath());
  ASSERT_TRUE(journal.open(QIODevice::ReadOnly));
  EXPECT_EQ(journal.size(), size + entry.size());
  ASSERT_TRUE(journal.seek(size));
  EXPECT_EQ(journal.readAll(), entry);
}

// No room for the whole entry: the journal is cut back to what it was, and the user told why.
TEST_F(JournalFailures, AppendOnAFullDiskLeavesTheJournalAsItWas) {
  const JournalPlace place = home.place(FormatId::BNP, 1, true);
  ASSERT_TRUE(append(place, firstEntry()));
  const QByteArray before = TempHome::readFile(place.filePath());
  const int code = runInChild(
      [&] {
        if (append(place, secondEntry())) return 1;
        return told.shown.size() == 1 && told.shown[0].text.contains(u"Cause : " + kFullDisk + u'.') ? 0 : 2;
      },
      rlim_t(before.size() + 100));
  EXPECT_EQ(code, 0);
  EXPECT_EQ(TempHome::readFile(place.filePath()), before);
}

}  // namespace
