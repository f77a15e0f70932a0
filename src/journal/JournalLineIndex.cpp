/*
 * Builds the line index backwards from the journal's end, one piece per scanPiece call, and reads
 * a block's lines again when they are needed. scanPiece reads the bytes just before m_position and
 * walks them from last to first. It carries the byte after the piece in m_nextByte, so a CR LF
 * split across two pieces still ends only one line. Each line start found raises m_lines, and
 * every BlockLines-th one is stored, so block starts run from newest to oldest. readJournalLines
 * splits a block's byte range by the same line rules and decodes each line.
 */
#include "journal/JournalLineIndex.h"

#include <algorithm>

#include "settings/TextCodec.h"

// m_position starts at the end, since nothing has been looked at yet; a textStart past size is
// clamped so that complete() can become true.
JournalLineIndex::JournalLineIndex(qint64 size, qint64 textStart)
    : m_size(size), m_textStart(std::min(textStart, size)), m_position(size) {}

bool JournalLineIndex::scanPiece(QIODevice &journal, qint64 chunkBytes) {
  if (complete()) return true;
  // A piece never reaches before the text start, so a BOM is not scanned. Example: size 100,
  // textStart 3, chunk 64 gives the piece [36,100), then [3,36), and then the index is complete.
  const qint64 begin = std::max(m_textStart, m_position - chunkBytes);
  QByteArray piece(qsizetype(m_position - begin), Qt::Uninitialized);
  if (!journal.seek(begin)) return false;
  qint64 done = 0;
  while (done < piece.size()) {
    const qint64 n = journal.read(piece.data() + done, piece.size() - done);
    if (n <= 0) return false;  // shorter than when opened: read as failed
    done += n;
  }
  int next = m_nextByte;
  for (qint64 i = piece.size() - 1; i >= 0; --i) {
    const char c = piece.at(qsizetype(i));
    // A CR followed by LF ends its line together with the LF.
    const bool ends = c == '\n' || (c == '\r' && next != '\n');
    // A line ending at byte i means the next line starts at i+1; an ending in the very last byte
    // starts no line, since nothing follows it.
    const qint64 following = begin + i + 1;
    if (ends && following < m_size) addLineStart(following);
    next = static_cast<unsigned char>(c);
  }
  m_nextByte = next;
  m_position = begin;
  // The oldest line has no ending before it, so its start is added here; when it does not fill a
  // block by itself, it closes a last, shorter block. An empty text adds no line.
  if (complete() && m_textStart < m_size) {
    addLineStart(m_textStart);
    if (m_lines % BlockLines != 0) m_blockStarts.push_back(m_textStart);
  }
  return true;
}

void JournalLineIndex::addLineStart(qint64 offset) {
  ++m_lines;
  if (m_lines % BlockLines == 0) m_blockStarts.push_back(offset);
}

// Until the scan is complete, only whole blocks are counted: lines past the last stored block
// start have no known block yet.
qint64 JournalLineIndex::indexedLines() const {
  return complete() ? m_lines : blockCount() * BlockLines;
}

qint64 JournalLineIndex::linesInBlock(qint64 block) const {
  return std::min(BlockLines, indexedLines() - block * BlockLines);
}

std::vector<qint64> JournalLineIndex::blockStartsFrom(qint64 fromBlock) const {
  return {m_blockStarts.begin() + std::min(fromBlock, blockCount()), m_blockStarts.end()};
}

// The starts must continue this index's own blocks, in the order blockStartsFrom gives; totalLines
// replaces the count rather than adding to it.
void JournalLineIndex::addBlocks(const std::vector<qint64> &starts, qint64 totalLines, bool complete) {
  m_blockStarts.insert(m_blockStarts.end(), starts.begin(), starts.end());
  m_lines = totalLines;
  if (complete) m_position = m_textStart;
}

namespace {

QString decodedLine(QByteArrayView bytes, bool cut) {
  // A cut line may end inside a UTF-8 character: that piece is dropped.
  for (qsizetype drop = 0; cut && drop < 4 && drop < bytes.size(); ++drop) {
    if (bytes.chopped(drop).isValidUtf8()) {
      bytes.chop(drop);
      break;
    }
  }
  QString line = bytes.isValidUtf8() ? QString::fromUtf8(bytes) : TextCodec::decodeWindows1252(bytes);
  if (cut) line.append(QChar(0x2026));
  return line;
}

}  // namespace

std::optional<QStringList> readJournalLines(QIODevice &journal, qint64 begin, qint64 end,
                                            qint64 maxLineBytes) {
  constexpr qint64 kPiece = qint64(64) * 1024;
  if (!journal.seek(begin)) return std::nullopt;
  QStringList lines;
  QByteArray line;
  bool cut = false;
  bool afterCr = false;  // a LF right after a CR ends nothing more
  QByteArray piece;
  for (qint64 at = begin; at < end;) {
    piece.resize(qsizetype(std::min(kPiece, end - at)));
    const qint64 n = journal.read(piece.data(), piece.size());
    if (n <= 0) return std::nullopt;
    at += n;
    for (qsizetype i = 0; i < qsizetype(n); ++i) {
      const char c = piece.at(i);
      // The LF of a CR LF pair follows a CR that already ended the line, so it is skipped and
      // yields no empty line.
      if (c == '\n' && afterCr) {
        afterCr = false;
        continue;
      }
      afterCr = c == '\r';
      if (c == '\r' || c == '\n') {
        lines.append(decodedLine(line, cut));
        line.clear();
        cut = false;
      } else if (line.size() < maxLineBytes) {
        line.append(c);
      } else {
        cut = true;
      }
    }
  }
  // A last line without an end of line is kept; a range that ends right after an end of line adds
  // no empty line.
  if (!line.isEmpty() || cut) lines.append(decodedLine(line, cut));
  return lines;
}
