/*
 * Builds the main window's band for the current account: an indicator panel of radio buttons, of
 * which the first three show, plus a label for other accounts, then the account and cheque number
 * panels, a printing notice and the journal light. Mouse presses on the panel, and clicks on the
 * label or either number panel, all emit accountsRequested. showAccount takes the indicator states
 * from indicatorsFor, keeps a border colour per indicator and restyles them through
 * paintIndicators, which also uses the face colour kept by setFaceColour. The drawn parts are
 * described to assistive tools through speakAs, and showAccount passes each changed one to
 * tellValueChanged.
 */
#include "ui/journal/AccountBand.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <algorithm>

#include "journal/Journal.h"
#include "ui/widgets/ClickableLabel.h"
#include "ui/widgets/DrawnAccessible.h"

namespace {

// The empty string after the switch is the no-colour value; paintIndicators leaves an indicator
// with an empty border unstyled.
QString borderColour(IndicatorColour colour) {
  switch (colour) {
    case IndicatorColour::Blue:
      return QStringLiteral("#1f4fd0");
    case IndicatorColour::Green:
      return QStringLiteral("#1a9a2a");
    case IndicatorColour::Red:
      return QStringLiteral("#d02020");
    case IndicatorColour::Silver:
      return QStringLiteral("#b0b0b0");
  }
  return {};
}

// A framed clickable panel at least 110 pixels wide, read to assistive tools as static text named
// by its hint with the label text as value; activating it there emits clicked, like a mouse click.
ClickableLabel *numberPanel(const char *name, const QString &hint) {
  auto *label = new ClickableLabel;
  label->setObjectName(QString::fromLatin1(name));
  label->setToolTip(hint);
  label->setFrameShape(QFrame::StyledPanel);
  label->setMinimumWidth(110);
  label->setFixedHeight(std::max(22, label->fontMetrics().height() + 4));  // taller for a larger font
  label->setCursor(Qt::PointingHandCursor);
  speakAs(
      label,
      [label, hint] {
        return DrawnFacts{QAccessible::StaticText, hint, {}, label->text()};
      },
      [label] { emit label->clicked(); });
  return label;
}

}  // namespace

AccountBand::AccountBand(QWidget *parent) : QWidget(parent) {
  auto *layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  auto *indicators = new QWidget;
  m_indicators = indicators;
  indicators->setObjectName(QStringLiteral("PanelHintRB"));
  indicators->setToolTip(AccountTexts::windowTitle());
  // The filter turns every mouse press on the panel into accountsRequested.
  indicators->installEventFilter(this);
  speakAs(
      indicators,
      [this] {
        return DrawnFacts{QAccessible::StaticText, tr("Compte en cours"), AccountTexts::windowTitle(),
                          currentAccountText()};
      },
      [this] { emit accountsRequested(); });
  auto *indicatorLayout = new QHBoxLayout(indicators);
  indicatorLayout->setContentsMargins(0, 0, 0, 0);
  for (size_t i = 0; i < m_accountRadios.size(); ++i) {
    // Parented at once: shown without a parent, it would open as a window.
    auto *button = new QRadioButton(indicators);
    button->setObjectName(QStringLiteral("RbRBCpt%1").arg(i + 1));
    // Transparent for the mouse, so a click reaches the panel and its event filter instead of
    // checking the radio.
    button->setAttribute(Qt::WA_TransparentForMouseEvents);
    button->setFocusPolicy(Qt::NoFocus);
    button->setVisible(i < 3);  // accounts 4 to 9 show through m_moreAccountsLabel
    // An indicator, not a control: no action.
    speakAs(button, [button, i] {
      DrawnFacts facts{QAccessible::RadioButton, tr("Compte %1").arg(i + 1)};
      facts.state.checkable = true;
      facts.state.checked = button->isChecked();
      return facts;
    });
    indicatorLayout->addWidget(button);
    m_accountRadios[i] = button;
  }
  m_moreAccountsLabel = new ClickableLabel;
  m_moreAccountsLabel->setObjectName(QStringLiteral("LabelIndicCptSG"));
  speakAs(
      m_moreAccountsLabel,
      [this] {
        return DrawnFacts{QAccessible::StaticText, tr("Autre compte"), {}, m_moreAccountsLabel->text()};
      },
      [this] { emit accountsRequested(); });
  m_moreAccountsLabel->hide();
  indicatorLayout->addWidget(m_moreAccountsLabel);
  layout->addWidget(indicators);

  layout->addWidget(new QLabel(tr("Compte :")));
  m_accountNumberPanel = numberPanel("RbPanelNumeroCpt", tr("Numéro du compte en cours"));
  layout->addWidget(m_accountNumberPanel);
  layout->addWidget(new QLabel(tr("Chèque n° :")));
  m_chequeNumberPanel = numberPanel("RbPanelNumeroChq", tr("Numéro du prochain chèque"));
  layout->addWidget(m_chequeNumberPanel);
  // The three labels forward their clicks as accountsRequested.
  for (ClickableLabel *label : {m_moreAccountsLabel, m_accountNumberPanel, m_chequeNumberPanel}) {
    connect(label, &ClickableLabel::clicked, this, &AccountBand::accountsRequested);
  }
  layout->addStretch();
  m_printingLabel = new QLabel;
  m_printingLabel->setObjectName(QStringLiteral("LabelImpressionEnCours"));
  m_printingLabel->setAccessibleName(tr("Chèques en cours d'impression"));
  m_printingLabel->hide();
  layout->addWidget(m_printingLabel);

  m_journalLed = new QLabel;
  m_journalLed->setObjectName(QStringLiteral("LedU"));
  m_journalLed->setFixedSize(12, 12);
  // Always read as activated: showJournal makes the light visible only while the journal is
  // active.
  speakAs(m_journalLed, [] {
    return DrawnFacts{QAccessible::StaticText, tr("Voyant du journal"), {}, JournalTexts::activated()};
  });
  // untranslated: style sheet
  m_journalLed->setStyleSheet(
      QStringLiteral("background: #30d030; border: 1px solid #206020; border-radius: 6px;"));
  m_journalStateLabel = new QLabel;
  m_journalStateLabel->setObjectName(QStringLiteral("LabelActivationU"));
  layout->addWidget(m_journalLed);
  layout->addWidget(m_journalStateLabel);
}

bool AccountBand::eventFilter(QObject *watched, QEvent *event) {
  // The press is not consumed; it still goes on through the base implementation.
  if (event->type() == QEvent::MouseButtonPress) emit accountsRequested();
  return QWidget::eventFilter(watched, event);
}

void AccountBand::showAccount(const AccountSelection &selection) {
  const AccountIndicators indicators = indicatorsFor(selection.account);
  for (size_t i = 0; i < m_accountRadios.size(); ++i) {
    // An auto-exclusive radio cannot be unchecked by setChecked(false), so exclusion is off while
    // setting; with indicators.checked at 0 every radio ends unchecked.
    m_accountRadios[i]->setAutoExclusive(false);
    m_accountRadios[i]->setChecked(int(i) + 1 == indicators.checked);
    m_accountRadios[i]->setAutoExclusive(true);
  }
  // Each border colour is kept so paintIndicators can reuse it when only the face colour changes.
  for (size_t i = 0; i < indicators.borders.size(); ++i) m_borders[i] = borderColour(indicators.borders[i]);
  paintIndicators();
  m_moreAccountsLabel->setVisible(indicators.sgLabelVisible);
  m_moreAccountsLabel->setText(indicators.sgLabel);
  m_accountNumberPanel->setText(selection.accountNumber);
  m_chequeNumberPanel->setText(selection.chequeNumber);
  // Each of these widgets is passed to tellValueChanged, since their read text or state may have
  // changed.
  for (QWidget *shown :
       {m_indicators, static_cast<QWidget *>(m_moreAccountsLabel),
        static_cast<QWidget *>(m_accountNumberPanel), static_cast<QWidget *>(m_chequeNumberPanel)})
    tellValueChanged(shown);
}

QString AccountBand::currentAccountText() const {
  for (size_t i = 0; i < m_accountRadios.size(); ++i) {  // none while they are being made
    if (m_accountRadios[i] && m_accountRadios[i]->isChecked()) return tr("Compte %1").arg(i + 1);
  }
  return {};
}

void AccountBand::setFaceColour(const QColor &colour) {
  m_faceColour = colour;
  paintIndicators();
}

// A style sheet set again restyles its widget even when unchanged: only
// changes are set.
void AccountBand::paintIndicators() {
  const auto setSheet = [](QWidget *widget, const QString &sheet) {
    if (widget->styleSheet() != sheet) widget->setStyleSheet(sheet);
  };
  // Lets this plain widget paint the background its style sheet gives it.
  m_indicators->setAttribute(Qt::WA_StyledBackground);
  // untranslated: style sheet
  setSheet(m_indicators,
           QStringLiteral("#PanelHintRB { background: %1; border: 1px solid %1; }").arg(m_faceColour.name()));
  for (size_t i = 0; i < m_borders.size(); ++i) {
    // An indicator with no border colour keeps whatever sheet it already had.
    if (m_borders[i].isEmpty()) continue;
    // untranslated: style sheet
    setSheet(
        m_accountRadios[i],
        QStringLiteral("QRadioButton::indicator { border: 2px solid %1; border-radius: 7px; background: %2; }"
                       "QRadioButton::indicator:checked { background: %1; }")
            .arg(m_borders[i], m_faceColour.name()));
  }
}

void AccountBand::showJournal(bool active) {
  m_journalLed->setVisible(active);
  m_journalStateLabel->setText(active ? JournalTexts::activated() : JournalTexts::notActivated());
}

void AccountBand::showChequesPrinting(int count) {
  // Hidden at zero or below; 1 gives the singular text and 3 gives "3 chèques en cours
  // d'impression…".
  m_printingLabel->setVisible(count > 0);
  m_printingLabel->setText(count > 1 ? tr("%1 chèques en cours d'impression…").arg(count)
                                     : tr("Chèque en cours d'impression…"));
}

// The cheque number as last shown by showAccount.
QString AccountBand::chequeNumberText() const {
  return m_chequeNumberPanel->text();
}
