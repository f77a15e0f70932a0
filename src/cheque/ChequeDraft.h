#pragma once

#include <QString>
#include <optional>

#include "amount/AmountValidation.h"
#include "amount/AmountWords.h"
#include "formats/FormatId.h"
#include "journal/Accounts.h"

// The cheque being prepared, as plain data: what the face shows and what the
// road of one cheque reads and fills. A window copies its fields in and shows
// the draft's results; the command line and a series fill it from their text.
struct ChequeDraft {
  AmountDraft amount;        // the amount field and its working copies
  AmountWords words;         // the words, their fitted lines, the figures and their stars
  QString typedBeneficiary;  // as typed, without tags: what the journal records
  QString beneficiary;       // the beneficiary field, tags included once fitted: what prints
  QString place;
  QString date;
  QString stubLine1;  // the top stub's two lines
  QString stubLine2;
  std::optional<FormatId> format;  // none until a bank format is chosen
  AccountSelection account;        // current account and the numbers it shows
  QString journalLine;             // the optional line of the journal entry
  bool fitRefused = false;         // the words overflowed the format's lines at the last fitting

  // Beneficiary, place and date all filled, and the words fit.
  bool readyToPrint() const {
    return !beneficiary.isEmpty() && !place.isEmpty() && !date.isEmpty() && !fitRefused;
  }
};
