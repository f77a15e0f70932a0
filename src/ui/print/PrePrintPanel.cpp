/*
 * Shows the modal pre-print panel and its pair of answer buttons. ask() calls prepare(), which
 * resets the colour, restarts the reminder's typing and reads the hide box from the settings file,
 * then runs exec(). The box and the answers write their flags straight into the settings file
 * through a fresh SettingsStore on each write, and report any failure through Prompts.
 * m_showingFlag keeps the box's own toggled handler from writing back the value just read.
 */
#include "ui/print/PrePrintPanel.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "base/Prompts.h"
#include "base/Sounds.h"
#include "settings/AppSettings.h"
#include "settings/SettingsStore.h"
#include "ui/print/TypingAnimation.h"
#include "ui/widgets/DrawnAccessible.h"
#include "ui/widgets/WarningText.h"
#include "ui/widgets/WindowPlacement.h"

namespace {

// The key names are looked up once, when the program starts.
const QString kPanelShow = AppSettings::keyName(Key::PanelShow);
const QString kDirectAccept = AppSettings::keyName(Key::DirectAccept);

QLabel *redLabel(const QString &text, QWidget *parent) {
  auto *label = new QLabel(text, parent);
  label->setWordWrap(true);
  label->setStyleSheet(warningTextStyle());
  return label;
}

}  // namespace

PrintAnswers addPrintAnswers(QBoxLayout *layout, QWidget *parent) {
  auto *row = new QHBoxLayout;
  PrintAnswers answers{new QPushButton(PrePrintPanel::tr("&Oui, je désire imprimer"), parent),
                       new QPushButton(PrePrintPanel::tr("&Non, je ne désire pas imprimer"), parent)};
  answers.yes->setObjectName(QStringLiteral("BtnOui"));
  answers.no->setObjectName(QStringLiteral("BtnNon"));
  for (QPushButton *button : {answers.yes, answers.no}) {
    // Neither button becomes the default when it takes the focus, so Enter in the journal line
    // does not answer the panel.
    button->setAutoDefault(false);
    row->addWidget(button);
  }
  layout->addLayout(row);
  return answers;
}

PrePrintPanel::PrePrintPanel(const Ports &ports, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), m_ports(ports) {
  setObjectName(QStringLiteral("AlertePrint"));
  setWindowTitle(tr("Panneau de pré-impression..."));
  setAutoFillBackground(true);
  auto *layout = new QVBoxLayout(this);
  m_messageBox = new QPlainTextEdit(this);
  m_messageBox->setObjectName(QStringLiteral("Memo1"));
  m_messageBox->setFocusPolicy(Qt::NoFocus);  // the focus never stays in the message
  // Room for two lines of text plus 12 px of frame.
  m_messageBox->setFixedHeight(m_messageBox->fontMetrics().height() * 2 + 12);
  m_messageBox->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // A message being typed, not a field: its whole text is told at once and
  // it is busy while the typing goes on.
  speakAs(m_messageBox, [box = m_messageBox] {
    DrawnFacts facts{QAccessible::StaticText, tr("Rappel"), reminderText().trimmed(), box->toPlainText()};
    facts.state.busy = TypingAnimation::isTyping(box);
    facts.state.animated = facts.state.busy;
    facts.state.readOnly = true;
    return facts;
  });
  layout->addWidget(m_messageBox);
  m_printerLabel = new QLabel(this);
  m_printerLabel->setObjectName(QStringLiteral("LabelImprimante"));
  layout->addWidget(m_printerLabel);
  auto *journalCaption = new QLabel(
      tr("Cette ligne optionnelle sera automatiquement insérée dans le journal des écritures :"), this);
  layout->addWidget(journalCaption);
  m_journalLineEdit = new QLineEdit(this);
  journalCaption->setBuddy(m_journalLineEdit);
  m_journalLineEdit->setObjectName(QStringLiteral("EditLigneOptionnelle"));
  layout->addWidget(m_journalLineEdit);
  const PrintAnswers answers = addPrintAnswers(layout, this);
  m_yesButton = answers.yes;
  m_noButton = answers.no;
  m_hideBox = new QCheckBox(tr(" Ne plus revoir ce panneau de pré-impression"), this);
  m_hideBox->setObjectName(QStringLiteral("CheckBoxPanel"));
  layout->addWidget(m_hideBox);
  layout->addWidget(
      redLabel(tr("EN  CLIQUANT  SUR  LE  BOUTON  \"OUI\",  VOUS  ACCEPTEZ  LE  RISQUE  DE  FRAUDES  A  "
                  "L'EFFACEMENT  D'ENCRE"),
               this));
  layout->addWidget(
      redLabel(tr("Afin de limiter ce risque, il est conseillé de consulter la question numéro 11 "
                  "de la Foire Aux Questions (Clic sur F1)"),
               this));

  // Writes only while the user toggles the box, not while prepare() loads it.
  connect(m_hideBox, &QCheckBox::toggled, this, [this](bool on) {
    if (!m_showingFlag) writeFlag(kPanelShow, on);
  });
  connect(m_yesButton, &QPushButton::clicked, this, [this] {
    // "Oui" records DirectAccept as true before closing as accepted.
    writeFlag(kDirectAccept, true);
    accept();
  });
  connect(m_noButton, &QPushButton::clicked, this, &PrePrintPanel::answerNo);
  connect(m_journalLineEdit, &QLineEdit::textEdited, this,
          [this] { playUnlessMuted(*m_ports.sounds, m_ports.muted && m_ports.muted(), Sound::Son007); });
}

QString PrePrintPanel::reminderText() {
  return tr("Ne pas oublier... de placer un chèque correctement positionné dans votre imprimante.       ");
}

void PrePrintPanel::prepare(const QString &printer, const QColor &colour) {
  // The colour is painted because auto-fill of the background was turned on in the constructor.
  QPalette p = palette();
  p.setColor(QPalette::Window, colour);
  setPalette(p);
  m_messageBox->clear();
  // The message is cleared first, so each showing types the reminder again from the start, paced
  // by the given clock.
  TypingAnimation::start(m_messageBox, reminderText(), *m_ports.clock);
  m_printerLabel->setText(printer);
  const SettingsStore store(m_ports.settingsFile);
  m_showingFlag = true;
  // PanelShow is read straight from the file, so the box shows what was last written there.
  m_hideBox->setChecked(AppSettings::storedBoolean(store, Key::PanelShow));
  m_showingFlag = false;
  m_journalLineEdit->setFocus();
}

void PrePrintPanel::showEvent(QShowEvent *event) {
  QDialog::showEvent(event);
  // Centred after the base handler, once the dialog has its size.
  centreOnWindowOf(this, parentWidget());
}

bool PrePrintPanel::ask(const QString &printer, const QColor &colour) {
  prepare(printer, colour);
  // Escape rejects through QDialog without calling answerNo, so it writes no flag.
  return exec() == QDialog::Accepted;
}

QString PrePrintPanel::journalLine() const {
  return m_journalLineEdit->text();
}

void PrePrintPanel::answerNo() {
  // Unchecking fires the box's toggled handler, which stores PanelShow as false because
  // m_showingFlag is off.
  if (m_hideBox->isChecked()) m_hideBox->setChecked(false);  // writes "PanelShow" = false
  writeFlag(kDirectAccept, false);
  reject();
}

void PrePrintPanel::writeFlag(const QString &key, bool value) {
  // Each flag opens, writes and closes the file on its own; a failed close shows the store's
  // error, and the panel goes on regardless.
  SettingsStore store(m_ports.settingsFile);
  store.writeBool(SettingSections::Print, key, value);
  if (!store.close()) m_ports.prompts->error(QStringLiteral("Ondrevo"), store.error());
}
