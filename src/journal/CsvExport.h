#pragma once

#include <QIODevice>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

#include "base/UserMessage.h"
#include "journal/Journal.h"

// CSV layouts ("SHOW" / "Csv"): 1 to 6 pair a separator with the optional line
// or not; 77 is the compact tab-separated set with the optional line.
namespace CsvLayout {
inline constexpr int Compact = 77;

enum class Separator { Semicolon, Comma, Tab };

struct Choice {
  Separator separator = Separator::Semicolon;
  bool optionalLine = false;
  bool operator==(const Choice &) const = default;
};

// The layout actually exported: 1 to 6 and 77 as they are, anything else 1.
int effective(int stored);
QChar separatorChar(int layout);
bool exportsOptionalLine(int layout);
// What the journal window shows for a stored value (absent or 77: ";" without optional line).
Choice choiceFor(int stored);
// The value the window writes for a choice (1 to 6).
int fromChoice(const Choice &choice);
}  // namespace CsvLayout

// The stored layout, 0 when the key is absent.
int readCsvLayout(const QString &settingsFile);
// Writes the layout at once; false (and the store's error) when the file could not be written.
[[nodiscard]] bool writeCsvLayout(const QString &settingsFile, int layout, QString *error = nullptr);

// The CSV lines of a journal's lines in a layout; nothing when a layout with
// the optional line meets a record without it (the structure error).
std::optional<QStringList> csvLines(const QStringList &journalLines, int layout);
// The lines with CR LF after each, in Windows-1252, or in UTF-8 with a BOM
// when a character does not fit.
QByteArray csvBytes(const QStringList &lines);
enum class CsvStreamStatus { Written, StructureError, WriteFailed, ReadFailed };
// The CSV of a journal file's bytes, the same as csvBytes(csvLines()) of its
// decoded lines, handed to write() piece by piece as it is made: the journal
// is read once and only its records are decoded, so memory stays bounded
// whatever its size. write() returns false when it fails.
CsvStreamStatus streamCsv(QByteArrayView journalBytes, int layout,
                          const std::function<bool(QByteArrayView)> &write);
// The same from a journal read in pieces of chunkBytes from a device that can
// seek (a file of any size): memory holds a piece and one record.
inline constexpr qsizetype CsvReadChunk = qsizetype(1) << 20;
CsvStreamStatus streamCsv(QIODevice &journal, int layout, const std::function<bool(QByteArrayView)> &write,
                          qsizetype chunkBytes = CsvReadChunk);
// Writes csvBytes() to a device; false when the device fails.
[[nodiscard]] bool writeCsv(QIODevice &device, const QStringList &lines);

enum class CsvFileStatus { Written, JournalMissing, JournalUnreadable, StructureError, WriteFailed };
struct [[nodiscard]] CsvFileResult {
  CsvFileStatus status = CsvFileStatus::Written;
  QString reason;  // French when known, for JournalUnreadable and WriteFailed
};
// Streams the CSV of a journal of any size into a file through AtomicFile:
// the file is replaced only once every byte is checked on the disk, and left
// as it was on a structure error or a failure.
CsvFileResult writeJournalCsv(QIODevice &journal, const QString &csvPath, int layout);
CsvFileResult writeJournalCsv(const QString &journalPath, const QString &csvPath, int layout);

enum class CsvExportStatus { Exported, NoJournal, Cancelled, StructureError, WriteFailed };
struct [[nodiscard]] CsvExportResult {
  CsvExportStatus status = CsvExportStatus::Exported;
  UserMessages messages;  // what to tell the user, the success notice included
};

// The export of the journal that applies to the desktop folder; an existing
// CSV file is replaced only when confirm says so. The CSV file is written
// whole or not at all (AtomicFile), and only then does the success notice end it.
CsvExportResult exportCsv(const JournalPlace &place, const QString &desktopFolder, int storedLayout,
                          bool soundsMuted, const Confirm &confirm);
// The success notice: the information sound unless sounds are off, then the passing window.
UserMessage csvExportedMessage(const QString &csvName, bool soundsMuted);

namespace CsvTexts {
inline constexpr int NoticeMilliseconds = 7010;  // 701 rounds of 10 ms
QString absentTitle();                           // "JOURNAL ABSENT..."
QString overwriteQuestion(const QString &csvName);
QString overwriteTitle();
QString structureError();
QString structureErrorTitle();  // "ERREUR STRUCTURE TEXTE"
QString successTitle();         // "Ondrevo - Gestion d'exportation..."
QString success(const QString &csvName);
QString writeError(const QString &path, const QString &reason = {});  // the reason, French, when known
QString writeErrorTitle();
QString header(int layout);
QString groupCaption(const QString &displayName);  // " Fichier CSV sur format : " + name + " "
}  // namespace CsvTexts
