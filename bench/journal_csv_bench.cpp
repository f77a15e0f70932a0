// CSV export of a large journal: parsing the entries and encoding the output.
#include <benchmark/benchmark.h>

#include <QBuffer>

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
    out += journalEntryBytes(d, bnp);
  }
  return out;
}

void BM_ExportCsv(benchmark::State &state) {
  const QByteArray journal = journalOf(static_cast<int>(state.range(0)));
  const int layout = static_cast<int>(state.range(1));
  for (auto _ : state) {
    const std::optional<QStringList> lines =
        csvLines(TextCodec::splitLines(TextCodec::decode(journal)), layout);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    if (!writeCsv(buffer, *lines)) state.SkipWithError("writing to the buffer failed");
    benchmark::DoNotOptimize(buffer.size());
  }
  state.SetBytesProcessed(state.iterations() * journal.size());
}

BENCHMARK(BM_ExportCsv)
    ->Args({100000, 1})
    ->Args({100000, 2})
    ->Args({100000, 77})
    ->Unit(benchmark::kMillisecond);

}  // namespace
