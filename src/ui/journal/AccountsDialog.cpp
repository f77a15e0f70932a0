/*
 * Runs a modal window that edits up to nine accounts, each an account number and a cheque number,
 * for the current format. Nine read-only rows, three to a page of a stacked widget, show what is
 * stored, and one editing area below them holds the typed pair for the selected account. The
 * constructor builds every widget and then calls prepareOnShow, which picks the selected account,
 * reads the settings file into the rows and copies the selected row into the edit boxes. Keys
 * reach the edit boxes only through the event filter, which enforces each box's characters and
 * length. Validating or deleting writes the typed pair to the settings file, shows the stored
 * result in its row and copies it into the caller's selection, which is held by reference.
 */
#include "ui/journal/AccountsDialog.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "base/Prompts.h"
#include "base/Sounds.h"

namespace {

// Style sheets that raiseRow gives to a row's value boxes: the selected row's boxes get a white
// background, and every other row's boxes blend into the dialog.
const QString kRaised = QStringLiteral("QLineEdit { background: white; }");
const QString kFlat = QStringLiteral("QLineEdit { background: transparent; }");

// Account numbers take ASCII digits and uppercase A to Z only. The test compares exact code
// points, so a lowercase letter is refused rather than converted.
bool accountCharacter(QChar c) {
  return (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'Z');
}
// Cheque numbers take ASCII digits only.
bool chequeCharacter(QChar c) {
  return c >= u'0' && c <= u'9';
}

// Every push button of the dialog is made here without auto-default, so a focused button does not
// become the default and take Enter. In the edit boxes, Enter is handled by typedKey.
QPushButton *button(const QString &text, QWidget *parent) {
  auto *b = new QPushButton(text, parent);
  b->setAutoDefault(false);
  return b;
}

}  // namespace

AccountsDialog::AccountsDialog(Prompts &prompts, Sounds &sounds, Folders folders,
                               std::optional<FormatNames> format, AccountSelection &selection,
                               QWidget *parent)
    : QDialog(parent),
      m_prompts(prompts),
      m_sounds(sounds),
      m_folders(std::move(folders)),
      m_format(std::move(format)),
      m_selection(selection) {
  // The object names given to widgets in this file let them be found by name with findChild.
  setObjectName(QStringLiteral("CompteNumero"));
  setWindowTitle(AccountTexts::windowTitle());
  setWindowFlag(Qt::WindowContextHelpButtonHint, false);

  auto *layout = new QVBoxLayout(this);
  m_title = new QLabel(this);
  m_title->setObjectName(QStringLiteral("LabelBanqueEnCours"));
  m_title->setAlignment(Qt::AlignCenter);
  m_title->setAutoFillBackground(true);
  layout->addWidget(m_title);
  // buildAccounts adds one page per group, so page g holds accounts 3g+1 to 3g+3. prepareOnShow
  // and showGroup rely on this numbering.
  m_groups = new QStackedWidget(this);
  buildAccounts(m_groups);
  layout->addWidget(m_groups);
  auto *groupRow = new QHBoxLayout;
  // The lambda captures g by value, so each group button keeps its own page index.
  for (int g = 0; g < 3; ++g) {
    m_groupButtons[size_t(g)] = button(AccountTexts::groupButton(g), this);
    connect(m_groupButtons[size_t(g)], &QPushButton::clicked, this, [this, g] { showGroup(g); });
    groupRow->addWidget(m_groupButtons[size_t(g)]);
  }
  auto *helpSelection = button(tr("Aide de cette section..."), this);
  connect(helpSelection, &QPushButton::clicked, this, [this] { showHelp(AccountTexts::helpSelection()); });
  groupRow->addStretch();
  groupRow->addWidget(helpSelection);
  layout->addLayout(groupRow);
  layout->addWidget(buildEditing());
  layout->addWidget(buildButtons());
  // This runs last because it reads and sets the title, rows, edit boxes, delete button and group
  // buttons, which are all built above.
  prepareOnShow();
}

void AccountsDialog::buildAccounts(QWidget *parent) {
  m_radios = new QButtonGroup(this);
  for (int g = 0; g < 3; ++g) {
    auto *box = new QGroupBox(parent);
    auto *grid = new QGridLayout(box);
    for (int i = 0; i < 3; ++i) {
      // Account numbers run from 1 to 9 across the groups. For example, g = 1 and i = 2 give
      // account 6, which is kept in m_rows[5].
      const int n = g * 3 + i + 1;
      Row &row = m_rows[size_t(n - 1)];
      row.radio = new QRadioButton(tr("Compte %1").arg(n), box);
      row.radio->setObjectName(QStringLiteral("RbRBCpt%1").arg(n));
      row.accountLabel = new QLabel(tr("Compte n° :"), box);
      row.accountBox = new QLineEdit(box);
      row.chequeLabel = new QLabel(tr("Chèque n° :"), box);
      row.cheque = new QLineEdit(box);
      row.accountBox->setAccessibleName(tr("Numéro du compte %1").arg(n));
      row.cheque->setAccessibleName(tr("Numéro de chèque du compte %1").arg(n));
      // The row boxes only show stored values. They never take focus or typing; all typing goes
      // through the editing area.
      for (QLineEdit *value : {row.accountBox, row.cheque}) {
        value->setReadOnly(true);
        value->setFocusPolicy(Qt::NoFocus);
      }
      // The account number is the button's id in the group, so idClicked passes it straight to
      // accountChosen.
      m_radios->addButton(row.radio, n);
      grid->addWidget(row.radio, i, 0);
      grid->addWidget(row.accountLabel, i, 1);
      grid->addWidget(row.accountBox, i, 2);
      grid->addWidget(row.chequeLabel, i, 3);
      grid->addWidget(row.cheque, i, 4);
    }
    m_groupBoxes[size_t(g)] = box;
    m_groups->addWidget(box);
  }
  connect(m_radios, &QButtonGroup::idClicked, this, &AccountsDialog::accountChosen);
}

QWidget *AccountsDialog::buildEditing() {
  auto *box = new QWidget(this);
  auto *grid = new QGridLayout(box);
  m_prompt = new QLabel(box);
  m_accountEdit = new QLineEdit(box);
  m_accountEdit->setObjectName(QStringLiteral("EditCompte"));
  m_chequeEdit = new QLineEdit(box);
  m_chequeEdit->setObjectName(QStringLiteral("EditCheque"));
  for (QLineEdit *edit : {m_accountEdit, m_chequeEdit}) {
    // This dialog filters the keys of both boxes, and the context menu and drops are turned off.
    // Keys that pass typedKey are therefore the only way text enters a box.
    edit->installEventFilter(this);
    edit->setContextMenuPolicy(Qt::NoContextMenu);  // no pasting around the typing rules
    edit->setAcceptDrops(false);
    // textEdited is emitted for user edits but not for setText, so loading or stepping a number
    // never calls afterEdit.
    connect(edit, &QLineEdit::textEdited, this, [this, edit] { afterEdit(edit); });
  }
  auto *plus = button(QStringLiteral("+ 1"), box);
  auto *minus = button(QStringLiteral("- 1"), box);
  plus->setAccessibleName(tr("Chèque suivant"));
  minus->setAccessibleName(tr("Chèque précédent"));
  connect(plus, &QPushButton::clicked, this, &AccountsDialog::incrementCheque);
  connect(minus, &QPushButton::clicked, this, &AccountsDialog::decrementCheque);
  auto *help = button(tr("Aide de cette section..."), box);
  connect(help, &QPushButton::clicked, this, [this] { showHelp(AccountTexts::helpEditing()); });
  // The two steps share one width, whatever the help button above them needs.
  const int stepWidth = std::max(plus->sizeHint().width(), minus->sizeHint().width());
  auto *steps = new QHBoxLayout;
  for (QPushButton *step : {plus, minus}) {
    step->setFixedWidth(stepWidth);
    steps->addWidget(step);
  }
  steps->addStretch();
  // The prompt spans four columns and help takes column 4, so the step buttons in column 4 of the
  // next row sit under the help button.
  grid->addWidget(m_prompt, 0, 0, 1, 4);
  grid->addWidget(help, 0, 4, Qt::AlignRight);
  auto *accountCaption = new QLabel(tr("Compte n° :"), box);
  accountCaption->setBuddy(m_accountEdit);
  auto *chequeCaption = new QLabel(tr("Chèque n° :"), box);
  chequeCaption->setBuddy(m_chequeEdit);
  grid->addWidget(accountCaption, 1, 0);
  grid->addWidget(m_accountEdit, 1, 1);
  grid->addWidget(chequeCaption, 1, 2);
  grid->addWidget(m_chequeEdit, 1, 3);
  grid->addLayout(steps, 1, 4);
  return box;
}

QWidget *AccountsDialog::buildButtons() {
  auto *bar = new QWidget(this);
  auto *row = new QHBoxLayout(bar);
  m_validateButton = button(tr("&Valider"), bar);
  m_deleteButton = button(tr("Supprimer ce compte"), bar);
  auto *quit = button(tr("&Quitter"), bar);
  auto *help = button(tr("Aide gestion numéro(s) de compte(s) et chèque(s)"), bar);
  // Valider goes through validateTyped's length check. Deletion goes straight to its confirmation.
  connect(m_validateButton, &QPushButton::clicked, this, &AccountsDialog::validateTyped);
  connect(m_deleteButton, &QPushButton::clicked, this, &AccountsDialog::deleteAccount);
  connect(quit, &QPushButton::clicked, this, &AccountsDialog::closeWindow);
  connect(help, &QPushButton::clicked, this, [this] { showHelp(AccountTexts::helpGeneral()); });
  row->addWidget(m_validateButton);
  row->addWidget(m_deleteButton);
  row->addWidget(quit);
  row->addStretch();
  row->addWidget(help);
  return bar;
}

bool AccountsDialog::editAccounts(Prompts &prompts, Sounds &sounds, const Folders &folders,
                                  const std::optional<FormatNames> &format, AccountSelection &selection,
                                  QWidget *parent) {
  // Without a format the window is never built. The refusal is shown instead and the call returns
  // false.
  if (!format) {
    sounds.beep(Beep::Information);
    prompts.information(AccountTexts::helpTitle(), AccountTexts::noFormatRefusal());
    return false;
  }
  // The window is a local object run with exec and is destroyed on return. Its effects live on
  // only in selection and in the settings file, and true is returned whatever the user did.
  AccountsDialog window(prompts, sounds, folders, format, selection, parent);
  window.exec();
  return true;
}

void AccountsDialog::prepareOnShow() {
  const QString caption =
      AccountTexts::groupCaption(m_format ? m_format->displayName : AccountTexts::noFormatTitle());
  for (QGroupBox *box : m_groupBoxes) box->setTitle(caption);
  // Without a format three accounts are offered. A stored account outside 1 to count falls back to
  // 1; for example, account 7 with a three-account format opens on account 1.
  const int count = m_format ? m_format->accountCount() : 3;
  m_selected = m_selection.account >= 1 && m_selection.account <= count ? m_selection.account : 1;
  m_rows[size_t(m_selected - 1)].radio->setChecked(true);
  raiseRow(m_selected);
  // A null pointer tells currentFormatTitle that no format is present.
  m_title->setText(AccountTexts::currentFormatTitle(m_format ? &*m_format : nullptr));
  loadAccounts();
  m_prompt->setText(AccountTexts::accountPrompt(m_selected));
  updateDeleteButton();
  // The group buttons appear only when there are more than three accounts. The shown page is
  // (m_selected - 1) / 3, so account 5 opens page 1.
  const bool grouped = count > 3;
  for (QPushButton *b : m_groupButtons) b->setVisible(grouped);
  m_groups->setCurrentIndex((m_selected - 1) / 3);
}

void AccountsDialog::showEvent(QShowEvent *event) {
  QDialog::showEvent(event);
  // Focus is given after the base class has shown the dialog, so the dialog is visible when it
  // takes the focus.
  focusEditing();
}

void AccountsDialog::loadAccounts() {
  if (m_format) {
    // Slot i fills row i, so the slots must come in account order and number at most nine.
    const std::vector<AccountSlot> accounts =
        readAccounts(SettingsStore(m_folders.settingsFile()), *m_format);
    for (size_t i = 0; i < accounts.size(); ++i) {
      m_rows[i].accountBox->setText(accounts[i].accountNumber);
      m_rows[i].cheque->setText(accounts[i].chequeNumber);
    }
  } else {
    // Without a format the title turns red, and Valider, the account box and the first three radio
    // buttons are disabled. The rows stay empty.
    m_title->setText(AccountTexts::noFormatMarked());
    m_title->setStyleSheet(QStringLiteral("QLabel { color: white; background: red; }"));
    m_validateButton->setEnabled(false);
    m_accountEdit->setEnabled(false);
    for (int n = 1; n <= 3; ++n) m_rows[size_t(n - 1)].radio->setEnabled(false);
  }
  // This runs in both branches, so the edit boxes always start from the selected row's values.
  loadEdits(m_selected);
}

// Only the given account's row is raised, with a frame, a white background and visible captions.
// Every other row is flattened, and an account outside 1 to 9 flattens all of them.
void AccountsDialog::raiseRow(int account) {
  for (int n = 1; n <= 9; ++n) {
    const Row &row = m_rows[size_t(n - 1)];
    const bool raised = n == account;
    for (QLineEdit *value : {row.accountBox, row.cheque}) {
      value->setFrame(raised);
      value->setStyleSheet(raised ? kRaised : kFlat);
    }
    row.accountLabel->setVisible(raised);
    row.chequeLabel->setVisible(raised);
  }
}

void AccountsDialog::loadEdits(int account) {
  // The values come from the row boxes, not the file. They are whatever loadAccounts or the last
  // store left there.
  m_accountEdit->setText(accountValue(account));
  m_chequeEdit->setText(chequeValue(account));
}

void AccountsDialog::updateDeleteButton() {
  // The button shows when either box holds text. It is refreshed only after choosing, loading and
  // storing, not on each keystroke.
  m_deleteButton->setVisible(!m_accountEdit->text().isEmpty() || !m_chequeEdit->text().isEmpty());
}

void AccountsDialog::focusEditing() {
  // The account box takes the focus only for an account without a cheque number and only while the
  // box is enabled, which it is not without a format.
  if (m_chequeEdit->text().isEmpty() && m_accountEdit->isEnabled()) m_accountEdit->setFocus();
}

void AccountsDialog::accountChosen(int account) {
  // Ids outside 1 to 9 are ignored.
  if (account < 1 || account > 9) return;
  m_selected = account;
  // The radio is checked again because this method can be called directly, not only from a click.
  // The edit boxes are then reloaded from the row, so unsaved typing is lost.
  m_rows[size_t(account - 1)].radio->setChecked(true);
  raiseRow(account);
  m_prompt->setText(AccountTexts::accountPrompt(account));
  loadEdits(account);
  m_accountEdit->setFocus();
  updateDeleteButton();
}

void AccountsDialog::showGroup(int group) {
  if (group < 0 || group > 2) return;
  m_groups->setCurrentIndex(group);
  // The selection does not change. The edit boxes are emptied, and refilled only when the page
  // holds the selected account: with account 5 selected, showGroup(1) reloads them, while
  // showGroup(2) leaves them empty.
  m_accountEdit->clear();
  m_chequeEdit->clear();
  if ((m_selected - 1) / 3 == group) loadEdits(m_selected);
}

int AccountsDialog::shownGroup() const {
  return m_groups->currentIndex();
}

void AccountsDialog::incrementCheque() {
  stepCheque(+1);
}
void AccountsDialog::decrementCheque() {
  stepCheque(-1);
}

void AccountsDialog::stepCheque(int delta) {
  // The cheque box takes the focus first so the stepped value is seen where it changed.
  m_chequeEdit->setFocus();
  QString number = m_chequeEdit->text();
  // stepChequeNumber changes number in place and reports the outcome. Only Changed writes the box
  // back, with the cursor placed before the last character.
  switch (stepChequeNumber(number, delta)) {
    case NumberStep::Changed:
      m_chequeEdit->setText(number);
      m_chequeEdit->setCursorPosition(int(number.size()) - 1);
      break;
    case NumberStep::NotANumber: {
      // The message is built from the current text of the cheque box.
      const UserMessage notWhole = chequeNumberNotWholeMessage(number);
      m_prompts.message(notWhole.title, notWhole.text, notWhole.icon);
      break;
    }
    case NumberStep::Unchanged:
      break;
  }
}

void AccountsDialog::validateTyped() {
  if (!m_format) return;
  // A cheque number shorter than the minimum gets the error sound and a message, and nothing is
  // written.
  if (m_chequeEdit->text().size() < AccountKeys::ChequeMinimumLength) {
    m_sounds.beep(Beep::Error);
    m_prompts.message(AccountTexts::helpTitle(), AccountTexts::chequeTooShort(), PromptIcon::Error);
    return;
  }
  validateOrDelete();
}

void AccountsDialog::validateOrDelete() {
  if (!m_format) return;
  // The typed pair is put into the selection first. storeTypedAccount then replaces it with the
  // pair that writeAccount returns.
  m_selection.accountNumber = m_accountEdit->text();
  m_selection.chequeNumber = m_chequeEdit->text();
  storeTypedAccount();
  m_sounds.beep(Beep::Information);
  // After a deletion both boxes are empty, so this hides the delete button.
  updateDeleteButton();
}

void AccountsDialog::storeTypedAccount() {
  // The selection switches to this account before the write, and stays switched even if closing
  // the store fails.
  m_selection.account = m_selected;
  SettingsStore store(m_folders.settingsFile());
  const AccountSlot back =
      writeAccount(store, *m_format, m_selected, {m_accountEdit->text(), m_chequeEdit->text()});
  // A failed close is reported, but the row and the selection still take the slot that
  // writeAccount returned.
  if (!store.close()) m_prompts.error(AccountTexts::helpTitle(), store.error());
  const Row &row = m_rows[size_t(m_selected - 1)];
  row.accountBox->setText(back.accountNumber);
  row.cheque->setText(back.chequeNumber);
  m_selection.accountNumber = back.accountNumber;
  m_selection.chequeNumber = back.chequeNumber;
}

void AccountsDialog::deleteAccount() {
  if (!m_format) return;
  if (!m_prompts.confirm(AccountTexts::deleteTitle(), AccountTexts::deleteQuestion())) return;
  // Emptying both boxes makes validateOrDelete write an empty pair for the selected account. The
  // cheque length check of validateTyped is not applied on this path.
  m_accountEdit->clear();
  m_chequeEdit->clear();
  validateOrDelete();
  close();
}

QString AccountsDialog::accountValue(int account) const {
  // An account outside 1 to 9 gives an empty string.
  return account >= 1 && account <= 9 ? m_rows[size_t(account - 1)].accountBox->text() : QString();
}

QString AccountsDialog::chequeValue(int account) const {
  return account >= 1 && account <= 9 ? m_rows[size_t(account - 1)].cheque->text() : QString();
}

QString AccountsDialog::titleText() const {
  return m_title->text();
}
QString AccountsDialog::promptText() const {
  return m_prompt->text();
}

void AccountsDialog::showHelp(const QString &text) {
  m_prompts.message(AccountTexts::helpTitle(), text, PromptIcon::Information);
}

bool AccountsDialog::eventFilter(QObject *watched, QEvent *event) {
  // Only key presses in the two edit boxes are filtered. Returning true from typedKey stops the
  // key from reaching the box.
  if (event->type() == QEvent::KeyPress && (watched == m_accountEdit || watched == m_chequeEdit)) {
    return typedKey(static_cast<QLineEdit *>(watched), static_cast<QKeyEvent *>(event));
  }
  return QDialog::eventFilter(watched, event);
}

// Enter moves between the two boxes, the arrows step a cheque number, and only
// the characters of each box are taken, up to its length.
bool AccountsDialog::typedKey(QLineEdit *edit, QKeyEvent *event) {
  const bool cheque = edit == m_chequeEdit;
  switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      (cheque ? m_accountEdit : m_chequeEdit)->setFocus();
      return true;
    case Qt::Key_Up:
    case Qt::Key_Down:
      // In the account box, Up and Down are not taken and reach the box. In the cheque box they
      // step a number that is not empty and are always taken, even when the box is empty.
      if (cheque && !edit->text().isEmpty()) stepCheque(event->key() == Qt::Key_Up ? +1 : -1);
      return cheque;
    default:
      break;
  }
  // Pasting is refused here as well as through the context menu, so no text can skip the character
  // checks.
  if (event->matches(QKeySequence::Paste)) return true;
  const QString text = event->text();
  if (text.isEmpty() || !text.at(0).isPrint()) return false;  // backspace, moves, shortcuts
  const QChar c = text.at(0);
  const bool allowed = cheque ? chequeCharacter(c) : accountCharacter(c);
  const int limit = cheque ? AccountKeys::ChequeTypedLength : AccountKeys::AccountTypedLength;
  // Selected text counts as free room because the typed character replaces it. With a limit of 7,
  // seven characters and two of them selected leave 5 < 7, so the key is accepted.
  const bool room = edit->text().size() - edit->selectedText().size() < limit;
  // Returns true to swallow a key whose character is not allowed, that finds no room, or that
  // carries more than one character.
  return !(allowed && room && text.size() == 1);
}

void AccountsDialog::afterEdit(QLineEdit *edit) {
  // The information sound warns of a long number: from the 11th account
  // character, past the 7th cheque digit.
  const int warnAfter = edit == m_chequeEdit ? AccountKeys::ChequeTypedLength : 10;
  // After an edit, the cursor position is the number of characters up to the one just typed.
  if (edit->cursorPosition() > warnAfter) m_sounds.beep(Beep::Information);
}
