#pragma once

#include <QImage>
#include <QString>

// The pictures the program opens (signature, logos, shortcuts, skins' images,
// pictures of a cheque) are read through the guarded file read: a regular
// file of at most SizeLimit bytes, then decoded from memory. A pipe or a
// device is refused at once instead of hanging the window, and a picture of
// more than PixelLimit pixels is refused before it is decoded.
struct PictureRead {
  static constexpr qint64 SizeLimit = qint64(64) * 1024 * 1024;
  static constexpr qint64 PixelLimit = qint64(60) * 1000 * 1000;

  QImage image;    // null when refused
  QString reason;  // French, when refused
  bool ok() const { return !image.isNull(); }
};

PictureRead readPicture(const QString &path);

// A picture of a cheque: what readPicture() reads, or the first page of a PDF
// file (as a scanner writes it) rendered at about 200 dpi.
PictureRead readChequePicture(const QString &path);

// The same from bytes already read; what the fuzzers feed.
PictureRead decodePicture(const QByteArray &bytes);
PictureRead decodeChequePicture(const QByteArray &bytes);
