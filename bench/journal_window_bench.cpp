// Opening the journal window on a journal of 1 000 000 entries against the
// same window on a journal of 100 entries, in the same run: the window shows
// the newest entries at once and indexes the rest in the background. Goal: at
// most 2 times, in time (construction, showing and first paint) and, with
// --memory, in the memory the window adds once the whole journal is indexed
// and its oldest lines shown (each size in a process of its own).
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QEventLoop>
#include <QTemporaryDir>
#include <cstring>

#include "JournalBenchData.h"
#include "RatioReporter.h"
#include "journal/JournalLinesModel.h"
#include "support/Fakes.h"
#include "ui/journal/JournalWindow.h"

namespace {

constexpr int kSmall = 100;
constexpr int kLarge = 1000000;

// A user folder holding "Journal.TXT" of some entries, made once.
const QString &userFolder(int entries) {
  static QTemporaryDir dir;
  static std::map<int, QString> folders;
  auto &folder = folders[entries];
  if (folder.isEmpty()) {
    folder = dir.filePath(QString::number(entries));
    QDir().mkpath(folder);
    if (!writeBenchJournal(folder + QStringLiteral("/Journal.TXT"), entries)) std::abort();
  }
  return folder;
}

struct Quiet {
  FakePrompts prompts;
  FakeSounds sounds;
  FakeShell shell;
};

std::unique_ptr<JournalWindow> openWindow(Quiet &quiet, const QString &folder) {
  Folders folders;
  folders.user = folder;
  folders.desktop = folder;
  const JournalWindowState state{true, true, FormatNames::of(FormatId::BNP), 1, true};
  auto window = std::make_unique<JournalWindow>(quiet.prompts, quiet.sounds, quiet.shell, folders, state);
  window->show();
  QCoreApplication::processEvents();  // shown and painted, the newest lines in view
  return window;
}

void BM_OpenWindow(benchmark::State &state) {
  const QString &folder = userFolder(static_cast<int>(state.range(0)));
  Quiet quiet;
  for (auto _ : state) {
    auto window = openWindow(quiet, folder);
    benchmark::DoNotOptimize(window.get());
    state.PauseTiming();
    window.reset();  // closing stops the indexing
    QCoreApplication::processEvents();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_OpenWindow)->Arg(kSmall)->Arg(kLarge)->Unit(benchmark::kMillisecond);

long peakKilobytes() {
  rusage usage{};
  ::getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

// The child: the memory the window adds, once its journal is indexed and its first line shown.
int openOnly(const char *folder) {
  Quiet quiet;
  const long before = peakKilobytes();
  auto window = openWindow(quiet, QString::fromLocal8Bit(folder));
  auto *lines = window->findChild<JournalLinesModel *>();
  if (!lines) return 1;
  if (!lines->indexComplete()) {
    QEventLoop loop;
    QObject::connect(lines, &JournalLinesModel::indexingFinished, &loop, &QEventLoop::quit);
    loop.exec();
  }
  if (lines->rowCount() == 0 || lines->line(2).isEmpty()) return 1;  // the oldest entry, read back
  QCoreApplication::processEvents();
  std::printf("%ld\n", peakKilobytes() - before);
  return 0;
}

// The memory a child added, in kilobytes; -1 when it failed.
long addedBy(const char *self, int entries) {
  const QByteArray folder = QFile::encodeName(userFolder(entries));
  int out[2];
  if (::pipe(out) != 0) return -1;
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::dup2(out[1], STDOUT_FILENO);
    ::execl(self, self, "--open-only", folder.constData(), nullptr);
    ::_exit(127);
  }
  ::close(out[1]);
  char text[64] = {};
  const ssize_t n = ::read(out[0], text, sizeof text - 1);
  ::close(out[0]);
  int status = 0;
  ::waitpid(pid, &status, 0);
  if (n <= 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1;
  return std::atol(text);
}

int measureMemory(const char *self) {
  const long small = addedBy(self, kSmall);
  const long large = addedBy(self, kLarge);
  if (small <= 0 || large < 0) return 1;
  const double ratio = double(large) / double(small);
  std::printf(
      "memory added by the window: %d entries %.1f MB, %d entries %.1f MB; ratio %.2f (goal <= 2.00) %s\n",
      kSmall, double(small) / 1024.0, kLarge, double(large) / 1024.0, ratio, ratio <= 2.0 ? "ok" : "OVER");
  return 0;
}

}  // namespace

int main(int argc, char **argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  if (argc == 3 && std::strcmp(argv[1], "--open-only") == 0) return openOnly(argv[2]);
  if (argc > 1 && std::strcmp(argv[1], "--memory") == 0) return measureMemory("/proc/self/exe");
  return runWithRatios(argc, argv, {{"BM_OpenWindow/1000000", "BM_OpenWindow/100", 2.0}});
}
