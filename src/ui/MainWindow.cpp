/*
 * Sets up the main window and carries it through its lifetime. Construction builds the tool bar
 * and shortcuts, then FormCreate() reads the settings. The first show and the first activation
 * each run once, and closing saves the window position. Every outside effect goes through the
 * services passed in: folders, prompts, sounds, shell and clock. m_settings is the one copy of the
 * settings; it is read at creation and written at close, in both cases only when the user folder
 * could be made.
 */
#include "ui/MainWindow.h"

#include "app/FirstRun.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QMenu>
#include <QShortcut>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
const QString kSearchingSuffix = QStringLiteral(" - Recherche mise à jour d'Ondrevo, veuillez patienter...");
}

TForm1::TForm1(const MainWindowServices &services, QWidget *parent)
    : QMainWindow(parent), m_services(services) {
  setObjectName(QStringLiteral("Form1"));
  // Capped at 100 characters. FormCreate() adds the searching suffix to it, and the first
  // activation removes it.
  m_designedCaption = QStringLiteral("Ondrevo %1 - Impression de chèques").arg(QStringLiteral(ONDREVO_VERSION)).left(100);
  auto *central = new QWidget(this);
  m_centralLayout = new QVBoxLayout(central);
  setCentralWidget(central);
  buildToolBar();
  buildShortcuts();
  FormCreate();
}

TForm1::~TForm1() = default;

void TForm1::FormCreate() {
  m_interfacePrete = false;
  m_conversionEnCours = false;
  QApplication::setApplicationDisplayName(QString());
  QApplication::setApplicationName(QStringLiteral("Ondrevo"));
  setWindowTitle(m_designedCaption + kSearchingSuffix);
  resize(700, CollapsedHeight);

  // Settings are read only when the user folder exists or was made; otherwise m_settings keeps its
  // defaults and writeSettings() later does nothing.
  m_userFolderReady = CreateFolderUser(m_services.folders, *m_services.prompts);
  if (m_userFolderReady) {
    const SettingsStore store(m_services.folders.settingsFile());
    m_settings.readAll(store);
  }
  // A saved position moves the window; without one, the system places it.
  if (m_settings.hasWindowPosition()) {
    move(m_settings.integer(Key::Form1Left), m_settings.integer(Key::Form1Top));
  }
}

void TForm1::buildToolBar() {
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

QToolButton *TForm1::folderButton(const QString &text, const QString &hint, const QString &menuText,
                                  const QString &path) {
  auto *button = new QToolButton(m_toolBar);
  button->setText(text);
  button->setToolTip(hint);
  button->setContextMenuPolicy(Qt::CustomContextMenu);
  auto *menu = new QMenu(button);
  // The path is captured by value, so each button's menu opens its own folder.
  menu->addAction(menuText, this, [this, path] { m_services.shell->openFolder(path); });
  // The menu shows on right-click, at the click point mapped to screen coordinates.
  connect(button, &QWidget::customContextMenuRequested, this,
          [button, menu](const QPoint &pos) { menu->popup(button->mapToGlobal(pos)); });
  return button;
}

void TForm1::buildShortcuts() {
  auto *quit = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q), this);
  connect(quit, &QShortcut::activated, this, &QWidget::close);
  auto *help = new QShortcut(QKeySequence(Qt::Key_F1), this);
  connect(help, &QShortcut::activated, this,
          [this] { m_services.shell->openDocument(m_services.folders.html(QStringLiteral("Faq.html"))); });
}

void TForm1::showEvent(QShowEvent *event) {
  QMainWindow::showEvent(event);
  // Qt sends a show event on every show, a restore included; the flag limits FormShow() to the
  // first one.
  if (m_shown) return;
  m_shown = true;
  FormShow();
}

void TForm1::FormShow() {
  m_services.sounds->stop();
  m_interfacePrete = true;
  // The first-run copies come once the window is on the screen.
  QTimer::singleShot(0, this, [this] {
    if (m_userFolderReady) CopyFirstRunFiles(m_services.folders, *m_services.prompts);
  });
}

void TForm1::changeEvent(QEvent *event) {
  QMainWindow::changeEvent(event);
  // Only the first time the window becomes active; FormActivate() sets the flag.
  if (event->type() == QEvent::ActivationChange && isActiveWindow() && !m_premiereActivationFaite) {
    FormActivate();
  }
}

void TForm1::FormActivate() {
  m_premiereActivationFaite = true;
  // The new-version check runs here; until it exists the caption comes back at once.
  setWindowTitle(m_designedCaption);
}

void TForm1::raiseFromSecondStart() {
  // showNormal() comes first, since raise() and activateWindow() alone leave a minimised window
  // minimised.
  if (isMinimized()) showNormal();
  show();
  raise();
  activateWindow();
}

void TForm1::closeEvent(QCloseEvent *event) {
  // A close that arrives while the first one is being handled is accepted at once, so the position
  // is saved and the notice shown only once.
  if (m_closing) {
    event->accept();
    return;
  }
  m_closing = true;
  // normalGeometry() gives the restored position even when the window is maximised, so that is the
  // position stored.
  const QPoint position = normalGeometry().topLeft();
  m_settings.setInteger(Key::Form1Left, position.x());
  m_settings.setInteger(Key::Form1Top, position.y());
  // The window is hidden before the farewell notice, which lasts farewellMilliseconds, and before
  // the settings are written.
  hide();
  MsgFermetureProgr();
  writeSettings();
  event->accept();
}

void TForm1::MsgFermetureProgr() {
  playUnlessMuted(*m_services.sounds, m_settings.boolean(Key::Wav), Sound::Son010);
  m_services.prompts->notice(QStringLiteral("Fermeture d'Ondrevo..."),
                             QStringLiteral("             Gestion base de données d'Ondrevo\r\n\r\n"
                                            "Veuillez patienter quelques secondes, fermeture en cours..."),
                             m_services.farewellMilliseconds);
}

void TForm1::writeSettings() {
  // Same condition as the read in FormCreate(): without a user folder, nothing is written.
  if (!m_userFolderReady) return;
  SettingsStore store(m_services.folders.settingsFile());
  m_settings.writeKey(store, Key::Form1Left);
  m_settings.writeKey(store, Key::Form1Top);
  m_settings.writeAll(store);
  // An error from closing the store is shown to the user; nothing is retried.
  if (!store.close()) m_services.prompts->error(QStringLiteral("Ondrevo"), store.error());
}
