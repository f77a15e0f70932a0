/*
 * Feeds a list view from a JournalLineIndex: row r is line rowCount()-1-r counted from the end,
 * read from its block through a small cache of recently read blocks. open scans the newest piece
 * on the calling thread. It then finishes the index either here or on a thread that reopens the
 * file and posts each new group of block starts back, where addBlocks inserts them as rows at the
 * top. Searches run the same way, on a copy of the index. A generation counter, raised by close,
 * drops posts meant for a journal no longer open, and Task::end stops and joins a thread before
 * the state it uses changes.
 */
#include "journal/JournalLinesModel.h"

#include <algorithm>
#include <climits>

#include "base/FileErrors.h"
#include "settings/TextCodec.h"

namespace {

// At most this many blocks are cached; the block with the lowest number is dropped first, not the
// one read longest ago.
constexpr size_t kKeptBlocks = 16;

// Returns the offset where the text starts; the read moves the file position, but scanPiece seeks
// before it reads.
qint64 textStartOf(QFile &file) {
  const QByteArray head = file.read(TextCodec::Utf8Bom.size());
  return head == TextCodec::Utf8Bom ? head.size() : 0;
}

// The lines of a block of the index, oldest first; empty when unreadable.
QStringList readBlock(QIODevice &file, const JournalLineIndex &index, qint64 block) {
  auto lines = readJournalLines(file, index.blockBegin(block), index.blockEnd(block));
  // A failed read shows the block's lines as empty rather than failing the view.
  return lines ? *lines : QStringList();
}

// The line counted from the end with the text, looking from line `from`
// towards older lines (or newer ones); -1 when none has it.
qint64 findLine(QIODevice &file, const JournalLineIndex &index, const QString &text, qint64 from, bool older,
                const std::atomic_bool &stop) {
  const qint64 total = index.indexedLines();
  constexpr qint64 K = JournalLineIndex::BlockLines;
  // Each block is read once and then stepped through line by line, towards older or newer lines,
  // until the line leaves the block; stop is checked between blocks only.
  for (qint64 j = from; j >= 0 && j < total && !stop;) {
    const qint64 block = j / K;
    const QStringList lines = readBlock(file, index, block);
    const qint64 count = index.linesInBlock(block);
    for (; j >= 0 && j < total && j / K == block; j += older ? 1 : -1) {
      // Block lines are oldest first, so line j sits at count-1-j%K. Example: K 256 and a full
      // block; j 0, the newest line, is at 255.
      const qsizetype at = qsizetype(count - 1 - j % K);
      if (at < lines.size() && lines.at(at).contains(text, Qt::CaseInsensitive)) return j;
    }
  }
  return -1;
}

}  // namespace

// The stop flag is set before waiting, so a running loop ends at its next check; with no thread
// started, only the reset happens.
void JournalLinesModel::Task::end() {
  if (stop) *stop = true;
  if (thread) thread->wait();
  thread.reset();
  stop.reset();
}

JournalLinesModel::JournalLinesModel(QObject *parent) : QAbstractListModel(parent) {}

JournalLinesModel::~JournalLinesModel() {
  // The threads capture this, so they are joined before the model is destroyed.
  m_search.end();
  m_indexing.end();
}

void JournalLinesModel::close() {
  m_search.end();
  m_indexing.end();
  beginResetModel();
  // Queued posts for the earlier journal compare their generation with this one and are dropped.
  ++m_generation;
  m_file.reset();
  m_path.clear();
  m_index = {};
  m_blocks.clear();
  endResetModel();
}

FileOpen JournalLinesModel::open(const QString &path, Indexing indexing, qint64 pieceBytes) {
  close();
  FileOpen opened = openRegularFile(path);
  if (!opened.ok()) return opened;
  const qint64 size = opened.file->size();
  JournalLineIndex index(size, textStartOf(*opened.file));
  // The newest piece here, so that the latest entries show at once: enough
  // lines to fill the view, few enough to cost nothing.
  const qint64 firstPiece = std::min(pieceBytes, FirstPieceBytes);
  // When the first piece cannot be read, the file is reported as refused with its reason, and the
  // model stays as close() left it, empty.
  if (!index.scanPiece(*opened.file, firstPiece))
    return {FileRead::Status::Refused, nullptr, FileErrors::reasonFor(*opened.file)};
  beginResetModel();
  m_path = path;
  m_firstPiece = firstPiece;
  m_file = std::move(opened.file);
  m_index = index;
  endResetModel();
  // The whole journal fitted in the first piece; indexingFinished is still emitted, so listeners
  // always get it.
  if (index.complete()) {
    emit indexingFinished(false);
  } else if (indexing == Indexing::Here) {
    // Indexing here goes through addBlocks just as the background posts do, so rows grow the same
    // way; a failed piece ends the loop and is reported through indexingFinished(true).
    bool failed = false;
    while (!index.complete() && !failed) {
      const qint64 before = index.blockCount();
      failed = !index.scanPiece(*m_file, pieceBytes);
      addBlocks(index.blockStartsFrom(before), index.foundLines(), index.complete(), failed);
    }
  } else {
    indexInBackground(path, index, pieceBytes);
  }
  return {FileRead::Status::Read, nullptr, {}};
}

void JournalLinesModel::indexInBackground(const QString &path, JournalLineIndex index, qint64 pieceBytes) {
  auto stop = std::make_shared<std::atomic_bool>(false);
  const int generation = m_generation;
  m_indexing.stop = stop;
  // The thread works on its own copy of the index and its own file handle; the model's index
  // changes only through the queued calls, on the model's thread.
  m_indexing.thread.reset(QThread::create([this, stop, generation, path, index, pieceBytes]() mutable {
    const FileOpen again = openRegularFile(path);
    bool failed = !again.ok();
    while (!failed && !index.complete() && !*stop) {
      const qint64 before = index.blockCount();
      failed = !index.scanPiece(*again.file, pieceBytes);
      const bool complete = index.complete();
      QMetaObject::invokeMethod(
          this,
          [this, generation, starts = index.blockStartsFrom(before), lines = index.foundLines(), complete,
           failed] {
            if (generation == m_generation) addBlocks(starts, lines, complete, failed);
          },
          Qt::QueuedConnection);
    }
    // When the file could not be reopened, no piece was posted, so a single post reports the
    // failure; a failed piece has already reported itself through its own post.
    if (failed && !again.ok()) {
      QMetaObject::invokeMethod(
          this,
          [this, generation] {
            if (generation == m_generation) addBlocks({}, 0, false, true);
          },
          Qt::QueuedConnection);
    }
  }));
  m_indexing.thread->start(QThread::LowPriority);
}

void JournalLinesModel::addBlocks(const std::vector<qint64> &starts, qint64 lines, bool complete,
                                  bool readFailed) {
  const int before = rowCount();
  // While the index is incomplete, rows grow by whole blocks, and the final post sets the exact
  // count. Example: 2 known blocks plus 1 new start give 768 rows. Rows go in at the top because
  // the oldest lines are shown first.
  const qint64 known =
      complete ? lines : (m_index.blockCount() + qint64(starts.size())) * JournalLineIndex::BlockLines;
  // The view counts rows as int, so a larger count is capped at INT_MAX.
  const int after = int(std::min<qint64>(known, INT_MAX));
  if (after > before) beginInsertRows({}, 0, after - before - 1);
  m_index.addBlocks(starts, lines, complete);
  if (after > before) endInsertRows();
  if (complete || readFailed) emit indexingFinished(readFailed);
}

int JournalLinesModel::rowCount(const QModelIndex &parent) const {
  if (parent.isValid()) return 0;
  return int(std::min<qint64>(m_index.indexedLines(), INT_MAX));
}

qint64 JournalLinesModel::lineOfRow(int row) const {
  return rowCount() - 1 - qint64(row);
}

int JournalLinesModel::rowOfLine(qint64 fromEnd) const {
  return fromEnd < 0 ? -1 : int(rowCount() - 1 - fromEnd);
}

const QStringList &JournalLinesModel::block(qint64 number) const {
  const auto known = m_blocks.find(number);
  if (known != m_blocks.end()) return known->second;
  if (m_blocks.size() >= kKeptBlocks) m_blocks.erase(m_blocks.begin());
  // The returned reference stays valid until a later call erases that block from the map.
  return m_blocks[number] = readBlock(*m_file, m_index, number);
}

QString JournalLinesModel::line(int row) const {
  if (!m_file || row < 0 || row >= rowCount()) return {};
  const qint64 j = lineOfRow(row);
  const qint64 number = j / JournalLineIndex::BlockLines;
  const QStringList &lines = block(number);
  // An unreadable block yields an empty string through value().
  return lines.value(qsizetype(m_index.linesInBlock(number) - 1 - j % JournalLineIndex::BlockLines));
}

QVariant JournalLinesModel::data(const QModelIndex &index, int role) const {
  if (role != Qt::DisplayRole || !index.isValid()) return {};
  return line(index.row());
}

QString JournalLinesModel::text() const {
  QStringList lines;
  // Each row goes through the block cache, so every block is read from the file once more after it
  // has fallen out of the cache.
  for (int row = 0; row < rowCount(); ++row) lines.append(line(row));
  return lines.join(u'\n');
}

void JournalLinesModel::find(const QString &text, int from, bool backwards, Indexing where) {
  m_search.end();
  // The search generation is raised before any result is reported, so a result from an earlier
  // search is dropped.
  const int generation = ++m_searchGeneration;
  if (!m_file || text.isEmpty()) {
    emit found(-1);
    return;
  }
  // Rows go oldest first; lines are counted from the end: searching back goes to older lines.
  const qint64 start =
      backwards ? lineOfRow(std::min(from, rowCount())) + 1 : lineOfRow(std::max(from, -1)) - 1;
  // A journal read in one piece is searched at once: a thread would cost more.
  if (where == Indexing::Here || m_file->size() <= m_firstPiece) {
    // A flag that is never set, for the search done on this thread.
    const std::atomic_bool never(false);
    emit found(rowOfLine(findLine(*m_file, m_index, text, start, backwards, never)));
    return;
  }
  auto stop = std::make_shared<std::atomic_bool>(false);
  m_search.stop = stop;
  m_search.thread.reset(
      QThread::create([this, stop, generation, path = m_path, index = m_index, text, start, backwards] {
        const FileOpen again = openRegularFile(path);
        const qint64 j = again.ok() ? findLine(*again.file, index, text, start, backwards, *stop) : -1;
        // A stopped search posts nothing; a search that finishes after a newer one has begun is
        // filtered out by the generation check.
        if (*stop) return;
        QMetaObject::invokeMethod(
            this,
            [this, generation, j] {
              if (generation == m_searchGeneration) emit found(rowOfLine(j));
            },
            Qt::QueuedConnection);
      }));
  m_search.thread->start();
}
