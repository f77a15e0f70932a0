#pragma once

#include <QImage>
#include <QProcess>
#include <QRect>
#include <QString>

// The dark pixels' bounds, in page dots, of an area of page 1 of a PDF
// rendered at dpi by poppler's pdftoppm (its picture goes to folder); empty
// when the rendering fails.
inline QRect inkBounds(const QString &pdf, const QRect &area, int dpi, const QString &folder) {
  const QString prefix = folder + QStringLiteral("/render");
  QProcess p;
  p.start(QStringLiteral("pdftoppm"),
          {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-gray"), QStringLiteral("-singlefile"),
           QStringLiteral("-x"), QString::number(area.x()), QStringLiteral("-y"), QString::number(area.y()),
           QStringLiteral("-W"), QString::number(area.width()), QStringLiteral("-H"),
           QString::number(area.height()), pdf, prefix});
  if (!p.waitForFinished(60000) || p.exitCode() != 0) return {};
  const QImage image(prefix + QStringLiteral(".pgm"));
  QRect bounds;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (qGray(image.pixel(x, y)) < 128) bounds |= QRect(x, y, 1, 1);
    }
  }
  return bounds.translated(area.topLeft());
}
