/*
 * Makes, checks, restores, renames and deletes the numbered backups of the settings file, and
 * copies a folder tree, each returning an Outcome whose reason is ready to put into a user
 * message. Copies go through copyFileAtomically. A restore first checks that the backup reads as
 * text made only of section, comment, blank or key lines, then copies it over the settings file
 * and records the backup's name under BakIni. restoreBackup can succeed with a reason: the file
 * was replaced but its name was not recorded.
 */
#include "accessories/SettingsBackups.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <vector>

#include "base/AtomicFile.h"
#include "base/FileErrors.h"
#include "base/FileRead.h"
#include "settings/AppSettings.h"
#include "settings/SettingsStore.h"

namespace SettingsBackups {
namespace {

QString notSettingsReason() {
  return QCoreApplication::translate("SettingsBackups",
                                     "ce fichier n'est pas un fichier de réglages d'Ondrevo");
}

QString folderNotMadeReason() {
  return QCoreApplication::translate("SettingsBackups", "le dossier ne peut pas être créé");
}

Outcome done() {
  return {true, {}};
}

Outcome failed(const QString &reason) {
  return {false, reason};
}

// A line of a private-profile file: a section header, a comment, blank, or a
// key before an equals sign.
bool isSettingsLine(const QByteArray &line) {
  const QByteArray trimmed = line.trimmed();
  if (trimmed.isEmpty() || trimmed.startsWith(';') || trimmed.startsWith('#')) return true;
  // A bracketed line needs something between the brackets: "[]" is refused, "[a]" accepted.
  if (trimmed.startsWith('[')) return trimmed.endsWith(']') && trimmed.size() > 2;
  // An equals sign must follow at least one character: "a=1" passes, "=1" and a line without one
  // fail, so any free text rejects the file.
  return trimmed.indexOf('=') > 0;
}

bool isText(const QByteArray &bytes) {
  for (const char c : bytes) {
    const auto byte = static_cast<unsigned char>(c);
    // Tab, CR and LF are the only control bytes allowed; bytes from 0x80 up pass, so 8-bit and
    // UTF-8 text are accepted.
    if (byte < 0x20 && c != '\t' && c != '\r' && c != '\n') return false;
  }
  return true;
}

}  // namespace

QString nextBackupName(const QString &userFolder) {
  const QDir folder(userFolder);
  // Counts up from 1 and returns the first free name: with Tesmar1.bak and Tesmar2.bak present it
  // gives Tesmar3.bak, and a gap left by a deleted Tesmar1.bak is reused first.
  for (int n = 1;; ++n) {
    QString name = QStringLiteral("Tesmar%1.bak").arg(n);
    // exists follows links, so a link to nothing reads as absent; isSymLink keeps its name from
    // being taken.
    if (!QFileInfo::exists(folder.filePath(name)) && !QFileInfo(folder.filePath(name)).isSymLink())
      return name;
  }
}

QStringList backupNames(const QString &userFolder) {
  QStringList names;
  // Hidden files are included and names are sorted as text, so Tesmar10.bak comes before
  // Tesmar2.bak; the .bak suffix matches in any case.
  const QFileInfoList entries = QDir(userFolder).entryInfoList(QDir::Files | QDir::Hidden, QDir::Name);
  for (const QFileInfo &entry : entries) {
    if (entry.suffix().compare(QLatin1String("bak"), Qt::CaseInsensitive) == 0)
      names.append(entry.fileName());
  }
  return names;
}

Outcome makeBackup(const QString &settingsFile, const QString &backupFile) {
  const FileWrite copied = copyFileAtomically(settingsFile, backupFile, AtomicFile::Existing::Keep);
  return {copied.ok, copied.reason};
}

Outcome checkSettingsFile(const QString &path) {
  const FileRead read = readRegularFile(path);
  // A missing file gets the usual no-such-file reason rather than the read's own text.
  if (read.status == FileRead::Status::Missing) return failed(FileErrors::reasonForErrno(ENOENT));
  if (!read.ok()) return failed(read.reason);
  if (!isText(read.bytes)) return failed(notSettingsReason());
  // Split on LF only; the CR of a CRLF line is removed by trimmed in isSettingsLine.
  for (const QByteArray &line : read.bytes.split('\n')) {
    if (!isSettingsLine(line)) return failed(notSettingsReason());
  }
  return done();
}

Outcome restoreBackup(const QString &backupFile, const QString &settingsFile) {
  // Nothing is copied unless the backup passes the check, so a file that fails it never replaces
  // the settings.
  Outcome checked = checkSettingsFile(backupFile);
  if (!checked.ok) return checked;
  const FileWrite copied = copyFileAtomically(backupFile, settingsFile);
  if (!copied.ok) return failed(copied.reason);
  // The copy is done; from here only the BakIni entry naming the backup is written into the
  // restored file.
  SettingsStore store(settingsFile);
  AppSettings named;
  named.setText(Key::BakIni, QFileInfo(backupFile).fileName());
  named.writeKey(store, Key::BakIni);
  // The settings are restored by now; only the name of their backup is missing.
  if (!store.close()) return {true, store.error()};
  return done();
}

Outcome renameBackup(const QString &backupFile, const QString &newName) {
  const QString name = newName.trimmed();
  // Blanks around the name are dropped first; an empty name, "." or "..", and any slash are
  // refused, so the name stays a plain name in the backup's own folder.
  if (name.isEmpty() || name == u'.' || name == QLatin1String("..") || name.contains(u'/'))
    return failed(QCoreApplication::translate("SettingsBackups", "ce nom de fichier n'est pas permis"));
  const QString target = QFileInfo(backupFile).dir().filePath(name);
  // An existing target, or a link at that name, is refused with the file-exists reason before
  // anything is renamed.
  if (QFileInfo::exists(target) || QFileInfo(target).isSymLink())
    return failed(FileErrors::reasonForErrno(EEXIST));
  QFile file(backupFile);
  if (!file.rename(target)) return failed(FileErrors::reasonFor(file));
  return done();
}

Outcome deleteBackup(const QString &backupFile) {
  QFile file(backupFile);
  if (!file.remove()) return failed(FileErrors::reasonFor(file));
  return done();
}

Outcome copyFolder(const QString &source, const QString &target) {
  // The source must be a folder; anything else gets the no-such-file reason.
  if (!QFileInfo(source).isDir()) return failed(FileErrors::reasonForErrno(ENOENT));
  // Everything to copy is listed first, so that a target inside the source
  // does not copy itself.
  std::vector<QFileInfo> entries;
  QDirIterator it(source, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                  QDirIterator::Subdirectories);
  while (it.hasNext()) entries.push_back(it.nextFileInfo());
  const QDir from(source);
  const QDir to(target);
  // The target folder and any missing parents are made first.
  if (!to.mkpath(QStringLiteral("."))) return failed(target + QStringLiteral(" : ") + folderNotMadeReason());
  for (const QFileInfo &entry : entries) {
    // Each entry keeps its place below the target: source/a/b.txt goes to target/a/b.txt.
    const QString copy = to.filePath(from.relativeFilePath(entry.filePath()));
    // Entries that are neither folders nor files, such as a link to nothing, are skipped.
    if (entry.isDir()) {
      if (!QDir().mkpath(copy)) return failed(copy + QStringLiteral(" : ") + folderNotMadeReason());
    } else if (entry.isFile()) {
      const FileWrite copied = copyFileAtomically(entry.filePath(), copy);
      // The first failed file stops the copy; what was already copied stays.
      if (!copied.ok) return failed(entry.filePath() + QStringLiteral(" : ") + copied.reason);
    }
  }
  return done();
}

}  // namespace SettingsBackups
