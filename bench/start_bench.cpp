// The start of "ondrevo" to its first window on the X display, and its peak
// memory once shown for a second, against a bare Qt Widgets window started
// the same way; and the start with 10 000 beneficiaries and 10 000 amounts in
// "Tesmar.ini" against the same start without them. Each run is a new
// process on the display of $DISPLAY (Xvfb will do), in a private home; the
// first mapped window is seen through the X server's map notifications.
// Goals: start at most 1.25 times the bare window, memory at most 1.30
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
#include <cstdio>
#include <map>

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

// Starts the program, waits for the first window it maps, then 1 s, and
// reads its peak memory before ending it.
Run startOnce(Program program, const QString &home) {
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
  if (run.ok) {
    QThread::sleep(1);
    run.peakKilobytes = peakOf(process.processId());
  }
  process.kill();
  process.waitForFinished();
  return run;
}

std::map<Program, long> g_peaks;

void BM_Start(benchmark::State &state) {
  const auto program = static_cast<Program>(state.range(0));
  const QTemporaryDir dir;
  const QString home = homeFor(dir, program == OndrevoWithLists);
  long peak = 0;
  for (auto _ : state) {
    const Run run = startOnce(program, home);
    if (!run.ok) {
      state.SkipWithError("no window was mapped (is $DISPLAY an X server?)");
      return;
    }
    state.SetIterationTime(run.milliseconds / 1000.0);
    peak = std::max(peak, run.peakKilobytes);
  }
  state.counters["peak_kB"] = double(peak);
  g_peaks[program] = peak;
}

BENCHMARK(BM_Start)
    ->Arg(Bare)
    ->Arg(Ondrevo)
    ->Arg(OndrevoWithLists)
    ->UseManualTime()
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char **argv) {
  const int status =
      runWithRatios(argc, argv,
                    {{"BM_Start/1/iterations:5/manual_time", "BM_Start/0/iterations:5/manual_time", 1.25},
                     {"BM_Start/2/iterations:5/manual_time", "BM_Start/1/iterations:5/manual_time", 1.10}});
  if (g_peaks[Bare] > 0 && g_peaks[Ondrevo] > 0) {
    const double ratio = double(g_peaks[Ondrevo]) / double(g_peaks[Bare]);
    std::printf("ratio peak memory ondrevo / bare window = %.2f (goal <= 1.30) %s\n", ratio,
                ratio <= 1.30 ? "ok" : "OVER");
  }
  return status;
}
