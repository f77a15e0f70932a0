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

// A journal that is a pipe, a device or too large is refused at once, with the reason.
TEST_F(JournalFailures, JournalThatIsNotAFileIsRefusedWithoutWaiting) {
  const JournalPlace place = home.place(FormatId::BNP, 1, true);
  const QString path = place.filePath();
  const auto fifo = [&] { ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0); };
  const auto zero = [&] { ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), path)); };
  const auto huge = [&] { TempHome::writeFile(path, QByteArray(qsizetype(17) * 1024 * 1024, 'x')); };
  // The export streams the journal, so only its reading limit is far higher:
  // a large journal exports.
  const std::pair<std::function<void()>, bool> makers[] = {{fifo, false}, {zero, false}, {huge, true}};
  for (const auto &[make, exports] : makers) {
    QFile::remove(path);
    make();
    told.shown.clear();
    const JournalView view = journalView(place);
    EXPECT_FALSE(view.text.has_value());
    told.add(view.message);
    EXPECT_EQ(exportIn(place, true), exports ? CsvExportStatus::Exported : CsvExportStatus::NoJournal);
    EXPECT_FALSE(append(place, firstEntry()));
    QList<UserMessage> refusals = told.shown;
    refusals.removeIf([](const UserMessage &shown) { return shown.shown == UserMessage::Shown::Notice; });
    ASSERT_EQ(refusals.size(), exports ? 2 : 3);
    for (const UserMessage &shown : refusals) {
      EXPECT_EQ(shown.icon, PromptIcon::Error);
      EXPECT_TRUE(shown.text.contains(QStringLiteral("Journal.TXT")));
    }
  }
  EXPECT_EQ(TempHome::readFile(path).size(), 17 * 1024 * 1024);
}

}  // namespace
