#pragma once

#include <QString>
#include <functional>

#include "amount/LineFitting.h"
#include "amount/TextMeasure.h"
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
  std::function<void(PageDevice &, const PageGeometry &)> letterhead;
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
  // Prints page; after a page that went through, records the cheque with the
  // control's record step, when there is one. A draft with an invisible
  // character fails before anything opens. A print that records needs a
  // draft ready to print.
  [[nodiscard]] PrintOutcome print(ChequeDraft &draft, const ChequePrint &page, PageDevice &device,
                                   const PrintControl &control) const;

 private:
  AmountOptions amountOptions() const;
  void checkRoom(const ChequeDraft &draft, FittingResult &fitting) const;

  ChequeRoadContext m_context;
};
