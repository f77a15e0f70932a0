// Prints a sample cheque on a CUPS queue through QtPageDevice, or checks the
// page that queue produced.
//
//   cups_print_cheque print <queue>   exit 0 when printed, 3 when refused (French message on stderr)
//   cups_print_cheque check <file.pdf> exit 0 when every field is on the page
#include <QApplication>
#include <QFont>
#include <cmath>
#include <cstdio>

#include "print/PrintJob.h"
#include "qtdevice/QtPageDevice.h"
#include "support/PdfWords.h"

namespace {

ChequePrint sampleCheque() {
  ChequePrint c;
  const std::pair<int, int> bnp[] = {{1, 47}, {2, 5},  {3, 5},  {4, 132}, {5, 87},  {6, 130},
                                     {7, 22}, {8, 28}, {9, 34}, {10, 32}, {11, 45}, {12, 45}};
  for (auto [n, v] : bnp) c.layout.set(n, v);
  c.texts.line1 = QStringLiteral("Douze euros et");
  c.texts.line2 = QStringLiteral("cinquante centimes");
  c.texts.beneficiary = QStringLiteral("Dupont");
  c.texts.figuresText = QStringLiteral("12,50");
  c.texts.place = QStringLiteral("Paris");
  c.texts.date = QStringLiteral("05/03/2024");
  c.texts.fonts = chequePrintFonts(true, {}, 9, 12, 14, 8);
  return c;
}

// First word of each field and its position in millimetres once corrected.
struct Expected {
  const char16_t *word;
  int xMm, yMm;
};
const Expected kExpected[] = {
    {u"Douze", 47, 20},     {u"cinquante", 5, 26}, {u"Dupont", 5, 31},
    {u"***12,50", 133, 29}, {u"Paris", 88, 43},    {u"05/03/2024", 131, 43},
};

int print(const QString &queue) {
  const auto device = QtPageDevice::forPrinter(queue);
  const PrintOutcome result = printFrontPage(FormatId::BNP, sampleCheque(), *device, {});
  std::printf("dpi %d offsets %d %d\n", device->dpiX(), device->physicalOffsetX(), device->physicalOffsetY());
  if (result.status == PrintOutcome::Status::Printed) return 0;
  std::fprintf(stderr, "%s\n", qUtf8Printable(result.message));
  return 3;
}

// Positions on the page in points; a millimetre is 72 / 25.4 points. The
// tolerance is one dot at 300 dpi, whatever the queue's resolution.
int check(const QString &pdf) {
  const PdfPage page = readPdfPage(pdf);
  int missing = 0;
  for (const Expected &e : kExpected) {
    const QString word = QString::fromUtf16(e.word);
    const auto found = page.find(word);
    if (!found) {
      std::fprintf(stderr, "absent : %s\n", qUtf8Printable(word));
      ++missing;
      continue;
    }
    const double x = e.xMm * 72 / 25.4, y = e.yMm * 72 / 25.4;
    const bool placed = std::abs(found->xMin - x) <= 0.24 && std::abs(found->yMin - y) <= 0.24;
    std::printf("%s at (%.2f, %.2f) pt, expected (%.2f, %.2f)%s\n", qUtf8Printable(word), found->xMin,
                found->yMin, x, y, placed ? "" : " : MAL PLACÉ");
    if (!placed) ++missing;
  }
  return missing == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char **argv) {
  QApplication app(argc, argv);
  QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
  const QStringList args = QApplication::arguments();
  if (args.size() == 3 && args[1] == u"print") return print(args[2]);
  if (args.size() == 3 && args[1] == u"check") return check(args[2]);
  std::fprintf(stderr, "usage : cups_print_cheque print <file d'attente> | check <fichier.pdf>\n");
  return 2;
}
