#pragma once

#include <QStringList>

class SettingsStore;

// The beneficiaries and amounts the main window keeps from one run to the
// next: read at start key by key up to the first missing one, and written
// back at closing, each section erased first.
struct KeptLists {
  QStringList beneficiaries;  // section "LISTBENEF", keys "LB0", "LB1"...
  QStringList amounts;        // section "LISTSOMMES", keys "LS0", "LS1"...

  void read(const SettingsStore &store);
  void write(SettingsStore &store) const;

  // A beneficiary added: the list sorted again with one entry per name.
  void addBeneficiary(const QString &name);
  // An amount added: one entry per text, in numeric order.
  void addAmount(const QString &amount);
};

namespace ListSections {
inline const QString Beneficiaries = QStringLiteral("LISTBENEF");
inline const QString Amounts = QStringLiteral("LISTSOMMES");
}  // namespace ListSections
