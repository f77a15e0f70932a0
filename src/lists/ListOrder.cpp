/*
 * Orders the two kept lists: names by a French, case-insensitive collator, amounts by numeric
 * value. collatedOrder computes each name's sort key once and stably sorts indices; sortedByName
 * and withoutDuplicates both walk that order, the latter skipping entries whose key equals the
 * last kept one. amountValue parses the comma-decimal texts that inNumericOrder sorts by.
 */
#include "lists/ListOrder.h"

#include <QCollator>
#include <QCollatorSortKey>
#include <QLocale>
#include <algorithm>
#include <numeric>
#include <vector>

namespace {

// A fresh collator on every call; sameName builds one per comparison.
QCollator frenchCollator() {
  QCollator collator{QLocale(QLocale::French, QLocale::France)};
  collator.setCaseSensitivity(Qt::CaseInsensitive);
  return collator;
}

// Indices of the names in collation order, equal names in their order. Sort
// keys make the comparison of long lists cheap.
std::vector<qsizetype> collatedOrder(const QStringList &names, std::vector<QCollatorSortKey> *keysOut) {
  const QCollator collator = frenchCollator();
  std::vector<QCollatorSortKey> keys;
  keys.reserve(size_t(names.size()));
  for (const QString &name : names) keys.push_back(collator.sortKey(name));
  std::vector<qsizetype> order(size_t(names.size()));
  std::iota(order.begin(), order.end(), 0);
  // A stable sort of indices keeps input order among equal keys, which is what lets
  // withoutDuplicates keep the entry met first.
  std::stable_sort(order.begin(), order.end(), [&keys](qsizetype a, qsizetype b) {
    return keys[size_t(a)].compare(keys[size_t(b)]) < 0;
  });
  *keysOut = std::move(keys);
  return order;
}

}  // namespace

QStringList sortedByName(const QStringList &names) {
  std::vector<QCollatorSortKey> keys;
  QStringList sorted;
  sorted.reserve(names.size());
  for (const qsizetype i : collatedOrder(names, &keys)) sorted.append(names.at(i));
  return sorted;
}

QStringList withoutDuplicates(const QStringList &names) {
  std::vector<QCollatorSortKey> keys;
  QStringList kept;
  kept.reserve(names.size());
  qsizetype last = -1;
  for (const qsizetype i : collatedOrder(names, &keys)) {
    // Equal keys sit next to each other after sorting; e.g. ["b", "A", "a"] gives the order A, a,
    // b and keeps ["A", "b"].
    if (last >= 0 && keys[size_t(last)].compare(keys[size_t(i)]) == 0) continue;
    kept.append(names.at(i));
    last = i;
  }
  return kept;
}

bool sameName(const QString &a, const QString &b) {
  return frenchCollator().compare(a, b) == 0;
}

std::optional<double> amountValue(const QString &text) {
  bool digit = false;
  int commas = 0;
  for (const QChar c : text) {
    if (c == u',') {
      ++commas;
    } else if (c >= u'0' && c <= u'9') {
      digit = true;
    } else {
      return std::nullopt;
    }
  }
  // An empty text or "," alone has no digit, and "1,2,3" has two commas: no value.
  if (!digit || commas > 1) return std::nullopt;
  QString plain = text;
  plain.replace(u',', u'.');
  // A trailing comma is dropped: "25," reads as 25.
  if (plain.endsWith(u'.')) plain.chop(1);
  bool ok = false;
  const double value = plain.toDouble(&ok);
  if (!ok) return std::nullopt;
  return value;
}

QStringList inNumericOrder(const QStringList &amounts) {
  struct Entry {
    std::optional<double> value;
    qsizetype index;
  };
  std::vector<Entry> entries;
  entries.reserve(size_t(amounts.size()));
  for (qsizetype i = 0; i < amounts.size(); ++i) entries.push_back({amountValue(amounts.at(i)), i});
  std::stable_sort(entries.begin(), entries.end(), [](const Entry &a, const Entry &b) {
    // Values sort before non-values; two non-values compare unordered, so they keep their input
    // order at the end.
    if (!a.value || !b.value) return a.value.has_value() && !b.value.has_value();
    return *a.value < *b.value;
  });
  QStringList sorted;
  sorted.reserve(amounts.size());
  for (const Entry &e : entries) sorted.append(amounts.at(e.index));
  return sorted;
}
