/*
 * Drives a series run from choosing its file to its end. chooseFile stores the path and reveals
 * the two launch buttons. launchDebug or launchDirect asks for consent, then calls start, which
 * hands the path and mode to SeriesRun::launch. From then on the run timer calls runTick, which
 * advances the run. Each change of the run calls showRun through the change handler; showRun
 * copies the timer's interval and on/off state from the run, refreshes the fields, gauge, pause
 * button and blink, and calls afterRun when the phase leaves Running. m_shownPhase holds the phase
 * last shown, which is how that transition is seen.
 */
#include "ui/series/SeriesWindow.h"

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTimer>
#include <QVBoxLayout>

#include "base/Prompts.h"
#include "base/Shell.h"
#include "base/ShellTexts.h"
#include "base/Sounds.h"
#include "ui/series/SeriesConfirmation.h"

namespace {

QPushButton *button(const QString &text, const char *name, QWidget *parent) {
  auto *b = new QPushButton(text, parent);
  b->setObjectName(QLatin1StringView(name));
  b->setAutoDefault(false);
  return b;
}

QLineEdit *box(const char *name, QWidget *parent) {
  auto *edit = new QLineEdit(parent);
  edit->setObjectName(QLatin1StringView(name));
  edit->setReadOnly(true);
  return edit;
}

}  // namespace

SeriesWindow::SeriesWindow(const Ports &ports, SeriesDesk &desk, QWidget *parent)
    : QDialog(parent),
      m_ports(ports),
      m_desk(desk),
      m_run([prompts = ports.prompts](
                const UserMessage &message) { prompts->message(message.title, message.text, message.icon); },
            desk) {
  setObjectName(QStringLiteral("Serie_Automatique"));
  setWindowTitle(tr("Mode séries automatiques"));
  buildControls();
  // The default chooser opens at the current file when there is one, else at the given folder.
  // setFileChooser replaces it.
  m_chooseFile = [this](const QString &folder, const QString &current) {
    return QFileDialog::getOpenFileName(this, QString(), current.isEmpty() ? folder : current,
                                        tr("Fichier texte (*.txt *.TXT)"));
  };
  // The default confirmation runs the dialog modally. setConfirm can replace it, so a launch can
  // be driven without a modal window.
  m_confirm = [](SeriesConfirmation &confirmation) { return confirmation.exec() == QDialog::Accepted; };
  m_run.setChangeHandler([this] { showRun(); });
  m_runTimer = new QTimer(this);
  m_runTimer->setObjectName(QStringLiteral("TimerBoucle"));
  m_runTimer->setInterval(SeriesRun::kOpeningInterval);
  connect(m_runTimer, &QTimer::timeout, this, &SeriesWindow::runTick);
  m_blinkTimer = new QTimer(this);
  m_blinkTimer->setObjectName(QStringLiteral("TimerCligno"));
  // The blink label alternates every 1000 ms, so one full cycle of its two texts takes two
  // seconds.
  m_blinkTimer->setInterval(1000);
  connect(m_blinkTimer, &QTimer::timeout, this, &SeriesWindow::blinkTick);
  m_runTimer->start();  // fires once: no run is under way
  showIdle();
}

SeriesWindow::~SeriesWindow() = default;

void SeriesWindow::buildControls() {
  auto *layout = new QVBoxLayout(this);
  m_titleLabel = new QLabel(this);
  m_titleLabel->setObjectName(QStringLiteral("LabelTitre"));
  layout->addWidget(m_titleLabel);
  auto *fileRow = new QHBoxLayout;
  m_pathEdit = box("EditChemin", this);
  m_pathEdit->setAccessibleName(tr("Fichier de la série"));
  m_chooseButton = button(tr("Chercher..."), "BtnChercherFichier", this);
  m_editButton = button(tr("Editer..."), "BtnEditerFichier", this);
  fileRow->addWidget(m_pathEdit, 1);
  fileRow->addWidget(m_chooseButton);
  fileRow->addWidget(m_editButton);
  layout->addLayout(fileRow);
  auto *fields = new QHBoxLayout;
  // The escape keeps QLabel from taking the tag pair as rich text and showing nothing, so the
  // caption reads literally as the tag.
  auto *beneficiaryCaption = new QLabel(QStringLiteral("<BEN></BEN>").toHtmlEscaped(), this);
  fields->addWidget(beneficiaryCaption);
  m_beneficiaryBox = box("EditBEN", this);
  m_beneficiaryBox->setAccessibleName(tr("Bénéficiaire en cours"));
  beneficiaryCaption->setBuddy(m_beneficiaryBox);
  fields->addWidget(m_beneficiaryBox, 3);
  auto *amountCaption = new QLabel(QStringLiteral("<SOM></SOM>").toHtmlEscaped(), this);
  fields->addWidget(amountCaption);
  m_amountBox = box("EditSOM", this);
  m_amountBox->setAccessibleName(tr("Somme en cours"));
  amountCaption->setBuddy(m_amountBox);
  fields->addWidget(m_amountBox, 1);
  layout->addLayout(fields);
  auto *progress = new QHBoxLayout;
  progress->addWidget(new QLabel(tr("Chèques traités :"), this));
  m_processedLabel = new QLabel(QStringLiteral("0"), this);
  m_processedLabel->setObjectName(QStringLiteral("LabelNbTraites"));
  progress->addWidget(m_processedLabel);
  m_gauge = new QProgressBar(this);
  m_gauge->setObjectName(QStringLiteral("Gauge1"));
  m_gauge->setAccessibleName(tr("Avancement de la série"));
  progress->addWidget(m_gauge, 1);
  layout->addLayout(progress);
  auto *commands = new QHBoxLayout;
  m_debugButton = button(tr("Mode débug"), "BtnPrintChq_DEBUG", this);
  m_directButton = button(tr("Mode direct"), "BtnPrintChq_DIRECT", this);
  m_pauseButton = button(tr("Pause"), "BtnPause", this);
  m_stopButton = button(tr("Stop"), "BtnStop_Print", this);
  m_stopButton->setToolTip(tr("Stopper la série"));
  m_helpButton = button(tr("Aide"), "BtnAide", this);
  for (QPushButton *b : {m_debugButton, m_directButton, m_pauseButton, m_stopButton, m_helpButton})
    commands->addWidget(b);
  layout->addLayout(commands);
  m_blinkLabel = new QLabel(this);
  m_blinkLabel->setObjectName(QStringLiteral("LabelCligno"));
  layout->addWidget(m_blinkLabel);
  m_statusBar = new QStatusBar(this);
  m_statusBar->setObjectName(QStringLiteral("StatusBar1"));
  m_statusBar->setSizeGripEnabled(false);
  layout->addWidget(m_statusBar);

  connect(m_chooseButton, &QPushButton::clicked, this, &SeriesWindow::chooseFile);
  connect(m_editButton, &QPushButton::clicked, this, &SeriesWindow::editFile);
  connect(m_debugButton, &QPushButton::clicked, this, &SeriesWindow::launchDebug);
  connect(m_directButton, &QPushButton::clicked, this, &SeriesWindow::launchDirect);
  connect(m_pauseButton, &QPushButton::clicked, this, &SeriesWindow::pause);
  connect(m_stopButton, &QPushButton::clicked, this, &SeriesWindow::stop);
  connect(m_helpButton, &QPushButton::clicked, this, &SeriesWindow::showHelp);
}

// No run: the launch buttons wait for a file, the counters are at zero.
void SeriesWindow::showIdle() {
  m_debugButton->hide();
  m_directButton->hide();
  m_stopButton->hide();
  m_pauseButton->setEnabled(false);
  m_gauge->hide();
  m_blinkLabel->hide();
  m_titleLabel->setText(SeriesTexts::idleCaption());
}

void SeriesWindow::chooseFile() {
  const QString path = m_chooseFile(m_ports.folders.user, m_path);
  // A cancelled choice returns an empty path. It leaves the previous file, buttons and counters
  // untouched.
  if (path.isEmpty()) return;
  m_path = path;
  // Only the display uses native separators. m_path keeps the form returned by the chooser, and
  // the run and editor receive that form.
  m_pathEdit->setText(QDir::toNativeSeparators(path));
  if (!m_ports.muted()) m_ports.sounds->beep(Beep::Information);
  // Of all the code here, only this line shows the launch buttons. After editing or a run hides
  // them, choosing a file again is the way back.
  m_debugButton->show();
  m_directButton->show();
  m_beneficiaryBox->clear();
  m_amountBox->clear();
  m_processedLabel->setText(QStringLiteral("0"));
  m_titleLabel->setText(SeriesTexts::idleCaption());
  // The blink from a previous stopped run ends with the counters reset for the new file.
  setBlink(false);
}

void SeriesWindow::editFile() {
  // An empty path and a path no longer on disk get the same warning, and nothing else changes.
  if (m_path.isEmpty() || !QFileInfo::exists(m_path)) {
    m_ports.prompts->message(
        tr("AUCUN CHEMIN DE FICHIER N'EST ENCORE INDIQUÉ"),
        tr(" Il faut auparavant réaliser les manipulations suivantes :\r\n\r\n  -  Clic sur le bouton juste "
           "à côté \"Chercher...\"\r\n  -  Sélectionner le fichier spécifique souhaité.\r\n  -  Enfin, "
           "revenir sur ce bouton \"Editer...\""),
        PromptIcon::Warning);
    return;
  }
  // Nothing opened: the window stays as it was, its file still chosen.
  if (!m_ports.shell->openDocument(m_path)) {
    m_ports.prompts->error(QStringLiteral("Ondrevo"), ShellTexts::noProgramFor(m_path));
    return;
  }
  // Once the file is open in an editor, both launch buttons hide. The file must then be chosen
  // again before a run, so the edited content is picked up anew.
  m_debugButton->hide();
  m_directButton->hide();
}

void SeriesWindow::launchDebug() {
  // The run timer stops before the modal question, so no tick runs while it waits for an answer.
  m_runTimer->stop();
  setBlink(false);
  m_ports.sounds->beep(Beep::Information);
  const PromptAnswer answer =
      m_ports.prompts->message(SeriesTexts::debugTitle(), SeriesTexts::debugQuestion(), PromptIcon::Question,
                               PromptButtons::YesNo, PromptAnswer::Yes);
  if (answer != PromptAnswer::Yes) {
    m_stopButton->hide();
    return;
  }
  m_debugButton->hide();
  // The caption with the cheque total is set only when the launch succeeded. A failed launch keeps
  // whatever showRun displayed.
  if (start(SeriesMode::Debug)) m_titleLabel->setText(SeriesTexts::debugCaption(m_run.total()));
}

void SeriesWindow::launchDirect() {
  m_runTimer->stop();
  playUnlessMuted(*m_ports.sounds, m_ports.muted(), Sound::Son005);
  // The dialog lives on the stack for this launch only. It needs sounds and clock to be set in the
  // ports.
  SeriesConfirmation confirmation(*m_ports.sounds, m_ports.muted, *m_ports.clock, this);
  confirmation.prepare(m_ports.printerLabel ? m_ports.printerLabel() : QString());
  const bool yes = m_confirm(confirmation);
  // The typed journal line is handed over before the answer is checked, so it is passed on for
  // "Non" too. stop later hands over an empty line.
  if (m_ports.setJournalLine) m_ports.setJournalLine(confirmation.journalLine());
  if (!yes) {
    m_stopButton->hide();
    return;
  }
  m_debugButton->hide();
  m_directButton->hide();
  if (start(SeriesMode::Direct)) m_titleLabel->setText(SeriesTexts::directCaption(m_run.total()));
}

// The launch shared by both modes: the waiting notice, then the run's checks
// and its first capture.
bool SeriesWindow::start(SeriesMode mode) {
  // The wait cursor covers the notice and the whole launch. It is restored before showRun, so
  // messages raised afterwards show a normal cursor.
  QApplication::setOverrideCursor(Qt::WaitCursor);
  if (m_ports.waitingNotice) showWaitingNotice();
  m_chooseButton->setEnabled(false);
  m_editButton->setEnabled(false);
  m_pauseButton->setEnabled(true);
  m_stopButton->show();
  // Set before launch so that any showRun during or after launch sees Running as the previous
  // phase. A run that fails at once still reaches afterRun, which re-enables the file buttons.
  m_shownPhase = SeriesRun::Phase::Running;
  // An unset threeDecimals callback counts as false.
  const bool started = m_run.launch(m_path, mode, m_ports.threeDecimals && m_ports.threeDecimals());
  QApplication::restoreOverrideCursor();
  if (started) {
    setBlink(true);
    m_blinkLabel->show();
  }
  showRun();
  return started;
}

void SeriesWindow::showWaitingNotice() {
  // The notice is a local widget and is destroyed on return. It disappears as soon as the wait
  // loop ends, with no hide call needed.
  QWidget notice(this, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
  // untranslated: object name
  notice.setObjectName(QStringLiteral("Patientez"));
  auto *layout = new QVBoxLayout(&notice);
  layout->addWidget(new QLabel(tr("Veuillez patienter..."), &notice), 0, Qt::AlignCenter);
  auto *bar = new QProgressBar(&notice);
  bar->setRange(0, 17);
  bar->setTextVisible(false);
  notice.resize(300, 70);
  // 80% of the 300-pixel width: the bar is 240 pixels wide.
  bar->setFixedWidth(notice.width() * 8 / 10);
  layout->addWidget(bar, 0, Qt::AlignCenter);
  // Centres the notice over this window, in the same coordinates as geometry().
  notice.move(geometry().center() - notice.rect().center());
  notice.show();
  // 71 waits of 10 ms, the bar full after 17; the window keeps painting meanwhile.
  for (int step = 0; step < 71; ++step) {
    // The bar reaches 17 at step 16 and then stays full for the remaining 54 waits, about 0.54 s.
    bar->setValue(qMin(step + 1, 17));
    QEventLoop wait;
    QTimer::singleShot(10, &wait, &QEventLoop::quit);
    // User input is held back during each wait, so no button of this window can be clicked while
    // the notice shows. Timers and painting still run.
    wait.exec(QEventLoop::ExcludeUserInputEvents);
  }
}

void SeriesWindow::runTick() {
  m_runTimer->stop();  // a message shown during the tick must not see another one
  if (m_run.running()) {
    // The gauge range comes from the run's total before the tick, and only while a run is going,
    // so the gauge shows from the first tick.
    m_gauge->setRange(0, m_run.total());
    m_gauge->show();
  }
  m_run.tick();
  showRun();
}

// What the run shows, after each change of its state.
void SeriesWindow::showRun() {
  const SeriesRun::Phase before = m_shownPhase;
  m_shownPhase = m_run.phase();
  // Each change reloads the interval from the run. The timer is started only when inactive, and
  // stopped when the run turns it off, so the run alone decides the pacing.
  m_runTimer->setInterval(m_run.interval());
  if (m_run.timerOn()) {
    if (!m_runTimer->isActive()) m_runTimer->start();
  } else {
    m_runTimer->stop();
  }
  // A run that stopped or failed still shows the line it stopped on and what it did.
  const SeriesRun::Phase phase = m_run.phase();
  if (phase == SeriesRun::Phase::Running || phase == SeriesRun::Phase::Failed ||
      phase == SeriesRun::Phase::Stopped) {
    m_beneficiaryBox->setText(m_run.currentCheque().beneficiary);
    m_amountBox->setText(m_run.currentCheque().amount);
    m_processedLabel->setText(QString::number(m_run.processed()));
    // The guard avoids a 0..0 range, which QProgressBar draws as a busy indicator rather than a
    // count.
    if (m_run.total() > 0) {
      m_gauge->setRange(0, m_run.total());
      m_gauge->setValue(m_run.processed());
    }
  }
  if (m_run.running()) {
    // Once a pause is requested, the button stays disabled and the blink freezes on the halted
    // text until the run clears the request.
    m_pauseButton->setEnabled(!m_run.pauseRequested());
    if (m_run.pauseRequested()) {
      setBlink(false);
      m_blinkLabel->setText(m_run.haltedLabel());
    } else if (!m_blinkTimer->isActive()) {
      setBlink(true);
    }
  }
  const QString status = m_run.statusText();
  if (!status.isEmpty()) m_statusBar->showMessage(status);
  // Only the step from Running to a non-running phase calls afterRun, so the end-of-run layout is
  // applied once per run.
  if (before == SeriesRun::Phase::Running && !m_run.running()) afterRun(m_shownPhase);
}

void SeriesWindow::afterRun(SeriesRun::Phase phase) {
  m_chooseButton->setEnabled(true);
  m_editButton->setEnabled(true);
  m_pauseButton->setEnabled(false);
  m_stopButton->hide();
  setBlink(false);
  // Finished resets everything to the idle look. Failed and Stopped keep the last cheque, counters
  // and gauge on screen, and also keep the halted text.
  switch (phase) {
    case SeriesRun::Phase::Finished:
      // The gauge range is emptied before hiding, so the next run's runTick sets it afresh from
      // the new total.
      m_gauge->setRange(0, 0);
      m_gauge->hide();
      m_titleLabel->setText(SeriesTexts::idleCaption());
      m_beneficiaryBox->clear();
      m_amountBox->clear();
      m_processedLabel->setText(QStringLiteral("0"));
      m_blinkLabel->hide();
      m_statusBar->clearMessage();
      break;
    case SeriesRun::Phase::Failed:
    case SeriesRun::Phase::Stopped:
      m_directButton->hide();
      // After a failure or stop, debug mode stays available on the same file unless the run
      // reports the file gone.
      if (m_run.fileGone()) m_debugButton->hide();
      m_blinkLabel->setText(m_run.haltedLabel());
      m_blinkLabel->show();
      break;
    case SeriesRun::Phase::Idle:
    case SeriesRun::Phase::Running:
      break;
  }
}

void SeriesWindow::blinkTick() {
  m_blinkLabel->show();
  // m_blinkFirst flips on every tick. setBlink(true) sets it back to true, so the first tick after
  // a start always shows the first text.
  m_blinkLabel->setText(m_run.blinkText(m_blinkFirst));
  m_blinkFirst = !m_blinkFirst;
  const QString status = m_run.statusText();
  if (!status.isEmpty()) m_statusBar->showMessage(status);
}

void SeriesWindow::setBlink(bool on) {
  if (on) {
    m_blinkFirst = true;
    m_blinkTimer->start();
  } else {
    m_blinkTimer->stop();
  }
}

void SeriesWindow::pause() {
  // Pause only records a request on the run. The run acts on it, and showRun updates the button
  // and blink on the change that follows.
  m_directButton->hide();
  m_run.requestPause();
}

void SeriesWindow::stop() {
  // Stop goes to the run first. The window's end-of-run layout then comes from showRun when the
  // run reports its new phase.
  m_run.stop();
  m_ports.sounds->beep(Beep::Information);
  m_debugButton->hide();
  m_directButton->hide();
  // Hands an empty journal line to the main window, replacing the line given at the direct launch.
  if (m_ports.setJournalLine) m_ports.setJournalLine(QString());
}

void SeriesWindow::showHelp() {
  m_ports.prompts->message(tr("Module Séries Automatiques d'Ondrevo"), helpText(), PromptIcon::Information);
}

QString SeriesWindow::helpText() {
  return tr(
      "PRINCIPE DE FONCTIONNEMENT\r\n\r\nEn tout premier, il est conseillé de cliquer sur le bouton "
      "\"Chercher...\" "
      "afin d'ouvrir le fichier en texte pur d'exemple nommé Serie_Auto.TXT.\r\nLe consulter via un clic sur "
      "le "
      "bouton \"Editer...\" afin de bien assimiler ce principe de \"programmation\" spécifique fort simple ; "
      "reposant seulement sur l'utilisation de sept balises.\r\n\r\nLorsque le fichier Serie_Auto est "
      "ouvert, de "
      "cliquer sur de bouton \"Mode Debug\". Ce mode N'IMPRIME PAS, il ANALYSE tout le contenu syntaxique "
      "des "
      "lignes \"programmées\", et signale toute erreur de syntaxe afin d'effectuer la "
      "correction.\r\n\r\nEnsuite, "
      "après création de votre propre fichier texte \"programmé\", seulement si aucune erreur n'est détectée "
      "et "
      "signalée en \"Débug\" ; un clic sur le bouton \"Mode direct\" d'impression, lancera votre série "
      "automatique "
      "de chèques à imprimer.\r\n\r\nDe cette façon, pous pourrez réaliser autant de fichiers textes, que de "
      "séries "
      "à imprimer. En ayant AUPARAVANT par précaution, lancé le \"Mode débug\" évitant ainsi toute erreur, "
      "lors de "
      "la phase effective d'impression...");
}
