/*
 * Links the bank format choice to the face and the settings. The formats menu, the two name
 * labels, the "Banques" button and Ctrl+B lead to select or chooseDefaultBank. A selection from
 * FormatSelector goes through applySelection, which withdraws the print offer, clears the line
 * lengths, updates the menu and name, selects the format's accounts again in the settings and
 * finally places the fields. placeFields puts each field at the format's layout position, then
 * applies the fonts and the line count before the words are fitted again.
 */
#include "ui/main/FormatCommands.h"

#include <QBoxLayout>
#include <QCursor>
#include <QLabel>
#include <QShortcut>
#include <QToolBar>
#include <QToolButton>

#include "formats/BankFormat.h"
#include "formats/ChequeFaceGeometry.h"
#include "formats/FormatLayouts.h"
#include "formats/FormatSelection.h"
#include "journal/Accounts.h"
#include "journal/FormatNames.h"
#include "qtdevice/QtTextMeasure.h"
#include "settings/AppSettings.h"
#include "ui/formats/BanknoteIcon.h"
#include "ui/formats/DefaultBankDialog.h"
#include "ui/formats/FormatMenu.h"
#include "ui/main/ChequeEditor.h"
#include "ui/main/ChequeFaceView.h"
#include "ui/platform/TellUser.h"
#include "ui/widgets/ClickableLabel.h"
#include "ui/widgets/FieldEdit.h"

FormatCommands::FormatCommands(AppSettings &settings, const MainWindowServices &services,
                               FormatSelector &formats, const FormatLayouts &layouts, FrontFaceFonts &fonts,
                               ChequeEditor &editor, ChequeFaceView &face, QToolBar *toolBar,
                               QBoxLayout *nameBand, PanelQueries panel, QWidget *window)
    : QObject(window),
      m_settings(settings),
      m_services(services),
      m_formats(formats),
      m_layouts(layouts),
      m_fonts(fonts),
      m_editor(editor),
      m_face(face),
      m_window(window),
      m_panel(std::move(panel)),
      m_menu(new FormatMenu(window)),
      m_caption(new ClickableLabel(tr("Format en cours "))),
      m_currentLabel(new ClickableLabel(noFormatLabel())) {
  // The menu asks for the labels each time it needs them, so it sees the adjustment panel's
  // current ones.
  m_menu->setLabelSource([this] { return labels(); });
  connect(m_menu, &FormatMenu::formatChosen, this, &FormatCommands::select);
  connect(m_menu, &FormatMenu::homeChosen, this, &FormatCommands::chooseDefaultBank);
  // Both the caption and the format's name open the same menu at the mouse.
  for (ClickableLabel *label : {m_caption, m_currentLabel}) {
    connect(label, &ClickableLabel::clicked, this, [this] { m_menu->popup(QCursor::pos()); });
  }
  m_currentLabel->setObjectName(QStringLiteral("LabelBqChoisie"));
  m_currentLabel->setToolTip(tr("Choix d'un format bancaire"));
  QFont bold = m_currentLabel->font();
  bold.setBold(true);
  m_currentLabel->setFont(bold);
  addCommands(toolBar);
  if (nameBand) {
    nameBand->insertWidget(0, m_caption);
    nameBand->insertWidget(1, m_currentLabel, 1);
  }
}

void FormatCommands::setBankChoiceEnabled(bool enabled) {
  m_bankButton->setEnabled(enabled);
}

void FormatCommands::showCurrentFormatName(const QString &name) {
  m_currentLabel->setText(name);
}

void FormatCommands::addCommands(QToolBar *toolBar) {
  auto *button = new QToolButton(toolBar);
  button->setObjectName(QStringLiteral("btnChoixBanque"));
  button->setText(tr("Banques"));
  // The messages that send the user here name the "billet vert".
  button->setIcon(banknoteIcon());
  button->setToolButtonStyle(Qt::ToolButtonIconOnly);
  button->setToolTip(tr("Banques, formats bancaires       CTRL + B"));
  // While the home format is current the button opens the default bank chooser instead of the
  // menu; Ctrl+B below always opens the menu.
  connect(button, &QToolButton::clicked, this, [this] {
    if (m_formats.isHomeCurrent()) {
      chooseDefaultBank();
    } else {
      m_menu->popup(FormatMenu::toolbarPopupPosition(QCursor::pos()));
    }
  });
  toolBar->addWidget(button);
  auto *shortcut = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_B), m_window);
  connect(shortcut, &QShortcut::activated, this,
          [this] { m_menu->popup(FormatMenu::toolbarPopupPosition(QCursor::pos())); });
  // Kept for setBankChoiceEnabled; set during construction, so it is not null afterwards.
  m_bankButton = button;
}

AdaptableLabels FormatCommands::labels() const {
  // Without a labels query, as before the adjustment panel is built, the stored labels are used.
  return m_panel.labels ? m_panel.labels() : AdaptableLabels::fromSettings(m_settings);
}

SelectionContext FormatCommands::selectionContext() const {
  SelectionContext c;
  c.interfaceReady = m_editor.interfaceReady();
  // A missing isOpen query counts as a closed panel.
  c.adjustmentPanelOpen = m_panel.isOpen && m_panel.isOpen();
  c.labels = labels();
  return c;
}

void FormatCommands::finishStartUp() {
  m_formats.homeWhenNoneChosen();
  if (const std::optional<FormatSelection> selection = m_formats.startUpSelection(selectionContext())) {
    applySelection(*selection);
  } else {
    m_menu->setCurrent(m_formats.current());
    m_currentLabel->setText(noFormatLabel());
    // The designed places of the fields, until a format is chosen.
    placeFace(faceGeometry(FormatId::BNP, FormatLayouts().layout(FormatId::BNP)));
    applyFaceFonts();
  }
}

void FormatCommands::select(FormatId id) {
  applySelection(m_formats.selectFormat(id, selectionContext()));
}

void FormatCommands::applySelection(const FormatSelection &selection) {
  m_editor.withdrawPrint();
  m_editor.clearLineLengths();
  // When the account is reset, the editor takes the beneficiary again before the accounts are
  // chosen anew.
  if (selection.accountReset) m_editor.reenterBeneficiary();
  m_menu->setCurrent(m_formats.current());
  m_currentLabel->setText(selection.formatLabel);
  // The accounts are read from the settings, chosen for the format's name, and written back before
  // accountsChanged tells the account band.
  AccountSelection accounts = AccountSelection::fromSettings(m_settings);
  selectFormatAccounts(accounts, SettingsStore(m_services.folders.settingsFile()),
                       FormatNames::of(selection.format, AdaptableLabels::fromSettings(m_settings)),
                       selection.accountReset);
  accounts.toSettings(m_settings);
  emit accountsChanged();
  if (selection.followWithAdjustmentPanel) emit adjustmentPageRequested(selection.format);
  placeFields();
}

void FormatCommands::placeFields() {
  const std::optional<FormatId> id = m_formats.currentFormat();
  // With no current format nothing is moved and the fields stay where they were.
  if (!id) return;
  placeFace(faceGeometry(*id, m_layouts.layout(*id)));
  applyFaceFonts();
  // Only the three-line Crédit Agricole format follows a three-line count.
  m_face.followLineCount(*id == FormatId::CreditAgricole3L);
  // The words are fitted only once places, fonts and line count are all set.
  m_editor.fitWords();
  emit fieldsPlaced();
}

void FormatCommands::placeFace(const ChequeFaceGeometry &geometry) {
  // Each position names a face widget by its objectName; placeField moves the widget of that name.
  for (const FacePosition &position : geometry.positions()) {
    m_face.placeField(position.objectName, position.topLeft);
  }
}

void FormatCommands::chooseDefaultBank() {
  const HomeSelection home = m_formats.chooseHome();
  tellUser(home.cue, *m_services.prompts, *m_services.sounds);
  // The cue is told even when the choice is ignored; then nothing else changes.
  if (home.ignored) return;
  m_menu->setCurrent(m_formats.current());
  m_currentLabel->setText(home.formatLabel);
  // Only a home choice that asks for it opens the chooser dialog.
  if (!home.openChooser) return;
  DefaultBankDialog::Hooks hooks;
  // The hooks let the dialog read and drive the format state without holding this object.
  hooks.formatIsCurrent = [this] { return m_formats.currentFormat().has_value(); };
  hooks.openFormatMenu = [this] { m_menu->popup(QCursor::pos()); };
  hooks.setChooserOpen = [this](bool open) { m_formats.setChooserOpen(open); };
  hooks.afterClose = [this] {
    // The keyboard goes back to the amount, caret at 10, only while the face is visible.
    if (m_face.widget()->isVisible()) m_face.focusAmountAt(10);
  };
  DefaultBankDialog chooser(hooks, *m_services.sounds, m_window);
  // exec blocks until the chooser closes; the dialog lives on the stack for exactly that long.
  chooser.exec();
}

void FormatCommands::applyFaceFonts() {
  // The fonts from screenFonts are converted to QFont in the order FieldFonts holds them: words,
  // beneficiary, figures, then place and date.
  const FieldFonts fonts = screenFonts(m_fonts);
  m_face.setFieldFonts({QtTextMeasure::toFont(fonts.words), QtTextMeasure::toFont(fonts.beneficiary),
                        QtTextMeasure::toFont(fonts.figures), QtTextMeasure::toFont(fonts.placeDate)});
}
