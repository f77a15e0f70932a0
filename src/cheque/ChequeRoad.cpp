/*
 * Carries one draft from typed amount to printed page. enterAmount and validate fill the amount
 * and its words, and fit places those words in the format's lines and checks each field's room.
 * page builds the job, and print refuses, asks, records and prints. fit trusts only words
 * validated since the last typing, checkRoom and page read the fitted draft, and print checks the
 * page's extras against the device on every call.
 */
#include "cheque/ChequeRoad.h"

#include <QCoreApplication>

#include "base/InvisibleCharacters.h"
#include "cheque/AmountFromText.h"
#include "cheque/ChequePreparation.h"
#include "cheque/FieldRoom.h"
#include "formats/FormatLayouts.h"
#include "print/Letterhead.h"
#include "settings/AppSettings.h"

AmountOptions ChequeRoad::amountOptions() const {
  AmountOptions options = AmountOptions::fromSettings(m_context.settings);
  // Without a conversion line in the context, conversion is off whatever the settings say.
  if (!m_context.conversionLine) options.conversionOff = true;
  return options;
}

QString ChequeRoad::enterAmount(ChequeDraft &draft, const QString &text) const {
  return typeAmountText(text, amountOptions().decimals, draft.amount);
}

ValidationResult ChequeRoad::validate(ChequeDraft &draft) const {
  ValidationResult result = validateAmount(draft.amount, amountOptions());
  // A failed conversion still leaves its words in the draft, but validatedAmount is emptied, so
  // amountValidated stays false.
  if (result.ok() || result.status == ValidationStatus::ConversionFailed) draft.words = result.words;
  // Emptying validatedAmount on any failure keeps a later fit or print from trusting older words.
  draft.validatedAmount = result.ok() ? draft.amount.text : QString();
  return result;
}

FitOutcome ChequeRoad::fit(ChequeDraft &draft, const FitConditions &conditions) const {
  FitOutcome outcome;
  outcome.amountText = draft.amount.text;
  // Without a format, the outcome keeps the typed amount text and fitRefused is left as it was.
  if (!draft.format) return outcome;  // no lines to fit into yet
  if (!draft.amountValidated()) {
    // The words are those of another amount: nothing to fit, nothing to print.
    outcome.stale = true;
    draft.fitRefused = true;
    return outcome;
  }
  const FormatId id = *draft.format;
  const TagMode mode = tagModeFromSetting(m_context.settings.integer(Key::Tags));
  outcome.threeLines = id == FormatId::CreditAgricole3L;
  const AmountWords &w = draft.words;
  const BeforeFitting before =
      prepareFitting(w.figuresText, {w.line1, w.line2, w.line3}, mode, outcome.threeLines);
  outcome.amountText = before.amountText;
  FittingInput input = chequeFittingInput(id, m_context.layouts.layout(id), draft.words, m_context.fonts,
                                          mode, draft.beneficiary);
  input.chooserPending = conditions.chooserPending;
  input.interfaceReady = conditions.interfaceReady;
  input.shown = before.shown;
  // This writes the fitted lines into draft.words; the beneficiary it returns is the tagged one,
  // cut to the field length.
  outcome.fitting = fitChequeWords(input, amountOptions().belgian, m_context.measure, draft.words);
  draft.beneficiary = outcome.fitting.beneficiary;
  // Room is checked only for words that fitted and with the interface ready; otherwise overflow
  // stands as the fitting set it.
  if (!outcome.fitting.overflow && conditions.interfaceReady) checkRoom(draft, outcome.fitting);
  // fitRefused follows overflow, which checkRoom may have raised after the fitting.
  draft.fitRefused = outcome.fitting.overflow;
  return outcome;
}

// A field that would print across another or off the cheque refuses the
// print as overflowing words do.
void ChequeRoad::checkRoom(const ChequeDraft &draft, FittingResult &fitting) const {
  const FormatId id = *draft.format;
  const TagMode mode = tagModeFromSetting(m_context.settings.integer(Key::Tags));
  // Room is measured for the beneficiary without tags, against the page as it would print now.
  const QString typed = Fitting::withoutTags(draft.beneficiary, mode);
  const FieldRoom room =
      FieldRoom::check(id, m_context.layouts.layout(id), page(draft).texts, typed, m_context.measure);
  if (room.fits) return;
  fitting.overflow = true;
  fitting.overflowWarning = room.warning;
  // The control line replaces the beneficiary message only when the room check gives one.
  if (!room.controlLine.isEmpty()) fitting.messages.beneficiary = room.controlLine;
}

ChequePrint ChequeRoad::page(const ChequeDraft &draft, bool windowReady) const {
  // Without a chosen format the page falls back to a fixed default format id.
  const FormatId id = draft.format.value_or(FormatId::BNP);
  ChequePrint page = buildChequePrint(m_context.layouts.layout(id), draft.words,
                                      {draft.beneficiary, draft.place, draft.date}, m_context.fonts,
                                      m_context.settings, windowReady);
  // The stub's lines come from the draft; only its on or off flag comes from the settings.
  page.stub.line1 = draft.stubLine1;
  page.stub.line2 = draft.stubLine2;
  return page;
}

PageExtras ChequeRoad::extras(const ChequePrint &page, const PageDevice &device) const {
  PageExtras extras;
  // A missing signature picture is a question the user may answer; any other signature refusal
  // stops before the mention is checked.
  const ExtraObstacle signature = checkSignature(page.signature, device);
  if (signature.kind == ExtraObstacle::Kind::MissingPicture) {
    extras.missingQuestion = signature.question;
    extras.missingRefusal = signature.refusal;
  } else if (signature.kind == ExtraObstacle::Kind::Refused) {
    extras.refusal = signature.refusal;
    return extras;
  }
  // Any mention obstacle refuses, and a missing-signature question already set is not asked.
  const ExtraObstacle mention = checkMention(page.mention, device, page.interfaceReady);
  if (mention.kind != ExtraObstacle::Kind::None) {
    extras.refusal = mention.refusal;
    return extras;
  }
  // A letterhead is read only for the A4 bottom placement with a user folder; a refused one blocks
  // the print instead.
  if (page.placement != PrintPlacement::A4Bottom || m_context.userFolder.isEmpty()) return extras;
  const QString path = m_context.userFolder + u'/' + letterheadFileName();
  const LetterheadHtml letterhead = readLetterhead(path);
  if (letterhead.refused()) {
    extras.refusal = letterheadRefusedText(path, letterhead.reason);
  } else {
    extras.letterheadHtml = letterhead.html;
  }
  return extras;
}

QString invisibleCharacterRefusal(const ChequeDraft &draft) {
  // The reference member binds to each draft field without copying it. Both beneficiary forms are
  // checked: the tagged one that prints and the typed one the journal records.
  const std::pair<const QString &, QString> fields[] = {
      {draft.beneficiary, QCoreApplication::translate("ChequeRoad", "le bénéficiaire")},
      {draft.typedBeneficiary, QCoreApplication::translate("ChequeRoad", "le bénéficiaire")},
      {draft.place, QCoreApplication::translate("ChequeRoad", "le lieu")},
      {draft.date, QCoreApplication::translate("ChequeRoad", "la date")},
      {draft.stubLine1, QCoreApplication::translate("ChequeRoad", "la première ligne de la souche")},
      {draft.stubLine2, QCoreApplication::translate("ChequeRoad", "la seconde ligne de la souche")},
      {draft.journalLine, QCoreApplication::translate("ChequeRoad", "la ligne optionnelle du journal")},
  };
  // Fields are checked in table order and only the first offender is reported; a place and a date
  // both holding one report the place.
  for (const auto &[text, what] : fields) {
    if (QString refusal = InvisibleCharacters::refusalOf(text, what, true); !refusal.isEmpty())
      return refusal;
  }
  return {};
}

PrintOutcome ChequeRoad::print(ChequeDraft &draft, const ChequePrint &page, PageDevice &device,
                               const PrintControl &control) const {
  // Nothing that would print or be journalled otherwise than it shows.
  if (QString refusal = invisibleCharacterRefusal(draft); !refusal.isEmpty()) {
    // This refusal comes first and applies whether or not the cheque is to be recorded.
    return {PrintOutcome::Status::PrintFailed, refusal};
  }
  PrintSteps steps;
  steps.cancelRequested = control.cancelRequested;
  steps.focusAmount = control.focusAmount;
  if (control.record) {
    // Only the validated cheque on screen is printed and journalled.
    if (!draft.readyToPrint()) return {PrintOutcome::Status::NothingToPrint, {}};
    // The journal step captures control and draft by reference, so both must outlive the printing
    // call.
    steps.journal = [&control, &draft](QString *) { return control.record(draft); };
  }
  // Without a format, extras, questions and letterhead are all skipped and the page goes on as
  // given.
  if (!draft.format) return printChequeIfFormat(draft.format, page, device, steps);
  // Every stop from here on hands focus back to the amount when the caller gave a way to.
  const auto stopped = [&control](PrintOutcome::Status status, const QString &message) {
    if (control.focusAmount) control.focusAmount();
    return PrintOutcome{status, message};
  };
  const PageExtras extras = this->extras(page, device);
  if (!extras.refusal.isEmpty()) return stopped(PrintOutcome::Status::PrintFailed, extras.refusal);
  ChequePrint printed = page;
  if (!extras.missingQuestion.isEmpty()) {
    // With no way to ask the user, a missing signature refuses with its own refusal text.
    if (!control.printWithoutMissing)
      return stopped(PrintOutcome::Status::PrintFailed, extras.missingRefusal);
    if (!control.printWithoutMissing(ExtrasTexts::missingTitle(), extras.missingQuestion)) {
      return stopped(PrintOutcome::Status::Declined, {});
    }
    // Only the printed copy loses the signature; the caller's page is unchanged.
    printed.signature.checked = false;  // left out as the user chose
  }
  // Asked only when a printer is named and the queue texts give a question for its condition.
  if (control.printOnHoldingPrinter && !device.printerName().isEmpty()) {
    const QString question =
        PrintQueueTexts::holdingPrinterQuestion(device.printerName(), device.printerCondition());
    if (!question.isEmpty() && !control.printOnHoldingPrinter(ExtrasTexts::missingTitle(), question))
      return stopped(PrintOutcome::Status::Declined, {});
  }
  if (!extras.letterheadHtml.isEmpty()) {
    // The html is copied into the step, so it lives as long as steps does.
    steps.letterhead = [html = extras.letterheadHtml](PageDevice &target, const PageGeometry &) {
      drawLetterhead(target, html);
    };
  }
  return printChequeIfFormat(draft.format, printed, device, steps);
}
