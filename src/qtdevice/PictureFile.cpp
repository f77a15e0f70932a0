/*
 * Reads pictures through a size-limited regular-file read and decodes them from memory into an
 * image or a French reason. decodePicture() refuses pictures over the pixel limit by their
 * announced size, and JPEGs that were cut short, before decoding them. The cheque variants also
 * accept a PDF and render its first page with Poppler. The read functions only fetch the bytes, so
 * files and fuzzed bytes pass the same checks.
 */
#include "qtdevice/PictureFile.h"

#include <poppler-qt6.h>

#include <QBuffer>
#include <QCoreApplication>
#include <QImageReader>
#include <cerrno>
#include <cmath>
#include <memory>

#include "base/FileErrors.h"
#include "base/FileRead.h"

namespace {

FileRead readPictureBytes(const QString &path, QString *reason) {
  FileRead read = readRegularFile(path, PictureRead::SizeLimit);
  // A missing file gets the wording for ENOENT, and every other failure keeps the reason the read
  // gave.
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

QString tooManyPixels() {
  return QCoreApplication::translate("PictureFile",
                                     "l'image est trop grande (plus de 60 millions de points)");
}

QString notAPdf() {
  return QCoreApplication::translate("PictureFile", "ce n'est pas un document PDF lisible");
}

QString cutShort() {
  return QCoreApplication::translate("PictureFile", "l'image JPEG est incomplète (fichier tronqué)");
}

// A JPEG whose last scan has no end marker after it was cut short: the
// decoder would fill the missing part with grey instead of failing.
bool truncatedJpeg(const QByteArray &bytes) {
  // untranslated: JPEG markers
  if (!bytes.startsWith("\xFF\xD8\xFF")) return false;
  // untranslated: JPEG markers (end of picture, start of scan)
  return bytes.lastIndexOf("\xFF\xD9") < bytes.lastIndexOf("\xFF\xDA");
}

constexpr double kPdfDpi = 200.0;

PictureRead fail(const QString &reason) {
  PictureRead picture;
  picture.reason = reason;
  return picture;
}

// The first page at kPdfDpi, or less when that would pass the pixel limit.
PictureRead renderFirstPage(const QByteArray &bytes) {
  const std::unique_ptr<Poppler::Document> document = Poppler::Document::loadFromData(bytes);
  // A locked document, one that fails to load or one with no pages is refused as not a PDF.
  if (!document || document->isLocked() || document->numPages() < 1) return fail(notAPdf());
  const std::unique_ptr<Poppler::Page> page = document->page(0);
  if (!page) return fail(notAPdf());
  const QSizeF points = page->pageSizeF();
  if (points.width() <= 0 || points.height() <= 0) return fail(notAPdf());
  double dpi = kPdfDpi;
  const double pixels = points.width() * points.height() * (dpi / 72.0) * (dpi / 72.0);
  // A page of 3000 × 3000 points at 200 dpi gives 9,000,000 × 7.716 ≈ 69.4 million pixels. That is
  // above 60 million, so dpi becomes 200 × √(60/69.4) ≈ 186, which brings the render back to about
  // the limit.
  if (pixels > double(PictureRead::PixelLimit)) dpi *= std::sqrt(double(PictureRead::PixelLimit) / pixels);
  PictureRead picture;
  picture.image = page->renderToImage(dpi, dpi);
  if (picture.image.isNull()) picture.reason = notAPdf();
  return picture;
}

}  // namespace

PictureRead decodePicture(const QByteArray &bytes) {
  QBuffer buffer;
  buffer.setData(bytes);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer);
  // Four bytes a pixel: the decoder itself refuses what passes the limit.
  reader.setAllocationLimit(int(PictureRead::PixelLimit * 4 / (qint64(1024) * 1024)));
  const QSize size = reader.size();
  // Only the header is read here. When it gives no size, the allocation limit above still guards
  // the decode.
  if (size.isValid() && qint64(size.width()) * size.height() > PictureRead::PixelLimit)
    return fail(tooManyPixels());
  // Checked before decoding, because the decoder would accept such a file.
  if (truncatedJpeg(bytes)) return fail(cutShort());
  PictureRead picture;
  picture.image = reader.read();
  if (picture.image.isNull()) picture.reason = notAPicture();
  return picture;
}

PictureRead decodeChequePicture(const QByteArray &bytes) {
  // The format is chosen by the first bytes, not by the file's name.
  if (bytes.startsWith("%PDF-")) return renderFirstPage(bytes);
  return decodePicture(bytes);
}

PictureRead readPicture(const QString &path) {
  PictureRead picture;
  const FileRead read = readPictureBytes(path, &picture.reason);
  // A failed read returns the reason readPictureBytes() filled in, with a null image.
  if (!read.ok()) return picture;
  return decodePicture(read.bytes);
}

PictureRead readChequePicture(const QString &path) {
  PictureRead picture;
  const FileRead read = readPictureBytes(path, &picture.reason);
  if (!read.ok()) return picture;
  return decodeChequePicture(read.bytes);
}
