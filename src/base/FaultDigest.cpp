/*
 * Builds bounded messages from long lists. firstOf and excerpt join the first entries with CR LF
 * and, when some are dropped, add "[…]" and a translated count. lineLabel and quoted give the
 * pieces of a single fault line.
 */
#include "base/FaultDigest.h"

#include <QCoreApplication>

namespace FaultDigest {

namespace {
constexpr qsizetype kExcerptCharacters = 2000;
const QString kEllipsis = QStringLiteral("[…]");
}  // namespace

// With 15 faults and shown 10, the first 10 are joined and left is 5, which gives "[…] et 5
// autres, 15 en tout."; a left of zero or less returns the join alone.
QString firstOf(const QStringList &faults, qsizetype shown) {
  QString text = faults.mid(0, shown).join(QStringLiteral("\r\n"));
  const qsizetype left = faults.size() - shown;
  if (left <= 0) return text;
  return text + QStringLiteral("\r\n") + kEllipsis +
         QCoreApplication::translate("FaultDigest", " et %1 %2, %3 en tout.")
             .arg(left)
             .arg(left == 1 ? QCoreApplication::translate("FaultDigest", "autre")
                            : QCoreApplication::translate("FaultDigest", "autres"))
             .arg(faults.size());
}

QString lineLabel(qsizetype index) {
  return QCoreApplication::translate("FaultDigest", "Ligne %1 : ").arg(index + 1);
}

QString quoted(const QString &line) {
  return line.size() <= QuotedLength ? line : line.left(QuotedLength) + QStringLiteral("…");
}

QString excerpt(const QStringList &lines, qsizetype shown) {
  QString text = lines.mid(0, shown).join(QStringLiteral("\r\n"));
  // Cut when lines were dropped or the join passes kExcerptCharacters; the count always gives all
  // lines, even when only characters were cut.
  const bool cut = lines.size() > shown || text.size() > kExcerptCharacters;
  if (!cut) return text;
  return text.left(kExcerptCharacters) + QStringLiteral("\r\n") + kEllipsis +
         QCoreApplication::translate("FaultDigest", " (%1 %2 en tout)")
             .arg(lines.size())
             .arg(lines.size() == 1 ? QCoreApplication::translate("FaultDigest", "ligne")
                                    : QCoreApplication::translate("FaultDigest", "lignes"));
}

}  // namespace FaultDigest
