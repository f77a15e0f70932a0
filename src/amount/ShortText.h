#pragma once

#include <QStringView>

// QStringView::contains() for the few characters of an amount field, without
// the set-up of Qt's general search, which costs more than such a text.
inline bool containsShort(QStringView text, QStringView part) {
  const qsizetype n = part.size();
  if (n == 0) return true;
  const QChar first = part.front();
  for (qsizetype i = 0; i + n <= text.size(); ++i) {
    if (text[i] == first && text.sliced(i, n) == part) return true;
  }
  return false;
}
