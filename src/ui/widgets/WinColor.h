#pragma once

#include <QColor>

// Colours stored the Windows way: 0x00BBGGRR, written in decimal.
inline QColor fromWinColor(int value) {
  const auto v = static_cast<unsigned>(value);
  return QColor(int(v & 0xFF), int((v >> 8) & 0xFF), int((v >> 16) & 0xFF));
}

inline int toWinColor(const QColor &c) {
  return c.red() | (c.green() << 8) | (c.blue() << 16);
}
