/*
 * Turns the result of writeJournalCsv into the command line's outcome: a status code and one
 * French line for the user. The layout handed to exportCsv is expected to come from layoutNamed,
 * which accepts only a layout in its canonical spelling. exportCsv maps each CsvFileStatus to
 * Done, Refused or WriteFailed, and names the files by their absolute native paths.
 */
#include "journal/JournalCsvCommand.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include "journal/CsvExport.h"

namespace JournalCsvCommand {

namespace {

// Paths are shown absolute with the platform's separators, so a relative argument is named as
// resolved against the current directory.
QString shown(const QString &path) {
  return QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
}

// The writer's reason, when it gave one, follows a colon; either way the sentence ends with a full
// stop.
QString withReason(const QString &text, const QString &reason) {
  if (reason.isEmpty()) return text + u'.';
  return text + QStringLiteral(" : ") + reason + u'.';
}

}  // namespace

// Only the canonical spelling of a layout that CsvLayout::effective keeps unchanged is accepted:
// "07" or "+7" parse as 7 but differ from QString::number(7), so they are refused, and so is a
// number that effective() maps to another layout.
std::optional<int> layoutNamed(const QString &text) {
  bool number = false;
  const int layout = text.toInt(&number);
  if (!number || CsvLayout::effective(layout) != layout || text != QString::number(layout))
    return std::nullopt;
  return layout;
}

Outcome exportCsv(const QString &journalPath, const QString &csvPath, int layout) {
  const CsvFileResult written = writeJournalCsv(journalPath, csvPath, layout);
  switch (written.status) {
    case CsvFileStatus::Written:
      return {Done, QCoreApplication::translate("JournalCsvCommand", "Journal « %1 » exporté dans « %2 ».")
                        .arg(shown(journalPath), shown(csvPath))};
    case CsvFileStatus::JournalMissing:
      return {Refused, QCoreApplication::translate("JournalCsvCommand", "le journal « %1 » n'existe pas.")
                           .arg(shown(journalPath))};
    case CsvFileStatus::JournalUnreadable:
      return {Refused, withReason(QCoreApplication::translate("JournalCsvCommand",
                                                              "le journal « %1 » n'a pas pu être lu")
                                      .arg(shown(journalPath)),
                                  written.reason)};
    case CsvFileStatus::StructureError:
      return {Refused,
              QCoreApplication::translate(
                  "JournalCsvCommand",
                  "la structure du journal n'est pas conforme à la disposition %1 (une écriture sans "
                  "« Ligne optionnelle ») ; aucun fichier CSV n'est écrit.")
                  .arg(layout)};
    case CsvFileStatus::WriteFailed:
      break;
  }
  // WriteFailed, and any status the switch does not return for, end here with the CSV file's write
  // error.
  return {WriteFailed, withReason(QCoreApplication::translate("JournalCsvCommand",
                                                              "le fichier CSV « %1 » n'a pas pu être écrit")
                                      .arg(shown(csvPath)),
                                  written.reason)};
}

}  // namespace JournalCsvCommand
