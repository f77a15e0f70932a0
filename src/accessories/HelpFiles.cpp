/*
 * Opens the help pages and the user's notes file through the shell's document opener and turns
 * each failure into a message for the caller: a page missing from the Html folder, a notes file
 * missing, with the folder to recreate it in, or no program able to open the file. An empty
 * UserMessage means the document was opened.
 */
#include "accessories/HelpFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include "base/Folders.h"
#include "base/Shell.h"

namespace HelpFiles {

QString principlePage() {
  return QStringLiteral("Principe.html");
}

QString faqPage() {
  return QStringLiteral("Faq.html");
}

QString notesFile() {
  return QStringLiteral("Notes.txt");
}

UserMessage openHelpPage(const Folders &folders, const QString &fileName, Shell &shell) {
  const QString page = folders.html(fileName);
  // isFile rejects a folder of that name as well as a missing page, before the shell is tried.
  if (!QFileInfo(page).isFile())
    return UserMessage::error(QStringLiteral("Ondrevo"), missingHelpPageMessage(fileName));
  if (shell.openDocument(page)) return {};
  return UserMessage::error(
      QStringLiteral("Ondrevo"),
      QCoreApplication::translate("HelpFiles", "Aucun navigateur n'a pu ouvrir la page suivante :\r\n") +
          page);
}

UserMessage openNotes(const Folders &folders, Shell &shell) {
  const QString notes = folders.inUser(notesFile());
  // A missing notes file is told as information with a beep, not as an error.
  if (!QFileInfo(notes).isFile()) {
    return UserMessage::information(QStringLiteral("Ondrevo"), missingNotesMessage(folders.user))
        .afterBeep(Beep::Information);
  }
  if (shell.openDocument(notes)) return {};
  return UserMessage::error(QStringLiteral("Ondrevo"), noEditorMessage(notes));
}

QString missingHelpPageMessage(const QString &fileName) {
  return QCoreApplication::translate("HelpFiles", "Dans le dossier \"Html\" manque le fichier \"%1\" !")
      .arg(fileName);
}

QString noEditorMessage(const QString &path) {
  return QCoreApplication::translate("HelpFiles",
                                     "Aucun éditeur de texte n'a pu ouvrir le fichier suivant :\r\n") +
         path;
}

// The folder is shown with the platform's own separators so the user can type or paste it as is.
QString missingNotesMessage(const QString &userFolder) {
  return QCoreApplication::translate("HelpFiles",
                                     "LE FICHIER TEXTE NOMMÉ  \"Notes.txt\"  EST INTROUVABLE !\r\n\r\n"
                                     "Vous pouvez le recréer dans le dossier du chemin suivant :\r\n") +
         QDir::toNativeSeparators(userFolder);
}

}  // namespace HelpFiles
