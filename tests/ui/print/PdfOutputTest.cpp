#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QFont>
#include <QImage>
#include <QTemporaryDir>
#include <cmath>

#include "print/PrintJob.h"
#include "qtdevice/QtPageDevice.h"
#include "support/PdfWords.h"

namespace {

// Default resolution for the devices and the unit of every expected position here.
constexpr int kDpi = 600;

// Dots at 600 dpi of a position in millimetres, rounded here from the exact value.
int dots(int mm) {
  // Worked: dots(47) = 600 × 470 / 254 = 1110.24, rounded to 1110.
  return int(std::lround(kDpi * mm * 10 / 254.0));
}
double toDots(double points) {
  // PDF points are 1/72 inch, so 72 points become 600 dots.
  return points * kDpi / 72.0;
}

// Sets twelve numbered layout values for the BNP format; the expected word positions in the tests
// are written against these numbers.
FormatLayout bnpLayout() {
  FormatLayout l;
  const std::pair<int, int> values[] = {{1, 47}, {2, 5},  {3, 5},  {4, 132}, {5, 87},  {6, 130},
                                        {7, 22}, {8, 28}, {9, 34}, {10, 32}, {11, 45}, {12, 45}};
  for (auto [n, v] : values) l.set(n, v);
  return l;
}

// A front with every text field filled, so each field can be found by its word in the PDF.
ChequePrint bnpCheque() {
  ChequePrint c;
  c.layout = bnpLayout();
  c.texts.line1 = QStringLiteral("Douze euros et");
  c.texts.line2 = QStringLiteral("cinquante centimes");
  c.texts.beneficiary = QStringLiteral("Dupont");
  c.texts.figuresText = QStringLiteral("12,50");
  c.texts.figuresStars = QStringLiteral("**");
  c.texts.place = QStringLiteral("Paris");
  c.texts.date = QStringLiteral("05/03/2024");
  c.texts.fonts = chequePrintFonts(true, {}, 9, 12, 14, 8);
  return c;
}

class PdfOutputTest : public ::testing::Test {
 protected:
  QString pdf(const QString &name = QStringLiteral("cheque.pdf")) const { return dir.filePath(name); }

  // Prints the BNP front onto a new PDF device for path at dpi.
  PrintOutcome print(const ChequePrint &cheque, const QString &path, int dpi = kDpi) {
    const auto device = QtPageDevice::forPdf(path, dpi);
    return printFrontPage(FormatId::BNP, cheque, *device, {});
  }

  // The word's top-left corner is at the point, within one dot.
  static void expectAt(const PdfPage &page, const QString &word, int x, int y) {
    const auto found = page.find(word);
    // ASSERT returns from this helper when the word is missing, so the position checks below never
    // read an empty optional.
    ASSERT_TRUE(found.has_value()) << word.toStdString();
    EXPECT_NEAR(toDots(found->xMin), x, 1.0) << word.toStdString();
    EXPECT_NEAR(toDots(found->yMin), y, 1.0) << word.toStdString();
  }

  // Grey levels of a rectangle of page 1 rendered at 600 dpi.
  QImage render(const QString &path, const QRect &area) const {
    const QString prefix = dir.filePath(QStringLiteral("render"));
    // Crops the render to area with -x, -y, -W and -H, all in 600-dpi pixels, and writes one
    // prefix.pgm file; each call overwrites the last render.
    QProcess p;
    p.start(
        QStringLiteral("pdftoppm"),
        {QStringLiteral("-r"), QString::number(kDpi), QStringLiteral("-gray"), QStringLiteral("-singlefile"),
         QStringLiteral("-x"), QString::number(area.x()), QStringLiteral("-y"), QString::number(area.y()),
         QStringLiteral("-W"), QString::number(area.width()), QStringLiteral("-H"),
         QString::number(area.height()), path, prefix});
    // A run that does not end within 60 seconds, or ends with an error, gives a null image.
    if (!p.waitForFinished(60000) || p.exitCode() != 0) return {};
    return QImage(prefix + QStringLiteral(".pgm"));
  }

  // Bounding box of every pixel darker than grey 128; an image without ink gives an invalid
  // rectangle.
  static QRect inkBounds(const QImage &image) {
    QRect bounds;
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) {
        if (qGray(image.pixel(x, y)) < 128) bounds |= QRect(x, y, 1, 1);
      }
    }
    return bounds;
  }

  QTemporaryDir dir;
};

TEST_F(PdfOutputTest, EachFieldAtItsTopLeftPoint) {
  ASSERT_EQ(print(bnpCheque(), pdf()).status, PrintOutcome::Status::Printed);
  const PdfPage page = readPdfPage(pdf());
  ASSERT_FALSE(page.words.isEmpty()) << "pdftotext gave nothing";
  EXPECT_NEAR(page.width, 595.3, 0.5);  // A4 portrait
  // Each expected corner is its millimetre position through dots(); the amount comes out as one
  // word with its stars around it.
  expectAt(page, QStringLiteral("Douze"), dots(47), dots(20));
  expectAt(page, QStringLiteral("cinquante"), dots(5), dots(26));
  expectAt(page, QStringLiteral("Dupont"), dots(5), dots(31));
  expectAt(page, QStringLiteral("***12,50**"), dots(133), dots(29));
  expectAt(page, QStringLiteral("Paris"), dots(88), dots(43));
  expectAt(page, QStringLiteral("05/03/2024"), dots(131), dots(43));
}

TEST_F(PdfOutputTest, StubShiftsTheChequeAndPrintsAboveIt) {
  ChequePrint cheque = bnpCheque();
  // An active stub moves the cheque 400 dots down; its two texts print above that line, 260 and
  // 118 dots above it.
  cheque.stub = {true, QStringLiteral("Loyer"), QStringLiteral("Mars")};
  ASSERT_EQ(print(cheque, pdf()).status, PrintOutcome::Status::Printed);
  const PdfPage page = readPdfPage(pdf());
  expectAt(page, QStringLiteral("Dupont"), dots(5), dots(31) + 400);
  expectAt(page, QStringLiteral("Loyer"), dots(20), 400 - 260);
  expectAt(page, QStringLiteral("Mars"), dots(20), 400 - 118);
}

TEST_F(PdfOutputTest, VerticalPlacementOnALandscapePage) {
  ChequePrint cheque = bnpCheque();
  cheque.placement = PrintPlacement::Vertical;
  ASSERT_EQ(print(cheque, pdf()).status, PrintOutcome::Status::Printed);
  const PdfPage page = readPdfPage(pdf());
  // Vertical placement turns the page to landscape and moves the cheque 3040 dots down.
  EXPECT_GT(page.width, page.height);
  expectAt(page, QStringLiteral("Dupont"), dots(5), dots(31) + 3040);
}

TEST_F(PdfOutputTest, ResolutionIsSettable) {
  // A device made at 300 dpi reports 300 both ways and no physical offset.
  const auto device = QtPageDevice::forPdf(pdf(), 300);
  EXPECT_EQ(device->dpiX(), 300);
  EXPECT_EQ(device->dpiY(), 300);
  EXPECT_EQ(device->physicalOffsetX(), 0);
  EXPECT_EQ(device->physicalOffsetY(), 0);
  ASSERT_EQ(printFrontPage(FormatId::BNP, bnpCheque(), *device, {}).status, PrintOutcome::Status::Printed);
  const auto word = readPdfPage(pdf()).find(QStringLiteral("Dupont"));
  ASSERT_TRUE(word.has_value());
  // 5 mm at 300 dpi: 300 × 50 / 254 = 59.06, rounded to 59.
  EXPECT_NEAR(word->xMin * 300 / 72, std::lround(300 * 50 / 254.0), 1.0);
}

TEST_F(PdfOutputTest, MentionCellHeightAndPointAtAngleZero) {
  ChequePrint cheque = bnpCheque();
  cheque.mention.active = true;
  cheque.mention.angle = 0;
  cheque.mention.text = QStringLiteral("ANNULÉ");
  ASSERT_EQ(print(cheque, pdf()).status, PrintOutcome::Status::Printed);
  const auto word = readPdfPage(pdf()).find(QStringLiteral("ANNULÉ"));
  ASSERT_TRUE(word.has_value());
  // At angle 0 the mention starts at 27 mm across and 37 mm down.
  EXPECT_NEAR(toDots(word->xMin), dots(27), 1.0);
  EXPECT_NEAR(toDots(word->yMin), dots(37), 1.0);
  EXPECT_NEAR(toDots(word->yMax - word->yMin), 300, 2.0);  // size 30 at 600 dpi
}

TEST_F(PdfOutputTest, MentionRisesCounterClockwise) {
  ChequePrint cheque = bnpCheque();
  // The other texts are cleared so all ink in the render belongs to the mention.
  cheque.texts = {};
  cheque.mention.active = true;
  cheque.mention.angle = 30;
  cheque.mention.text = QStringLiteral("IIIIIIIIIIIIIIII");
  ASSERT_EQ(print(cheque, pdf()).status, PrintOutcome::Status::Printed);
  // The render starts 100 dots left of and 1500 dots above the mention's point, leaving room for
  // the text to rise.
  const QImage image = render(pdf(), QRect(dots(27) - 100, dots(37) - 1500, 2500, 1800));
  ASSERT_FALSE(image.isNull());
  const QRect ink = inkBounds(image);
  ASSERT_TRUE(ink.isValid());
  // The start of the text is low on the left, its end high on the right.
  const auto meanInkY = [&image](int x0, int x1) {
    double sum = 0;
    int n = 0;
    for (int y = 0; y < image.height(); ++y) {
      for (int x = x0; x < x1; ++x) {
        if (qGray(image.pixel(x, y)) < 128) sum += y, ++n;
      }
    }
    return n ? sum / n : 0.0;
  };
  const int third = ink.width() / 3;
  // Image rows grow downward, so a left third whose mean row is more than 100 dots larger means
  // the text climbs to the right.
  EXPECT_GT(meanInkY(ink.left(), ink.left() + third), meanInkY(ink.right() - third, ink.right() + 1) + 100);
}

TEST_F(PdfOutputTest, SignatureStretchedAtItsScale) {
  const QString bmp = dir.filePath(QStringLiteral("Signature.bmp"));
  QImage picture(20, 10, QImage::Format_RGB32);
  picture.fill(Qt::black);
  ASSERT_TRUE(picture.save(bmp, "BMP"));
  ChequePrint cheque = bnpCheque();
  // Signature at 77, 44 mm with scale 5; the 20 × 10 picture must come out 120 × 60 dots.
  cheque.signature = {true, bmp, 77, 44, 5};
  ASSERT_EQ(print(cheque, pdf()).status, PrintOutcome::Status::Printed);
  const QPoint corner(dots(77), dots(44));
  // The render starts 20 dots before the corner, so the ink bounds are moved back by the same
  // amount into page dots.
  const QImage image = render(pdf(), QRect(corner - QPoint(20, 20), QSize(200, 120)));
  const QRect ink = inkBounds(image).translated(corner - QPoint(20, 20));
  EXPECT_NEAR(ink.left(), corner.x(), 1);
  EXPECT_NEAR(ink.top(), corner.y(), 1);
  EXPECT_NEAR(ink.width(), 120, 2);  // 6 dots per picture pixel
  EXPECT_NEAR(ink.height(), 60, 2);
}

TEST_F(PdfOutputTest, ClipRectangleLimitsTheDrawing) {
  const QString bmp = dir.filePath(QStringLiteral("Noir.bmp"));
  QImage picture(10, 10, QImage::Format_RGB32);
  picture.fill(Qt::black);
  ASSERT_TRUE(picture.save(bmp, "BMP"));
  const auto device = QtPageDevice::forPdf(pdf());
  ASSERT_TRUE(device->begin());
  // The first picture, 200 × 200, is clipped to 100 wide; std::nullopt lifts the clip for the
  // second, drawn 300 dots lower.
  device->setClipRect(QRect(1000, 1000, 100, 400));
  ASSERT_TRUE(device->drawPicture(QRect(1000, 1000, 200, 200), bmp));
  device->setClipRect(std::nullopt);
  ASSERT_TRUE(device->drawPicture(QRect(1000, 1300, 200, 100), bmp));
  ASSERT_TRUE(device->end());
  const QRect ink = inkBounds(render(pdf(), QRect(900, 900, 400, 600))).translated(900, 900);
  EXPECT_NEAR(ink.left(), 1000, 1);
  EXPECT_NEAR(ink.width(), 200, 2);  // the second picture, drawn without the limit
  // This render stops at 1250, above the second picture at 1300, so only the clipped first picture
  // is measured: 100 across and 200 down.
  const QRect first = inkBounds(render(pdf(), QRect(900, 900, 400, 350))).translated(900, 900);
  EXPECT_NEAR(first.width(), 100, 2);  // the first one, cut by the limit
  EXPECT_NEAR(first.height(), 200, 2);
}

TEST_F(PdfOutputTest, RichTextFromTheCornerOfItsArea) {
  const auto device = QtPageDevice::forPdf(pdf());
  ASSERT_TRUE(device->begin());
  // A zero-height area still gives a start corner; the text must begin inside it, within 50 dots
  // across and 100 down.
  device->drawRichText(QRect(600, 600, 3000, 0), QStringLiteral("<p>Entête <b>Ondrevo</b></p>"));
  ASSERT_TRUE(device->end());
  const PdfPage page = readPdfPage(pdf());
  const auto word = page.find(QStringLiteral("Entête"));
  ASSERT_TRUE(word.has_value());
  EXPECT_GE(toDots(word->xMin), 600);
  EXPECT_LT(toDots(word->xMin), 650);
  EXPECT_GE(toDots(word->yMin), 600);
  EXPECT_LT(toDots(word->yMin), 700);
  EXPECT_TRUE(page.find(QStringLiteral("Ondrevo")).has_value());
}

TEST_F(PdfOutputTest, AbortLeavesNoFile) {
  const auto device = QtPageDevice::forPdf(pdf());
  ASSERT_TRUE(device->begin());
  device->drawText(QPoint(100, 100), QStringLiteral("Dupont"), {QStringLiteral("Arial"), 12, 0, false, false},
                   DeviceColours::Black);
  // After abort, end() reports failure and the PDF file must not exist.
  device->abort();
  EXPECT_FALSE(device->end());
  EXPECT_FALSE(QFile::exists(pdf()));
}

TEST_F(PdfOutputTest, RefusedTargetsAreReportedInFrench) {
  // A folder that does not exist makes the PDF uncreatable, reported as PrintFailed with a French
  // message.
  const auto missingFolder = QtPageDevice::forPdf(dir.filePath(QStringLiteral("absent/cheque.pdf")));
  PrintOutcome r = printFrontPage(FormatId::BNP, bnpCheque(), *missingFolder, {});
  EXPECT_EQ(r.status, PrintOutcome::Status::PrintFailed);
  EXPECT_TRUE(r.message.contains(QStringLiteral("ne peut pas être créé"))) << r.message.toStdString();

  // A printer name that is not installed is reported with that name inside the message.
  const auto unknown = QtPageDevice::forPrinter(QStringLiteral("Imprimante-Inexistante-42"));
  r = printFrontPage(FormatId::BNP, bnpCheque(), *unknown, {});
  EXPECT_EQ(r.status, PrintOutcome::Status::PrintFailed);
  EXPECT_TRUE(r.message.contains(QStringLiteral("Imprimante-Inexistante-42"))) << r.message.toStdString();
}

TEST_F(PdfOutputTest, PdfTargetGoesToTheChosenFile) {
  // The target names a file with a space and an accented letter, and forTarget must give a PDF
  // device for it.
  const PrintTarget target{PrintTarget::Kind::PdfFile, {}, pdf(QStringLiteral("Chèque Ondrevo.pdf"))};
  const auto device = QtPageDevice::forTarget(target);
  EXPECT_TRUE(device->isPdf());
  ASSERT_EQ(printFrontPage(FormatId::BNP, bnpCheque(), *device, {}).status, PrintOutcome::Status::Printed);
  EXPECT_TRUE(readPdfPage(target.pdfPath).find(QStringLiteral("Dupont")).has_value());
}

}  // namespace

int main(int argc, char **argv) {
  // Widgets and fonts need a QApplication before any test runs.
  QApplication app(argc, argv);
  // Requests for MS Sans Serif and Arial are served by Liberation Sans, so text is laid out with
  // one known family.
  QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
  QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
