#pragma once

#include <QString>
#include <functional>

#include "amount/LineFitting.h"
#include "amount/TextMeasure.h"
#include "base/UserMessage.h"
#include "cheque/ChequeDraft.h"
#include "print/PrintJob.h"

class AppSettings;
class FormatLayouts;
struct FrontFaceFonts;

// What the road reads: the settings, the formats' layouts and the face's fonts
// as they stand while the program runs.
struct ChequeRoadContext {
  const AppSettings &settings;
  const FormatLayouts &layouts;
  const FrontFaceFonts &fonts;
  const TextMeasure &measure;
  bool conversionLine = true;  // make the equivalent in another currency (the window shows it)
  QString userFolder = {};     // holds the letterhead "Entete.rtf"; empty: no letterhead
};

// Conditions of a fitting that only a window knows.
struct FitConditions {
  bool chooserPending = false;  // the bank-format chooser is still open: no star filling
  bool interfaceReady = true;   // before the window shows, nothing is measured
};

struct FitOutcome {
  FittingResult fitting;  // lines, tagged beneficiary, messages, overflow
  QString amountText;     // the figures without "." as the amount field shows them now
  bool threeLines = false;
  bool stale = false;  // the amount changed since its validation: nothing was fitted
};

// How a print runs, besides the page.
struct PrintControl {
  // Records the printed cheque (ChequeRecorder) and says whether it went
  // through; a print without it records nothing.
  std::function<bool(ChequeDraft &)> record;
  std::function<bool()> cancelRequested;
  std::function<void()> focusAmount;
  // Asked before the job opens when a picture the settings name is missing
  // (the signature): Yes prints without it. Without it, such a print is
  // refused.
  Confirm printWithoutMissing;
  // Asked before the job opens when the printer holds its jobs (paused, out
  // of paper, offline...): No prints nothing. Without it, the print goes on.
  Confirm printOnHoldingPrinter;
};

// What the configured elements of a page need before its job opens.
struct PageExtras {
  QString refusal;          // one cannot be drawn: the print is refused with this
  QString missingQuestion;  // a picture is missing and would be left out: ask first
  QString missingRefusal;   // the same, as a refusal, when nobody can be asked
  QString letterheadHtml;   // the letterhead to draw; empty for none
};

// Why a field of the draft that prints or is journalled cannot be taken: it
// holds an invisible character (InvisibleCharacters). Empty when none does.
QString invisibleCharacterRefusal(const ChequeDraft &draft);

// The road of one cheque, the same for the main window, the command line, a
// series and the pre-print panel:
//   enterAmount → validate → fit → page → print, then the record it is given.
// Each step works on a ChequeDraft and returns what the caller shows; the
// draft's fields are all it reads of the cheque.
class ChequeRoad {
 public:
  explicit ChequeRoad(const ChequeRoadContext &context) : m_context(context) {}

  // An amount given as text, typed into the draft's erased amount field;
  // the French reason of a refusal, or empty.
  [[nodiscard]] QString enterAmount(ChequeDraft &draft, const QString &text) const;
  // Prepares and validates the draft's amount; on success its words are made.
  [[nodiscard]] ValidationResult validate(ChequeDraft &draft) const;
  // Splits the words over the lines of the draft's format, star-fills them and
  // tags the beneficiary; nothing without a format, nor when the amount
  // changed since its validation. A field that would print across another or
  // off the cheque refuses the fitting as overflowing words do.
  [[nodiscard]] FitOutcome fit(ChequeDraft &draft, const FitConditions &conditions = {}) const;
  // The page of the draft, with the placement, offsets, stub, signature and
  // mention of the settings.
  [[nodiscard]] ChequePrint page(const ChequeDraft &draft, bool windowReady = true) const;
  // The letterhead of the page's placement, and every configured element of
  // the page (signature, slanted mention, letterhead) that cannot be drawn on
  // device: a file that cannot be read or used, with its reason.
  [[nodiscard]] PageExtras extras(const ChequePrint &page, const PageDevice &device) const;
  // Prints page; after a page that went through, records the cheque with the
  // control's record step, when there is one. A draft with an invisible
  // character fails before anything opens. A print that records needs a
  // draft ready to print. An element that cannot be drawn refuses the print
  // before the job opens; a missing signature picture is asked about first,
  // then a printer that holds its jobs.
  [[nodiscard]] PrintOutcome print(ChequeDraft &draft, const ChequePrint &page, PageDevice &device,
                                   const PrintControl &control) const;

 private:
  AmountOptions amountOptions() const;
  void checkRoom(const ChequeDraft &draft, FittingResult &fitting) const;

  ChequeRoadContext m_context;
};
