// The start of "ondrevo" to its first window on the X display, and its peak
// memory once shown for a second, against a bare Qt Widgets window started
// the same way; and the start with 10 000 beneficiaries and 10 000 amounts in
// "Tesmar.ini" against the same start without them. Each run is a new
// process on the display of $DISPLAY (Xvfb will do), in a private home; the
// first mapped window is seen through the X server's map notifications.
//
// The shared machine's speed drifts by a third within a minute, so the three
// programs start in rounds, one after the other in an order that turns each
// round. A ratio is the median of the rounds' ratios: each compares starts a
// few seconds apart.
// Goals: start at most 1.10 times the bare window, memory at most 1.10
// times, the lists at most 1.10 times the start without them.
#include <benchmark/benchmark.h>
#include <signal.h>
#include <xcb/xcb.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <array>
#include <cstdio>
#include <vector>

#include "RatioReporter.h"

namespace {

enum Program { Bare, Ondrevo, OndrevoWithLists };

// A home whose settings skip the first-run questions and the tip of the day.
QString homeFor(const QTemporaryDir &dir, bool withLists) {
  const QString home = dir.filePath(withLists ? QStringLiteral("lists") : QStringLiteral("plain"));
  const QString user = home + QStringLiteral("/data/Ondrevo");
  QDir().mkpath(user);
  QDir().mkpath(home + QStringLiteral("/tmp"));
  QByteArray ini =
      "[CHOIX BANQUE]\r\nBanque=4\r\nCompte=1\r\n[SHOW]\r\nTipOfDay_Show=0\r\n[PRINT]\r\nPanelShow=1\r\n";
  if (withLists) {
    ini += "[LISTBENEF]\r\n";
    for (int i = 0; i < 10000; ++i)
      ini += "LB" + QByteArray::number(i) + "=Beneficiaire " + QByteArray::number(i) + "\r\n";
    ini += "[LISTSOMMES]\r\n";
    for (int i = 0; i < 10000; ++i)
      ini += "LS" + QByteArray::number(i) + "=" + QByteArray::number(i) + ",50\r\n";
  }
  for (const char *name : {"Serie_Auto.txt", "Entete.rtf", "Notes.txt"}) {
    QFile file(user + u'/' + QString::fromLatin1(name));
    if (file.open(QIODevice::WriteOnly)) file.write("x");
  }
  QFile file(user + QStringLiteral("/Tesmar.ini"));
  if (file.open(QIODevice::WriteOnly)) file.write(ini);
  return home;
}

struct Run {
  double milliseconds = 0;
  long peakKilobytes = 0;
  bool ok = false;
};

long peakOf(qint64 pid) {
  QFile status(QStringLiteral("/proc/%1/status").arg(pid));
  if (!status.open(QIODevice::ReadOnly)) return 0;
  for (const QByteArray &line : status.readAll().split('\n')) {
    if (line.startsWith("VmHWM:")) return line.mid(6).trimmed().split(' ').first().toLong();
  }
  return 0;
}

// Starts the program and waits for the first window it maps; with memory,
// waits 1 s more and reads its peak memory before ending it.
Run startOnce(Program program, const QString &home, bool withMemory) {
  Run run;
  xcb_connection_t *x = xcb_connect(nullptr, nullptr);
  for (int attempt = 0; attempt < 5 && xcb_connection_has_error(x); ++attempt) {
    xcb_disconnect(x);
    QThread::msleep(200);
    x = xcb_connect(nullptr, nullptr);
  }
  if (xcb_connection_has_error(x)) {
    std::fprintf(stderr, "no connection to the X display: %d\n", xcb_connection_has_error(x));
    xcb_disconnect(x);
    return run;
  }
  const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
  const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
  xcb_change_window_attributes(x, root, XCB_CW_EVENT_MASK, &mask);
  xcb_flush(x);

  QProcess process;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("HOME"), home);
  environment.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/data"));
  environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/config"));
  environment.insert(QStringLiteral("TMPDIR"), home + QStringLiteral("/tmp"));
  environment.insert(QStringLiteral("CUPS_SERVER"), QStringLiteral("/nonexistent.sock"));
  environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
  process.setProcessEnvironment(environment);
  QElapsedTimer timer;
  timer.start();
  process.start(program == Bare ? QStringLiteral(BARE_WINDOW_PROGRAM) : QStringLiteral(ONDREVO_PROGRAM), {});
  if (!process.waitForStarted()) {
    std::fprintf(stderr, "%s\n", qPrintable(process.errorString()));
    xcb_disconnect(x);
    return run;
  }
  while (timer.elapsed() < 20000) {
    xcb_generic_event_t *event = xcb_poll_for_event(x);
    if (!event) {
      if (xcb_connection_has_error(x)) break;
      QThread::usleep(200);
      continue;
    }
    const bool mapped = (event->response_type & 0x7f) == XCB_MAP_NOTIFY;
    free(event);
    if (mapped) {
      run.milliseconds = double(timer.nsecsElapsed()) / 1e6;
      run.ok = true;
      break;
    }
  }
  if (!run.ok) {
    std::fprintf(stderr, "no map after %lld ms, X error %d, program state %d\n", timer.elapsed(),
                 xcb_connection_has_error(x), int(process.state()));
  }
  xcb_disconnect(x);
  if (run.ok && withMemory) {
    QThread::sleep(1);
    run.peakKilobytes = peakOf(process.processId());
  }
  process.kill();
  process.waitForFinished();
  // What the program left running (its printer lookup) ends before the next start.
  QThread::msleep(300);
  return run;
}

constexpr int kPrograms = 3;
constexpr int kRounds = 30;
constexpr int kMemoryRounds = 3;  // the first rounds also read the peak memory

struct Rounds {
  std::vector<std::array<double, kPrograms>> milliseconds;
  std::array<long, kPrograms> peakKilobytes{};
};

Rounds g_rounds;

double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const size_t n = values.size();
  return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// One iteration is one round: each program starts once.
void BM_StartRounds(benchmark::State &state) {
  const QTemporaryDir dir;
  const QString plainHome = homeFor(dir, false);
  const QString listsHome = homeFor(dir, true);
  int round = 0;
  for (auto _ : state) {
    std::array<double, kPrograms> times{};
    for (int step = 0; step < kPrograms; ++step) {
      const auto program = static_cast<Program>((round + step) % kPrograms);
      const Run run =
          startOnce(program, program == OndrevoWithLists ? listsHome : plainHome, round < kMemoryRounds);
      if (!run.ok) {
        state.SkipWithError("no window was mapped (is $DISPLAY an X server?)");
        return;
      }
      times[size_t(program)] = run.milliseconds;
      g_rounds.peakKilobytes[size_t(program)] =
          std::max(g_rounds.peakKilobytes[size_t(program)], run.peakKilobytes);
    }
    g_rounds.milliseconds.push_back(times);
    state.SetIterationTime((times[0] + times[1] + times[2]) / 1000.0);
    ++round;
  }
  const char *names[] = {"bare_ms", "ondrevo_ms", "lists_ms"};
  for (size_t p = 0; p < kPrograms; ++p) {
    std::vector<double> times;
    for (const auto &r : g_rounds.milliseconds) times.push_back(r[p]);
    state.counters[names[p]] = median(times);
  }
}

BENCHMARK(BM_StartRounds)->UseManualTime()->Iterations(kRounds)->Unit(benchmark::kMillisecond);

void printRatio(const char *what, size_t measure, size_t floor, double goal) {
  std::vector<double> ratios;
  for (const auto &r : g_rounds.milliseconds) {
    if (r[floor] > 0) ratios.push_back(r[measure] / r[floor]);
  }
  if (ratios.empty()) return;
  const double value = median(ratios);
  std::printf("ratio %s = %.2f over %zu rounds (goal <= %.2f) %s\n", what, value, ratios.size(), goal,
              value <= goal ? "ok" : "OVER");
}

}  // namespace

int main(int argc, char **argv) {
  const int status = runWithRatios(argc, argv, {});
  printRatio("start ondrevo / bare window", Ondrevo, Bare, 1.10);
  printRatio("start with lists / ondrevo", OndrevoWithLists, Ondrevo, 1.10);
  const auto &peaks = g_rounds.peakKilobytes;
  if (peaks[Bare] > 0 && peaks[Ondrevo] > 0) {
    const double ratio = double(peaks[Ondrevo]) / double(peaks[Bare]);
    std::printf("ratio peak memory ondrevo / bare window = %.2f (goal <= 1.10) %s\n", ratio,
                ratio <= 1.10 ? "ok" : "OVER");
  }
  return status;
}
