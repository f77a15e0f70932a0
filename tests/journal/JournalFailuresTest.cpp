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
  FakePrompts prompts;
  FakeSounds sounds;
  AccountSelection selection{1, QStringLiteral("12345678901"), QStringLiteral("0001234")};

  QString stored(const QString &key) const {
    const SettingsStore store(home.settingsFile());
    return store.readString(QStringLiteral("CHOIX BANQUE"), key, QStringLiteral("absent"));
  }
  bool record(const JournalPlace &place, const JournalEntryData &data) {
    return recordPrint(true, place, data, selection, home.settingsFile(), prompts, sounds);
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
        if (prompts.shown.size() != 1) return 2;
        const QString &text = prompts.shown[0].text;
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

// The creation notice comes once the first entry is really in the journal.
TEST_F(JournalFailures, CreationIsAnnouncedAfterTheFirstEntryIsWritten) {
  class CheckingPrompts final : public Prompts {
   public:
    QString journal;
    bool existedAtNotice = false;
    PromptAnswer message(const QString &, const QString &, PromptIcon, PromptButtons, PromptAnswer) override {
      existedAtNotice = QFileInfo(journal).size() > 0;
      return PromptAnswer::Ok;
    }
    std::optional<QString> input(const QString &, const QString &, const QString &) override { return {}; }
    void notice(const QString &, const QString &, int) override {}
  } checking;
  const JournalPlace place = home.place(FormatId::BNP, 1);
  checking.journal = place.filePath();
  ASSERT_EQ(appendJournalEntry(true, place, firstEntry(), checking, sounds).status,
            JournalResult::Status::Written);
  EXPECT_TRUE(checking.existedAtNotice);
}

// A CSV export that cannot be written whole leaves the old CSV and never says it succeeded.
TEST_F(JournalFailures, CsvExportOnAFullDiskKeepsTheOldFile) {
  QFile::copy(journalFixturePath(QStringLiteral("deux_ecritures.TXT")),
              home.user() + QStringLiteral("/Journal.TXT"));
  const QString csv = home.desktop() + QStringLiteral("/JournalUnique.csv");
  TempHome::writeFile(csv, "old;csv\r\n");
  prompts.answers = {PromptAnswer::Yes};
  const int code = runInChild(
      [&] {
        const CsvExportStatus status =
            exportCsv(home.place(FormatId::BNP, 1, true), home.desktop(), 1, false, prompts, sounds);
        if (status != CsvExportStatus::WriteFailed) return 1;
        if (prompts.shown.size() != 2 || prompts.shown[1].kind != QStringLiteral("message")) return 2;
        return prompts.shown[1].text.contains(u"Cause : " + kFullDisk + u'.') ? 0 : 3;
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
  ASSERT_TRUE(appendJournalEntry(true, place, firstEntry(), prompts, sounds).ok());
  const QByteArray first = TempHome::readFile(place.filePath());
  ASSERT_TRUE(appendJournalEntry(true, place, polish, prompts, sounds).ok());
  const QByteArray both = TempHome::readFile(place.filePath());
  EXPECT_TRUE(both.startsWith("\xEF\xBB\xBF"));
  const QString text = TextCodec::decode(both);
  EXPECT_TRUE(text.startsWith(TextCodec::decode(first)));
  EXPECT_TRUE(text.contains(QStringLiteral("Lieu : Łódź\r\n")));
  EXPECT_TRUE(text.contains(QStringLiteral("Lieu : Saint-Rémy-lès-Chevreuse")));

  ASSERT_EQ(exportCsv(place, home.desktop(), 1, true, prompts, sounds), CsvExportStatus::Exported);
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
  const auto huge = [&] { TempHome::writeFile(path, QByteArray(17 * 1024 * 1024, 'x')); };
  // The export streams the journal, so only its reading limit is far higher:
  // a large journal exports.
  const std::pair<std::function<void()>, bool> makers[] = {{fifo, false}, {zero, false}, {huge, true}};
  for (const auto &[make, exports] : makers) {
    QFile::remove(path);
    make();
    prompts.shown.clear();
    EXPECT_FALSE(journalView(place, prompts, sounds).has_value());
    EXPECT_EQ(exportCsv(place, home.desktop(), 1, true, prompts, sounds),
              exports ? CsvExportStatus::Exported : CsvExportStatus::NoJournal);
    EXPECT_FALSE(appendJournalEntry(true, place, firstEntry(), prompts, sounds).ok());
    QList<FakePrompts::Shown> refusals = prompts.shown;
    refusals.removeIf([](const FakePrompts::Shown &shown) { return shown.kind == QStringLiteral("notice"); });
    ASSERT_EQ(refusals.size(), exports ? 2 : 3);
    for (const FakePrompts::Shown &shown : refusals) {
      EXPECT_EQ(shown.icon, PromptIcon::Error);
      EXPECT_TRUE(shown.text.contains(QStringLiteral("Journal.TXT")));
    }
  }
  EXPECT_EQ(TempHome::readFile(path).size(), 17 * 1024 * 1024);
}

}  // namespace
