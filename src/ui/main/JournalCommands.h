#pragma once

#include <QObject>
#include <optional>

#include "journal/Journal.h"
#include "ui/main/MainWindowServices.h"

class AccountBand;
class AppSettings;
class ControlPage;
class FormatSelector;
class OptionsPanel;
class QMenu;
class QWidget;

// The accounts and the journal from the main window: the account band, the
// accounts window, the journal window, the journal in the text editor and the
// CSV export, with their entries in the options menu and the control page.
class JournalCommands : public QObject {
  Q_OBJECT
 public:
  struct Parts {
    AccountBand *band = nullptr;
    QMenu *optionsMenu = nullptr;   // gets the accounts, journal and export entries
    OptionsPanel *pages = nullptr;  // its control page, once made, gets the journal's controls
    QMenu *faceMenu = nullptr;      // the cheque's context menu gets the export entry
  };

  JournalCommands(AppSettings &settings, const MainWindowServices &services, const FormatSelector &formats,
                  Parts parts, QWidget *window);

  AccountBand *band() const { return m_band; }

  // The current account's numbers and the journal lamp, as the settings hold them.
  void showAccounts();
  void openAccountsWindow();
  void openJournalWindow();
  void openJournalInEditor();
  void exportJournalToCsv();

 signals:
  // A window of these commands closed: the keyboard goes back to the amount.
  void finished();

 private:
  void addMenuEntries(QMenu *optionsMenu);
  void bindControlPage(ControlPage *page);
  std::optional<FormatNames> currentFormatNames() const;
  JournalPlace journalPlace() const;

  AppSettings &m_settings;
  MainWindowServices m_services;
  const FormatSelector &m_formats;
  QWidget *m_window;
  AccountBand *m_band;
};
