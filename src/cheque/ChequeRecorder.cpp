/*
 * Gathers a printed cheque's journal entry from the draft, the settings and the clock. It hands
 * the entry to recordPrint, which may advance the cheque number in draft.account.
 */
#include "cheque/ChequeRecorder.h"

#include "base/Clock.h"
#include "journal/Journal.h"
#include "settings/AppSettings.h"

ToldResult ChequeRecorder::record(ChequeDraft &draft, RecordedCheque *recorded) const {
  JournalEntryData data;
  data.stamp(m_clock.now());
  data.tags = m_settings.integer(Key::Tags);
  data.optionalLine = draft.journalLine;
  data.accountNumber = draft.account.accountNumber;
  data.chequeNumber = draft.account.chequeNumber;
  data.line1 = draft.words.line1;
  data.line2 = draft.words.line2;
  data.line3 = draft.words.line3;
  data.currencyPlural = m_settings.text(Key::UMonaieS);
  data.amountFigures = draft.amount.text;
  // The journal gets the beneficiary as typed, without the tags the printed field holds.
  data.beneficiary = draft.typedBeneficiary;
  data.place = draft.place;
  data.date = draft.date;
  JournalPlace place;
  place.unique = m_settings.boolean(Key::JournalUnique);
  place.userFolder = m_folders.user;
  if (draft.format) place.format = FormatNames::of(*draft.format, AdaptableLabels::fromSettings(m_settings));
  place.account = draft.account.account;
  // Copied before recordPrint, so recorded pairs the selection as printed with the number as it
  // stands afterwards.
  const AccountSelection printed = draft.account;
  ToldResult told =
      recordPrint(m_settings.boolean(Key::Journal), place, data, draft.account, m_folders.settingsFile());
  // recorded is filled only when the record went through; otherwise it keeps whatever it held.
  if (recorded && told.ok)
    *recorded = {m_settings.boolean(Key::Journal), place, data, printed, draft.account.chequeNumber};
  return told;
}
