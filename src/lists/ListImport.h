#pragma once

#include <QList>
#include <QStringList>

#include "base/Prompts.h"
#include "lists/ListTexts.h"

class Sounds;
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

// The checks of an amount file, line by line in order: a line over 8
// characters is shown and goes on; over 10 characters, or holding anything
// but digits and commas, refuses the whole file.
struct ImportMessage {
  PromptIcon icon = PromptIcon::Warning;
  QString text;
};
struct AmountImportCheck {
  QList<ImportMessage> messages;  // in the order they are shown
  bool accepted = true;
};
AmountImportCheck checkAmountImport(const ImportFile &file);

// Imports a chosen file into a list, messages and sound included. Returns
// whether the list took its lines; a refused file leaves the list as it was.
bool importIntoList(ListKind kind, const QString &path, KeptLists &lists, Prompts &prompts, Sounds &sounds);

// Empties a list once the user typed "accord" or "ACCORD"; an empty answer
// asks again, Cancel does nothing. Returns whether the list was emptied.
bool emptyListOnConfirmation(ListKind kind, KeptLists &lists, Prompts &prompts, Sounds &sounds, bool muted);

// The list of a kind.
QStringList &listOf(ListKind kind, KeptLists &lists);
