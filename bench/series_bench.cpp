// A series of 1 000 cheques: the whole-file check, and the PDF of all its
// pages through the command line against a bare QPrinter drawing the same
// texts, recorded from the cheques, in the same fonts at the same places on
// as many pages (the ratio is the counter to watch; goal: at most 1.5).
#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QFont>
#include <QGuiApplication>
#include <QPainter>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTextStream>
#include <memory>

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

constexpr int kCheques = 1000;

QStringList seriesLines() {
  QStringList lines{QStringLiteral("Loyers"), QStringLiteral("<START>")};
  for (int i = 0; i < kCheques; ++i) {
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

void BM_CheckSeries(benchmark::State &state) {
  const QStringList lines = seriesLines();
  for (auto _ : state) {
    const SeriesCheck check = SeriesCheck::of(lines, false);
    benchmark::DoNotOptimize(check.problems.size());
  }
  state.counters["lines"] = kCheques;
}
BENCHMARK(BM_CheckSeries)->Unit(benchmark::kMillisecond);

// A text of a cheque page, as the road hands it to a page device.
using PageText = RecordingDevice::Call;

// What the command line draws for the series, recorded page by page.
std::vector<std::vector<PageText>> recordedPages(const AppSettings &settings, const FormatLayouts &layouts) {
  const FrontFaceFonts fonts = FrontFaceFonts::fromSettings(settings);
  const QtTextMeasure measure;
  const ChequeRoad road({settings, layouts, fonts, measure, false});
  RecordingDevice recorder;
  recorder.dpi_x = recorder.dpi_y = QtPageDevice::kDefaultPdfDpi;
  const QStringList lines = seriesLines();
  for (int i = 2; i < 2 + kCheques; ++i) {
    ChequeDraft draft;
    draft.format = FormatId::BNP;
    draft.place = QStringLiteral("Paris");
    draft.date = QStringLiteral("5 mars 2027");
    if (!RoadDesk::makeCheque(road, draft, extractSeriesLine(lines.at(i))).isEmpty()) return {};
    const ChequePrint page = road.page(draft);
    if (road.print(draft, page, recorder, PrintControl{}).status != PrintOutcome::Status::Printed) return {};
  }
  std::vector<std::vector<PageText>> pages;
  for (const PageText &call : recorder.calls) {
    if (call.kind == QStringLiteral("begin")) pages.emplace_back();
    const bool text = call.kind == QStringLiteral("text") || call.kind == QStringLiteral("rotated");
    if (text && !call.text.isEmpty() && !pages.empty()) pages.back().push_back(call);
  }
  return pages;
}

// The words fitted into the lines and the tags of the 1 000 cheques, with
// nothing drawn: the share of the road that the bare floor does not have.
void BM_FitSeriesCheques(benchmark::State &state) {
  ensureApplication();
  const AppSettings settings;
  const FormatLayouts layouts;
  const FrontFaceFonts fonts = FrontFaceFonts::fromSettings(settings);
  const QStringList lines = seriesLines();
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
void drawBarePages(const QString &path, const std::vector<std::vector<PageText>> &pages) {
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

void BM_SeriesPdfAgainstBareQPrinter(benchmark::State &state) {
  ensureApplication();
  QTemporaryDir dir;
  const QString file = dir.filePath(QStringLiteral("serie.txt"));
  {
    QFile out(file);
    if (!out.open(QIODevice::WriteOnly)) state.SkipWithError("no series file");
    out.write(seriesLines().join(QStringLiteral("\r\n")).toUtf8());
  }
  const AppSettings settings;
  const FormatLayouts layouts;
  const SystemClock clock;
  const std::vector<std::vector<PageText>> pages = recordedPages(settings, layouts);
  if (pages.size() != size_t(kCheques)) state.SkipWithError("the cheques could not be recorded");
  qint64 seriesTotal = 0;
  qint64 bareTotal = 0;
  for (auto _ : state) {
    QString outText, errText;
    QTextStream out(&outText), err(&errText);
    QElapsedTimer timer;
    timer.start();
    const int status =
        runSeries({file, QStringLiteral("--format"), QStringLiteral("BNP"), QStringLiteral("--lieu"),
                   QStringLiteral("Paris"), QStringLiteral("--date"), QStringLiteral("5 mars 2027"),
                   QStringLiteral("--pdf"), dir.filePath(QStringLiteral("serie.pdf"))},
                  settings, layouts, clock, out, err);
    const qint64 series = timer.nsecsElapsed();
    if (status != 0) state.SkipWithError("the series PDF was not written");
    timer.restart();
    drawBarePages(dir.filePath(QStringLiteral("bare.pdf")), pages);
    const qint64 bare = timer.nsecsElapsed();
    seriesTotal += series;
    bareTotal += bare;
  }
  state.counters["ratio_to_bare_qprinter"] = double(seriesTotal) / double(qMax<qint64>(bareTotal, 1));
}
BENCHMARK(BM_SeriesPdfAgainstBareQPrinter)->Unit(benchmark::kSecond)->Iterations(5);

}  // namespace
