#pragma once

#include <QString>
#include <QStringList>

// The numbered copies "TesmarN.bak" of the settings file, kept in the user
// folder: made, listed, checked, renamed, deleted and put back in place.
namespace SettingsBackups {

// The outcome of one operation; reason is French and empty on success.
struct [[nodiscard]] Outcome {
  bool ok = false;
  QString reason;
};

// "Tesmar" + N + ".bak" for the smallest N >= 1 not taken in the folder.
QString nextBackupName(const QString &userFolder);

// The regular files of the folder whose extension is ".bak" in any case, sorted.
QStringList backupNames(const QString &userFolder);

// Copies the settings file to a backup name; fails rather than replace a
// file of that name that appeared meanwhile.
Outcome makeBackup(const QString &settingsFile, const QString &backupFile);

// Whether a file can stand as the settings file: a readable regular text
// file whose lines are sections, "key=value" pairs, comments or blank.
Outcome checkSettingsFile(const QString &path);

// Replaces the settings file with a checked backup, then names that backup
// under "BakIni" in the restored file. Each step replaces the whole file at
// once; a backup that is not a settings file is refused before either. When
// only the naming fails, the outcome is ok with a reason.
Outcome restoreBackup(const QString &backupFile, const QString &settingsFile);

// A backup renamed within its folder; never over an existing file.
Outcome renameBackup(const QString &backupFile, const QString &newName);
Outcome deleteBackup(const QString &backupFile);

// Copies a folder with all its content into a new or existing folder,
// replacing files of the same name. Stops at the first failure.
Outcome copyFolder(const QString &source, const QString &target);

}  // namespace SettingsBackups
