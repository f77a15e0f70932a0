// The journal-to-CSV parser on any journal text, in every layout.
#include <cstdint>

#include "journal/CsvExport.h"
#include "settings/TextCodec.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  if (size == 0) return 0;
  static constexpr int kLayouts[] = {1, 2, 3, 4, 5, 6, CsvLayout::Compact, 0};
  const int layout = kLayouts[data[0] % std::size(kLayouts)];
  const QByteArray bytes(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));
  const std::optional<QStringList> lines = csvLines(TextCodec::splitLines(TextCodec::decode(bytes)), layout);
  if (lines) {
    const QByteArray csv = csvBytes(*lines);
    static_cast<void>(csv);
  }
  return 0;
}
