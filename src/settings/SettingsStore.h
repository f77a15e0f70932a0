#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <functional>
#include <unordered_map>
#include <vector>

#include "settings/TextCodec.h"

// An INI-style settings file with the semantics of Windows private-profile
// files: section and key names compared without regard to case, values read
// without surrounding blanks, the first of duplicated sections or keys wins,
// and a missing file, section or key reads as the caller's default.
//
// One object is one batch: the constructor reads the file, close() writes it
// back (atomically, and only when something changed). Lines the store does not
// understand, comments and the order of the file are kept as they were, and
// lines it did not change come back byte for byte (TextCodec's encodings).
//
// Reading is cheap for files with long sections: one pass finds the section
// headers, and a section is decoded and its lines parsed when it is first
// looked up or written. A section never touched goes back as it was read.
//
// A file that exists but cannot be read (not a regular file, over 16 MB,
// unreadable) reads as empty; loadError() says so, and close() refuses to
// replace it.
class SettingsStore {
  Q_DECLARE_TR_FUNCTIONS(SettingsStore)

 public:
  explicit SettingsStore(QString filePath);
  ~SettingsStore();
  SettingsStore(const SettingsStore &) = delete;
  SettingsStore &operator=(const SettingsStore &) = delete;

  QString filePath() const { return m_path; }

  QString readString(const QString &section, const QString &key, const QString &defaultValue = {}) const;
  // Optional "-" then decimal digits; anything else (or out of range) reads as the default.
  int readInteger(const QString &section, const QString &key, int defaultValue) const;
  // Any non-zero integer reads as true; a non-integer reads as the default.
  bool readBool(const QString &section, const QString &key, bool defaultValue) const;

  void writeString(const QString &section, const QString &key, const QString &value);
  void writeInteger(const QString &section, const QString &key, int value);
  void writeBool(const QString &section, const QString &key, bool value);

  bool keyExists(const QString &section, const QString &key) const;
  bool sectionExists(const QString &section) const;
  void eraseSection(const QString &section);
  void deleteKey(const QString &section, const QString &key);
  // Key names of a section in file order (first occurrences only).
  QStringList keys(const QString &section) const;
  // Every line of the first section of that name that holds a key, in file
  // order, as its key and value without surrounding blanks. A repeated key
  // comes again: its first line is the one that counts. A long section read
  // once is read this way without being parsed. The views stay valid while
  // the store is not changed.
  void forEachKeyLine(const QString &section,
                      const std::function<void(QStringView key, QStringView value)> &visit) const;

  // Writes the file when it changed. On failure returns false and error() says why.
  [[nodiscard]] bool close();
  QString error() const { return m_error; }
  // Empty when the file was read or is absent; otherwise a French message
  // naming the file, its reason, and that the defaults apply.
  QString loadError() const { return m_loadError; }

  // The message of a settings file that could not be written, for `reason`.
  static QString writeFailure(const QString &path, const QString &reason);

  // Strict integer parsing shared with the callers that keep integers as text.
  static bool parseInteger(const QString &text, int *value);

 private:
  // Names compared as Windows does, without regard to case.
  struct NameHash {
    size_t operator()(QStringView name) const noexcept;
  };
  struct NameEqual {
    bool operator()(QStringView a, QStringView b) const noexcept;
  };
  template <typename T>
  using NameIndex = std::unordered_map<QString, T, NameHash, NameEqual>;

  struct Section {
    QString name;    // as written in the file, without blanks; empty for the lines before the first section
    QString header;  // the header line as it stands in the file
    qsizetype textBegin = 0;  // its lines in m_bytes, header excluded
    qsizetype textEnd = 0;
    QString text;  // those bytes decoded, while not parsed
    bool decoded = false;
    bool parsed = false;
    QStringList lines;        // once parsed
    NameIndex<int> keyIndex;  // key -> line of its first occurrence, once parsed
    void reindex();
  };

  void load();
  void findSections();
  QString decode(qsizetype begin, qsizetype end) const;
  QStringView textOf(Section &section) const;
  Section &parsed(Section &section) const;
  Section *findSection(const QString &section) const;
  Section &sectionForWrite(const QString &section);
  void reindexSections();
  const QString *rawValue(const QString &section, const QString &key) const;

  QString m_path;
  QByteArray m_bytes;         // the file as read, decoded section by section on demand
  qsizetype m_textStart = 0;  // after a byte order mark
  // The encoding of m_bytes; m_encoding, that of the file written, may change at a close.
  TextCodec::Encoding m_readEncoding = TextCodec::Encoding::Windows1252;
  // Sections are parsed by the const look-ups too; m_sections[0] holds the lines before any section.
  mutable std::vector<Section> m_sections;
  NameIndex<size_t> m_sectionIndex;  // name -> first section of that name
  TextCodec::Encoding m_encoding = TextCodec::Encoding::Windows1252;
  bool m_dirty = false;
  bool m_closed = false;
  QString m_error;
  QString m_loadError;
  QString m_loadReason;  // why an existing file was not read
};
