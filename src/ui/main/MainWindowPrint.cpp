// Printing from the main window: the placement menu, the print command, the preview.
#include "print/PrintJob.h"
#include "print/PrintTarget.h"
#include "ui/main/ChequeFacePanel.h"
#include "ui/widgets/FieldEdit.h"
#include "ui/main/MainWindow.h"
#include "qtdevice/QtPageDevice.h"
#include "ui/print/StubPanel.h"

#include <QActionGroup>
#include <QApplication>
#include <QCursor>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QShortcut>
#include <QToolBar>
#include <QToolButton>

// Each placement becomes a checkable action in one exclusive group, checked when it matches the
// stored code. Choosing one stores its code and, only while the print button shows, redraws
// through VisuOrientChq.
void MainWindow::buildPlacementMenu() {
  m_placementMenu = new QMenu(this);
  m_placementMenu->setObjectName(QStringLiteral("ppmOrientation"));
  auto *group = new QActionGroup(m_placementMenu);
  const PrintPlacement current = placementFromCode(m_settings.integer(Key::Orientation));
  for (const PlacementInfo &info : placements()) {
    QAction *action = m_placementMenu->addAction(QString::fromUtf16(info.caption));
    action->setObjectName(QString::fromUtf16(info.menuEntry));
    action->setCheckable(true);
    action->setChecked(info.placement == current);
    group->addAction(action);
    // The code is captured by value for each action, so every action keeps its own placement after
    // the loop ends.
    connect(action, &QAction::triggered, this, [this, code = info.code] {
      m_settings.setInteger(Key::Orientation, code);
      if (m_face->btnPrint->isVisible()) VisuOrientChq();
    });
  }
  // The stored code is kept as a valid one from now on, so that closing writes it.
  m_settings.setInteger(Key::Orientation, placementCode(current));
  m_placementMenu->addSeparator();
  m_stubAction = m_placementMenu->addAction(QStringLiteral("Inclure la souche haute"));
  m_stubAction->setObjectName(QStringLiteral("SoucheHaute"));
  m_stubAction->setCheckable(true);
  // m_stub is read here, so the stub panel must be built before this menu. The action forwards the
  // user's choice to the panel, and the panel's stubChanged hook, set in buildStubPanel, sets the
  // action back.
  m_stubAction->setChecked(m_stub->stubIncluded());
  connect(m_stubAction, &QAction::triggered, this, [this](bool on) { m_stub->setStubIncluded(on); });
  m_placementMenu->addSeparator();
  m_placementMenu->addAction(QStringLiteral("Aperçu avant impression"), this, &MainWindow::previewCheque)
      ->setObjectName(QStringLiteral("AperçuImpression"));

  auto *button = new QToolButton(m_toolBar);
  button->setObjectName(QStringLiteral("btnOrientation"));
  button->setText(QStringLiteral("Orientation"));
  button->setToolTip(QStringLiteral("Orientation d'impression       CTRL + O"));
  // The toolbar button and Ctrl+O open the menu at the pointer, while the right clicks set up
  // below open it where the click happened.
  connect(button, &QToolButton::clicked, this, [this] { popupAtPointer(m_placementMenu); });
  m_toolBar->addWidget(button);
  auto *shortcut = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_O), this);
  connect(shortcut, &QShortcut::activated, this, [this] { popupAtPointer(m_placementMenu); });

  // A right click on the print button and on the placement pictures opens the same menu.
  QList<QWidget *> targets{m_face->btnPrint};
  for (QLabel *icon : m_face->placementIcons) targets.append(icon);
  for (QWidget *target : targets) {
    target->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(target, &QWidget::customContextMenuRequested, this,
            [this, target](const QPoint &pos) { m_placementMenu->popup(target->mapToGlobal(pos)); });
  }

  connect(m_face->btnPrint, &QPushButton::clicked, this, &MainWindow::PrintChequeCondition);
  auto *print = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_P), this);
  // Ctrl+P prints only while the face and its print button show, matching when the button itself
  // can be clicked.
  connect(print, &QShortcut::activated, this, [this] {
    if (m_face->isVisible() && m_face->btnPrint->isVisible()) PrintChequeCondition();
  });
  m_optionsMenu->addAction(QStringLiteral("Aperçu avant impression"), this, &MainWindow::previewCheque);
}

// The page of the cheque on the face, the stub's lines included.
ChequePrint MainWindow::chequePage() {
  // Writes the current format and the stub's two lines into m_draft before asking for the page.
  // The member draft is therefore updated as a side effect of both printing and previewing.
  m_draft.format = m_formats.currentFormat();
  m_draft.stubLine1 = m_stub->line1();
  m_draft.stubLine2 = m_stub->line2();
  return m_road.page(m_draft, m_interfacePrete);
}

// The print command: validate once more, then print at once.
void MainWindow::PrintChequeCondition() {
  // Guards against a second start: cancelRequested pumps events during the job, so another click
  // or Ctrl+P can arrive while this one runs.
  if (m_printing) return;
  ::PrintChequeCondition([this] { Convertir(); }, m_services.folders.settingsFile(), *m_services.sounds,
                         m_settings.boolean(Key::Wav));
  // The validation withdraws the print button when the cheque cannot be printed.
  if (!m_face->btnPrint->isVisible()) return;
  const PrintTarget target = systemPrintTarget(QString(), m_services.folders.desktop, m_services.clock->now());
  std::unique_ptr<QtPageDevice> device = QtPageDevice::forTarget(target);
  PrintControl control;
  control.record = true;
  // Pumping events lets an Escape key reach eventFilter, which sets m_printCancel; the job reads
  // that flag through this callback.
  control.cancelRequested = [this] {
    QApplication::processEvents();
    return m_printCancel;
  };
  control.focusAmount = [this] { m_face->EditSaisieSomme->setFocus(); };
  m_printing = true;
  // Cleared before each job, so an Escape pressed during an earlier job does not cancel this one.
  m_printCancel = false;
  const ChequePrint page = chequePage();
  // The account selection is loaded into the draft for the print. Whatever the print leaves in it
  // is saved back to the settings and shown on the band.
  m_draft.account = AccountSelection::fromSettings(m_settings);
  const PrintOutcome outcome = m_road.print(m_draft, page, *device, control);
  m_draft.account.toSettings(m_settings);
  showAccounts();
  // Cleared before the report, so an Escape in the message box is no longer taken as a cancel.
  m_printing = false;
  reportPrint(outcome, target);
}

// A print to a PDF file tells where the file went. Other printed targets and NothingToPrint say
// nothing, and both failure kinds show the outcome's own message as an error.
void MainWindow::reportPrint(const PrintOutcome &outcome, const PrintTarget &target) {
  switch (outcome.status) {
    case PrintOutcome::Status::Printed:
      if (target.kind == PrintTarget::Kind::PdfFile) {
        m_services.prompts->information(QStringLiteral("Ondrevo"), pdfNoticeText(target.pdfPath));
      }
      break;
    case PrintOutcome::Status::Cancelled:
      m_services.prompts->information(QStringLiteral("Ondrevo"), printCancelledText());
      break;
    case PrintOutcome::Status::PrintFailed:
    case PrintOutcome::Status::JournalFailed:
      m_services.prompts->error(QStringLiteral("Ondrevo"), outcome.message);
      break;
    case PrintOutcome::Status::NothingToPrint:
      break;
  }
}

// Escape during a print job cancels it.
bool MainWindow::eventFilter(QObject *watched, QEvent *event) {
  // Acts only while a job runs: the Escape is swallowed and only raises the flag. Every other
  // event goes to the base filter.
  if (m_printing && event->type() == QEvent::KeyPress &&
      static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape) {
    m_printCancel = true;
    return true;
  }
  return QMainWindow::eventFilter(watched, event);
}

// The exact page the print command would send, drawn by the same page job;
// nothing is journalled and no number advances.
void MainWindow::previewCheque() {
  // Without a chosen format there is nothing to lay out, so BqDefautClick runs instead.
  if (!m_formats.currentFormat()) {
    BqDefautClick();
    return;
  }
  QPrinter printer(QPrinter::HighResolution);
  printer.setResolution(600);
  printer.setPageSize(QPageSize(QPageSize::A4));
  const ChequePrint cheque = chequePage();
  // The preview page is A4 at 600 dpi, turned to landscape or portrait from the page orientation
  // of the cheque's placement.
  printer.setPageOrientation(pageOrientation(cheque.placement) == PageOrientation::Landscape ? QPageLayout::Landscape
                                                                                              : QPageLayout::Portrait);
  QPrintPreviewDialog dialog(&printer, this);
  dialog.setWindowTitle(QStringLiteral("Aperçu avant impression"));
  connect(&dialog, &QPrintPreviewDialog::paintRequested, this, [this, cheque](QPrinter *target) {
    std::unique_ptr<QtPageDevice> device = QtPageDevice::forPreview(target);
    // Each paint request prints a fresh copy of m_draft with a default PrintControl. Repeated
    // paint requests therefore start from the same draft and leave the member untouched.
    ChequeDraft draft = m_draft;
    (void)m_road.print(draft, cheque, *device, PrintControl{});
  });
  dialog.exec();
}
