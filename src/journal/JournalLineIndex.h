#pragma once

#include <QIODevice>
#include <QStringList>
#include <optional>
#include <vector>

// Where the lines of a journal start, found from its end towards its start so
// that the newest lines are known first. One offset is kept for every block
// of BlockLines lines: a journal of a million entries costs a few hundred
// kilobytes, and a block's lines are read again from the file when needed.
// Lines end at CR LF, LF or a lone CR, as TextCodec::splitLines() splits them.
class JournalLineIndex {
 public:
  static constexpr qint64 BlockLines = 256;

  // Indexes bytes [textStart, size) of a journal: its size when opened, after
  // a BOM if it starts with one. Later bytes are not looked at.
  JournalLineIndex(qint64 size = 0, qint64 textStart = 0);

  // Looks at up to chunkBytes more bytes, going towards the start. False when
  // the device could not be read (the index stays as it was).
  bool scanPiece(QIODevice &journal, qint64 chunkBytes);
  bool complete() const { return m_position <= m_textStart; }
  // Bytes still to look at.
  qint64 remainingBytes() const { return m_position - m_textStart; }

  // Lines found so far, counted from the end of the journal.
  qint64 foundLines() const { return m_lines; }
  // The lines whose block is known, counted from the end of the journal.
  qint64 indexedLines() const;
  qint64 blockCount() const { return qint64(m_blockStarts.size()); }
  // Block 0 holds the newest lines, block 1 the BlockLines before them...
  qint64 linesInBlock(qint64 block) const;
  qint64 blockBegin(qint64 block) const { return m_blockStarts[size_t(block)]; }
  qint64 blockEnd(qint64 block) const { return block == 0 ? m_size : m_blockStarts[size_t(block - 1)]; }
  // The offsets of the blocks found since `fromBlock`.
  std::vector<qint64> blockStartsFrom(qint64 fromBlock) const;
  // Takes the blocks another index of the same journal found (see blockStartsFrom).
  void addBlocks(const std::vector<qint64> &starts, qint64 totalLines, bool complete);

 private:
  void addLineStart(qint64 offset);

  qint64 m_size = 0;
  qint64 m_textStart = 0;
  qint64 m_position = 0;  // bytes from here to m_size are looked at
  int m_nextByte = -1;    // the byte at m_position; -1 at the end
  qint64 m_lines = 0;
  std::vector<qint64> m_blockStarts;  // start of the oldest line of each block
};

// The lines of bytes [begin, end) of a journal, read in pieces; a line longer
// than maxLineBytes is cut there and ends with "…". Each line is decoded as
// UTF-8 when it is valid UTF-8, as Windows-1252 otherwise. Empty on a read failure.
inline constexpr qint64 JournalShownLineBytes = qint64(1) << 20;
std::optional<QStringList> readJournalLines(QIODevice &journal, qint64 begin, qint64 end,
                                            qint64 maxLineBytes = JournalShownLineBytes);
