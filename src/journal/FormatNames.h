#pragma once

#include <QString>

#include "formats/BankFormat.h"
#include "formats/FormatId.h"

// What accounts, journals and CSV exports need to know of one bank format:
// the names its settings keys and files are built from, taken from the
// catalogue, and the name the user sees.
struct FormatNames {
  FormatId id = FormatId::BanquePopulaire;
  QString displayName;    // as shown on the main window ("BNP PARIBAS", or an adaptable label)
  QString accountSuffix;  // "Compte" + account + suffix, "Cheque" + account + suffix
  QString journalCode;    // "J_" + code + account + ".TXT"
  QString csvPart;        // "Journal" + part + account + ".csv"
  int accountCount = 3;   // 3, or 9 for the two Société Générale formats

  static FormatNames of(FormatId id, const AdaptableLabels &labels = {}) {
    const BankFormat &f = bankFormat(id);
    return {id, ::displayName(id, labels), f.accountSuffix, f.journalCode, f.csvPart, f.accounts};
  }
  bool hasAccount(int account) const { return account >= 1 && account <= accountCount; }
};
