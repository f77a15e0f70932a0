// A series of 10 000 cheques: the whole-file check, and the PDF of all its
// pages through the command line against a bare QPrinter drawing the same
// texts, recorded from the cheques, in the same fonts at the same places on
// as many pages. Goals: at most 1.2 times the floor in time, and in the peak
// memory the run adds (a series prepares one cheque at a time, so its memory
// grows at the floor's pace). The memory of the series' check alone (its
// file read and held, every cheque made and let go) is given beside it.
//
// The shared machine's speed drifts, so the series and its floor run in
// rounds, one after the other in an order that turns each round, each timed
// by the processor time it takes; a ratio is the median of the rounds'
// ratios. The memory is measured in processes of their own (this program
// started again with --memory series|floor|check), each warmed by one page
// first, so that what one run freed does not hide what the next one takes.
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <time.h>

#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>

#include "RatioReporter.h"
#include "amount/FrontFaceFonts.h"
#include "base/Clock.h"
#include "cheque/ChequeRoad.h"
#include "cli/SeriesCommand.h"
#include "formats/FormatLayouts.h"
#include "qtdevice/QtPageDevice.h"
#include "qtdevice/QtTextMeasure.h"
#include "series/SeriesCheck.h"
#include "series/SeriesDesk.h"
#include "series/SeriesFile.h"
#include "settings/AppSettings.h"
#include "support/RecordingDevice.h"

namespace {

constexpr int kCheques = 10000;
constexpr int kTimeRounds = 5;
constexpr int kMemoryRounds = 3;

QStringList seriesLines(int cheques) {
  QStringList lines{QStringLiteral("Loyers"), QStringLiteral("<START>")};
  for (int i = 0; i < cheques; ++i) {
    lines << QStringLiteral("<BEN>Locataire numéro %1</BEN> <SOM>%2,%3</SOM> <PRINT>")
                 .arg(i + 1)
                 .arg(100 + i * 37 % 9000)
                 .arg(i % 100, 2, 10, QLatin1Char('0'));
  }
  lines << QStringLiteral("</END>") << QStringLiteral("// fin");
  return lines;
}

void ensureApplication() {
  static std::unique_ptr<QGuiApplication> app;
  if (app) return;
  qputenv("QT_QPA_PLATFORM", "offscreen");
  static int argc = 1;
  static char name[] = "series_bench";
  static char *argv[] = {name, nullptr};
  app = std::make_unique<QGuiApplication>(argc, argv);
}

double median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const size_t n = values.size();
  return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

void BM_CheckSeries(benchmark::State &state) {
  const QStringList lines = seriesLines(kCheques);
  for (auto _ : state) {
    const SeriesCheck check = SeriesCheck::of(lines, false);
    benchmark::DoNotOptimize(check.problems.size());
  }
  state.counters["lines"] = kCheques;
}
BENCHMARK(BM_CheckSeries)->Unit(benchmark::kMillisecond);

// A text of a cheque page, as the road hands it to a page device.
using PageText = RecordingDevice::Call;
using Pages = std::vector<std::vector<PageText>>;

// What the command line draws for the series, recorded page by page.
Pages recordedPages(const AppSettings &settings, const FormatLayouts &layouts, int cheques) {
  const FrontFaceFonts fonts = FrontFaceFonts::fromSettings(settings);
  const QtTextMeasure measure;
  const ChequeRoad road({settings, layouts, fonts, measure, false});
  RecordingDevice recorder;
  recorder.dpi_x = recorder.dpi_y = QtPageDevice::kDefaultPdfDpi;
  const QStringList lines = seriesLines(cheques);
  for (int i = 2; i < 2 + cheques; ++i) {
    ChequeDraft draft;
    draft.format = FormatId::BNP;
    draft.place = QStringLiteral("Paris");
    draft.date = QStringLiteral("5 mars 2027");
    if (!RoadDesk::makeCheque(road, draft, extractSeriesLine(lines.at(i))).isEmpty()) return {};
    const ChequePrint page = road.page(draft);
    if (road.print(draft, page, recorder, PrintControl{}).status != PrintOutcome::Status::Printed) return {};
  }
  Pages pages;
  for (const PageText &call : recorder.calls) {
    if (call.kind == QStringLiteral("begin")) pages.emplace_back();
    const bool text = call.kind == QStringLiteral("text") || call.kind == QStringLiteral("rotated");
    if (text && !call.text.isEmpty() && !pages.empty()) pages.back().push_back(call);
  }
  return pages;
}

// The words fitted into the lines and the tags of the cheques, with nothing
// drawn: the share of the road that the bare floor does not have.
void BM_FitSeriesCheques(benchmark::State &state) {
  ensureApplication();
  const AppSettings settings;
  const FormatLayouts layouts;
  const FrontFaceFonts fonts = FrontFaceFonts::fromSettings(settings);
  const QStringList lines = seriesLines(kCheques);
  for (auto _ : state) {
    const QtTextMeasure measure;
    const ChequeRoad road({settings, layouts, fonts, measure, false});
    for (int i = 2; i < 2 + kCheques; ++i) {
      ChequeDraft draft;
      draft.format = FormatId::BNP;
      if (!RoadDesk::makeCheque(road, draft, extractSeriesLine(lines.at(i))).isEmpty()) {
        state.SkipWithError("a cheque was refused");
      }
      benchmark::DoNotOptimize(draft);
    }
  }
}
BENCHMARK(BM_FitSeriesCheques)->Unit(benchmark::kMillisecond);

// The same texts in the same fonts at the same places, on as many pages of
// one PDF, with QPrinter and QPainter alone.
void drawBarePages(const QString &path, const Pages &pages) {
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(path);
  printer.setResolution(QtPageDevice::kDefaultPdfDpi);
  printer.setPageSize(QPageSize(QPageSize::A4));
  QPainter painter(&printer);
  for (size_t i = 0; i < pages.size(); ++i) {
    if (i > 0) printer.newPage();
    for (const PageText &t : pages[i]) {
      QFont font(t.font.name);
      if (t.font.cellHeight > 0) {
        font.setPixelSize(t.font.cellHeight);
      } else {
        font.setPointSize(t.font.pointSize);
      }
      font.setBold(t.font.bold);
      painter.setFont(font);
      painter.drawText(QPointF(t.point.x(), t.point.y() + painter.fontMetrics().ascent()), t.text);
    }
  }
}

QString writeSeriesFile(const QTemporaryDir &dir, const QString &name, int cheques) {
  const QString file = dir.filePath(name);
  QFile out(file);
  if (!out.open(QIODevice::WriteOnly)) return {};
  out.write(seriesLines(cheques).join(QStringLiteral("\r\n")).toUtf8());
  return file;
}

// The series to a PDF file or, without one, its check alone (--verifier).
bool runSeriesPdf(const QString &file, const QString &pdf) {
  const AppSettings settings;
  const FormatLayouts layouts;
  const SystemClock clock;
  QString outText, errText;
  QTextStream out(&outText), err(&errText);
  QStringList arguments{file, QStringLiteral("--format"), QStringLiteral("BNP")};
  if (pdf.isEmpty()) {
    arguments << QStringLiteral("--verifier");
  } else {
    arguments << QStringLiteral("--lieu") << QStringLiteral("Paris") << QStringLiteral("--date")
              << QStringLiteral("5 mars 2027") << QStringLiteral("--pdf") << pdf;
  }
  return runSeries(arguments, settings, layouts, clock, out, err) == 0;
}

// The processor time the process spent, in seconds: what a run costs,
// whatever the other programs of the shared machine take meanwhile.
double cpuSeconds() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

std::vector<double> g_timeRatios;

// One iteration is one round: the series and its floor each draw every page once.
void BM_SeriesPdfAgainstBareQPrinter(benchmark::State &state) {
  ensureApplication();
  const QTemporaryDir dir;
  const QString file = writeSeriesFile(dir, QStringLiteral("serie.txt"), kCheques);
  const AppSettings settings;
  const FormatLayouts layouts;
  const Pages pages = recordedPages(settings, layouts, kCheques);
  if (file.isEmpty() || pages.size() != size_t(kCheques)) {
    state.SkipWithError("the cheques could not be recorded");
    return;
  }
  int round = 0;
  for (auto _ : state) {
    double seconds[2] = {};
    for (int step = 0; step < 2; ++step) {
      const bool series = (round + step) % 2 == 0;
      const double start = cpuSeconds();
      if (series) {
        if (!runSeriesPdf(file, dir.filePath(QStringLiteral("serie.pdf")))) {
          state.SkipWithError("the series PDF was not written");
          return;
        }
      } else {
        drawBarePages(dir.filePath(QStringLiteral("bare.pdf")), pages);
      }
      seconds[series ? 0 : 1] = cpuSeconds() - start;
    }
    g_timeRatios.push_back(seconds[0] / seconds[1]);
    state.SetIterationTime(seconds[0] + seconds[1]);
    ++round;
  }
  state.counters["ratio_to_bare_qprinter"] = median(g_timeRatios);
}
BENCHMARK(BM_SeriesPdfAgainstBareQPrinter)
    ->UseManualTime()
    ->Iterations(kTimeRounds)
    ->Unit(benchmark::kSecond);

long statusKilobytes(const char *field) {
  QFile status(QStringLiteral("/proc/self/status"));
  if (!status.open(QIODevice::ReadOnly)) return -1;
  for (const QByteArray &line : status.readAll().split('\n')) {
    if (line.startsWith(field))
      return line.mid(int(std::strlen(field))).trimmed().split(' ').first().toLong();
  }
  return -1;
}

// The peak resident memory starts again from what is resident now.
long resetPeak() {
  malloc_trim(0);
  QFile refs(QStringLiteral("/proc/self/clear_refs"));
  if (!refs.open(QIODevice::WriteOnly) || refs.write("5") != 1) return -1;
  refs.close();
  return statusKilobytes("VmRSS:");
}

// In a process of its own: the peak memory one run adds, in kilobytes, on stdout.
int measureMemory(int argc, char **argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  const QGuiApplication app(argc, argv);
  const char *what = argv[2];
  const QTemporaryDir dir;
  const bool check = std::strcmp(what, "check") == 0;
  const bool series = check || std::strcmp(what, "series") == 0;
  const QString one = writeSeriesFile(dir, QStringLiteral("un.txt"), 1);
  const QString file = writeSeriesFile(dir, QStringLiteral("serie.txt"), kCheques);
  const AppSettings settings;
  const FormatLayouts layouts;
  Pages pages;
  if (series) {
    if (!runSeriesPdf(one, dir.filePath(QStringLiteral("un.pdf")))) return 1;
  } else {
    pages = recordedPages(settings, layouts, kCheques);
    if (pages.size() != size_t(kCheques)) return 1;
    drawBarePages(dir.filePath(QStringLiteral("un.pdf")), {pages.front()});
  }
  const long before = resetPeak();
  if (series) {
    if (!runSeriesPdf(file, check ? QString() : dir.filePath(QStringLiteral("serie.pdf")))) return 1;
  } else {
    drawBarePages(dir.filePath(QStringLiteral("bare.pdf")), pages);
  }
  const long peak = statusKilobytes("VmHWM:");
  if (before < 0 || peak < 0) return 1;
  std::printf("%ld\n", peak - before);
  std::fflush(stdout);
  return 0;
}

long memoryOf(const char *what) {
  QProcess child;
  child.start(QFile::symLinkTarget(QStringLiteral("/proc/self/exe")),
              {QStringLiteral("--memory"), QString::fromLatin1(what)});
  if (!child.waitForFinished(600000) || child.exitCode() != 0) return -1;
  return child.readAllStandardOutput().trimmed().toLong();
}

std::vector<double> g_memoryRatios;
std::vector<double> g_drawingRatios;

// Each round runs the series, its floor and the series' check alone (the
// file read and held, every cheque made and let go, nothing drawn), each in
// a process of its own.
void BM_SeriesMemoryAgainstBareQPrinter(benchmark::State &state) {
  constexpr const char *kRuns[] = {"series", "floor", "check"};
  std::vector<double> growth[3];
  int round = 0;
  for (auto _ : state) {
    long kilobytes[3] = {};
    for (int step = 0; step < 3; ++step) {
      const int run = (round + step) % 3;
      kilobytes[run] = memoryOf(kRuns[run]);
    }
    if (kilobytes[0] < 0 || kilobytes[1] <= 0 || kilobytes[2] < 0) {
      state.SkipWithError("a memory run failed");
      return;
    }
    for (int run = 0; run < 3; ++run) growth[run].push_back(double(kilobytes[run]) / 1024.0);
    g_memoryRatios.push_back(double(kilobytes[0]) / double(kilobytes[1]));
    g_drawingRatios.push_back(double(std::max(kilobytes[0] - kilobytes[2], 0L)) / double(kilobytes[1]));
    state.SetIterationTime(1);
    ++round;
  }
  state.counters["series_mb"] = median(growth[0]);
  state.counters["floor_mb"] = median(growth[1]);
  state.counters["check_mb"] = median(growth[2]);
}
BENCHMARK(BM_SeriesMemoryAgainstBareQPrinter)->UseManualTime()->Iterations(kMemoryRounds);

// A goal of 0: the ratio is given for information.
void printRatio(const char *what, const std::vector<double> &ratios, double goal) {
  if (ratios.empty()) return;
  const double value = median(ratios);
  if (goal <= 0) {
    std::printf("ratio %s = %.2f over %zu rounds (information)\n", what, value, ratios.size());
    return;
  }
  std::printf("ratio %s = %.2f over %zu rounds (goal <= %.2f) %s\n", what, value, ratios.size(), goal,
              value <= goal ? "ok" : "OVER");
}

}  // namespace

int main(int argc, char **argv) {
  if (argc > 2 && std::strcmp(argv[1], "--memory") == 0) return measureMemory(argc, argv);
  const int status = runWithRatios(argc, argv, {});
  printRatio("time series pdf / bare qprinter", g_timeRatios, 1.2);
  printRatio("memory growth series pdf / bare qprinter", g_memoryRatios, 1.2);
  printRatio("memory growth series pdf beyond its check / bare qprinter", g_drawingRatios, 0);
  return status;
}
