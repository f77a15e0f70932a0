#pragma once

#include <QString>
#include <QStringList>

class SettingsStore;

// The beneficiaries and amounts the main window keeps from one run to the
// next: read key by key up to the first missing one, and written back at
// closing, each section erased first. Long lists cost nothing at start: the
// window leaves them in the settings file until they are first needed.
struct KeptLists {
  QStringList beneficiaries;  // section "LISTBENEF", keys "LB0", "LB1"...
  QStringList amounts;        // section "LISTSOMMES", keys "LS0", "LS1"...

  void read(const SettingsStore &store);
  // Leaves both lists in the settings file until ensureRead().
  void readWhenNeeded(const QString &settingsFile);
  // Reads the lists left in the settings file, once; call it before using them.
  void ensureRead();
  // Writes both lists; lists still left unread in the file stay there as they are.
  void write(SettingsStore &store) const;

  // A beneficiary added: the list sorted again with one entry per name.
  void addBeneficiary(const QString &name);
  // An amount added: one entry per text, in numeric order.
  void addAmount(const QString &amount);

 private:
  QString m_unreadFile;  // the settings file the lists wait in; empty once read
};

namespace ListSections {
inline const QString Beneficiaries = QStringLiteral("LISTBENEF");
inline const QString Amounts = QStringLiteral("LISTSOMMES");
}  // namespace ListSections
