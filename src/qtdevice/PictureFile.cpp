#include "qtdevice/PictureFile.h"

#include <QCoreApplication>
#include <cerrno>

#include "base/FileErrors.h"
#include "base/FileRead.h"

namespace {

FileRead readPictureBytes(const QString &path, QString *reason) {
  FileRead read = readRegularFile(path, PictureRead::SizeLimit);
  if (read.status == FileRead::Status::Missing) {
    *reason = FileErrors::reasonForErrno(ENOENT);
  } else if (!read.ok()) {
    *reason = read.reason;
  }
  return read;
}

QString notAPicture() {
  return QCoreApplication::translate("PictureFile", "ce n'est pas une image lisible (BMP, PNG ou JPEG)");
}

}  // namespace

PictureRead readPicture(const QString &path) {
  PictureRead picture;
  const FileRead read = readPictureBytes(path, &picture.reason);
  if (!read.ok()) return picture;
  picture.image = QImage::fromData(read.bytes);
  if (picture.image.isNull()) picture.reason = notAPicture();
  return picture;
}
