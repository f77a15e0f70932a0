// The letterhead reader on any bytes: no crash, no hang, and either a reason
// or HTML, never both.
#include <cstdint>
#include <cstdlib>

#include "print/Letterhead.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
  const LetterheadHtml letterhead = letterheadFromRtf(bytes);
  if (letterhead.refused() && !letterhead.html.isEmpty()) std::abort();
  return 0;
}
