#pragma once

#include <QString>
#include <QStringList>

// A check that can find a fault on every line of a file tells them in one
// message: the first faults, one a line, then how many there are in all.
namespace FaultDigest {

inline constexpr qsizetype Shown = 10;
// A quoted line is cut to this many characters.
inline constexpr qsizetype QuotedLength = 40;

// The first `shown` faults, one a line, followed by "[…] et 5 autres, 15 en
// tout." when some were left out.
QString firstOf(const QStringList &faults, qsizetype shown = Shown);
// "Ligne 12 : " with the number counted from 1.
QString lineLabel(qsizetype index);
// A line of a file as quoted in a message, cut when long.
QString quoted(const QString &line);
// At most `lines` first lines of a text and a few thousand characters, with
// "[…] (90000 lignes en tout)" when cut.
QString excerpt(const QStringList &lines, qsizetype shown = 20);

}  // namespace FaultDigest
