// The bank-format side of the main window: selection, placing the face.
#include "formats/BankFormat.h"
#include "formats/ChequeFaceGeometry.h"
#include "journal/Accounts.h"
#include "journal/FormatNames.h"
#include "print/PrintPlacement.h"
#include "ui/formats/DefaultBankDialog.h"
#include "ui/main/ChequeFacePanel.h"
#include "ui/widgets/FieldEdit.h"
#include "ui/formats/FormatMenu.h"
#include "ui/main/MainWindow.h"
#include "ui/main/OptionsPanel.h"

#include <QCursor>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QToolBar>
#include <QToolButton>

#include <algorithm>

SelectionContext MainWindow::selectionContext() const {
  SelectionContext c;
  c.interfacePrete = m_interfacePrete;
  // The adjustment panel is taken to be open whenever the window is more than 500 pixels tall.
  c.adjustmentPanelOpen = height() > 500;
  c.labels = AdaptableLabels::fromSettings(m_settings);
  return c;
}

void MainWindow::finishStartUpFormat() {
  // CheckBqDefaut runs before the start-up selection is asked for.
  m_formats.CheckBqDefaut();
  if (const std::optional<FormatSelection> selection = m_formats.startUpSelection(selectionContext())) {
    applyFormatSelection(*selection);
  } else {
    m_formatMenu->setCurrent(m_formats.current());
    m_labelBqChoisie->setText(noFormatLabel());
    // The designed places of the fields, until a format is chosen.
    placeFace(faceGeometry(FormatId::BNP, FormatLayouts().layout(FormatId::BNP)));
    applyFaceFonts();
  }
}

void MainWindow::DispoInterface(FormatId id) { applyFormatSelection(m_formats.DispoInterface(id, selectionContext())); }

// Hides the print button and clears the three line-length labels; the beneficiary label is left
// alone. It then loads the account selection from the settings, lets SelectionFormatComptes update
// it for the new format's names, and writes it back. Last, it places the face.
void MainWindow::applyFormatSelection(const FormatSelection &selection) {
  HideBtnPrint();
  for (QLabel *label : {m_panel->control2->lblCTRL_L1, m_panel->control2->lblCTRL_L2, m_panel->control2->lblCTRL_L3}) {
    label->clear();
  }
  if (selection.accountReset) reenterBeneficiary();
  m_formatMenu->setCurrent(m_formats.current());
  m_labelBqChoisie->setText(selection.labelBqChoisie);
  AccountSelection accounts = AccountSelection::fromSettings(m_settings);
  SelectionFormatComptes(accounts, SettingsStore(m_services.folders.settingsFile()),
                         FormatNames::of(selection.format, AdaptableLabels::fromSettings(m_settings)),
                         selection.accountReset);
  accounts.toSettings(m_settings);
  // The accounts are shown again only when their view exists.
  if (m_accounts) showAccounts();
  SeeScreenLines();
}

void MainWindow::HideBtnPrint() {
  m_face->btnPrint->hide();
  for (QLabel *icon : m_face->placementIcons) icon->hide();
}

// Places every field of the face for the current format.
void MainWindow::SeeScreenLines() {
  // Without a current format, nothing is placed or refitted.
  const std::optional<FormatId> id = m_formats.currentFormat();
  if (!id) return;
  placeFace(faceGeometry(*id, m_layouts.layout(*id)));
  applyFaceFonts();
  // The third words line is kept visible only for the three-line Crédit Agricole format, and only
  // while it has text.
  m_face->Label10->setVisible(*id == FormatId::CreditAgricole3L && !m_face->Label10->text().isEmpty());
  fitWords();
}

void MainWindow::placeFace(const ChequeFaceGeometry &geometry) {
  for (const FacePosition &position : geometry.positions()) {
    // Positions whose object name matches no child widget are skipped silently.
    if (QWidget *widget = m_face->findChild<QWidget *>(position.objectName)) widget->move(position.topLeft);
  }
}

void MainWindow::buildFormatMenu() {
  m_formatMenu = new FormatMenu(this);
  // The label source reads the settings each time it is called, so later label changes appear in
  // the menu.
  m_formatMenu->setLabelSource([this] { return AdaptableLabels::fromSettings(m_settings); });
  connect(m_formatMenu, &FormatMenu::formatChosen, this, &MainWindow::DispoInterface);
  connect(m_formatMenu, &FormatMenu::homeChosen, this, &MainWindow::BqDefautClick);
  auto *button = new QToolButton(m_toolBar);
  button->setObjectName(QStringLiteral("btnChoixBanque"));
  button->setText(QStringLiteral("Banques"));
  button->setToolTip(QStringLiteral("Banques, formats bancaires       CTRL + B"));
  // The toolbar button opens the home-bank flow while home is current. Ctrl+B, set up below,
  // always pops up the format menu.
  connect(button, &QToolButton::clicked, this, [this] {
    if (m_formats.isHomeCurrent()) {
      BqDefautClick();
    } else {
      m_formatMenu->popup(FormatMenu::toolbarPopupPosition(QCursor::pos()));
    }
  });
  m_toolBar->addWidget(button);
  auto *shortcut = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_B), this);
  connect(shortcut, &QShortcut::activated, this,
          [this] { m_formatMenu->popup(FormatMenu::toolbarPopupPosition(QCursor::pos())); });
}

QMenu *MainWindow::formatMenu() const { return m_formatMenu; }

void MainWindow::BqDefautClick() {
  // The selector decides what happens. When the click is ignored, nothing changes on screen. The
  // default-bank dialog opens only when the selector asks for the chooser.
  const HomeSelection home = m_formats.BqDefautClick(*m_services.sounds);
  if (home.ignored) return;
  m_formatMenu->setCurrent(m_formats.current());
  m_labelBqChoisie->setText(home.labelBqChoisie);
  if (!home.openChooser) return;
  DefaultBankDialog::Hooks hooks;
  hooks.formatIsCurrent = [this] { return m_formats.currentFormat().has_value(); };
  hooks.openFormatMenu = [this] { m_formatMenu->popup(QCursor::pos()); };
  hooks.setChoixBanqueOuvert = [this](bool open) { m_formats.setChoixBanqueOuvert(open); };
  // When the dialog closes with the face visible, focus returns to the amount field with the caret
  // set to position 10.
  hooks.afterClose = [this] {
    if (m_face->isVisible()) {
      m_face->EditSaisieSomme->setFocus();
      m_face->EditSaisieSomme->setCursorPosition(10);
    }
  };
  DefaultBankDialog chooser(hooks, *m_services.sounds, this);
  chooser.exec();
}

void MainWindow::VisuOrientChq() {
  // The stored orientation code is turned into a placement index, and only the icon at that index
  // is shown. For example, a placement of 2 shows placementIcons[2] and hides the others. An index
  // past the end hides every icon.
  const auto placement = static_cast<size_t>(placementFromCode(m_settings.integer(Key::Orientation)));
  for (size_t i = 0; i < m_face->placementIcons.size(); ++i) m_face->placementIcons[i]->setVisible(i == placement);
}

// Step 10 of a selection, and after any font change: the configured fonts on the face's fields.
void MainWindow::applyFaceFonts() {
  // The words font goes to all three words lines, each resized to fit. The figures font goes to
  // the amount. The place and the date share one font.
  const FieldFonts fonts = GetFont(m_fonts);
  for (QLabel *label : {m_face->Label8, m_face->Label9, m_face->Label10}) {
    label->setFont(QtTextMeasure::toFont(fonts.words));
    label->adjustSize();
  }
  m_face->EditBeneficiaire->setFont(QtTextMeasure::toFont(fonts.beneficiary));
  m_face->EditSaisieSomme->setFont(QtTextMeasure::toFont(fonts.figures));
  m_face->EditLieu->setFont(QtTextMeasure::toFont(fonts.placeDate));
  m_face->EditDate->setFont(QtTextMeasure::toFont(fonts.placeDate));
}
