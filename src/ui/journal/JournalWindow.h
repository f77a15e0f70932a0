#pragma once

#include <QDialog>
#include <optional>

#include "base/Folders.h"
#include "journal/CsvExport.h"
#include "journal/FormatNames.h"
#include "journal/Journal.h"

class QCheckBox;
class QFrame;
class QGroupBox;
class JournalLinesModel;
class JournalLinesView;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class Prompts;
class Shell;
class Sounds;

// The main window's state the journal window works on.
struct JournalWindowState {
  bool journalActive = false;  // "SHOW" / "Journal"
  bool journalUnique = false;  // "SHOW" / "JournalUnique"
  std::optional<FormatNames> format;
  int account = 0;
  bool soundsMuted = false;  // "SHOW" / "Wav"
};

// "Journal des écritures": switches the journal on and off, shows the journal
// that applies (newest entries in view), opens it in the text editor, chooses
// the CSV layout (written to the settings file at once) and exports it.
class JournalWindow : public QDialog {
  Q_OBJECT
 public:
  JournalWindow(Prompts &prompts, Sounds &sounds, Shell &shell, Folders folders, JournalWindowState state,
                QWidget *parent = nullptr);

  bool journalActive() const { return m_state.journalActive; }
  JournalPlace place() const;

  void toggleActivation();
  void showViewPanel();
  void showDuplicatesWarning();
  void csvChoiceChanged();  // rbPVirg, rbVirg, rbTab, cbLineOpti
  void openViewInEditor();
  void exportCsvFile();
  void showManageHelp();
  void showActivateHelp();
  void loadView();
  // Looks for the search field's text in the lines above the current one (or below).
  void findInJournal(bool older);

  QString activationText() const;
  QString viewText() const;
  QString csvCaption() const;
  CsvLayout::Choice csvChoice() const;

 signals:
  // The main window's lamp and label follow at once; the setting is saved at closing.
  void journalActivationChanged(bool active);

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;
  void showEvent(QShowEvent *event) override;

 private:
  QWidget *buildActivation();
  QWidget *buildView();
  QWidget *buildSearch();
  void showFound(int row);
  QGroupBox *buildCsv();
  void showActivation();

  Prompts &m_prompts;
  Sounds &m_sounds;
  Shell &m_shell;
  Folders m_folders;
  JournalWindowState m_state;
  bool m_viewLoaded = false;

  QFrame *m_frame = nullptr;
  QPushButton *m_activation = nullptr;
  JournalLinesModel *m_lines = nullptr;
  JournalLinesView *m_view = nullptr;
  QLineEdit *m_search = nullptr;
  QLabel *m_searchStatus = nullptr;
  QString m_searched;
  QGroupBox *m_csv = nullptr;
  QRadioButton *m_semicolonRadio = nullptr;
  QRadioButton *m_commaRadio = nullptr;
  QRadioButton *m_tab = nullptr;
  QCheckBox *m_optionalLineBox = nullptr;
};
