/*
 * Tests the cheque-picture code. A synthetic cheque with eight dots at known millimetre positions
 * is warped into an angled photo and then straightened back, and each dot's dark centre must land
 * within half a millimetre of its place. Sets of corners are checked for refusal by both
 * cornersRefusal and straighteningTransform. readChequePicture must refuse, with a reason, a pipe,
 * an oversized PNG header, a cut JPEG, a fake PDF, a text file and a missing file. It must also
 * render a real PDF's first page. Helpers build each hostile file in a temporary folder before it
 * is read.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QBuffer>
#include <QFile>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <QtEndian>

#include "formats/FormatLayout.h"
#include "print/CalibrationPage.h"
#include "qtdevice/ChequeStraightening.h"
#include "qtdevice/PictureFile.h"

namespace {

// 300 dots per inch, expressed as about 11.81 pixels per millimetre, so a mark at 10 mm sits near
// pixel 118.
constexpr double kScanPixelsPerMm = 300.0 / 25.4;

// Points of the synthetic cheque, in millimetres, each marked by a black dot.
const std::vector<QPointF> kMarks = {{10, 10},   {165, 10}, {165, 70}, {10, 70},
                                     {87.5, 40}, {40, 25},  {130, 55}, {60, 62}};

QImage syntheticCheque() {
  // Truncated to whole pixels, so the picture may fall short of the exact size by less than a
  // pixel on each side.
  QImage cheque(int(kChequeWidthMM * kScanPixelsPerMm), int(kChequeHeightMM * kScanPixelsPerMm),
                QImage::Format_RGB32);
  cheque.fill(Qt::white);
  QPainter painter(&cheque);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  painter.setBrush(Qt::black);
  for (const QPointF &mark : kMarks)
    painter.drawEllipse(mark * kScanPixelsPerMm, 1.5 * kScanPixelsPerMm, 1.5 * kScanPixelsPerMm);
  return cheque;
}

// The centre of the dark pixels within 5 mm of a point, in millimetres.
QPointF darkCentre(const QImage &picture, QPointF aroundMm, double pixelsPerMm) {
  double sx = 0, sy = 0, weight = 0;
  const QPoint centre = (aroundMm * pixelsPerMm).toPoint();
  // The window is a square reaching 5 mm on each side of the centre; the marks lie far enough
  // apart that each window holds only its own dot.
  const int reach = int(5 * pixelsPerMm);
  for (int y = centre.y() - reach; y <= centre.y() + reach; ++y)
    for (int x = centre.x() - reach; x <= centre.x() + reach; ++x) {
      // Pixels outside the picture are skipped, so a window at an edge simply counts fewer pixels.
      if (!picture.valid(x, y)) continue;
      // Darkness serves as the weight: white weighs 0 and black 255, so only ink moves the centre.
      const double dark = 255 - qGray(picture.pixel(x, y));
      // Adding 0.5 takes each pixel's centre rather than its top-left corner, which would shift
      // the result by half a pixel.
      sx += dark * (x + 0.5);
      sy += dark * (y + 0.5);
      weight += dark;
    }
  // With no dark pixels, this returns (-100, -100) instead of dividing by zero; that point is far
  // from every mark, so the half-millimetre check fails.
  return weight > 0 ? QPointF(sx / weight, sy / weight) / pixelsPerMm : QPointF(-100, -100);
}

// A photo taken at an angle: the cheque turned by 12 degrees and seen in
// perspective, on a larger grey picture; the corners placed where the
// cheque's corners went give back every mark within half a millimetre.
TEST(ChequeStraightening, AnAngledPhotoComesBackStraight) {
  const QImage cheque = syntheticCheque();
  const double w = cheque.width();
  const double h = cheque.height();
  QTransform perspective;
  ASSERT_TRUE(QTransform::quadToQuad(QPolygonF({QPointF(0, 0), QPointF(w, 0), QPointF(w, h), QPointF(0, h)}),
                                     QPolygonF({QPointF(0, 0), QPointF(w * 0.95, h * 0.06),
                                                QPointF(w * 0.9, h * 0.92), QPointF(w * 0.04, h)}),
                                     perspective));
  // Qt applies the left factor first: the perspective squeeze, then a 12 degree turn, then a shift
  // of (400, 200) that moves the turned cheque into the larger photo.
  const QTransform distortion = perspective * QTransform().rotate(12) * QTransform::fromTranslate(400, 200);
  QImage photo(int(w * 1.3), int(h * 2.2), QImage::Format_RGB32);
  photo.fill(QColor(180, 180, 180));
  QPainter painter(&photo);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.setTransform(distortion);
  painter.drawImage(QPointF(0, 0), cheque);
  painter.end();

  // The corners are the exact images of the cheque's corners, listed top-left, top-right,
  // bottom-right, bottom-left, so any error left comes from straightening and resampling alone.
  const ChequeCorners corners = {distortion.map(QPointF(0, 0)), distortion.map(QPointF(w, 0)),
                                 distortion.map(QPointF(w, h)), distortion.map(QPointF(0, h))};
  // An empty reason means the corners are accepted.
  ASSERT_EQ(cornersRefusal(corners), QString());
  const QImage straight = straightenCheque(photo, corners, kStraightenedPixelsPerMm);
  // The straightened size is checked exactly and does not follow the 1.3 × 2.2 photo; 1400 × 640
  // pixels equal 175 × 80 mm at 8 pixels per millimetre.
  ASSERT_EQ(straight.size(), QSize(1400, 640));
  for (const QPointF &mark : kMarks) {
    // Each dot is looked for at its original millimetre position, read at the straightened
    // resolution.
    const QPointF found = darkCentre(straight, mark, kStraightenedPixelsPerMm);
    EXPECT_LT(QLineF(found, mark).length(), 0.5) << mark.x() << ", " << mark.y();
  }
}

struct Corners {
  const char *what;
  ChequeCorners corners;
  bool refused;
};

TEST(ChequeStraightening, DegenerateCornersAreRefused) {
  const std::vector<Corners> cases = {
      {"a rectangle", {QPointF(0, 0), QPointF(175, 0), QPointF(175, 80), QPointF(0, 80)}, false},
      {"a fair perspective", {QPointF(10, 5), QPointF(170, 0), QPointF(160, 90), QPointF(0, 80)}, false},
      {"counter-clockwise", {QPointF(0, 80), QPointF(175, 80), QPointF(175, 0), QPointF(0, 0)}, false},
      {"crossed sides", {QPointF(0, 0), QPointF(175, 80), QPointF(175, 0), QPointF(0, 80)}, true},
      {"an angle of 5 degrees", {QPointF(0, 0), QPointF(175, 0), QPointF(0, 15.3), QPointF(-1, 10)}, true},
      {"two corners on one point", {QPointF(0, 0), QPointF(0, 0), QPointF(175, 80), QPointF(0, 80)}, true},
  };
  for (const Corners &c : cases) {
    // Both functions must agree: a reason exactly when no transform is built. Counter-clockwise
    // order is accepted, while crossed sides, a very sharp angle and two coinciding corners are
    // refused.
    EXPECT_EQ(!cornersRefusal(c.corners).isEmpty(), c.refused) << c.what;
    EXPECT_EQ(straighteningTransform(c.corners, 8).has_value(), !c.refused) << c.what;
  }
}

quint32 crc32(const QByteArray &bytes) {
  quint32 crc = 0xFFFFFFFFu;
  for (const char c : bytes) {
    crc ^= quint8(c);
    // The mask 0u - (crc & 1u) is all ones only when the low bit is set, so the constant is XORed
    // in without a branch; the result is inverted at the end.
    for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
  }
  return ~crc;
}

// A PNG whose header announces 50 000 × 50 000 pixels, on a few bytes.
QByteArray hugePngHeader() {
  // The chunk's CRC covers the type and the data, so the type goes first and the checksum is taken
  // over this whole buffer.
  QByteArray ihdr("IHDR");
  quint32 side = qToBigEndian(quint32(50000));
  // Width and height, both 50 000, in big-endian order as PNG stores them.
  ihdr.append(reinterpret_cast<const char *>(&side), 4).append(reinterpret_cast<const char *>(&side), 4);
  ihdr.append("\x08\x02\x00\x00\x00", 5);
  QByteArray png("\x89PNG\r\n\x1a\n", 8);
  // The length counts only the 13 data bytes: 4 for the width, 4 for the height and the 5 appended
  // after them.
  const quint32 length = qToBigEndian(quint32(13));
  const quint32 crc = qToBigEndian(crc32(ihdr));
  png.append(reinterpret_cast<const char *>(&length), 4)
      .append(ihdr)
      .append(reinterpret_cast<const char *>(&crc), 4);
  // Only zero bytes follow the header; no further chunk holds pixels.
  png.append(QByteArray(64, '\0'));
  return png;
}

QByteArray halfAJpeg() {
  QImage image(400, 300, QImage::Format_RGB32);
  image.fill(Qt::darkGreen);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "JPEG");
  // Keeping the first half drops the end of the compressed data, so the file starts like a JPEG
  // but cannot be decoded whole.
  return bytes.left(bytes.size() / 2);
}

// Hostile pictures get a reason and no picture, at once.
TEST(ChequePicture, HostileFilesAreRefusedWithAReason) {
  QTemporaryDir dir;
  const QString fifo = dir.filePath(QStringLiteral("tube.png"));
  // A named pipe under a .png name: opening it for reading would wait for a writer, and none ever
  // comes.
  ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
  const std::vector<std::pair<QString, QByteArray>> files = {
      {QStringLiteral("immense.png"), hugePngHeader()},
      {QStringLiteral("coupee.jpg"), halfAJpeg()},
      {QStringLiteral("faux.pdf"), QByteArray("%PDF-1.4\n1 0 obj << /Type /Catalog >> endobj\ntrailer\n")},
      {QStringLiteral("texte.png"), QByteArray("ceci n'est pas une image")},
  };
  for (const auto &[name, bytes] : files) {
    QFile file(dir.filePath(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
  }
  // absente.png is never written, so it covers the missing file.
  for (const QString &name :
       {QStringLiteral("tube.png"), QStringLiteral("immense.png"), QStringLiteral("coupee.jpg"),
        QStringLiteral("faux.pdf"), QStringLiteral("texte.png"), QStringLiteral("absente.png")}) {
    const PictureRead read = readChequePicture(dir.filePath(name));
    EXPECT_FALSE(read.ok()) << name.toStdString();
    EXPECT_FALSE(read.reason.isEmpty()) << name.toStdString();
  }
}

// A scanner's PDF: its first page, as a picture.
TEST(ChequePicture, APdfGivesItsFirstPage) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("scan.pdf"));
  {
    QImage page(300, 200, QImage::Format_RGB32);
    page.fill(Qt::white);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    QPdfWriter writer(&file);
    writer.setPageSize(QPageSize(QSizeF(175, 80), QPageSize::Millimeter));
    // With no margins, the painted square starts at the page's corner.
    writer.setPageMargins(QMarginsF());
    QPainter painter(&writer);
    painter.fillRect(QRect(0, 0, 50, 50), Qt::black);
  }
  const PictureRead read = readChequePicture(path);
  ASSERT_TRUE(read.ok()) << read.reason.toStdString();
  // 175 mm at 200 dpi.
  EXPECT_NEAR(read.image.width(), 1378, 2);
  // The black square covers the top-left corner, so a grey of 0 there shows the page's drawing was
  // rendered rather than a blank page.
  EXPECT_EQ(qGray(read.image.pixel(2, 2)), 0);
}

}  // namespace
