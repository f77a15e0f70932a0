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
  QString validatedAmount;   // the amount field as its last successful validation left it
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

  // The words are those of the amount as it stands: nothing was typed since
  // its validation.
  bool amountValidated() const { return !words.text.isEmpty() && amount.text == validatedAmount; }
  // A validated amount, beneficiary, place and date all filled, and every
  // field fits.
  bool readyToPrint() const {
    return amountValidated() && !beneficiary.isEmpty() && !place.isEmpty() && !date.isEmpty() && !fitRefused;
  }
};
