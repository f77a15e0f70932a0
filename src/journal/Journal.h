#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <optional>

#include "base/Shell.h"
#include "base/UserMessage.h"
#include "journal/Accounts.h"
#include "journal/FormatNames.h"

// Which journal applies: the single "Journal.TXT", or the file of the current
// format and account. The format is kept in both modes (the entry and the
// advance of the cheque number need it); empty when no format is chosen.
struct JournalPlace {
  bool unique = false;  // "JournalUnique"
  QString userFolder;
  std::optional<FormatNames> format;
  int account = 0;

  // "Journal.TXT" or "J_" + code + account + ".TXT"; empty when no journal applies
  // (per-account mode without a format or without an account of that format).
  QString fileName() const;
  QString filePath() const;
  // "JournalUnique.csv" or "Journal" + CSV part + account + ".csv"; empty as above.
  QString csvName() const;
};

// What one entry records, read from the main window's state at the end of a print.
struct JournalEntryData {
  QString timestamp;  // "7 mars 2025 à 09:05:03"
  int week = 1;       // ISO week, 53 written as 1
  int tags = 1;       // fill mode ("PRINT" / "Tags"): 1 identical characters, 2 refused, 3 beneficiary text
  QString optionalLine;
  QString accountNumber;  // the displayed numbers, before the advance
  QString chequeNumber;
  QString line1, line2, line3;  // the words lines as displayed, stars included
  QString currencyPlural;       // "euros"
  QString amountFigures;        // the amount field when it was converted
  QString beneficiary;          // TypedBeneficiary, or the beneficiary of the series line being printed
  QString place;
  QString date;

  // Sets the timestamp (preciseTimestamp) and the week (journalWeekNumber) of the moment given.
  void stamp(const QDateTime &now);
};

// "non, option neutralisée." and the two "oui, ..." texts of the fill modes (0 reads as 1).
QString fillModeText(int tags);
// The amount-in-words lines as the entry writes them: stars and the first space
// of line 1 removed, stars of line 3 only on the three-line format.
QString journalWords(const JournalEntryData &data, FormatId format);
// The 14 lines of one entry, two empty lines first.
QStringList journalEntryLines(const JournalEntryData &data, const FormatNames &format);
// The entry as appended: Windows-1252, CR LF after every line.
QByteArray journalEntryBytes(const JournalEntryData &data, const FormatNames &format);

struct [[nodiscard]] JournalResult {
  enum class Status { Inactive, Skipped, Written, Failed };
  Status status = Status::Inactive;
  QString filePath;
  QString error;          // French, naming the file
  UserMessages messages;  // what to tell the user: the error, or a new journal
  bool ok() const { return status != Status::Failed; }
};

// Appends one entry at the end of the journal that applies, without reading
// the journal (appendToFile: the whole entry or nothing); only an entry with a
// character Windows-1252 lacks, for a Windows-1252 journal, has the journal
// rewritten in UTF-8 through AtomicFile. A new per-account journal is
// announced once its first entry is written. Nothing when the journal is off, or when no journal
// applies. A journal that cannot be read or written is left as it was and
// reported once; no empty file is left behind.
JournalResult appendJournalEntry(bool journalActive, const JournalPlace &place, const JournalEntryData &data);

// The end of a printed front face: the advance of the cheque number of the
// current account, then the journal entry, with what to tell the user of both.
// Not ok when the number could not be stored or the journal could not be
// written; the number is then put back as it was and no entry is left.
ToldResult recordPrint(bool journalActive, const JournalPlace &place, const JournalEntryData &data,
                       AccountSelection &selection, const QString &settingsFile);

// A recorded cheque, as it can be taken back when its print failed.
struct RecordedCheque {
  bool journalActive = false;
  JournalPlace place;
  JournalEntryData entry;
  AccountSelection printed;  // the numbers it was printed under
  QString advancedNumber;    // the cheque number that followed it
};

// Takes back a cheque that did not print. While it is the last one recorded
// (its entry ends the journal and current still shows the number that
// followed it), its entry is removed and its number put back into current
// and the settings file, each by a checked write. Otherwise its entry is
// marked as not printed and the numbers stay. Not ok, with the French error,
// when a write failed; nothing is then changed.
ToldResult takeBackRecord(const RecordedCheque &record, AccountSelection &current,
                          const QString &settingsFile);

class JournalLinesModel;
// Opens the journal that applies in the window's model (newest lines first,
// the rest indexed in the background); nothing when it opened, otherwise what
// to tell (no format, file absent, file unreadable) with the model left empty.
std::optional<UserMessage> openJournalView(const JournalPlace &place, JournalLinesModel &model);
// Opens the journal that applies in the desktop's text editor; an absent file is
// to be told instead. Ok when the shell was asked to open it.
ToldResult openJournal(const JournalPlace &place, Shell &shell);

namespace JournalTexts {
QString windowTitle();                  // "Journal des écritures"
QString activated();                    // "Journal activé"
QString notActivated();                 // "Journal non activé"
QString notYetCreated();                // "Ce journal n'est pas encore créé !"
QString absentAt(const QString &path);  // "Ce journal est absent en :  " + path
QString noFormat();
QString creationMessage(const QString &fileName, const QString &userFolder);
// The reason, French, is added when known.
QString writeError(const QString &fileName, const QString &folder, const QString &reason = {});
QString writeErrorTitle();
// The advanced cheque number could not be stored (the settings file's error):
// the cheque is neither journalled nor advanced.
QString numberStoreError(const QString &storeError, bool journalActive);
QString readError(const QString &path, const QString &reason);  // a journal that exists but cannot be read
QString duplicatesWarning();
QString duplicatesTitle();  // "Gare aux doublons..."
QString manageHelp(const QString &userFolder);
QString manageHelpTitle();
QString activateHelp();
QString activateHelpTitle();
QString openHint();        // hint of the main window's direct button
QString notPrintedMark();  // the line that marks an entry whose cheque did not print
QString takenBack(const QString &chequeNumber);
QString markedNotPrinted(const QString &chequeNumber);
}  // namespace JournalTexts
