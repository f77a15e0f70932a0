/*
 * Checks four corners picked on a photo of a cheque and maps the photo onto an upright cheque
 * image. cornersRefusal accepts a quadrilateral only when it is convex and its angles are wide
 * enough; straighteningTransform relies on it, then asks Qt for the perspective from those corners
 * to the cheque's rectangle in pixels. straightenCheque paints the picture through that transform
 * onto a white image of the cheque's size.
 */
#include "qtdevice/ChequeStraightening.h"

#include <QPainter>
#include <QPolygonF>
#include <algorithm>
#include <cmath>
#include <numbers>

#include "print/CalibrationPage.h"  // the cheque's width and height

namespace {

constexpr double kSmallestAngleDegrees = 10.0;

// The sign of this cross product tells which way a corner turns in the picture's coordinates.
double cross(QPointF a, QPointF b) {
  return a.x() * b.y() - a.y() * b.x();
}
double dot(QPointF a, QPointF b) {
  return a.x() * b.x() + a.y() * b.y();
}

}  // namespace

ChequeCorners pictureCorners(QSize pictureSize) {
  const double w = pictureSize.width();
  const double h = pictureSize.height();
  return {QPointF(0, 0), QPointF(w, 0), QPointF(w, h), QPointF(0, h)};
}

QString cornersRefusal(const ChequeCorners &corners) {
  // Convex and not crossed: every turn goes the same way; then every angle is
  // checked against the smallest one allowed.
  int positive = 0;
  int negative = 0;
  for (size_t i = 0; i < 4; ++i) {
    const QPointF previous = corners[(i + 3) % 4];
    const QPointF here = corners[i];
    const QPointF next = corners[(i + 1) % 4];
    const QPointF in = here - previous;
    const QPointF out = next - here;
    const double turn = cross(in, out);
    if (turn > 0) ++positive;
    if (turn < 0) ++negative;
    // The angle is measured between the side back to the previous corner and the side on to the
    // next one, which gives the inner angle at this corner.
    const QPointF back = previous - here;
    const double lengths = std::hypot(back.x(), back.y()) * std::hypot(out.x(), out.y());
    if (lengths <= 0) return QCoreApplication::translate("ChequeStraightening", "deux coins sont confondus");
    const double angle =
        std::acos(std::clamp(dot(back, out) / lengths, -1.0, 1.0)) * 180.0 / std::numbers::pi;
    if (angle < kSmallestAngleDegrees)
      return QCoreApplication::translate("ChequeStraightening",
                                         "un angle des coins mesure moins de 10 degrés");
  }
  if (positive != 4 && negative != 4)
    return QCoreApplication::translate("ChequeStraightening", "les côtés joignant les coins se croisent");
  return {};
}

std::optional<QTransform> straighteningTransform(const ChequeCorners &corners, double pixelsPerMm) {
  if (!cornersRefusal(corners).isEmpty()) return std::nullopt;
  const QPolygonF from({corners[0], corners[1], corners[2], corners[3]});
  const double w = kChequeWidthMM * pixelsPerMm;
  const double h = kChequeHeightMM * pixelsPerMm;
  const QPolygonF to({QPointF(0, 0), QPointF(w, 0), QPointF(w, h), QPointF(0, h)});
  QTransform transform;
  // quadToQuad can still fail for corners that pass the checks; then no transform is given.
  if (!QTransform::quadToQuad(from, to, transform)) return std::nullopt;
  return transform;
}

QImage straightenCheque(const QImage &picture, const ChequeCorners &corners, double pixelsPerMm) {
  const std::optional<QTransform> transform = straighteningTransform(corners, pixelsPerMm);
  if (!transform || picture.isNull()) return {};
  // The size is the cheque's millimetres times pixelsPerMm, rounded to whole pixels.
  QImage out(int(std::lround(kChequeWidthMM * pixelsPerMm)), int(std::lround(kChequeHeightMM * pixelsPerMm)),
             QImage::Format_RGB32);
  // Areas of the output that the picture does not cover stay white.
  out.fill(Qt::white);
  QPainter painter(&out);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.setTransform(*transform);
  painter.drawImage(QPointF(0, 0), picture);
  // Painting is ended before the image is returned.
  painter.end();
  return out;
}
