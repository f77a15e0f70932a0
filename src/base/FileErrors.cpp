#include "base/FileErrors.h"

#include <QFileDevice>
#include <cerrno>
#include <cstring>

namespace {

struct KnownError {
  int number;
  const char16_t *reason;
};

constexpr KnownError kKnown[] = {
    {ENOSPC, u"le disque est plein"},
    {EDQUOT, u"le quota du disque est dépassé"},
    {EFBIG, u"le fichier dépasse la taille permise"},
    {EACCES, u"accès refusé"},
    {EPERM, u"opération non permise"},
    {EROFS, u"le support est en lecture seule"},
    {ENOENT, u"le fichier ou le dossier n'existe pas"},
    {ENOTDIR, u"un élément du chemin n'est pas un dossier"},
    {EISDIR, u"le chemin désigne un dossier"},
    {ENAMETOOLONG, u"le nom du fichier est trop long"},
    {EEXIST, u"le fichier existe déjà"},
    {EBUSY, u"le fichier est occupé"},
    {EIO, u"erreur de lecture ou d'écriture sur le support"},
    {EMFILE, u"trop de fichiers ouverts"},
    {ENFILE, u"trop de fichiers ouverts"},
    {ELOOP, u"trop de liens symboliques"},
    {EXDEV, u"déplacement entre deux supports impossible"},
};

QString systemText(int number) {
  return QString::fromLocal8Bit(std::strerror(number));
}

}  // namespace

namespace FileErrors {

QString reasonForErrno(int errorNumber) {
  for (const KnownError &known : kKnown)
    if (known.number == errorNumber) return QString::fromUtf16(known.reason);
  return QStringLiteral("erreur du système de fichiers (code %1)").arg(errorNumber);
}

QString reasonFor(const QFileDevice &file) {
  const QString said = file.errorString();
  for (const KnownError &known : kKnown)
    if (said.contains(systemText(known.number), Qt::CaseInsensitive)) return QString::fromUtf16(known.reason);
  // Qt's own texts, not taken from the system.
  if (said.contains(QLatin1String("directory"), Qt::CaseInsensitive)) return reasonForErrno(EISDIR);
  switch (file.error()) {
    case QFileDevice::OpenError:
      return QStringLiteral("le fichier ne peut pas être ouvert");
    case QFileDevice::ReadError:
      return QStringLiteral("le fichier ne peut pas être lu");
    case QFileDevice::WriteError:
      return QStringLiteral("le fichier ne peut pas être écrit entièrement");
    case QFileDevice::RenameError:
      return QStringLiteral("le fichier ne peut pas être remplacé");
    case QFileDevice::RemoveError:
      return QStringLiteral("le fichier ne peut pas être supprimé");
    case QFileDevice::PermissionsError:
      return reasonForErrno(EACCES);
    case QFileDevice::ResizeError:
      return QStringLiteral("la taille du fichier ne peut pas être changée");
    case QFileDevice::CopyError:
      return QStringLiteral("le fichier ne peut pas être copié");
    default:
      return QStringLiteral("erreur du système de fichiers");
  }
}

QString notText() {
  return QStringLiteral("ce n'est pas un fichier texte");
}

QString notARegularFile() {
  return QStringLiteral("ce n'est pas un fichier ordinaire");
}

QString largerThan(qint64 limitBytes) {
  return QStringLiteral("le fichier dépasse %1 Mo").arg(limitBytes / (qint64(1024) * 1024));
}

QString incompleteWrite() {
  return QStringLiteral("le fichier n'a pas pu être écrit entièrement");
}

}  // namespace FileErrors
