// Accounts, cheque numbers and the journal, from the main window.
#include "journal/CsvExport.h"
#include "journal/Journal.h"
#include "ui/journal/AccountBand.h"
#include "ui/main/ChequeFacePanel.h"
#include "ui/journal/AccountsDialog.h"
#include "ui/widgets/FieldEdit.h"
#include "ui/journal/JournalWindow.h"
#include "ui/main/MainWindow.h"
#include "ui/main/OptionsPanel.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QMenu>
#include <QPushButton>

// Yields nothing while no format is chosen. Otherwise it combines the chosen format's id with the
// adaptable labels, read from the settings at each call, so a change to either shows up on the
// next call.
std::optional<FormatNames> MainWindow::currentFormatNames() const {
  const std::optional<FormatId> id = m_formats.currentFormat();
  if (!id) return std::nullopt;
  return FormatNames::of(*id, AdaptableLabels::fromSettings(m_settings));
}

// Everything is read fresh from the settings at each call. The direct open and the CSV export
// therefore both see the same single-journal choice, user folder, format names and account number
// that hold at that moment.
JournalPlace MainWindow::journalPlace() const {
  JournalPlace place;
  place.unique = m_settings.boolean(Key::JournalUnique);
  place.userFolder = m_services.folders.user;
  place.format = currentFormatNames();
  place.account = m_settings.integer(Key::Compte);
  return place;
}

void MainWindow::buildJournalCommands(QVBoxLayout *layout) {
  m_accounts = new AccountBand;
  // Inserted at the options panel's own index, which places the account band just above the panel.
  layout->insertWidget(layout->indexOf(m_panel), m_accounts);
  connect(m_accounts, &AccountBand::accountsRequested, this, &MainWindow::PanelNumeroCpt1Click);

  m_optionsMenu->addSeparator();
  m_optionsMenu->addAction(QStringLiteral("Numéros de comptes et de chèques..."), this, &MainWindow::PanelNumeroCpt1Click);
  m_optionsMenu->addAction(QStringLiteral("Journal des écritures"), this, &MainWindow::JournalClick);
  m_optionsMenu->addAction(QStringLiteral("Exporter Journal des Écritures en CSV"), this, &MainWindow::ExportCsvClick);

  ControlPage *c = m_panel->control;
  // Set before the toggled handler is connected, so showing the stored value writes nothing back
  // to the settings.
  c->CheckBoxJournalUnique->setChecked(m_settings.boolean(Key::JournalUnique));
  connect(c->CheckBoxJournalUnique, &QCheckBox::toggled, this,
          [this](bool on) { m_settings.setBoolean(Key::JournalUnique, on); });
  connect(c->BtnJournal, &QPushButton::clicked, this, &MainWindow::JournalClick);
  connect(c->BtnJournalDirect, &QPushButton::clicked, this, &MainWindow::BtnJournalDirectClick);

}

void MainWindow::showAccounts() {
  m_accounts->showAccount(AccountSelection::fromSettings(m_settings));
  m_accounts->showJournal(m_settings.boolean(Key::Journal));
}

void MainWindow::PanelNumeroCpt1Click() {
  // The dialog works on this copy of the selection. It is stored only after the dialog returns;
  // then the band is redrawn from the settings and focus goes back to the amount.
  AccountSelection selection = AccountSelection::fromSettings(m_settings);
  AccountsDialog::PanelNumeroCpt1Click(*m_services.prompts, *m_services.sounds, m_services.folders,
                                      currentFormatNames(), selection, this);
  selection.toSettings(m_settings);
  showAccounts();
  m_face->EditSaisieSomme->setFocus();
}

void MainWindow::JournalClick() {
  JournalWindowState state;
  state.journalActive = m_settings.boolean(Key::Journal);
  state.journalUnique = m_settings.boolean(Key::JournalUnique);
  state.format = currentFormatNames();
  state.account = m_settings.integer(Key::Compte);
  state.soundsMuted = m_settings.boolean(Key::Wav);
  JournalWindow window(*m_services.prompts, *m_services.sounds, *m_services.shell, m_services.folders, state, this);
  // While the window is open, each change of the journal's activation is stored at once and shown
  // on the account band, without waiting for the window to close.
  connect(&window, &JournalWindow::journalActivationChanged, this, [this](bool active) {
    m_settings.setBoolean(Key::Journal, active);
    m_accounts->showJournal(active);
  });
  window.exec();
  m_face->EditSaisieSomme->setFocus();
}

void MainWindow::BtnJournalDirectClick() {
  OuvrirJournal(journalPlace(), *m_services.shell, *m_services.prompts, *m_services.sounds);
}

// Exports to the desktop folder, using the CSV layout read from the settings file and the same Wav
// setting that JournalClick passes as soundsMuted.
void MainWindow::ExportCsvClick() {
  ::ExportCsvClick(journalPlace(), m_services.folders.desktop, lireCsvLayout(m_services.folders.settingsFile()),
                   m_settings.boolean(Key::Wav), *m_services.prompts, *m_services.sounds);
}
