#include "qtdevice/PictureFile.h"

#include <QBuffer>
#include <QImageReader>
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
  return QStringLiteral("ce n'est pas une image lisible (BMP, PNG ou JPEG)");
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

QSize readPictureSize(const QString &path) {
  QString reason;
  FileRead read = readPictureBytes(path, &reason);
  if (!read.ok()) return {};
  QBuffer buffer(&read.bytes);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer);
  if (!reader.canRead()) return {};
  const QSize size = reader.size();
  if (size.isValid()) return size;
  return reader.read().size();
}
