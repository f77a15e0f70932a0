#include "ui/series/SeriesConfirmation.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "base/Sounds.h"
#include "ui/print/PrePrintPanel.h"
#include "ui/print/TypingAnimation.h"

namespace {

QLabel *wrappedLabel(const QString &text, QWidget *parent, bool red = false) {
  auto *label = new QLabel(text, parent);
  label->setWordWrap(true);
  if (red) label->setStyleSheet(QStringLiteral("color: #FF0000;"));
  return label;
}

}  // namespace

SeriesConfirmation::SeriesConfirmation(Sounds &sounds, std::function<bool()> muted, const Clock &clock,
                                       QWidget *parent)
    : QDialog(parent), m_sounds(sounds), m_muted(std::move(muted)), m_clock(clock) {
  setObjectName(QStringLiteral("Lancer_Serie_Auto"));
  setWindowTitle(QStringLiteral("Lancer une série automatique de chèques..."));
  auto *layout = new QVBoxLayout(this);
  printerLabel = new QLabel(this);
  printerLabel->setObjectName(QStringLiteral("LabelImprimante"));
  layout->addWidget(printerLabel);
  messageBox = new QPlainTextEdit(this);
  messageBox->setObjectName(QStringLiteral("Memo1"));
  messageBox->setFocusPolicy(Qt::NoFocus);
  messageBox->setFixedHeight(messageBox->fontMetrics().height() * 2 + 12);
  messageBox->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  layout->addWidget(messageBox);
  layout->addWidget(
      wrappedLabel(QStringLiteral("Cette ligne optionnelle sera automatiquement insérée dans le journal "
                                  "des écritures pour toute cette série de chèques :"),
                   this));
  journalLineEdit = new QLineEdit(this);
  journalLineEdit->setObjectName(QStringLiteral("EditLigneOptionnelle"));
  layout->addWidget(journalLineEdit);
  const PrintAnswers answers = addPrintAnswers(layout, this);
  yesButton = answers.yes;
  noButton = answers.no;
  layout->addWidget(
      wrappedLabel(QStringLiteral("EN  CLIQUANT  SUR  LE  BOUTON  \"OUI\",  VOUS  ACCEPTEZ  LE  RISQUE  "
                                  "DE  FRAUDES  A  L'EFFACEMENT  D'ENCRE"),
                   this, true));
  layout->addWidget(
      wrappedLabel(QStringLiteral("Afin de limiter ce risque, il est conseillé de consulter la question "
                                  "numéro 11 de la Foire Aux Questions (Clic sur F1)"),
                   this, true));
  connect(yesButton, &QPushButton::clicked, this, &QDialog::accept);
  connect(noButton, &QPushButton::clicked, this, &QDialog::reject);
  connect(journalLineEdit, &QLineEdit::textEdited, this,
          [this] { playUnlessMuted(m_sounds, m_muted && m_muted(), Sound::Son007); });
}

QString SeriesConfirmation::reminderText() {
  return QStringLiteral(
      "Ne pas oublier... de placer des chèques correctement positionnés dans votre imprimante.       ");
}

void SeriesConfirmation::prepare(const QString &printer) {
  printerLabel->setText(printer);
  messageBox->clear();
  TypingAnimation::start(messageBox, reminderText(), m_clock);
  journalLineEdit->setFocus();
}

QString SeriesConfirmation::journalLine() const {
  return journalLineEdit->text();
}
