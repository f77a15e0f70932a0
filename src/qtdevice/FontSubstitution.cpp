/*
 * Maps four Windows family names to Liberation families through Qt's substitution table. It also
 * resolves a family name to an installed one, caching each answer behind a mutex for the life of
 * the process.
 */
#include "qtdevice/FontSubstitution.h"

#include <QFont>
#include <QFontDatabase>
#include <QHash>
#include <QMutex>
#include <QStringList>

void installFontSubstitutions() {
  struct Pair {
    const char16_t *windows;
    const char16_t *free;
  };
  // untranslated: font family names
  static constexpr Pair kPairs[] = {
      {u"MS Sans Serif", u"Liberation Sans"},
      {u"Arial", u"Liberation Sans"},
      {u"Courier New", u"Liberation Mono"},
      {u"Times New Roman", u"Liberation Serif"},
  };
  for (const Pair &pair : kPairs) {
    const QString windows = QString::fromUtf16(pair.windows);
    const QString free = QString::fromUtf16(pair.free);
    // The check keeps a second call from adding a duplicate entry to the substitution list.
    if (!QFont::substitutes(windows).contains(free)) QFont::insertSubstitution(windows, free);
  }
}

QString installedFamily(const QString &family) {
  static QMutex mutex;
  static QHash<QString, QString> known;
  const QMutexLocker lock(&mutex);
  // Each family is resolved once, so fonts installed or removed afterwards are not seen for a name
  // already asked about.
  if (const auto found = known.constFind(family); found != known.constEnd()) return *found;
  const QStringList installed = QFontDatabase::families();
  // Substitutes are kept in lower case: the name is taken as installed.
  const auto installedName = [&installed](const QString &name) -> QString {
    for (const QString &candidate : installed) {
      if (candidate.compare(name, Qt::CaseInsensitive) == 0) return candidate;
    }
    return {};
  };
  QString chosen = installedName(family);
  for (const QString &substitute : QFont::substitutes(family)) {
    // Substitutes are tried in Qt's order and the first installed one wins.
    if (!chosen.isEmpty()) break;
    chosen = installedName(substitute);
  }
  // When nothing is installed the name is kept and cached unchanged, leaving the choice to the
  // font matcher.
  if (chosen.isEmpty()) chosen = family;
  known.insert(family, chosen);
  return chosen;
}
