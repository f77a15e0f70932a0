/*
 * Builds the main window's accessory entries in its menus, toolbar and cheque face, and runs each
 * command through the shared services, passing the outcome to tellUser. The constructor's order
 * matters: the launch names are read before the launch buttons take them as tooltips, and
 * addToolButtons creates the help menu before the tip entry is added to it. The launch names live
 * in m_launchNames and are kept in step with the settings and the button tooltips by the launcher
 * window and the Enter events. An application-wide event filter lets the window's Ctrl+A reach its
 * shortcut instead of the focused field.
 */
#include "ui/main/AccessoryCommands.h"

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMenu>
#include <QShortcut>
#include <QToolBar>
#include <QToolButton>
#include <functional>

#include "accessories/BackupFlow.h"
#include "accessories/HelpFiles.h"
#include "accessories/Launchers.h"
#include "accessories/ProgramRestart.h"
#include "settings/AppSettings.h"
#include "ui/accessories/AboutWindow.h"
#include "ui/accessories/HelpBookIcon.h"
#include "ui/accessories/LauncherWindow.h"
#include "ui/accessories/RestoreWindow.h"
#include "ui/accessories/TipDialog.h"
#include "ui/main/ChequeFacePanel.h"
#include "ui/platform/TellUser.h"

namespace {

QString launcherEntry() {
  return AccessoryCommands::tr("Mémoriser deux programmes à lancer");
}

// Number 1 gives the first program's key; any other number gives the second's.
Key nameKey(int number) {
  return number == 1 ? Key::Progr1Name : Key::Progr2Name;
}

}  // namespace

// The window is the QObject parent, so this object is deleted along with the window.
AccessoryCommands::AccessoryCommands(AppSettings &settings, const MainWindowServices &services,
                                     QMainWindow *window, ChequeFacePanel *face, const Parts &parts)
    : QObject(window), m_settings(settings), m_services(services), m_window(window), m_face(face) {
  // m_launchNames and m_launchButtons hold two entries each, so Launchers::Count must not exceed
  // two; numbers run from 1 and index at number - 1.
  for (int number = 1; number <= Launchers::Count; ++number)
    m_launchNames[static_cast<size_t>(number - 1)] = m_settings.text(nameKey(number));
  addOptionsEntries(parts.optionsMenu);
  QMenu *faceMenu = parts.faceMenu;
  faceMenu->addSeparator();
  faceMenu->addAction(launcherEntry(), this, &AccessoryCommands::openLauncherWindow)
      ->setObjectName(QStringLiteral("ppmMemoryProgrLance"));
  faceMenu->addAction(tr("Calculatrice"), this, &AccessoryCommands::startCalculator)
      ->setObjectName(QStringLiteral("ItemCalculatrice"));
  addToolButtons(parts.toolBar);
  addLaunchButtons();
  addShortcuts();
  // This needs m_helpMenu, which only exists once addToolButtons has run.
  connect(TipDialog::addMenuEntry(m_helpMenu), &QAction::triggered, this, &AccessoryCommands::tipRequested);
}

void AccessoryCommands::addOptionsEntries(QMenu *menu) {
  menu->addSeparator();
  const struct {
    const char *name;
    QString text;
    void (AccessoryCommands::*command)();
  } entries[] = {
      {"ItemSauvegardeINI", tr("Sauvegarde des paramètres de réglage"), &AccessoryCommands::backUpSettings},
      {"ItemRestaurationINI", tr("Restauration des paramètres de réglage"),
       &AccessoryCommands::restoreSettings},
      {"CopyFolderPersoToDesktop", tr("Copie dossier utilisateur personnel vers Bureau"),
       &AccessoryCommands::copyUserFolder},
      {"ItemMemoryProgrLance", launcherEntry(), &AccessoryCommands::openLauncherWindow},
      {"ItemNotes", tr("Notes banque"), &AccessoryCommands::openNotes},
  };
  // Each table row becomes one action whose object name is the Latin-1 name and whose slot is the
  // member pointer.
  for (const auto &entry : entries)
    menu->addAction(entry.text, this, entry.command)->setObjectName(QString::fromLatin1(entry.name));
}

void AccessoryCommands::addToolButtons(QToolBar *toolBar) {
  m_infoMenu = new QMenu(m_window);
  m_infoMenu->setObjectName(QStringLiteral("ppmInfos"));
  m_infoMenu->addAction(AboutWindow::title(), this, &AccessoryCommands::showAbout)
      ->setObjectName(QStringLiteral("ItemAPropos"));
  m_helpMenu = new QMenu(m_window);
  m_helpMenu->setObjectName(QStringLiteral("ppmAide"));
  m_helpMenu->addAction(tr("Principe de fonctionnement"), this, &AccessoryCommands::openPrinciple)
      ->setObjectName(QStringLiteral("PrincipeFonctionnement"));
  m_helpMenu->addAction(tr("Foire Aux Questions (FAQ)  F1"), this, &AccessoryCommands::openFaq)
      ->setObjectName(QStringLiteral("FAQ"));

  const struct {
    const char *name;
    QString text;
    QString hint;
    QMenu *menu;
  } buttons[] = {
      {"btnInfos", tr("Infos"), tr("Infos diverses       CTRL + ALT + I"), m_infoMenu},
      {"btnAide", tr("Aide"), tr("Aide       CTRL + A"), m_helpMenu},
  };
  QToolButton *help = nullptr;
  // Each button pops its menu up at the pointer when clicked instead of owning it through setMenu,
  // so the same menus can also be opened by the shortcuts.
  for (const auto &b : buttons) {
    auto *button = new QToolButton(toolBar);
    button->setObjectName(QString::fromLatin1(b.name));
    button->setText(b.text);
    button->setToolTip(b.hint);
    QMenu *menu = b.menu;
    connect(button, &QToolButton::clicked, this, [this, menu] { popupAtPointer(menu); });
    toolBar->addWidget(button);
    // When the loop ends, help holds the last button created, the "Aide" one, so that row must
    // stay last in the table.
    help = button;
  }
  // The help is the last icon, a book with a question mark, as the messages describe it.
  help->setIcon(helpBookIcon());
  help->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
}

void AccessoryCommands::addLaunchButtons() {
  // Without a picture, in the right margin of the face, under the fields.
  for (int number = 1; number <= Launchers::Count; ++number) {
    auto *button = new QToolButton(m_face);
    button->setObjectName(QStringLiteral("BtnLance%1").arg(number));
    button->setAutoRaise(true);
    button->setFixedSize(18, 18);
    // The buttons are stacked 22 px apart, up from the bottom right corner: with a Count of 2,
    // button 1 sits at Height - 44 and button 2 at Height - 22, both at Width - 22, which leaves 4
    // px between the 18 px buttons.
    button->move(ChequeFacePanel::Width - 22, ChequeFacePanel::Height - 22 * (Launchers::Count - number + 1));
    button->setToolTip(Launchers::buttonHint(number, m_launchNames[static_cast<size_t>(number - 1)]));
    button->setAccessibleName(tr("Lancer le programme %1").arg(number));
    button->setMouseTracking(true);
    // The filter lets eventFilter see the pointer entering the button, to play its sound and
    // refresh its tooltip.
    button->installEventFilter(this);
    connect(button, &QToolButton::clicked, this, [this, number] { launch(number); });
    m_launchButtons[static_cast<size_t>(number - 1)] = button;
  }
}

void AccessoryCommands::addShortcuts() {
  const struct {
    QKeySequence keys;
    std::function<void()> command;
  } shortcuts[] = {
      {QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_I), [this] { popupAtPointer(m_infoMenu); }},
      {QKeySequence(Qt::CTRL | Qt::Key_A), [this] { popupAtPointer(m_helpMenu); }},
      {QKeySequence(Qt::Key_F1), [this] { openFaq(); }},
  };
  for (const auto &s : shortcuts) {
    // Each shortcut belongs to the main window, and its lambda reads the menu member when it fires
    // rather than when it is made.
    auto *shortcut = new QShortcut(s.keys, m_window);
    connect(shortcut, &QShortcut::activated, this, s.command);
  }
  // The fields would take Ctrl+A to select their text.
  qApp->installEventFilter(this);
}

void AccessoryCommands::popupAtPointer(QMenu *menu) {
  // The menu opens 100 px to the left of the pointer and 27 px below it.
  menu->popup(QCursor::pos() + QPoint(-100, 27));
}

bool AccessoryCommands::muted() const {
  return m_settings.boolean(Key::Wav);
}

bool AccessoryCommands::eventFilter(QObject *watched, QEvent *event) {
  if (event->type() == QEvent::ShortcutOverride) {
    const auto *key = static_cast<QKeyEvent *>(event);
    const auto *widget = qobject_cast<QWidget *>(watched);
    // Only widgets inside the main window are concerned; fields in other windows keep Ctrl+A to
    // select their text.
    if (widget && widget->window() == m_window &&
        key->keyCombination() == QKeyCombination(Qt::CTRL, Qt::Key_A))
      return true;  // not taken by the field: the window's shortcut runs
    return false;
  }
  // The tooltip is rebuilt from the current name on each entry, so a name changed elsewhere shows
  // the next time the pointer comes over the button.
  if (event->type() == QEvent::Enter) {
    for (int number = 1; number <= Launchers::Count; ++number) {
      QToolButton *button = m_launchButtons[static_cast<size_t>(number - 1)];
      if (watched != button) continue;
      // Button 1 plays Son008 and button 2 plays Son009, unless sound is muted in the settings.
      playUnlessMuted(*m_services.sounds, muted(), number == 1 ? Sound::Son008 : Sound::Son009);
      button->setToolTip(Launchers::buttonHint(number, m_launchNames[static_cast<size_t>(number - 1)]));
    }
  }
  // Returning false lets the button and every other object still receive their events.
  return false;
}

void AccessoryCommands::backUpSettings() {
  const BackupFlow::BackupResult backup =
      BackupFlow::backUp(m_services.folders, confirmThrough(*m_services.prompts));
  tellUser(backup.messages, *m_services.prompts, *m_services.sounds);
  // A restart follows only when the backup flow ends on RestartWanted; otherwise its messages are
  // all the user gets.
  if (backup.step != BackupFlow::BackupStep::RestartWanted) return;
  tellUser(BackupFlow::restartNotice(muted()), *m_services.prompts, *m_services.sounds);
  // True asks for the restart after the usual closing save.
  restartProgram(true);
}

void AccessoryCommands::restoreSettings() {
  RestoreWindow window(m_services.folders, *m_services.prompts, *m_services.shell, *m_services.clock,
                       m_window);
  window.exec();
  // A non-empty restored backup name means a file was restored, so the program restarts at once,
  // without the closing save.
  if (!window.restoredBackup().isEmpty()) restartProgram(false);
}

// The program ends as at every close (or at once, so that the settings in
// memory do not overwrite a restored file) and starts again once it is gone.
void AccessoryCommands::restartProgram(bool closingSave) {
  // With no restart service, the window still closes but nothing starts again.
  if (m_services.restart)
    m_services.restart->request(closingSave ? ProgramRestart::Ending::AfterClosingSave
                                            : ProgramRestart::Ending::AtOnce);
  m_window->close();
}

void AccessoryCommands::copyUserFolder() {
  tellUser(BackupFlow::copyUserFolderToDesktop(m_services.folders, confirmThrough(*m_services.prompts)),
           *m_services.prompts, *m_services.sounds);
}

void AccessoryCommands::openLauncherWindow() {
  LauncherWindow window(m_services.folders.settingsFile(), *m_services.prompts, *m_services.sounds, muted(),
                        m_window);
  // The name is shown in memory and on the tooltip straight away, but it is written to the
  // settings only when it is not empty.
  connect(&window, &LauncherWindow::nameChanged, this, [this](int number, const QString &name) {
    m_launchNames[static_cast<size_t>(number - 1)] = name;
    if (!name.isEmpty()) m_settings.setText(nameKey(number), name);
    m_launchButtons[static_cast<size_t>(number - 1)]->setToolTip(Launchers::buttonHint(number, name));
  });
  window.exec();
}

void AccessoryCommands::launch(int number) {
  tellUser(Launchers::launch(number, m_services.folders.settingsFile(), *m_services.shell),
           *m_services.prompts, *m_services.sounds);
}

void AccessoryCommands::startCalculator() {
  const QString calculator = Launchers::findCalculator();
  // An empty path means no calculator was found; the user is told and nothing is started.
  if (calculator.isEmpty()) {
    m_services.prompts->information(QStringLiteral("Ondrevo"), Launchers::noCalculatorMessage());
    return;
  }
  // When the start fails, the error shows the path that was tried.
  if (!m_services.shell->startProgram(calculator, {}))
    m_services.prompts->error(QStringLiteral("Ondrevo"),
                              tr("La calculatrice n'a pas pu être lancée :\r\n") + calculator);
}

void AccessoryCommands::openNotes() {
  tellUser(HelpFiles::openNotes(m_services.folders, *m_services.shell), *m_services.prompts,
           *m_services.sounds);
}

void AccessoryCommands::openPrinciple() {
  tellUser(HelpFiles::openHelpPage(m_services.folders, HelpFiles::principlePage(), *m_services.shell),
           *m_services.prompts, *m_services.sounds);
}

// The help menu entry and the F1 shortcut both run this.
void AccessoryCommands::openFaq() {
  tellUser(HelpFiles::openHelpPage(m_services.folders, HelpFiles::faqPage(), *m_services.shell),
           *m_services.prompts, *m_services.sounds);
}

void AccessoryCommands::showAbout() {
  AboutWindow window(m_window);
  // The about window is modal: this call returns once it is closed.
  window.exec();
}
