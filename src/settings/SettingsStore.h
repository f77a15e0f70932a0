#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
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
// A file that exists but cannot be read (not a regular file, over 16 MB,
// unreadable) reads as empty; loadError() says so, and close() refuses to
// replace it.
class SettingsStore {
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

  // Writes the file when it changed. On failure returns false and error() says why.
  [[nodiscard]] bool close();
  QString error() const { return m_error; }
  // Empty when the file was read or is absent; otherwise a French message
  // naming the file, its reason, and that the defaults apply.
  QString loadError() const { return m_loadError; }

  // Strict integer parsing shared with the callers that keep integers as text.
  static bool parseInteger(const QString &text, int *value);

 private:
  struct Section {
    QString name;                  // as written in the file; empty for the lines before the first section
    QString header;                // the header line as it stands in the file
    QStringList lines;             // lines after the header, header excluded
    QHash<QString, int> keyIndex;  // lower-case key -> line of its first occurrence
    void reindex();
  };

  void load();
  const Section *findSection(const QString &section) const;
  Section *findSection(const QString &section);
  Section &sectionForWrite(const QString &section);
  void reindexSections();
  const QString *rawValue(const QString &section, const QString &key) const;

  QString m_path;
  std::vector<Section> m_sections;        // m_sections[0] holds the lines before any section
  QHash<QString, size_t> m_sectionIndex;  // lower-case name -> first section of that name
  TextCodec::Encoding m_encoding = TextCodec::Encoding::Windows1252;
  bool m_dirty = false;
  bool m_closed = false;
  QString m_error;
  QString m_loadError;
  QString m_loadReason;  // why an existing file was not read
};
