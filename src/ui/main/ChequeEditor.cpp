#include "ui/main/ChequeEditor.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>
#include <algorithm>
#include <array>

#include "amount/AmountTexts.h"
#include "formats/FormatSelection.h"
#include "print/PrintPlacement.h"
#include "settings/AppSettings.h"
#include "ui/main/ChequeFacePanel.h"
#include "ui/main/OptionsPanel.h"
#include "ui/print/StubPanel.h"
#include "ui/widgets/ClickableLabel.h"
#include "ui/widgets/FieldEdit.h"
#include "ui/widgets/MiniCalendar.h"

namespace {

std::optional<FieldKey> fieldKey(int key) {
  switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return FieldKey::Enter;
    case Qt::Key_Up:
      return FieldKey::Up;
    case Qt::Key_Down:
      return FieldKey::Down;
    case Qt::Key_Escape:
      return FieldKey::Escape;
    default:
      return std::nullopt;
  }
}

}  // namespace

ChequeEditor::ChequeEditor(AppSettings &settings, const MainWindowServices &services,
                           const FormatSelector &formats, const ChequeRoad &road, ChequeFacePanel *face,
                           OptionsPanel *panel, QObject *parent)
    : QObject(parent),
      m_settings(settings),
      m_services(services),
      m_formats(formats),
      m_road(road),
      m_face(face),
      m_panel(panel) {
  m_panel->whenMade(OptionsPage::Control, [this] { refreshFiguresPreview(); });
  m_panel->whenMade(OptionsPage::Control2, [this] { showLengthMessages({}); });
}

bool ChequeEditor::muted() const {
  return m_settings.boolean(Key::Wav);
}

void ChequeEditor::bindFields() {
  bindAmountField();
  bindChequeFields();
  bindKeyboardRoad();
}

// --- The keyboard road -------------------------------------------------------

// Tab and Shift+Tab go round the four fields; the erasers and the hidden
// default button take no keyboard focus.
void ChequeEditor::bindKeyboardRoad() {
  for (QWidget *button :
       {static_cast<QWidget *>(m_face->amountEraser), static_cast<QWidget *>(m_face->beneficiaryEraser),
        static_cast<QWidget *>(m_face->validateDefaultButton)}) {
    button->setFocusPolicy(Qt::NoFocus);
  }
  for (FieldEdit *edit : keyboardRoad()) edit->installEventFilter(this);
}

std::array<FieldEdit *, 4> ChequeEditor::keyboardRoad() const {
  return {m_face->amountEdit, m_face->beneficiaryEdit, m_face->placeEdit, m_face->dateEdit};
}

void ChequeEditor::focusNextField(const QWidget *from, bool forward) {
  const std::array<FieldEdit *, 4> road = keyboardRoad();
  const auto at = std::find(road.begin(), road.end(), from);
  if (at == road.end()) return;
  const auto index = static_cast<size_t>(at - road.begin());
  const size_t next = (index + (forward ? 1 : road.size() - 1)) % road.size();
  if (next == 0) {
    focusAmount();
    return;
  }
  road[next]->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
}

// From the keyboard the amount field comes with its whole text selected, so
// that typing replaces it.
void ChequeEditor::focusAmount() {
  m_face->amountEdit->setFocus(Qt::TabFocusReason);
  m_face->amountEdit->selectAll();
}

bool ChequeEditor::eventFilter(QObject *watched, QEvent *event) {
  if (event->type() == QEvent::KeyPress) {
    const auto *key = static_cast<QKeyEvent *>(event);
    const bool plain = !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
    if (plain && (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab)) {
      const bool forward = key->key() == Qt::Key_Tab && !(key->modifiers() & Qt::ShiftModifier);
      focusNextField(static_cast<QWidget *>(watched), forward);
      return true;
    }
  }
  return QObject::eventFilter(watched, event);
}

// --- The amount ------------------------------------------------------------

void ChequeEditor::bindAmountField() {
  FieldEdit *edit = m_face->amountEdit;
  m_draft.amount = AmountDraft::initial(AmountOptions::fromSettings(m_settings).decimals);
  m_showingValidatedAmount = true;
  edit->setText(m_draft.amount.text);
  m_showingValidatedAmount = false;
  edit->setKeyHandler([this](QKeyEvent *event) { return amountKeyPress(event); });
  // An edit made another way (Delete, undo, a drop): the usual change rules.
  connect(edit, &QLineEdit::textEdited, this, [this] { handleAmountChange(amountEditState()); });
  connect(edit, &FieldEdit::doubleClicked, this, &ChequeEditor::fontPageRequested);
  connect(m_face->validateDefaultButton, &QPushButton::clicked, this, &ChequeEditor::validateCheque);
  connect(m_face->validateButton, &QPushButton::clicked, this, &ChequeEditor::validateCheque);
  connect(m_face->amountEraser, &QToolButton::clicked, this, &ChequeEditor::eraseAmount);

  // The field's own menu: "Couper" and "Coller".
  edit->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(edit, &QWidget::customContextMenuRequested, this, [this, edit](const QPoint &pos) {
    QMenu menu(edit);
    QAction *cut = menu.addAction(AmountTexts::cutCaption(), this, [this] { applyErase(cutAmount()); });
    cut->setEnabled(canCutAmount(edit->text()));
    QAction *paste = menu.addAction(AmountTexts::pasteCaption(), this,
                                    [this] { pasteAmount(QApplication::clipboard()->text()); });
    paste->setEnabled(!QApplication::clipboard()->text().isEmpty());
    if (m_extendAmountMenu) m_extendAmountMenu(&menu);
    menu.exec(edit->mapToGlobal(pos));
  });
}

AmountEditState ChequeEditor::amountEditState() const {
  const QLineEdit *edit = m_face->amountEdit;
  AmountEditState state;
  state.text = edit->text();
  state.caret = edit->cursorPosition();
  if (edit->hasSelectedText()) {
    state.selectionStart = edit->selectionStart();
    state.selectionLength = int(edit->selectedText().size());
  }
  return state;
}

void ChequeEditor::showAmountState(const AmountEditState &state) {
  QLineEdit *edit = m_face->amountEdit;
  const QSignalBlocker block(edit);
  if (edit->text() != state.text) {
    edit->setText(state.text);
    m_face->fitAmountFont();
  }
  if (state.hasSelection()) {
    edit->setSelection(state.selectionStart, state.selectionLength);
  } else {
    edit->setCursorPosition(state.caret);
  }
}

// The field shows a text that is not an edit (the validated figures).
void ChequeEditor::showAmountWithoutChange(const QString &text) {
  const bool before = m_showingValidatedAmount;
  m_showingValidatedAmount = true;
  showAmountState(AmountEditState::caretAtEnd(text));
  m_showingValidatedAmount = before;
}

// Every key that types goes through the amount's rules; the others keep their
// usual meaning (arrows, Delete, Enter, Escape are handled elsewhere).
bool ChequeEditor::amountKeyPress(QKeyEvent *event) {
  if (event->key() == Qt::Key_Escape) {
    emit closeRequested();
    return true;
  }
  // Enter validates, as the window's default button does.
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    m_face->validateDefaultButton->click();
    return true;
  }
  if (event->matches(QKeySequence::Paste)) {
    pasteAmount(QApplication::clipboard()->text());
    return true;
  }
  if (event->matches(QKeySequence::Cut)) {
    applyErase(cutAmount());
    return true;
  }
  QChar ch;
  if (event->key() == Qt::Key_Backspace) {
    ch = kBackspace;
  } else {
    const QString text = event->text();
    if (text.size() != 1 || !text.at(0).isPrint() || (event->modifiers() & Qt::ControlModifier)) return false;
    ch = text.at(0);
  }
  const AmountOptions options = AmountOptions::fromSettings(m_settings);
  const KeyResult key = filterAmountKey(amountEditState(), ch, options.decimals);
  showAmountState(key.state);
  if (key.edited) handleAmountChange(key.state);
  return true;
}

void ChequeEditor::handleAmountChange(const AmountEditState &state) {
  if (!m_interfaceReady || m_showingValidatedAmount) return;
  const AmountOptions options = AmountOptions::fromSettings(m_settings);
  const ChangeResult change = normaliseAmountChange(state, options.decimals);
  showAmountState(change.state);
  m_draft.amount.setText(change.state.text);
  if (change.playKeySound) playUnlessMuted(*m_services.sounds, muted(), Sound::Son007);
  if (change.hideDerived) hideDerived();
  if (change.capacityNotice)
    m_services.prompts->information(AmountTexts::programTitle(), AmountTexts::capacityNotice());
  if (change.refusedDecimalsNotice) {
    m_services.prompts->information(AmountTexts::refusedDecimalsTitle(), AmountTexts::refusedDecimalsText());
  }
  emit amountChanged(m_face->amountEdit->text());
}

// The amount back to "0", selected, as an ordinary change.
void ChequeEditor::resetAmountField() {
  showAmountState(AmountEditState::erased());
  handleAmountChange(AmountEditState::erased());
}

void ChequeEditor::hideDerived() {
  withdrawPrint();
  m_face->wordsLine1Label->hide();
  m_face->wordsLine2Label->hide();
  m_face->wordsLine3Label->hide();
  m_face->conversionLabel->hide();
}

void ChequeEditor::pasteAmount(const QString &clipboardText) {
  const PasteResult paste = repairPastedAmount(clipboardText);
  if (paste.refused()) {
    m_services.sounds->beep(Beep::Information);
    m_services.prompts->information(AmountTexts::programTitle(), paste.message);
    return;
  }
  if (paste.outcome != PasteOutcome::Accepted) return;
  const AmountEditState state = AmountEditState::caretAtEnd(paste.text);
  showAmountState(state);
  handleAmountChange(state);
}

void ChequeEditor::chooseAmount(const QString &text) {
  const AmountEditState state = AmountEditState::caretAtEnd(text);
  showAmountState(state);
  handleAmountChange(state);
}

void ChequeEditor::eraseAmount() {
  if (!m_face->window()->isVisible()) return;
  EraseInputs inputs;
  inputs.resetZones = m_settings.boolean(Key::Reset);
  inputs.amount = m_face->amountEdit->text();
  inputs.beneficiary = m_face->beneficiaryEdit->text();
  inputs.stubLine1 = m_stub->line1();
  inputs.stubLine2 = m_stub->line2();
  applyErase(amountErasure(inputs));
}

void ChequeEditor::applyErase(const EraseDecision &decision) {
  if (decision.playEraseSound) playUnlessMuted(*m_services.sounds, muted(), Sound::Son003);
  if (decision.clearBeneficiary) {
    m_face->beneficiaryEdit->clear();
    m_draft.typedBeneficiary.clear();
  }
  if (decision.clearStubLines) {
    m_stub->stubLine1Edit->clear();
    m_stub->stubLine2Edit->clear();
  }
  if (decision.clearWordsLines) {
    m_face->wordsLine1Label->clear();
    m_face->wordsLine2Label->clear();
    m_face->wordsLine3Label->clear();
  }
  if (decision.amountToZero) resetAmountField();
  hideDerived();
  m_face->amountEdit->setFocus();
}

void ChequeEditor::validateCheque() {
  if (m_formats.isHomeCurrent()) {
    withdrawPrint();
    emit bankChooserRequested();
    return;
  }
  playUnlessMuted(*m_services.sounds, muted(), Sound::Son002);
  const ValidationResult r = m_road.validate(m_draft);
  showAmountWithoutChange(m_draft.amount.text);
  if (r.decimalsRefused) {
    m_services.prompts->information(AmountTexts::refusedDecimalsTitle(), AmountTexts::refusedDecimalsText());
  }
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
  m_face->conversionLabel->setText(r.conversion.line);
  m_face->conversionLabel->setVisible(r.conversion.status == ConversionResult::Status::Shown);
  fitWords();
  refreshFiguresPreview();
}

// Splits the words over the current format's lines, star-fills them and tags
// the beneficiary, then offers the print button when nothing overflowed.
void ChequeEditor::fitWords() {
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
  m_face->wordsLine1Label->setText(m_draft.words.line1);
  m_face->wordsLine2Label->setText(m_draft.words.line2);
  m_face->wordsLine3Label->setText(m_draft.words.line3);
  m_face->wordsLine1Label->setVisible(result.shown.line1);
  m_face->wordsLine2Label->setVisible(result.shown.line2);
  m_face->wordsLine3Label->setVisible(result.shown.line3 && outcome.threeLines);
  for (QLabel *label : {m_face->wordsLine1Label, m_face->wordsLine2Label, m_face->wordsLine3Label})
    label->adjustSize();
  if (result.beneficiary != m_face->beneficiaryEdit->text()) {
    m_face->beneficiaryEdit->setText(result.beneficiary);
    m_face->beneficiaryEdit->home(false);
  }
  showLengthMessages(result.messages);
  if (result.overflow) {
    showOverflowWarning(result, *m_services.sounds, *m_services.prompts);
    withdrawPrint();
    return;
  }
  offerPrint();
}

void ChequeEditor::refreshFiguresPreview() {
  if (!m_panel->isMade(OptionsPage::Control)) return;
  m_panel->control()->formatPrintLabel->setText(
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
  Control2Page *c2 = m_panel->control2();
  const std::array<QLabel *, 4> labels = {c2->line1LengthLabel, c2->line2LengthLabel, c2->line3LengthLabel,
                                          c2->beneficiaryLengthLabel};
  for (size_t i = 0; i < labels.size(); ++i) labels[i]->setText(m_lengthTexts[i]);
}

void ChequeEditor::clearLineLengths() {
  LengthMessages cleared;
  cleared.line1 = cleared.line2 = cleared.line3 = QString();
  showLengthMessages(cleared);
}

void ChequeEditor::offerPrint() {
  if (!m_draft.readyToPrint()) {
    withdrawPrint();
    return;
  }
  m_face->printButton->show();
  showPlacementIcon();
}

void ChequeEditor::withdrawPrint() {
  m_face->printButton->hide();
  for (QLabel *icon : m_face->placementIcons) icon->hide();
}

void ChequeEditor::showPlacementIcon() {
  const auto placement = static_cast<size_t>(placementFromCode(m_settings.integer(Key::Orientation)));
  for (size_t i = 0; i < m_face->placementIcons.size(); ++i)
    m_face->placementIcons[i]->setVisible(i == placement);
}

void ChequeEditor::copyWordsToClipboard() const {
  QApplication::clipboard()->setText(m_draft.words.clipboardText);
}

// --- Beneficiary, place and date ---------------------------------------------

void ChequeEditor::bindChequeFields() {
  struct Field {
    FieldEdit *edit;
    ChequeField field;
    QString ChequeDraft::*text;  // the draft follows the field
  };
  const std::array<Field, 3> fields = {{
      {m_face->beneficiaryEdit, ChequeField::Beneficiary, &ChequeDraft::beneficiary},
      {m_face->placeEdit, ChequeField::Place, &ChequeDraft::place},
      {m_face->dateEdit, ChequeField::Date, &ChequeDraft::date},
  }};
  for (const Field &f : fields) {
    m_draft.*f.text = f.edit->text();
    connect(f.edit, &QLineEdit::textChanged, this, [this, text = f.text](const QString &value) {
      m_draft.*text = value;
      if (value.isEmpty()) withdrawPrint();
    });
    f.edit->setKeyHandler([this, f](QKeyEvent *event) { return chequeFieldKey(f.edit, f.field, event); });
  }
  // Only the user's own edits make the beneficiary as typed, never the tags
  // the fitting appends.
  connect(m_face->beneficiaryEdit, &QLineEdit::textEdited, this,
          [this](const QString &text) { m_draft.typedBeneficiary = TypedBeneficiary(text); });
  for (FieldEdit *edit : {m_face->beneficiaryEdit, m_face->placeEdit}) {
    connect(edit, &FieldEdit::doubleClicked, this, &ChequeEditor::fontPageRequested);
  }
  connect(m_face->dateEdit, &FieldEdit::doubleClicked, this, &ChequeEditor::openMiniCalendar);
  connect(m_face->beneficiaryEraser, &QToolButton::clicked, this, &ChequeEditor::eraseBeneficiary);
}

bool ChequeEditor::chequeFieldKey(FieldEdit *edit, ChequeField field, QKeyEvent *event) {
  if (field == ChequeField::Beneficiary && edit->text().isEmpty()) withdrawPrint();
  if (const std::optional<FieldKey> key = fieldKey(event->key())) {
    switch (fieldKeyAction(field, *key)) {
      case FieldAction::CloseProgram:
        emit closeRequested();
        break;
      case FieldAction::NextInTabOrder:
        focusNextField(edit, true);
        break;
      case FieldAction::FocusAmount:
        focusAmount();
        break;
      case FieldAction::FocusBeneficiary:
        m_face->beneficiaryEdit->setFocus();
        break;
      case FieldAction::FocusPlace:
        m_face->placeEdit->setFocus();
        break;
      case FieldAction::FocusDate:
        m_face->dateEdit->setFocus();
        break;
    }
    return true;
  }
  const QString text = event->text();
  if (text.size() == 1 && text.at(0).isPrint()) {
    const TypedCharacter typed = fieldCharacterTyped(text.at(0));
    if (typed.playKeySound) playUnlessMuted(*m_services.sounds, muted(), Sound::Son007);
    return !typed.accept;
  }
  return false;
}

void ChequeEditor::eraseBeneficiary() {
  EraseInputs state;
  state.resetZones = m_settings.boolean(Key::Reset);
  state.beneficiary = m_face->beneficiaryEdit->text();
  state.amount = m_face->amountEdit->text();
  const BeneficiaryErase erase = beneficiaryErasure(state);
  if (erase.playEraseSound) playUnlessMuted(*m_services.sounds, muted(), Sound::Son003);
  if (erase.clearBeneficiary) m_face->beneficiaryEdit->clear();
  if (erase.clearWordsLines) {
    for (QLabel *label : {m_face->wordsLine1Label, m_face->wordsLine2Label, m_face->wordsLine3Label})
      label->clear();
  }
  if (erase.resetAmount) resetAmountField();
  if (erase.clearTypedBeneficiary) m_draft.typedBeneficiary.clear();
  if (erase.focusBeneficiary) m_face->beneficiaryEdit->setFocus();
}

void ChequeEditor::chooseBeneficiary(const QString &text) {
  m_face->beneficiaryEdit->setText(text);
  m_face->beneficiaryEdit->home(false);
  m_draft.typedBeneficiary = TypedBeneficiary(text);
}

void ChequeEditor::chooseRecurringPayment(const QString &beneficiary, const QString &amount) {
  chooseBeneficiary(beneficiary);
  m_face->beneficiaryEdit->setFocus();
  chooseAmount(amount);
  m_draft.typedBeneficiary = TypedBeneficiary(m_face->beneficiaryEdit->text());
}

void ChequeEditor::reenterBeneficiary() {
  m_face->beneficiaryEdit->setText(m_draft.typedBeneficiary);
}

DateStyle ChequeEditor::dateStyle() const {
  return dateStyleFromSetting(m_settings.integer(Key::Datage));
}

void ChequeEditor::addDateEntries(QMenu *optionsMenu) {
  QMenu *menu = optionsMenu->addMenu(QStringLiteral("Format date"));
  m_dateActions = new QActionGroup(menu);
  for (const DateStyle style :
       {DateStyle::Default, DateStyle::Spaces, DateStyle::Dashes, DateStyle::Slashes}) {
    QAction *action = menu->addAction(dateStyleCaption(style));
    action->setCheckable(true);
    action->setData(int(style));
    m_dateActions->addAction(action);
    connect(action, &QAction::triggered, this, [this, style] {
      m_settings.setInteger(Key::Datage, int(style));
      m_face->dateEdit->clear();
      m_face->dateEdit->setText(todayText(*m_services.clock, style, DateSource::Menu));
    });
  }
  optionsMenu->addAction(CalendarTexts::title(), this, &ChequeEditor::openMiniCalendar);
  optionsMenu->addAction(QStringLiteral("Semaine courante"), this, [this] {
    showCurrentWeek(*m_services.clock, *m_services.sounds, *m_services.prompts);
  });
  showDateStyle();
}

void ChequeEditor::showDateStyle() {
  // A stored style of 0 or out of range selects the default style.
  const DateStyle style = dateStyle();
  m_settings.setInteger(Key::Datage, int(style));
  for (QAction *action : m_dateActions->actions()) action->setChecked(action->data().toInt() == int(style));
}

void ChequeEditor::openMiniCalendar() {
  MiniCalendar calendar(m_face->placeEdit->text(), dateStyle(), *m_services.clock, *m_services.sounds,
                        *m_services.prompts, m_face->window());
  if (calendar.exec() == QDialog::Accepted) m_face->dateEdit->setText(calendar.chosenDate());
}
