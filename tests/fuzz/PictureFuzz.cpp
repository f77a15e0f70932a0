// The loader of the pictures of a cheque on any bytes: no crash, a picture
// or a reason, never both, and never more pixels than the limit.
#include <cstdint>
#include <cstdlib>

#include "qtdevice/PictureFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
  const PictureRead read = decodeChequePicture(bytes);
  if (read.ok() == !read.reason.isEmpty()) std::abort();
  if (qint64(read.image.width()) * read.image.height() > PictureRead::PixelLimit) std::abort();
  return 0;
}
