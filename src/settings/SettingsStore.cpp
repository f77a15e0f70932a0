#include "settings/SettingsStore.h"

#include <QDir>
#include <algorithm>

#include "base/AtomicFile.h"
#include "base/FileRead.h"

namespace {

// "[name]" -> name; other lines give an empty optional.
bool parseSectionHeader(const QString &line, QString *name) {
  const QString trimmed = line.trimmed();
  if (!trimmed.startsWith(u'[')) return false;
  const qsizetype close = trimmed.indexOf(u']');
  if (close < 0) return false;
  *name = trimmed.mid(1, close - 1).trimmed();
  return true;
}

// "key = value" -> key; comments and lines without "=" hold no key.
bool parseKeyLine(const QString &line, QString *key, QString *value) {
  const QString trimmed = line.trimmed();
  if (trimmed.isEmpty() || trimmed.startsWith(u';')) return false;
  const qsizetype eq = trimmed.indexOf(u'=');
  if (eq <= 0) return false;
  *key = trimmed.left(eq).trimmed();
  if (key->isEmpty()) return false;
  if (value) *value = trimmed.mid(eq + 1).trimmed();
  return true;
}

// A value never spans lines: a line break in it would start a new key.
QString singleLine(const QString &value) {
  QString out = value;
  out.replace(u'\r', u' ');
  out.replace(u'\n', u' ');
  return out;
}

}  // namespace

void SettingsStore::Section::reindex() {
  keyIndex.clear();
  QString key;
  for (int i = 0; i < lines.size(); ++i) {
    if (parseKeyLine(lines.at(i), &key, nullptr)) {
      const QString lower = key.toLower();
      if (!keyIndex.contains(lower)) keyIndex.insert(lower, i);
    }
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
  m_sections.push_back(Section{});
  const FileRead read = readRegularFile(m_path);
  if (read.status == FileRead::Status::Refused) {
    m_loadReason = read.reason;
    m_loadError = QStringLiteral(
                      "Le fichier de réglages \"%1\" n'a pas pu être lu : %2.\r\n"
                      "Ondrevo utilise les réglages par défaut et laisse ce fichier tel quel.")
                      .arg(QDir::toNativeSeparators(m_path), read.reason);
  }
  if (read.ok()) {
    const TextCodec::Decoded decoded = TextCodec::decodeDetected(read.bytes);
    m_encoding = decoded.encoding;
    const QStringList lines = TextCodec::splitLines(decoded.text);
    QString name;
    for (const QString &line : lines) {
      if (parseSectionHeader(line, &name)) {
        Section section;
        section.name = name;
        section.header = line;
        m_sections.push_back(std::move(section));
      } else {
        m_sections.back().lines.append(line);
      }
    }
  }
  for (Section &section : m_sections) section.reindex();
  reindexSections();
}

void SettingsStore::reindexSections() {
  m_sectionIndex.clear();
  for (size_t i = 1; i < m_sections.size(); ++i) {
    const QString lower = m_sections[i].name.toLower();
    if (!m_sectionIndex.contains(lower)) m_sectionIndex.insert(lower, i);
  }
}

const SettingsStore::Section *SettingsStore::findSection(const QString &section) const {
  const auto it = m_sectionIndex.constFind(section.trimmed().toLower());
  return it == m_sectionIndex.constEnd() ? nullptr : &m_sections[it.value()];
}

SettingsStore::Section *SettingsStore::findSection(const QString &section) {
  const auto it = m_sectionIndex.constFind(section.trimmed().toLower());
  return it == m_sectionIndex.constEnd() ? nullptr : &m_sections[it.value()];
}

const QString *SettingsStore::rawValue(const QString &section, const QString &key) const {
  const Section *s = findSection(section);
  if (!s) return nullptr;
  const auto it = s->keyIndex.constFind(key.trimmed().toLower());
  if (it == s->keyIndex.constEnd()) return nullptr;
  return &s->lines.at(it.value());
}

QString SettingsStore::readString(const QString &section, const QString &key,
                                  const QString &defaultValue) const {
  const QString *line = rawValue(section, key);
  if (!line) return defaultValue;
  QString k, value;
  parseKeyLine(*line, &k, &value);
  return value;
}

bool SettingsStore::parseInteger(const QString &text, int *value) {
  const QString t = text.trimmed();
  if (t.isEmpty()) return false;
  qsizetype i = t.startsWith(u'-') ? 1 : 0;
  if (i == t.size()) return false;
  for (qsizetype j = i; j < t.size(); ++j) {
    if (t.at(j) < u'0' || t.at(j) > u'9') return false;
  }
  bool ok = false;
  const int v = t.toInt(&ok);
  if (!ok) return false;
  *value = v;
  return true;
}

int SettingsStore::readInteger(const QString &section, const QString &key, int defaultValue) const {
  int v = 0;
  return parseInteger(readString(section, key, {}), &v) ? v : defaultValue;
}

bool SettingsStore::readBool(const QString &section, const QString &key, bool defaultValue) const {
  int v = 0;
  return parseInteger(readString(section, key, {}), &v) ? v != 0 : defaultValue;
}

SettingsStore::Section &SettingsStore::sectionForWrite(const QString &section) {
  if (Section *s = findSection(section)) return *s;
  // A new section goes at the end of the file, after one blank line.
  Section &last = m_sections.back();
  const bool somethingAbove = m_sections.size() > 1 || !last.lines.isEmpty();
  if (somethingAbove && (last.lines.isEmpty() || !last.lines.last().trimmed().isEmpty())) {
    last.lines.append(QString());
  }
  Section fresh;
  fresh.name = section.trimmed();
  fresh.header = u'[' + fresh.name + u']';
  m_sections.push_back(std::move(fresh));
  reindexSections();
  return m_sections.back();
}

void SettingsStore::writeString(const QString &section, const QString &key, const QString &value) {
  Section &s = sectionForWrite(section);
  const QString cleanKey = singleLine(key).trimmed();
  const QString cleanValue = singleLine(value);
  const auto it = s.keyIndex.constFind(cleanKey.toLower());
  if (it != s.keyIndex.constEnd()) {
    QString existing;
    parseKeyLine(s.lines.at(it.value()), &existing, nullptr);
    const QString line = existing + u'=' + cleanValue;
    if (s.lines.at(it.value()) != line) {
      s.lines[it.value()] = line;
      m_dirty = true;
    }
    return;
  }
  // New keys go after the last non-blank line of the section.
  qsizetype at = s.lines.size();
  while (at > 0 && s.lines.at(at - 1).trimmed().isEmpty()) --at;
  s.lines.insert(at, cleanKey + u'=' + cleanValue);
  if (at < s.lines.size() - 1) {
    s.reindex();
  } else {
    s.keyIndex.insert(cleanKey.toLower(), int(at));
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
  const QString lower = section.trimmed().toLower();
  bool erased = false;
  for (size_t i = m_sections.size(); i-- > 1;) {
    if (m_sections[i].name.toLower() == lower) {
      m_sections.erase(m_sections.begin() + qsizetype(i));
      erased = true;
    }
  }
  if (erased) {
    reindexSections();
    m_dirty = true;
  }
}

void SettingsStore::deleteKey(const QString &section, const QString &key) {
  Section *s = findSection(section);
  if (!s) return;
  const auto it = s->keyIndex.constFind(key.trimmed().toLower());
  if (it == s->keyIndex.constEnd()) return;
  s->lines.removeAt(it.value());
  s->reindex();
  m_dirty = true;
}

QStringList SettingsStore::keys(const QString &section) const {
  QStringList out;
  const Section *s = findSection(section);
  if (!s) return out;
  QString key;
  QList<int> rows = s->keyIndex.values();
  std::sort(rows.begin(), rows.end());
  for (const int row : rows) {
    parseKeyLine(s->lines.at(row), &key, nullptr);
    out.append(key);
  }
  return out;
}

bool SettingsStore::close() {
  m_closed = true;
  if (!m_dirty) return true;
  QStringList lines = m_sections.front().lines;
  for (size_t i = 1; i < m_sections.size(); ++i) {
    lines.append(m_sections[i].header);
    lines.append(m_sections[i].lines);
  }
  const auto fail = [this](const QString &reason) {
    m_error = QStringLiteral("Impossible d'écrire le fichier de réglages \"%1\" : %2.")
                  .arg(QDir::toNativeSeparators(m_path), reason);
    return false;
  };
  if (!m_loadReason.isEmpty()) return fail(m_loadReason + QStringLiteral(", il est laissé tel quel"));
  TextCodec::Encoding encoding = m_encoding;
  const FileWrite written = writeFileAtomically(m_path, TextCodec::encodeLines(lines, &encoding));
  if (!written.ok) return fail(written.reason);
  m_encoding = encoding;
  m_dirty = false;
  return true;
}
