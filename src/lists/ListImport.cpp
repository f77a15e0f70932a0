/*
 * Reads a text file chosen for import into one of the two kept lists, checks it line by line, and
 * merges its lines into that list, returning what to tell the user. readImportFile turns a path
 * into decoded lines or a French error text. importIntoList then runs checkAmountImport for
 * amounts, or the invisible-character check for beneficiaries, and changes the list only when
 * every line passes. emptyListOnConfirmation asks through the given callback until it gets a
 * non-empty answer or a cancel, and clears the list only on the confirming word.
 */
#include "lists/ListImport.h"

#include <QCoreApplication>
#include <algorithm>
#include <cerrno>

#include "base/FaultDigest.h"
#include "base/FileErrors.h"
#include "base/FileRead.h"
#include "base/InvisibleCharacters.h"
#include "lists/KeptLists.h"
#include "lists/ListOrder.h"
#include "settings/TextCodec.h"

namespace {

// Line lengths in characters, commas included: a 9- or 10-character line warns and an 11-character
// line refuses; e.g. "123456789" warns and "12345678901" refuses.
constexpr qsizetype kWarnAbove = 8;
constexpr qsizetype kRefuseAbove = 10;

// Only ASCII digits and the comma pass, so a dot, a space or a minus sign refuses the line; an
// empty line holds nothing and passes.
bool allowedInAmount(QChar c) {
  return (c >= u'0' && c <= u'9') || c == u',';
}

}  // namespace

ImportFile readImportFile(const QString &path) {
  ImportFile file;
  const FileRead read = readRegularFile(path, ImportFile::SizeLimit);
  if (!read.ok()) {
    // A missing file gets the system text for ENOENT; any other failure keeps the reason the read
    // gave.
    const QString reason =
        read.status == FileRead::Status::Missing ? FileErrors::reasonForErrno(ENOENT) : read.reason;
    file.error = ListTexts::unreadableImport(path, reason);
    return file;
  }
  // A single NUL byte is enough to refuse the file, and the test runs on the raw bytes before any
  // decoding.
  if (read.bytes.contains('\0')) {
    file.error = ListTexts::unreadableImport(path, ListTexts::notTextReason());
    return file;
  }
  file.text = TextCodec::decode(read.bytes);
  file.lines = TextCodec::splitLines(file.text);
  // ok is set only here, so each early return leaves it false with error filled in.
  file.ok = true;
  return file;
}

namespace {

// Why a line of an amount file refuses the whole file; empty when it passes.
QString refusalOf(const QString &line) {
  // Length is tested before the characters, so a line that is both too long and holds a forbidden
  // character is told as too long.
  if (line.size() > kRefuseAbove) return ListTexts::tooManyDigitsReason(line);
  for (const QChar c : line) {
    if (!allowedInAmount(c)) return ListTexts::forbiddenCharacterReason(c, line);
  }
  return {};
}

// The file as quoted by the message of its one refused character: whole when
// short, else its first lines.
QString quotedFile(const ImportFile &file) {
  constexpr qsizetype kWholeLines = 20;
  constexpr qsizetype kWholeCharacters = 2000;
  // Both limits must hold; e.g. 5 lines of 500 characters pass the line count but not the 2000
  // characters, and get the excerpt.
  if (file.lines.size() <= kWholeLines && file.text.size() <= kWholeCharacters) return file.text;
  return FaultDigest::excerpt(file.lines, kWholeLines);
}

// The message of a file with refused lines: the one line's own message, or
// the first lines with their reasons and how many in all.
ImportMessage refusedMessage(const ImportFile &file, const QList<qsizetype> &refused,
                             const QStringList &reasons) {
  // A single refused line is told with its own message, tested in the same order as refusalOf; a
  // short refused line always holds a disallowed character, so find_if below never returns the
  // end.
  if (refused.size() == 1) {
    const QString &line = file.lines.at(refused.first());
    if (line.size() > kRefuseAbove) {
      return {PromptIcon::Error, ListTexts::tooLongAmountError(FaultDigest::quoted(line))};
    }
    const auto bad = std::find_if(line.cbegin(), line.cend(), [](QChar c) { return !allowedInAmount(c); });
    return {PromptIcon::Error, ListTexts::forbiddenCharacterError(*bad, quotedFile(file))};
  }
  // With two or more refused lines, the labelled reasons are digested by firstOf and the message
  // gives the total count.
  return {PromptIcon::Error,
          ListTexts::refusedAmountLinesError(FaultDigest::firstOf(reasons), refused.size())};
}

}  // namespace

AmountImportCheck checkAmountImport(const ImportFile &file) {
  AmountImportCheck check;
  QList<qsizetype> refused;
  QStringList refusals;
  QStringList warned;
  // Every line is checked with no early stop, so the counts in the messages cover the whole file.
  for (qsizetype i = 0; i < file.lines.size(); ++i) {
    const QString &line = file.lines.at(i);
    if (const QString reason = refusalOf(line); !reason.isEmpty()) {
      refused.append(i);
      refusals.append(FaultDigest::lineLabel(i) + reason);
    } else if (line.size() > kWarnAbove) {
      warned.append(FaultDigest::lineLabel(i) + FaultDigest::quoted(line));
    }
  }
  if (!refused.isEmpty()) {
    check.accepted = false;
    check.messages.append(refusedMessage(file, refused, refusals));
  } else if (warned.size() == 1) {
    // With no refusals the one warned line is the first line over 8 characters, so find_if finds
    // it; it is quoted raw, without its line label.
    const auto line = std::find_if(file.lines.cbegin(), file.lines.cend(),
                                   [](const QString &l) { return l.size() > kWarnAbove; });
    check.messages.append({PromptIcon::Warning, ListTexts::longAmountWarning(*line)});
  } else if (!warned.isEmpty()) {
    check.messages.append(
        {PromptIcon::Warning, ListTexts::longAmountsWarning(FaultDigest::firstOf(warned), warned.size())});
  }
  return check;
}

QStringList &listOf(ListKind kind, KeptLists &lists) {
  return kind == ListKind::Beneficiaries ? lists.beneficiaries : lists.amounts;
}

ToldResult importIntoList(ListKind kind, const QString &path, KeptLists &lists) {
  // The result starts ok with the information beep as its first message, so the beep comes before
  // anything else told, whatever the outcome.
  ToldResult r{true, {UserMessage::cue(Beep::Information)}};
  const ImportFile file = readImportFile(path);
  if (!file.ok) {
    r.messages.push_back(UserMessage::error(ListTexts::importTitle(), file.error));
    r.ok = false;
    return r;
  }
  if (kind == ListKind::Amounts) {
    const AmountImportCheck check = checkAmountImport(file);
    for (const ImportMessage &m : check.messages) {
      r.messages.push_back(UserMessage::box(ListTexts::importTitle(), m.text, m.icon));
    }
    r.ok = check.accepted;
    // Existing entries come before the file's lines, so among equal texts the list's own one is
    // kept; e.g. ["10", "2"] with ["2", "3,5"] gives ["2", "3,5", "10"].
    if (r.ok) lists.amounts = inNumericOrder(withoutDuplicates(lists.amounts + file.lines));
    return r;
  }
  // Stops at the first line with an invisible character and leaves the list unchanged; the message
  // numbers that line from 1.
  for (qsizetype n = 0; n < file.lines.size(); ++n) {
    const QString refusal =
        InvisibleCharacters::refusalOf(file.lines[n], QCoreApplication::translate("ListImport", "la ligne"));
    if (refusal.isEmpty()) continue;
    r.messages.push_back(
        UserMessage::error(ListTexts::importTitle(), ListTexts::refusedLineError(n, refusal)));
    r.ok = false;
    return r;
  }
  // The merged list is sorted by collation with one entry per equal group, so any empty lines of
  // the file leave at most one empty entry.
  lists.beneficiaries = withoutDuplicates(lists.beneficiaries + file.lines);
  return r;
}

ToldResult emptyListOnConfirmation(ListKind kind, KeptLists &lists, const AskText &ask, bool muted) {
  UserMessage question = UserMessage::box(ListTexts::confirmationTitle(),
                                          ListTexts::confirmationQuestion(kind), PromptIcon::None)
                             .afterBeepUnlessMuted(Beep::Information, muted);
  std::optional<QString> answer;
  do {
    // No answer means Cancel: nothing is told and the list is untouched.
    answer = ask(question);
    if (!answer) return {false, {}};
    // An empty answer loops back to the same question, now silent.
    question.beep.reset();  // only the first question beeps
  } while (answer->isEmpty());
  const QString title = ListTexts::messageTitle(kind);
  // untranslated: the word the user types to confirm
  if (*answer != QStringLiteral("accord") && *answer != QStringLiteral("ACCORD")) {
    return {false, {UserMessage::information(title, ListTexts::emptyingRefusedText(kind))}};
  }
  // listOf returns a reference, so this clears the field inside lists itself.
  listOf(kind, lists).clear();
  return {true, {UserMessage::information(title, ListTexts::emptiedText(kind))}};
}
