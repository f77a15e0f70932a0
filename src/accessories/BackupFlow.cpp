/*
 * Builds the translated questions, notices and error reports of the backup, restore and
 * desktop-copy commands, and drives each command through the caller's confirm callable and
 * SettingsBackups. backUp picks the next free backup name first, asks whether the program was just
 * restarted, and only on Yes copies the settings file into the user folder; a No gives
 * RestartWanted so the caller can show restartNotice and restart. confirmRestore only asks and
 * restore only acts, so the caller must ask first. Each call hands its messages back to the
 * caller, and every failure message ends with the reason SettingsBackups gave.
 */
#include "accessories/BackupFlow.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include "accessories/SettingsBackups.h"
#include "base/Folders.h"

namespace BackupFlow {
namespace {

QString restoreTitle() {
  return QCoreApplication::translate("BackupFlow", "Restauration d'un fichier de sauvegarde...");
}

QString copyTitle() {
  return QCoreApplication::translate("BackupFlow", "Ondrevo et copie de dossier...");
}

// Wraps a name in double quotes for the messages: Tesmar3.bak is shown as "Tesmar3.bak".
QString quoted(const QString &text) {
  return u'"' + text + u'"';
}

}  // namespace

QString title() {
  return QCoreApplication::translate("BackupFlow", "Gestion des sauvegardes...");
}

// The name sits between two separately translated pieces, so the file name itself is never passed
// through translation and translators see fixed text only.
QString backupQuestion(const QString &backupName) {
  return QCoreApplication::translate("BackupFlow",
                                     " CRÉATION AUTOMATIQUE D'UN FICHIER DE SAUVEGARDE\r\n\r\n"
                                     " Vous allez générer la création du fichier nommé ") +
         quoted(backupName) +
         QCoreApplication::translate(
             "BackupFlow",
             ".\r\n\r\n"
             " Chaque fichier de sauvegarde sera précieusement conservé.\r\n"
             " Aucun de ces fichiers ne seront écrasés, ni supprimés.\r\n"
             " Vous pourrez à votre guise, par la suite choisir ce fichier, ou bien un\r\n"
             " autre disponible en interface \"Restauration des paramètres de réglage\".\r\n"
             " Cette méthode, se veut la plus souple, et pratique possible.\r\n\r\n"
             " IMPORTANT : pour des raisons d'enregistrement des dernières"
             "  modifications apportées au fichier de configuration ; auparavant"
             "  il est indispensable de redémarrer Ondrevo !\r\n\r\n"
             " ONDREVO VIENT-T'IL D'ÊTRE REDÉMARRÉ À CET EFFET ?");
}

QString backupConfirmation(const QString &backupName) {
  return QCoreApplication::translate("BackupFlow",
                                     "CONFIRMATION DE CRÉATION\r\n\r\nLe fichier de sauvegarde nommé ") +
         quoted(backupName) +
         QCoreApplication::translate("BackupFlow", ",\r\nvient d'être généré avec succès.");
}

BackupResult backUp(const Folders &folders, const Confirm &confirm) {
  // Chosen before asking, because the question shows the exact file name that will then be made.
  const QString name = SettingsBackups::nextBackupName(folders.user);
  // No means the user has not restarted since the last change: nothing is written and no message
  // is returned, leaving the restart notice and the restart to the caller.
  if (!confirm(QCoreApplication::translate("BackupFlow", "Sauvegarde non exclusive..."),
               backupQuestion(name)))
    return {BackupStep::RestartWanted, {}};
  // Copies the settings file to the chosen name in the user folder, asking copyFileAtomically to
  // keep an existing file at that path.
  const SettingsBackups::Outcome made =
      SettingsBackups::makeBackup(folders.settingsFile(), folders.inUser(name));
  // The error names the file, then the reason from SettingsBackups, closed by a full stop.
  if (!made.ok) {
    return {BackupStep::Failed,
            {UserMessage::error(
                title(),
                QCoreApplication::translate("BackupFlow", "ÉCHEC DE LA SAUVEGARDE\r\n\r\nLe fichier ") +
                    quoted(name) + QCoreApplication::translate("BackupFlow", " n'a pas pu être créé : ") +
                    made.reason + u'.')}};
  }
  // Success is a notice lasting ConfirmationMilliseconds (4010 ms), sounded with an information
  // beep first.
  return {BackupStep::Made,
          {UserMessage::notice(title(), backupConfirmation(name), ConfirmationMilliseconds)
               .afterBeep(Beep::Information)}};
}

// muted drops only the beep; the text and its RestartNoticeMilliseconds (7010 ms) stay the same.
UserMessage restartNotice(bool muted) {
  return UserMessage::notice(
             title(),
             QCoreApplication::translate(
                 "BackupFlow",
                 "Vous pourrez juste après ce redémarrage, effectuer directement votre sauvegarde,\r\n"
                 "en cliquant sur le bouton \"Oui\", de cette même option de sauvegarde.\r\n\r\n"
                 "Redémarrage d'Ondrevo dans quelques secondes..."),
             RestartNoticeMilliseconds)
      .afterBeepUnlessMuted(Beep::Information, muted);
}

// True only when the user accepts; the caller goes on to restore only then, because restore itself
// asks nothing.
bool confirmRestore(const Confirm &confirm, const QString &backupName) {
  return confirm(
      restoreTitle(),
      QCoreApplication::translate(
          "BackupFlow", " DEMANDE DE CONFIRMATION\r\n\r\n Vous venez de choisir le fichier nommé ") +
          quoted(backupName) +
          QCoreApplication::translate("BackupFlow",
                                      ".\r\n\r\n"
                                      " Ce fichier va directement remplacer le fichier de configuration\r\n"
                                      " d'Ondrevo, nommé \"Tesmar.ini\", étant actuellement utilisé.\r\n\r\n"
                                      " Ondrevo va se fermer et se relancer automatiquement,\r\n"
                                      " afin de prendre en compte ce remplacement de fichier.\r\n\r\n"
                                      " VALIDEZ-VOUS CE CHOIX ?"));
}

// Three outcomes: nothing replaced gives false with an error saying the current settings stay; a
// full success gives an empty result; a replaced file whose backup name could not be recorded
// gives true with a warning box.
ToldResult restore(const Folders &folders, const QString &backupName) {
  const SettingsBackups::Outcome restored =
      SettingsBackups::restoreBackup(folders.inUser(backupName), folders.settingsFile());
  // This covers a backup that failed the settings check as well as a failed copy; in both cases
  // the settings file is untouched.
  if (!restored.ok) {
    return {
        false,
        {UserMessage::error(
            restoreTitle(),
            QCoreApplication::translate("BackupFlow", "LA RESTAURATION N'A PAS EU LIEU\r\n\r\nLe fichier ") +
                quoted(backupName) +
                QCoreApplication::translate("BackupFlow", " ne peut pas remplacer \"Tesmar.ini\" : ") +
                restored.reason +
                QCoreApplication::translate("BackupFlow",
                                            ".\r\n\r\nVos réglages actuels restent en place."))}};
  }
  // An ok outcome with no reason is a full success: nothing to tell the user.
  if (restored.reason.isEmpty()) return {};
  // ok with a reason means the file was replaced but the backup's name was not written into it, so
  // the user gets a warning rather than a failure.
  return {true,
          {UserMessage::box(
              restoreTitle(),
              QCoreApplication::translate("BackupFlow", "Les réglages du fichier ") + quoted(backupName) +
                  QCoreApplication::translate("BackupFlow",
                                              " sont restaurés, mais son nom n'a pas pu y être inscrit : ") +
                  restored.reason + u'.',
              PromptIcon::Warning)}};
}

UserMessage copyUserFolderToDesktop(const Folders &folders, const Confirm &confirm) {
  // The copy always goes to a folder named Ondrevo directly on the desktop.
  const QString target = QDir(folders.desktop).filePath(QStringLiteral("Ondrevo"));
  // Remembered so the failure message below can name the existing folder.
  const bool present = QFileInfo::exists(target);
  // An existing folder is only written into after Yes; No ends quietly with an empty message.
  if (present && !confirm(QCoreApplication::translate("BackupFlow", "Dossier présent sur votre Bureau..."),
                          QCoreApplication::translate(
                              "BackupFlow",
                              "Un dossier nommé \"Ondrevo\" est déjà présent sur votre Bureau !\r\n\r\n"
                              "Vous pouvez cliquer sur \"NON\" afin d'annuler cette opération.\r\n"
                              "Ensuite, renommer ce dossier par exemple en \"Ondrevo_1\".\r\n"
                              "Puis, recommencer cette opération de copie du dossier utilisateur\r\n"
                              "personnel d'Ondrevo.\r\n"
                              "Ainsi, vous pourrez sauvegarder plusieurs copies de ce dossier...\r\n\r\n"
                              "DÉSIREZ-VOUS TOUT DE MÊME ÉCRASER CE DOSSIER ?")))
    return {};
  // copyFolder removes nothing, so files already in the desktop folder that the user folder lacks
  // are left in place.
  const SettingsBackups::Outcome copied = SettingsBackups::copyFolder(folders.user, target);
  if (copied.ok) return {};
  // The wording differs only by whether the folder was already there.
  const QString failure =
      present ? QCoreApplication::translate("BackupFlow", "Le dossier nommé \"Ondrevo\", n'a pas été copié !")
              : QCoreApplication::translate("BackupFlow", "Le dossier Ondrevo n'a pas été copié !");
  // The reason from copyFolder, which names the failing path, follows after a blank line.
  return UserMessage::error(
      copyTitle(), QCoreApplication::translate("BackupFlow", "ECHEC A LA PROCEDURE DE CETTE COPIE\r\n\r\n") +
                       failure + QStringLiteral("\r\n\r\n") + copied.reason);
}

}  // namespace BackupFlow
