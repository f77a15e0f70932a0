/*
 * Draws a small thumbnail of an A4 sheet with the cheque's rectangle where a print placement lays
 * it. chequeOnSheet gives the cheque in sheet units, and placementIcon scales those units to the
 * pixmap's height and centres the sheet across its width.
 */
#include "ui/print/PlacementIcons.h"

#include <QPainter>

namespace {

// Where the cheque lies on an A4 sheet of 21 x 29.7 units, roughly to scale.
QRectF chequeOnSheet(PrintPlacement placement) {
  // Lying placements are 17.5 × 8 units; the standing ones swap this to 8 × 17.5.
  switch (placement) {
    case PrintPlacement::Horizontal:
      return {0.0, 0.0, 17.5, 8.0};
    case PrintPlacement::Vertical:
      return {13.0, 0.0, 8.0, 17.5};
    case PrintPlacement::Vertical2:
      return {6.5, 0.0, 8.0, 17.5};
    case PrintPlacement::Central:
      return {1.75, 10.85, 17.5, 8.0};
    case PrintPlacement::CenterLaser:
      return {6.5, 6.1, 8.0, 17.5};
    case PrintPlacement::A4Bottom:
      return {1.75, 21.7, 17.5, 8.0};
  }
  // A value outside the switch gives an empty rectangle, so only the sheet is drawn.
  return {};
}

}  // namespace

QPixmap placementIcon(PrintPlacement placement, QSize size) {
  QPixmap pixmap(size);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  // One pixel of margin at top and bottom: a 32 px high icon gives 30 / 29.7 ≈ 1.01 px per unit.
  const double scale = (size.height() - 2) / 29.7;
  // The sheet is centred across the width, starting 1 px from the top.
  const QRectF sheet(1 + (size.width() - 2 - 21 * scale) / 2, 1, 21 * scale, 29.7 * scale);
  p.setPen(QPen(QColor(60, 60, 60), 1));
  p.setBrush(Qt::white);
  p.drawRect(sheet);
  const QRectF c = chequeOnSheet(placement);
  p.setBrush(QColor(70, 110, 170));
  p.setPen(Qt::NoPen);
  // The cheque's units are scaled and offset from the sheet's top-left corner.
  p.drawRect(
      QRectF(sheet.x() + c.x() * scale, sheet.y() + c.y() * scale, c.width() * scale, c.height() * scale));
  return pixmap;
}
