// The kept lists at start and at closing, grown over years: 10 000
// beneficiaries and 10 000 amounts read from the settings file, de-duplicated
// and sorted, written back and the file replaced. Target: under 100 ms.
#include <benchmark/benchmark.h>

#include <QFile>
#include <QTemporaryDir>

#include "lists/KeptLists.h"
#include "lists/ListOrder.h"
#include "settings/SettingsStore.h"

namespace {

QString settingsFileWith(const QTemporaryDir &dir, int entries) {
  const QString path = dir.filePath(QStringLiteral("Tesmar.ini"));
  KeptLists lists;
  for (int i = 0; i < entries; ++i) {
    // Names in no order, one in ten repeated in capitals; amounts in no order.
    const int n = (i * 7919) % entries;
    lists.beneficiaries.append(QStringLiteral("Bénéficiaire n° %1 de la liste").arg(n));
    if (i % 10 == 0) lists.beneficiaries.append(lists.beneficiaries.last().toUpper());
    lists.amounts.append(QStringLiteral("%1,%2").arg(n).arg(i % 100, 2, 10, QLatin1Char('0')));
  }
  SettingsStore store(path);
  store.writeString(QStringLiteral("SHOW"), QStringLiteral("Wav"), QStringLiteral("0"));
  lists.write(store);
  if (!store.close()) return {};
  return path;
}

void BM_ListsLoadSortWrite(benchmark::State &state) {
  const QTemporaryDir dir;
  const QString path = settingsFileWith(dir, static_cast<int>(state.range(0)));
  if (path.isEmpty()) {
    state.SkipWithError("the settings file could not be written");
    return;
  }
  for (auto _ : state) {
    KeptLists lists;
    {
      const SettingsStore store(path);
      lists.read(store);
    }
    lists.beneficiaries = withoutDuplicates(lists.beneficiaries);
    lists.amounts = inNumericOrder(withoutDuplicates(lists.amounts));
    SettingsStore store(path);
    lists.write(store);
    if (!store.close()) state.SkipWithError("the settings file could not be replaced");
    benchmark::DoNotOptimize(lists.beneficiaries.size());
  }
}

BENCHMARK(BM_ListsLoadSortWrite)->Arg(10000)->Unit(benchmark::kMillisecond);

// One addition from the cheque to a long list: the whole list sorted again.
void BM_AddBeneficiary(benchmark::State &state) {
  KeptLists lists;
  for (int i = 0; i < state.range(0); ++i) lists.beneficiaries.append(QStringLiteral("Nom %1").arg(i));
  lists.beneficiaries = withoutDuplicates(lists.beneficiaries);
  for (auto _ : state) {
    KeptLists copy = lists;
    copy.addBeneficiary(QStringLiteral("Dupont"));
    benchmark::DoNotOptimize(copy.beneficiaries.size());
  }
}

BENCHMARK(BM_AddBeneficiary)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace
