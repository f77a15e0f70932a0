#pragma once

#include <QString>

class Prompts;
class Sounds;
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

// Asks whether the program was just restarted; on Yes makes the next backup.
BackupStep backUp(const Folders &folders, Prompts &prompts, Sounds &sounds);
// The notice before the restart that precedes a backup.
void showRestartNotice(Prompts &prompts, Sounds &sounds, bool muted);

// Asks before a backup replaces the settings file.
bool confirmRestore(Prompts &prompts, const QString &backupName);
// Restores a backup; false, after telling why, when nothing was replaced.
bool restore(const Folders &folders, const QString &backupName, Prompts &prompts);

// Copies the user folder into the desktop's "Ondrevo" folder, asking first
// when that folder exists.
void copyUserFolderToDesktop(const Folders &folders, Prompts &prompts);

QString title();  // "Gestion des sauvegardes..."
QString backupQuestion(const QString &backupName);
QString backupConfirmation(const QString &backupName);

}  // namespace BackupFlow
