#pragma once

#include <QDir>
#include <QString>

// What the user reads when the desktop opened nothing.
namespace ShellTexts {

// No program of the desktop opened the file at path.
inline QString noProgramFor(const QString &path) {
  return QStringLiteral("Le fichier suivant n'a pas pu être ouvert :\r\n\r\n") +
         QDir::toNativeSeparators(path) +
         QStringLiteral("\r\n\r\nAucun programme permettant de l'ouvrir n'a été trouvé.");
}

}  // namespace ShellTexts
