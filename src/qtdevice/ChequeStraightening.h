#pragma once

#include <QCoreApplication>
#include <QImage>
#include <QPointF>
#include <QString>
#include <QTransform>
#include <array>
#include <optional>

// The four corners of a cheque on a picture, in the picture's pixels, in the
// order top-left, top-right, bottom-right, bottom-left.
using ChequeCorners = std::array<QPointF, 4>;

// The corners first proposed on a picture: its own corners.
ChequeCorners pictureCorners(QSize pictureSize);

// Why four corners cannot be a cheque (French), or empty when they can:
// their sides cross, or one of their angles is under 10 degrees.
QString cornersRefusal(const ChequeCorners &corners);

// The perspective that brings the corners onto the cheque's rectangle of
// 175 × 80 mm at pixelsPerMm; none when the corners are refused.
std::optional<QTransform> straighteningTransform(const ChequeCorners &corners, double pixelsPerMm);

// The picture straightened onto a 175 × 80 mm picture at pixelsPerMm; a null
// picture when the corners are refused.
QImage straightenCheque(const QImage &picture, const ChequeCorners &corners, double pixelsPerMm);

// The resolution of the straightened pictures kept for the alignment.
inline constexpr double kStraightenedPixelsPerMm = 8.0;
