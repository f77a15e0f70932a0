/*
 * Reads an INI settings file into memory as raw bytes and splits it into sections in one
 * byte-level pass. Each section is decoded and parsed only when a look-up or write first reaches
 * it. Section 0 holds the lines before any header; each later section keeps its header line
 * verbatim and, once parsed, a list of lines plus an index from key name to the line of its first
 * occurrence. Writes edit those parsed lines and mark the store dirty. close() joins every section
 * back into lines, taking untouched sections from their original text, and writes the result
 * atomically in the encoding TextCodec chooses.
 */
#include "settings/SettingsStore.h"

#include <QDir>
#include <algorithm>
#include <limits>

#include "base/AtomicFile.h"
#include "base/FileRead.h"

namespace {

// Calls visit(line) for each line of text, split as TextCodec::splitLines does.
template <typename Visit>
void forEachLine(QStringView text, Visit visit) {
  const qsizetype n = text.size();
  qsizetype start = 0;
  // A CRLF pair counts as one break, and a break at the very end yields no empty last line. For
  // example, "a\r\n\nb\n" visits "a", "", "b", and empty text visits nothing.
  for (qsizetype i = 0; i < n; ++i) {
    const QChar c = text.at(i);
    if (c == u'\r' || c == u'\n') {
      visit(text.sliced(start, i - start));
      if (c == u'\r' && i + 1 < n && text.at(i + 1) == u'\n') ++i;
      start = i + 1;
    }
  }
  if (start < n) visit(text.sliced(start));
}

// Line breaks, "[", "]" and ASCII blanks are the same bytes in every
// encoding the store reads, and no byte of a UTF-8 sequence is ASCII.
bool isBreak(char byte) {
  return byte == '\r' || byte == '\n';
}

// A byte that may be part of the blanks before "[": ASCII blanks, or part of a non-ASCII character.
bool mayBeBlank(char byte) {
  // Bytes of 0x80 and above are only provisionally blank; findSections decodes them and checks
  // with trimmed() whether they really are whitespace.
  return byte == ' ' || byte == '\t' || byte == '\v' || byte == '\f' ||
         static_cast<unsigned char>(byte) >= 0x80;
}

// "key = value" -> key and value without blanks; comments and lines without "=" hold no key.
bool parseKeyLine(QStringView line, QStringView *key, QStringView *value) {
  const QStringView trimmed = line.trimmed();
  if (trimmed.isEmpty() || trimmed.startsWith(u';')) return false;
  const qsizetype eq = trimmed.indexOf(u'=');
  // eq is 0 when the trimmed line starts with "=", so such a line has no key.
  if (eq <= 0) return false;
  *key = trimmed.first(eq).trimmed();
  if (key->isEmpty()) return false;
  if (value) *value = trimmed.sliced(eq + 1).trimmed();
  return true;
}

bool isBlank(QStringView line) {
  return line.trimmed().isEmpty();
}

// A value never spans lines: a line break in it would start a new key.
QString singleLine(const QString &value) {
  QString out = value;
  out.replace(u'\r', u' ');
  out.replace(u'\n', u' ');
  return out;
}

bool isAscii(QStringView text) {
  return std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; });
}

char16_t asciiLower(char16_t c) {
  return c >= u'A' && c <= u'Z' ? char16_t(c + (u'a' - u'A')) : c;
}

}  // namespace

// Names are equal when their QString::toLower() are; ASCII names, the usual
// ones, are compared and hashed without building their lower-case copy.
size_t SettingsStore::NameHash::operator()(QStringView name) const noexcept {
  // This is 64-bit FNV-1a over the lower-cased UTF-16 units. Both branches hash the same units as
  // toLower() would produce, so any two names NameEqual accepts get the same hash, even when only
  // one of them is ASCII.
  size_t hash = 14695981039346656037ULL;
  const auto add = [&hash](char16_t c) { hash = (hash ^ c) * 1099511628211ULL; };
  if (isAscii(name)) {
    for (const QChar c : name) add(asciiLower(c.unicode()));
  } else {
    for (const QChar c : name.toString().toLower()) add(c.unicode());
  }
  return hash;
}

bool SettingsStore::NameEqual::operator()(QStringView a, QStringView b) const noexcept {
  const bool ascii = isAscii(a) && isAscii(b);
  // When either name is non-ASCII, both are compared through toLower(), which matches the
  // non-ASCII branch of NameHash.
  if (!ascii) return a.toString().toLower() == b.toString().toLower();
  if (a.size() != b.size()) return false;
  for (qsizetype i = 0; i < a.size(); ++i) {
    if (asciiLower(a.at(i).unicode()) != asciiLower(b.at(i).unicode())) return false;
  }
  return true;
}

void SettingsStore::Section::reindex() {
  keyIndex.clear();
  QStringView key;
  for (int i = 0; i < lines.size(); ++i) {
    // try_emplace keeps the first line of a repeated key, so the first occurrence wins.
    if (parseKeyLine(lines.at(i), &key, nullptr)) keyIndex.try_emplace(key.toString(), i);
  }
}

SettingsStore::SettingsStore(QString filePath) : m_path(std::move(filePath)) {
  load();
}

SettingsStore::~SettingsStore() {
  // A store nobody closed still writes its changes; a failure here has nobody
  // to go to, so the callers that must know call close() themselves.
  if (!m_closed) static_cast<void>(close());
}

void SettingsStore::load() {
  m_sections.clear();
  m_bytes.clear();
  const FileRead read = readRegularFile(m_path);
  // A refused file leaves m_bytes empty, so it reads as empty. m_loadReason later stops close()
  // from overwriting it.
  if (read.status == FileRead::Status::Refused) {
    m_loadReason = read.reason;
    m_loadError = tr("Le fichier de réglages \"%1\" n'a pas pu être lu : %2.\r\n"
                     "Ondrevo utilise les réglages par défaut et laisse ce fichier tel quel.")
                      .arg(QDir::toNativeSeparators(m_path), read.reason);
  }
  if (read.ok()) {
    m_bytes = read.bytes;
    m_encoding = TextCodec::detectEncoding(m_bytes);
    m_readEncoding = m_encoding;
    // The UTF-8 byte order mark is 3 bytes. Skipping it keeps it out of section 0, while
    // m_encoding still records it for the write.
    m_textStart = m_encoding == TextCodec::Encoding::Utf8WithBom ? 3 : 0;
  }
  // findSections runs even with no bytes, so m_sections always has at least section 0.
  findSections();
  reindexSections();
}

QString SettingsStore::decode(qsizetype begin, qsizetype end) const {
  const QByteArrayView bytes = QByteArrayView(m_bytes).sliced(begin, end - begin);
  return m_readEncoding == TextCodec::Encoding::Windows1252 ? TextCodec::decodeWindows1252(bytes)
                                                            : QString::fromUtf8(bytes);
}

// One pass over the bytes for the header lines "[name]": a "[" first on its
// line, blanks aside, with a "]" after it on the same line.
void SettingsStore::findSections() {
  const QByteArrayView bytes(m_bytes);
  const qsizetype n = bytes.size();
  m_sections.push_back(Section{});
  m_sections.back().textBegin = m_textStart;
  qsizetype from = m_textStart;
  // Candidate headers are found from "[" bytes. A rejected candidate moves from past that bracket,
  // or past its line once the line end is known.
  while (from < n) {
    const qsizetype bracket = bytes.indexOf('[', from);
    if (bracket < 0) break;
    from = bracket + 1;
    qsizetype lineStart = bracket;
    while (lineStart > m_textStart && !isBreak(bytes.at(lineStart - 1)) &&
           mayBeBlank(bytes.at(lineStart - 1)))
      --lineStart;
    // Stopping before reaching a break or the text start means a non-blank byte precedes the "["
    // on its line, so this is not a header.
    if (lineStart > m_textStart && !isBreak(bytes.at(lineStart - 1))) continue;
    if (lineStart < bracket && !decode(lineStart, bracket).trimmed().isEmpty()) continue;
    qsizetype lineEnd = bracket + 1;
    while (lineEnd < n && !isBreak(bytes.at(lineEnd))) ++lineEnd;
    from = lineEnd;
    const QString line = decode(lineStart, lineEnd);
    const QStringView trimmed = QStringView(line).trimmed();
    const qsizetype closing = trimmed.indexOf(u']');
    if (closing < 0) continue;
    qsizetype next = lineEnd;
    // next skips the header's own line break, one byte or a CRLF pair, so the section body starts
    // on the following line.
    if (next < n) next += bytes.at(next) == '\r' && next + 1 < n && bytes.at(next + 1) == '\n' ? 2 : 1;
    // The previous section ends at the header's line start, so its text keeps the break before the
    // header; forEachLine then yields no extra empty line for it.
    m_sections.back().textEnd = lineStart;
    Section section;
    // Worked example: the line "  [ SHOW ] x" gives the name "SHOW" and keeps the whole line as
    // the header. The text after "]" is ignored.
    section.name = trimmed.sliced(1, closing - 1).trimmed().toString();
    section.header = line;
    section.textBegin = next;
    m_sections.push_back(std::move(section));
    from = next;
  }
  m_sections.back().textEnd = n;
}

QStringView SettingsStore::textOf(Section &section) const {
  if (!section.decoded) {
    section.text = decode(section.textBegin, section.textEnd);
    section.decoded = true;
  }
  return section.text;
}

SettingsStore::Section &SettingsStore::parsed(Section &section) const {
  if (section.parsed) return section;
  // Parsing drops the cached decoded text and builds the key index. After that, lines is the only
  // copy of the section's content.
  forEachLine(textOf(section), [&section](QStringView line) { section.lines.append(line.toString()); });
  section.parsed = true;
  section.text.clear();
  section.reindex();
  return section;
}

void SettingsStore::reindexSections() {
  m_sectionIndex.clear();
  // Section 0 is skipped because it has no name. try_emplace makes the first of duplicated
  // sections the one found.
  for (size_t i = 1; i < m_sections.size(); ++i) m_sectionIndex.try_emplace(m_sections[i].name, i);
}

SettingsStore::Section *SettingsStore::findSection(const QString &section) const {
  // trimmed() of a name without blanks is the same string, not a copy.
  const auto it = m_sectionIndex.find(section.trimmed());
  // This const look-up parses the section the first time it is found, which is why m_sections is
  // mutable.
  return it == m_sectionIndex.end() ? nullptr : &parsed(m_sections[it->second]);
}

const QString *SettingsStore::rawValue(const QString &section, const QString &key) const {
  const Section *s = findSection(section);
  if (!s) return nullptr;
  const auto it = s->keyIndex.find(key.trimmed());
  if (it == s->keyIndex.end()) return nullptr;
  // The pointer points into the section's lines and stays valid only until that section is
  // changed.
  return &s->lines.at(it->second);
}

QString SettingsStore::readString(const QString &section, const QString &key,
                                  const QString &defaultValue) const {
  const QString *line = rawValue(section, key);
  if (!line) return defaultValue;
  QStringView k, value;
  parseKeyLine(*line, &k, &value);
  return value.toString();
}

QString SettingsStore::writeFailure(const QString &path, const QString &reason) {
  return tr("Impossible d'écrire le fichier de réglages \"%1\" : %2.")
      .arg(QDir::toNativeSeparators(path), reason);
}

bool SettingsStore::parseInteger(const QString &text, int *value) {
  // Read for every cheque of a series: no copy, no locale.
  const QStringView t = QStringView(text).trimmed();
  const bool negative = t.startsWith(u'-');
  const QStringView digits = t.sliced(negative ? 1 : 0);
  if (digits.isEmpty()) return false;
  // The negative limit is 2147483648, so "-2147483648" parses while "2147483648" fails. Checking
  // after each digit keeps v far below the qint64 range. "+5", "-" and "" all return false.
  const qint64 limit = negative ? -qint64(std::numeric_limits<int>::min()) : std::numeric_limits<int>::max();
  qint64 v = 0;
  for (const QChar c : digits) {
    if (c < u'0' || c > u'9') return false;
    v = v * 10 + (c.unicode() - u'0');
    if (v > limit) return false;
  }
  *value = int(negative ? -v : v);
  return true;
}

int SettingsStore::readInteger(const QString &section, const QString &key, int defaultValue) const {
  int v = 0;
  // A missing key reads as empty text, which fails to parse and so gives the default.
  return parseInteger(readString(section, key, {}), &v) ? v : defaultValue;
}

bool SettingsStore::readBool(const QString &section, const QString &key, bool defaultValue) const {
  int v = 0;
  return parseInteger(readString(section, key, {}), &v) ? v != 0 : defaultValue;
}

SettingsStore::Section &SettingsStore::sectionForWrite(const QString &section) {
  if (Section *s = findSection(section)) return *s;
  // A new section goes at the end of the file, after one blank line.
  Section &last = parsed(m_sections.back());
  const bool somethingAbove = m_sections.size() > 1 || !last.lines.isEmpty();
  // A blank line separates the new header from the text above it, unless the file was empty or
  // already ends in a blank line.
  if (somethingAbove && (last.lines.isEmpty() || !isBlank(last.lines.last()))) last.lines.append(QString());
  Section fresh;
  fresh.name = section.trimmed();
  fresh.header = u'[' + fresh.name + u']';
  fresh.parsed = true;
  m_sections.push_back(std::move(fresh));
  // Indices in m_sectionIndex are positions in the vector, so the new section must be registered.
  // Earlier Section references may be invalidated by the push_back.
  reindexSections();
  return m_sections.back();
}

void SettingsStore::writeString(const QString &section, const QString &key, const QString &value) {
  Section &s = sectionForWrite(section);
  const QString cleanKey = singleLine(key).trimmed();
  const QString cleanValue = singleLine(value);
  const auto it = s.keyIndex.find(cleanKey);
  if (it != s.keyIndex.end()) {
    QStringView existing;
    parseKeyLine(s.lines.at(it->second), &existing, nullptr);
    // The key keeps its spelling from the file. The whole line is compared, so "A = 1" becomes
    // "A=1" and marks the store dirty even when the value is unchanged.
    const QString line = existing.toString() + u'=' + cleanValue;
    if (s.lines.at(it->second) != line) {
      s.lines[it->second] = line;
      m_dirty = true;
    }
    return;
  }
  // New keys go after the last non-blank line of the section.
  qsizetype at = s.lines.size();
  while (at > 0 && isBlank(s.lines.at(at - 1))) --at;
  s.lines.insert(at, cleanKey + u'=' + cleanValue);
  // An insert before trailing blank lines shifts their positions, so the whole index is rebuilt.
  // An append only adds its own row.
  if (at < s.lines.size() - 1) {
    s.reindex();
  } else {
    s.keyIndex.try_emplace(cleanKey, int(at));
  }
  m_dirty = true;
}

void SettingsStore::writeInteger(const QString &section, const QString &key, int value) {
  writeString(section, key, QString::number(value));
}

void SettingsStore::writeBool(const QString &section, const QString &key, bool value) {
  writeString(section, key, value ? QStringLiteral("1") : QStringLiteral("0"));
}

bool SettingsStore::keyExists(const QString &section, const QString &key) const {
  return rawValue(section, key) != nullptr;
}

bool SettingsStore::sectionExists(const QString &section) const {
  return findSection(section) != nullptr;
}

void SettingsStore::eraseSection(const QString &section) {
  const QString name = section.trimmed();
  // Every section of that name is removed, not just the first, and section 0 is never touched.
  const auto erased = std::remove_if(m_sections.begin() + 1, m_sections.end(),
                                     [&name](const Section &s) { return NameEqual()(s.name, name); });
  if (erased == m_sections.end()) return;
  m_sections.erase(erased, m_sections.end());
  reindexSections();
  m_dirty = true;
}

void SettingsStore::deleteKey(const QString &section, const QString &key) {
  Section *s = findSection(section);
  if (!s) return;
  const auto it = s->keyIndex.find(key.trimmed());
  if (it == s->keyIndex.end()) return;
  // Only the first occurrence is removed. After reindexing, a later duplicate of the key, if any,
  // becomes the one read.
  s->lines.removeAt(it->second);
  s->reindex();
  m_dirty = true;
}

QStringList SettingsStore::keys(const QString &section) const {
  QStringList out;
  const Section *s = findSection(section);
  if (!s) return out;
  std::vector<int> rows;
  rows.reserve(s->keyIndex.size());
  for (const auto &entry : s->keyIndex) rows.push_back(entry.second);
  // The index is unordered, so rows are sorted to return keys in file order.
  std::sort(rows.begin(), rows.end());
  QStringView key;
  for (const int row : rows) {
    parseKeyLine(s->lines.at(row), &key, nullptr);
    out.append(key.toString());
  }
  return out;
}

void SettingsStore::forEachKeyLine(const QString &section,
                                   const std::function<void(QStringView, QStringView)> &visit) const {
  // This goes through m_sectionIndex directly instead of findSection, so an unparsed section is
  // scanned from its decoded text without building lines or a key index.
  const auto it = m_sectionIndex.find(section.trimmed());
  if (it == m_sectionIndex.end()) return;
  Section &s = m_sections[it->second];
  const auto visitLine = [&visit](QStringView line) {
    QStringView key, value;
    if (parseKeyLine(line, &key, &value)) visit(key, value);
  };
  if (s.parsed) {
    for (const QString &line : s.lines) visitLine(line);
  } else {
    forEachLine(textOf(s), visitLine);
  }
}

bool SettingsStore::close() {
  m_closed = true;
  // An unchanged store writes nothing, even when the file was refused at load.
  if (!m_dirty) return true;
  // A section never parsed goes back as its lines were read.
  QStringList lines;
  for (size_t i = 0; i < m_sections.size(); ++i) {
    Section &s = m_sections[i];
    if (i > 0) lines.append(s.header);
    if (s.parsed) {
      lines.append(s.lines);
    } else {
      forEachLine(textOf(s), [&lines](QStringView line) { lines.append(line.toString()); });
    }
  }
  const auto fail = [this](const QString &reason) {
    m_error = writeFailure(m_path, reason);
    return false;
  };
  // An existing file that could not be read is never replaced. m_dirty stays true, so a later
  // close() refuses again.
  if (!m_loadReason.isEmpty()) return fail(m_loadReason + tr(", il est laissé tel quel"));
  TextCodec::Encoding encoding = m_encoding;
  const FileWrite written = writeFileAtomically(m_path, TextCodec::encodeLines(lines, &encoding));
  if (!written.ok) return fail(written.reason);
  // encodeLines may pick another encoding for text the old one cannot hold, and later closes keep
  // that choice.
  m_encoding = encoding;
  m_dirty = false;
  return true;
}
