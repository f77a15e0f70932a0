#pragma once

#include <QString>
#include <optional>

// What the command line's journal export does once its arguments are read.
namespace JournalCsvCommand {

enum Status { Done = 0, WriteFailed = 1, Refused = 2 };

struct [[nodiscard]] Outcome {
  int status = Done;
  QString message;  // French, one line: the file written, or why nothing was
};

// The layout an option's text names (1 to 6, 77); nothing for any other text.
std::optional<int> layoutNamed(const QString &text);
// Streams the CSV of the journal at journalPath into csvPath in a layout (see
// writeJournalCsv): Done, Refused when the journal is absent, unreadable or
// of the wrong structure (csvPath is left as it was), WriteFailed otherwise.
Outcome exportCsv(const QString &journalPath, const QString &csvPath, int layout);

}  // namespace JournalCsvCommand
