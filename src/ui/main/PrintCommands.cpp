/*
 * Turns the print commands of the main window into actions: it builds the placement menu, the tool
 * bar buttons and the shortcuts, then sends a cheque, a calibration page or a preview through the
 * cheque road to a printer, a PDF file or Qt's preview. The printer in use starts as the
 * remembered name and is replaced when the printer lookup answers through takePrinterFacts;
 * settlePrinters waits for that answer before anything that needs the printer. m_printing and
 * m_cancelRequested are shared with the application-wide event filter, so Escape can stop a print
 * in progress. Each sent job is kept in m_sent and followed by the job follower, and a failed one
 * leads to printing again or taking the cheque back.
 */
#include "ui/main/PrintCommands.h"

#include <QActionGroup>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QCursor>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QShortcut>
#include <QThreadPool>
#include <QToolBar>
#include <QToolButton>

#include "base/ShellTexts.h"
#include "cheque/ChequeRecorder.h"
#include "formats/BankFormat.h"
#include "formats/FormatSelection.h"
#include "print/CalibrationPage.h"
#include "print/Letterhead.h"
#include "print/PrintPlacement.h"
#include "print/PrinterChoice.h"
#include "qtdevice/CupsPrintQueue.h"
#include "qtdevice/QtPageDevice.h"
#include "qtdevice/QtPrinterSystem.h"
#include "settings/AppSettings.h"
#include "settings/SettingsStore.h"
#include "ui/main/ChequeEditor.h"
#include "ui/main/ChequeFaceView.h"
#include "ui/platform/TellUser.h"
#include "ui/print/PrePrintPanel.h"
#include "ui/print/PrinterDialog.h"
#include "ui/print/StubPanel.h"
#include "ui/widgets/FieldEdit.h"
#include "ui/widgets/ToolBarOverflow.h"
#include "ui/widgets/WindowPlacement.h"

// The printer system and the print queue come from the services when given, else the platform ones
// are made here; m_systemPrinters records that the platform system is in use, which
// lookUpPrintersAtStart needs before it starts the command-line lookup.
PrintCommands::PrintCommands(AppSettings &settings, const MainWindowServices &services,
                             const FormatSelector &formats, const ChequeRoad &road, ChequeEditor &editor,
                             ChequeFaceView &face, StubPanel *stub, QToolBar *toolBar, QMenu *optionsMenu,
                             QWidget *window)
    : QObject(window),
      m_settings(settings),
      m_services(services),
      m_formats(formats),
      m_road(road),
      m_editor(editor),
      m_face(face),
      m_stub(stub),
      m_window(window),
      m_printers(services.printers ? services.printers : std::make_shared<QtPrinterSystem>()),
      m_systemPrinters(!services.printers),
      m_lookup(new PrinterLookup(this)),
      // Until the print system answers, the printer remembered by its name.
      m_printer(RememberedPrinter::fromSettings(settings).name),
      m_queue(services.printQueue ? services.printQueue : std::make_shared<CupsPrintQueue>()),
      m_jobs(new JobFollower(m_queue, *services.clock, this)) {
  // Installed on the whole application so that Escape is caught whichever widget has focus while a
  // page prints.
  qApp->installEventFilter(this);
  connect(m_jobs, &JobFollower::countChanged, this, &PrintCommands::chequesPrintingChanged);
  connect(m_jobs, &JobFollower::failed, this, &PrintCommands::jobFailed);
  connect(m_lookup, &PrinterLookup::answered, this, &PrintCommands::takePrinterFacts);
  addCommands(toolBar, optionsMenu);
}

// Made on first use only, and kept for the rest of the window's life; the Wav setting is read
// through the lambda each time, so a later change of it counts.
PrePrintPanel *PrintCommands::prePrintPanel() {
  if (!m_panel) {
    m_panel = new PrePrintPanel({m_services.folders.settingsFile(), m_services.prompts, m_services.sounds,
                                 [this] { return m_settings.boolean(Key::Wav); }, m_services.clock},
                                m_window);
  }
  return m_panel;
}

// Called once from addCommands, so m_placementMenu and m_stubAction exist before any handler below
// can use them.
void PrintCommands::buildPlacementMenu() {
  m_placementMenu = new QMenu(m_window);
  m_placementMenu->setObjectName(QStringLiteral("ppmOrientation"));
  // The action group makes the placements exclusive: checking one unchecks the one checked before.
  auto *group = new QActionGroup(m_placementMenu);
  // An unknown stored code still maps to a placement here, and the line below writes that
  // placement's code back.
  const PrintPlacement current = placementFromCode(m_settings.integer(Key::Orientation));
  for (const PlacementInfo &info : placements()) {
    QAction *action = m_placementMenu->addAction(placementCaption(info.placement));
    action->setObjectName(QString::fromUtf16(info.menuEntry));
    action->setCheckable(true);
    action->setChecked(info.placement == current);
    group->addAction(action);
    // The code is captured by value for each action; the placement icon is shown again only while
    // the print button is offered.
    connect(action, &QAction::triggered, this, [this, code = info.code] {
      m_settings.setInteger(Key::Orientation, code);
      if (m_face.printOffered()) m_editor.showPlacementIcon();
    });
    // The letterhead entry goes right after the A4 bottom placement, the one placement that prints
    // under a letterhead page.
    if (info.placement == PrintPlacement::A4Bottom) {
      m_placementMenu
          ->addAction(tr("      Editer le texte riche d'entête"), this, &PrintCommands::editLetterhead)
          ->setObjectName(QStringLiteral("EditerEntete"));
    }
  }
  // The stored code is kept as a valid one from now on, so that closing writes it.
  m_settings.setInteger(Key::Orientation, placementCode(current));
  m_placementMenu->addSeparator();
  m_stubAction = m_placementMenu->addAction(tr("Inclure la souche haute"));
  m_stubAction->setObjectName(QStringLiteral("SoucheHaute"));
  m_stubAction->setCheckable(true);
  m_stubAction->setChecked(m_stub->stubIncluded());
  // The stub panel owns the choice; showStubIncluded keeps this check mark in step when the panel
  // changes it.
  connect(m_stubAction, &QAction::triggered, this, [this](bool on) { m_stub->setStubIncluded(on); });
  m_placementMenu->addSeparator();
  QAction *preview =
      m_placementMenu->addAction(tr("Aperçu avant impression"), this, &PrintCommands::previewCheque);
  // untranslated: object name
  preview->setObjectName(QStringLiteral("AperçuImpression"));
}

void PrintCommands::addCommands(QToolBar *toolBar, QMenu *optionsMenu) {
  buildPlacementMenu();
  auto *button = new QToolButton(toolBar);
  button->setObjectName(QStringLiteral("btnOrientation"));
  button->setText(tr("Orientation"));
  button->setToolTip(tr("Orientation d'impression       CTRL + O"));
  connect(button, &QToolButton::clicked, this, &PrintCommands::popupAtPointer);
  toolBar->addWidget(button);
  // Ctrl+O opens the same menu as the tool button, at the same offset from the pointer.
  auto *shortcut = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_O), m_window);
  connect(shortcut, &QShortcut::activated, this, &PrintCommands::popupAtPointer);

  // A right click on the print button and on the placement pictures opens the same menu.
  connect(&m_face.events(), &ChequeFaceEvents::placementMenuRequested, this,
          [this](const QPoint &globalPos) { m_placementMenu->popup(globalPos); });

  connect(&m_face.events(), &ChequeFaceEvents::printRequested, this, &PrintCommands::printCommand);
  auto *print = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_P), m_window);
  // Ctrl+P prints only when the cheque face is showing and offers printing; with the face hidden
  // the window is told through printKeyOffFront instead.
  connect(print, &QShortcut::activated, this, [this] {
    if (m_face.widget()->isHidden()) {
      emit printKeyOffFront();
    } else if (m_face.printOffered()) {
      printCommand();
    }
  });

  m_printerButton = new QToolButton(toolBar);
  m_printerButton->setObjectName(QStringLiteral("btnImprimantes"));
  m_printerButton->setText(tr("Imprimantes"));
  m_printerButton->setToolTip(tr("Imprimantes à mémoriser pour cette session      CTRL + I"));
  connect(m_printerButton, &QToolButton::clicked, this, &PrintCommands::choosePrinter);
  toolBar->addWidget(m_printerButton);
  auto *printers = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_I), m_window);
  connect(printers, &QShortcut::activated, this, &PrintCommands::choosePrinter);
  optionsMenu
      ->addAction(tr("Replacer le panneau de pré-impression"), this, &PrintCommands::restorePrePrintPanel)
      ->setObjectName(QStringLiteral("ReplacerPanneau"));
  optionsMenu->addAction(tr("Aperçu avant impression"), this, &PrintCommands::previewCheque);
  optionsMenu
      ->addAction(tr("Imprimer une page d'étalonnage du format"), this, &PrintCommands::printCalibration)
      ->setObjectName(QStringLiteral("ItemEtalonnage"));
}

// The menu opens 100 pixels left of and 27 pixels below the pointer.
void PrintCommands::popupAtPointer() {
  m_placementMenu->popup(QCursor::pos() + QPoint(-100, 27));
}

void PrintCommands::showStubIncluded(bool included) {
  // Guards against a call made before the menu is built.
  if (m_stubAction) m_stubAction->setChecked(included);
}

// The editor's draft is updated in place with the current format and both stub lines, so every
// later print or preview reads the same values from it.
ChequePrint PrintCommands::chequePage() {
  ChequeDraft &draft = m_editor.draft();
  draft.format = m_formats.currentFormat();
  draft.stubLine1 = m_stub->line1();
  draft.stubLine2 = m_stub->line2();
  return m_road.page(draft, m_editor.interfaceReady());
}

// m_printing blocks a second print while one runs, for instance when the pointer or Ctrl+P acts
// during the processEvents calls made by the cancel check.
void PrintCommands::printCommand() {
  if (m_printing) return;
  const PrintRoute route =
      choosePrintRoute([this] { m_editor.validateCheque(); }, m_services.folders.settingsFile());
  // The route's sound or message is given before the print offer is checked, so the user hears why
  // a cheque does not print.
  tellUser(printRouteSound(route, m_settings.boolean(Key::Wav)), *m_services.prompts, *m_services.sounds);
  // The validation withdraws the print button when the cheque cannot be printed.
  if (!m_face.printOffered()) return;
  if (route == PrintRoute::Panel) {
    settlePrinters();  // the panel names the printer
    m_services.sounds->beep(Beep::Question);
    // Declining leaves the draft untouched and puts focus back on the amount; accepting copies the
    // panel's journal line into the draft before the page is printed.
    const bool yes =
        prePrintPanel()->ask(panelPrinterLabel(), m_face.widget()->palette().color(QPalette::Window));
    if (!yes) {
      m_face.focusAmount();
      return;
    }
    m_editor.draft().journalLine = m_panel->journalLine();
  }
  printPage();
}

// The same steps as printCommand without the pre-print panel: the cheque prints as soon as
// validation leaves the print button offered.
void PrintCommands::printCheque() {
  if (m_printing) return;
  const PrintRoute route =
      choosePrintRoute([this] { m_editor.validateCheque(); }, m_services.folders.settingsFile());
  tellUser(printRouteSound(route, m_settings.boolean(Key::Wav)), *m_services.prompts, *m_services.sounds);
  if (m_face.printOffered()) printPage();
}

void PrintCommands::printPage() {
  const PrintTarget target = printTarget();
  report(printPageTo(target), target);
}

// The question before a page goes to a printer that holds its jobs.
Confirm PrintCommands::holdingPrinterQuestion() {
  // A question set on this object replaces the usual beep and confirmation, for instance in tests.
  if (m_printOnHoldingPrinter) return m_printOnHoldingPrinter;
  return [this](const QString &title, const QString &question) {
    m_services.sounds->beep(Beep::Question);
    return m_services.prompts->confirm(title, question);
  };
}

// A printer target gets a device bound to the print queue, so the job it sends can be followed;
// any other target, such as a PDF file, gets a device made from the target alone.
PrintOutcome PrintCommands::printPageTo(const PrintTarget &target) {
  std::unique_ptr<QtPageDevice> device = target.kind == PrintTarget::Kind::Printer
                                             ? QtPageDevice::forPrinter(target.printerName, m_queue)
                                             : QtPageDevice::forTarget(target);
  PrintControl control;
  control.printWithoutMissing =
      m_printWithoutMissing ? m_printWithoutMissing : confirmThrough(*m_services.prompts);
  control.printOnHoldingPrinter = holdingPrinterQuestion();
  RecordedCheque record;
  // record is a local captured by reference, and it is only used while m_road.print runs below;
  // followPrintedCheque then keeps its own copy.
  control.record = [this, &record](ChequeDraft &printed) {
    const ToldResult recorded =
        ChequeRecorder(m_settings, m_services.folders, *m_services.clock).record(printed, &record);
    tellUser(recorded.messages, *m_services.prompts, *m_services.sounds);
    return recorded.ok;
  };
  // processEvents lets the event filter see a pending Escape before m_cancelRequested is read; the
  // road calls this while it prints.
  control.cancelRequested = [this] {
    QApplication::processEvents();
    return m_cancelRequested;
  };
  // As at start, the next cheque's figures replace the amount printed.
  control.focusAmount = [this] { m_editor.focusAmount(); };
  m_printing = true;
  m_cancelRequested = false;
  // The page is built before the account is loaded into the draft.
  const ChequePrint cheque = chequePage();
  ChequeDraft &draft = m_editor.draft();
  // The account selection is read from the settings just before printing and written back just
  // after, so the numbering the road advances is kept even when the print fails.
  draft.account = AccountSelection::fromSettings(m_settings);
  // printed holds the draft as it was before the road changed it; printAgain later prints this
  // copy.
  const ChequeDraft printed = draft;
  PrintOutcome outcome = m_road.print(draft, cheque, *device, control);
  draft.account.toSettings(m_settings);
  m_printing = false;
  emit accountsChanged();
  // Only a printed page whose job really reached the queue is followed; any other outcome is left
  // to report.
  if (outcome.status == PrintOutcome::Status::Printed && device->sentJob().sent())
    followPrintedCheque(device->sentJob(), record, cheque, printed);
  return outcome;
}

void PrintCommands::followPrintedCheque(const JobTicket &job, const RecordedCheque &record,
                                        const ChequePrint &page, const ChequeDraft &draft) {
  // The sent cheque is stored before following starts, so jobFailed can find it by its ticket.
  m_sent.push_back({job, record, page, draft});
  m_jobs->follow(job);
}

// The print system is not waited on: a job is dropped on a thread of the pool.
void PrintCommands::cancelJobApart(const JobTicket &job) {
  // The queue's shared pointer is copied into the task, so the queue lives until the cancel ends
  // even if this object is gone.
  QThreadPool::globalInstance()->start([queue = m_queue, job] { queue->cancelJob(job); });
}

// A failure for a job not found in m_sent, such as one already handled, is ignored.
void PrintCommands::jobFailed(const JobTicket &job, const JobState &state) {
  const auto found =
      std::find_if(m_sent.begin(), m_sent.end(), [&job](const SentCheque &sent) { return sent.job == job; });
  if (found == m_sent.end()) return;
  // The entry leaves m_sent before any question, so a second failure signal for the same job finds
  // nothing.
  SentCheque sent = std::move(*found);
  m_sent.erase(found);
  ++m_failedJobs;
  // A stopped job would still print once its printer starts again.
  if (!state.ended()) cancelJobApart(job);
  // Printing again is the answer offered first after a job that failed in the queue.
  askAboutFailedCheque(std::move(sent), PrintQueueTexts::jobFailedText(job, state), PromptAnswer::Yes);
}

// Print again or take back; after a print again that could not even be sent,
// taking back is offered first.
void PrintCommands::askAboutFailedCheque(SentCheque sent, const QString &failure, PromptAnswer offered) {
  // The cheque number in the question is the one the journal recorded, and printing again keeps
  // it.
  m_services.sounds->beep(Beep::Exclamation);
  const QString question =
      failure + QStringLiteral("\r\n\r\n") +
      tr("Oui : l'imprimer de nouveau sous le même numéro (n° %1).\r\n"
         "Non : reprendre le chèque (son écriture est retirée du journal et son numéro remis).")
          .arg(sent.record.printed.chequeNumber);
  const PromptAnswer answer = m_services.prompts->message(tr("Chèque non imprimé"), question,
                                                          PromptIcon::Warning, PromptButtons::YesNo, offered);
  // Yes and No lead to printAgain or takeBack; between them the cheque is printed again until sent
  // or taken back.
  if (answer == PromptAnswer::Yes) {
    printAgain(std::move(sent));
  } else {
    takeBack(sent);
  }
}

// The same page to the same printer; the journal keeps its one entry and the number stays.
void PrintCommands::printAgain(SentCheque sent) {
  // The device targets the printer the failed job went to, not the printer in use now.
  std::unique_ptr<QtPageDevice> device = QtPageDevice::forPrinter(sent.job.printer, m_queue);
  PrintControl control;
  control.printOnHoldingPrinter = holdingPrinterQuestion();
  // The signature left out at the first print is left out again.
  control.printWithoutMissing = [](const QString &, const QString &) { return true; };
  // sent.draft and sent.page are the values kept at the first print, so the reprint shows the same
  // number and amounts.
  const PrintOutcome outcome = m_road.print(sent.draft, sent.page, *device, control);
  if (outcome.status == PrintOutcome::Status::Printed && device->sentJob().sent()) {
    // The new ticket replaces the failed one, so a later failure of the reprint is found in
    // m_sent.
    sent.job = device->sentJob();
    m_sent.push_back(std::move(sent));
    m_jobs->follow(m_sent.back().job);
    return;
  }
  // Not sent again: the cheque is still to be printed or taken back.
  const QString failure =
      outcome.message.isEmpty() ? tr("Le chèque n'a pas été envoyé de nouveau.") : outcome.message;
  // No is offered first here, as printing again just failed to send.
  askAboutFailedCheque(std::move(sent), failure, PromptAnswer::No);
}

// The account selection is read fresh from the settings, since other cheques may have been printed
// since this one.
void PrintCommands::takeBack(const SentCheque &sent) {
  AccountSelection current = AccountSelection::fromSettings(m_settings);
  const ToldResult taken = takeBackRecord(sent.record, current, m_services.folders.settingsFile());
  // Only a successful take-back is saved and copied into the editor's draft; messages are told in
  // both cases.
  if (taken.ok) {
    current.toSettings(m_settings);
    m_editor.draft().account = current;
    emit accountsChanged();
  }
  tellUser(taken.messages, *m_services.prompts, *m_services.sounds);
}

// The calibration page of the current format, with the placement, offsets and
// stub of the settings; nothing is journalled.
void PrintCommands::printCalibration() {
  // Without a current format the format chooser is asked for and nothing prints.
  const std::optional<FormatId> id = m_formats.currentFormat();
  if (!id) {
    emit formatChooserRequested();
    return;
  }
  printCalibrationWith(*id, chequePage().layout);
}

// The layout is passed in so a caller can print the calibration page with a layout other than the
// current page's.
void PrintCommands::printCalibrationWith(FormatId id, const FormatLayout &layout) {
  const PdfDocument document =
      PdfDocument::calibrationPage(displayName(id, AdaptableLabels::fromSettings(m_settings)));
  const PrintTarget target = printTarget(document);
  std::unique_ptr<QtPageDevice> device = QtPageDevice::forTarget(target);
  ChequePrint page = chequePage();
  page.layout = layout;
  report(printCalibrationPage(id, page, *device), target, document);
}

// With no printer, a PDF file on the desktop, made when missing, or else in the user folder.
PrintTarget PrintCommands::printTarget(const PdfDocument &document) {
  // Waits up to three seconds for the printer lookup, so the target uses the looked-up printer
  // rather than the remembered name when the system answers.
  settlePrinters();
  const Folders &folders = m_services.folders;
  const QDateTime now = m_services.clock->now();
  PrintTarget target = systemPrintTarget(m_printer, folders.desktop, now);
  if (target.kind != PrintTarget::Kind::PdfFile) return target;
  // When the desktop or user folder comes back empty, the folder of the path systemPrintTarget
  // chose is kept, and only the file name is made again.
  QString folder = folders.desktopOrUser();
  if (folder.isEmpty()) folder = QFileInfo(target.pdfPath).absolutePath();
  target.pdfPath = QDir(folder).filePath(pdfFileNameFor(folder, now, document));
  return target;
}

// Only printed PDF files, cancels and print failures are told here; the other outcomes have been
// told already, or need no message.
void PrintCommands::report(const PrintOutcome &outcome, const PrintTarget &target,
                           const PdfDocument &document) {
  switch (outcome.status) {
    case PrintOutcome::Status::Printed:
      if (target.kind == PrintTarget::Kind::PdfFile) {
        // The notice says whether the file landed on the desktop or fell back to the user folder.
        const bool onDesktop = QFileInfo(target.pdfPath).absolutePath() ==
                               QFileInfo(m_services.folders.desktop).absoluteFilePath();
        m_services.prompts->information(
            QStringLiteral("Ondrevo"),
            onDesktop ? pdfNoticeText(target.pdfPath, document)
                      : pdfInUserFolderNoticeText(target.pdfPath, m_services.folders.desktop, document));
      }
      break;
    case PrintOutcome::Status::Cancelled:
      m_services.prompts->information(QStringLiteral("Ondrevo"), printCancelledText());
      break;
    case PrintOutcome::Status::PrintFailed:
      m_services.prompts->error(QStringLiteral("Ondrevo"), outcome.message);
      break;
    case PrintOutcome::Status::JournalFailed:  // the journal has said why
    case PrintOutcome::Status::Declined:       // the user chose not to print
    case PrintOutcome::Status::NothingToPrint:
      break;
  }
}

// Escape during a print job cancels it.
bool PrintCommands::eventFilter(QObject *watched, QEvent *event) {
  // The key is swallowed only during a print; at any other time every event passes on to the usual
  // handling.
  if (m_printing && event->type() == QEvent::KeyPress &&
      static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape) {
    m_cancelRequested = true;
    return true;
  }
  return QObject::eventFilter(watched, event);
}

void PrintCommands::previewCheque() {
  if (!m_formats.currentFormat()) {
    emit formatChooserRequested();
    return;
  }
  // The preview printer is A4 at 600 dpi; its orientation is set from the cheque's placement once
  // the extras are accepted.
  QPrinter printer(QPrinter::HighResolution);
  printer.setResolution(600);
  printer.setPageSize(QPageSize(QPageSize::A4));
  const ChequePrint cheque = chequePage();
  {
    // The preview device lives only within this block, made to check the page extras before any
    // dialog opens; a refusal is shown and no preview follows.
    const PageExtras extras = m_road.extras(cheque, *QtPageDevice::forPreview(&printer));
    if (!extras.refusal.isEmpty()) {
      m_services.prompts->error(QStringLiteral("Ondrevo"), extras.refusal);
      return;
    }
  }
  printer.setPageOrientation(pageOrientation(cheque.placement) == PageOrientation::Landscape
                                 ? QPageLayout::Landscape
                                 : QPageLayout::Portrait);
  QPrintPreviewDialog dialog(&printer, m_window);
  dialog.setWindowTitle(tr("Aperçu avant impression"));
  namePreviewParts(dialog);
  // Placed by us, whole on the screen: a window manager's place may cut its tool bar.
  new CentredOnShow(&dialog, m_window);
  // The cheque is captured by value and the draft copied on each paint, so repainting the preview
  // never changes the editor's draft.
  connect(&dialog, &QPrintPreviewDialog::paintRequested, this, [this, cheque](QPrinter *target) {
    std::unique_ptr<QtPageDevice> device = QtPageDevice::forPreview(target);
    ChequeDraft draft = m_editor.draft();
    // The preview shows the page as it would print without the missing
    // pictures; what cannot be drawn was said before the dialog opened.
    PrintControl control;
    // Missing pictures are passed over without a question, since each repaint would ask again.
    control.printWithoutMissing = [](const QString &, const QString &) { return true; };
    [[maybe_unused]] const PrintOutcome outcome = m_road.print(draft, cheque, *device, control);
  });
  dialog.exec();
}

// Qt's preview leaves its page field and its tools' overflow button unnamed.
void PrintCommands::namePreviewParts(QPrintPreviewDialog &dialog) {
  // Line edits inside a combo box are the combo's own editors and are left unnamed; any edit with
  // a name already keeps it.
  for (QLineEdit *edit : dialog.findChildren<QLineEdit *>()) {
    if (edit->accessibleName().isEmpty() && !qobject_cast<QComboBox *>(edit->parentWidget()))
      edit->setAccessibleName(tr("Numéro de page"));
  }
  nameToolBarOverflow(&dialog);
}

// Ends a start lookup still running, so its process does not outlive this object.
PrintCommands::~PrintCommands() {
  dropStartLookup();
}

// The start lookup given up: its process ends now, unheard.
void PrintCommands::dropStartLookup() {
  if (!m_startLookup) return;
  // Disconnecting first keeps the finished handler from running on the killed process and deleting
  // it a second time.
  m_startLookup->disconnect(this);
  m_startLookup->kill();
  // Waits at most one second for the process to end before it is deleted.
  m_startLookup->waitForFinished(1000);
  delete std::exchange(m_startLookup, nullptr);
}

// The shared pointer does not own the system: its deleter does nothing, so the caller must keep it
// alive as long as this object uses it.
void PrintCommands::setPrinterSystem(const PrinterSystem *printers) {
  dropStartLookup();
  // Facts from the previous system are dropped, so settlePrinters asks the new one;
  // m_systemPrinters false keeps the command-line lookup from starting.
  m_facts.reset();
  m_printers = std::shared_ptr<const PrinterSystem>(printers, [](const PrinterSystem *) {});  // the caller's
  m_systemPrinters = false;
}

void PrintCommands::askPrinters(const std::optional<ListedPrinters> &listed) {
  // The remembered printer is read from the settings on each call; with a listing given, the
  // lookup uses it in place of its own.
  m_lookup->ask(m_printers, RememberedPrinter::fromSettings(m_settings), listed);
}

// Any start lookup is dropped so the answer comes from the system in use now, then waited for.
void PrintCommands::selectRememberedPrinter() {
  dropStartLookup();
  askPrinters();
  settlePrinters();
}

void PrintCommands::lookUpPrintersAtStart() {
  const QString cli = QCoreApplication::applicationDirPath() + QStringLiteral("/ondrevo-cli");
  // The separate process is used only when the services ask for it, the platform printer system is
  // in use and the command-line program sits next to the application and is executable; otherwise
  // the lookup asks the system directly.
  if (!m_services.printersAskedApart || !m_systemPrinters || !QFileInfo(cli).isExecutable()) {
    askPrinters();
    return;
  }
  m_startLookup = new QProcess(this);
  m_startLookup->setProgram(cli);
  // untranslated: command word
  m_startLookup->setArguments({QStringLiteral("imprimantes")});
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  // The offscreen platform lets the child start without a display connection; its error output is
  // discarded.
  environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  m_startLookup->setProcessEnvironment(environment);
  m_startLookup->setStandardErrorFile(QProcess::nullDevice());
  connect(m_startLookup, &QProcess::finished, this, [this] {
    // m_startLookup is cleared first, so settlePrinters and dropStartLookup no longer see a
    // process that has ended.
    QProcess *done = std::exchange(m_startLookup, nullptr);
    done->deleteLater();
    // Only a normal exit with code 0 has its output parsed as a printer listing; any other end
    // falls back to asking directly.
    if (done->exitStatus() == QProcess::NormalExit && done->exitCode() == 0) {
      askPrinters(parsePrintersListing(QString::fromUtf8(done->readAllStandardOutput())));
    } else {
      askPrinters();
    }
  });
  connect(m_startLookup, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
    // Other errors are followed by finished, which handles them; a process that fails to start
    // emits no finished, so it is cleaned up here.
    if (error != QProcess::FailedToStart) return;
    std::exchange(m_startLookup, nullptr)->deleteLater();
    askPrinters();
  });
  m_startLookup->start();
}

// What cannot go on without the printer waits for it a moment at most: a
// print system that does not answer leaves the remembered name in use.
bool PrintCommands::settlePrinters() {
  // With a start lookup still running, it is dropped and the system asked here; without facts and
  // with no question pending, a question is asked now.
  constexpr int kPrinterWaitMilliseconds = 3000;
  if (m_startLookup) {
    dropStartLookup();
    askPrinters();
  } else if (!m_facts && !m_lookup->pending()) {
    askPrinters();
  }
  // True only when the lookup answered within the wait and facts are held; otherwise callers go on
  // with the remembered name.
  return m_lookup->waitForAnswer(kPrinterWaitMilliseconds) && m_facts.has_value();
}

void PrintCommands::takePrinterFacts(const PrinterFacts &facts) {
  m_facts = facts;
  // The printer in use becomes the name the lookup chose, which may differ from the remembered
  // one.
  m_printer = facts.use.name;
  // An older settings file remembers the printer by its position only: its
  // name is kept at once, so that a printer added before it changes nothing.
  if (facts.foundByPositionOnly()) rememberPrinterName(facts.use.name);
  if (!facts.use.notice.isEmpty())
    m_services.prompts->notice(QStringLiteral("Ondrevo"), facts.use.notice, 5000);
  updatePrinterHints();
  emit printerChanged();
}

// Only this one key is written to the settings file; a failed close is shown as an error.
void PrintCommands::rememberPrinterName(const QString &name) {
  m_settings.setText(Key::PrinterName, name);
  SettingsStore store(m_services.folders.settingsFile());
  m_settings.writeKey(store, Key::PrinterName);
  if (!store.close()) m_services.prompts->error(QStringLiteral("Ondrevo"), store.error());
}

void PrintCommands::choosePrinter() {
  // When the print system stays silent, no dialog opens and a notice says why.
  if (!settlePrinters()) {
    m_services.prompts->notice(QStringLiteral("Ondrevo"), printSystemSilentText(), 5000);
    return;
  }
  // Opening the choice remembers the printer in use when none is remembered yet.
  const QStringList names = m_facts->names;
  // The position is looked up in the same names list that is passed to rememberPrinterAt.
  if (m_settings.text(Key::PrinterName).isEmpty() && names.contains(m_printer)) {
    rememberPrinterAt(names, int(names.indexOf(m_printer))).toSettings(m_settings);
  }
  PrinterDialog::Ports ports{m_printers.get(), m_services.prompts, m_services.sounds, m_services.shell};
  PrinterDialog dialog(ports, m_printer, m_lastCheckedPrinter, m_window);
  // The list is captured by value, so a later answer that replaces m_facts does not change the
  // positions the dialog gives.
  connect(&dialog, &PrinterDialog::printerChosen, this, [this, names](const QString &name, int position) {
    m_printer = name;
    rememberPrinterAt(names, position).toSettings(m_settings);
    updatePrinterHints();
    // Its resolution comes from the print system, off this thread.
    askPrinters(ListedPrinters{names, m_facts->defaultName});
    emit printerChanged();
  });
  dialog.exec();
}

bool PrintCommands::printerKnown() const {
  // A pending lookup makes the held facts stale, so the search label is shown meanwhile.
  return m_facts && !m_lookup->pending();
}

// An empty printer name means no printer is in use, so the panel says the cheque goes to a PDF
// file.
QString PrintCommands::panelPrinterLabel() const {
  if (!printerKnown()) return printerSearchLabel();
  if (m_printer.isEmpty()) {
    return tr("Imprimante mémorisée : aucune, le chèque sera enregistré au format PDF");
  }
  return rememberedPrinterLabel(m_printer, m_facts->resolution);
}

QString PrintCommands::printerLine() const {
  if (!printerKnown()) return printerSearchLabel();
  // No printer: the cheque goes to a PDF file, at the resolution it is drawn at.
  if (m_printer.isEmpty()) return rememberedPrinterLabel(tr("fichier PDF"), QtPageDevice::kDefaultPdfDpi);
  return rememberedPrinterLabel(m_printer, m_facts->resolution);
}

QString PrintCommands::printerShownName() const {
  if (!m_printer.isEmpty()) return m_printer;
  return tr("un fichier PDF (aucune imprimante installée)");
}

void PrintCommands::updatePrinterHints() {
  // The tool button is checked because facts may be taken before it is made.
  if (m_printerButton) m_printerButton->setToolTip(printerButtonHint(printerShownName()));
  m_face.setPrintHint(printButtonHint(printerShownName()));
}

// Both flags are written false in the settings file, so the next print shows the pre-print panel
// again; the notice appears only when the file closed without error.
void PrintCommands::restorePrePrintPanel() {
  SettingsStore store(m_services.folders.settingsFile());
  AppSettings::storeBoolean(store, Key::DirectAccept, false);
  AppSettings::storeBoolean(store, Key::PanelShow, false);
  if (!store.close()) {
    m_services.prompts->error(QStringLiteral("Ondrevo"), store.error());
    return;
  }
  m_services.prompts->notice(tr("Gestion du panneau de pré-impression..."),
                             tr("\r\nCe panneau reviendra, lors de la prochaine impression."),
                             2010);  // 201 waits of 10 ms
}

// An existing letterhead file opens in its program; when none is found, the user is told which
// folder it belongs in.
void PrintCommands::editLetterhead() {
  const QString path = m_services.folders.inUser(letterheadFileName());
  if (QFileInfo::exists(path)) {
    if (!m_services.shell->openDocument(path))
      m_services.prompts->error(QStringLiteral("Ondrevo"), ShellTexts::noProgramFor(path));
    return;
  }
  m_services.sounds->beep(Beep::Information);
  m_services.prompts->information(QStringLiteral("Ondrevo"),
                                  letterheadMissingText(QFileInfo(m_services.folders.user).absolutePath()));
}
