// The settings as the window reads them at start, from a "Tesmar.ini" that
// also holds 10 000 beneficiaries and 10 000 amounts, against the same file
// without the lists (the lists stay in the file until first needed); then
// that first use: both lists read from the store, against reading the file's
// bytes. Both ratios are for information: a settings read of some 50 µs is
// no floor for a goal. The goal of the lists, at most 1.10 times the start
// without them, is measured on the whole program by start_bench.
#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include "RatioReporter.h"
#include "base/FileRead.h"
#include "lists/KeptLists.h"
#include "settings/AppSettings.h"
#include "settings/SettingsStore.h"

namespace {

QString settingsFile(const QTemporaryDir &dir, bool withLists) {
  const QString path = dir.filePath(withLists ? QStringLiteral("with.ini") : QStringLiteral("without.ini"));
  SettingsStore store(path);
  AppSettings settings;
  settings.writeAll(store, {});
  if (withLists) {
    KeptLists lists;
    for (int i = 0; i < 10000; ++i) {
      lists.beneficiaries.append(QStringLiteral("Bénéficiaire n° %1 de la liste").arg(i));
      lists.amounts.append(QStringLiteral("%1,%2").arg(i).arg(i % 100, 2, 10, QLatin1Char('0')));
    }
    lists.write(store);
  }
  return store.close() ? path : QString();
}

void BM_StartSettings(benchmark::State &state) {
  const QTemporaryDir dir;
  const QString path = settingsFile(dir, state.range(0) != 0);
  if (path.isEmpty()) {
    state.SkipWithError("the settings file could not be written");
    return;
  }
  for (auto _ : state) {
    const SettingsStore store(path);
    AppSettings settings;
    settings.readAll(store);
    KeptLists lists;
    lists.readWhenNeeded(store.filePath());
    benchmark::DoNotOptimize(settings.integer(Key::Banque));
  }
}

BENCHMARK(BM_StartSettings)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_FirstUseOfTheLists(benchmark::State &state) {
  const QTemporaryDir dir;
  const QString path = settingsFile(dir, true);
  if (path.isEmpty()) {
    state.SkipWithError("the settings file could not be written");
    return;
  }
  for (auto _ : state) {
    KeptLists lists;
    lists.readWhenNeeded(path);
    lists.ensureRead();
    if (lists.beneficiaries.size() != 10000 || lists.amounts.size() != 10000) {
      state.SkipWithError("the lists were not read whole");
      return;
    }
  }
}

BENCHMARK(BM_FirstUseOfTheLists)->Unit(benchmark::kMillisecond);

void BM_ReadFileBytes(benchmark::State &state) {
  const QTemporaryDir dir;
  const QString path = settingsFile(dir, true);
  for (auto _ : state) {
    const FileRead read = readRegularFile(path);
    benchmark::DoNotOptimize(read.bytes.size());
  }
}

BENCHMARK(BM_ReadFileBytes)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char **argv) {
  return runWithRatios(
      argc, argv,
      {{"BM_StartSettings/1", "BM_StartSettings/0", 0}, {"BM_FirstUseOfTheLists", "BM_ReadFileBytes", 0}});
}
