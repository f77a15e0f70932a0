#include "ui/accessories/HelpBookIcon.h"

#include <QPainter>
#include <QPixmap>

QIcon helpBookIcon() {
  QPixmap picture(24, 24);
  picture.fill(Qt::transparent);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(QColor(0x20, 0x30, 0x80), 1.5));
  painter.setBrush(QColor(0x40, 0x60, 0xc0));
  painter.drawRoundedRect(QRectF(4, 2, 16, 20), 2, 2);  // the cover
  painter.setBrush(Qt::white);
  painter.drawRect(QRectF(6, 18, 14, 3));  // the pages' edge
  // The window's bold font, which its labels load anyway, rather than a size of its own.
  QFont font = painter.font();
  font.setBold(true);
  painter.setFont(font);
  painter.setPen(Qt::white);
  painter.drawText(QRectF(4, 1, 16, 17), Qt::AlignCenter, QStringLiteral("?"));
  painter.end();
  return QIcon(picture);
}
