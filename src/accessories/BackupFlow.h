#pragma once

#include <QString>

#include "base/UserMessage.h"

struct Folders;

// The conversations of the backup commands: the questions, the passing
// notices and the reports of the backup, the restore and the copy of the user
// folder to the desktop. The files themselves are SettingsBackups' work.
namespace BackupFlow {

constexpr int ConfirmationMilliseconds = 4010;  // 401 pauses of 10 ms
constexpr int RestartNoticeMilliseconds = 7010;

enum class BackupStep {
  Made,           // the backup exists and the user was told
  Failed,         // nothing was made; the user was told why
  RestartWanted,  // the user has not restarted since the last change
};

struct BackupResult {
  BackupStep step = BackupStep::Made;
  UserMessages messages;  // what the user is to be told of the backup
};

// Asks whether the program was just restarted; on Yes makes the next backup.
BackupResult backUp(const Folders &folders, const Confirm &confirm);
// The notice before the restart that precedes a backup.
UserMessage restartNotice(bool muted);

// Asks before a backup replaces the settings file.
bool confirmRestore(const Confirm &confirm, const QString &backupName);
// Restores a backup; not ok, with why, when nothing was replaced.
ToldResult restore(const Folders &folders, const QString &backupName);

// Copies the user folder into the desktop's "Ondrevo" folder, asking first
// when that folder exists; the message tells a failure.
UserMessage copyUserFolderToDesktop(const Folders &folders, const Confirm &confirm);

QString title();  // "Gestion des sauvegardes..."
QString backupQuestion(const QString &backupName);
QString backupConfirmation(const QString &backupName);

}  // namespace BackupFlow
