#include "journal/CsvExport.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <array>
#include <charconv>
#include <cstring>

#include "base/AtomicFile.h"
#include "base/FileErrors.h"
#include "base/FileRead.h"
#include "settings/AppSettings.h"
#include "settings/SettingsStore.h"
#include "settings/TextCodec.h"

namespace CsvLayout {

int effective(int stored) {
  return (stored >= 1 && stored <= 6) || stored == Compact ? stored : 1;
}

QChar separatorChar(int layout) {
  switch (effective(layout)) {
    case 3:
    case 4:
      return u',';
    case 5:
    case 6:
    case Compact:
      return u'\t';
    default:
      return u';';
  }
}

bool exportsOptionalLine(int layout) {
  const int l = effective(layout);
  return l == Compact || l % 2 == 0;
}

Choice choiceFor(int stored) {
  if (stored < 1 || stored > 6) return {};
  static constexpr Separator kBySeparator[] = {Separator::Semicolon, Separator::Comma, Separator::Tab};
  return {kBySeparator[(stored - 1) / 2], stored % 2 == 0};
}

int fromChoice(const Choice &choice) {
  const int base = choice.separator == Separator::Semicolon ? 1
                   : choice.separator == Separator::Comma   ? 3
                                                            : 5;
  return base + (choice.optionalLine ? 1 : 0);
}

}  // namespace CsvLayout

int readCsvLayout(const QString &settingsFile) {
  const SettingsStore store(settingsFile);
  const SettingDef &def = AppSettings::definition(Key::Csv);
  return store.readInteger(QString::fromUtf16(def.section), QString::fromUtf16(def.name), 0);
}

bool writeCsvLayout(const QString &settingsFile, int layout, QString *error) {
  SettingsStore store(settingsFile);
  const SettingDef &def = AppSettings::definition(Key::Csv);
  store.writeInteger(QString::fromUtf16(def.section), QString::fromUtf16(def.name), layout);
  if (store.close()) return true;
  if (error) *error = store.error();
  return false;
}

namespace {

QString removeFirst(QString text, const QString &label, Qt::CaseSensitivity cs = Qt::CaseSensitive) {
  const qsizetype at = text.indexOf(label, 0, cs);
  if (at >= 0) text.remove(at, label.size());
  return text;
}

QString removeAll(QString text, QChar c) {
  return text.remove(c);
}

// The line that closes a record. Only lines that begin with "Date" count: a
// beneficiary, place or optional line that merely contains the word is data.
bool closesRecord(QStringView line) {
  qsizetype i = 0;
  while (i < line.size() && line.at(i).isSpace()) ++i;
  // untranslated: journal line key
  return line.mid(i).startsWith(u"Date");
}

struct Record {
  QString date, place, beneficiary, amount, cheque, account, optionalLine;
};

// A record from the lines above its date line: above(0) is the date line,
// above(k) the k-th line over it.
template <typename LineAbove>
Record recordOf(const LineAbove &above, bool withOptional) {
  Record r;
  // untranslated: journal line key
  r.date = removeFirst(above(0), QStringLiteral("Date :"), Qt::CaseInsensitive);
  // untranslated: journal line key
  r.place = removeFirst(above(1), QStringLiteral("Lieu :"));
  // untranslated: journal line key
  r.beneficiary = removeFirst(removeAll(above(2), u','), QStringLiteral("Bénéficiaire :"));
  // untranslated: journal line key
  r.amount = removeFirst(removeAll(above(3), u'.'), QStringLiteral("Somme en EUROS :"), Qt::CaseInsensitive);
  // untranslated: journal line key
  r.cheque = removeFirst(above(6), QStringLiteral("Chèque n°"));
  // untranslated: journal line key
  r.account = removeFirst(above(7), QStringLiteral("Compte"));
  if (withOptional) {
    // untranslated: journal line key
    r.optionalLine =
        removeAll(removeAll(removeFirst(above(8), QStringLiteral("Ligne optionnelle :")), u','), u';');
  }
  return r;
}

template <typename Put>
void emitRecord(const Put &put, const Record &r, int number, int layout) {
  const QChar s = CsvLayout::separatorChar(layout);
  const QString n = QStringLiteral("N° ") + QString::number(number);
  const QString amount = u'"' + r.amount + u'"';
  if (layout == CsvLayout::Compact) {
    put(n + s + r.date + s + r.cheque + s + r.beneficiary + s + amount + s + r.optionalLine);
    return;
  }
  put(n + s + r.date + s + r.place + s + r.account + s + r.cheque + s + r.beneficiary + s + amount);
  if (CsvLayout::exportsOptionalLine(layout)) put(s + r.optionalLine);
}

// How a layout reads the journal.
struct Reading {
  int layout;
  bool withOptional;
  qsizetype firstEnd;  // a record needs this many lines above its date line
};

Reading readingOf(int storedLayout) {
  const int layout = CsvLayout::effective(storedLayout);
  const bool withOptional = CsvLayout::exportsOptionalLine(layout);
  // A "Date" higher up than a whole record (a hand edit) closes nothing.
  return {layout, withOptional, withOptional ? 8 : 7};
}

template <typename Put>
void emitHead(const Put &put, int layout) {
  put(CsvTexts::header(layout));
  put(QString());
}

template <typename Put>
void emitTail(const Put &put, int layout) {
  const bool compact = layout == CsvLayout::Compact;
  const QChar s = CsvLayout::separatorChar(layout);
  put(QString(compact ? 4 : 6, s) + QString(19, u'_'));
  // untranslated: CSV cell
  put(QString(compact ? 3 : 5, s) + QString(42, u' ') + QStringLiteral("Total à effectuer :"));
}

bool isOptionalLine(QStringView line) {
  return line.contains(u"optionnelle");
}

}  // namespace

std::optional<QStringList> csvLines(const QStringList &journalLines, int storedLayout) {
  const Reading reading = readingOf(storedLayout);
  QStringList out;
  const auto put = [&out](const QString &line) { out.append(line); };
  emitHead(put, reading.layout);
  int number = 0;
  for (qsizetype at = reading.firstEnd; at < journalLines.size(); ++at) {
    if (!closesRecord(journalLines.at(at))) continue;
    if (reading.withOptional && !isOptionalLine(journalLines.at(at - 8))) return std::nullopt;
    const auto above = [&journalLines, at](qsizetype k) { return journalLines.at(at - k); };
    emitRecord(put, recordOf(above, reading.withOptional), ++number, reading.layout);
  }
  emitTail(put, reading.layout);
  return out;
}

namespace {

// How the journal's lines decode: UTF-8 after a BOM or when the whole is
// valid, Windows-1252 otherwise (the BOM's bytes included then).
struct JournalDecoding {
  bool utf8 = false;
  bool bom = false;  // a BOM read as such, skipped before the first line

  // A line decoded as the whole text decodes it. QString::fromUtf8() drops a
  // BOM at the start of what it is given, which only the text's first line
  // may lose; elsewhere a BOM is the character U+FEFF.
  QString decode(QByteArrayView line, bool first) const {
    if (!utf8) return TextCodec::decodeWindows1252(line);
    static constexpr QByteArrayView kBom = TextCodec::Utf8Bom;
    if (first || !line.startsWith(kBom)) return QString::fromUtf8(line);
    QString out;
    while (line.startsWith(kBom)) {
      out.append(QChar(0xFEFF));
      line = line.sliced(kBom.size());
    }
    return out + QString::fromUtf8(line);
  }
  // closesRecord() on undecoded bytes: a line that starts with a visible
  // ASCII character is told at once; others are decoded first.
  bool closes(QByteArrayView line, bool first) const {
    if (line.isEmpty()) return false;
    const auto c = static_cast<unsigned char>(line.front());
    // untranslated: journal line key
    if (c < 0x80 && c > 0x20 && c != 0x7F) return line.startsWith("Date");
    return closesRecord(decode(line, first));
  }
};

constexpr int kKeptLines = 9;  // a record's lines, its date line included

// Reads a journal in pieces and hands out its lines, split on CR LF, LF or a
// lone CR as TextCodec::splitLines() does. While a line is visited, the lines
// above it, up to kKeptLines in all, stay readable; older bytes are dropped,
// so memory holds a piece and a record whatever the journal's size.
class LineReader {
 public:
  LineReader(QIODevice &device, qsizetype chunkBytes) : m_device(device), m_chunk(chunkBytes) {
    m_buffer.reserve(2 * chunkBytes);
  }

  // Calls visit() for each line from offset `from`, until it returns false.
  // False when the device could not be read.
  template <typename Visit>
  bool forEachLine(qint64 from, const Visit &visit) {
    if (!m_device.seek(from)) return false;
    m_buffer.resize(0);  // keeps its room: a piece is read in place
    m_count = 0;
    m_ended = false;
    qsizetype start = 0;  // of the line being read
    qsizetype scan = 0;   // where to look for its end
    for (;;) {
      qsizetype end = lineEnd(scan);
      // A CR at the end of what is read may be the first half of CR LF.
      const bool complete =
          end < m_buffer.size() && (m_ended || end + 1 < m_buffer.size() || m_buffer.at(end) == '\n');
      if (!complete) {
        if (m_ended) {
          if (start < m_buffer.size()) {
            push(start, m_buffer.size() - start);
            visit(m_count - 1);
          }
          return true;
        }
        scan = end;
        if (!readMore(start, scan)) return false;
        continue;
      }
      push(start, end - start);
      if (!visit(m_count - 1)) return true;
      if (m_buffer.at(end) == '\r' && end + 1 < m_buffer.size() && m_buffer.at(end + 1) == '\n') ++end;
      start = scan = end + 1;
    }
  }

  // The line k lines above line `at` (0: line at itself); k < kKeptLines.
  QByteArrayView above(qsizetype at, qsizetype k) const {
    const Span &span = m_recent[static_cast<size_t>((at - k) % kKeptLines)];
    return QByteArrayView(m_buffer.constData() + span.offset, span.length);
  }

 private:
  struct Span {
    qsizetype offset = 0, length = 0;
  };

  void push(qsizetype offset, qsizetype length) {
    m_recent[static_cast<size_t>(m_count % kKeptLines)] = {offset, length};
    ++m_count;
  }

  // The first CR or LF from `from`, or the buffer's size. Lines are short:
  // eight bytes at a time, inline, costs less than a library call per line.
  qsizetype lineEnd(qsizetype from) const {
    constexpr quint64 kOnes = 0x0101010101010101ULL;
    constexpr quint64 kHighs = 0x8080808080808080ULL;
    const char *const data = m_buffer.constData();
    const qsizetype size = m_buffer.size();
    qsizetype i = from;
    for (; i + 8 <= size; i += 8) {
      quint64 word = 0;
      std::memcpy(&word, data + i, sizeof word);
      const quint64 lf = word ^ (kOnes * '\n');
      const quint64 cr = word ^ (kOnes * '\r');
      if ((((lf - kOnes) & ~lf) | ((cr - kOnes) & ~cr)) & kHighs) break;  // a byte is LF or CR
    }
    for (; i < size; ++i) {
      if (data[i] == '\n' || data[i] == '\r') return i;
    }
    return size;
  }

  // Drops the bytes no kept line needs and reads the next piece.
  bool readMore(qsizetype &start, qsizetype &scan) {
    qsizetype keep = start;
    for (const Span &span : m_recent) keep = std::min(keep, span.offset);
    if (keep > 0) {
      std::memmove(m_buffer.data(), m_buffer.constData() + keep, size_t(m_buffer.size() - keep));
      m_buffer.resize(m_buffer.size() - keep);
      for (Span &span : m_recent) span.offset = std::max<qsizetype>(0, span.offset - keep);
      start -= keep;
      scan -= keep;
    }
    const qsizetype at = m_buffer.size();
    m_buffer.resize(at + m_chunk);
    const qint64 n = m_device.read(m_buffer.data() + at, m_chunk);
    m_buffer.resize(at + std::max<qint64>(n, 0));
    if (n < 0) return false;
    if (n == 0) m_ended = true;
    return true;
  }

  QIODevice &m_device;
  qsizetype m_chunk;
  QByteArray m_buffer;
  std::array<Span, kKeptLines> m_recent{};
  qsizetype m_count = 0;
  bool m_ended = false;
};

// Where the UTF-8 character that bytes end with starts when it may be cut:
// the start of its last lead byte among the last four; the size otherwise.
qsizetype characterStart(QByteArrayView bytes) {
  for (qsizetype i = bytes.size() - 1; i >= 0 && i >= bytes.size() - 4; --i) {
    const auto c = static_cast<unsigned char>(bytes.at(i));
    if (c < 0x80) break;
    if ((c & 0xC0) != 0x80) return i;
  }
  return bytes.size();
}

// The decoding of a journal, told by one pass over its bytes in pieces; the
// offset its lines start at. Nothing when the device could not be read.
std::optional<std::pair<JournalDecoding, qint64>> decodingOf(QIODevice &device, qsizetype chunkBytes) {
  static constexpr QByteArrayView kBom = TextCodec::Utf8Bom;
  if (!device.seek(0)) return std::nullopt;
  QByteArray piece;  // after what is checked: the start of a character cut by the last piece's end
  bool valid = true;
  bool first = true;
  bool bom = false;
  int pieces = 0;
  for (;;) {
    // Small pieces first: a Windows-1252 journal is mostly told by its first bytes.
    const qsizetype want = std::min(chunkBytes, qsizetype(4096) << std::min(pieces++, 8));
    const qsizetype at = piece.size();
    piece.resize(at + want);
    const qint64 n = device.read(piece.data() + at, want);
    if (n < 0) return std::nullopt;
    piece.resize(at + qsizetype(n));
    const bool ended = n == 0;
    if (first) {
      if (piece.size() < kBom.size() && !ended) continue;
      bom = piece.startsWith(kBom);
      if (bom) piece.remove(0, kBom.size());
      first = false;
    }
    if (ended) {
      valid = valid && QByteArrayView(piece).isValidUtf8();
      break;
    }
    const qsizetype cut = characterStart(piece);
    if (!QByteArrayView(piece).first(cut).isValidUtf8()) {
      valid = false;  // Windows-1252 whatever follows
      break;
    }
    piece.remove(0, cut);
  }
  JournalDecoding decoding{valid, bom && valid};
  return std::pair{decoding, qint64(decoding.bom ? kBom.size() : 0)};
}

// The CSV lines of a journal, given to put one by one, reading it once and
// decoding only the lines of records. False on a structure error.
template <typename Put>
std::optional<bool> emitCsv(LineReader &reader, const JournalDecoding &decoding, qint64 from,
                            const Reading &reading, const Put &put) {
  int number = 0;
  bool structured = true;
  emitHead(put, reading.layout);
  const bool read = reader.forEachLine(from, [&](qsizetype at) {
    if (at < reading.firstEnd || !decoding.closes(reader.above(at, 0), at == 0)) return true;
    const auto above = [&](qsizetype k) { return decoding.decode(reader.above(at, k), at == k); };
    if (reading.withOptional && !isOptionalLine(above(8))) {
      structured = false;
      return false;
    }
    emitRecord(put, recordOf(above, reading.withOptional), ++number, reading.layout);
    return true;
  });
  if (!read) return std::nullopt;
  if (!structured) return false;
  emitTail(put, reading.layout);
  return true;
}

// A Windows-1252 journal gives a Windows-1252 CSV: its records are cut and
// put together as bytes, a byte being a character, with the same result as
// decoding them (the labels' letters are ASCII, whose case is ASCII's).
namespace AsBytes {

bool equalCaseless(const char *text, QByteArrayView label) {
  for (qsizetype i = 0; i < label.size(); ++i) {
    const char a = text[i];
    const char b = label[i];
    if (a != b && !(((a | 0x20) == (b | 0x20)) && (a | 0x20) >= 'a' && (a | 0x20) <= 'z')) return false;
  }
  return true;
}

// The first label in text; labels mostly start their line, which is tried first.
qsizetype indexOfLabel(QByteArrayView text, QByteArrayView label, Qt::CaseSensitivity cs) {
  if (cs == Qt::CaseSensitive) {
    if (text.size() >= label.size() && std::memcmp(text.data(), label.data(), size_t(label.size())) == 0)
      return 0;
    return text.indexOf(label);
  }
  for (qsizetype i = 0; i + label.size() <= text.size(); ++i) {
    if (equalCaseless(text.data() + i, label)) return i;
  }
  return -1;
}

// Writes line at p without the bytes equal to dropFirst (removed before the
// label is looked for), without its first label, then without the bytes in
// dropAfter; p moves past what is written. Room for the line is at p.
void writeField(char *&p, QByteArrayView line, QByteArrayView label, Qt::CaseSensitivity cs,
                char dropFirst = 0, QByteArrayView dropAfter = {}) {
  char *const start = p;
  if (dropFirst != 0 && std::memchr(line.data(), dropFirst, size_t(line.size())) != nullptr) {
    for (const char c : line) {
      if (c != dropFirst) *p++ = c;
    }
  } else if (!line.isEmpty()) {
    std::memcpy(p, line.data(), size_t(line.size()));
    p += line.size();
  }
  const QByteArrayView written(start, p - start);
  const qsizetype at = indexOfLabel(written, label, cs);
  if (at >= 0) {
    char *const from = start + at + label.size();
    std::memmove(start + at, from, size_t(p - from));
    p -= label.size();
  }
  const auto holds = [&](char c) { return std::memchr(start, c, size_t(p - start)) != nullptr; };
  if (std::any_of(dropAfter.begin(), dropAfter.end(), holds)) {
    char *kept = start;
    for (const char *c = start; c < p; ++c) {
      if (std::find(dropAfter.begin(), dropAfter.end(), *c) == dropAfter.end()) *kept++ = *c;
    }
    p = kept;
  }
}

void writeBytes(char *&p, QByteArrayView bytes) {
  std::memcpy(p, bytes.data(), size_t(bytes.size()));
  p += bytes.size();
}

// ASCII spaces and the no-break space: the characters QChar::isSpace() finds in Windows-1252.
bool isSpace(char c) {
  return c == ' ' || (c >= '\t' && c <= '\r') || c == '\xA0';
}

// closesRecord() on a line's bytes.
bool closes(QByteArrayView line) {
  qsizetype i = 0;
  while (i < line.size() && isSpace(line.at(i))) ++i;
  const char *p = line.data() + i;
  return line.size() - i >= 4 && p[0] == 'D' && p[1] == 'a' && p[2] == 't' && p[3] == 'e';
}

struct Labels {
  QByteArrayView date, place, account, cheque, beneficiary, amount, optionalLine;
};
// untranslated: journal line keys, in Windows-1252
constexpr Labels kLabels{"Date :",
                         "Lieu :",
                         "Compte",
                         "Ch\xE8que n\xB0",
                         "B\xE9n\xE9"
                         "ficiaire :",
                         "Somme en EUROS :",
                         "Ligne optionnelle :"};

template <typename LineAbove>
void appendRecord(QByteArray &out, const LineAbove &above, int number, const Reading &reading) {
  qsizetype room = 64;
  for (qsizetype k = 0; k <= (reading.withOptional ? 8 : 7); ++k) room += above(k).size();
  const qsizetype at = out.size();
  out.resize(at + room);
  char *p = out.data() + at;
  const char s = char(CsvLayout::separatorChar(reading.layout).unicode());
  writeBytes(p, "N\xB0 ");
  p = std::to_chars(p, p + 16, number).ptr;
  const auto field = [&](qsizetype k, QByteArrayView label, Qt::CaseSensitivity cs = Qt::CaseSensitive,
                         char dropFirst = 0) {
    *p++ = s;
    writeField(p, above(k), label, cs, dropFirst);
  };
  field(0, kLabels.date, Qt::CaseInsensitive);
  if (reading.layout != CsvLayout::Compact) {
    field(1, kLabels.place);
    field(7, kLabels.account);
  }
  field(6, kLabels.cheque);
  field(2, kLabels.beneficiary, Qt::CaseSensitive, ',');
  *p++ = s;
  *p++ = '"';
  writeField(p, above(3), kLabels.amount, Qt::CaseInsensitive, '.');
  *p++ = '"';
  if (reading.withOptional) {
    if (reading.layout != CsvLayout::Compact) writeBytes(p, "\r\n");
    *p++ = s;
    writeField(p, above(8), kLabels.optionalLine, Qt::CaseSensitive, 0, ",;");
  }
  writeBytes(p, "\r\n");
  out.resize(p - out.constData());
}

// The CSV of a Windows-1252 journal into out, flush() called as it grows.
// Nothing when the journal could not be read; false on a structure error.
template <typename Flush>
std::optional<bool> emitCsv(LineReader &reader, const Reading &reading, QByteArray &out, const Flush &flush) {
  int number = 0;
  bool structured = true;
  TextCodec::appendWindows1252(out, CsvTexts::header(reading.layout));
  out.append("\r\n\r\n");
  const bool read = reader.forEachLine(0, [&](qsizetype at) {
    if (at < reading.firstEnd || !closes(reader.above(at, 0))) return true;
    const auto above = [&](qsizetype k) { return reader.above(at, k); };
    // untranslated: journal line key
    if (reading.withOptional &&
        indexOfLabel(above(8).sliced(std::min<qsizetype>(6, above(8).size())), "optionnelle",
                     Qt::CaseSensitive) < 0 &&
        !above(8).contains("optionnelle")) {
      structured = false;
      return false;
    }
    appendRecord(out, above, ++number, reading);
    flush(false);
    return true;
  });
  if (!read) return std::nullopt;
  if (!structured) return false;
  emitTail(
      [&out](const QString &line) {
        TextCodec::appendWindows1252(out, line);
        out.append("\r\n");
      },
      reading.layout);
  return true;
}

}  // namespace AsBytes

constexpr qsizetype kFlushBytes = qsizetype(256) * 1024;

}  // namespace

namespace {

// The CSV's bytes, handed to write() by pieces of about kFlushBytes.
class CsvSink {
 public:
  explicit CsvSink(const std::function<bool(QByteArrayView)> &write) : m_write(write) {
    m_buffer.reserve(kFlushBytes + 4096);
  }
  QByteArray &buffer() { return m_buffer; }
  void flushIfFull() {
    if (m_buffer.size() >= kFlushBytes) flush();
  }
  void flush() {
    if (!m_failed && !m_buffer.isEmpty() && !m_write(m_buffer)) m_failed = true;
    m_buffer.resize(0);
  }
  CsvStreamStatus end(const std::optional<bool> &structured) {
    if (!structured) return CsvStreamStatus::ReadFailed;
    if (!*structured) return CsvStreamStatus::StructureError;
    flush();
    return m_failed ? CsvStreamStatus::WriteFailed : CsvStreamStatus::Written;
  }

 private:
  const std::function<bool(QByteArrayView)> &m_write;
  QByteArray m_buffer;
  bool m_failed = false;
};

// A UTF-8 journal: its records decoded, the CSV in Windows-1252 when every
// character fits, in UTF-8 with a BOM otherwise (told by a first pass).
CsvStreamStatus streamUtf8(LineReader &reader, const JournalDecoding &journal, qint64 from,
                           const Reading &reading, CsvSink &sink) {
  bool fits = true;
  const auto checked = emitCsv(reader, journal, from, reading, [&fits](const QString &line) {
    if (fits && !TextCodec::fitsWindows1252(line)) fits = false;
  });
  if (!checked || !*checked) return sink.end(checked);
  // The CSV header's "È" followed by a letter is never UTF-8, so a
  // Windows-1252 file reads back as written.
  if (!fits) sink.buffer().append(TextCodec::Utf8Bom);
  const auto structured = emitCsv(reader, journal, from, reading, [&](const QString &line) {
    if (fits) {
      TextCodec::appendWindows1252(sink.buffer(), line);
    } else {
      sink.buffer().append(line.toUtf8());
    }
    sink.buffer().append("\r\n");
    sink.flushIfFull();
  });
  return sink.end(structured);
}

}  // namespace

CsvStreamStatus streamCsv(QIODevice &journalDevice, int storedLayout,
                          const std::function<bool(QByteArrayView)> &write, qsizetype chunkBytes) {
  const auto decoding = decodingOf(journalDevice, chunkBytes);
  if (!decoding) return CsvStreamStatus::ReadFailed;
  const auto [journal, from] = *decoding;
  const Reading reading = readingOf(storedLayout);
  LineReader reader(journalDevice, chunkBytes);
  CsvSink sink(write);
  if (journal.utf8) return streamUtf8(reader, journal, from, reading, sink);
  // Text read as Windows-1252 always fits it back: its bytes make the CSV.
  return sink.end(AsBytes::emitCsv(reader, reading, sink.buffer(), [&sink](bool) { sink.flushIfFull(); }));
}

CsvStreamStatus streamCsv(QByteArrayView journalBytes, int storedLayout,
                          const std::function<bool(QByteArrayView)> &write) {
  QByteArray bytes = QByteArray::fromRawData(journalBytes.data(), journalBytes.size());
  QBuffer device(&bytes);
  device.open(QIODevice::ReadOnly);
  return streamCsv(device, storedLayout, write);
}

QByteArray csvBytes(const QStringList &lines) {
  TextCodec::Encoding encoding = TextCodec::Encoding::Windows1252;
  return TextCodec::encodeLines(lines, &encoding);
}

bool writeCsv(QIODevice &device, const QStringList &lines) {
  const QByteArray bytes = csvBytes(lines);
  qint64 done = 0;
  while (done < bytes.size()) {
    const qint64 n = device.write(bytes.constData() + done, bytes.size() - done);
    if (n <= 0) return false;
    done += n;
  }
  return true;
}

CsvFileResult writeJournalCsv(QIODevice &journal, const QString &csvPath, int storedLayout) {
  AtomicFile file(csvPath);
  if (!file.open()) return {CsvFileStatus::WriteFailed, file.reason()};
  const CsvStreamStatus streamed =
      streamCsv(journal, storedLayout, [&file](QByteArrayView bytes) { return file.write(bytes); });
  switch (streamed) {
    case CsvStreamStatus::StructureError:
      file.discard();
      return {CsvFileStatus::StructureError, {}};
    case CsvStreamStatus::ReadFailed:
      file.discard();
      if (const auto *journalFile = qobject_cast<QFileDevice *>(&journal))
        return {CsvFileStatus::JournalUnreadable, FileErrors::reasonFor(*journalFile)};
      return {CsvFileStatus::JournalUnreadable, {}};
    case CsvStreamStatus::WriteFailed:
      return {CsvFileStatus::WriteFailed, file.reason()};
    case CsvStreamStatus::Written:
      break;
  }
  // commit() checks every byte on the disk before the file takes its place.
  if (!file.commit()) return {CsvFileStatus::WriteFailed, file.reason()};
  return {CsvFileStatus::Written, {}};
}

CsvFileResult writeJournalCsv(const QString &journalPath, const QString &csvPath, int storedLayout) {
  const FileOpen journal = openRegularFile(journalPath);
  if (journal.status == FileRead::Status::Missing) return {CsvFileStatus::JournalMissing, {}};
  if (!journal.ok()) return {CsvFileStatus::JournalUnreadable, journal.reason};
  return writeJournalCsv(*journal.file, csvPath, storedLayout);
}

CsvExportResult exportCsv(const JournalPlace &place, const QString &desktopFolder, int storedLayout,
                          bool soundsMuted, const Confirm &confirm) {
  using Status = CsvExportStatus;
  const QString source = place.filePath();
  if (source.isEmpty()) return {Status::NoJournal, {}};  // no format: no journal to export
  const FileOpen journal = openRegularFile(source);
  if (journal.status == FileRead::Status::Refused) {
    return {
        Status::NoJournal,
        {UserMessage::error(CsvTexts::writeErrorTitle(), JournalTexts::readError(source, journal.reason))}};
  }
  if (!journal.ok()) {
    return {Status::NoJournal,
            {UserMessage::information(CsvTexts::absentTitle(), JournalTexts::notYetCreated())
                 .afterBeep(Beep::Information)}};
  }
  const QString csvName = place.csvName();
  const QString target = desktopFolder + u'/' + csvName;
  if (QFileInfo::exists(target) &&
      !confirm(CsvTexts::overwriteTitle(), CsvTexts::overwriteQuestion(csvName))) {
    return {Status::Cancelled, {}};
  }

  QDir().mkpath(desktopFolder);
  const CsvFileResult written = writeJournalCsv(*journal.file, target, storedLayout);
  switch (written.status) {
    case CsvFileStatus::Written:
      return {Status::Exported, {csvExportedMessage(csvName, soundsMuted)}};
    case CsvFileStatus::StructureError:
      return {Status::StructureError,
              {UserMessage::error(CsvTexts::structureErrorTitle(), CsvTexts::structureError())}};
    case CsvFileStatus::JournalMissing:
    case CsvFileStatus::JournalUnreadable:
      return {
          Status::NoJournal,
          {UserMessage::error(CsvTexts::writeErrorTitle(), JournalTexts::readError(source, written.reason))}};
    case CsvFileStatus::WriteFailed:
      break;
  }
  return {Status::WriteFailed,
          {UserMessage::error(CsvTexts::writeErrorTitle(),
                              CsvTexts::writeError(QDir::toNativeSeparators(target), written.reason))}};
}

UserMessage csvExportedMessage(const QString &csvName, bool soundsMuted) {
  return UserMessage::notice(CsvTexts::successTitle(), CsvTexts::success(csvName),
                             CsvTexts::NoticeMilliseconds)
      .afterBeepUnlessMuted(Beep::Information, soundsMuted);
}

namespace CsvTexts {

QString absentTitle() {
  return QCoreApplication::translate("CsvExport", "JOURNAL ABSENT...");
}

QString overwriteQuestion(const QString &csvName) {
  return QCoreApplication::translate("CsvExport",
                                     "Un fichier CSV portant le même nom que celui allant être généré,\r\n"
                                     "est déjà présent sur votre Bureau :\r\n\r\n") +
         csvName + QStringLiteral("\r\n\r\n") +
         QCoreApplication::translate("CsvExport",
                                     "Vous pouvez cliquer sur \"NON\" afin d'annuler cette opération.") +
         QStringLiteral("\r\n\r\n") +
         QCoreApplication::translate("CsvExport", "DÉSIREZ-VOUS TOUT DE MÊME ÉCRASER CE FICHIER CSV ?");
}

QString overwriteTitle() {
  return QCoreApplication::translate("CsvExport", "Fichier déjà présent sur votre Bureau...");
}

QString structureError() {
  return QCoreApplication::translate(
      "CsvExport",
      "La structure de ce journal des écritures, n'est pas conforme.\r\n\r\n"
      "Vérifiez s'il existe bien partout, la structure suivante :\r\n\r\n"
      "  Ligne optionnelle : ...\r\n"
      "  Compte ...\r\n"
      "  Chèque n° ...\r\n"
      "               IMPRIMÉ SUR CE CHÈQUE\r\n"
      "  *** Somme en LETTRES ...***\r\n\r\n"
      "Sinon, ajoutez les lignes manquantes juste au dessus de la ligne\r\n"
      "\"*** Somme en LETTRES ...***\".\r\n\r\n"
      "Les écritures datant de jusqu'à avril 2006, produisent cette erreur.\r\n"
      "Car l'ajout de la ligne optionnelle, n'existe que depuis la version 1.5.\r\n\r\n"
      "Ou bien choisissez l'option sans ajout de cette ligne optionnelle,\r\n"
      "auquel cas ; vous n'obtiendrez plus ce type d'erreur.");
}

QString structureErrorTitle() {
  return QCoreApplication::translate("CsvExport", "ERREUR STRUCTURE TEXTE");
}
QString successTitle() {
  return QCoreApplication::translate("CsvExport", "Ondrevo - Gestion d'exportation...");
}

QString success(const QString &csvName) {
  return QCoreApplication::translate("CsvExport",
                                     "CONFIRMATION DE CRÉATION\r\n\r\nLe fichier classeur CSV nommé \"") +
         csvName + QStringLiteral("\" ") +
         QCoreApplication::translate("CsvExport", "vient d'être généré avec succès.") +
         QStringLiteral("\r\n\r\n") +
         QCoreApplication::translate("CsvExport", "Ce fichier est disposé sur votre bureau.");
}

QString writeError(const QString &path, const QString &reason) {
  return QCoreApplication::translate("CsvExport", "Le fichier CSV suivant n'a pas pu être écrit :\r\n") +
         path +
         (reason.isEmpty() ? QString()
                           : QCoreApplication::translate("CsvExport", "\r\nCause : ") + reason + u'.') +
         QCoreApplication::translate(
             "CsvExport",
             "\r\n\r\nVérifiez la place libre sur le disque et les droits d'écriture de ce dossier.");
}

QString writeErrorTitle() {
  return QCoreApplication::translate("CsvExport", "Exportation CSV...");
}

QString header(int layout) {
  if (CsvLayout::effective(layout) == CsvLayout::Compact) {
    // untranslated: CSV header
    return QStringLiteral("ECRITURE\tDATE\tCHÈQUE N°\tBÉNÉFICIAIRE\tSOMME EN EUROS\tLIGNE OPTIONNELLE");
  }
  // untranslated: CSV header
  QString h =
      QStringLiteral("ECRITURE;DATE;LIEU;BANQUE & NUMÉRO DE COMPTE;CHÈQUE N°;BÉNÉFICIAIRE;SOMME EN EUROS");
  return h.replace(u';', CsvLayout::separatorChar(layout));
}

QString groupCaption(const QString &displayName) {
  return QCoreApplication::translate("CsvExport", " Fichier CSV sur format : ") + displayName + u' ';
}

}  // namespace CsvTexts
