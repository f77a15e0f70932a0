#pragma once

#include <QObject>
#include <array>

#include "ui/main/MainWindowServices.h"

class AppSettings;
class ChequeFacePanel;
class QMainWindow;
class QMenu;
class QToolBar;
class QToolButton;

// The accessories of the main window: backup and restore of the settings,
// the copy of the user folder, the two launch buttons and their window, the
// calculator, the bank notes, and the "Infos diverses" and "Aide" tool
// buttons with their menus and shortcuts.
class AccessoryCommands : public QObject {
  Q_OBJECT
 public:
  struct Parts {
    QToolBar *toolBar = nullptr;   // gets the last two tool buttons
    QMenu *optionsMenu = nullptr;  // gets the backup, launcher and notes entries
    QMenu *faceMenu = nullptr;     // the face's context menu: launcher and calculator
  };
  // Adds the menu entries, the tool buttons, the launch buttons and the shortcuts.
  AccessoryCommands(AppSettings &settings, const MainWindowServices &services, QMainWindow *window,
                    ChequeFacePanel *face, const Parts &parts);

  // Other commands add their entries to these menus.
  QMenu *infoMenu() const { return m_infoMenu; }
  QMenu *helpMenu() const { return m_helpMenu; }

  void backUpSettings();
  void restoreSettings();
  void copyUserFolder();
  void openLauncherWindow();
  void launch(int number);
  void startCalculator();
  void openNotes();
  void openPrinciple();
  void openFaq();
  void showAbout();

 signals:
  // "Astuce du jour" from the help menu.
  void tipRequested();

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  void addOptionsEntries(QMenu *menu);
  void addToolButtons(QToolBar *toolBar);
  void addLaunchButtons();
  void addShortcuts();
  void popupAtPointer(QMenu *menu);
  void restartProgram(bool closingSave);
  bool muted() const;

  AppSettings &m_settings;
  MainWindowServices m_services;
  QMainWindow *m_window;
  ChequeFacePanel *m_face;
  QMenu *m_infoMenu = nullptr;
  QMenu *m_helpMenu = nullptr;
  std::array<QToolButton *, 2> m_launchButtons{};
  std::array<QString, 2> m_launchNames;  // display names; an erased one stays stored until replaced
};
