#include "lists/ListImport.h"

#include <cerrno>

#include "base/FileErrors.h"
#include "base/FileRead.h"
#include "base/InvisibleCharacters.h"
#include "lists/KeptLists.h"
#include "lists/ListOrder.h"
#include "settings/TextCodec.h"

namespace {

constexpr qsizetype kWarnAbove = 8;
constexpr qsizetype kRefuseAbove = 10;

bool allowedInAmount(QChar c) {
  return (c >= u'0' && c <= u'9') || c == u',';
}

}  // namespace

ImportFile readImportFile(const QString &path) {
  ImportFile file;
  const FileRead read = readRegularFile(path, ImportFile::SizeLimit);
  if (!read.ok()) {
    const QString reason =
        read.status == FileRead::Status::Missing ? FileErrors::reasonForErrno(ENOENT) : read.reason;
    file.error = ListTexts::unreadableImport(path, reason);
    return file;
  }
  if (read.bytes.contains('\0')) {
    file.error = ListTexts::unreadableImport(path, ListTexts::notTextReason());
    return file;
  }
  file.text = TextCodec::decode(read.bytes);
  file.lines = TextCodec::splitLines(file.text);
  file.ok = true;
  return file;
}

AmountImportCheck checkAmountImport(const ImportFile &file) {
  AmountImportCheck check;
  for (const QString &line : file.lines) {
    if (line.size() > kWarnAbove)
      check.messages.append({PromptIcon::Warning, ListTexts::longAmountWarning(line)});
    if (line.size() > kRefuseAbove) {
      check.messages.append({PromptIcon::Error, ListTexts::tooLongAmountError(line)});
      check.accepted = false;
      return check;
    }
    for (const QChar c : line) {
      if (allowedInAmount(c)) continue;
      check.messages.append({PromptIcon::Error, ListTexts::forbiddenCharacterError(c, file.text)});
      check.accepted = false;
      return check;
    }
  }
  return check;
}

QStringList &listOf(ListKind kind, KeptLists &lists) {
  return kind == ListKind::Beneficiaries ? lists.beneficiaries : lists.amounts;
}

ToldResult importIntoList(ListKind kind, const QString &path, KeptLists &lists) {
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
    if (r.ok) lists.amounts = inNumericOrder(withoutDuplicates(lists.amounts + file.lines));
    return r;
  }
  for (qsizetype n = 0; n < file.lines.size(); ++n) {
    const QString refusal = InvisibleCharacters::refusalOf(file.lines[n], QStringLiteral("la ligne"));
    if (refusal.isEmpty()) continue;
    r.messages.push_back(
        UserMessage::error(ListTexts::importTitle(), ListTexts::refusedLineError(n, refusal)));
    r.ok = false;
    return r;
  }
  lists.beneficiaries = withoutDuplicates(lists.beneficiaries + file.lines);
  return r;
}

ToldResult emptyListOnConfirmation(ListKind kind, KeptLists &lists, const AskText &ask, bool muted) {
  UserMessage question = UserMessage::box(ListTexts::confirmationTitle(),
                                          ListTexts::confirmationQuestion(kind), PromptIcon::None)
                             .afterBeepUnlessMuted(Beep::Information, muted);
  std::optional<QString> answer;
  do {
    answer = ask(question);
    if (!answer) return {false, {}};
    question.beep.reset();  // only the first question beeps
  } while (answer->isEmpty());
  const QString title = ListTexts::messageTitle(kind);
  if (*answer != QStringLiteral("accord") && *answer != QStringLiteral("ACCORD")) {
    return {false, {UserMessage::information(title, ListTexts::emptyingRefusedText(kind))}};
  }
  listOf(kind, lists).clear();
  return {true, {UserMessage::information(title, ListTexts::emptiedText(kind))}};
}
