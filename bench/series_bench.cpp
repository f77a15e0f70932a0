// A series of 1 000 cheques: the whole-file check, and the PDF of all its
// pages through the command line against a bare QPrinter drawing the same
// texts on as many pages (the ratio is the counter to watch).
#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QFont>
#include <QGuiApplication>
#include <QPainter>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTextStream>
#include <memory>

#include "base/Clock.h"
#include "cli/SeriesCommand.h"
#include "formats/FormatLayouts.h"
#include "series/SeriesCheck.h"
#include "settings/AppSettings.h"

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

// The same six texts a cheque page carries, on as many pages, with QPainter alone.
void drawBarePages(const QString &path) {
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(path);
  printer.setResolution(600);
  printer.setPageSize(QPageSize(QPageSize::A4));
  QPainter painter(&printer);
  const QFont font(QStringLiteral("Liberation Sans"), 10);
  for (int i = 0; i < kCheques; ++i) {
    if (i > 0) printer.newPage();
    painter.setFont(font);
    painter.drawText(600, 600, QStringLiteral("*** CENT TRENTE-DEUX EUROS ET QUARANTE CENTIMES ***"));
    painter.drawText(600, 800, QStringLiteral("*** ***"));
    painter.drawText(600, 1000, QStringLiteral("Locataire numéro %1").arg(i + 1));
    painter.drawText(3600, 400, QStringLiteral("#132,40#"));
    painter.drawText(3000, 1300, QStringLiteral("Paris"));
    painter.drawText(3600, 1300, QStringLiteral("5 mars 2027"));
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
  double ratio = 0;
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
    drawBarePages(dir.filePath(QStringLiteral("bare.pdf")));
    const qint64 bare = timer.nsecsElapsed();
    ratio = double(series) / double(qMax<qint64>(bare, 1));
  }
  state.counters["ratio_to_bare_qprinter"] = ratio;
}
BENCHMARK(BM_SeriesPdfAgainstBareQPrinter)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
