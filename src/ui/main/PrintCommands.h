#pragma once

#include <QObject>
#include <memory>
#include <optional>

#include "cheque/ChequeRoad.h"
#include "journal/Journal.h"
#include "print/JobFollower.h"
#include "print/PrintTarget.h"
#include "print/PrinterChoice.h"
#include "print/PrinterLookup.h"
#include "ui/main/MainWindowServices.h"

class AppSettings;
class ChequeEditor;
class ChequeFaceView;
class FormatSelector;
class PrePrintPanel;
class QAction;
class QMenu;
class QPrintPreviewDialog;
class QProcess;
class QToolBar;
class QToolButton;
class QWidget;
class StubPanel;

// Printing the cheque on the face: the placement menu with the top stub and
// the preview, the print button and its shortcut, the print itself (validated
// once more, then printed, journalled and its number advanced through the road
// of one cheque), Escape to cancel a print under way, and the report.
class PrintCommands : public QObject {
  Q_OBJECT
 public:
  // Adds the "Orientation" and "Imprimantes" tool buttons to toolBar, their
  // shortcuts, and the print entries of optionsMenu.
  PrintCommands(AppSettings &settings, const MainWindowServices &services, const FormatSelector &formats,
                const ChequeRoad &road, ChequeEditor &editor, ChequeFaceView &face, StubPanel *stub,
                QToolBar *toolBar, QMenu *optionsMenu, QWidget *window);
  ~PrintCommands() override;
  PrintCommands(const PrintCommands &) = delete;
  PrintCommands &operator=(const PrintCommands &) = delete;

  QMenu *placementMenu() const { return m_placementMenu; }
  void showStubIncluded(bool included);

  // The print command of the print button and Ctrl+P: validate once more,
  // then print at once or after the pre-print panel, as its flags say.
  void printCommand();
  // Validate once more, then print at once, without the pre-print panel.
  void printCheque();
  // The exact page the print command would send; nothing is journalled and no number advances.
  void previewCheque();
  // "Imprimer une page d'étalonnage du format": where each field of the current format prints.
  void printCalibration();
  // The same for format id with layout in place of its own.
  void printCalibrationWith(FormatId id, const FormatLayout &layout);
  // The page of the cheque on the face, as it prints now.
  ChequePrint chequePage();
  // Where a page goes now, and what the user is told of a print's outcome.
  PrintTarget printTarget(const PdfDocument &document = PdfDocument::cheque());
  void report(const PrintOutcome &outcome, const PrintTarget &target,
              const PdfDocument &document = PdfDocument::cheque());
  // Prints the cheque on the face to target at once, journals it and advances
  // its number; nothing is reported.
  [[nodiscard]] PrintOutcome printPageTo(const PrintTarget &target);
  // Follows a cheque sent as job until the job ends; a job that fails is
  // reported, and the user prints the cheque again under the same number or
  // takes it back.
  void followPrintedCheque(const JobTicket &job, const RecordedCheque &record, const ChequePrint &page,
                           const ChequeDraft &draft);
  // Printed cheques whose job has not ended.
  int chequesPrinting() const { return m_jobs->count(); }
  // Who answers whether to print without a missing picture; the user, through
  // a box, when none is set.
  void setPrintWithoutMissing(Confirm answer) { m_printWithoutMissing = std::move(answer); }
  // Who answers whether to print on a printer that holds its jobs; the user,
  // through a box, when none is set.
  void setPrintOnHoldingPrinter(Confirm answer) { m_printOnHoldingPrinter = std::move(answer); }
  // Print jobs that failed since the program started.
  int failedJobs() const { return m_failedJobs; }
  // "Imprimante mémorisée : ..." as the pre-print panel shows it; "...
  // recherche…" while the print system has not answered.
  QString panelPrinterLabel() const;
  // The same for the big digits, the PDF file named when no printer is installed.
  QString printerLine() const;

  // The printer of this run, from the remembered one, asked of the print
  // system afresh; a remembered printer that is gone gives way to the
  // default one with a passing notice. Waits for the answer a bounded time.
  void selectRememberedPrinter();
  // The same at the start, without waiting: from "ondrevo-cli imprimantes"
  // run in a process of its own, so that the print system's libraries load
  // with the first print rather than at every start, then the printer's
  // resolution on a thread of its own; or all of it on that thread.
  void lookUpPrintersAtStart();
  // Waits a bounded time for the print system's answer, before what cannot
  // go on without it (a print, the printer choice); true once it is known.
  bool settlePrinters();
  // The printer choice window (Ctrl+I).
  void choosePrinter();
  // The printer of this run; empty for the system's default or the PDF file.
  // Never waits: until the print system answers, the remembered name.
  QString currentPrinter() const { return m_printer; }
  // The printers the choice lists and the prints use; the system's by default.
  void setPrinterSystem(const PrinterSystem *printers);
  // The panel shown before a print, made at its first use; it keeps its
  // optional line from one print to the next.
  PrePrintPanel *prePrintPanel();
  // "Replacer le panneau de pré-impression": the panel shows at the next print.
  void restorePrePrintPanel();
  // "Editer le texte riche d'entête".
  void editLetterhead();

 signals:
  // The cheque was printed and recorded: the accounts shown must follow.
  void accountsChanged();
  // A preview was asked for with no bank format chosen.
  void formatChooserRequested();
  // Ctrl+P while the front face is not on show.
  void printKeyOffFront();
  // The print system told the printer in use, or it changed.
  void printerChanged();
  // How many printed cheques wait for their job's end.
  void chequesPrintingChanged(int count);

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  void addCommands(QToolBar *toolBar, QMenu *optionsMenu);
  void buildPlacementMenu();
  void popupAtPointer();
  static void namePreviewParts(QPrintPreviewDialog &dialog);
  void printPage();
  void updatePrinterHints();
  QString printerShownName() const;
  bool printerKnown() const;
  void askPrinters(const std::optional<ListedPrinters> &listed = std::nullopt);
  void takePrinterFacts(const PrinterFacts &facts);
  void rememberPrinterName(const QString &name);
  void dropStartLookup();
  // A cheque sent to a printer, kept until its job ends.
  struct SentCheque {
    JobTicket job;
    RecordedCheque record;
    ChequePrint page;
    ChequeDraft draft;
  };
  void jobFailed(const JobTicket &job, const JobState &state);
  void askAboutFailedCheque(SentCheque sent, const QString &failure, PromptAnswer offered);
  void printAgain(SentCheque sent);
  void takeBack(const SentCheque &sent);
  void cancelJobApart(const JobTicket &job);
  Confirm holdingPrinterQuestion();

  AppSettings &m_settings;
  MainWindowServices m_services;
  const FormatSelector &m_formats;
  const ChequeRoad &m_road;
  ChequeEditor &m_editor;
  ChequeFaceView &m_face;
  StubPanel *m_stub;
  QWidget *m_window;
  QMenu *m_placementMenu = nullptr;
  QAction *m_stubAction = nullptr;
  bool m_printing = false;
  bool m_cancelRequested = false;
  std::shared_ptr<const PrinterSystem> m_printers;
  bool m_systemPrinters = true;  // m_printers is the system's own
  PrinterLookup *m_lookup = nullptr;
  QString m_printer;
  QProcess *m_startLookup = nullptr;
  std::optional<PrinterFacts> m_facts;  // the print system's last answer
  int m_lastCheckedPrinter = -1;        // kept across openings of the printer choice
  PrePrintPanel *m_panel = nullptr;     // see prePrintPanel()
  QToolButton *m_printerButton = nullptr;
  Confirm m_printWithoutMissing;    // see setPrintWithoutMissing()
  Confirm m_printOnHoldingPrinter;  // see setPrintOnHoldingPrinter()
  int m_failedJobs = 0;
  std::shared_ptr<PrintQueue> m_queue;
  JobFollower *m_jobs = nullptr;
  std::vector<SentCheque> m_sent;  // followed by m_jobs
};
