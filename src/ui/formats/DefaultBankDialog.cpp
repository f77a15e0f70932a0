/*
 * Shows a read-only help text above a stacked pair in which the choose button sits over the
 * validation text. The button asks the hooks for the format menu and starts a 500 ms poll of
 * formatIsCurrent; once it is true the poll beeps, swaps the button for the validation text and
 * hands over to a 5000 ms poll that accepts the dialog. setChooserOpen is raised in the
 * constructor and lowered by whichever comes first of done() and the destructor. afterClose runs
 * only on the done() path.
 */
#include "ui/formats/DefaultBankDialog.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "base/Sounds.h"

DefaultBankDialog::DefaultBankDialog(Hooks hooks, Sounds &sounds, QWidget *parent)
    : QDialog(parent), m_hooks(std::move(hooks)), m_sounds(sounds) {
  setObjectName(QStringLiteral("BanqueParDefaut"));
  setWindowTitle(tr("Format d'impression de chèques..."));
  setWindowFlag(Qt::WindowContextHelpButtonHint, false);

  m_text = new QPlainTextEdit(helpText(), this);
  m_text->setReadOnly(true);
  m_text->setAccessibleName(tr("Aide sur le choix du format"));
  m_text->setMinimumSize(520, 230);

  // The button lies over the validation text and gives way to it.
  m_validated = new QLabel(tr("Votre choix de format de chèques est validé"), this);
  m_validated->setAlignment(Qt::AlignCenter);
  m_button = new QPushButton(tr("Choisir votre format d'impression de chèques"), this);
  m_button->setObjectName(QStringLiteral("btnChoisir"));
  connect(m_button, &QPushButton::clicked, this, &DefaultBankDialog::chooseFormat);
  // The button, added first, is the page shown until checkChoice switches to the validation text.
  m_choice = new QStackedWidget(this);
  m_choice->addWidget(m_button);
  m_choice->addWidget(m_validated);

  // The keyboard starts on the button; the help text comes after it.
  setTabOrder(m_button, m_text);
  m_button->setDefault(true);
  m_button->setFocus();

  auto *layout = new QVBoxLayout(this);
  layout->addWidget(m_text);
  layout->addWidget(m_choice);
  // SetFixedSize: the window takes the size its contents need and cannot be resized by the user.
  layout->setSizeConstraint(QLayout::SetFixedSize);

  m_choiceCheck = new QTimer(this);
  m_choiceCheck->setInterval(ChoiceCheckInterval);
  connect(m_choiceCheck, &QTimer::timeout, this, &DefaultBankDialog::checkChoice);
  m_closeCheck = new QTimer(this);
  m_closeCheck->setInterval(CloseCheckInterval);
  connect(m_closeCheck, &QTimer::timeout, this, &DefaultBankDialog::checkClosing);

  // Set before the hook is called, so that notifyClosed and the destructor know the flag was
  // raised and must be lowered.
  m_open = true;
  if (m_hooks.setChooserOpen) m_hooks.setChooserOpen(true);
}

DefaultBankDialog::~DefaultBankDialog() {
  // Destroyed without being closed: the flag must not stay set.
  if (m_open && m_hooks.setChooserOpen) m_hooks.setChooserOpen(false);
}

QString DefaultBankDialog::helpText() {
  return tr(
      "Bienvenue en cet écran d'Aide de formats bancaires d'Ondrevo.\n"
      "\n"
      "Comment procéder afin d'obtenir votre format de chèques ?\n"
      "Il suffit d'appuyer sur le bouton ci-dessous \"Choisir votre format d'impression\n"
      "de chèques\" et d'ensuite cliquer sur le format correspondant à votre banque.\n"
      "\n"
      "Votre format bancaire est bien présent mais ne correspond pas exactement ?\n"
      "En ce cas, merci de lire la question n° 32 de la \"Foire Aux Questions\".\n"
      "\n"
      "Votre nom de format bancaire est totalement absent en cette liste ?\n"
      "La question n° 60 de la \"Foire Aux Questions\" est faite pour vous...");
}

void DefaultBankDialog::chooseFormat() {
  // The poll starts even when a format is already current; the menu is then not opened and the
  // next tick, within 500 ms, validates.
  m_choiceCheck->start();
  const bool formatCurrent = m_hooks.formatIsCurrent && m_hooks.formatIsCurrent();
  if (!formatCurrent && m_hooks.openFormatMenu) m_hooks.openFormatMenu();
}

void DefaultBankDialog::checkChoice() {
  // A missing hook counts as no format chosen, so the poll keeps ticking.
  if (!m_hooks.formatIsCurrent || !m_hooks.formatIsCurrent()) return;
  m_sounds.beep(Beep::Information);
  m_choice->setCurrentWidget(m_validated);
  m_button->hide();
  m_choiceCheck->stop();
  m_closeCheck->start();
}

void DefaultBankDialog::checkClosing() {
  // Asked again: if no format is current at this tick, the dialog waits another 5000 ms instead of
  // closing.
  if (!m_hooks.formatIsCurrent || !m_hooks.formatIsCurrent()) return;
  m_closeCheck->stop();
  accept();
}

bool DefaultBankDialog::choiceShown() const {
  return m_choice->currentWidget() == m_validated;
}

bool DefaultBankDialog::choiceCheckRunning() const {
  return m_choiceCheck->isActive();
}

bool DefaultBankDialog::closeCheckRunning() const {
  return m_closeCheck->isActive();
}

// Both timers stop first, so no later tick can call accept() on a finished dialog; notifyClosed
// runs after the base class has ended the dialog.
void DefaultBankDialog::done(int result) {
  m_choiceCheck->stop();
  m_closeCheck->stop();
  QDialog::done(result);
  notifyClosed();
}

void DefaultBankDialog::notifyClosed() {
  // The m_open guard makes a second done() do nothing and tells the destructor the hook was
  // already lowered.
  if (!m_open) return;
  m_open = false;
  if (m_hooks.setChooserOpen) m_hooks.setChooserOpen(false);
  if (m_hooks.afterClose) m_hooks.afterClose();
}

void DefaultBankDialog::showEvent(QShowEvent *event) {
  QDialog::showEvent(event);
  // Centres the window on its screen's available area each time it is shown; with no screen it
  // stays where it is.
  if (const QScreen *s = screen()) move(s->availableGeometry().center() - rect().center());
}
