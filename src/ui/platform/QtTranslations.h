#pragma once

#include <QString>

class QTranslator;

// Qt's own texts (the fields' context menus, the file, print and print preview
// dialogs) in French, from the "qtbase_fr" catalogue found in folder (Qt's
// translations folder in the program). Returns the translator, owned by the
// application, or nullptr when the catalogue is missing or unreadable: those
// texts then stay in English and the program goes on.
QTranslator *installQtTranslations(const QString &folder);

// Qt's translations folder.
QString qtTranslationsFolder();
