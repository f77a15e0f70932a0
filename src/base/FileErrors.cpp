/*
 * Turns system error numbers and Qt file-device failures into translated French reasons. One table
 * pairs errno values with texts marked by QT_TRANSLATE_NOOP, so they are collected for translation
 * but translated only when a reason is looked up. reasonForErrno searches the table by number.
 * reasonFor matches the device's error text against strerror's text for each entry, then falls
 * back on Qt's error code. The other functions give fixed reasons for the program's own checks.
 */
#include "base/FileErrors.h"

#include <QCoreApplication>
#include <QFileDevice>
#include <cerrno>
#include <cstring>

namespace {

struct KnownError {
  int number;
  const char *reason;  // marked for translation, translated where read
};

// In reasonFor the first entry whose system text matches wins, so order decides between
// overlapping texts; EMFILE and ENFILE share one reason.
constexpr KnownError kKnown[] = {
    {ENOSPC, QT_TRANSLATE_NOOP("FileErrors", "le disque est plein")},
    {EDQUOT, QT_TRANSLATE_NOOP("FileErrors", "le quota du disque est dépassé")},
    {EFBIG, QT_TRANSLATE_NOOP("FileErrors", "le fichier dépasse la taille permise")},
    {EACCES, QT_TRANSLATE_NOOP("FileErrors", "accès refusé")},
    {EPERM, QT_TRANSLATE_NOOP("FileErrors", "opération non permise")},
    {EROFS, QT_TRANSLATE_NOOP("FileErrors", "le support est en lecture seule")},
    {ENOENT, QT_TRANSLATE_NOOP("FileErrors", "le fichier ou le dossier n'existe pas")},
    {ENOTDIR, QT_TRANSLATE_NOOP("FileErrors", "un élément du chemin n'est pas un dossier")},
    {EISDIR, QT_TRANSLATE_NOOP("FileErrors", "le chemin désigne un dossier")},
    {ENAMETOOLONG, QT_TRANSLATE_NOOP("FileErrors", "le nom du fichier est trop long")},
    {EEXIST, QT_TRANSLATE_NOOP("FileErrors", "le fichier existe déjà")},
    {EBUSY, QT_TRANSLATE_NOOP("FileErrors", "le fichier est occupé")},
    {EIO, QT_TRANSLATE_NOOP("FileErrors", "erreur de lecture ou d'écriture sur le support")},
    {EMFILE, QT_TRANSLATE_NOOP("FileErrors", "trop de fichiers ouverts")},
    {ENFILE, QT_TRANSLATE_NOOP("FileErrors", "trop de fichiers ouverts")},
    {ELOOP, QT_TRANSLATE_NOOP("FileErrors", "trop de liens symboliques")},
    {EXDEV, QT_TRANSLATE_NOOP("FileErrors", "déplacement entre deux supports impossible")},
};

// strerror's text is in the locale's encoding, hence fromLocal8Bit; reasonFor looks for it inside
// the device's errorString().
QString systemText(int number) {
  return QString::fromLocal8Bit(std::strerror(number));
}

}  // namespace

namespace FileErrors {

// A linear search of the table; an unknown number such as 999 gives "erreur du système de fichiers
// (code 999)".
QString reasonForErrno(int errorNumber) {
  for (const KnownError &known : kKnown)
    if (known.number == errorNumber) return QCoreApplication::translate("FileErrors", known.reason);
  return QCoreApplication::translate("FileErrors", "erreur du système de fichiers (code %1)")
      .arg(errorNumber);
}

// The text search comes first because the error code alone is coarse: a full disk reported as
// WriteError would otherwise only give the general write text.
QString reasonFor(const QFileDevice &file) {
  const QString said = file.errorString();
  for (const KnownError &known : kKnown)
    if (said.contains(systemText(known.number), Qt::CaseInsensitive))
      return QCoreApplication::translate("FileErrors", known.reason);
  // Qt's own texts, not taken from the system.
  if (said.contains(QLatin1String("directory"), Qt::CaseInsensitive)) return reasonForErrno(EISDIR);
  // Reached only when no system text and no "directory" was found; PermissionsError reuses the
  // EACCES reason so both paths say the same.
  switch (file.error()) {
    case QFileDevice::OpenError:
      return QCoreApplication::translate("FileErrors", "le fichier ne peut pas être ouvert");
    case QFileDevice::ReadError:
      return QCoreApplication::translate("FileErrors", "le fichier ne peut pas être lu");
    case QFileDevice::WriteError:
      return QCoreApplication::translate("FileErrors", "le fichier ne peut pas être écrit entièrement");
    case QFileDevice::RenameError:
      return QCoreApplication::translate("FileErrors", "le fichier ne peut pas être remplacé");
    case QFileDevice::RemoveError:
      return QCoreApplication::translate("FileErrors", "le fichier ne peut pas être supprimé");
    case QFileDevice::PermissionsError:
      return reasonForErrno(EACCES);
    case QFileDevice::ResizeError:
      return QCoreApplication::translate("FileErrors", "la taille du fichier ne peut pas être changée");
    case QFileDevice::CopyError:
      return QCoreApplication::translate("FileErrors", "le fichier ne peut pas être copié");
    default:
      return QCoreApplication::translate("FileErrors", "erreur du système de fichiers");
  }
}

QString notText() {
  return QCoreApplication::translate("FileErrors", "ce n'est pas un fichier texte");
}

QString notARegularFile() {
  return QCoreApplication::translate("FileErrors", "ce n'est pas un fichier ordinaire");
}

// Whole mebibytes, rounded down: 16 * 1024 * 1024 gives "16 Mo", and a limit under 1 MiB gives "0
// Mo".
QString largerThan(qint64 limitBytes) {
  return QCoreApplication::translate("FileErrors", "le fichier dépasse %1 Mo")
      .arg(limitBytes / (qint64(1024) * 1024));
}

QString incompleteWrite() {
  return QCoreApplication::translate("FileErrors", "le fichier n'a pas pu être écrit entièrement");
}

}  // namespace FileErrors
