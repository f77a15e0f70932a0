#pragma once

#include <QList>
#include <QStringList>

#include "base/UserMessage.h"
#include "lists/ListTexts.h"

struct KeptLists;

// A text file given to import: UTF-8 (with or without BOM) or Windows-1252,
// with LF or CR LF line ends. A file over 1 MB, or with NUL bytes, is not
// taken as text.
struct ImportFile {
  static constexpr qint64 SizeLimit = qint64(1024) * 1024;
  bool ok = false;
  QStringList lines;  // empty lines included, none after the last line end
  QString text;       // the whole text, as quoted in messages
  QString error;      // French, when not ok
};
ImportFile readImportFile(const QString &path);

// The checks of an amount file, every line: a line over 8 characters is
// shown and goes on; over 10 characters, or holding anything but digits and
// commas, refuses the whole file. Whatever the number of such lines, one
// message tells them: the refused lines when there are any, else the long ones.
struct ImportMessage {
  PromptIcon icon = PromptIcon::Warning;
  QString text;
};
struct AmountImportCheck {
  QList<ImportMessage> messages;  // none or one
  bool accepted = true;
};
AmountImportCheck checkAmountImport(const ImportFile &file);

// Imports a chosen file into a list, with what to tell the user (the beep
// first). Ok when the list took its lines; a refused file leaves the list as
// it was. A beneficiary line with an invisible character refuses the file.
ToldResult importIntoList(ListKind kind, const QString &path, KeptLists &lists);

// Empties a list once the user typed "accord" or "ACCORD" into ask (the first
// question beeps unless sounds are off); an empty answer asks again, Cancel
// does nothing. Ok when the list was emptied.
ToldResult emptyListOnConfirmation(ListKind kind, KeptLists &lists, const AskText &ask, bool muted);

// The list of a kind.
QStringList &listOf(ListKind kind, KeptLists &lists);
