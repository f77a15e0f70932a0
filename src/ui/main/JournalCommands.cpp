/*
 * Connects the account band, the options menu, the cheque's context menu and the control page to
 * the accounts and journal commands. All of these commands read and write the shared AppSettings.
 * Each command rebuilds what it needs from the settings when it is called: the current format's
 * names, the user folder and the account number go into a JournalPlace or a JournalWindowState.
 * The accounts and journal commands emit finished after their window call returns. The editor and
 * export commands report their messages through tellUser instead.
 */
#include "ui/main/JournalCommands.h"

#include <QMenu>

#include "formats/FormatSelection.h"
#include "journal/CsvExport.h"
#include "journal/Journal.h"
#include "settings/AppSettings.h"
#include "ui/journal/AccountBand.h"
#include "ui/journal/AccountsDialog.h"
#include "ui/journal/JournalWindow.h"
#include "ui/main/OptionsPanel.h"
#include "ui/platform/TellUser.h"

namespace {

// Both the options menu and the cheque's context menu use this, so the two export entries carry
// the same translated text.
QString exportEntryText() {
  return JournalCommands::tr("Exporter Journal des Écritures en CSV");
}

}  // namespace

JournalCommands::JournalCommands(AppSettings &settings, const MainWindowServices &services,
                                 const FormatSelector &formats, Parts parts, QWidget *window)
    : QObject(window),
      m_settings(settings),
      m_services(services),
      m_formats(formats),
      m_window(window),
      m_band(parts.band) {
  // A request from the band opens the same accounts window as the options menu entry.
  connect(m_band, &AccountBand::accountsRequested, this, &JournalCommands::openAccountsWindow);
  addMenuEntries(parts.optionsMenu);
  // The face menu may be null; in that case only the options menu gets the export entry.
  if (parts.faceMenu)
    parts.faceMenu->addAction(exportEntryText(), this, &JournalCommands::exportJournalToCsv);
  OptionsPanel *pages = parts.pages;
  // pages must be non-null. The control page may not exist yet, so binding waits for it through
  // whenMade. The lambda captures pages by value because parts goes out of scope when the
  // constructor ends.
  pages->whenMade(OptionsPage::Control, [this, pages] { bindControlPage(pages->control()); });
}

void JournalCommands::addMenuEntries(QMenu *optionsMenu) {
  optionsMenu->addSeparator();
  optionsMenu->addAction(AccountTexts::windowTitle(), this, &JournalCommands::openAccountsWindow);
  optionsMenu->addAction(JournalTexts::windowTitle(), this, &JournalCommands::openJournalWindow);
  optionsMenu->addAction(exportEntryText(), this, &JournalCommands::exportJournalToCsv);
}

void JournalCommands::bindControlPage(ControlPage *page) {
  // The checkbox starts from the stored value, and each later change goes straight back to the
  // same key.
  page->showSingleJournal(m_settings.boolean(Key::JournalUnique));
  connect(page, &ControlPage::singleJournalChanged, this,
          [this](bool on) { m_settings.setBoolean(Key::JournalUnique, on); });
  connect(page, &ControlPage::journalRequested, this, &JournalCommands::openJournalWindow);
  connect(page, &ControlPage::journalViewRequested, this, &JournalCommands::openJournalInEditor);
}

// Returns empty when no format is selected. Otherwise the names take the adaptable labels from the
// current settings, so they follow label changes made since the last call.
std::optional<FormatNames> JournalCommands::currentFormatNames() const {
  const std::optional<FormatId> id = m_formats.currentFormat();
  if (!id) return std::nullopt;
  return FormatNames::of(*id, AdaptableLabels::fromSettings(m_settings));
}

// This is built fresh on each call, so the editor and the export see the unique flag, format and
// account as they stand now.
JournalPlace JournalCommands::journalPlace() const {
  JournalPlace place;
  place.unique = m_settings.boolean(Key::JournalUnique);
  place.userFolder = m_services.folders.user;
  place.format = currentFormatNames();
  place.account = m_settings.integer(Key::Compte);
  return place;
}

void JournalCommands::showAccounts() {
  m_band->showAccount(AccountSelection::fromSettings(m_settings));
  m_band->showJournal(m_settings.boolean(Key::Journal));
}

void JournalCommands::openAccountsWindow() {
  // The dialog edits a copy read from the settings. Only after the call returns is the copy
  // written back and the band refreshed, so the band shows what the dialog left.
  AccountSelection selection = AccountSelection::fromSettings(m_settings);
  AccountsDialog::editAccounts(*m_services.prompts, *m_services.sounds, m_services.folders,
                               currentFormatNames(), selection, m_window);
  selection.toSettings(m_settings);
  showAccounts();
  emit finished();
}

void JournalCommands::openJournalWindow() {
  JournalWindowState state;
  state.journalActive = m_settings.boolean(Key::Journal);
  state.journalUnique = m_settings.boolean(Key::JournalUnique);
  state.format = currentFormatNames();
  state.account = m_settings.integer(Key::Compte);
  state.soundsMuted = m_settings.boolean(Key::Wav);
  JournalWindow window(*m_services.prompts, *m_services.sounds, *m_services.shell, m_services.folders, state,
                       m_window);
  // Turning the journal on or off takes effect while the window is still open: both the setting
  // and the band's lamp change at once, not only when it closes.
  connect(&window, &JournalWindow::journalActivationChanged, this, [this](bool active) {
    m_settings.setBoolean(Key::Journal, active);
    m_band->showJournal(active);
  });
  // exec blocks until the window closes; only then is finished emitted.
  window.exec();
  emit finished();
}

void JournalCommands::openJournalInEditor() {
  tellUser(openJournal(journalPlace(), *m_services.shell).messages, *m_services.prompts, *m_services.sounds);
}

// The CSV layout is read from the settings file on each export. The sound flag under Key::Wav and
// a confirmation callback through the prompts are passed in as well.
void JournalCommands::exportJournalToCsv() {
  // Every outcome, success included, is told to the user.
  const CsvExportResult exported =
      exportCsv(journalPlace(), m_services.folders.desktop, readCsvLayout(m_services.folders.settingsFile()),
                m_settings.boolean(Key::Wav), confirmThrough(*m_services.prompts));
  tellUser(exported.messages, *m_services.prompts, *m_services.sounds);
}
