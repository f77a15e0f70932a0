#include "qtdevice/FontSubstitution.h"

#include <QFont>
#include <QStringList>

void installFontSubstitutions() {
  struct Pair {
    const char16_t *windows;
    const char16_t *free;
  };
  static constexpr Pair kPairs[] = {
      {u"MS Sans Serif", u"Liberation Sans"},
      {u"Arial", u"Liberation Sans"},
      {u"Courier New", u"Liberation Mono"},
      {u"Times New Roman", u"Liberation Serif"},
  };
  for (const Pair &pair : kPairs) {
    const QString windows = QString::fromUtf16(pair.windows);
    const QString free = QString::fromUtf16(pair.free);
    if (!QFont::substitutes(windows).contains(free)) QFont::insertSubstitution(windows, free);
  }
}
