#include "lists/KeptLists.h"

#include <limits>
#include <optional>
#include <utility>
#include <vector>

#include "lists/ListOrder.h"
#include "settings/SettingsStore.h"

namespace {

// The index of "<prefix><index>" (prefix without regard to case, index as
// QString::number writes it), or -1.
qsizetype numberedIndex(QStringView key, QLatin1StringView prefix) {
  if (key.size() <= prefix.size() || !key.startsWith(prefix, Qt::CaseInsensitive)) return -1;
  // Windows compares the names lower-cased: a non-ASCII letter never matches the prefix.
  for (qsizetype i = 0; i < prefix.size(); ++i) {
    if (key.at(i).unicode() >= 0x80) return -1;
  }
  const QStringView digits = key.sliced(prefix.size());
  if (digits.size() > 1 && digits.front() == u'0') return -1;
  qsizetype index = 0;
  for (const QChar c : digits) {
    if (c < u'0' || c > u'9') return -1;
    index = index * 10 + (c.unicode() - u'0');
    if (index > std::numeric_limits<int>::max()) return -1;
  }
  return index;
}

// One pass over the section: entries by index, the first line of a key
// winning, then the entries from 0 up to the first missing index.
QStringList readNumbered(const SettingsStore &store, const QString &section, QLatin1StringView prefix) {
  std::vector<std::pair<qsizetype, QStringView>> found;
  store.forEachKeyLine(section, [&](QStringView key, QStringView value) {
    found.emplace_back(numberedIndex(key, prefix), value);
  });
  // n key lines hold at most the indexes 0 to n - 1.
  std::vector<std::optional<QStringView>> byIndex(found.size());
  for (const auto &[index, value] : found) {
    if (index >= 0 && size_t(index) < byIndex.size() && !byIndex[size_t(index)])
      byIndex[size_t(index)] = value;
  }
  QStringList entries;
  for (const std::optional<QStringView> &value : byIndex) {
    if (!value) break;
    entries.append(value->toString());
  }
  return entries;
}

void writeNumbered(SettingsStore &store, const QString &section, const QString &prefix,
                   const QStringList &entries) {
  store.eraseSection(section);
  for (qsizetype i = 0; i < entries.size(); ++i)
    store.writeString(section, prefix + QString::number(i), entries.at(i));
}

}  // namespace

void KeptLists::read(const SettingsStore &store) {
  beneficiaries = readNumbered(store, ListSections::Beneficiaries, QLatin1StringView("LB"));
  amounts = readNumbered(store, ListSections::Amounts, QLatin1StringView("LS"));
  m_unreadFile.clear();
}

void KeptLists::readWhenNeeded(const QString &settingsFile) {
  beneficiaries.clear();
  amounts.clear();
  m_unreadFile = settingsFile;
}

void KeptLists::ensureRead() {
  if (m_unreadFile.isEmpty()) return;
  const SettingsStore store(m_unreadFile);
  read(store);
}

void KeptLists::write(SettingsStore &store) const {
  if (!m_unreadFile.isEmpty()) return;
  writeNumbered(store, ListSections::Beneficiaries, QStringLiteral("LB"), beneficiaries);
  writeNumbered(store, ListSections::Amounts, QStringLiteral("LS"), amounts);
}

void KeptLists::addBeneficiary(const QString &name) {
  beneficiaries.append(name);
  beneficiaries = withoutDuplicates(beneficiaries);
}

void KeptLists::addAmount(const QString &amount) {
  amounts.append(amount);
  amounts = inNumericOrder(withoutDuplicates(amounts));
}
