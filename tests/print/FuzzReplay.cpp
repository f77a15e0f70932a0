// Runs a libFuzzer harness without libFuzzer, for the ordinary test run: the
// seed corpus, then mutations of it drawn from a fixed seed for a few
// seconds. Any crash or abort fails the test.
//
//   fuzz_replay <corpus folder> [seconds]
#include <QByteArray>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <cstdint>
#include <cstdio>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size);

namespace {

void run(const QByteArray &bytes) {
  LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t *>(bytes.constData()), size_t(bytes.size()));
}

// Flips, inserts, deletes, repeats or splices a few bytes.
QByteArray mutate(QByteArray bytes, QRandomGenerator &random) {
  static const QByteArray kPieces[] = {"{",     "}",      "\\",          "\\'",         "\\u", "\\bin",
                                       "\\uc9", "\\fs",   "99999999999", "-",           "?",   "\\par",
                                       "\\*",   "\\pict", "\\fonttbl",   "\\colortbl;", "\0"};
  const int steps = 1 + int(random.bounded(8));
  for (int n = 0; n < steps; ++n) {
    const qsizetype at = bytes.isEmpty() ? 0 : qsizetype(random.bounded(quint32(bytes.size())));
    switch (random.bounded(5)) {
      case 0:
        if (!bytes.isEmpty()) bytes[at] = char(random.bounded(256));
        break;
      case 1:
        bytes.insert(at, kPieces[random.bounded(quint32(std::size(kPieces)))]);
        break;
      case 2:
        bytes.remove(at, qsizetype(random.bounded(16)));
        break;
      case 3:
        bytes.insert(at, bytes.mid(at, 8).repeated(int(random.bounded(64))));
        break;
      default:
        bytes.truncate(at);
        break;
    }
  }
  return bytes;
}

}  // namespace

int main(int argc, char **argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: fuzz_replay <corpus> [seconds]\n");
    return 2;
  }
  const QDir corpus(QString::fromLocal8Bit(argv[1]));
  const int seconds = argc > 2 ? std::atoi(argv[2]) : 3;
  QList<QByteArray> seeds;
  for (const QString &name : corpus.entryList(QDir::Files)) {
    QFile file(corpus.filePath(name));
    if (file.open(QIODevice::ReadOnly)) seeds.append(file.readAll());
  }
  if (seeds.isEmpty()) {
    std::fprintf(stderr, "no seed in %s\n", argv[1]);
    return 1;
  }
  for (const QByteArray &seed : seeds) run(seed);
  QRandomGenerator random(20240305);
  QElapsedTimer timer;
  timer.start();
  long runs = 0;
  while (timer.elapsed() < qint64(seconds) * 1000) {
    run(mutate(seeds[qsizetype(random.bounded(quint32(seeds.size())))], random));
    ++runs;
  }
  std::printf("%ld mutations run clean\n", runs);
  return 0;
}
