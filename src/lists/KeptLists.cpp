#include "lists/KeptLists.h"

#include "lists/ListOrder.h"
#include "settings/SettingsStore.h"

namespace {

QStringList readNumbered(const SettingsStore &store, const QString &section, const QString &prefix) {
  QStringList entries;
  for (int i = 0;; ++i) {
    const QString key = prefix + QString::number(i);
    if (!store.keyExists(section, key)) break;
    entries.append(store.readString(section, key));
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
  beneficiaries = readNumbered(store, ListSections::Beneficiaries, QStringLiteral("LB"));
  amounts = readNumbered(store, ListSections::Amounts, QStringLiteral("LS"));
}

void KeptLists::write(SettingsStore &store) const {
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
