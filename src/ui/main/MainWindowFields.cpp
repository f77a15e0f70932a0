// The beneficiary, place and date fields of the main window.
#include "amount/DateFields.h"
#include "ui/main/ChequeFacePanel.h"
#include "ui/widgets/FieldEdit.h"
#include "ui/main/MainWindow.h"
#include "ui/widgets/MiniCalendar.h"

#include <QActionGroup>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QToolButton>

namespace {

// Return and Enter both map to FieldKey::Enter. Any other key gives nullopt, so it falls through
// to the character handling in chequeFieldKey.
std::optional<FieldKey> fieldKey(int key) {
  switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return FieldKey::Enter;
    case Qt::Key_Up: return FieldKey::Up;
    case Qt::Key_Down: return FieldKey::Down;
    case Qt::Key_Escape: return FieldKey::Escape;
    default: return std::nullopt;
  }
}

}  // namespace

void MainWindow::bindChequeFields() {
  // The beneficiary, place and date fields all share the same key handling and the same empty-text
  // rule.
  const std::array<std::pair<FieldEdit *, ChequeField>, 3> fields = {{
      {m_face->EditBeneficiaire, ChequeField::Beneficiary},
      {m_face->EditLieu, ChequeField::Place},
      {m_face->EditDate, ChequeField::Date},
  }};
  for (const auto &[edit, field] : fields) {
    // The init-capture copies the structured binding into the lambda, because structured bindings
    // cannot be captured by name before C++20.
    edit->setKeyHandler([this, edit, field = field](QKeyEvent *event) { return chequeFieldKey(edit, field, event); });
    connect(edit, &QLineEdit::textChanged, this, [this](const QString &text) {
      // Emptying any one of the three fields hides the print button.
      if (text.isEmpty()) HideBtnPrint();
    });
  }
  // After each key release, the beneficiary's text is saved as typed. reenterBeneficiary later
  // puts this copy back so that its tags are rebuilt.
  m_face->EditBeneficiaire->setKeyReleaseHandler([this](QKeyEvent *) {
    m_typedBeneficiary = TypedBeneficiary(m_face->EditBeneficiaire->text());
    return false;
  });
  connect(m_face->EditDate, &FieldEdit::doubleClicked, this, &MainWindow::openMiniCalendar);
  connect(m_face->GommeBeneficiaire, &QToolButton::clicked, this, &MainWindow::GommeBeneficiaireClick);
}

bool MainWindow::chequeFieldKey(FieldEdit *edit, ChequeField field, QKeyEvent *event) {
  // This check runs before the key is applied, so it sees the text as it was before the keystroke.
  if (field == ChequeField::Beneficiary && edit->text().isEmpty()) HideBtnPrint();
  if (const std::optional<FieldKey> key = fieldKey(event->key())) {
    // fieldKeyAction maps each navigation key to one action for the given field. The key is always
    // consumed here.
    switch (fieldKeyAction(field, *key)) {
      case FieldAction::CloseProgram: close(); break;
      case FieldAction::NextInTabOrder: focusNextChild(); break;
      case FieldAction::FocusAmount: m_face->EditSaisieSomme->setFocus(); break;
      case FieldAction::FocusBeneficiary: m_face->EditBeneficiaire->setFocus(); break;
      case FieldAction::FocusPlace: m_face->EditLieu->setFocus(); break;
      case FieldAction::FocusDate: m_face->EditDate->setFocus(); break;
    }
    return true;
  }
  const QString text = event->text();
  if (text.size() == 1 && text.at(0).isPrint()) {
    const TypedCharacter typed = fieldCharacterTyped(text.at(0));
    if (typed.playKeySound) playUnlessMuted(*m_services.sounds, m_settings.boolean(Key::Wav), Sound::Son007);
    // Returning the inverse of accept swallows refused characters and lets accepted ones reach the
    // field's normal typing.
    return !typed.accept;
  }
  return false;
}

// The stub lines are not filled in here. Only the reset setting, the beneficiary and the amount
// are passed to the decision.
void MainWindow::GommeBeneficiaireClick() {
  EraseInputs state;
  state.resetZones = m_settings.boolean(Key::Reset);
  state.beneficiary = m_face->EditBeneficiaire->text();
  state.amount = m_face->EditSaisieSomme->text();
  const BeneficiaryErase erase = ::GommeBeneficiaireClick(state);
  if (erase.playEraseSound) playUnlessMuted(*m_services.sounds, m_settings.boolean(Key::Wav), Sound::Son003);
  if (erase.clearBeneficiary) m_face->EditBeneficiaire->clear();
  if (erase.clearWordsLines) {
    for (QLabel *label : {m_face->Label8, m_face->Label9, m_face->Label10}) label->clear();
  }
  if (erase.resetAmount) resetAmountField();
  if (erase.clearTypedBeneficiary) m_typedBeneficiary.clear();
  if (erase.focusBeneficiary) m_face->EditBeneficiaire->setFocus();
}

DateStyle MainWindow::dateStyle() const { return dateStyleFromSetting(m_settings.integer(Key::Datage)); }

// Builds one checkable action per date style in an exclusive group. Each action stores its style's
// integer in its data, which showDateStyle compares against the stored setting.
void MainWindow::buildDateMenu() {
  QMenu *menu = m_optionsMenu->addMenu(QStringLiteral("Format date"));
  auto *group = new QActionGroup(menu);
  for (const DateStyle style : {DateStyle::Defaut, DateStyle::Espace, DateStyle::Tirets, DateStyle::Slach}) {
    QAction *action = menu->addAction(dateStyleCaption(style));
    action->setCheckable(true);
    action->setData(int(style));
    group->addAction(action);
    connect(action, &QAction::triggered, this, [this, style] {
      // Choosing a style stores it, then replaces the date field with today's date written in that
      // style.
      m_settings.setInteger(Key::Datage, int(style));
      m_face->EditDate->clear();
      m_face->EditDate->setText(todayText(*m_services.clock, style, DateSource::Menu));
    });
  }
  // The group must exist before showDateStyle runs, because showDateStyle iterates over its
  // actions.
  m_dateActions = group;
  m_optionsMenu->addAction(QStringLiteral("Mini-calendrier"), this, &MainWindow::openMiniCalendar);
  m_optionsMenu->addAction(QStringLiteral("Semaine courante"), this,
                           [this] { SemaineClick(*m_services.clock, *m_services.sounds, *m_services.prompts); });
}

void MainWindow::showDateStyle() {
  // A stored style of 0 or out of range selects the default style.
  const DateStyle style = dateStyle();
  // The normalised style is written back, so the setting always holds a valid value afterwards.
  m_settings.setInteger(Key::Datage, int(style));
  for (QAction *action : m_dateActions->actions()) action->setChecked(action->data().toInt() == int(style));
}

// The calendar is modal and receives the place text and the date style. The date field changes
// only when the dialog is accepted.
void MainWindow::openMiniCalendar() {
  MiniCalendar calendar(m_face->EditLieu->text(), dateStyle(), *m_services.clock, *m_services.sounds,
                           *m_services.prompts, this);
  if (calendar.exec() == QDialog::Accepted) m_face->EditDate->setText(calendar.chosenDate());
}
