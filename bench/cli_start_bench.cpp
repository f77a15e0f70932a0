// The start of the commands of "ondrevo-cli" that neither draw nor print,
// "lettres 12", "serie FICHIER --verifier" on the sample series file and
// "imprimantes", each a whole process, against a bare QCoreApplication
// program that writes one line. Each run is a new process with a private
// home, its output thrown away. The print service's client library alone
// costs more than that goal, with its 25 libraries: "imprimantes" is held to
// a bare program that lists the printers with it, and its ratio to the bare
// QCoreApplication program is given for information.
//
// The shared machine's speed drifts, so the programs start in rounds, one
// after the other in an order that turns each round; a ratio is the median of
// the rounds' ratios, each comparing starts a few milliseconds apart.
// Goal: each command at most 1.5 times its bare program.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <QByteArray>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "RatioReporter.h"

extern char **environ;

namespace {

enum Program { Bare, BareCups, Words, SeriesCheck, Printers, kPrograms };

std::vector<QByteArray> argumentsOf(Program program) {
  switch (program) {
    case Bare:
      return {BARE_CORE_PROGRAM};
    case BareCups:
      return {BARE_CUPS_PROGRAM};
    case Words:
      return {ONDREVO_CLI_PROGRAM, "lettres", "12"};
    case SeriesCheck:
      return {ONDREVO_CLI_PROGRAM, "serie", SAMPLE_SERIES_FILE, "--verifier"};
    case Printers:
    case kPrograms:
      break;
  }
  return {ONDREVO_CLI_PROGRAM, "imprimantes"};
}

// Milliseconds from the start of the process to its end; negative when it failed.
double runOnce(Program program) {
  std::vector<QByteArray> arguments = argumentsOf(program);
  std::vector<char *> argv;
  argv.reserve(arguments.size() + 1);
  for (QByteArray &argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  QElapsedTimer timer;
  timer.start();
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) return -1;
  int status = 0;
  if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1;
  return double(timer.nsecsElapsed()) / 1e6;
}

constexpr int kRounds = 60;
std::vector<std::array<double, kPrograms>> g_rounds;

double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const size_t n = values.size();
  return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// One iteration is one round: each program starts once.
void BM_CliStartRounds(benchmark::State &state) {
  const QTemporaryDir home;
  QDir().mkpath(home.filePath(QStringLiteral("data")));
  setenv("HOME", qPrintable(home.path()), 1);
  setenv("XDG_DATA_HOME", qPrintable(home.filePath(QStringLiteral("data"))), 1);
  setenv("XDG_CONFIG_HOME", qPrintable(home.filePath(QStringLiteral("config"))), 1);
  for (int program = 0; program < kPrograms; ++program) runOnce(Program(program));  // warm the caches
  int round = 0;
  for (auto _ : state) {
    std::array<double, kPrograms> times{};
    for (int step = 0; step < kPrograms; ++step) {
      const auto program = static_cast<Program>((round + step) % kPrograms);
      times[size_t(program)] = runOnce(program);
      if (times[size_t(program)] < 0) {
        state.SkipWithError("a program failed");
        return;
      }
    }
    g_rounds.push_back(times);
    double sum = 0;
    for (const double t : times) sum += t;
    state.SetIterationTime(sum / 1000.0);
    ++round;
  }
  const char *names[] = {"bare_ms", "bare_cups_ms", "lettres_ms", "serie_verifier_ms", "imprimantes_ms"};
  for (size_t p = 0; p < kPrograms; ++p) {
    std::vector<double> times;
    times.reserve(g_rounds.size());
    for (const auto &r : g_rounds) times.push_back(r[p]);
    state.counters[names[p]] = median(times);
  }
}

BENCHMARK(BM_CliStartRounds)->UseManualTime()->Iterations(kRounds)->Unit(benchmark::kMillisecond);

// A goal of 0: for information.
void printRatio(const char *what, Program measure, Program floor, double goal) {
  std::vector<double> ratios;
  ratios.reserve(g_rounds.size());
  for (const auto &r : g_rounds) ratios.push_back(r[measure] / r[floor]);
  if (ratios.empty()) return;
  const double value = median(ratios);
  const char *floorName = floor == Bare ? "bare QCoreApplication" : "bare QCoreApplication with libcups";
  if (goal <= 0) {
    std::printf("ratio %s / %s = %.2f over %zu rounds (information)\n", what, floorName, value,
                ratios.size());
    return;
  }
  std::printf("ratio %s / %s = %.2f over %zu rounds (goal <= %.2f) %s\n", what, floorName, value,
              ratios.size(), goal, value <= goal ? "ok" : "OVER");
}

}  // namespace

int main(int argc, char **argv) {
  const int status = runWithRatios(argc, argv, {});
  printRatio("ondrevo-cli lettres 12", Words, Bare, 1.5);
  printRatio("ondrevo-cli serie --verifier", SeriesCheck, Bare, 1.5);
  printRatio("ondrevo-cli imprimantes", Printers, BareCups, 1.5);
  printRatio("ondrevo-cli imprimantes", Printers, Bare, 0);
  printRatio("bare QCoreApplication with libcups", BareCups, Bare, 0);
  return status;
}
