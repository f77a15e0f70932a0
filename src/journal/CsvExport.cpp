#include "journal/CsvExport.h"

#include <QDir>
#include <QFileInfo>

#include "base/AtomicFile.h"
#include "base/FileRead.h"
#include "settings/AppSettings.h"
#include "settings/SettingsStore.h"
#include "settings/TextCodec.h"

namespace CsvLayout {

int effective(int stored) {
  return (stored >= 1 && stored <= 6) || stored == Compact ? stored : 1;
}

QChar separatorChar(int layout) {
  switch (effective(layout)) {
    case 3:
    case 4:
      return u',';
    case 5:
    case 6:
    case Compact:
      return u'\t';
    default:
      return u';';
  }
}

bool exportsOptionalLine(int layout) {
  const int l = effective(layout);
  return l == Compact || l % 2 == 0;
}

Choice choiceFor(int stored) {
  if (stored < 1 || stored > 6) return {};
  static constexpr Separator kBySeparator[] = {Separator::Semicolon, Separator::Comma, Separator::Tab};
  return {kBySeparator[(stored - 1) / 2], stored % 2 == 0};
}

int fromChoice(const Choice &choice) {
  const int base = choice.separator == Separator::Semicolon ? 1
                   : choice.separator == Separator::Comma   ? 3
                                                            : 5;
  return base + (choice.optionalLine ? 1 : 0);
}

}  // namespace CsvLayout

int readCsvLayout(const QString &settingsFile) {
  const SettingsStore store(settingsFile);
  const SettingDef &def = AppSettings::definition(Key::Csv);
  return store.readInteger(QString::fromUtf16(def.section), QString::fromUtf16(def.name), 0);
}

bool writeCsvLayout(const QString &settingsFile, int layout, QString *error) {
  SettingsStore store(settingsFile);
  const SettingDef &def = AppSettings::definition(Key::Csv);
  store.writeInteger(QString::fromUtf16(def.section), QString::fromUtf16(def.name), layout);
  if (store.close()) return true;
  if (error) *error = store.error();
  return false;
}

namespace {

QString removeFirst(QString text, const QString &label, Qt::CaseSensitivity cs = Qt::CaseSensitive) {
  const qsizetype at = text.indexOf(label, 0, cs);
  if (at >= 0) text.remove(at, label.size());
  return text;
}

QString removeAll(QString text, QChar c) {
  return text.remove(c);
}

// The line that closes a record. Only lines that begin with "Date" count: a
// beneficiary, place or optional line that merely contains the word is data.
bool closesRecord(const QString &line) {
  qsizetype i = 0;
  while (i < line.size() && line.at(i).isSpace()) ++i;
  return QStringView(line).mid(i).startsWith(u"Date");
}

struct Record {
  QString date, place, beneficiary, amount, cheque, account, optionalLine;
};

Record recordBefore(const QStringList &lines, qsizetype at, bool withOptional) {
  Record r;
  r.date = removeFirst(lines.at(at), QStringLiteral("Date :"), Qt::CaseInsensitive);
  r.place = removeFirst(lines.at(at - 1), QStringLiteral("Lieu :"));
  r.beneficiary = removeFirst(removeAll(lines.at(at - 2), u','), QStringLiteral("Bénéficiaire :"));
  r.amount =
      removeFirst(removeAll(lines.at(at - 3), u'.'), QStringLiteral("Somme en EUROS :"), Qt::CaseInsensitive);
  r.cheque = removeFirst(lines.at(at - 6), QStringLiteral("Chèque n°"));
  r.account = removeFirst(lines.at(at - 7), QStringLiteral("Compte"));
  if (withOptional) {
    r.optionalLine = removeAll(
        removeAll(removeFirst(lines.at(at - 8), QStringLiteral("Ligne optionnelle :")), u','), u';');
  }
  return r;
}

void appendRecord(QStringList &out, const Record &r, int number, int layout) {
  const QChar s = CsvLayout::separatorChar(layout);
  const QString n = QStringLiteral("N° ") + QString::number(number);
  const QString amount = u'"' + r.amount + u'"';
  if (layout == CsvLayout::Compact) {
    out.append(n + s + r.date + s + r.cheque + s + r.beneficiary + s + amount + s + r.optionalLine);
    return;
  }
  out.append(n + s + r.date + s + r.place + s + r.account + s + r.cheque + s + r.beneficiary + s + amount);
  if (CsvLayout::exportsOptionalLine(layout)) out.append(s + r.optionalLine);
}

}  // namespace

std::optional<QStringList> csvLines(const QStringList &journalLines, int storedLayout) {
  const int layout = CsvLayout::effective(storedLayout);
  const bool withOptional = CsvLayout::exportsOptionalLine(layout);
  const bool compact = layout == CsvLayout::Compact;
  const QChar s = CsvLayout::separatorChar(layout);

  QStringList out{CsvTexts::header(layout), QString()};
  // A record needs its 7 (8 with the optional line) lines above its date line;
  // a "Date" higher up (a hand edit) closes nothing.
  const qsizetype firstEnd = withOptional ? 8 : 7;
  int number = 0;
  for (qsizetype at = firstEnd; at < journalLines.size(); ++at) {
    if (!closesRecord(journalLines.at(at))) continue;
    if (withOptional && !journalLines.at(at - 8).contains(QStringLiteral("optionnelle"))) return std::nullopt;
    appendRecord(out, recordBefore(journalLines, at, withOptional), ++number, layout);
  }
  out.append(QString(compact ? 4 : 6, s) + QString(19, u'_'));
  out.append(QString(compact ? 3 : 5, s) + QString(42, u' ') + QStringLiteral("Total à effectuer :"));
  return out;
}

QByteArray csvBytes(const QStringList &lines) {
  TextCodec::Encoding encoding = TextCodec::Encoding::Windows1252;
  return TextCodec::encodeLines(lines, &encoding);
}

bool writeCsv(QIODevice &device, const QStringList &lines) {
  const QByteArray bytes = csvBytes(lines);
  qint64 done = 0;
  while (done < bytes.size()) {
    const qint64 n = device.write(bytes.constData() + done, bytes.size() - done);
    if (n <= 0) return false;
    done += n;
  }
  return true;
}

CsvExportStatus exportCsv(const JournalPlace &place, const QString &desktopFolder, int storedLayout,
                          bool soundsMuted, Prompts &prompts, Sounds &sounds) {
  const QString source = place.filePath();
  if (source.isEmpty()) return CsvExportStatus::NoJournal;  // no format: no journal to export
  const FileRead journal = readRegularFile(source);
  if (journal.status == FileRead::Status::Refused) {
    prompts.error(CsvTexts::writeErrorTitle(), JournalTexts::readError(source, journal.reason));
    return CsvExportStatus::NoJournal;
  }
  if (!journal.ok()) {
    sounds.beep(Beep::Information);
    prompts.information(CsvTexts::absentTitle(), JournalTexts::notYetCreated());
    return CsvExportStatus::NoJournal;
  }
  const QString csvName = place.csvName();
  const QString target = desktopFolder + u'/' + csvName;
  if (QFileInfo::exists(target) &&
      !prompts.confirm(CsvTexts::overwriteTitle(), CsvTexts::overwriteQuestion(csvName))) {
    return CsvExportStatus::Cancelled;
  }

  const std::optional<QStringList> lines =
      csvLines(TextCodec::splitLines(TextCodec::decode(journal.bytes)), storedLayout);
  if (!lines) {
    prompts.error(CsvTexts::structureErrorTitle(), CsvTexts::structureError());
    return CsvExportStatus::StructureError;
  }

  QDir().mkpath(desktopFolder);
  const FileWrite written = writeFileAtomically(target, csvBytes(*lines));
  if (!written.ok) {
    prompts.error(CsvTexts::writeErrorTitle(),
                  CsvTexts::writeError(QDir::toNativeSeparators(target), written.reason));
    return CsvExportStatus::WriteFailed;
  }
  reportCsvExported(csvName, soundsMuted, prompts, sounds);
  return CsvExportStatus::Exported;
}

void reportCsvExported(const QString &csvName, bool soundsMuted, Prompts &prompts, Sounds &sounds) {
  if (!soundsMuted) sounds.beep(Beep::Information);
  prompts.notice(CsvTexts::successTitle(), CsvTexts::success(csvName), CsvTexts::NoticeMilliseconds);
}

namespace CsvTexts {

QString absentTitle() {
  return QStringLiteral("JOURNAL ABSENT...");
}

QString overwriteQuestion(const QString &csvName) {
  return QStringLiteral(
             "Un fichier CSV portant le même nom que celui allant être généré,\r\n"
             "est déjà présent sur votre Bureau :\r\n\r\n") +
         csvName + QStringLiteral("\r\n\r\n") +
         QStringLiteral("Vous pouvez cliquer sur \"NON\" afin d'annuler cette opération.") +
         QStringLiteral("\r\n\r\n") + QStringLiteral("DÉSIREZ-VOUS TOUT DE MÊME ÉCRASER CE FICHIER CSV ?");
}

QString overwriteTitle() {
  return QStringLiteral("Fichier déjà présent sur votre Bureau...");
}

QString structureError() {
  return QStringLiteral(
      "La structure de ce journal des écritures, n'est pas conforme.\r\n\r\n"
      "Vérifiez s'il existe bien partout, la structure suivante :\r\n\r\n"
      "  Ligne optionnelle : ...\r\n"
      "  Compte ...\r\n"
      "  Chèque n° ...\r\n"
      "               IMPRIMÉ SUR CE CHÈQUE\r\n"
      "  *** Somme en LETTRES ...***\r\n\r\n"
      "Sinon, ajoutez les lignes manquantes juste au dessus de la ligne\r\n"
      "\"*** Somme en LETTRES ...***\".\r\n\r\n"
      "Les écritures datant de jusqu'à avril 2006, produisent cette erreur.\r\n"
      "Car l'ajout de la ligne optionnelle, n'existe que depuis la version 1.5.\r\n\r\n"
      "Ou bien choisissez l'option sans ajout de cette ligne optionnelle,\r\n"
      "auquel cas ; vous n'obtiendrez plus ce type d'erreur.");
}

QString structureErrorTitle() {
  return QStringLiteral("ERREUR STRUCTURE TEXTE");
}
QString successTitle() {
  return QStringLiteral("Ondrevo - Gestion d'exportation...");
}

QString success(const QString &csvName) {
  return QStringLiteral("CONFIRMATION DE CRÉATION\r\n\r\nLe fichier classeur CSV nommé \"") + csvName +
         QStringLiteral("\" ") + QStringLiteral("vient d'être généré avec succès.") +
         QStringLiteral("\r\n\r\n") + QStringLiteral("Ce fichier est disposé sur votre bureau.");
}

QString writeError(const QString &path, const QString &reason) {
  return QStringLiteral("Le fichier CSV suivant n'a pas pu être écrit :\r\n") + path +
         (reason.isEmpty() ? QString() : QStringLiteral("\r\nCause : ") + reason + u'.') +
         QStringLiteral(
             "\r\n\r\nVérifiez la place libre sur le disque et les droits d'écriture de ce dossier.");
}

QString writeErrorTitle() {
  return QStringLiteral("Exportation CSV...");
}

QString header(int layout) {
  if (CsvLayout::effective(layout) == CsvLayout::Compact) {
    return QStringLiteral("ECRITURE\tDATE\tCHÈQUE N°\tBÉNÉFICIAIRE\tSOMME EN EUROS\tLIGNE OPTIONNELLE");
  }
  QString h =
      QStringLiteral("ECRITURE;DATE;LIEU;BANQUE & NUMÉRO DE COMPTE;CHÈQUE N°;BÉNÉFICIAIRE;SOMME EN EUROS");
  return h.replace(u';', CsvLayout::separatorChar(layout));
}

QString groupCaption(const QString &displayName) {
  return QStringLiteral(" Fichier CSV sur format : ") + displayName + u' ';
}

}  // namespace CsvTexts
