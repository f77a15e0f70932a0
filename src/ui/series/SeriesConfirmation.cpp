/*
 * Builds the modal confirmation shown before a direct series run. It holds a printer label, a
 * two-line read-only box that receives a typed reminder, a captioned line edit for the optional
 * journal line, the yes/no pair from addPrintAnswers, and two red warnings. "Oui" accepts the
 * dialog and "Non" rejects it. Typing in the journal line plays a sound unless muted. Callers call
 * prepare before showing it, so the label and reminder are current, and read journalLine once it
 * has closed.
 */
#include "ui/series/SeriesConfirmation.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "base/Sounds.h"
#include "ui/print/PrePrintPanel.h"
#include "ui/print/TypingAnimation.h"
#include "ui/widgets/WarningText.h"

namespace {

// Word-wrapped label. When red, it takes the shared warning style sheet, so the two risk notices
// look like the program's other warnings.
QLabel *wrappedLabel(const QString &text, QWidget *parent, bool red = false) {
  auto *label = new QLabel(text, parent);
  label->setWordWrap(true);
  if (red) label->setStyleSheet(warningTextStyle());
  return label;
}

}  // namespace

SeriesConfirmation::SeriesConfirmation(Sounds &sounds, std::function<bool()> muted, const Clock &clock,
                                       QWidget *parent)
    : QDialog(parent), m_sounds(sounds), m_muted(std::move(muted)), m_clock(clock) {
  setObjectName(QStringLiteral("Lancer_Serie_Auto"));
  setWindowTitle(tr("Lancer une série automatique de chèques..."));
  auto *layout = new QVBoxLayout(this);
  m_printerLabel = new QLabel(this);
  m_printerLabel->setObjectName(QStringLiteral("LabelImprimante"));
  layout->addWidget(m_printerLabel);
  m_messageBox = new QPlainTextEdit(this);
  m_messageBox->setObjectName(QStringLiteral("Memo1"));
  m_messageBox->setFocusPolicy(Qt::NoFocus);
  // Room for exactly two text lines plus 12 pixels of frame: a font height of 15 gives 15 * 2 + 12
  // = 42 pixels. With the scroll bar off, the reminder cannot be scrolled.
  m_messageBox->setFixedHeight(m_messageBox->fontMetrics().height() * 2 + 12);
  m_messageBox->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  layout->addWidget(m_messageBox);
  QLabel *journalCaption =
      wrappedLabel(tr("Cette ligne optionnelle sera automatiquement insérée dans le journal "
                      "des écritures pour toute cette série de chèques :"),
                   this);
  layout->addWidget(journalCaption);
  m_journalLineEdit = new QLineEdit(this);
  journalCaption->setBuddy(m_journalLineEdit);
  m_journalLineEdit->setObjectName(QStringLiteral("EditLigneOptionnelle"));
  layout->addWidget(m_journalLineEdit);
  const PrintAnswers answers = addPrintAnswers(layout, this);
  m_yesButton = answers.yes;
  m_noButton = answers.no;
  layout->addWidget(wrappedLabel(tr("EN  CLIQUANT  SUR  LE  BOUTON  \"OUI\",  VOUS  ACCEPTEZ  LE  RISQUE  "
                                    "DE  FRAUDES  A  L'EFFACEMENT  D'ENCRE"),
                                 this, true));
  layout->addWidget(wrappedLabel(tr("Afin de limiter ce risque, il est conseillé de consulter la question "
                                    "numéro 11 de la Foire Aux Questions (Clic sur F1)"),
                                 this, true));
  connect(m_yesButton, &QPushButton::clicked, this, &QDialog::accept);
  connect(m_noButton, &QPushButton::clicked, this, &QDialog::reject);
  // The empty check comes before the call because calling an empty std::function throws. An unset
  // muted callback therefore counts as not muted.
  connect(m_journalLineEdit, &QLineEdit::textEdited, this,
          [this] { playUnlessMuted(m_sounds, m_muted && m_muted(), Sound::Son007); });
}

QString SeriesConfirmation::reminderText() {
  return tr("Ne pas oublier... de placer des chèques correctement positionnés dans votre imprimante.       ");
}

void SeriesConfirmation::prepare(const QString &printer) {
  m_printerLabel->setText(printer);
  // Clearing first makes the typing start from an empty box each time the same dialog is prepared
  // again.
  m_messageBox->clear();
  TypingAnimation::start(m_messageBox, reminderText(), m_clock);
  // Focus goes to the journal line, so the user can type it straight away while the reminder is
  // still being typed.
  m_journalLineEdit->setFocus();
}

QString SeriesConfirmation::journalLine() const {
  return m_journalLineEdit->text();
}
