/*
 * Builds the main window and wires together the command objects that carry out its behaviour. The
 * constructor reads the settings first, then creates the face, the panels and the toolbar. Next it
 * creates the command objects in an order where later ones receive references or pointers to
 * earlier ones, and last it connects their signals so accounts, focus, printers and the amount
 * stay in step. The command objects share the window's m_settings, m_formats, m_layouts, m_fonts
 * and m_lists. Start-up work that needs the window on the screen runs once, on the first show and
 * the first activation. Closing saves the position, the back and the settings only once.
 */
#include "ui/main/MainWindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QDir>
#include <QHBoxLayout>
#include <QMenu>
#include <QShortcut>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "accessories/ProgramRestart.h"
#include "amount/AmountTexts.h"
#include "base/AtomicFile.h"
#include "base/FirstRun.h"
#include "ui/formats/BankShortcutBar.h"
#include "ui/journal/AccountBand.h"
#include "ui/main/AccessoryCommands.h"
#include "ui/main/AdjustmentCommands.h"
#include "ui/main/AlignmentCommands.h"
#include "ui/main/AppearanceCommands.h"
#include "ui/main/BackCommands.h"
#include "ui/main/ChequeEditor.h"
#include "ui/main/ChequeFacePanel.h"
#include "ui/main/DateCommands.h"
#include "ui/main/FoldOutPanel.h"
#include "ui/main/FormatCommands.h"
#include "ui/main/JournalCommands.h"
#include "ui/main/ListCommands.h"
#include "ui/main/OptionsPanel.h"
#include "ui/main/PrintCommands.h"
#include "ui/main/PrintPages.h"
#include "ui/main/ReadingOrderTabs.h"
#include "ui/main/SeriesCommands.h"
#include "ui/main/SettingsPages.h"
#include "ui/main/UpdateCommands.h"
#include "ui/print/StubPanel.h"
#include "ui/widgets/ClickableLabel.h"
#include "ui/widgets/FieldEdit.h"
#include "ui/widgets/Mnemonics.h"
#include "ui/widgets/ToolBarOverflow.h"

namespace {
QString searchingSuffix() {
  return MainWindow::tr(" - Recherche mise à jour d'Ondrevo, veuillez patienter...");
}
}  // namespace

MainWindow::MainWindow(const MainWindowServices &services, QWidget *parent)
    : QMainWindow(parent),
      m_services(services),
      m_road({m_settings, m_layouts, m_fonts, m_measure, true, services.folders.user}) {
  setObjectName(QStringLiteral("Form1"));
  new MnemonicKeeper(this);
  // The caption is cut to its first 100 characters; readSettings may then append the search suffix
  // to it.
  m_designedCaption = tr("Ondrevo %1 - Impression de chèques").arg(QStringLiteral(ONDREVO_VERSION)).left(100);
  auto *central = new QWidget(this);
  m_centralLayout = new QVBoxLayout(central);
  m_centralLayout->setContentsMargins(8, 4, 8, 4);
  m_centralLayout->setSpacing(4);
  setCentralWidget(central);

  m_face = new ChequeFacePanel(central);
  m_optionsMenu = new QMenu(this);
  m_optionsMenu->setObjectName(QStringLiteral("ppmOptions"));
  // The parts below are built on the settings read.
  readSettings();
  m_stub = makeStubPanel();
  m_optionsPanel = new OptionsPanel;
  // The fold-out panel's buttons; the format's name comes before them once its
  // commands are built.
  m_bottomBand = new QHBoxLayout;
  // The fold-out panel gets the bottom band while the band is still empty; other objects fill it
  // later.
  m_foldOut = new FoldOutPanel(this, m_optionsMenu, m_face, m_optionsPanel, m_bottomBand);
  m_editor =
      new ChequeEditor(m_settings, m_services, m_formats, m_road, *m_face, m_optionsPanel, *m_stub, this);
  auto *accountBand = new AccountBand;

  m_centralLayout->addWidget(m_face, 0, Qt::AlignHCenter);
  m_centralLayout->addLayout(m_bottomBand);
  m_centralLayout->addWidget(accountBand);
  m_centralLayout->addWidget(m_optionsPanel, 1);
  m_centralLayout->addStretch(0);

  buildToolBar();
  // The second callback uses m_adjustment, which is only set by the next statement. It must not be
  // called before then.
  m_formatCommands = new FormatCommands(
      m_settings, m_services, m_formats, m_layouts, m_fonts, *m_editor, *m_face, m_toolBar, m_bottomBand,
      {[this] { return m_foldOut->isOpen(); }, [this] { return m_adjustment->labels(); }}, this);
  m_adjustment = new AdjustmentCommands(m_settings, m_services, m_formats, m_layouts, *m_formatCommands,
                                        *m_foldOut, m_optionsPanel, m_optionsMenu, this);
  // The control page entry is returned so SettingsPages can use it.
  QAction *controlEntry = buildOptionsMenu();
  buildShortcuts();
  // placeWindow sets m_soundsEntry's checked state, so buildOptionsMenu has to run before it.
  placeWindow();
  m_pages = new SettingsPages(m_settings, m_services, m_fonts, *m_editor, *m_formatCommands, *m_foldOut,
                              *m_optionsPanel, *m_face, {m_optionsMenu, controlEntry}, this);
  // This must come before the journal, appearance and accessory commands, because they extend the
  // context menu it creates.
  m_listCommands = new ListCommands(m_lists, m_settings, m_services, *m_editor, *m_face, this);
  // This needs m_face already in the layout: the stub is inserted at the face's index, which puts
  // it above the face.
  placeStubPanel();
  m_print = new PrintCommands(m_settings, m_services, m_formats, m_road, *m_editor, *m_face, m_stub,
                              m_toolBar, m_optionsMenu, this);
  auto *alignment = new AlignmentCommands(m_settings, m_services, m_formats, m_layouts, *m_adjustment,
                                          *m_print, *m_face, m_optionsMenu, this);
  connect(alignment, &AlignmentCommands::formatChooserRequested, m_formatCommands,
          &FormatCommands::chooseDefaultBank);
  connect(m_formatCommands, &FormatCommands::fieldsPlaced, alignment, &AlignmentCommands::showFaceBackground);
  // Shows the background for the current placement now; later placements arrive through
  // fieldsPlaced.
  alignment->showFaceBackground();
  m_series = new SeriesCommands(m_settings, m_services, m_formats, m_road, *m_editor, *m_print, *m_face,
                                m_optionsMenu, this);
  m_journal =
      new JournalCommands(m_settings, m_services, m_formats,
                          {accountBand, m_optionsMenu, m_optionsPanel, m_listCommands->contextMenu()}, this);
  auto *printPages =
      new PrintPages(m_settings, m_services, *m_foldOut, *m_optionsPanel, *m_face, m_optionsMenu, this);
  new DateCommands(m_settings, m_services, *m_editor, *m_face, m_optionsMenu, this);
  m_shortcutBar = new BankShortcutBar(
      m_toolBar, m_services.folders.settingsFile(), m_services.folders.user,
      [this](FormatId id) { m_formatCommands->select(id); }, *m_services.prompts, *m_services.sounds);
  m_optionsMenu
      ->addAction(BankShortcutBar::configurationEntryText(), this,
                  [this] { m_shortcutBar->openConfiguration(this); })
      ->setObjectName(QStringLiteral("ItemMemoryRaccourcisBq"));
  // These callbacks reach m_shortcutBar, m_formatCommands and m_print through this. The last one
  // reports m_interfaceReady, which stays false until the first show.
  m_back = new BackCommands(
      m_settings, m_services, m_formats,
      {m_face, m_stub, m_foldOut, [this](bool enabled) { m_shortcutBar->setShortcutsEnabled(enabled); },
       [this](bool enabled) { m_formatCommands->setBankChoiceEnabled(enabled); }, printPages, m_centralLayout,
       m_optionsMenu, m_print->placementMenu(), [this] { return m_print->printTarget(); },
       [this](const PrintOutcome &outcome, const PrintTarget &target) { m_print->report(outcome, target); },
       [this] { return m_interfaceReady; }},
      this);
  connect(m_print, &PrintCommands::printKeyOffFront, m_back, &BackCommands::printKeyPressed);
  m_appearance = new AppearanceCommands(
      m_settings, m_services,
      {this, m_face, m_foldOut, m_optionsMenu, m_journal->band(), m_listCommands->contextMenu(),
       m_soundsEntry, [this] { return m_print->printerLine(); }});
  connect(m_print, &PrintCommands::printerChanged, m_appearance, &AppearanceCommands::refreshPrinterLine);
  m_update = new UpdateCommands(m_settings, m_services, this, m_designedCaption, m_toolBar);
  connect(m_editor, &ChequeEditor::amountChanged, m_appearance, &AppearanceCommands::showAmount);
  m_accessories = new AccessoryCommands(m_settings, m_services, this, m_face,
                                        {m_toolBar, m_optionsMenu, m_listCommands->contextMenu()});
  connect(m_accessories, &AccessoryCommands::tipRequested, m_appearance, &AppearanceCommands::openTip);

  connect(m_editor, &ChequeEditor::closeRequested, this, &QWidget::close);
  connect(m_editor, &ChequeEditor::bankChooserRequested, m_formatCommands,
          &FormatCommands::chooseDefaultBank);
  connect(m_editor, &ChequeEditor::fontPageRequested, this,
          [this] { m_foldOut->toggle(m_optionsPanel->tab(OptionsPage::Font)); });
  // accountsChanged refreshes both the journal band and the back's current slot. The journal's
  // finished signal returns focus to the amount and also makes the back follow the current slot.
  connect(m_formatCommands, &FormatCommands::accountsChanged, m_journal, &JournalCommands::showAccounts);
  connect(m_print, &PrintCommands::accountsChanged, m_journal, &JournalCommands::showAccounts);
  connect(m_print, &PrintCommands::chequesPrintingChanged, m_journal->band(),
          &AccountBand::showChequesPrinting);
  connect(m_print, &PrintCommands::formatChooserRequested, m_formatCommands,
          &FormatCommands::chooseDefaultBank);
  connect(m_journal, &JournalCommands::finished, this, [this] { m_face->focusAmount(); });
  connect(m_formatCommands, &FormatCommands::accountsChanged, m_back, &BackCommands::followCurrentSlot);
  connect(m_journal, &JournalCommands::finished, m_back, &BackCommands::followCurrentSlot);

  // The remaining start-up steps run only after every connection above exists.
  m_formatCommands->finishStartUp();
  // Shows the accounts as read from the settings once, without waiting for an accountsChanged
  // signal.
  m_journal->showAccounts();
  // Every window of the program: Tab in reading order, the cheque's fields first.
  QApplication::instance()->installEventFilter(new ReadingOrderTabs(
      [face = m_face](const QWidget *container) {
        // Every container other than the face gets an empty list.
        return container == face ? face->fieldsInFillingOrder() : QList<QWidget *>();
      },
      this));
}

MainWindow::~MainWindow() = default;

void MainWindow::readSettings() {
  QApplication::setApplicationDisplayName(QString());
  QApplication::setApplicationName(QStringLiteral("Ondrevo"));

  // When this is false, nothing is read from the settings file and writeSettings writes nothing.
  m_userFolderReady = createUserFolder(m_services.folders, *m_services.prompts);
  // What killed writes left in the folders the program writes.
  for (const QString &folder :
       {m_services.folders.user, m_services.folders.desktop, m_services.folders.temp}) {
    // Empty folder entries are skipped.
    if (!folder.isEmpty()) CheckedWriteTemporaries::removeLeftovers(folder);
  }
  if (m_userFolderReady) {
    const SettingsStore store(m_services.folders.settingsFile());
    // A settings file that cannot be read (not a regular file, too large):
    // the defaults, and the user is told.
    if (!store.loadError().isEmpty()) m_services.prompts->error(QStringLiteral("Ondrevo"), store.loadError());
    m_layouts.read(store);
    m_settings.readAll(store);
    // The lists only record the file path here; they are read on first use.
    m_lists.readWhenNeeded(store.filePath());
  }
  // This runs even without a user folder, using whatever Banque value the settings hold.
  m_formats.readStartCode(m_settings.integer(Key::Banque));
  m_fonts = FrontFaceFonts::fromSettings(m_settings);
  // The caption says a search is on only when one will run.
  setWindowTitle(UpdateCommands::checkWillRun(m_settings, m_services) ? m_designedCaption + searchingSuffix()
                                                                      : m_designedCaption);
}

// The window's size and place, and the sounds entry, as read.
void MainWindow::placeWindow() {
  // The size is fixed to the face width plus the margins, at the folded height. The position is
  // restored only when the settings hold one.
  setFixedSize(ChequeFacePanel::Width + FoldOutPanel::DesignedSideMargins, FoldOutPanel::CollapsedHeight);
  if (m_settings.hasWindowPosition()) {
    move(m_settings.integer(Key::Form1Left), m_settings.integer(Key::Form1Top));
  }
  // Checked means sounds are off. Setting it fires toggled, which writes the same value back to
  // Key::Wav.
  m_soundsEntry->setChecked(m_settings.boolean(Key::Wav));
}

StubPanel *MainWindow::makeStubPanel() {
  StubPanel::Hooks hooks;
  hooks.amountField = m_face->amountFocusTarget();
  hooks.beneficiaryField = m_face->beneficiaryFocusTarget();
  // The placement menu's entry follows the stub once it exists.
  hooks.stubChanged = [this](bool included) {
    // m_print is still null while the constructor builds the stub, so stub changes made before
    // PrintCommands exists are skipped.
    if (m_print) m_print->showStubIncluded(included);
  };
  return new StubPanel(m_settings, *m_services.prompts, *m_services.sounds, hooks);
}

// The stub stands above the face and shifts it down while it shows; its
// arrows stay in the band under the face, visible while the stub is hidden.
void MainWindow::placeStubPanel() {
  m_centralLayout->insertWidget(m_centralLayout->indexOf(m_face), m_stub);
  m_stub->moveArrowsTo(m_bottomBand);
}

void MainWindow::buildToolBar() {
  m_toolBar = addToolBar(tr("Outils"));
  m_toolBar->setObjectName(QStringLiteral("ToolBar"));
  m_toolBar->setMovable(false);
  nameToolBarOverflow(m_toolBar);
  auto *quit = new QToolButton(m_toolBar);
  quit->setObjectName(QStringLiteral("btnQuit"));
  quit->setText(tr("Quitter"));
  quit->setToolTip(tr("Quitter Ondrevo (Ctrl+Q)"));
  connect(quit, &QToolButton::clicked, this, &QWidget::close);
  m_toolBar->addWidget(quit);
  const Folders &f = m_services.folders;
  m_toolBar->addWidget(folderButton(
      tr("Installation"), QDir::toNativeSeparators(f.install) + tr(" (Dossier d'installation d'Ondrevo)"),
      tr("Explorer le dossier d'installation"), f.install));
  m_toolBar->addWidget(
      folderButton(tr("Utilisateur"),
                   QDir::toNativeSeparators(f.user) + u'/' + tr(" (Dossier utilisateur personnel d'Ondrevo)"),
                   tr("Explorer le dossier utilisateur personnel"), f.user));
}

QToolButton *MainWindow::folderButton(const QString &text, const QString &hint, const QString &menuText,
                                      const QString &path) {
  auto *button = new QToolButton(m_toolBar);
  button->setText(text);
  button->setToolTip(hint);
  // The button opens its menu on right-click only; the menu's single entry asks the shell to open
  // path.
  button->setContextMenuPolicy(Qt::CustomContextMenu);
  auto *menu = new QMenu(button);
  // path is captured by value, so the entry keeps its own copy of the folder.
  menu->addAction(menuText, this, [this, path] { m_services.shell->openFolder(path); });
  connect(button, &QWidget::customContextMenuRequested, this,
          [button, menu](const QPoint &pos) { menu->popup(button->mapToGlobal(pos)); });
  return button;
}

void MainWindow::buildShortcuts() {
  auto *quit = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q), this);
  connect(quit, &QShortcut::activated, this, &QWidget::close);
  auto *options = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_D), this);
  // Ctrl+D opens the same menu as the Options button, whose tooltip names it.
  connect(options, &QShortcut::activated, this, [this] { popupAtPointer(m_optionsMenu); });
}

QAction *MainWindow::buildOptionsMenu() {
  OptionsPanel *pages = m_optionsPanel;
  // toggle builds a separate slot for each page; each one opens or closes the fold-out on that
  // page.
  const auto toggle = [this](QWidget *page) { return [this, page] { m_foldOut->toggle(page); }; };
  QAction *controlEntry = m_optionsMenu->addAction(AmountTexts::controlPageTitle(), this,
                                                   toggle(pages->tab(OptionsPage::Control)));
  controlEntry->setObjectName(QStringLiteral("MenuParamCtrl"));
  m_optionsMenu
      ->addAction(AmountTexts::preferencesPageTitle(), this, toggle(pages->tab(OptionsPage::Preferences)))
      ->setObjectName(QStringLiteral("MenuPreferences"));
  m_optionsMenu->addAction(tr("Paramètres de fonte"), this, toggle(pages->tab(OptionsPage::Font)))
      ->setObjectName(QStringLiteral("MenuParamFont"));
  m_optionsMenu->addSeparator();
  m_soundsEntry = m_optionsMenu->addAction(tr("Neutraliser ou replacer les ressources sonores"));
  m_soundsEntry->setObjectName(QStringLiteral("MenuSons"));
  m_soundsEntry->setCheckable(true);
  connect(m_soundsEntry, &QAction::toggled, this, [this](bool off) { m_settings.setBoolean(Key::Wav, off); });
  auto *button = new QToolButton(m_toolBar);
  button->setObjectName(QStringLiteral("btnOptions"));
  button->setText(tr("Options"));
  button->setToolTip(tr("Diverses options       CTRL + D"));
  connect(button, &QToolButton::clicked, this, [this] { popupAtPointer(m_optionsMenu); });
  m_toolBar->addWidget(button);
  return controlEntry;
}

void MainWindow::popupAtPointer(QMenu *menu) {
  // The menu opens 100 pixels left of the pointer and 27 below it. Example: a pointer at (500,
  // 300) puts the menu's corner at (400, 327).
  menu->popup(QCursor::pos() + QPoint(-100, 27));
}

void MainWindow::showEvent(QShowEvent *event) {
  QMainWindow::showEvent(event);
  // m_shown limits the start-up steps to the first show; later shows skip them.
  if (m_shown) return;
  m_shown = true;
  onFirstShow();
}

void MainWindow::onFirstShow() {
  m_services.sounds->stop();
  m_editor->focusAmount();
  m_face->setDate(todayText(*m_services.clock, m_editor->dateStyle(), DateSource::Start));
  // This is set before the zero-delay timers are queued, so BackCommands' readiness callback
  // already answers true when they run.
  m_interfaceReady = true;
  m_editor->setInterfaceReady(true);
  // Asking the print system for its printers waits until the window is on
  // the screen; nothing can print before the event loop runs.
  QTimer::singleShot(0, m_print, &PrintCommands::lookUpPrintersAtStart);
  // The first-run copies come once the window is on the screen.
  QTimer::singleShot(0, this, [this] {
    if (m_userFolderReady) copyFirstRunFiles(m_services.folders, *m_services.prompts);
  });
  QTimer::singleShot(0, m_appearance, &AppearanceCommands::openTipAtStart);
  m_appearance->prepareBigDigitsAfterFirstPaint();
}

void MainWindow::changeEvent(QEvent *event) {
  QMainWindow::changeEvent(event);
  // Runs only the first time the window becomes active; deactivations and later activations are
  // ignored.
  if (event->type() == QEvent::ActivationChange && isActiveWindow() && !m_firstActivationDone) {
    onFirstActivation();
  }
}

void MainWindow::onFirstActivation() {
  m_firstActivationDone = true;
  // The update check runs before the skin is applied.
  m_update->check();
  m_appearance->applySkinAtStart();
}

void MainWindow::raiseFromSecondStart() {
  // A minimized window is restored first, then shown, raised and activated.
  if (isMinimized()) showNormal();
  show();
  raise();
  activateWindow();
}

void MainWindow::closeEvent(QCloseEvent *event) {
  // m_closing stays set, so any later close event is accepted at once and nothing is saved twice.
  if (m_closing) {
    event->accept();
    return;
  }
  m_closing = true;
  // A restored settings file must not be overwritten by the settings in memory.
  if (m_services.restart && m_services.restart->skipsClosingSave()) {
    event->accept();
    return;
  }
  // The frame's corner, as move() takes it back at the next start.
  const QPoint position = isMaximized() || isMinimized() ? normalGeometry().topLeft() : pos();
  m_settings.setInteger(Key::Form1Left, position.x());
  m_settings.setInteger(Key::Form1Top, position.y());
  // The window hides before the farewell notice, so only the notice shows during the save steps
  // that follow.
  hide();
  m_appearance->closeBigDigits();
  showFarewell();
  // The back is saved before the settings are written.
  m_back->saveBack();
  writeSettings();
  event->accept();
}

void MainWindow::showFarewell() {
  playUnlessMuted(*m_services.sounds, m_settings.boolean(Key::Wav), Sound::Son010);
  // The notice stays up for farewellMilliseconds.
  m_services.prompts->notice(tr("Fermeture d'Ondrevo..."),
                             tr("             Gestion base de données d'Ondrevo\r\n\r\n"
                                "Veuillez patienter quelques secondes, fermeture en cours..."),
                             m_services.farewellMilliseconds);
}

void MainWindow::writeSettings() {
  // Without a user folder nothing is written, matching readSettings.
  if (!m_userFolderReady) return;
  SettingsStore store(m_services.folders.settingsFile());
  m_settings.writeKey(store, Key::Form1Left);
  m_settings.writeKey(store, Key::Form1Top);
  // The closing format code goes under Banque, which readSettings passes to readStartCode at the
  // next start.
  m_settings.setInteger(Key::Banque, m_formats.closingCode());
  m_fonts.toSettings(m_settings);
  AppSettings::CloseHooks hooks;
  // The layouts and the lists are written through these hooks during writeAll.
  hooks.bankPositions = [this](SettingsStore &s) { m_layouts.write(s); };
  hooks.lists = [this](SettingsStore &s) { m_lists.write(s); };
  m_settings.writeAll(store, hooks);
  // When close fails, the user sees the store's error text.
  if (!store.close()) m_services.prompts->error(QStringLiteral("Ondrevo"), store.error());
}
