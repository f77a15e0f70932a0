#pragma once

#include <QDialog>
#include <functional>
#include <memory>

#include "base/Folders.h"
#include "series/SeriesRun.h"

class Clock;
class Prompts;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QStatusBar;
class QTimer;
class SeriesConfirmation;
class Shell;
class Sounds;

// "Mode séries automatiques": choosing a series file, editing it, its debug
// and direct runs paced by the run timer, pause and stop, and what the run
// shows. The run itself is a SeriesRun; the cheques are made on the desk.
class SeriesWindow : public QDialog {
  Q_OBJECT
 public:
  struct Ports {
    Folders folders;
    Prompts *prompts = nullptr;
    Sounds *sounds = nullptr;
    Shell *shell = nullptr;
    std::function<bool()> muted;
    std::function<bool()> threeDecimals;
    std::function<QString()> printerLabel;
    // Hands the confirmation's optional line to the main window.
    std::function<void(const QString &)> setJournalLine;
    bool waitingNotice = true;  // "Veuillez patienter..." at each launch
    const Clock *clock = nullptr;
  };
  // Asks for a series file from a folder, preset to the current path; empty when cancelled.
  using FileChooser = std::function<QString(const QString &folder, const QString &current)>;
  // Shows the prepared confirmation; true for "Oui".
  using Confirm = std::function<bool(SeriesConfirmation &)>;

  SeriesWindow(const Ports &ports, SeriesDesk &desk, QWidget *parent = nullptr);
  ~SeriesWindow() override;

  void setFileChooser(FileChooser chooser) { m_chooseFile = std::move(chooser); }
  void setConfirm(Confirm confirm) { m_confirm = std::move(confirm); }
  SeriesRun &run() { return m_run; }

  void chooseFile();
  void editFile();
  void launchDebug();
  void launchDirect();
  void pause();
  void stop();
  void showHelp();
  // One expiry of the run timer.
  void runTick();

  static QString helpText();

 private:
  void buildControls();
  void blinkTick();
  bool start(SeriesMode mode);
  void showRun();
  void afterRun(SeriesRun::Phase before);
  void showIdle();
  void showWaitingNotice();
  void setBlink(bool on);

  QLineEdit *m_pathEdit = nullptr;
  QPushButton *m_chooseButton = nullptr;
  QPushButton *m_editButton = nullptr;
  QPushButton *m_debugButton = nullptr;
  QPushButton *m_directButton = nullptr;
  QPushButton *m_pauseButton = nullptr;
  QPushButton *m_stopButton = nullptr;
  QPushButton *m_helpButton = nullptr;
  QLineEdit *m_beneficiaryBox = nullptr;
  QLineEdit *m_amountBox = nullptr;
  QLabel *m_processedLabel = nullptr;
  QProgressBar *m_gauge = nullptr;
  QLabel *m_titleLabel = nullptr;
  QLabel *m_blinkLabel = nullptr;
  QStatusBar *m_statusBar = nullptr;
  QTimer *m_runTimer = nullptr;
  QTimer *m_blinkTimer = nullptr;

  Ports m_ports;
  SeriesDesk &m_desk;
  SeriesRun m_run;
  QString m_path;
  FileChooser m_chooseFile;
  Confirm m_confirm;
  bool m_blinkFirst = true;
  SeriesRun::Phase m_shownPhase = SeriesRun::Phase::Idle;
};
