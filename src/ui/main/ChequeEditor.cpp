/*
 * Drives editing of the cheque face. ChequeEditor connects the face's events to a ChequeDraft,
 * m_draft, which follows the amount, beneficiary, place and date fields. Amount keys, pastes and
 * choices pass through the amount rules into handleAmountChange. That function updates the field
 * and the draft, and can withdraw the words and the print button. validateCheque has the
 * ChequeRoad convert the draft into words; fitWords then spreads them over the format's lines and
 * offers printing when nothing overflowed. m_showingValidatedAmount marks field updates that are
 * not edits, so handleAmountChange ignores them. The figures preview and line lengths reach the
 * options pages through callbacks that run when those pages are made.
 */
#include "ui/main/ChequeEditor.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>
#include <algorithm>
#include <array>

#include "amount/AmountTexts.h"
#include "formats/FormatSelection.h"
#include "print/PrintPlacement.h"
#include "settings/AppSettings.h"
#include "ui/main/ChequeFaceView.h"
#include "ui/main/OptionsPanel.h"
#include "ui/platform/TellUser.h"
#include "ui/print/StubPanel.h"
#include "ui/widgets/MiniCalendar.h"

ChequeEditor::ChequeEditor(AppSettings &settings, const MainWindowServices &services,
                           const FormatSelector &formats, const ChequeRoad &road, ChequeFaceView &face,
                           OptionsPanel *panel, StubPanel &stub, QObject *parent)
    : QObject(parent),
      m_settings(settings),
      m_services(services),
      m_formats(formats),
      m_road(road),
      m_face(face),
      m_panel(panel),
      m_stub(stub) {
  // Both refreshers return early while their page is unmade, so these callbacks fill each page
  // once it exists. The empty messages make Control2 show the lengths kept so far.
  m_panel->whenMade(OptionsPage::Control, [this] { refreshFiguresPreview(); });
  m_panel->whenMade(OptionsPage::Control2, [this] { showLengthMessages({}); });
  followAmountField();
  followChequeFields();
}

// The Key::Wav setting, passed as the flag that playUnlessMuted takes.
bool ChequeEditor::muted() const {
  return m_settings.boolean(Key::Wav);
}

// From the keyboard the amount field comes with its whole text selected, so
// that typing replaces it.
void ChequeEditor::focusAmount() {
  m_face.focusAmountSelected();
}

// --- The amount ------------------------------------------------------------

void ChequeEditor::followAmountField() {
  // The draft starts from the initial amount for the configured number of decimals. The flag is
  // raised while it is shown so the display is not treated as a typed change.
  m_draft.amount = AmountDraft::initial(AmountOptions::fromSettings(m_settings).decimals);
  m_showingValidatedAmount = true;
  m_face.showAmountState(AmountEditState::caretAtEnd(m_draft.amount.text));
  m_showingValidatedAmount = false;
  ChequeFaceEvents *events = &m_face.events();
  connect(events, &ChequeFaceEvents::amountCharacterTyped, this, &ChequeEditor::typeAmountCharacter);
  connect(events, &ChequeFaceEvents::amountEdited, this,
          [this] { handleAmountChange(m_face.amountState()); });
  connect(events, &ChequeFaceEvents::amountPasteRequested, this,
          [this] { pasteAmount(QApplication::clipboard()->text()); });
  connect(events, &ChequeFaceEvents::amountCutRequested, this, [this] { applyErase(cutAmount()); });
  connect(events, &ChequeFaceEvents::closeRequested, this, &ChequeEditor::closeRequested);
  connect(events, &ChequeFaceEvents::fontsRequested, this, &ChequeEditor::fontPageRequested);
  connect(events, &ChequeFaceEvents::validateRequested, this, &ChequeEditor::validateCheque);
  connect(events, &ChequeFaceEvents::amountEraseRequested, this, &ChequeEditor::eraseAmount);
  // The field's own menu: "Couper" and "Coller" first.
  connect(events, &ChequeFaceEvents::amountMenuOpening, this, [this](QMenu *menu) {
    // Cut is enabled only when the field's text can be cut, and paste only when the clipboard
    // holds text.
    QAction *cut = menu->addAction(AmountTexts::cutCaption(), this, [this] { applyErase(cutAmount()); });
    cut->setEnabled(canCutAmount(m_face.amountText()));
    QAction *paste = menu->addAction(AmountTexts::pasteCaption(), this,
                                     [this] { pasteAmount(QApplication::clipboard()->text()); });
    paste->setEnabled(!QApplication::clipboard()->text().isEmpty());
  });
}

// The field shows a text that is not an edit (the validated figures).
void ChequeEditor::showAmountWithoutChange(const QString &text) {
  // The previous flag value is restored rather than cleared, so a call made while the flag is
  // already raised leaves it raised.
  const bool before = m_showingValidatedAmount;
  m_showingValidatedAmount = true;
  m_face.showAmountState(AmountEditState::caretAtEnd(text));
  m_showingValidatedAmount = before;
}

// A key of the amount field, through the amount's rules.
void ChequeEditor::typeAmountCharacter(QChar ch) {
  // The filter always returns a state to show. Only an edited result goes on to
  // handleAmountChange, so other keys leave the draft as it was.
  const AmountOptions options = AmountOptions::fromSettings(m_settings);
  const KeyResult key = filterAmountKey(m_face.amountState(), ch, options.decimals);
  m_face.showAmountState(key.state);
  if (key.edited) handleAmountChange(key.state);
}

void ChequeEditor::handleAmountChange(const AmountEditState &state) {
  // Ignored before the interface is ready and while a validated amount is being shown. Otherwise
  // the normalised state is written back to both the field and the draft, then each flagged effect
  // follows, and amountChanged carries the final field text.
  if (!m_interfaceReady || m_showingValidatedAmount) return;
  const AmountOptions options = AmountOptions::fromSettings(m_settings);
  const ChangeResult change = normaliseAmountChange(state, options.decimals);
  m_face.showAmountState(change.state);
  m_draft.amount.setText(change.state.text);
  if (change.playKeySound) playUnlessMuted(*m_services.sounds, muted(), Sound::Son007);
  if (change.hideDerived) hideDerived();
  if (change.capacityNotice)
    m_services.prompts->information(AmountTexts::programTitle(), AmountTexts::capacityNotice());
  if (change.refusedDecimalsNotice) {
    m_services.prompts->information(AmountTexts::refusedDecimalsTitle(), AmountTexts::refusedDecimalsText());
  }
  emit amountChanged(m_face.amountText());
}

// The amount back to "0", selected, as an ordinary change.
void ChequeEditor::resetAmountField() {
  // The field is set to the erased state first, then the same state goes through the normal change
  // path, so sounds, notices and hiding happen as for a typed change.
  m_face.showAmountState(AmountEditState::erased());
  handleAmountChange(AmountEditState::erased());
}

void ChequeEditor::hideDerived() {
  // Words derived from an older amount are no longer valid, so the print button goes as well as
  // the words.
  withdrawPrint();
  m_face.hideWords();
}

void ChequeEditor::pasteAmount(const QString &clipboardText) {
  const PasteResult paste = repairPastedAmount(clipboardText);
  // A refused paste beeps and explains itself. Any other outcome that is not Accepted is dropped
  // without a word, and the field stays unchanged.
  if (paste.refused()) {
    m_services.sounds->beep(Beep::Information);
    m_services.prompts->information(AmountTexts::programTitle(), paste.message);
    return;
  }
  if (paste.outcome != PasteOutcome::Accepted) return;
  const AmountEditState state = AmountEditState::caretAtEnd(paste.text);
  m_face.showAmountState(state);
  handleAmountChange(state);
}

void ChequeEditor::chooseAmount(const QString &text) {
  const AmountEditState state = AmountEditState::caretAtEnd(text);
  m_face.showAmountState(state);
  handleAmountChange(state);
}

QString ChequeEditor::enterAmount(const QString &text) {
  // The road works on a copy, so a refused text never changes m_draft through it. The result is
  // the reason for refusal, or empty when the amount was taken.
  ChequeDraft entered = m_draft;
  QString reason = m_road.enterAmount(entered, text);
  if (!reason.isEmpty()) {
    // The check before a run refuses such a line first; here the field takes
    // it as typed, and its validation refuses it.
    chooseAmount(text);
    return reason;
  }
  const AmountEditState state = AmountEditState::caretAtEnd(entered.amount.text);
  m_face.showAmountState(state);
  handleAmountChange(state);
  return {};
}

void ChequeEditor::eraseAmount() {
  // Does nothing while the main window is hidden.
  if (!m_face.widget()->window()->isVisible()) return;
  EraseInputs inputs;
  inputs.resetZones = m_settings.boolean(Key::Reset);
  inputs.amount = m_face.amountText();
  inputs.beneficiary = m_face.beneficiaryText();
  inputs.stubLine1 = m_stub.line1();
  inputs.stubLine2 = m_stub.line2();
  applyErase(amountErasure(inputs));
}

// Whatever the decision clears, every erase withdraws the derived words and printing, and returns
// focus to the amount.
void ChequeEditor::applyErase(const EraseDecision &decision) {
  if (decision.playEraseSound) playUnlessMuted(*m_services.sounds, muted(), Sound::Son003);
  if (decision.clearBeneficiary) {
    m_face.clearBeneficiary();
    m_draft.typedBeneficiary.clear();
  }
  if (decision.clearStubLines) {
    m_stub.clearLines();
  }
  if (decision.clearWordsLines) m_face.clearWords();
  if (decision.amountToZero) resetAmountField();
  hideDerived();
  m_face.focusAmount();
}

void ChequeEditor::validateCheque() {
  // With the home format current nothing is validated; printing is withdrawn and the bank chooser
  // is requested instead.
  if (m_formats.isHomeCurrent()) {
    withdrawPrint();
    emit bankChooserRequested();
    return;
  }
  playUnlessMuted(*m_services.sounds, muted(), Sound::Son002);
  const ValidationResult r = m_road.validate(m_draft);
  // The field is shown again with the draft's amount as a non-edit, before any error, so it
  // matches the text that was validated.
  showAmountWithoutChange(m_draft.amount.text);
  if (r.decimalsRefused) {
    m_services.prompts->information(AmountTexts::refusedDecimalsTitle(), AmountTexts::refusedDecimalsText());
  }
  // Only Converted continues. NoAmount beeps and informs, InvalidAmount shows an error under the
  // program title, and a failed conversion uses the road's own title.
  switch (r.status) {
    case ValidationStatus::NoAmount:
      m_services.sounds->beep(Beep::Information);
      m_services.prompts->information(AmountTexts::programTitle(), r.errorText);
      return;
    case ValidationStatus::InvalidAmount:
      m_services.prompts->error(AmountTexts::programTitle(), r.errorText);
      return;
    case ValidationStatus::ConversionFailed:
      m_services.prompts->error(r.errorTitle, r.errorText);
      return;
    case ValidationStatus::Converted:
      break;
  }
  // The boolean says whether the conversion status is Shown.
  m_face.showConversion(r.conversion.line, r.conversion.status == ConversionResult::Status::Shown);
  fitWords();
  refreshFiguresPreview();
}

// Splits the words over the current format's lines, star-fills them and tags
// the beneficiary, then offers the print button when nothing overflowed.
void ChequeEditor::fitWords() {
  // The format is read again from the selector on each fit. Without a format, or without words
  // from a validation, nothing happens.
  m_draft.format = m_formats.currentFormat();
  if (!m_draft.format || m_draft.words.text.isEmpty()) return;
  const FitOutcome outcome = m_road.fit(m_draft, {m_formats.isHomeCurrent(), m_interfaceReady});
  if (outcome.stale) {
    // Typed since its validation: the field keeps the new amount, and nothing
    // is printable until it is validated.
    hideDerived();
    return;
  }
  showAmountWithoutChange(outcome.amountText);
  const FittingResult &result = outcome.fitting;
  // The third line is shown only when the fitting allows it and the outcome reports three lines.
  m_face.showWords({m_draft.words.line1, m_draft.words.line2, m_draft.words.line3},
                   {result.shown.line1, result.shown.line2, result.shown.line3 && outcome.threeLines});
  // The beneficiary is rewritten only when the fitting changed it, for example by adding tags, so
  // an unchanged field keeps its caret.
  if (result.beneficiary != m_face.beneficiaryText()) m_face.setBeneficiaryFromStart(result.beneficiary);
  showLengthMessages(result.messages);
  // An overflow warns the user and withdraws printing; the lines and lengths are still shown.
  if (result.overflow) {
    tellUser(overflowWarningMessage(result), *m_services.prompts, *m_services.sounds);
    withdrawPrint();
    return;
  }
  offerPrint();
}

void ChequeEditor::refreshFiguresPreview() {
  // Writes nothing until the Control page exists; its whenMade callback catches up later.
  if (!m_panel->isMade(OptionsPage::Control)) return;
  m_panel->control()->showFiguresPreview(
      AmountTexts::figuresPreviewCaption() +
      AmountTexts::figuresPreview(m_draft.words.figuresText, m_draft.words.figuresStars));
}

// The lengths are kept until their page is made.
void ChequeEditor::showLengthMessages(const LengthMessages &messages) {
  const std::array<const std::optional<QString> *, 4> news = {&messages.line1, &messages.line2,
                                                              &messages.line3, &messages.beneficiary};
  for (size_t i = 0; i < news.size(); ++i) {
    if (*news[i]) m_lengthTexts[i] = **news[i];
  }
  if (!m_panel->isMade(OptionsPage::Control2)) return;
  m_panel->control2()->showLineLengths(m_lengthTexts);
}

void ChequeEditor::clearLineLengths() {
  // Sets the three word lines to empty texts and leaves the beneficiary's length text as it was.
  LengthMessages cleared;
  cleared.line1 = cleared.line2 = cleared.line3 = QString();
  showLengthMessages(cleared);
}

void ChequeEditor::offerPrint() {
  // The draft decides readiness; a draft that is not ready also takes down any button already
  // offered.
  if (!m_draft.readyToPrint()) {
    withdrawPrint();
    return;
  }
  m_face.offerPrint(placementShown());
}

void ChequeEditor::withdrawPrint() {
  m_face.withdrawPrint();
}

void ChequeEditor::showPlacementIcon() {
  m_face.showPlacement(placementShown());
}

int ChequeEditor::placementShown() const {
  // The Orientation setting turned into a placement and passed to the face as its integer value.
  return static_cast<int>(placementFromCode(m_settings.integer(Key::Orientation)));
}

void ChequeEditor::copyWordsToClipboard() const {
  // Copies the clipboard text of the last validated words, not the field contents.
  QApplication::clipboard()->setText(m_draft.words.clipboardText);
}

// --- Beneficiary, place and date ---------------------------------------------

void ChequeEditor::followChequeFields() {
  // The draft starts from whatever the fields already hold; after that, each fieldChanged keeps it
  // in step.
  m_draft.beneficiary = m_face.beneficiaryText();
  m_draft.place = m_face.placeText();
  m_draft.date = m_face.dateText();
  ChequeFaceEvents *events = &m_face.events();
  // The draft follows the fields.
  connect(events, &ChequeFaceEvents::fieldChanged, this, [this](ChequeField field, const QString &value) {
    // An emptied field withdraws printing.
    draftText(field) = value;
    if (value.isEmpty()) withdrawPrint();
  });
  // Only the user's own edits make the beneficiary as typed, never the tags
  // the fitting appends.
  connect(events, &ChequeFaceEvents::beneficiaryEdited, this,
          [this](const QString &text) { m_draft.typedBeneficiary = TypedBeneficiary(text); });
  connect(events, &ChequeFaceEvents::fieldKeyPressed, this, [this](ChequeField field) {
    // A key in an empty beneficiary field also withdraws printing.
    if (field == ChequeField::Beneficiary && m_face.beneficiaryText().isEmpty()) withdrawPrint();
  });
  connect(events, &ChequeFaceEvents::fieldKeyUsed, this, &ChequeEditor::useFieldKey);
  connect(events, &ChequeFaceEvents::fieldCharacterTyped, this, [this](QChar ch) {
    // Only the sound is used here from the result of fieldCharacterTyped.
    if (fieldCharacterTyped(ch).playKeySound) playUnlessMuted(*m_services.sounds, muted(), Sound::Son007);
  });
  connect(events, &ChequeFaceEvents::calendarRequested, this, &ChequeEditor::openMiniCalendar);
  connect(events, &ChequeFaceEvents::beneficiaryEraseRequested, this, &ChequeEditor::eraseBeneficiary);
}

// Returns a reference into the draft, so callers write straight into it. A value outside the three
// fields falls back to the beneficiary.
QString &ChequeEditor::draftText(ChequeField field) {
  switch (field) {
    case ChequeField::Beneficiary:
      return m_draft.beneficiary;
    case ChequeField::Place:
      return m_draft.place;
    case ChequeField::Date:
      return m_draft.date;
  }
  return m_draft.beneficiary;
}

void ChequeEditor::useFieldKey(ChequeField field, FieldKey key) {
  // fieldKeyAction decides; here each action is carried out as a signal or a focus move.
  switch (fieldKeyAction(field, key)) {
    case FieldAction::CloseProgram:
      emit closeRequested();
      break;
    case FieldAction::NextInTabOrder:
      m_face.focusAfter(field);
      break;
    case FieldAction::FocusAmount:
      focusAmount();
      break;
    case FieldAction::FocusBeneficiary:
      m_face.focusField(ChequeField::Beneficiary);
      break;
    case FieldAction::FocusPlace:
      m_face.focusField(ChequeField::Place);
      break;
    case FieldAction::FocusDate:
      m_face.focusField(ChequeField::Date);
      break;
  }
}

void ChequeEditor::eraseBeneficiary() {
  // The decision depends on the Reset setting and the current beneficiary and amount. Each flag is
  // applied in turn: sound, beneficiary, words, amount reset, typed beneficiary, then focus.
  EraseInputs state;
  state.resetZones = m_settings.boolean(Key::Reset);
  state.beneficiary = m_face.beneficiaryText();
  state.amount = m_face.amountText();
  const BeneficiaryErase erase = beneficiaryErasure(state);
  if (erase.playEraseSound) playUnlessMuted(*m_services.sounds, muted(), Sound::Son003);
  if (erase.clearBeneficiary) m_face.clearBeneficiary();
  if (erase.clearWordsLines) m_face.clearWords();
  if (erase.resetAmount) resetAmountField();
  if (erase.clearTypedBeneficiary) m_draft.typedBeneficiary.clear();
  if (erase.focusBeneficiary) m_face.focusField(ChequeField::Beneficiary);
}

void ChequeEditor::chooseBeneficiary(const QString &text) {
  // A chosen beneficiary counts as typed, so reenterBeneficiary can bring it back later.
  m_face.setBeneficiaryFromStart(text);
  m_draft.typedBeneficiary = TypedBeneficiary(text);
}

void ChequeEditor::chooseRecurringPayment(const QString &beneficiary, const QString &amount) {
  chooseBeneficiary(beneficiary);
  m_face.focusField(ChequeField::Beneficiary);
  chooseAmount(amount);
  // The typed beneficiary is read back from the field once the amount is chosen, so it records the
  // field's text as it stands at that point.
  m_draft.typedBeneficiary = TypedBeneficiary(m_face.beneficiaryText());
}

void ChequeEditor::reenterBeneficiary() {
  // Puts the last typed beneficiary back into the field, without any tags the fitting added.
  m_face.setBeneficiary(m_draft.typedBeneficiary);
}

DateStyle ChequeEditor::dateStyle() const {
  return dateStyleFromSetting(m_settings.integer(Key::Datage));
}

void ChequeEditor::openMiniCalendar() {
  // A modal calendar given the place text and the date style. The date field changes only when the
  // dialog is accepted.
  MiniCalendar calendar(m_face.placeText(), dateStyle(), *m_services.clock, *m_services.sounds,
                        *m_services.prompts, m_face.widget()->window());
  if (calendar.exec() == QDialog::Accepted) m_face.setDate(calendar.chosenDate());
}
