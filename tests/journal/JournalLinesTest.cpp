// The journal window's lines: an index built from the end in pieces of any
// size, blocks read back from the file, and the search.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QSignalSpy>

#include "JournalTestData.h"
#include "journal/JournalLineIndex.h"
#include "journal/JournalLinesModel.h"
#include "settings/TextCodec.h"

namespace {

QByteArray numberedLines(int count, const char *end) {
  QByteArray bytes;
  for (int i = 0; i < count; ++i) bytes += "ligne " + QByteArray::number(i) + end;
  return bytes;
}

// Reads every row through JournalLinesModel::line, so the model can be compared whole with one
// expected list.
QStringList modelLines(const JournalLinesModel &model) {
  QStringList lines;
  for (int row = 0; row < model.rowCount(); ++row) lines.append(model.line(row));
  return lines;
}

// Whatever the piece size, the model shows the lines TextCodec reads.
TEST(JournalLines, ModelShowsTheLinesOfTheWholeJournal) {
  const struct {
    const char *name;
    QByteArray bytes;
  } journals[] = {
      {"empty", ""},
      {"one line without end", "Date : 2 janvier 2021"},
      {"last line without end", "a\r\nb\r\nc"},
      {"CR LF", "a\r\n\r\nb\r\n"},
      {"LF and lone CR", "a\nb\rc\r\r\nd\n\n"},
      {"only line ends", "\r\n\n\r"},
      {"BOM and UTF-8",
       "\xEF\xBB\xBF"
       "Bénéficiaire : Zoé\r\nLieu : Łódź\r\n"},
      {"Windows-1252",
       "B\xE9n\xE9"
       "ficiaire : Zo\xE9\r\n"},
      {"line longer than a piece and a block", "a\r\n" + QByteArray(5000, 'x') + "\r\nb"},
      {"more lines than a block", numberedLines(3 * int(JournalLineIndex::BlockLines) + 17, "\r\n")},
      {"a whole block exactly", numberedLines(int(JournalLineIndex::BlockLines), "\n")},
  };
  JournalHome home;
  const QString path = home.user() + QStringLiteral("/Journal.TXT");
  // Every journal overwrites the same file. The expected lines come from TextCodec decoding and
  // splitting the same bytes, so the model is checked against TextCodec and not against a list
  // written by hand.
  for (const auto &journal : journals) {
    TempHome::writeFile(path, journal.bytes);
    const QStringList expected = TextCodec::splitLines(TextCodec::decode(journal.bytes));
    // With pieces of 1 or 2 bytes, piece boundaries fall between the CR and LF of a pair and
    // inside multi-byte characters. The 5000-byte line is longer than every piece but the last
    // one.
    for (const qint64 piece :
         {qint64(1), qint64(2), qint64(7), qint64(4096), JournalLinesModel::PieceBytes}) {
      JournalLinesModel model;
      // With Indexing::Here the index must already be complete when open returns, as the next
      // check requires.
      ASSERT_TRUE(model.open(path, JournalLinesModel::Indexing::Here, piece).ok()) << journal.name;
      EXPECT_TRUE(model.indexComplete()) << journal.name;
      EXPECT_EQ(modelLines(model), expected) << journal.name << ", pieces of " << piece;
    }
  }
}

// The first piece gives the newest lines at once; older blocks come later, at the top.
TEST(JournalLines, NewestLinesAreKnownFirstAndOlderOnesInsertedAbove) {
  // K is the number of lines per block. The 4K+10 lines fill four blocks and leave 10 over, so the
  // blocks do not divide the file evenly.
  constexpr qint64 K = JournalLineIndex::BlockLines;
  const QByteArray bytes = numberedLines(int(4 * K + 10), "\r\n");
  QBuffer device;
  device.setData(bytes);
  ASSERT_TRUE(device.open(QIODevice::ReadOnly));
  JournalLineIndex index(bytes.size());
  // A single piece of a third of the bytes leaves the index incomplete, yet it already yields a
  // block. Since lines are numbered 0 to 4K+9, block 0 must hold the newest K lines, "ligne 3K+10"
  // to "ligne 4K+9".
  ASSERT_TRUE(index.scanPiece(device, bytes.size() / 3));
  EXPECT_FALSE(index.complete());
  ASSERT_GE(index.blockCount(), 1);
  const auto newest = readJournalLines(device, index.blockBegin(0), index.blockEnd(0));
  ASSERT_TRUE(newest.has_value());
  ASSERT_EQ(newest->size(), K);
  EXPECT_EQ(newest->first(), QStringLiteral("ligne %1").arg(3 * K + 10));
  EXPECT_EQ(newest->last(), QStringLiteral("ligne %1").arg(4 * K + 9));

  JournalHome home;
  const QString path = home.user() + QStringLiteral("/Journal.TXT");
  TempHome::writeFile(path, bytes);
  JournalLinesModel model;
  // The spy records each rowsInserted signal emitted during open. Argument 1 is the first inserted
  // row, and every insertion must be at row 0, because older blocks go above the rows already
  // there.
  QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
  ASSERT_TRUE(model.open(path, JournalLinesModel::Indexing::Here, bytes.size() / 3).ok());
  ASSERT_FALSE(inserted.isEmpty());
  for (const QList<QVariant> &insertion : inserted) EXPECT_EQ(insertion.at(1).toInt(), 0);
  // Once open returns, all 4K+10 rows are present, and row 0 is the oldest line of the file.
  EXPECT_EQ(model.rowCount(), 4 * K + 10);
  EXPECT_EQ(model.line(0), QStringLiteral("ligne 0"));
}

TEST(JournalLines, LineLongerThanShownIsCutOnACharacter) {
  QBuffer device;
  device.setData(
      "ab\xC3\xA9"
      "cd\r\nef");
  ASSERT_TRUE(device.open(QIODevice::ReadOnly));
  // The fourth argument limits a shown line to 3 characters, ellipsis included. The first line
  // becomes "ab…" rather than a cut inside its multi-byte sequence, and the short second line
  // stays whole.
  const auto lines = readJournalLines(device, 0, device.size(), 3);
  ASSERT_TRUE(lines.has_value());
  EXPECT_EQ(*lines, (QStringList{QStringLiteral("ab…"), QStringLiteral("ef")}));
}

TEST(JournalLines, SearchFindsBeneficiariesAndNumbersEitherWay) {
  JournalHome home;
  const JournalPlace place = home.place(FormatId::BNP, 1, true);
  ASSERT_TRUE(appendJournalEntry(true, place, firstEntry()).ok());
  ASSERT_TRUE(appendJournalEntry(true, place, secondEntry()).ok());
  // Two entries are written and then 2*BlockLines numbered lines appended, so the search has to
  // cross several blocks. The model is opened with pieces of 100 bytes.
  TempHome::writeFile(place.filePath(), TempHome::readFile(place.filePath()) +
                                            numberedLines(2 * int(JournalLineIndex::BlockLines), "\r\n"));
  JournalLinesModel model;
  ASSERT_TRUE(model.open(place.filePath(), JournalLinesModel::Indexing::Here, 100).ok());
  QSignalSpy found(&model, &JournalLinesModel::found);
  // Runs one search and returns argument 0 of the last found signal, which is the matching row or
  // -1. takeLast also empties the spy for the next search.
  const auto find = [&](const QString &text, int from, bool older) {
    model.find(text, from, older, JournalLinesModel::Indexing::Here);
    return found.takeLast().at(0).toInt();
  };
  // `end` is one past the last row, so an older search from it begins with the last line.
  const int end = model.rowCount();
  const int secondCheque = find(QStringLiteral("Chèque n° ") + secondEntry().chequeNumber, end, true);
  ASSERT_GE(secondCheque, 14);
  EXPECT_EQ(model.line(secondCheque), QStringLiteral("Chèque n° ") + secondEntry().chequeNumber);
  // The upper-case name is searched here. Further down, the name as typed, searched from the top,
  // must land on this same row, which lies in the first entry's rows below 14.
  const int firstBeneficiary = find(firstEntry().beneficiary.toUpper(), end, true);
  ASSERT_GE(firstBeneficiary, 0);
  EXPECT_LT(firstBeneficiary, 14);
  const struct {
    QString text;
    int from;
    bool older;
    int row;
  } cases[] = {
      {firstEntry().beneficiary, firstBeneficiary, true, -1},   // nothing above
      {firstEntry().beneficiary, -1, false, firstBeneficiary},  // from the top
      {QStringLiteral("ligne 3"), 0, false, 28 + 3},            // the first of several
      {QStringLiteral("ligne 511"), end, true, end - 1},        // the last line itself
      {QStringLiteral("absent de ce journal"), end, true, -1}, {QString(), end, true, -1},
  };
  // The row given as `from` is never itself searched. From firstBeneficiary going older nothing
  // matches, while from `end` going older the last line matches. Numbered lines start at row 28,
  // so "ligne 3" is row 31, before "ligne 30" and the others it also matches. Empty text gives -1.
  for (const auto &c : cases) EXPECT_EQ(find(c.text, c.from, c.older), c.row) << c.text.toStdString();
}

}  // namespace
