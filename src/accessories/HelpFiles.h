#pragma once

#include <QString>

#include "base/UserMessage.h"

class Shell;
struct Folders;

// The help pages of the install folder's "Html" folder and the user's notes
// file, opened by the desktop's opener.
namespace HelpFiles {

QString principlePage();  // "Principe.html"
QString faqPage();        // "Faq.html"
QString notesFile();      // "Notes.txt"

// Opens a page of the "Html" folder; a missing page is named in the message
// returned (nothing to tell otherwise).
UserMessage openHelpPage(const Folders &folders, const QString &fileName, Shell &shell);
// Opens the user's notes; a missing file is told with the folder to put it in.
UserMessage openNotes(const Folders &folders, Shell &shell);

QString missingHelpPageMessage(const QString &fileName);
QString missingNotesMessage(const QString &userFolder);
// No text editor opened the file at path.
QString noEditorMessage(const QString &path);

}  // namespace HelpFiles
