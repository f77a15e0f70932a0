/*
 * Declares the program's main window as a QMainWindow subclass. It owns, by value, the run-time
 * settings, the format selector and layouts, the face fonts, the kept lists, a Qt text measurer
 * and the cheque road. It also holds plain pointers to its panels and command objects, and each of
 * those pointers starts null. Other code reads the settings and formats through the accessors. The
 * show, change and close events are overridden, and private helpers read and write the settings,
 * place the window and stub panel, and build the toolbar, shortcuts and options menu.
 */
#pragma once

#include <QMainWindow>

#include "amount/FrontFaceFonts.h"
#include "cheque/ChequeRoad.h"
#include "formats/FormatLayouts.h"
#include "formats/FormatSelection.h"
#include "lists/KeptLists.h"
#include "qtdevice/QtTextMeasure.h"
#include "settings/AppSettings.h"
#include "ui/main/MainWindowServices.h"

class AccessoryCommands;
class AccountBand;
class AdjustmentCommands;
class AppearanceCommands;
class BackCommands;
class BankShortcutBar;
class ChequeEditor;
class ChequeFacePanel;
class FoldOutPanel;
class FormatCommands;
class JournalCommands;
class ListCommands;
class OptionsPanel;
class PrintCommands;
class QHBoxLayout;
class QMenu;
class QToolBar;
class QToolButton;
class QVBoxLayout;
class SeriesCommands;
class SettingsPages;
class StubPanel;
class UpdateCommands;

// The main window: it holds the settings while the program runs, reads them at
// creation and writes them back when it closes, and wires its parts together:
// the cheque's face at work, the fold-out pages, the formats, the print
// commands and the accounts and journal.
class MainWindow : public QMainWindow {
  Q_OBJECT
 public:
  // The services are kept in m_services, a value member, so the window holds its own
  // MainWindowServices object for its whole life.
  explicit MainWindow(const MainWindowServices &services, QWidget *parent = nullptr);
  ~MainWindow() override;

  const AppSettings &settings() const { return m_settings; }
  // This non-const overload gives callers write access to the same settings object that the window
  // writes back on close.
  AppSettings &settings() { return m_settings; }
  const FormatSelector &formats() const { return m_formats; }
  // Reports m_interfaceReady, which starts false.
  bool interfaceReady() const { return m_interfaceReady; }

  // Brings the window to the front (a second start asked for it).
  void raiseFromSecondStart();

 protected:
  void showEvent(QShowEvent *event) override;
  void changeEvent(QEvent *event) override;
  void closeEvent(QCloseEvent *event) override;

 private:
  void readSettings();
  void placeWindow();
  StubPanel *makeStubPanel();
  void placeStubPanel();
  void onFirstShow();
  void onFirstActivation();
  void showFarewell();
  void writeSettings();
  void buildToolBar();
  void buildShortcuts();
  QAction *buildOptionsMenu();
  void popupAtPointer(QMenu *menu);
  QToolButton *folderButton(const QString &text, const QString &hint, const QString &menuText,
                            const QString &path);

  // Held by value. Each service is reached through it, as in m_services.sounds or
  // m_services.prompts elsewhere in the window's code.
  MainWindowServices m_services;
  AppSettings m_settings;
  FormatSelector m_formats;
  FormatLayouts m_layouts;
  FrontFaceFonts m_fonts;
  KeptLists m_lists;
  QtTextMeasure m_measure;
  ChequeRoad m_road;
  QString m_designedCaption;
  // These start-up and shutdown flags all begin false.
  bool m_interfaceReady = false;
  bool m_firstActivationDone = false;
  bool m_shown = false;
  bool m_closing = false;
  bool m_userFolderReady = false;
  // Every widget and command pointer below starts null, so it must be set before any code
  // dereferences it.
  QToolBar *m_toolBar = nullptr;
  QVBoxLayout *m_centralLayout = nullptr;
  QHBoxLayout *m_bottomBand = nullptr;
  QMenu *m_optionsMenu = nullptr;
  QAction *m_soundsEntry = nullptr;
  ChequeFacePanel *m_face = nullptr;
  OptionsPanel *m_optionsPanel = nullptr;
  FoldOutPanel *m_foldOut = nullptr;
  ChequeEditor *m_editor = nullptr;
  FormatCommands *m_formatCommands = nullptr;
  AdjustmentCommands *m_adjustment = nullptr;
  BankShortcutBar *m_shortcutBar = nullptr;
  JournalCommands *m_journal = nullptr;
  SettingsPages *m_pages = nullptr;
  StubPanel *m_stub = nullptr;
  PrintCommands *m_print = nullptr;
  BackCommands *m_back = nullptr;
  ListCommands *m_listCommands = nullptr;
  AccessoryCommands *m_accessories = nullptr;
  SeriesCommands *m_series = nullptr;
  AppearanceCommands *m_appearance = nullptr;
  UpdateCommands *m_update = nullptr;
};
