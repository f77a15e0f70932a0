/*
 * Paints the bank formats button's icon into a transparent 24 by 24 pixmap: a rounded green note
 * with a pale round medallion at its centre and two short strokes.
 */
#include "ui/formats/BanknoteIcon.h"

#include <QPainter>
#include <QPixmap>

QIcon banknoteIcon() {
  QPixmap picture(24, 24);
  picture.fill(Qt::transparent);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(QColor(0x1e, 0x5c, 0x2a), 1.5));
  painter.setBrush(QColor(0x5c, 0xb8, 0x5c));
  painter.drawRoundedRect(QRectF(1.5, 5.5, 21, 13), 1.5, 1.5);  // the note
  painter.setBrush(QColor(0xd8, 0xf0, 0xd0));
  painter.drawEllipse(QPointF(12, 12), 4, 4);  // its medallion
  painter.setPen(QPen(QColor(0x1e, 0x5c, 0x2a), 1));
  // Two thin strokes in opposite corners, one top left and one bottom right; end() finishes
  // painting before the pixmap becomes the icon.
  painter.drawLine(QPointF(4, 8.5), QPointF(6.5, 8.5));
  painter.drawLine(QPointF(17.5, 15.5), QPointF(20, 15.5));
  painter.end();
  return QIcon(picture);
}
