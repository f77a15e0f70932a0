#pragma once

#include <QColor>
#include <QString>

// The red of warnings, dark enough to read at 4.5:1 on the windows of the
// default look and of every shipped skin.
inline QColor warningTextColour() {
  return QColor(0xB0, 0x00, 0x00);
}

// The style sheet of a label written in that red.
inline QString warningTextStyle() {
  return QStringLiteral("color: %1;").arg(warningTextColour().name(QColor::HexRgb).toUpper());
}
