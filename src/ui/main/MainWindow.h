#pragma once

#include "base/Clock.h"
#include "base/Folders.h"
#include "base/Prompts.h"
#include "base/Shell.h"
#include "base/Sounds.h"
#include "amount/AmountEntry.h"
#include "amount/AmountValidation.h"
#include "amount/DateFields.h"
#include "amount/FrontFaceFonts.h"
#include "amount/LineFitting.h"
#include "cheque/ChequeDraft.h"
#include "cheque/ChequeRoad.h"
#include "formats/FormatLayouts.h"
#include "journal/FormatNames.h"
#include "journal/Journal.h"
#include "print/PrintJob.h"
#include "print/PrintTarget.h"
#include "formats/FormatSelection.h"
#include "settings/AppSettings.h"

#include "qtdevice/QtTextMeasure.h"

#include <QMainWindow>

class AccountBand;
class StubPanel;
class ChequeFacePanel;
class FieldEdit;
class FormatMenu;
class QActionGroup;
class OptionsPanel;
class QLabel;
class QMenu;
class QToolBar;
class QToolButton;
class QHBoxLayout;
class QVBoxLayout;

// The ports the main window works through, passed in so tests can fake them.
struct MainWindowServices {
  Folders folders;
  Prompts *prompts = nullptr;
  Sounds *sounds = nullptr;
  Shell *shell = nullptr;
  Clock *clock = nullptr;
  int farewellMilliseconds = 2010;  // 201 waits of 10 ms
};

// The main window: it owns the cheque being prepared and the settings while the
// program runs, reads them at creation and writes them back when it closes.
class MainWindow : public QMainWindow {
  Q_OBJECT
 public:
  static constexpr int CollapsedHeight = 410;
  static constexpr int ExpandedHeight = 592;

  explicit MainWindow(const MainWindowServices &services, QWidget *parent = nullptr);
  ~MainWindow() override;

  const AppSettings &settings() const { return m_settings; }
  AppSettings &settings() { return m_settings; }
  bool interfacePrete() const { return m_interfacePrete; }
  bool premiereActivationFaite() const { return m_premiereActivationFaite; }
  QString designedCaption() const { return m_designedCaption; }

  ChequeFacePanel *face() const { return m_face; }
  OptionsPanel *optionsPanel() const { return m_panel; }
  QMenu *optionsMenu() const { return m_optionsMenu; }

  // The fold-out options area.
  bool panelOpen() const { return height() >= ExpandedHeight; }
  void BtnOptionsCacherClick();
  void GetOngletParamCtrl();
  void GetOngletPreferences();
  void GetOngletParamFont();
  void GetOngletPreferences3();
  void GetOngletParamCtrl2();
  void GetOngletParamAvances();
  void GetOngletSignature();

  // Bank formats.
  const FormatSelector &formats() const { return m_formats; }
  FormatLayouts &layouts() { return m_layouts; }
  void DispoInterface(FormatId id);
  void BqDefautClick();
  void VisuOrientChq();
  void applyFaceFonts();
  QMenu *formatMenu() const;
  void SeeScreenLines();
  void HideBtnPrint();

  // The amount and its words.
  const ChequeDraft &draft() const { return m_draft; }
  const AmountWords &words() const { return m_draft.words; }
  void Convertir();
  void GommeSaisieSomme();
  void LirClipBoard();
  void pasteAmount(const QString &clipboardText);
  void BtnTestSiEditsPleinsClick();

  // Printing.
  void PrintChequeCondition();
  void previewCheque();
  ChequePrint chequePage();
  QMenu *placementMenu() const { return m_placementMenu; }
  void GommeBeneficiaireClick();
  void openMiniCalendar();
  DateStyle dateStyle() const;

  // Accounts and journal.
  void PanelNumeroCpt1Click();
  void JournalClick();
  void BtnJournalDirectClick();
  void ExportCsvClick();
  AccountBand *accountBand() const { return m_accounts; }
  StubPanel *stubPanel() const { return m_stub; }

  // Closes the program from another window.
  void QuitIndirectClick() { close(); }
  // Brings the window to the front (a second start asked for it).
  void raiseFromSecondStart();

 protected:
  void showEvent(QShowEvent *event) override;
  void changeEvent(QEvent *event) override;
  void closeEvent(QCloseEvent *event) override;
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  void FormCreate();
  void FormShow();
  void FormActivate();
  void MsgFermetureProgr();
  void writeSettings();
  void buildToolBar();
  void buildShortcuts();
  void buildBottomBand(QVBoxLayout *layout);
  void buildOptionsMenu();
  void bindSettingsPages();
  void applySettingsToPages();
  void openPanelOn(QWidget *page);
  void setPanelOpen(bool open);
  void popupAtPointer(QMenu *menu);
  SelectionContext selectionContext() const;
  void applyFormatSelection(const FormatSelection &selection);
  void finishStartUpFormat();
  void buildFormatMenu();
  void buildPlacementMenu();
  void reportPrint(const PrintOutcome &outcome, const PrintTarget &target);
  void buildJournalCommands(QVBoxLayout *layout);
  void buildStubPanel(QVBoxLayout *layout);
  void buildPrintPages();
  void showAccounts();
  std::optional<FormatNames> currentFormatNames() const;
  JournalPlace journalPlace() const;
  void bindChequeFields();
  void bindFontPages();
  void reenterBeneficiary();
  void applyFontReaction(const FontConfigReaction &reaction);
  void showLengthMessages(const LengthMessages &messages);
  bool chequeFieldKey(FieldEdit *edit, ChequeField field, QKeyEvent *event);
  void buildDateMenu();
  void showDateStyle();
  void placeFace(const struct ChequeFaceGeometry &geometry);
  void bindAmountField();
  void bindAmountPages();
  bool amountKeyPress(QKeyEvent *event);
  void amountTextEdited();
  void handleAmountChange(const AmountEditState &state);
  AmountEditState amountEditState() const;
  void showAmountState(const AmountEditState &state);
  void hideDerived();
  void resetAmountField();
  void applyErase(const EraseDecision &decision);
  void fitWords();
  void refreshFiguresPreview();
  QToolButton *folderButton(const QString &text, const QString &hint, const QString &menuText,
                            const QString &path);

  MainWindowServices m_services;
  AppSettings m_settings;
  FormatSelector m_formats;
  FormatLayouts m_layouts;
  FrontFaceFonts m_fonts;
  QtTextMeasure m_measure;
  ChequeRoad m_road;
  ChequeDraft m_draft;
  QString m_designedCaption;
  bool m_interfacePrete = false;
  bool m_conversionEnCours = false;
  bool m_premiereActivationFaite = false;
  bool m_shown = false;
  bool m_closing = false;
  bool m_userFolderReady = false;
  QToolBar *m_toolBar = nullptr;
  QVBoxLayout *m_centralLayout = nullptr;
  ChequeFacePanel *m_face = nullptr;
  OptionsPanel *m_panel = nullptr;
  QMenu *m_optionsMenu = nullptr;
  FormatMenu *m_formatMenu = nullptr;
  QActionGroup *m_dateActions = nullptr;
  QMenu *m_placementMenu = nullptr;
  AccountBand *m_accounts = nullptr;
  StubPanel *m_stub = nullptr;
  QHBoxLayout *m_bottomBand = nullptr;
  QAction *m_stubAction = nullptr;
  QWidget *m_advancedPage = nullptr;
  QWidget *m_signaturePage = nullptr;
  QWidget *m_mentionPage = nullptr;
  bool m_printing = false;
  bool m_printCancel = false;
  QLabel *m_labelBqChoisie = nullptr;
  QToolButton *m_btnReglagesChq = nullptr;
  QToolButton *m_btnOngletsUp = nullptr;
};
