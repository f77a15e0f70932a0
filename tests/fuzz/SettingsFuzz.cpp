// The settings reader and its write-back on any bytes: no crash, and what is
// written reads back, with every other value as it was.
#include <cstdint>
#include <cstdlib>

#include "FuzzScratch.h"
#include "base/AtomicFile.h"
#include "settings/SettingsStore.h"

namespace {

void require(bool condition) {
  if (!condition) std::abort();
}

struct Written {
  QString section, key, value;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  const QString path = fuzzScratchFile(QStringLiteral("Tesmar.ini"));
  const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
  require(writeFileAtomically(path, bytes).ok);

  // The value written depends on the input, so that both encodings are met.
  const Written written{QStringLiteral("SAISIE LIEU"), QStringLiteral("Lieu"),
                        size % 2 ? QStringLiteral("Łódź") : QStringLiteral("Besançon €")};
  QList<Written> before;
  {
    SettingsStore store(path);
    for (const QString &section : {QStringLiteral("SHOW"), QStringLiteral("PRINT"), written.section}) {
      for (const QString &key : store.keys(section))
        before.append({section, key, store.readString(section, key)});
    }
    store.writeString(written.section, written.key, written.value);
    require(store.close());
  }
  const SettingsStore reread(path);
  require(reread.readString(written.section, written.key) == written.value);
  for (const Written &w : before) {
    if (w.section.compare(written.section, Qt::CaseInsensitive) == 0 &&
        w.key.compare(written.key, Qt::CaseInsensitive) == 0) {
      continue;
    }
    require(reread.readString(w.section, w.key) == w.value);
  }
  return 0;
}
