#include "ui/main/MainWindow.h"

#include "amount/AmountTexts.h"
#include "base/Confirmations.h"
#include "base/FirstRun.h"
#include "ui/main/ChequeFacePanel.h"
#include "ui/widgets/ClickableLabel.h"
#include "ui/formats/FormatMenu.h"
#include "ui/widgets/FieldEdit.h"
#include "ui/main/OptionsPanel.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QCursor>
#include <QDir>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QShortcut>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
const QString kSearchingSuffix = QStringLiteral(" - Recherche mise à jour d'Ondrevo, veuillez patienter...");
}

MainWindow::MainWindow(const MainWindowServices &services, QWidget *parent)
    : QMainWindow(parent),
      m_services(services),
      m_road({m_settings, m_layouts, m_fonts, m_measure, services.folders, services.prompts, services.sounds,
              services.clock}) {
  setObjectName(QStringLiteral("Form1"));
  m_designedCaption = QStringLiteral("Ondrevo %1 - Impression de chèques").arg(QStringLiteral(ONDREVO_VERSION)).left(100);
  auto *central = new QWidget(this);
  m_centralLayout = new QVBoxLayout(central);
  m_centralLayout->setContentsMargins(8, 4, 8, 4);
  m_centralLayout->setSpacing(4);
  m_face = new ChequeFacePanel(central);
  m_centralLayout->addWidget(m_face, 0, Qt::AlignHCenter);
  buildBottomBand(m_centralLayout);
  m_panel = new OptionsPanel(central);
  m_centralLayout->addWidget(m_panel, 1);
  m_panel->hide();
  m_centralLayout->addStretch(0);
  setCentralWidget(central);
  buildToolBar();
  buildFormatMenu();
  buildOptionsMenu();
  buildShortcuts();
  FormCreate();
  applySettingsToPages();
  bindSettingsPages();
  bindAmountField();
  bindAmountPages();
  bindChequeFields();
  bindFontPages();
  buildStubPanel(m_centralLayout);
  buildPlacementMenu();
  buildJournalCommands(m_centralLayout);
  buildPrintPages();
  qApp->installEventFilter(this);
  buildDateMenu();
  showDateStyle();
  finishStartUpFormat();
  showAccounts();
}



MainWindow::~MainWindow() = default;

void MainWindow::FormCreate() {
  m_interfacePrete = false;
  m_conversionEnCours = false;
  QApplication::setApplicationDisplayName(QString());
  QApplication::setApplicationName(QStringLiteral("Ondrevo"));
  setWindowTitle(m_designedCaption + kSearchingSuffix);
  setFixedSize(ChequeFacePanel::Width + 16, CollapsedHeight);

  m_userFolderReady = CreateFolderUser(m_services.folders, *m_services.prompts);
  if (m_userFolderReady) {
    const SettingsStore store(m_services.folders.settingsFile());
    m_layouts.read(store);
    m_settings.readAll(store);
  }
  m_formats.readStartCode(m_settings.integer(Key::Banque));
  m_fonts = FrontFaceFonts::fromSettings(m_settings);
  if (m_settings.hasWindowPosition()) {
    move(m_settings.integer(Key::Form1Left), m_settings.integer(Key::Form1Top));
  }
}

void MainWindow::buildToolBar() {
  m_toolBar = addToolBar(QStringLiteral("Outils"));
  m_toolBar->setObjectName(QStringLiteral("ToolBar"));
  m_toolBar->setMovable(false);
  auto *quit = new QToolButton(m_toolBar);
  quit->setObjectName(QStringLiteral("btnQuit"));
  quit->setText(QStringLiteral("Quitter"));
  quit->setToolTip(QStringLiteral("Quitter Ondrevo (Ctrl+Q)"));
  connect(quit, &QToolButton::clicked, this, &QWidget::close);
  m_toolBar->addWidget(quit);
  const Folders &f = m_services.folders;
  m_toolBar->addWidget(folderButton(QStringLiteral("Installation"),
                                    QDir::toNativeSeparators(f.install) +
                                        QStringLiteral(" (Dossier d'installation d'Ondrevo)"),
                                    QStringLiteral("Explorer le dossier d'installation"), f.install));
  m_toolBar->addWidget(folderButton(QStringLiteral("Utilisateur"),
                                    QDir::toNativeSeparators(f.user) + u'/' +
                                        QStringLiteral(" (Dossier utilisateur personnel d'Ondrevo)"),
                                    QStringLiteral("Explorer le dossier utilisateur personnel"), f.user));
}

QToolButton *MainWindow::folderButton(const QString &text, const QString &hint, const QString &menuText,
                                  const QString &path) {
  auto *button = new QToolButton(m_toolBar);
  button->setText(text);
  button->setToolTip(hint);
  button->setContextMenuPolicy(Qt::CustomContextMenu);
  auto *menu = new QMenu(button);
  menu->addAction(menuText, this, [this, path] { m_services.shell->openFolder(path); });
  connect(button, &QWidget::customContextMenuRequested, this,
          [button, menu](const QPoint &pos) { menu->popup(button->mapToGlobal(pos)); });
  return button;
}

void MainWindow::buildShortcuts() {
  auto *quit = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q), this);
  connect(quit, &QShortcut::activated, this, &QWidget::close);
  auto *options = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_D), this);
  connect(options, &QShortcut::activated, this, [this] { popupAtPointer(m_optionsMenu); });
  auto *help = new QShortcut(QKeySequence(Qt::Key_F1), this);
  connect(help, &QShortcut::activated, this,
          [this] { m_services.shell->openDocument(m_services.folders.html(QStringLiteral("Faq.html"))); });
}

void MainWindow::showEvent(QShowEvent *event) {
  QMainWindow::showEvent(event);
  if (m_shown) return;
  m_shown = true;
  FormShow();
}

void MainWindow::FormShow() {
  m_services.sounds->stop();
  m_face->EditSaisieSomme->setFocus();
  m_face->EditDate->setText(todayText(*m_services.clock, dateStyle(), DateSource::Start));
  m_interfacePrete = true;
  // The first-run copies come once the window is on the screen.
  QTimer::singleShot(0, this, [this] {
    if (m_userFolderReady) CopyFirstRunFiles(m_services.folders, *m_services.prompts);
  });
}

void MainWindow::changeEvent(QEvent *event) {
  QMainWindow::changeEvent(event);
  if (event->type() == QEvent::ActivationChange && isActiveWindow() && !m_premiereActivationFaite) {
    FormActivate();
  }
}

void MainWindow::FormActivate() {
  m_premiereActivationFaite = true;
  // The new-version check runs here; until it exists the caption comes back at once.
  setWindowTitle(m_designedCaption);
}

void MainWindow::raiseFromSecondStart() {
  if (isMinimized()) showNormal();
  show();
  raise();
  activateWindow();
}

void MainWindow::closeEvent(QCloseEvent *event) {
  if (m_closing) {
    event->accept();
    return;
  }
  m_closing = true;
  // The frame's corner, as move() takes it back at the next start.
  const QPoint position = isMaximized() || isMinimized() ? normalGeometry().topLeft() : pos();
  m_settings.setInteger(Key::Form1Left, position.x());
  m_settings.setInteger(Key::Form1Top, position.y());
  hide();
  MsgFermetureProgr();
  writeSettings();
  event->accept();
}

void MainWindow::MsgFermetureProgr() {
  playUnlessMuted(*m_services.sounds, m_settings.boolean(Key::Wav), Sound::Son010);
  m_services.prompts->notice(QStringLiteral("Fermeture d'Ondrevo..."),
                             QStringLiteral("             Gestion base de données d'Ondrevo\r\n\r\n"
                                            "Veuillez patienter quelques secondes, fermeture en cours..."),
                             m_services.farewellMilliseconds);
}

void MainWindow::writeSettings() {
  if (!m_userFolderReady) return;
  SettingsStore store(m_services.folders.settingsFile());
  m_settings.writeKey(store, Key::Form1Left);
  m_settings.writeKey(store, Key::Form1Top);
  m_settings.setInteger(Key::Banque, m_formats.closingCode());
  m_fonts.toSettings(m_settings);
  AppSettings::CloseHooks hooks;
  hooks.bankPositions = [this](SettingsStore &s) { m_layouts.write(s); };
  m_settings.writeAll(store, hooks);
  if (!store.close()) m_services.prompts->error(QStringLiteral("Ondrevo"), store.error());
}

void MainWindow::buildBottomBand(QVBoxLayout *layout) {
  auto *band = new QHBoxLayout;
  m_bottomBand = band;
  auto *formatCaption = new ClickableLabel(QStringLiteral("Format en cours "));
  auto *labelBqChoisie = new ClickableLabel(QStringLiteral("AUCUN FORMAT SÉLECTIONNÉ"));
  m_labelBqChoisie = labelBqChoisie;
  // PanelFormatChq1Click: the popup menu of formats at the mouse cursor.
  for (ClickableLabel *label : {formatCaption, labelBqChoisie}) {
    connect(label, &ClickableLabel::clicked, this, [this] { m_formatMenu->popup(QCursor::pos()); });
  }
  m_labelBqChoisie->setObjectName(QStringLiteral("LabelBqChoisie"));
  m_labelBqChoisie->setToolTip(QStringLiteral("Choix d'un format bancaire"));
  QFont bold = m_labelBqChoisie->font();
  bold.setBold(true);
  m_labelBqChoisie->setFont(bold);
  m_btnReglagesChq = new QToolButton;
  m_btnReglagesChq->setObjectName(QStringLiteral("BtnReglagesChq"));
  m_btnReglagesChq->setText(QStringLiteral("Options"));
  m_btnReglagesChq->setToolTip(QStringLiteral("Options de réglages du format de chèques en cours..."));
  connect(m_btnReglagesChq, &QToolButton::clicked, this, &MainWindow::GetOngletParamCtrl);
  m_btnOngletsUp = new QToolButton;
  m_btnOngletsUp->setObjectName(QStringLiteral("BtnOngletsUp"));
  m_btnOngletsUp->setText(QStringLiteral("Relever ce volet"));
  m_btnOngletsUp->setToolTip(QStringLiteral("Cacher ces options de réglages..."));
  m_btnOngletsUp->hide();
  connect(m_btnOngletsUp, &QToolButton::clicked, this, &MainWindow::BtnOptionsCacherClick);
  band->addWidget(formatCaption);
  band->addWidget(m_labelBqChoisie, 1);
  band->addWidget(m_btnReglagesChq);
  band->addWidget(m_btnOngletsUp);
  layout->addLayout(band);
}

void MainWindow::buildOptionsMenu() {
  m_optionsMenu = new QMenu(this);
  m_optionsMenu->setObjectName(QStringLiteral("ppmOptions"));
  m_optionsMenu->addAction(QStringLiteral("Paramètres de contrôle"), this, &MainWindow::GetOngletParamCtrl)
      ->setObjectName(QStringLiteral("MenuParamCtrl"));
  m_optionsMenu->addAction(QStringLiteral("Préférences..."), this, &MainWindow::GetOngletPreferences)
      ->setObjectName(QStringLiteral("MenuPreferences"));
  m_optionsMenu->addAction(QStringLiteral("Paramètres de fonte"), this, &MainWindow::GetOngletParamFont)
      ->setObjectName(QStringLiteral("MenuParamFont"));
  m_optionsMenu->addSeparator();
  QAction *sounds = m_optionsMenu->addAction(QStringLiteral("Neutraliser ou replacer les ressources sonores"));
  sounds->setObjectName(QStringLiteral("MenuSons"));
  sounds->setCheckable(true);
  connect(sounds, &QAction::toggled, this, [this](bool off) { m_settings.setBoolean(Key::Wav, off); });
  auto *button = new QToolButton(m_toolBar);
  button->setObjectName(QStringLiteral("btnOptions"));
  button->setText(QStringLiteral("Options"));
  button->setToolTip(QStringLiteral("Diverses options       CTRL + D"));
  connect(button, &QToolButton::clicked, this, [this] { popupAtPointer(m_optionsMenu); });
  m_toolBar->addWidget(button);
}

void MainWindow::popupAtPointer(QMenu *menu) { menu->popup(QCursor::pos() + QPoint(-100, 27)); }

void MainWindow::setPanelOpen(bool open) {
  m_panel->setVisible(open);
  m_btnReglagesChq->setVisible(!open);
  m_btnOngletsUp->setVisible(open);
  setFixedHeight(open ? ExpandedHeight : CollapsedHeight);
}

void MainWindow::BtnOptionsCacherClick() {
  setPanelOpen(false);
  for (QAction *entry : m_optionsMenu->actions()) entry->setEnabled(true);
  m_face->EditSaisieSomme->setFocus();
}

// Opens the panel on a page, or folds it away when that page is already shown.
void MainWindow::openPanelOn(QWidget *page) {
  if (panelOpen() && m_panel->currentWidget() == page) {
    setPanelOpen(false);
    return;
  }
  m_panel->setCurrentWidget(page);
  setPanelOpen(true);
}

void MainWindow::GetOngletParamCtrl() { openPanelOn(m_panel->control); }
void MainWindow::GetOngletPreferences() { openPanelOn(m_panel->preferences); }
void MainWindow::GetOngletParamFont() { openPanelOn(m_panel->fontPage); }
void MainWindow::GetOngletPreferences3() { openPanelOn(m_panel->preferences3); }

void MainWindow::applySettingsToPages() {
  const AppSettings &s = m_settings;
  PreferencesPage *p = m_panel->preferences;
  p->EditUnite->setText(s.text(Key::UMonaie));
  p->EditUnites->setText(s.text(Key::UMonaieS));
  p->EditCentime->setText(s.text(Key::U100Monaie));
  p->EditCentimes->setText(s.text(Key::U100MonaieS));
  p->EditPreposition->setText(s.text(Key::Preposition));
  p->EditEuro2->setText(s.text(Key::LabelBtnValid));
  p->cbFrameBtn->setChecked(s.boolean(Key::FrameBtnValidate));
  p->cbSeptante->setChecked(s.boolean(Key::Septante));
  ControlPage *c = m_panel->control;
  c->cb3decimal->setChecked(s.boolean(Key::ThreeDecimal));
  c->cbNoDecimal->setChecked(s.boolean(Key::YesDecimal));
  c->cbReset->setChecked(s.boolean(Key::Reset));
  Preferences3Page *p3 = m_panel->preferences3;
  p3->EditSaisieValeurConversion->setText(s.text(Key::ValueConvert));
  p3->EditSaisieMonnaieConvertie->setText(s.text(Key::LabelFrancConvert));
  p3->CheckBoxConversion->setChecked(s.boolean(Key::Convert));
  m_panel->fontPage->cbMajuscules->setChecked(s.boolean(Key::FontMaj));
  m_face->btnConvertir->setText(s.text(Key::Devise));
  m_face->btnRelaisConvertir->setText(s.text(Key::LabelBtnValid));
  m_face->btnRelaisConvertir->setFlat(!s.boolean(Key::FrameBtnValidate));
  m_face->EditLieu->setText(s.text(Key::Lieu));
  m_face->setColours(s.integer(Key::Back), s.integer(Key::Frame));
  if (QAction *sounds = m_optionsMenu->findChild<QAction *>(QStringLiteral("MenuSons"))) {
    sounds->setChecked(s.boolean(Key::Wav));
  }
}

namespace {

// Keeps a text setting equal to its field at every change.
void bindText(QLineEdit *edit, AppSettings &settings, Key key, std::function<void()> then = {}) {
  QObject::connect(edit, &QLineEdit::textChanged, edit, [&settings, key, then](const QString &text) {
    settings.setText(key, text);
    if (then) then();
  });
}

void bindBool(QCheckBox *box, AppSettings &settings, Key key, std::function<void()> then = {}) {
  QObject::connect(box, &QCheckBox::toggled, box, [&settings, key, then](bool on) {
    settings.setBoolean(key, on);
    if (then) then();
  });
}

}  // namespace

void MainWindow::bindSettingsPages() {
  PreferencesPage *p = m_panel->preferences;
  bindText(p->EditUnite, m_settings, Key::UMonaie);
  bindText(p->EditUnites, m_settings, Key::UMonaieS);
  bindText(p->EditCentime, m_settings, Key::U100Monaie);
  bindText(p->EditCentimes, m_settings, Key::U100MonaieS);
  bindText(p->EditPreposition, m_settings, Key::Preposition);
  bindText(p->EditEuro2, m_settings, Key::LabelBtnValid,
           [this] { m_face->btnRelaisConvertir->setText(m_settings.text(Key::LabelBtnValid)); });
  bindBool(p->cbFrameBtn, m_settings, Key::FrameBtnValidate, [this] {
    if (m_interfacePrete) m_face->btnRelaisConvertir->setFlat(!m_settings.boolean(Key::FrameBtnValidate));
  });
  bindBool(p->cbSeptante, m_settings, Key::Septante);
  connect(p->BtnLabelsDefaut, &QPushButton::clicked, this, [this, p] {
    if (!m_services.prompts->confirm(attentionTitle(), AmountTexts::labelsResetQuestion())) {
      return;
    }
    p->EditUnite->setText(QStringLiteral("euro"));
    p->EditUnites->setText(QStringLiteral("euros"));
    p->EditCentime->setText(QStringLiteral("centime"));
    p->EditCentimes->setText(QStringLiteral("centimes"));
  });
  connect(p->BtnPrepositionDefaut, &QPushButton::clicked, this, [this, p] {
    if (m_services.prompts->confirm(attentionTitle(), AmountTexts::prepositionResetQuestion())) {
      p->EditPreposition->setText(QStringLiteral("d'"));
    }
  });
  connect(p->BtnValiderDefaut, &QPushButton::clicked, this, [this, p] {
    if (m_services.prompts->confirm(AmountTexts::validateResetTitle(), AmountTexts::validateResetQuestion())) {
      p->EditEuro2->setText(QStringLiteral("Valider"));
    }
  });
  ControlPage *c = m_panel->control;
  bindBool(c->cbReset, m_settings, Key::Reset);
  Preferences3Page *p3 = m_panel->preferences3;
  bindText(p3->EditSaisieMonnaieConvertie, m_settings, Key::LabelFrancConvert);
  bindBool(p3->CheckBoxConversion, m_settings, Key::Convert);
  bindBool(m_panel->fontPage->cbMajuscules, m_settings, Key::FontMaj);
  connect(m_face->EditLieu, &QLineEdit::textChanged, this, [this](const QString &t) { m_settings.setText(Key::Lieu, t); });
}
