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
    : QDialog(parent), m_ports(ports), m_desk(desk), m_run(*ports.prompts, desk) {
  setObjectName(QStringLiteral("Serie_Automatique"));
  setWindowTitle(QStringLiteral("Mode séries automatiques"));
  buildControls();
  m_chooseFile = [this](const QString &folder, const QString &current) {
    return QFileDialog::getOpenFileName(this, QString(), current.isEmpty() ? folder : current,
                                        QStringLiteral("Fichier texte (*.txt *.TXT)"));
  };
  m_confirm = [](SeriesConfirmation &confirmation) { return confirmation.exec() == QDialog::Accepted; };
  m_run.setChangeHandler([this] { showRun(); });
  runTimer = new QTimer(this);
  runTimer->setObjectName(QStringLiteral("TimerBoucle"));
  runTimer->setInterval(SeriesRun::kOpeningInterval);
  connect(runTimer, &QTimer::timeout, this, &SeriesWindow::runTick);
  blinkTimer = new QTimer(this);
  blinkTimer->setObjectName(QStringLiteral("TimerCligno"));
  blinkTimer->setInterval(1000);
  connect(blinkTimer, &QTimer::timeout, this, &SeriesWindow::blinkTick);
  runTimer->start();  // fires once: no run is under way
  showIdle();
}

SeriesWindow::~SeriesWindow() = default;

void SeriesWindow::buildControls() {
  auto *layout = new QVBoxLayout(this);
  titleLabel = new QLabel(this);
  titleLabel->setObjectName(QStringLiteral("LabelTitre"));
  layout->addWidget(titleLabel);
  auto *fileRow = new QHBoxLayout;
  pathEdit = box("EditChemin", this);
  chooseButton = button(QStringLiteral("Chercher..."), "BtnChercherFichier", this);
  editButton = button(QStringLiteral("Editer..."), "BtnEditerFichier", this);
  fileRow->addWidget(pathEdit, 1);
  fileRow->addWidget(chooseButton);
  fileRow->addWidget(editButton);
  layout->addLayout(fileRow);
  auto *fields = new QHBoxLayout;
  fields->addWidget(new QLabel(QStringLiteral("<BEN></BEN>").toHtmlEscaped(), this));
  beneficiaryBox = box("EditBEN", this);
  fields->addWidget(beneficiaryBox, 3);
  fields->addWidget(new QLabel(QStringLiteral("<SOM></SOM>").toHtmlEscaped(), this));
  amountBox = box("EditSOM", this);
  fields->addWidget(amountBox, 1);
  layout->addLayout(fields);
  auto *progress = new QHBoxLayout;
  progress->addWidget(new QLabel(QStringLiteral("Chèques traités :"), this));
  processedLabel = new QLabel(QStringLiteral("0"), this);
  processedLabel->setObjectName(QStringLiteral("LabelNbTraites"));
  progress->addWidget(processedLabel);
  gauge = new QProgressBar(this);
  gauge->setObjectName(QStringLiteral("Gauge1"));
  progress->addWidget(gauge, 1);
  layout->addLayout(progress);
  auto *commands = new QHBoxLayout;
  debugButton = button(QStringLiteral("Mode débug"), "BtnPrintChq_DEBUG", this);
  directButton = button(QStringLiteral("Mode direct"), "BtnPrintChq_DIRECT", this);
  pauseButton = button(QStringLiteral("Pause"), "BtnPause", this);
  stopButton = button(QStringLiteral("Stop"), "BtnStop_Print", this);
  stopButton->setToolTip(QStringLiteral("Stopper la série"));
  helpButton = button(QStringLiteral("Aide"), "BtnAide", this);
  for (QPushButton *b : {debugButton, directButton, pauseButton, stopButton, helpButton})
    commands->addWidget(b);
  layout->addLayout(commands);
  blinkLabel = new QLabel(this);
  blinkLabel->setObjectName(QStringLiteral("LabelCligno"));
  layout->addWidget(blinkLabel);
  statusBar = new QStatusBar(this);
  statusBar->setObjectName(QStringLiteral("StatusBar1"));
  statusBar->setSizeGripEnabled(false);
  layout->addWidget(statusBar);

  connect(chooseButton, &QPushButton::clicked, this, &SeriesWindow::chooseFile);
  connect(editButton, &QPushButton::clicked, this, &SeriesWindow::editFile);
  connect(debugButton, &QPushButton::clicked, this, &SeriesWindow::launchDebug);
  connect(directButton, &QPushButton::clicked, this, &SeriesWindow::launchDirect);
  connect(pauseButton, &QPushButton::clicked, this, &SeriesWindow::pause);
  connect(stopButton, &QPushButton::clicked, this, &SeriesWindow::stop);
  connect(helpButton, &QPushButton::clicked, this, &SeriesWindow::showHelp);
}

// No run: the launch buttons wait for a file, the counters are at zero.
void SeriesWindow::showIdle() {
  debugButton->hide();
  directButton->hide();
  stopButton->hide();
  pauseButton->setEnabled(false);
  gauge->hide();
  blinkLabel->hide();
  titleLabel->setText(SeriesTexts::idleCaption());
}

void SeriesWindow::chooseFile() {
  const QString path = m_chooseFile(m_ports.folders.user, m_path);
  if (path.isEmpty()) return;
  m_path = path;
  pathEdit->setText(QDir::toNativeSeparators(path));
  if (!m_ports.muted()) m_ports.sounds->beep(Beep::Information);
  debugButton->show();
  directButton->show();
  beneficiaryBox->clear();
  amountBox->clear();
  processedLabel->setText(QStringLiteral("0"));
  titleLabel->setText(SeriesTexts::idleCaption());
  setBlink(false);
}

void SeriesWindow::editFile() {
  if (m_path.isEmpty() || !QFileInfo::exists(m_path)) {
    m_ports.prompts->message(
        QStringLiteral("AUCUN CHEMIN DE FICHIER N'EST ENCORE INDIQUÉ"),
        QStringLiteral(
            " Il faut auparavant réaliser les manipulations suivantes :\r\n\r\n  -  Clic sur le bouton juste "
            "à côté \"Chercher...\"\r\n  -  Sélectionner le fichier spécifique souhaité.\r\n  -  Enfin, "
            "revenir sur ce bouton \"Editer...\""),
        PromptIcon::Warning);
    return;
  }
  debugButton->hide();
  directButton->hide();
  m_ports.shell->openDocument(m_path);
}

void SeriesWindow::launchDebug() {
  runTimer->stop();
  setBlink(false);
  m_ports.sounds->beep(Beep::Information);
  const PromptAnswer answer =
      m_ports.prompts->message(SeriesTexts::debugTitle(), SeriesTexts::debugQuestion(), PromptIcon::Question,
                               PromptButtons::YesNo, PromptAnswer::Yes);
  if (answer != PromptAnswer::Yes) {
    stopButton->hide();
    return;
  }
  debugButton->hide();
  if (start(SeriesMode::Debug)) titleLabel->setText(SeriesTexts::debugCaption(m_run.total()));
}

void SeriesWindow::launchDirect() {
  runTimer->stop();
  playUnlessMuted(*m_ports.sounds, m_ports.muted(), Sound::Son005);
  SeriesConfirmation confirmation(*m_ports.sounds, m_ports.muted, *m_ports.clock, this);
  confirmation.prepare(m_ports.printerLabel ? m_ports.printerLabel() : QString());
  const bool yes = m_confirm(confirmation);
  if (m_ports.setJournalLine) m_ports.setJournalLine(confirmation.journalLine());
  if (!yes) {
    stopButton->hide();
    return;
  }
  debugButton->hide();
  directButton->hide();
  if (start(SeriesMode::Direct)) titleLabel->setText(SeriesTexts::directCaption(m_run.total()));
}

// The launch shared by both modes: the waiting notice, then the run's checks
// and its first capture.
bool SeriesWindow::start(SeriesMode mode) {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  if (m_ports.waitingNotice) showWaitingNotice();
  chooseButton->setEnabled(false);
  editButton->setEnabled(false);
  pauseButton->setEnabled(true);
  stopButton->show();
  m_shownPhase = SeriesRun::Phase::Running;
  const bool started = m_run.launch(m_path, mode, m_ports.threeDecimals && m_ports.threeDecimals());
  QApplication::restoreOverrideCursor();
  if (started) {
    setBlink(true);
    blinkLabel->show();
  }
  showRun();
  return started;
}

void SeriesWindow::showWaitingNotice() {
  QWidget notice(this, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
  notice.setObjectName(QStringLiteral("Patientez"));
  auto *layout = new QVBoxLayout(&notice);
  layout->addWidget(new QLabel(QStringLiteral("Veuillez patienter..."), &notice), 0, Qt::AlignCenter);
  auto *bar = new QProgressBar(&notice);
  bar->setRange(0, 17);
  bar->setTextVisible(false);
  notice.resize(300, 70);
  bar->setFixedWidth(notice.width() * 8 / 10);
  layout->addWidget(bar, 0, Qt::AlignCenter);
  notice.move(geometry().center() - notice.rect().center());
  notice.show();
  // 71 waits of 10 ms, the bar full after 17; the window keeps painting meanwhile.
  for (int step = 0; step < 71; ++step) {
    bar->setValue(qMin(step + 1, 17));
    QEventLoop wait;
    QTimer::singleShot(10, &wait, &QEventLoop::quit);
    wait.exec(QEventLoop::ExcludeUserInputEvents);
  }
}

void SeriesWindow::runTick() {
  runTimer->stop();  // a message shown during the tick must not see another one
  if (m_run.running()) {
    gauge->setRange(0, m_run.total());
    gauge->show();
  }
  m_run.tick();
  showRun();
}

// What the run shows, after each change of its state.
void SeriesWindow::showRun() {
  const SeriesRun::Phase before = m_shownPhase;
  m_shownPhase = m_run.phase();
  runTimer->setInterval(m_run.interval());
  if (m_run.timerOn()) {
    if (!runTimer->isActive()) runTimer->start();
  } else {
    runTimer->stop();
  }
  if (m_run.running()) {
    beneficiaryBox->setText(m_run.currentCheque().beneficiary);
    amountBox->setText(m_run.currentCheque().amount);
    processedLabel->setText(QString::number(m_run.processed()));
    gauge->setRange(0, m_run.total());
    gauge->setValue(m_run.processed());
    pauseButton->setEnabled(!m_run.pauseRequested());
    if (m_run.pauseRequested()) {
      setBlink(false);
      blinkLabel->setText(m_run.haltedLabel());
    } else if (!blinkTimer->isActive()) {
      setBlink(true);
    }
  }
  const QString status = m_run.statusText();
  if (!status.isEmpty()) statusBar->showMessage(status);
  if (before == SeriesRun::Phase::Running && !m_run.running()) afterRun(m_shownPhase);
}

void SeriesWindow::afterRun(SeriesRun::Phase phase) {
  chooseButton->setEnabled(true);
  editButton->setEnabled(true);
  pauseButton->setEnabled(false);
  stopButton->hide();
  setBlink(false);
  switch (phase) {
    case SeriesRun::Phase::Finished:
      gauge->setRange(0, 0);
      gauge->hide();
      titleLabel->setText(SeriesTexts::idleCaption());
      beneficiaryBox->clear();
      amountBox->clear();
      processedLabel->setText(QStringLiteral("0"));
      blinkLabel->hide();
      statusBar->clearMessage();
      break;
    case SeriesRun::Phase::Failed:
    case SeriesRun::Phase::Stopped:
      directButton->hide();
      if (m_run.fileGone()) debugButton->hide();
      blinkLabel->setText(m_run.haltedLabel());
      blinkLabel->show();
      break;
    case SeriesRun::Phase::Idle:
    case SeriesRun::Phase::Running:
      break;
  }
}

void SeriesWindow::blinkTick() {
  blinkLabel->show();
  blinkLabel->setText(m_run.blinkText(m_blinkFirst));
  m_blinkFirst = !m_blinkFirst;
  const QString status = m_run.statusText();
  if (!status.isEmpty()) statusBar->showMessage(status);
}

void SeriesWindow::setBlink(bool on) {
  if (on) {
    m_blinkFirst = true;
    blinkTimer->start();
  } else {
    blinkTimer->stop();
  }
}

void SeriesWindow::pause() {
  directButton->hide();
  m_run.requestPause();
}

void SeriesWindow::stop() {
  m_run.stop();
  m_ports.sounds->beep(Beep::Information);
  debugButton->hide();
  directButton->hide();
  if (m_ports.setJournalLine) m_ports.setJournalLine(QString());
}

void SeriesWindow::showHelp() {
  m_ports.prompts->message(QStringLiteral("Module Séries Automatiques d'Ondrevo"), helpText(),
                           PromptIcon::Information);
}

QString SeriesWindow::helpText() {
  return QStringLiteral(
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
