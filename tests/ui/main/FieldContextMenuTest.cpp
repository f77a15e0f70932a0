#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QImage>
#include <QMenu>
#include <algorithm>
#include <cmath>
#include <memory>

#include "TestPaths.h"
#include "ui/main/ChequeFacePanel.h"
#include "ui/main/FaceWidgets.h"
#include "ui/widgets/FieldEdit.h"

namespace {

double luminance(QRgb rgb) {
  const auto channel = [](int value) {
    const double c = value / 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * channel(qRed(rgb)) + 0.7152 * channel(qGreen(rgb)) + 0.0722 * channel(qBlue(rgb));
}

double contrast(QRgb a, QRgb b) {
  const double la = luminance(a);
  const double lb = luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

struct MenuLook {
  bool opaque = true;
  double textContrast = 0;  // between the background and its most distant pixel
};

// The menu as drawn: its commonest pixel is its background; the text is the
// pixel that stands out most from it.
MenuLook lookOf(QMenu &menu) {
  menu.popup(QPoint(0, 0));
  QCoreApplication::processEvents();
  const QImage image = menu.grab().toImage().convertToFormat(QImage::Format_ARGB32);
  menu.close();
  QHash<QRgb, int> counts;
  MenuLook look;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const QRgb pixel = image.pixel(x, y);
      look.opaque = look.opaque && qAlpha(pixel) == 255;
      ++counts[pixel];
    }
  }
  QRgb background = 0;
  int most = 0;
  for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
    if (it.value() > most) {
      most = it.value();
      background = it.key();
    }
  }
  for (auto it = counts.cbegin(); it != counts.cend(); ++it)
    look.textContrast = std::max(look.textContrast, contrast(background, it.key()));
  return look;
}

// No skin, then every skin the installation brings.
QStringList skins() {
  QStringList sheets{QString()};
  const QDir data(QStringLiteral(ONDREVO_SOURCE_DIR "/resources/Data"));
  for (const QString &name : data.entryList({QStringLiteral("*.skn")}, QDir::Files)) {
    QFile file(data.filePath(name));
    if (file.open(QIODevice::ReadOnly)) sheets.append(QString::fromUtf8(file.readAll()));
  }
  return sheets;
}

// The fields of the face draw on its colours without a background of their
// own; their context menus keep one, and readable text, under every skin.
TEST(FieldContextMenu, LegibleWithEverySkin) {
  const QStringList sheets = skins();
  ASSERT_GE(sheets.size(), 2);
  for (const QString &sheet : sheets) {
    qApp->setStyleSheet(sheet);
    ChequeFacePanel face;
    face.setColours(16773874, 11195903);
    const FaceWidgets widgets(&face);
    for (FieldEdit *field :
         {widgets.amountEdit, widgets.beneficiaryEdit, widgets.placeEdit, widgets.dateEdit}) {
      field->setText(QStringLiteral("Dupont"));
      const std::unique_ptr<QMenu> menu(field->createStandardContextMenu());
      const MenuLook look = lookOf(*menu);
      const std::string where = field->objectName().toStdString() + " / " + sheet.left(40).toStdString();
      EXPECT_TRUE(look.opaque) << where;
      EXPECT_GE(look.textContrast, 4.5) << where;
    }
  }
  qApp->setStyleSheet(QString());
}

}  // namespace
