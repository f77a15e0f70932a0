#pragma once

#include <QStringList>
#include <optional>

// The order of the kept lists. Beneficiaries are sorted by the French
// collation without regard to case, and one entry stands for all those that
// compare equal (the one met first). Amounts are in ascending numeric order.

// Sorted by the French collation, without regard to case; equal entries keep their order.
QStringList sortedByName(const QStringList &names);
// Sorted as above, keeping only the first of entries that compare equal.
QStringList withoutDuplicates(const QStringList &names);
// Whether two names count as the same entry.
bool sameName(const QString &a, const QString &b);

// The value of an amount entry: digits with at most one comma ("25,50", "7");
// nothing for any other text.
std::optional<double> amountValue(const QString &text);
// In ascending numeric order; entries of equal value keep their order, and
// entries that are not numbers come last, in their order.
QStringList inNumericOrder(const QStringList &amounts);
