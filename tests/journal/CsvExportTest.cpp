/*
 * Tests the CSV export of a journal at each level: the line converter csvLines, the streamed
 * converter streamCsv checked against it, the device writer writeCsv, the layout helpers of
 * CsvLayout with the stored setting, and the whole exportCsv run from journal file to desktop
 * file. The CsvExportTest fixture puts a fixture journal in a temporary JournalHome and runs
 * exportCsv with the confirm callback of a fake ToldMessages. It then adds the returned messages
 * to that fake, so each test can check what was shown, asked and beeped. Layout numbers are the
 * stored setting values; 0 stands for no stored value.
 */
#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QFile>

#include "JournalTestData.h"
#include "journal/CsvExport.h"
#include "settings/TextCodec.h"
#include "support/Fakes.h"

namespace {

// Decodes the fixture bytes with TextCodec, then splits them into lines. This is the same path the
// stream test uses for its reference, so csvLines gets the journal as an export would read it.
QStringList fixtureLines(const QString &name) {
  return TextCodec::splitLines(TextCodec::decode(journalFixture(name)));
}

// Each test gets a fresh JournalHome and ToldMessages. told collects the messages of every
// exportIn call in the test, so a test that exports twice sees the messages and questions of both
// calls.
class CsvExportTest : public ::testing::Test {
 protected:
  JournalHome home;
  ToldMessages told;

  // Puts a fixture in place as the single journal.
  JournalPlace singleJournal(const QString &fixture) {
    // QFile::copy does not replace an existing file and its result is ignored, so this is meant to
    // be called once per test. The true passed to place selects the single Journal.TXT rather than
    // a per-account file such as J_SG4.TXT.
    QFile::copy(journalFixturePath(fixture), home.user() + QStringLiteral("/Journal.TXT"));
    return home.place(FormatId::BNP, 1, true);
  }
  // Messages come back in the result instead of being shown, so they are handed to told for
  // checking. muted defaults to false, so beeps are recorded unless a test mutes. told.confirm()
  // answers any overwrite question from told.answers.
  CsvExportStatus exportIn(const JournalPlace &place, int layout, bool muted = false) {
    CsvExportResult exported = exportCsv(place, home.desktop(), layout, muted, told.confirm());
    told.add(exported.messages);
    return exported.status;
  }
  QString desktopFile(const QString &name) const { return home.desktop() + u'/' + name; }
};

class CsvLayouts : public CsvExportTest,
                   public ::testing::WithParamInterface<std::pair<int, const char *>> {};

// Each parameter pairs a layout with the file its bytes must match. Every successful export gives
// exactly one notice lasting 7010 ms and a single information beep.
TEST_P(CsvLayouts, TwoEntryJournalMatchesItsFixture) {
  const auto &[layout, fixture] = GetParam();
  EXPECT_EQ(exportIn(singleJournal(QStringLiteral("deux_ecritures.TXT")), layout), CsvExportStatus::Exported);
  EXPECT_EQ(TempHome::readFile(desktopFile(QStringLiteral("JournalUnique.csv"))),
            journalFixture(QString::fromLatin1(fixture)));
  ASSERT_EQ(told.shown.size(), 1);
  EXPECT_EQ(told.shown[0].shown, UserMessage::Shown::Notice);
  EXPECT_EQ(told.shown[0].title, QStringLiteral("Ondrevo - Gestion d'exportation..."));
  EXPECT_EQ(
      told.shown[0].text,
      QStringLiteral("CONFIRMATION DE CRÉATION\r\n\r\nLe fichier classeur CSV nommé \"JournalUnique.csv\" "
                     "vient d'être généré avec succès.\r\n\r\nCe fichier est disposé sur votre bureau."));
  EXPECT_EQ(told.shown[0].noticeMilliseconds, 7010);
  EXPECT_EQ(told.beeps(), QList<Beep>{Beep::Information});
}

// Layout 0, a setting with no value, must give the same bytes as layout 1, which agrees with
// CsvLayout::effective(0) being 1.
INSTANTIATE_TEST_SUITE_P(Fixtures, CsvLayouts,
                         ::testing::Values(std::pair{1, "csv_layout1.csv"}, std::pair{2, "csv_layout2.csv"},
                                           std::pair{77, "csv_layout77.csv"},
                                           std::pair{0, "csv_layout1.csv"}));  // key absent

// Separators outside double quotes: the columns a spreadsheet sees.
qsizetype columnBreaks(const QString &row, QChar separator) {
  // Every double quote flips the quoted state, so an escaped pair "" flips it twice and leaves it
  // unchanged. Example: a;"b;c";d with ';' counts 2, because the separator inside the quotes is
  // skipped.
  qsizetype n = 0;
  bool quoted = false;
  for (const QChar c : row) {
    if (c == u'"') quoted = !quoted;
    if (c == separator && !quoted) ++n;
  }
  return n;
}

// The comma in the beneficiary is dropped in every layout, comma layouts included, so the name
// comes out as " Martin Jean" and cannot add a column.
TEST(CsvLines, CommaLeavesTheBeneficiaryInEveryLayout) {
  const QStringList journal = fixtureLines(QStringLiteral("deux_ecritures.TXT"));
  for (const int layout : {1, 2, 3, 4, 5, 6, 77}) {
    const std::optional<QStringList> csv = csvLines(journal, layout);
    ASSERT_TRUE(csv.has_value()) << layout;
    const QString all = csv->join(u'\n');
    EXPECT_TRUE(all.contains(QStringLiteral(" Martin Jean"))) << layout;
    EXPECT_FALSE(all.contains(QStringLiteral("Martin,"))) << layout;
    // the row splits into exactly the columns of its header
    const QChar s = CsvLayout::separatorChar(layout);
    // Exactly one row must hold record N° 2. It must split into as many columns as the header row
    // at index 0.
    const QStringList rows = csv->filter(QStringLiteral("N° 2"));
    ASSERT_EQ(rows.size(), 1) << layout;
    EXPECT_EQ(columnBreaks(rows[0], s), columnBreaks(csv->at(0), s)) << layout;
  }
}

// Indexes 11 and 10 are the beneficiary and amount lines of the first record in this fixture. In
// tab layout 5 the semicolon stays as text. The amount loses its thousands point (1.500,00 becomes
// 1500,00) and keeps its whole label inside quotes.
TEST(CsvLines, SemicolonStaysInABeneficiaryAndOtherCurrencyKeepsItsLabel) {
  QStringList journal = fixtureLines(QStringLiteral("deux_ecritures.TXT"));
  journal[11] = QStringLiteral("Bénéficiaire : SCI Les Tilleuls; Lot 4");
  journal[10] = QStringLiteral("Somme en francs : 1.500,00");
  const std::optional<QStringList> csv = csvLines(journal, 5);
  ASSERT_TRUE(csv.has_value());
  EXPECT_EQ(csv->at(2),
            QStringLiteral("N° 1\t 31 décembre 2020\t Saint-Rémy-lès-Chevreuse Ou\t BNP PARIBAS n° "
                           "12345678901\t 0001234\t SCI Les Tilleuls; Lot 4\t\"Somme en francs : 1500,00\""));
}

// One journal is refused by layout 2 but accepted by layout 1. A refusal writes no CSV, and the
// error text starts with the structure sentence.
TEST_F(CsvExportTest, JournalWithoutOptionalLinesIsRefusedWithTheOptionalLineOnly) {
  const JournalPlace place = singleJournal(QStringLiteral("sans_ligne_optionnelle.TXT"));
  EXPECT_EQ(exportIn(place, 2), CsvExportStatus::StructureError);
  EXPECT_FALSE(QFile::exists(desktopFile(QStringLiteral("JournalUnique.csv"))));
  ASSERT_EQ(told.shown.size(), 1);
  EXPECT_EQ(told.shown[0].title, QStringLiteral("ERREUR STRUCTURE TEXTE"));
  EXPECT_EQ(told.shown[0].icon, PromptIcon::Error);
  EXPECT_TRUE(told.shown[0].text.startsWith(
      QStringLiteral("La structure de ce journal des écritures, n'est pas conforme.")));

  // The place from the refused call is reused, so the refusal must not have changed the journal.
  EXPECT_EQ(exportIn(place, 1), CsvExportStatus::Exported);
  EXPECT_EQ(TempHome::readFile(desktopFile(QStringLiteral("JournalUnique.csv"))),
            journalFixture(QStringLiteral("csv_layout1.csv")));
}

// Lines starting with "Date" before the first record are not taken as record ends, so the output
// equals the output of the records alone.
TEST(CsvLines, HandEditedDateNearTheTopClosesNoRecord) {
  const QStringList entries = fixtureLines(QStringLiteral("deux_ecritures.TXT"));
  for (const int layout : {1, 2, 77}) {
    QStringList journal{QStringLiteral("Date de création : janvier 2021"), QStringLiteral("Mes chèques")};
    journal += entries;
    const std::optional<QStringList> csv = csvLines(journal, layout);
    ASSERT_TRUE(csv.has_value()) << layout;
    EXPECT_EQ(*csv, *csvLines(entries, layout)) << layout;
    const QStringList tiny{QStringLiteral("Date"), QStringLiteral("Date : 1")};
    // Two lines that both start with "Date" make no record, leaving only the four framing lines.
    EXPECT_EQ(csvLines(tiny, layout)->size(), 4) << layout;  // header, empty line, rule, total
  }
}

// "Date" inside a value is data and ends no record: the output keeps its two records and its total
// line count.
TEST(CsvLines, DateInsideAValueIsData) {
  QStringList journal = fixtureLines(QStringLiteral("deux_ecritures.TXT"));
  journal[5] = QStringLiteral("Ligne optionnelle : Date limite le 5");
  journal[11] = QStringLiteral("Bénéficiaire : Dates & Co");
  const std::optional<QStringList> csv = csvLines(journal, 2);
  ASSERT_TRUE(csv.has_value());
  EXPECT_EQ(csv->size(), 2 + 4 + 2);  // two records of two lines each
  // In layout 2 the optional line becomes the second row of the first record, written after "; ".
  EXPECT_EQ(csv->at(3), QStringLiteral("; Date limite le 5"));
}

// With no journal file for this account the result is NoJournal, shown as information, and nothing
// is written to the desktop.
TEST_F(CsvExportTest, AbsentJournalIsTold) {
  EXPECT_EQ(exportIn(home.place(FormatId::SocieteGenerale, 4), 1), CsvExportStatus::NoJournal);
  ASSERT_EQ(told.shown.size(), 1);
  EXPECT_EQ(told.shown[0].title, QStringLiteral("JOURNAL ABSENT..."));
  EXPECT_EQ(told.shown[0].text, QStringLiteral("Ce journal n'est pas encore créé !"));
  EXPECT_EQ(told.shown[0].icon, PromptIcon::Information);
  EXPECT_TRUE(QDir(home.desktop()).isEmpty());
}

// The per-account file J_SG4.TXT is exported as JournalSGener4.csv. muted is true, so no beep is
// recorded.
TEST_F(CsvExportTest, PerAccountJournalExportsUnderItsCsvName) {
  QFile::copy(journalFixturePath(QStringLiteral("deux_ecritures.TXT")),
              home.user() + QStringLiteral("/J_SG4.TXT"));
  EXPECT_EQ(exportIn(home.place(FormatId::SocieteGenerale, 4), 1, true), CsvExportStatus::Exported);
  EXPECT_TRUE(QFile::exists(desktopFile(QStringLiteral("JournalSGener4.csv"))));
  EXPECT_TRUE(told.beeps().isEmpty());  // sounds off
}

// An existing CSV leads to one question. Answering no returns Cancelled, keeps the old bytes and
// shows nothing at all.
TEST_F(CsvExportTest, SecondExportAsksBeforeReplacing) {
  const JournalPlace place = singleJournal(QStringLiteral("deux_ecritures.TXT"));
  TempHome::writeFile(desktopFile(QStringLiteral("JournalUnique.csv")), "first");
  told.answers = {false};
  EXPECT_EQ(exportIn(place, 1), CsvExportStatus::Cancelled);
  EXPECT_EQ(TempHome::readFile(desktopFile(QStringLiteral("JournalUnique.csv"))), QByteArray("first"));
  EXPECT_TRUE(told.shown.isEmpty());
  ASSERT_EQ(told.questions.size(), 1);
  const ToldMessages::Question &q = told.questions[0];
  EXPECT_EQ(q.title, QStringLiteral("Fichier déjà présent sur votre Bureau..."));
  EXPECT_EQ(q.text, QStringLiteral("Un fichier CSV portant le même nom que celui allant être généré,\r\n"
                                   "est déjà présent sur votre Bureau :\r\n\r\nJournalUnique.csv\r\n\r\n"
                                   "Vous pouvez cliquer sur \"NON\" afin d'annuler cette opération.\r\n\r\n"
                                   "DÉSIREZ-VOUS TOUT DE MÊME ÉCRASER CE FICHIER CSV ?"));

  // The second call answers yes, and its output replaces the old file with the fixture bytes.
  told.answers = {true};
  EXPECT_EQ(exportIn(place, 1), CsvExportStatus::Exported);
  EXPECT_EQ(TempHome::readFile(desktopFile(QStringLiteral("JournalUnique.csv"))),
            journalFixture(QStringLiteral("csv_layout1.csv")));
}

// A folder under the CSV name counts as an existing file, so the question is asked. After the yes,
// the write fails with a single error naming the file and no notice.
TEST_F(CsvExportTest, UnwritableDesktopFileIsReportedWithoutNotice) {
  const JournalPlace place = singleJournal(QStringLiteral("deux_ecritures.TXT"));
  QDir().mkpath(desktopFile(QStringLiteral("JournalUnique.csv/x")));  // a folder where the file should go
  told.answers = {true};
  EXPECT_EQ(exportIn(place, 1), CsvExportStatus::WriteFailed);
  EXPECT_EQ(told.questions.size(), 1);
  ASSERT_EQ(told.shown.size(), 1);
  EXPECT_EQ(told.shown[0].icon, PromptIcon::Error);
  EXPECT_TRUE(told.shown[0].text.contains(QStringLiteral("JournalUnique.csv")));
}

// The streamed export gives the bytes of the line-by-line one, whatever the
// journal's encoding and line ends and the size of the pieces it is read in,
// and refuses what it refuses.
TEST(CsvStream, GivesTheBytesOfTheJournalsLines) {
  // The journals below cover CRLF, LF only, a missing final line end, UTF-8 with and without a
  // BOM, a BOM before Windows-1252 bytes, bare CR ends, BOMs inside lines, a doubled leading BOM,
  // empty input, half a BOM, a line longer than a read piece, and moved or altered labels.
  const QByteArray fixture = journalFixture(QStringLiteral("deux_ecritures.TXT"));
  const QString text = TextCodec::decode(fixture);
  QByteArray lfOnly = fixture;
  lfOnly.replace("\r\n", "\n");
  QByteArray noFinalLineEnd = fixture;
  noFinalLineEnd.chop(2);
  const QByteArray journals[] = {
      fixture,
      lfOnly,
      noFinalLineEnd,
      QByteArray("\xEF\xBB\xBF") + text.toUtf8(),                                       // fits Windows-1252
      QString(text).replace(QStringLiteral("Paris"), QStringLiteral("Łódź")).toUtf8(),  // does not
      QByteArray("\xEF\xBB\xBF") + fixture,  // a BOM before Windows-1252 bytes
      "Date : 1\r\n\xA0 Date\r\nLieu\rDate\n\n",
      // A BOM inside the text is a character of its line, not a mark to drop.
      QByteArray("1\n2\n3\n4\n5\n6\n7\n\xEF\xBB\xBF"
                 "Lieu\nDate\n\xEF\xBB\xBF\xEF\xBB\xBF"
                 "Date\n"),
      QByteArray("\xEF\xBB\xBF\xEF\xBB\xBF"
                 "1\n2\n3\n4\n5\n6\n7\nDate\n"),
      QByteArray(),
      "\xEF\xBB",                                                      // half a BOM
      "1\n2\n3\n4\n5\n6\n7\nDate : " + QByteArray(300, 'x') + "\r\n",  // longer than a piece
      // Windows-1252 records with their labels moved, cut by a comma or a
      // point, in another case, after a no-break space or a tab.
      "Ligne optionnelle : a;b,c optionnelle\r\nCompte X n\xB0 1\r\nCh\xE8que n\xB0 7\r\n\r\n\r\n"
      "Somme en euros . : 1.234,5\r\nB\xE9n\xE9"
      "f,iciaire : Zo\xE9, Jean\r\nLieu : Lieu :\r\n"
      "\xA0\tdATE : 3 mai\r\nx Date\r\n\x1c"
      "Date\r\n\x85"
      "Date\r\n \xA0"
      "Date :\r\n",
      "1\r2\r3\r4\r5\r6\r7\rDate\r\r\n" + QByteArray(3, '\x81') + "\rDate : \x81\r",
  };
  for (const QByteArray &journal : journals) {
    // Each journal is tried in every layout, including CsvLayout::Compact.
    for (const int layout : {1, 2, 3, 4, 5, 6, CsvLayout::Compact}) {
      SCOPED_TRACE(journal.left(40).toStdString() + " layout " + std::to_string(layout));
      const std::optional<QStringList> lines =
          csvLines(TextCodec::splitLines(TextCodec::decode(journal)), layout);
      // Pieces of 1, 2 and 5 bytes cut through line-end pairs, multi-byte characters and BOMs. 64
      // is shorter than the 300-byte line, and CsvReadChunk is the size used in real runs.
      for (const qsizetype piece : {qsizetype(1), qsizetype(2), qsizetype(5), qsizetype(64), CsvReadChunk}) {
        QBuffer device;
        device.setData(journal);
        ASSERT_TRUE(device.open(QIODevice::ReadOnly));
        QByteArray streamed;
        // The sink appends every piece it receives and returns true so the stream goes on.
        const CsvStreamStatus status = streamCsv(
            device, layout,
            [&streamed](QByteArrayView bytes) {
              streamed.append(bytes);
              return true;
            },
            piece);
        // csvLines is the reference. If it refuses the journal, the stream must report
        // StructureError; otherwise it must report Written and give exactly the bytes of csvBytes
        // for those lines.
        if (!lines) {
          EXPECT_EQ(status, CsvStreamStatus::StructureError) << "pieces of " << piece;
        } else {
          EXPECT_EQ(status, CsvStreamStatus::Written) << "pieces of " << piece;
          EXPECT_EQ(streamed, csvBytes(*lines)) << "pieces of " << piece;
        }
      }
    }
  }
}

TEST(CsvStream, AFailedWriteIsReported) {
  const QByteArray fixture = journalFixture(QStringLiteral("deux_ecritures.TXT"));
  // A sink that refuses its first bytes makes the stream return WriteFailed rather than Written.
  EXPECT_EQ(streamCsv(fixture, 1, [](QByteArrayView) { return false; }), CsvStreamStatus::WriteFailed);
}

// Each line, the last and an empty one included, ends with CRLF. É and ° each become a single
// Windows-1252 byte.
TEST(CsvWrite, BufferGetsWindows1252WithCrLf) {
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  ASSERT_TRUE(writeCsv(buffer, {QStringLiteral("ÉCRITURE;N°"), QString()}));
  EXPECT_EQ(buffer.data(), QByteArray("\xC9"
                                      "CRITURE;N\xB0\r\n\r\n"));
}

TEST(CsvWrite, DeviceFailingPartWayIsReported) {
  const QStringList lines = *csvLines(fixtureLines(QStringLiteral("deux_ecritures.TXT")), 1);
  // size is the exact encoded length of the output, so the limits below cover a device that takes
  // nothing, one that takes a little, and one that stops one byte short.
  const qint64 size = TextCodec::encodeLines(lines).size();
  for (const qint64 limit : {qint64(0), qint64(10), size - 1}) {
    FailingDevice device(limit);
    device.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    // Any limit below the full size must make writeCsv return false.
    EXPECT_FALSE(writeCsv(device, lines)) << limit;
  }
  // A device with exactly enough room takes the output whole, and its bytes match the layout 1
  // fixture.
  FailingDevice roomy(size);
  roomy.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
  EXPECT_TRUE(writeCsv(roomy, lines));
  EXPECT_EQ(roomy.written, journalFixture(QStringLiteral("csv_layout1.csv")));
}

TEST(CsvLayoutChoice, WindowShowsAndWritesTheStoredValue) {
  using S = CsvLayout::Separator;
  // Each case maps a stored value to the window's separator and second option. 0, 77 and the
  // unknown 42 all show as semicolon without the option, the same as 1.
  const std::pair<int, CsvLayout::Choice> cases[] = {
      {0, {S::Semicolon, false}}, {77, {S::Semicolon, false}}, {1, {S::Semicolon, false}},
      {2, {S::Semicolon, true}},  {3, {S::Comma, false}},      {4, {S::Comma, true}},
      {5, {S::Tab, false}},       {6, {S::Tab, true}},         {42, {S::Semicolon, false}},
  };
  for (const auto &[stored, choice] : cases) {
    EXPECT_EQ(CsvLayout::choiceFor(stored), choice) << stored;
    // Only 1 to 6 map back through fromChoice to their stored value, since 0, 77 and 42 share the
    // choice of 1.
    if (stored >= 1 && stored <= 6) {
      EXPECT_EQ(CsvLayout::fromChoice(choice), stored);
    }
  }
  // effective turns 0 and out-of-range values such as 8 into 1, but keeps 77.
  EXPECT_EQ(CsvLayout::effective(0), 1);
  EXPECT_EQ(CsvLayout::effective(77), 77);
  EXPECT_EQ(CsvLayout::effective(8), 1);
}

// A missing settings file reads as 0. After writing 6, the value is read back and stored as Csv=6
// under [SHOW] with CRLF line ends.
TEST(CsvLayoutChoice, WrittenAtOnceAndReadBack) {
  JournalHome home;
  EXPECT_EQ(readCsvLayout(home.settingsFile()), 0);
  ASSERT_TRUE(writeCsvLayout(home.settingsFile(), 6));
  EXPECT_EQ(readCsvLayout(home.settingsFile()), 6);
  EXPECT_TRUE(TempHome::readFile(home.settingsFile()).contains("[SHOW]\r\nCsv=6"));
}

}  // namespace
