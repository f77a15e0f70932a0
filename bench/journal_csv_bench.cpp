// CSV export of a large journal, against a floor that only decodes, splits,
// joins and encodes the same bytes. Goal: at most 1.2 times the floor. With
// --memory, exports a 1 000 000-entry journal once and prints the peak memory
// the export added, against the journal's size (goal: under twice).
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <cstring>

#include "RatioReporter.h"
#include "journal/CsvExport.h"
#include "journal/Journal.h"
#include "settings/TextCodec.h"

namespace {

QByteArray journalOf(int entries) {
  const FormatNames bnp = FormatNames::of(FormatId::BNP);
  JournalEntryData d;
  d.stamp(QDateTime(QDate(2025, 3, 7), QTime(9, 5, 3)));
  d.optionalLine = QStringLiteral("Loyer, mars; acompte");
  d.accountNumber = QStringLiteral("12345678901");
  d.line1 = QStringLiteral("*** Mille deux cent trente-quatre euros et ");
  d.line2 = QStringLiteral("cinquante-six centimes\u00A0*****************");
  d.currencyPlural = QStringLiteral("euros");
  d.amountFigures = QStringLiteral("1234,56");
  d.beneficiary = QStringLiteral("Dupont, Jean");
  d.place = QStringLiteral("Paris");
  d.date = QStringLiteral("7 mars 2025");
  QByteArray out;
  for (int i = 0; i < entries; ++i) {
    d.chequeNumber = QString::number(1000000 + i);
    const QByteArray entry = journalEntryBytes(d, bnp);
    if (i == 0) out.reserve(entry.size() * qsizetype(entries + 1));
    out += entry;
  }
  return out;
}

const QByteArray &journal() {
  static const QByteArray bytes = journalOf(100000);
  return bytes;
}

void BM_ExportCsv(benchmark::State &state) {
  const int layout = static_cast<int>(state.range(0));
  for (auto _ : state) {
    qsizetype written = 0;
    const CsvStreamStatus status = streamCsv(journal(), layout, [&written](QByteArrayView bytes) {
      written += bytes.size();
      return true;
    });
    if (status != CsvStreamStatus::Written) state.SkipWithError("the export failed");
    benchmark::DoNotOptimize(written);
  }
  state.SetBytesProcessed(state.iterations() * journal().size());
}

// Decoding, splitting into lines, joining and encoding the same bytes.
void BM_Floor(benchmark::State &state) {
  for (auto _ : state) {
    const QStringList lines = TextCodec::splitLines(TextCodec::decode(journal()));
    const QByteArray bytes = TextCodec::encodeWindows1252(lines.join(QStringLiteral("\r\n")));
    benchmark::DoNotOptimize(bytes.size());
  }
  state.SetBytesProcessed(state.iterations() * journal().size());
}

BENCHMARK(BM_Floor)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExportCsv)->Arg(1)->Arg(2)->Arg(77)->Unit(benchmark::kMillisecond);

long peakKilobytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

int measureMemory() {
  const QByteArray big = journalOf(1000000);
  const long before = peakKilobytes();
  qsizetype written = 0;
  const CsvStreamStatus status = streamCsv(big, 2, [&written](QByteArrayView bytes) {
    written += bytes.size();
    return true;
  });
  const double added = double(peakKilobytes() - before) / 1024.0;
  const double journalMegabytes = double(big.size()) / (1024.0 * 1024.0);
  std::printf("journal %.0f MB, CSV %.0f MB, peak memory added by the export %.1f MB (%s)\n",
              journalMegabytes, double(written) / (1024.0 * 1024.0), added,
              status == CsvStreamStatus::Written && added < 2 * journalMegabytes ? "ok" : "OVER");
  return status == CsvStreamStatus::Written ? 0 : 1;
}

}  // namespace

int main(int argc, char **argv) {
  if (argc > 1 && std::strcmp(argv[1], "--memory") == 0) return measureMemory();
  return runWithRatios(argc, argv,
                       {{"BM_ExportCsv/1", "BM_Floor", 1.2},
                        {"BM_ExportCsv/2", "BM_Floor", 1.2},
                        {"BM_ExportCsv/77", "BM_Floor", 1.2}});
}
