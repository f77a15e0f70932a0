#pragma once

#include <QString>

#include "formats/BankFormat.h"
#include "formats/FormatId.h"

// What accounts, journals and CSV exports need to know of one bank format
// beyond the catalogue: the name the user sees. Keys and file names come from
// the catalogue's builders.
struct FormatNames {
  FormatId id = FormatId::BanquePopulaire;
  QString displayName;  // as shown on the main window ("BNP PARIBAS", or an adaptable label)

  static FormatNames of(FormatId id, const AdaptableLabels &labels = {}) {
    return {id, ::displayName(id, labels)};
  }
  // 3, or 9 for the two Société Générale formats.
  int accountCount() const { return bankFormat(id).accounts; }
  bool hasAccount(int account) const { return account >= 1 && account <= accountCount(); }
};
