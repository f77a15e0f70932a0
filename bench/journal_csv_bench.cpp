// CSV export of a journal file, streamed, against a lean floor that reads the
// same file in the same pieces, splits it into lines without copying them one
// by one and joins them with CR LF into the same sink. Goal: at most 1.0 times
// the floor. With --memory, exports a 1 000 000-entry journal file to a CSV
// file in a child process and prints its peak memory, the journal it reads
// included (goal: under 32 MB).
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <cstring>

#include "JournalBenchData.h"
#include "RatioReporter.h"
#include "journal/CsvExport.h"

namespace {

constexpr int kTimedEntries = 100000;
constexpr qsizetype kSinkBytes = qsizetype(256) * 1024;

const QString &timedJournal() {
  static QTemporaryDir dir;
  static const QString path = [] {
    const QString p = dir.filePath(QStringLiteral("Journal.TXT"));
    if (!writeBenchJournal(p, kTimedEntries)) std::abort();
    return p;
  }();
  return path;
}

void BM_ExportCsv(benchmark::State &state) {
  const int layout = static_cast<int>(state.range(0));
  QFile journal(timedJournal());
  if (!journal.open(QIODevice::ReadOnly)) state.SkipWithError("no journal");
  for (auto _ : state) {
    qsizetype written = 0;
    const CsvStreamStatus status = streamCsv(journal, layout, [&written](QByteArrayView bytes) {
      written += bytes.size();
      benchmark::DoNotOptimize(bytes.data());
      return true;
    });
    if (status != CsvStreamStatus::Written) state.SkipWithError("the export failed");
    benchmark::DoNotOptimize(written);
  }
  state.SetBytesProcessed(state.iterations() * journal.size());
}

// Reading the file in the export's pieces, finding each line end and putting
// the line and CR LF into a buffer handed on as the export hands on its own.
void BM_Floor(benchmark::State &state) {
  QFile journal(timedJournal());
  if (!journal.open(QIODevice::ReadOnly)) state.SkipWithError("no journal");
  QByteArray piece(CsvReadChunk, Qt::Uninitialized);
  QByteArray sink;
  sink.reserve(kSinkBytes + 4096);
  for (auto _ : state) {
    qsizetype written = 0;
    journal.seek(0);
    QByteArray carry;
    for (;;) {
      const qint64 n = journal.read(piece.data(), piece.size());
      if (n <= 0) break;
      QByteArrayView rest(piece.constData(), n);
      for (qsizetype end = rest.indexOf('\n'); end >= 0; end = rest.indexOf('\n')) {
        sink.append(carry).append(rest.first(end)).append("\r\n");
        carry.clear();
        rest = rest.sliced(end + 1);
        if (sink.size() >= kSinkBytes) {
          written += sink.size();
          benchmark::DoNotOptimize(sink.data());
          sink.resize(0);
        }
      }
      carry.append(rest);
    }
    written += sink.size() + carry.size();
    sink.resize(0);
    benchmark::DoNotOptimize(written);
  }
  state.SetBytesProcessed(state.iterations() * journal.size());
}

BENCHMARK(BM_Floor)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExportCsv)->Arg(1)->Arg(2)->Arg(77)->Unit(benchmark::kMillisecond);

// The child: the export of a journal file to a CSV file, as the command does it.
int exportOnly(const char *journal, const char *csv) {
  const CsvFileResult r = writeJournalCsv(QString::fromLocal8Bit(journal), QString::fromLocal8Bit(csv), 2);
  return r.status == CsvFileStatus::Written ? 0 : 1;
}

int measureMemory(const char *self) {
  constexpr int kEntries = 1000000;
  QTemporaryDir dir;
  const QString journal = dir.filePath(QStringLiteral("Journal.TXT"));
  const QString csv = dir.filePath(QStringLiteral("Journal.csv"));
  if (!writeBenchJournal(journal, kEntries)) return 1;
  const QByteArray journalArg = QFile::encodeName(journal);
  const QByteArray csvArg = QFile::encodeName(csv);
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::execl(self, self, "--export-only", journalArg.constData(), csvArg.constData(), nullptr);
    ::_exit(127);
  }
  int status = 0;
  rusage usage{};
  if (pid < 0 || ::wait4(pid, &status, 0, &usage) != pid) return 1;
  const bool exported = WIFEXITED(status) && WEXITSTATUS(status) == 0;
  const double peak = double(usage.ru_maxrss) / 1024.0;
  std::printf(
      "journal of %d entries, %.0f MB; CSV %.0f MB; peak memory of the export %.1f MB "
      "(goal < 32 MB) %s\n",
      kEntries, double(QFile(journal).size()) / (1024.0 * 1024.0),
      double(QFile(csv).size()) / (1024.0 * 1024.0), peak, exported && peak < 32 ? "ok" : "OVER");
  return exported ? 0 : 1;
}

}  // namespace

int main(int argc, char **argv) {
  if (argc == 4 && std::strcmp(argv[1], "--export-only") == 0) return exportOnly(argv[2], argv[3]);
  if (argc > 1 && std::strcmp(argv[1], "--memory") == 0) return measureMemory("/proc/self/exe");
  return runWithRatios(argc, argv,
                       {{"BM_ExportCsv/1", "BM_Floor", 1.0},
                        {"BM_ExportCsv/2", "BM_Floor", 1.0},
                        {"BM_ExportCsv/77", "BM_Floor", 1.0}});
}
