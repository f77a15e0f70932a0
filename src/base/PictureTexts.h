#pragma once

#include <QCoreApplication>
#include <QDir>
#include <QString>

// The messages of a picture the user chooses, alike in every window that
// takes one.
namespace PictureTexts {

// "Cette image ne peut être lue :" and the picture's path.
inline QString unreadable(const QString &path) {
  return QCoreApplication::translate("PictureTexts", "Cette image ne peut être lue :\r\n\r\n") +
         QDir::toNativeSeparators(path);
}

// The copy into the user folder failed, with its reason.
inline QString copyFailed(const QString &copy, const QString &reason) {
  return QCoreApplication::translate(
             "PictureTexts", "La copie de l'image dans votre dossier utilisateur a échoué :\r\n\r\n") +
         QDir::toNativeSeparators(copy) + QStringLiteral("\r\n") + reason + u'.';
}

// The notice of a picture copied into the user folder; `whose` names it
// ("cette signature").
inline QString copiedNotice(const QString &whose, const QString &userFolder) {
  return QCoreApplication::translate("PictureTexts", "Une copie de l'image de ") + whose +
         QCoreApplication::translate(
             "PictureTexts",
             ", a été automatiquement déposée, dans votre dossier utilisateur personnel d'Ondrevo, suivant "
             "ce "
             "chemin : \r\n\r\n") +
         QDir::toNativeSeparators(userFolder + u'/') +
         QCoreApplication::translate(
             "PictureTexts",
             "\r\n\r\nMême en cas de désinstallation d'Ondrevo ; cette image sera précieusement conservée "
             "exactement au même endroit. \r\n\r\n"
             "Pour plus amples détails ; veuillez consulter la Foire Aux Questions d'Ondrevo au n°30.");
}

}  // namespace PictureTexts
