/*
 * Prints a cheque back with four lines and both logos to a 300 dpi PDF, then reads the words and
 * the ink back to check where the lines start and where each logo lies and how large it is.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include "print/BackFace.h"
#include "qtdevice/QtPageDevice.h"
#include "support/PdfInk.h"
#include "support/PdfWords.h"

namespace {

// At 300 dpi step 5 gives 2 dots per picture pixel (5 × 300 / 600 = 2.5, truncated).
TEST(BackPdf, LogoCornersAndLineStartsAt300Dpi) {
  QTemporaryDir dir;
  QImage picture(20, 10, QImage::Format_RGB32);
  picture.fill(Qt::black);
  // The same 20 × 10 black picture serves both ends; it is saved to a file because the print takes
  // logo paths.
  const QString logo = dir.filePath(QStringLiteral("haut.png"));
  ASSERT_TRUE(picture.save(logo, "PNG"));
  BackPrint print;
  print.back.lines = {QStringLiteral("Alpha"), QStringLiteral("Bravo"), QStringLiteral("Charlie"),
                      QStringLiteral("Delta")};
  print.back.top.path = logo;
  print.back.bottom.path = logo;
  // 9 × 300 / 600 = 4.5, truncated to 4, so the bottom logo is 80 dots wide where the top one is
  // 40.
  print.back.bottom.stepX = 9;  // 4 dots per pixel across
  const QString pdf = dir.filePath(QStringLiteral("dos.pdf"));
  const auto device = QtPageDevice::forPdf(pdf, 300);
  ASSERT_EQ(printBackPage(print, *device).status, PrintOutcome::Status::Printed);

  const PdfPage page = readPdfPage(pdf);
  // Expected top of each line in 300-dpi dots; the lines step down by about 82 dots.
  const std::pair<const char16_t *, int> lines[] = {
      {u"Alpha", 272}, {u"Bravo", 354}, {u"Charlie", 437}, {u"Delta", 520}};
  for (const auto &[text, top] : lines) {
    const auto word = page.find(QString::fromUtf16(text));
    ASSERT_TRUE(word.has_value());
    // PDF positions are in points, 72 to the inch, so × 300 / 72 gives dots; 236 dots is 20 mm at
    // 300 dpi.
    EXPECT_NEAR(word->xMin * 300 / 72, 236, 1.0);
    EXPECT_NEAR(word->yMin * 300 / 72, top, 1.0);
  }
  // 118 is 10 mm at 300 dpi, and 1181, 650 are 100 mm and 55 mm, the places the back options page
  // gives the two logos by default.
  const QRect top = inkBounds(pdf, QRect(0, 0, 230, 230), 300, dir.path());
  EXPECT_EQ(top.topLeft(), QPoint(118, 118));
  EXPECT_NEAR(top.width(), 40, 1);
  EXPECT_NEAR(top.height(), 20, 1);
  const QRect bottom = inkBounds(pdf, QRect(1000, 560, 400, 200), 300, dir.path());
  EXPECT_EQ(bottom.topLeft(), QPoint(1181, 650));
  EXPECT_NEAR(bottom.width(), 80, 1);
  EXPECT_NEAR(bottom.height(), 20, 1);
}

}  // namespace
