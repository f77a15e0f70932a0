#pragma once

#include <QCoreApplication>
#include <QDir>
#include <QString>

// What the user reads when the desktop opened nothing.
namespace ShellTexts {

// No program of the desktop opened the file at path.
inline QString noProgramFor(const QString &path) {
  return QCoreApplication::translate("ShellTexts", "Le fichier suivant n'a pas pu être ouvert :\r\n\r\n") +
         QDir::toNativeSeparators(path) +
         QCoreApplication::translate("ShellTexts",
                                     "\r\n\r\nAucun programme permettant de l'ouvrir n'a été trouvé.");
}

}  // namespace ShellTexts
