/*
 * Prepares the user's folder on a first run. createUserFolder makes the folder. copyFirstRunFiles
 * fills in each listed file missing there from the all-users folder, and each problem is reported
 * through prompts.error without stopping the other files.
 */
#include "base/FirstRun.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include "base/AtomicFile.h"

bool createUserFolder(const Folders &folders, Prompts &prompts) {
  // An existing folder counts as success, so a later run does nothing here; mkpath also makes
  // missing parents.
  if (QFileInfo(folders.user).isDir() || QDir().mkpath(folders.user)) return true;
  prompts.error(QStringLiteral("Ondrevo"),
                QCoreApplication::translate("FirstRun", "Création échouée méthode \"CreateFolderUser\"."));
  return false;
}

QStringList firstRunFiles() {
  return {QStringLiteral("Serie_Auto.txt"), QStringLiteral("Entete.rtf"), QStringLiteral("Notes.txt")};
}

void copyFirstRunFiles(const Folders &folders, Prompts &prompts) {
  for (const QString &name : firstRunFiles()) {
    const QString target = folders.inUser(name);
    // An existing target, of any kind, is left alone and not reported.
    if (QFileInfo::exists(target)) continue;
    const QString source = folders.common + u'/' + name;
    if (QFileInfo::exists(source)) {
      // Whole or nothing, and never over a file that appeared meanwhile.
      const FileWrite copied = copyFileAtomically(source, target, AtomicFile::Existing::Keep);
      if (!copied.ok) {
        prompts.error(QCoreApplication::translate("FirstRun", "Ondrevo et son fichier %1...").arg(name),
                      QCoreApplication::translate(
                          "FirstRun",
                          "   COPIE IMPOSSIBLE !\r\n\r\n  Le fichier %1 n'a pas pu être copié en :\r\n"
                          "  %2\r\n\r\n  Cause : %3.")
                          .arg(name, QDir::toNativeSeparators(target), copied.reason));
      }
      // A failed copy is reported once; the missing-file message below is only for an absent
      // source.
      continue;
    }
    prompts.error(QCoreApplication::translate("FirstRun", "Ondrevo et son fichier %1...").arg(name),
                  QCoreApplication::translate(
                      "FirstRun",
                      "   FICHIER MANQUANT !\r\n\r\n  Le fichier %1 est absent en :\r\n  %2\r\n\r\n"
                      "  Veuillez réinstaller Ondrevo...")
                      .arg(name, QDir::toNativeSeparators(folders.common)));
  }
}
