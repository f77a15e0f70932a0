#pragma once

#include <utility>

#include "base/Folders.h"
#include "base/UserMessage.h"
#include "cheque/ChequeDraft.h"
#include "journal/Journal.h"

class AppSettings;
class Clock;

// The record of a printed cheque, the step a print takes when given it: the
// advance of its number into draft.account, then its journal entry.
class ChequeRecorder {
 public:
  ChequeRecorder(const AppSettings &settings, Folders folders, const Clock &clock)
      : m_settings(settings), m_folders(std::move(folders)), m_clock(clock) {}

  // Not ok when the entry could not be written: the number then stays. The
  // messages are what the user is to be told, in their order.
  // recorded, when given, receives what takes the cheque back.
  ToldResult record(ChequeDraft &draft, RecordedCheque *recorded = nullptr) const;

 private:
  const AppSettings &m_settings;
  Folders m_folders;
  const Clock &m_clock;
};
