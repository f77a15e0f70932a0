#pragma once

#include <QString>
#include <QtGlobal>

// French agreement with a count: the singular below two ("0 chèque",
// "1 chèque", "2 chèques"), for the noun and any word that agrees with it.
namespace FrenchCount {

inline const QString &agreeing(qint64 count, const QString &singular, const QString &plural) {
  return count > -2 && count < 2 ? singular : plural;
}

// "1 chèque", "12 chèques".
inline QString of(qint64 count, const QString &singular, const QString &plural) {
  return QString::number(count) + u' ' + agreeing(count, singular, plural);
}

}  // namespace FrenchCount
