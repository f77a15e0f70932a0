#pragma once

#include <QString>

class Prompts;
class Shell;
class Sounds;
struct Folders;

// The help pages of the install folder's "Html" folder and the user's notes
// file, opened by the desktop's opener.
namespace HelpFiles {

QString principlePage();  // "Principe.html"
QString faqPage();        // "Faq.html"
QString notesFile();      // "Notes.txt"

// Opens a page of the "Html" folder; a missing page is named in a message.
void openHelpPage(const Folders &folders, const QString &fileName, Shell &shell, Prompts &prompts);
// Opens the user's notes; a missing file is told with the folder to put it in.
void openNotes(const Folders &folders, Shell &shell, Prompts &prompts, Sounds &sounds);

QString missingHelpPageMessage(const QString &fileName);
QString missingNotesMessage(const QString &userFolder);
// No text editor opened the file at path.
QString noEditorMessage(const QString &path);

}  // namespace HelpFiles
