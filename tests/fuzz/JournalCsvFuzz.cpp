// The journal-to-CSV parser on any journal text, in every layout, streamed
// and line by line alike.
#include <cstdint>

#include "journal/CsvExport.h"
#include "settings/TextCodec.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  if (size == 0) return 0;
  static constexpr int kLayouts[] = {1, 2, 3, 4, 5, 6, CsvLayout::Compact, 0};
  const int layout = kLayouts[data[0] % std::size(kLayouts)];
  const QByteArray bytes(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));
  const std::optional<QStringList> lines = csvLines(TextCodec::splitLines(TextCodec::decode(bytes)), layout);
  QByteArray streamed;
  const CsvStreamStatus status = streamCsv(bytes, layout, [&streamed](QByteArrayView part) {
    streamed.append(part);
    return true;
  });
  // The streamed export is the line-by-line one.
  if (lines ? status != CsvStreamStatus::Written || streamed != csvBytes(*lines)
            : status != CsvStreamStatus::StructureError) {
    __builtin_trap();
  }
  return 0;
}
