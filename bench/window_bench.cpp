// What the main window does the first time against what it does later or
// elsewhere, offscreen, each in a window just started (its making is not
// measured):
// - the adjustment panel's first opening ("Réglage des champs d'impression")
//   against opening the options menu; goal: at most 3 times;
// - the first digit typed after the start, which shows the big-digits
//   display (made hidden once the window has painted and the event loop is
//   idle), against a digit typed later; goal: at most 2 times.
// Each round starts the window in a process of its own, as the user does, and
// measures the first time and its floor in that window; a ratio is the
// median of the rounds' ratios.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QMenu>
#include <QProcess>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

#include "RatioReporter.h"
#include "support/Fakes.h"
#include "support/TempHome.h"
#include "ui/main/AdjustmentCommands.h"
#include "ui/main/ChequeFacePanel.h"
#include "ui/main/FaceWidgets.h"
#include "ui/main/MainWindow.h"
#include "ui/main/PrintCommands.h"
#include "ui/widgets/FieldEdit.h"

namespace {

constexpr int kRounds = 15;

// A main window just started in a private home, with silent ports, and the
// event loop run once it has painted (the big-digits display is then made at
// once, as it is once the start is over). Its settings hold the big-digits font,
// as once the display was first made: the very first display writes it into
// the settings file.
struct StartedWindow {
  TempHome home;
  FakePrompts prompts;
  FakeSounds sounds;
  FakeShell shell;
  SystemClock clock;
  std::unique_ptr<MainWindow> window;

  StartedWindow() {
    TempHome::writeFile(home.folders().settingsFile(),
                        "[CHOIX BANQUE]\r\nBanque=4\r\nCompte=1\r\n[SHOW]\r\nTipOfDay_Show=0\r\n"
                        "BigChiffres_Name=Courier New\r\nBigChiffres_Size=72\r\n"
                        "BigChiffres_Color=8388608\r\nBigChiffres_Style=0\r\n");
    MainWindowServices services{home.folders(), &prompts, &sounds, &shell, &clock};
    services.farewellMilliseconds = 0;
    services.tipAtStart = false;
    services.bigDigitsAfterPaintMilliseconds = 0;  // the user types once the start is over
    services.printersAskedApart = false;
    window = std::make_unique<MainWindow>(services);
    window->show();
    QCoreApplication::processEvents();
    window->findChild<PrintCommands *>()->settlePrinters();
    QCoreApplication::processEvents();
  }
  ~StartedWindow() {
    window->hide();
    window.reset();
  }
  FieldEdit *amount() const { return FaceWidgets(window->findChild<ChequeFacePanel *>()).amountEdit; }
};

double median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const size_t n = values.size();
  return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

template <typename Act>
double millisecondsOf(Act act) {
  QElapsedTimer timer;
  timer.start();
  act();
  QCoreApplication::processEvents();
  return double(timer.nsecsElapsed()) / 1e6;
}

// In a process of its own, as after a start: "panel" prints the options
// menu's opening and then the adjustment panel's first opening; "key" the
// first digit typed and then a second one; in milliseconds.
int measureRound(int argc, char **argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  const QApplication app(argc, argv);
  const bool panel = qstrcmp(argv[2], "panel") == 0;
  const StartedWindow started;
  double floor = 0;
  double measure = 0;
  if (panel) {
    auto *options = started.window->findChild<QMenu *>(QStringLiteral("ppmOptions"));
    floor = millisecondsOf([options] { options->popup(QPoint(100, 100)); });
    options->hide();
    QCoreApplication::processEvents();
    measure = millisecondsOf(
        [&started] { started.window->findChild<AdjustmentCommands *>()->openOnCurrentFormat(); });
  } else {
    FieldEdit *amount = started.amount();
    amount->setFocus();
    QCoreApplication::processEvents();
    measure = millisecondsOf([amount] { QTest::keyClick(amount, Qt::Key_1); });
    floor = millisecondsOf([amount] { QTest::keyClick(amount, Qt::Key_2); });
  }
  std::printf("%.4f %.4f\n", measure, floor);
  std::fflush(stdout);
  return 0;
}

struct Pair {
  double measure = -1;
  double floor = -1;
};

Pair roundOf(const char *what) {
  QProcess child;
  child.start(QFile::symLinkTarget(QStringLiteral("/proc/self/exe")),
              {QStringLiteral("--round"), QString::fromLatin1(what)});
  Pair pair;
  if (!child.waitForFinished(120000) || child.exitCode() != 0) return pair;
  const QList<QByteArray> values = child.readAllStandardOutput().trimmed().split(' ');
  if (values.size() == 2) pair = {values[0].toDouble(), values[1].toDouble()};
  return pair;
}

std::vector<double> g_ratios[2];

// One iteration is one round: a started window for each pair.
void BM_FirstTimesAgainstFloors(benchmark::State &state) {
  constexpr const char *kPairs[] = {"panel", "key"};
  constexpr const char *kNames[][2] = {{"panel_ms", "menu_ms"}, {"first_key_ms", "later_key_ms"}};
  std::vector<double> times[2][2];
  for (auto _ : state) {
    double total = 0;
    for (int p = 0; p < 2; ++p) {
      const Pair pair = roundOf(kPairs[p]);
      if (pair.measure < 0 || pair.floor <= 0) {
        state.SkipWithError("a window could not be measured");
        return;
      }
      times[p][0].push_back(pair.measure);
      times[p][1].push_back(pair.floor);
      g_ratios[p].push_back(pair.measure / pair.floor);
      total += pair.measure + pair.floor;
    }
    state.SetIterationTime(total / 1000.0);
  }
  for (int p = 0; p < 2; ++p) {
    state.counters[kNames[p][0]] = median(times[p][0]);
    state.counters[kNames[p][1]] = median(times[p][1]);
  }
}
BENCHMARK(BM_FirstTimesAgainstFloors)->UseManualTime()->Iterations(kRounds)->Unit(benchmark::kMillisecond);

void printRatio(const char *what, const std::vector<double> &ratios, double goal) {
  if (ratios.empty()) return;
  const double value = median(ratios);
  std::printf("ratio %s = %.2f over %zu rounds (goal <= %.2f) %s\n", what, value, ratios.size(), goal,
              value <= goal ? "ok" : "OVER");
}

}  // namespace

int main(int argc, char **argv) {
  if (argc > 2 && qstrcmp(argv[1], "--round") == 0) return measureRound(argc, argv);
  const int status = runWithRatios(argc, argv, {});
  printRatio("first adjustment panel / options menu", g_ratios[0], 3.0);
  printRatio("first key / later key", g_ratios[1], 2.0);
  return status;
}
