#include "journal/Journal.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>

#include "amount/DateFields.h"
#include "base/AtomicFile.h"
#include "base/FileErrors.h"
#include "base/FileRead.h"
#include "base/ShellTexts.h"
#include "journal/JournalLinesModel.h"
#include "settings/SettingsStore.h"
#include "settings/TextCodec.h"

namespace {

const QString kTitle = QStringLiteral("Ondrevo");

QString spaces(int n) {
  return QString(n, u' ');
}

// A value is written on its own line: a line break inside it would shift the
// lines the CSV export counts on.
QString oneLine(QString value) {
  for (QChar &c : value) {
    if (c == u'\r' || c == u'\n') c = u' ';
  }
  return value;
}

QString withoutStars(QString line) {
  return line.remove(u'*');
}

QString nativeFolder(const QString &folder) {
  return QDir::toNativeSeparators(folder);
}

}  // namespace

QString JournalPlace::fileName() const {
  if (unique) return QStringLiteral("Journal.TXT");
  if (!format || !format->hasAccount(account)) return {};
  return journalFileName(format->id, account);
}

QString JournalPlace::filePath() const {
  const QString name = fileName();
  return name.isEmpty() ? QString() : userFolder + u'/' + name;
}

QString JournalPlace::csvName() const {
  if (unique) return QStringLiteral("JournalUnique.csv");
  if (!format || !format->hasAccount(account)) return {};
  return csvFileName(format->id, account);
}

void JournalEntryData::stamp(const QDateTime &now) {
  timestamp = preciseTimestamp(now);
  week = journalWeekNumber(now.date());
}

QString fillModeText(int tags) {
  switch (tags) {
    case 2:
      // untranslated: journal line
      return QStringLiteral("non, option neutralisée.");
    case 3:
      // untranslated: journal line
      return QStringLiteral("oui, mode répétition libellé bénéficiaire.");
    default:
      // untranslated: journal line
      return QStringLiteral("oui, mode remplissage caractères identiques.");
  }
}

QString journalWords(const JournalEntryData &data, FormatId format) {
  QString first = withoutStars(data.line1);
  const qsizetype space = first.indexOf(u' ');
  if (space >= 0) first.remove(space, 1);
  const QString third = format == FormatId::CreditAgricole3L ? withoutStars(data.line3) : data.line3;
  return first + withoutStars(data.line2) + third;
}

QStringList journalEntryLines(const JournalEntryData &data, const FormatNames &format) {
  // untranslated: the journal's lines, read back by the CSV export
  return {
      QString(),
      QString(),
      spaces(25) + QStringLiteral("ÉDITÉ LE ") + data.timestamp,
      spaces(35) + QStringLiteral("--  SEMAINE N° ") + QString::number(data.week) + QStringLiteral("  --"),
      QStringLiteral("Activation tags en zone sensible : ") + fillModeText(data.tags),
      QStringLiteral("Ligne optionnelle : ") + oneLine(data.optionalLine),
      QStringLiteral("Compte ") + oneLine(format.displayName) + QStringLiteral(" n° ") +
          oneLine(data.accountNumber),
      QStringLiteral("Chèque n° ") + oneLine(data.chequeNumber),
      spaces(25) + QStringLiteral("IMPRIMÉ SUR CE CHÈQUE :"),
      oneLine(journalWords(data, format.id)),
      QStringLiteral("Somme en ") + oneLine(data.currencyPlural) + QStringLiteral(" : ") +
          oneLine(data.amountFigures),
      QStringLiteral("Bénéficiaire : ") + oneLine(data.beneficiary),
      QStringLiteral("Lieu : ") + oneLine(data.place.left(27)),
      QStringLiteral("Date : ") + oneLine(data.date.left(27)),
  };
}

QByteArray journalEntryBytes(const JournalEntryData &data, const FormatNames &format) {
  return TextCodec::encodeLines(journalEntryLines(data, format));
}

namespace {

JournalResult failed(const JournalPlace &place, const QString &reason) {
  JournalResult r{JournalResult::Status::Failed,
                  place.filePath(),
                  JournalTexts::writeError(place.fileName(), place.userFolder, reason),
                  {}};
  r.messages.push_back(UserMessage::error(JournalTexts::writeErrorTitle(), r.error));
  return r;
}

constexpr qint64 kTailBytes = qint64(64) * 1024;
constexpr qint64 kCopyChunk = qint64(1) << 20;

// Whether an entry joins the journal in UTF-8, told without reading it whole:
// a BOM at its start, or UTF-8 characters in its last bytes (every entry has
// some). Anything else is Windows-1252, as reading the whole journal tells it.
std::optional<bool> writtenInUtf8(QFile &journal) {
  const qint64 size = journal.size();
  const QByteArray head = journal.read(TextCodec::Utf8Bom.size());
  if (!journal.seek(std::max<qint64>(0, size - kTailBytes))) return std::nullopt;
  QByteArray tail = journal.read(kTailBytes);
  if (size > kTailBytes) {  // starts on a character, not inside one
    qsizetype from = 0;
    while (from < tail.size() && from < 4 && (static_cast<unsigned char>(tail.at(from)) & 0xC0) == 0x80)
      ++from;
    tail.remove(0, from);
  }
  const bool ascii = std::all_of(tail.cbegin(), tail.cend(), [](char c) { return c >= 0; });
  QByteArrayView text = tail;
  if (size <= kTailBytes && tail.startsWith(TextCodec::Utf8Bom))
    text = text.sliced(TextCodec::Utf8Bom.size());
  if (!text.isValidUtf8()) return false;
  return head.startsWith(TextCodec::Utf8Bom) || !ascii;
}

// The journal turned whole into UTF-8 with a BOM, then the entry: for an
// entry with a character Windows-1252 lacks. The journal is read in pieces.
FileWrite convertedWithEntry(QFile &journal, const QString &path, const QString &entryText) {
  AtomicFile file(path);
  if (!file.open() || !journal.seek(0) || !file.write(TextCodec::Utf8Bom)) return {false, file.reason()};
  for (;;) {
    const QByteArray piece = journal.read(kCopyChunk);
    if (piece.isEmpty()) break;
    if (!file.write(TextCodec::decodeWindows1252(piece).toUtf8())) return {false, file.reason()};
  }
  if (journal.error() != QFileDevice::NoError) {
    file.discard();
    return {false, FileErrors::reasonFor(journal)};
  }
  if (file.write(entryText.toUtf8()) && file.commit()) return {true, {}};
  return {false, file.reason()};
}

// Adds the entry at the end of the journal without reading what is before
// it. The old bytes stay as they are, unless the entry needs a character
// Windows-1252 lacks: the whole journal then becomes UTF-8 with a BOM.
FileWrite appendEntry(const QString &path, QFile *journal, const QStringList &entry) {
  const QString entryText = entry.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
  const std::optional<bool> utf8 = journal ? writtenInUtf8(*journal) : false;
  if (!utf8) return {false, FileErrors::reasonFor(*journal)};
  if (*utf8) return appendToFile(path, entryText.toUtf8());
  if (TextCodec::fitsWindows1252(entryText))
    return appendToFile(path, TextCodec::encode(entryText, TextCodec::Encoding::Windows1252));
  if (!journal)
    return writeFileAtomically(path, TextCodec::encode(entryText, TextCodec::Encoding::Utf8WithBom));
  return convertedWithEntry(*journal, path, entryText);
}

}  // namespace

JournalResult appendJournalEntry(bool journalActive, const JournalPlace &place,
                                 const JournalEntryData &data) {
  if (!journalActive) return {};
  const QString path = place.filePath();
  if (path.isEmpty() || !place.format) return {JournalResult::Status::Skipped, {}, {}, {}};

  const FileOpen journal = openRegularFile(path);
  if (journal.status == FileRead::Status::Refused) return failed(place, journal.reason);
  const bool created = journal.status == FileRead::Status::Missing;
  // Either the whole entry is added, or the journal stays as it was.
  const FileWrite written = appendEntry(path, journal.file.get(), journalEntryLines(data, *place.format));
  if (!written.ok) return failed(place, written.reason);
  JournalResult r{JournalResult::Status::Written, path, {}, {}};
  if (created && !place.unique) {
    r.messages.push_back(
        UserMessage::information(kTitle, JournalTexts::creationMessage(place.fileName(), place.userFolder))
            .afterBeep(Beep::Information));
  }
  return r;
}

ToldResult recordPrint(bool journalActive, const JournalPlace &place, const JournalEntryData &data,
                       AccountSelection &selection, const QString &settingsFile) {
  // The printed cheque has used its number: it is advanced first, so that an
  // end between the two writes skips a number rather than repeating one. A
  // number that cannot be stored fails the record as a journal that cannot
  // be written does: an entry under a number still stored would come again.
  const QString printedNumber = selection.chequeNumber;
  const FileRead settingsBefore = readRegularFile(settingsFile);
  ToldResult r;
  bool advanced = false;
  if (place.format) {
    ToldResult advance = advanceStoredChequeNumber(selection, *place.format, settingsFile);
    if (!advance.ok) {
      selection.chequeNumber = printedNumber;
      const QString reason = advance.messages.empty() ? QString() : advance.messages.front().text;
      return {false,
              {UserMessage::error(JournalTexts::writeErrorTitle(),
                                  JournalTexts::numberStoreError(reason, journalActive))}};
    }
    advanced = true;
    r.messages = std::move(advance.messages);
  }
  JournalResult entry = appendJournalEntry(journalActive, place, data);
  r.messages.insert(r.messages.end(), entry.messages.begin(), entry.messages.end());
  if (entry.ok()) return r;
  // No entry: the number and the settings file go back to what they were.
  r.ok = false;
  selection.chequeNumber = printedNumber;
  if (!advanced) return r;
  if (settingsBefore.ok()) {
    const FileWrite restored = writeFileAtomically(settingsFile, settingsBefore.bytes);
    if (!restored.ok) {
      r.messages.push_back(
          UserMessage::error(kTitle, SettingsStore::writeFailure(settingsFile, restored.reason)));
    }
  } else if (settingsBefore.status == FileRead::Status::Missing) {
    QFile::remove(settingsFile);
  }
  return r;
}

namespace {

// Why the journal that applies cannot be shown, after trying to read it.
UserMessage viewRefusal(const JournalPlace &place, const QString &path, FileRead::Status status,
                        const QString &reason) {
  if (status == FileRead::Status::Refused)
    return UserMessage::error(kTitle, JournalTexts::readError(path, reason));
  const QString absent =
      place.unique ? JournalTexts::absentAt(QDir::toNativeSeparators(path)) : JournalTexts::notYetCreated();
  return UserMessage::information(kTitle, absent).afterBeep(Beep::Information);
}

UserMessage noFormatMessage() {
  return UserMessage::information(kTitle, JournalTexts::noFormat()).afterBeep(Beep::Information);
}

// The end of a journal from a line's start: enough to hold the entries of
// the last cheques, whatever the journal's size.
constexpr qint64 kTakeBackWindow = qint64(1) << 20;

// The last bytes of a journal, from the start of a line, as read and decoded.
struct JournalTail {
  qint64 start = 0;  // where the tail starts in the file
  QByteArray bytes;
  QString text;  // decoded, without the BOM when the tail starts the file
  bool utf8 = false;
  bool bom = false;  // the tail starts with the file's BOM
};

std::optional<JournalTail> readTail(QFile &journal) {
  const std::optional<bool> utf8 = writtenInUtf8(journal);
  if (!utf8) return std::nullopt;
  JournalTail tail;
  tail.utf8 = *utf8;
  tail.start = std::max<qint64>(0, journal.size() - kTakeBackWindow);
  if (!journal.seek(tail.start)) return std::nullopt;
  tail.bytes = journal.read(kTakeBackWindow);
  if (journal.error() != QFileDevice::NoError) return std::nullopt;
  if (tail.start > 0) {  // from the next line, never inside a character
    const qsizetype lineStart = tail.bytes.indexOf('\n') + 1;
    if (lineStart == 0) {  // one line longer than the window: no entry ends there
      tail.start += tail.bytes.size();
      tail.bytes.clear();
    } else {
      tail.start += lineStart;
      tail.bytes.remove(0, lineStart);
    }
  }
  QByteArrayView text = tail.bytes;
  tail.bom = tail.start == 0 && text.startsWith(TextCodec::Utf8Bom);
  if (tail.bom) text = text.sliced(TextCodec::Utf8Bom.size());
  tail.text = tail.utf8 ? QString::fromUtf8(text) : TextCodec::decodeWindows1252(text);
  return tail;
}

// The tail without the entry when it ends it, or with the entry marked as
// not printed; nothing when the entry is not there.
std::optional<QString> tailTakingBack(QString text, const QString &entryText, bool remove, bool *removed) {
  *removed = remove && text.endsWith(entryText);
  if (*removed) {
    text.chop(entryText.size());
    return text;
  }
  const qsizetype at = text.lastIndexOf(entryText);
  if (at < 0) return std::nullopt;
  text.insert(at + entryText.size(), JournalTexts::notPrintedMark() + QStringLiteral("\r\n"));
  return text;
}

// The tail's text in the journal's own encoding; the mark and the entry were
// written in it, so they fit it.
QByteArray encodedTail(const JournalTail &tail, const QString &text) {
  QByteArray bytes =
      tail.bom ? QByteArray(TextCodec::Utf8Bom.data(), TextCodec::Utf8Bom.size()) : QByteArray();
  bytes += tail.utf8 ? text.toUtf8() : TextCodec::encode(text, TextCodec::Encoding::Windows1252);
  return bytes;
}

// The journal's bytes before `start`, streamed, then `tailBytes`, through a
// checked replacement of the file.
FileWrite replaceTail(QFile &journal, const QString &path, qint64 start, const QByteArray &tailBytes) {
  AtomicFile file(path);
  if (!file.open() || !journal.seek(0)) return {false, file.reason()};
  for (qint64 left = start; left > 0;) {
    const QByteArray piece = journal.read(std::min(left, kCopyChunk));
    if (piece.isEmpty()) break;
    if (!file.write(piece)) return {false, file.reason()};
    left -= piece.size();
  }
  if (journal.error() != QFileDevice::NoError || journal.pos() != start) {
    file.discard();
    return {false, journal.error() != QFileDevice::NoError ? FileErrors::reasonFor(journal)
                                                           : FileErrors::incompleteWrite()};
  }
  if (file.write(tailBytes) && file.commit()) return {true, {}};
  return {false, file.reason()};
}

}  // namespace

ToldResult takeBackRecord(const RecordedCheque &record, AccountSelection &current,
                          const QString &settingsFile) {
  const bool stillLast = current.account == record.printed.account &&
                         current.accountNumber == record.printed.accountNumber &&
                         current.chequeNumber == record.advancedNumber;
  const QString path = record.place.filePath();
  bool removed = false;
  bool changed = false;
  // Only the journal's end is read and rewritten: the rest is copied as it is.
  FileOpen journal;
  JournalTail tail;
  if (record.journalActive && record.place.format && !path.isEmpty()) {
    journal = openRegularFile(path);
    if (journal.status == FileRead::Status::Refused)
      return {false, {failed(record.place, journal.reason).messages}};
    const QString entryText =
        journalEntryLines(record.entry, *record.place.format).join(QStringLiteral("\r\n")) +
        QStringLiteral("\r\n");
    if (journal.ok()) {
      const std::optional<JournalTail> read = readTail(*journal.file);
      if (!read) return {false, {failed(record.place, FileErrors::reasonFor(*journal.file)).messages}};
      tail = *read;
    }
    // After a later cheque, the entry stays, marked.
    const std::optional<QString> after =
        journal.ok() ? tailTakingBack(tail.text, entryText, stillLast, &removed) : std::nullopt;
    if (after) {
      const FileWrite written = replaceTail(*journal.file, path, tail.start, encodedTail(tail, *after));
      if (!written.ok) return {false, {failed(record.place, written.reason).messages}};
      changed = true;
    }
  }
  ToldResult r;
  if (!stillLast || !record.place.format || (changed && !removed)) {
    r.messages.push_back(
        UserMessage::information(kTitle, JournalTexts::markedNotPrinted(record.printed.chequeNumber)));
    return r;
  }
  AccountSelection back = current;
  back.chequeNumber = record.printed.chequeNumber;
  QString error;
  if (!storeChequeNumber(back, *record.place.format, settingsFile, &error)) {
    // The journal goes back as it was, so that entry and number stay together.
    if (changed) (void)replaceTail(*journal.file, path, tail.start, tail.bytes);
    return {false, {UserMessage::error(JournalTexts::writeErrorTitle(), error)}};
  }
  current = back;
  r.messages.push_back(
      UserMessage::information(kTitle, JournalTexts::takenBack(record.printed.chequeNumber)));
  return r;
}

std::optional<UserMessage> openJournalView(const JournalPlace &place, JournalLinesModel &model) {
  model.close();
  if (!place.format) return noFormatMessage();
  const QString path = place.filePath();
  if (path.isEmpty()) return viewRefusal(place, path, FileRead::Status::Missing, {});
  const FileOpen opened = model.open(path);
  if (!opened.ok()) return viewRefusal(place, path, opened.status, opened.reason);
  return std::nullopt;
}

ToldResult openJournal(const JournalPlace &place, Shell &shell) {
  const QString path = place.filePath();
  if (path.isEmpty() || !QFileInfo::exists(path)) {
    return {false,
            {UserMessage::information(kTitle, JournalTexts::notYetCreated()).afterBeep(Beep::Information)}};
  }
  if (shell.openDocument(path)) return {true, {}};
  return {false, {UserMessage::error(kTitle, ShellTexts::noProgramFor(path))}};
}

namespace JournalTexts {

QString notPrintedMark() {
  // untranslated: a line of the journal
  return QStringLiteral("*** CHÈQUE NON IMPRIMÉ : le travail d'impression a échoué ***");
}

QString takenBack(const QString &chequeNumber) {
  return QCoreApplication::translate(
             "Journal",
             "Le chèque n° %1 est repris : son écriture est retirée du journal et son "
             "numéro sera utilisé par le prochain chèque.")
      .arg(chequeNumber);
}

QString markedNotPrinted(const QString &chequeNumber) {
  return QCoreApplication::translate(
             "Journal",
             "Un autre chèque a été enregistré depuis : le chèque n° %1 reste au journal, "
             "marqué comme non imprimé, et son numéro n'est pas repris.")
      .arg(chequeNumber);
}

QString windowTitle() {
  return QCoreApplication::translate("Journal", "Journal des écritures");
}
QString activated() {
  return QCoreApplication::translate("Journal", "Journal activé");
}
QString notActivated() {
  return QCoreApplication::translate("Journal", "Journal non activé");
}
QString notYetCreated() {
  return QCoreApplication::translate("Journal", "Ce journal n'est pas encore créé !");
}
QString absentAt(const QString &path) {
  return QCoreApplication::translate("Journal", "Ce journal est absent en :  ") + path;
}

QString noFormat() {
  return QCoreApplication::translate("Journal",
                                     "Il faut au moins sélectionner un format bancaire !\r\n\r\n"
                                     "Lorsque vous éditerez un chèque, ce choix vous sera offert...");
}

QString creationMessage(const QString &fileName, const QString &userFolder) {
  return QCoreApplication::translate("Journal", "Le journal nommé ") + fileName +
         QCoreApplication::translate("Journal",
                                     " vient d'être créé dans le dossier suivant de ce programme :\r\n") +
         nativeFolder(userFolder) + QStringLiteral("\r\n\r\n") +
         QCoreApplication::translate("Journal", "Si vous aviez la version précédente 1.6 d'Ondrevo :") +
         QStringLiteral("\r\n") +
         QCoreApplication::translate(
             "Journal",
             "je vous invite à consulter la question numéro 55 de la Foire Aux Questions ou FAQ...") +
         QStringLiteral("\r\n\r\n") +
         QCoreApplication::translate("Journal", "(La FAQ se trouve en cliquant sur la dernière ") +
         QCoreApplication::translate("Journal", "icône représentant un livre avec point d'interrogation)");
}

QString writeError(const QString &fileName, const QString &folder, const QString &reason) {
  return QCoreApplication::translate("Journal",
                                     "ERREUR D'ÉCRITURE DU JOURNAL DES ÉCRITURES\r\n\r\nLe journal ") +
         fileName +
         QCoreApplication::translate("Journal", " n'a pas pu être écrit dans le dossier suivant :\r\n") +
         nativeFolder(folder) +
         (reason.isEmpty() ? QString()
                           : QCoreApplication::translate("Journal", "\r\nCause : ") + reason + u'.') +
         QCoreApplication::translate(
             "Journal",
             "\r\n\r\nVérifiez la place libre sur le disque et les droits d'écriture de ce dossier.\r\n"
             "Cette écriture n'est pas enregistrée et le numéro de chèque n'a pas été avancé.");
}

QString numberStoreError(const QString &storeError, bool journalActive) {
  return QCoreApplication::translate("Journal", "ERREUR D'ENREGISTREMENT DU NUMÉRO DE CHÈQUE\r\n\r\n") +
         storeError +
         QCoreApplication::translate(
             "Journal",
             "\r\n\r\nVérifiez la place libre sur le disque et les droits d'écriture de ce dossier.\r\n") +
         (journalActive ? QCoreApplication::translate(
                              "Journal",
                              "Cette écriture n'est pas enregistrée au journal et le numéro de chèque "
                              "n'a pas été avancé.")
                        : QCoreApplication::translate("Journal", "Le numéro de chèque n'a pas été avancé."));
}

QString writeErrorTitle() {
  return QCoreApplication::translate("Journal", "Journal des écritures...");
}

QString readError(const QString &path, const QString &reason) {
  return QCoreApplication::translate("Journal", "Le journal \"") + QDir::toNativeSeparators(path) +
         QCoreApplication::translate("Journal", "\" n'a pas pu être lu : ") + reason + u'.';
}

QString duplicatesWarning() {
  return QCoreApplication::translate(
      "Journal",
      "Si l'activation du journal des écritures est effectuée,\r\n"
      "TOUTES les écritures seront enregistrées, même si l'imprimante :\r\n"
      "n'est pas branchée ; si elle manque de papier ou d'encre ; pour toute\r\n"
      "autre raison si elle refuse de démarrer, alors gare aux doublons ! ");
}

QString duplicatesTitle() {
  return QCoreApplication::translate("Journal", "Gare aux doublons...");
}

QString manageHelp(const QString &userFolder) {
  return QCoreApplication::translate(
             "Journal",
             "Permettre directement de :\r\n"
             "Consulter, modifier, écrire, effacer, copier/coller, imprimer le journal des écritures, "
             "suivant ce chemin :\r\n") +
         nativeFolder(userFolder) + QDir::separator();
}

QString manageHelpTitle() {
  return QCoreApplication::translate("Journal", "Gérer le journal des écritures...");
}

QString activateHelp() {
  return QCoreApplication::translate("Journal",
                                     "Activer ou non la possibilité d'enregistrer dans le journal, toutes\r\n"
                                     "les écritures des chèques qui seront éditées au fur et à mesure.");
}

QString activateHelpTitle() {
  return QCoreApplication::translate("Journal", "Activation du journal des écritures...");
}

QString openHint() {
  return QCoreApplication::translate(
      "Journal", "Consulter directement le journal des écritures, sur le format de chèques en cours...");
}

}  // namespace JournalTexts
