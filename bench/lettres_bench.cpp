// "ondrevo-cli lettres" on 300 000 valid amounts from its standard input, the
// whole process, against a bare program that spells the same amounts out in
// French with ICU. Goal: at most 0.5 times the floor.
#include <benchmark/benchmark.h>

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdint>

#include "RatioReporter.h"

namespace {

constexpr int kAmounts = 300000;

struct Fixture {
  QTemporaryDir dir;
  QString amounts = dir.filePath(QStringLiteral("amounts.txt"));
  Fixture() {
    QFile file(amounts);
    if (!file.open(QIODevice::WriteOnly)) return;
    std::uint64_t state = 0x9E3779B97F4A7C15ULL;
    const auto next = [&state](std::uint64_t bound) {
      state = state * 6364136223846793005ULL + 1442695040888963407ULL;
      return (state >> 33) % bound;
    };
    QByteArray text;
    for (int i = 0; i < kAmounts; ++i) {
      text +=
          QByteArray::number(1 + next(999'999)) + ',' + QByteArray::number(100 + next(100)).right(2) + '\n';
    }
    file.write(text);
  }
};

const Fixture &fixture() {
  static const Fixture f;
  return f;
}

void runProcess(benchmark::State &state, const QString &program, const QStringList &arguments) {
  for (auto _ : state) {
    QProcess process;
    // A private home: no settings of the user's, the defaults.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), fixture().dir.path());
    environment.insert(QStringLiteral("XDG_DATA_HOME"), fixture().dir.filePath(QStringLiteral("data")));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), fixture().dir.filePath(QStringLiteral("config")));
    process.setProcessEnvironment(environment);
    process.setStandardInputFile(fixture().amounts);
    process.setStandardOutputFile(QProcess::nullDevice());
    process.start(program, arguments);
    if (!process.waitForFinished(600000) || process.exitCode() != 0) {
      state.SkipWithError("the program failed");
      return;
    }
  }
}

void BM_IcuFloor(benchmark::State &state) {
  runProcess(state, QStringLiteral(ICU_FLOOR_PROGRAM), {});
}

void BM_OndrevoCliLettres(benchmark::State &state) {
  runProcess(state, QStringLiteral(ONDREVO_CLI_PROGRAM), {QStringLiteral("lettres")});
}

// Each process is started seven times, one at a time; the ratio compares the fastest runs.
BENCHMARK(BM_IcuFloor)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(7);
BENCHMARK(BM_OndrevoCliLettres)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(7);

}  // namespace

int main(int argc, char **argv) {
  return runWithRatios(
      argc, argv,
      {{"BM_OndrevoCliLettres/iterations:1/repeats:7", "BM_IcuFloor/iterations:1/repeats:7", 0.5}});
}
