// The amount side of the main window: typing, pasting, erasing, validating.
#include "amount/AmountTexts.h"
#include "amount/CurrencyConversion.h"
#include "formats/BankFormat.h"
#include "ui/main/ChequeFacePanel.h"
#include "ui/widgets/ClickableLabel.h"
#include "ui/widgets/FieldEdit.h"
#include "ui/main/MainWindow.h"
#include "ui/print/StubPanel.h"
#include "ui/main/OptionsPanel.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>

namespace {

// Holds a flag on for the length of a scope.
class FlagOn {
 public:
  // Saves the flag's current value before forcing it on, and the destructor puts that value back.
  // A nested FlagOn inside a scope where the flag is already true therefore leaves it true on
  // exit, instead of clearing it too early.
  explicit FlagOn(bool &flag) : m_flag(flag), m_old(flag) { m_flag = true; }
  ~FlagOn() { m_flag = m_old; }

 private:
  // A reference, so the flag must outlive this guard.
  bool &m_flag;
  bool m_old;
};

}  // namespace

// Seeds the draft amount for the configured decimal mode and writes it into the field while
// m_conversionEnCours is on. handleAmountChange returns early whenever that flag is on, so this
// first text is not run through the change rules.
void MainWindow::bindAmountField() {
  FieldEdit *edit = m_face->EditSaisieSomme;
  const DecimalMode mode = AmountOptions::fromSettings(m_settings).decimals;
  m_draft.amount = AmountDraft::initial(mode);
  {
    FlagOn busy(m_conversionEnCours);
    edit->setText(m_draft.amount.text);
  }
  // amountKeyPress returns true for keys it has dealt with itself, and false for keys it leaves to
  // the field's normal handling.
  edit->setKeyHandler([this](QKeyEvent *event) { return amountKeyPress(event); });
  connect(edit, &QLineEdit::textEdited, this, &MainWindow::amountTextEdited);
  connect(edit, &FieldEdit::doubleClicked, this, &MainWindow::GetOngletParamFont);
  // Both the main button and the relay button start the same conversion.
  connect(m_face->btnConvertir, &QPushButton::clicked, this, &MainWindow::Convertir);
  connect(m_face->btnRelaisConvertir, &QPushButton::clicked, this, &MainWindow::Convertir);
  connect(m_face->GommeEditSaisieSomme, &QToolButton::clicked, this, &MainWindow::GommeSaisieSomme);

  // The field's own menu: "Couper" and "Coller".
  edit->setContextMenuPolicy(Qt::CustomContextMenu);
  // A fresh menu is built on the stack for each request, and exec blocks until it closes. The
  // enabled states are therefore computed from the text and clipboard at the moment of the click.
  connect(edit, &QWidget::customContextMenuRequested, this, [this, edit](const QPoint &pos) {
    QMenu menu(this);
    // Cut does not go through the clipboard here. It applies the erase decision returned by
    // couperSomme.
    QAction *cut = menu.addAction(AmountTexts::cutCaption(), this, [this] { applyErase(couperSomme()); });
    cut->setEnabled(canCutAmount(edit->text()));
    QAction *paste = menu.addAction(AmountTexts::pasteCaption(), this,
                                    [this] { pasteAmount(QApplication::clipboard()->text()); });
    paste->setEnabled(!QApplication::clipboard()->text().isEmpty());
    menu.exec(edit->mapToGlobal(pos));
  });
}

// The selection fields are filled only when text is selected. Otherwise they keep
// AmountEditState's defaults, and only the caret describes the cursor.
AmountEditState MainWindow::amountEditState() const {
  const QLineEdit *edit = m_face->EditSaisieSomme;
  AmountEditState state;
  state.text = edit->text();
  state.caret = edit->cursorPosition();
  if (edit->hasSelectedText()) {
    state.selectionStart = edit->selectionStart();
    // The length counts the characters of the selected text. For example, selecting "25" in "1250"
    // gives a start of 1 and a length of 2.
    state.selectionLength = int(edit->selectedText().size());
  }
  return state;
}

void MainWindow::showAmountState(const AmountEditState &state) {
  QLineEdit *edit = m_face->EditSaisieSomme;
  // Signals are blocked so that writing the state back does not emit textEdited and re-enter
  // handleAmountChange. The text is replaced only when it differs. A selection takes precedence
  // over the caret.
  const QSignalBlocker block(edit);
  if (edit->text() != state.text) edit->setText(state.text);
  if (state.hasSelection()) {
    edit->setSelection(state.selectionStart, state.selectionLength);
  } else {
    edit->setCursorPosition(state.caret);
  }
}

// Every key that types goes through the amount's rules; the others keep their
// usual meaning (arrows, Delete, Enter, Escape are handled elsewhere).
bool MainWindow::amountKeyPress(QKeyEvent *event) {
  // Escape closes the whole window from the amount field.
  if (event->key() == Qt::Key_Escape) {
    close();
    return true;
  }
  // Enter validates, as the window's default button does.
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    // click() emits clicked, so Enter reaches Convertir through the same connection as the mouse.
    m_face->btnConvertir->click();
    return true;
  }
  // Paste and Cut are caught before the character test below. Their key combinations carry
  // Control, so that test would otherwise hand them back to the field's default handling.
  if (event->matches(QKeySequence::Paste)) {
    pasteAmount(QApplication::clipboard()->text());
    return true;
  }
  if (event->matches(QKeySequence::Cut)) {
    applyErase(couperSomme());
    return true;
  }
  QChar ch;
  // Backspace has no printable text, so it is turned into the kBackspace marker and passed through
  // the same rule function as typed characters.
  if (event->key() == Qt::Key_Backspace) {
    ch = kBackspace;
  } else {
    const QString text = event->text();
    // Anything that is not a single printable character, or that is typed with Control held, is
    // left to the field's normal handling.
    if (text.size() != 1 || !text.at(0).isPrint() || (event->modifiers() & Qt::ControlModifier)) return false;
    ch = text.at(0);
  }
  const AmountOptions options = AmountOptions::fromSettings(m_settings);
  const KeyResult key = EditSaisieSommeKeyPress(amountEditState(), ch, options.decimals);
  // The state is shown even when the key was refused, so the field always matches what the rules
  // returned. The change rules run only when the key actually edited the text.
  showAmountState(key.state);
  if (key.edited) handleAmountChange(key.state);
  return true;
}

// An edit made another way (Delete, undo, a drop): the usual change rules.
void MainWindow::amountTextEdited() { handleAmountChange(amountEditState()); }

// Does nothing before the interface is ready or while a programmatic update holds
// m_conversionEnCours. Otherwise it applies EditSaisieSommeChange, shows the result and stores its
// text in the draft. It then plays the sound, hides derived output and shows notices, each only
// when the result asks for it.
void MainWindow::handleAmountChange(const AmountEditState &state) {
  if (!m_interfacePrete || m_conversionEnCours) return;
  const AmountOptions options = AmountOptions::fromSettings(m_settings);
  const ChangeResult change = EditSaisieSommeChange(state, options.decimals);
  showAmountState(change.state);
  m_draft.amount.setText(change.state.text);
  // playUnlessMuted receives the Wav setting, so the key sound follows the user's sound
  // preference.
  if (change.playKeySound) playUnlessMuted(*m_services.sounds, m_settings.boolean(Key::Wav), Sound::Son007);
  // Any accepted amount change can hide the words lines, the conversion line and the print button,
  // because these described the previous amount.
  if (change.hideDerived) hideDerived();
  if (change.capacityNotice) m_services.prompts->information(AmountTexts::programTitle(), AmountTexts::capacityNotice());
  if (change.refusedDecimalsNotice) {
    m_services.prompts->information(AmountTexts::refusedDecimalsTitle(), AmountTexts::refusedDecimalsText());
  }
}

// The amount back to "0", selected, as an ordinary change.
void MainWindow::resetAmountField() {
  // The erased state is shown first and then passed through the change rules, so the draft and
  // derived labels follow. Before the interface is ready, only the display changes.
  showAmountState(AmountEditState::erased());
  handleAmountChange(AmountEditState::erased());
}

// Only hides these widgets and leaves their text in place. fitWords later sets their text and
// visibility again.
void MainWindow::hideDerived() {
  HideBtnPrint();
  m_face->Label8->hide();
  m_face->Label9->hide();
  m_face->Label10->hide();
  m_face->LabelResultConversion->hide();
}

void MainWindow::pasteAmount(const QString &clipboardText) {
  // A refused paste beeps and shows the returned message. Any other outcome that is not Accepted
  // is dropped silently. An accepted paste is shown with the caret at its end and then goes
  // through the usual change rules.
  const PasteResult paste = EditCollerValideChange(clipboardText);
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

void MainWindow::GommeSaisieSomme() {
  // The erase button is ignored while the window is hidden.
  if (!isVisible()) return;
  EraseInputs inputs;
  inputs.resetZones = m_settings.boolean(Key::Reset);
  inputs.amount = m_face->EditSaisieSomme->text();
  inputs.beneficiary = m_face->EditBeneficiaire->text();
  inputs.stubLine1 = m_stub->line1();
  inputs.stubLine2 = m_stub->line2();
  // The leading :: calls the free function of the same name, which makes the decision, rather than
  // recursing into this member.
  applyErase(::GommeSaisieSomme(inputs));
}

// Applies the decision in this order: sound, field clears, then the amount reset. After that it
// always hides derived output and puts focus back on the amount, even when the decision cleared
// nothing.
void MainWindow::applyErase(const EraseDecision &decision) {
  if (decision.playEraseSound) playUnlessMuted(*m_services.sounds, m_settings.boolean(Key::Wav), Sound::Son003);
  if (decision.clearBeneficiary) {
    m_face->EditBeneficiaire->clear();
    m_draft.typedBeneficiary.clear();
  }
  if (decision.clearStubLines) {
    m_stub->EditSouche1->clear();
    m_stub->EditSouche2->clear();
  }
  if (decision.clearWordsLines) {
    m_face->Label8->clear();
    m_face->Label9->clear();
    m_face->Label10->clear();
  }
  if (decision.amountToZero) resetAmountField();
  hideDerived();
  m_face->EditSaisieSomme->setFocus();
}

void MainWindow::Convertir() {
  // No conversion is done while the home entry is the current format. The print button is hidden
  // and the home-bank flow runs instead.
  if (m_formats.isHomeCurrent()) {
    HideBtnPrint();
    BqDefautClick();
    return;
  }
  playUnlessMuted(*m_services.sounds, m_settings.boolean(Key::Wav), Sound::Son002);
  // Validation can rewrite the draft's amount text. That text is shown under the flag so the
  // change rules do not fire again on it.
  const ValidationResult r = m_road.validate(m_draft);
  {
    FlagOn busy(m_conversionEnCours);
    showAmountState(AmountEditState::caretAtEnd(m_draft.amount.text));
  }
  // The refused-decimals notice is raised before the status is examined, so it can appear together
  // with an error below.
  if (r.decimalsRefused) {
    m_services.prompts->information(AmountTexts::refusedDecimalsTitle(), AmountTexts::refusedDecimalsText());
  }
  // Every status except Converted reports its error and returns, so nothing is fitted or
  // previewed. ConversionFailed is the only case that uses its own title from the result.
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
  m_face->LabelResultConversion->setText(r.conversion.line);
  // The conversion line always receives its new text, but it is visible only when the conversion
  // status is Shown.
  m_face->LabelResultConversion->setVisible(r.conversion.status == ConversionResult::Status::Shown);
  fitWords();
  refreshFiguresPreview();
}

// Splits the words over the current format's lines, star-fills them and tags
// the beneficiary, then offers the print button when nothing overflowed.
void MainWindow::fitWords() {
  // The current format is copied into the draft first, because the road fits the words against the
  // draft's own format. Nothing happens without a format or without words.
  m_draft.format = m_formats.currentFormat();
  if (!m_draft.format || m_draft.words.Text.isEmpty()) return;
  const FitOutcome outcome = m_road.fit(m_draft, {m_formats.isHomeCurrent(), m_interfacePrete});
  {
    FlagOn busy(m_conversionEnCours);
    // The fit can change the amount text, so it is written back under the flag, like Convertir
    // does.
    showAmountState(AmountEditState::caretAtEnd(outcome.amountText));
  }
  const FittingResult &result = outcome.fitting;
  m_face->Label8->setText(m_draft.words.Line1);
  m_face->Label9->setText(m_draft.words.Line2);
  m_face->Label10->setText(m_draft.words.Line3);
  m_face->Label8->setVisible(result.shown.line1);
  m_face->Label9->setVisible(result.shown.line2);
  // The third line also requires the format to have three lines, even when the fitting marks it as
  // shown.
  m_face->Label10->setVisible(result.shown.line3 && outcome.threeLines);
  // adjustSize resizes each label to its new text.
  for (QLabel *label : {m_face->Label8, m_face->Label9, m_face->Label10}) label->adjustSize();
  // The beneficiary is rewritten only when the fitting changed it, which leaves the user's cursor
  // alone otherwise. home(false) moves the cursor to the start without selecting.
  if (result.beneficiary != m_face->EditBeneficiaire->text()) {
    m_face->EditBeneficiaire->setText(result.beneficiary);
    m_face->EditBeneficiaire->home(false);
  }
  showLengthMessages(result.messages);
  // On overflow the warning is shown and the print button stays hidden. The function returns
  // before the ready-to-print check.
  if (result.overflow) {
    showOverflowWarning(result, *m_services.sounds, *m_services.prompts);
    HideBtnPrint();
    return;
  }
  BtnTestSiEditsPleinsClick();
}

void MainWindow::refreshFiguresPreview() {
  // The preview label receives its caption followed by a preview built from the draft's figures
  // text and its star filling.
  m_panel->control->lblFormatPrint->setText(AmountTexts::figuresPreviewCaption() +
                                            AmountTexts::figuresPreview(m_draft.words.FiguresText,
                                                                        m_draft.words.FiguresStars));
}

void MainWindow::BtnTestSiEditsPleinsClick() {
  // The print button appears only when the draft reports that it is ready to print. The placement
  // icon for the chosen orientation is then shown with it.
  if (!m_draft.readyToPrint()) {
    HideBtnPrint();
    return;
  }
  m_face->btnPrint->show();
  VisuOrientChq();
}

// Replaces the system clipboard's text with the draft's clipboard text.
void MainWindow::LirClipBoard() { QApplication::clipboard()->setText(m_draft.words.ClipboardText); }

void MainWindow::bindAmountPages() {
  ControlPage *c = m_panel->control;
  // The two modes exclude each other; the settings follow the boxes below.
  connect(c->cbNoDecimal, &QCheckBox::clicked, this, [c](bool on) {
    if (on) c->cb3decimal->setChecked(false);
  });
  // Every click on three-decimal, whether on or off, first erases the amount input and then
  // unchecks no-decimal.
  connect(c->cb3decimal, &QCheckBox::clicked, this, [this, c] {
    GommeSaisieSomme();
    c->cbNoDecimal->setChecked(false);
  });
  // These follow toggled rather than clicked, so unchecking one box from code also updates its
  // stored setting.
  connect(c->cb3decimal, &QCheckBox::toggled, this, [this](bool on) { m_settings.setBoolean(Key::ThreeDecimal, on); });
  connect(c->cbNoDecimal, &QCheckBox::toggled, this, [this](bool on) { m_settings.setBoolean(Key::YesDecimal, on); });
  Preferences3Page *p3 = m_panel->preferences3;
  FieldEdit *rate = p3->EditSaisieValeurConversion;
  connect(rate, &QLineEdit::textEdited, this, [this](const QString &t) { m_settings.setText(Key::ValueConvert, t); });
  // After confirmation, restores the default rate in the field and in the settings, sets the
  // default converted currency and unchecks the conversion box.
  connect(p3->BtnConversionDefaut, &QPushButton::clicked, this, [this, p3] {
    if (!m_services.prompts->confirm(attentionTitle(), AmountTexts::conversionResetQuestion())) return;
    p3->EditSaisieValeurConversion->setText(AmountTexts::defaultRate());
    m_settings.setText(Key::ValueConvert, AmountTexts::defaultRate());
    p3->EditSaisieMonnaieConvertie->setText(AmountTexts::defaultConvertedCurrency());
    p3->CheckBoxConversion->setChecked(false);
  });
  auto *copy = m_optionsMenu->addAction(AmountTexts::copyWordsCaption(), this, &MainWindow::LirClipBoard);
  copy->setObjectName(QStringLiteral("MenuCopyWords"));
  // A click on the conversion line opens (or folds) the page of its settings.
  connect(m_face->LabelResultConversion, &ClickableLabel::clicked, this, [this] {
    if (panelOpen()) {
      BtnOptionsCacherClick();
    } else {
      GetOngletPreferences3();
      // findChild returns null when no action has that name, so this step is skipped in that case.
      if (QAction *entry = m_optionsMenu->findChild<QAction *>(QStringLiteral("MenuParamCtrl"))) {
        entry->setEnabled(false);
      }
    }
  });
  // Only single printable characters are filtered. A refused key is swallowed by returning true.
  // An accepted key inserts the character returned by rateFieldKeyPress, which may differ from the
  // key typed, and saves the resulting field text to the settings.
  rate->setKeyHandler([this, rate](QKeyEvent *event) {
    const QString text = event->text();
    if (text.size() != 1 || !text.at(0).isPrint()) return false;
    const RateKeyResult key = rateFieldKeyPress(rate->text(), text.at(0));
    if (key.outcome == RateKeyOutcome::Refused) return true;
    rate->insert(key.character);
    m_settings.setText(Key::ValueConvert, rate->text());
    return true;
  });
  // After each key release, a fallback value means the field's text cannot be kept. The window
  // beeps, explains, puts the fallback back in the field and stores it. The return value is always
  // false.
  rate->setKeyReleaseHandler([this, rate](QKeyEvent *) {
    if (const std::optional<QString> fallback = rateFieldKeyRelease(rate->text())) {
      m_services.sounds->beep(Beep::Information);
      m_services.prompts->information(AmountTexts::programTitle(), AmountTexts::rateEmpty());
      rate->setText(*fallback);
      m_settings.setText(Key::ValueConvert, *fallback);
    }
    return false;
  });
}
