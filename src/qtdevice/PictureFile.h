#pragma once

#include <QImage>
#include <QString>

// The pictures the program opens (signature, logos, shortcuts, skins' images)
// are read through the guarded file read: a regular file of at most
// SizeLimit bytes, then decoded from memory. A pipe or a device is refused at
// once instead of hanging the window.
struct PictureRead {
  static constexpr qint64 SizeLimit = qint64(64) * 1024 * 1024;

  QImage image;    // null when refused
  QString reason;  // French, when refused
  bool ok() const { return !image.isNull(); }
};

PictureRead readPicture(const QString &path);
