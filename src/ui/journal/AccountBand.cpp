#include "ui/journal/AccountBand.h"

#include "ui/widgets/ClickableLabel.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>

namespace {

QString borderColour(IndicatorColour colour) {
  switch (colour) {
    case IndicatorColour::Blue: return QStringLiteral("#1f4fd0");
    case IndicatorColour::Green: return QStringLiteral("#1a9a2a");
    case IndicatorColour::Red: return QStringLiteral("#d02020");
    case IndicatorColour::Silver: return QStringLiteral("#b0b0b0");
  }
  return {};
}

ClickableLabel *numberPanel(const char *name, const QString &hint) {
  auto *label = new ClickableLabel;
  label->setObjectName(QString::fromLatin1(name));
  label->setToolTip(hint);
  label->setFrameShape(QFrame::StyledPanel);
  label->setMinimumWidth(110);
  label->setFixedHeight(22);
  label->setCursor(Qt::PointingHandCursor);
  return label;
}

}  // namespace

AccountBand::AccountBand(QWidget *parent) : QWidget(parent) {
  auto *layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  auto *indicators = new QWidget;
  indicators->setObjectName(QStringLiteral("PanelHintRB"));
  indicators->setToolTip(QStringLiteral("Numéros de comptes et de chèques..."));
  indicators->installEventFilter(this);
  auto *indicatorLayout = new QHBoxLayout(indicators);
  indicatorLayout->setContentsMargins(0, 0, 0, 0);
  for (size_t i = 0; i < RbRBCpt.size(); ++i) {
    auto *button = new QRadioButton;
    button->setObjectName(QStringLiteral("RbRBCpt%1").arg(i + 1));
    button->setAttribute(Qt::WA_TransparentForMouseEvents);
    button->setFocusPolicy(Qt::NoFocus);
    button->setVisible(i < 3);  // accounts 4 to 9 show through LabelIndicCptSG
    indicatorLayout->addWidget(button);
    RbRBCpt[i] = button;
  }
  LabelIndicCptSG = new ClickableLabel;
  LabelIndicCptSG->setObjectName(QStringLiteral("LabelIndicCptSG"));
  LabelIndicCptSG->hide();
  indicatorLayout->addWidget(LabelIndicCptSG);
  layout->addWidget(indicators);

  layout->addWidget(new QLabel(QStringLiteral("Compte :")));
  RbPanelNumeroCpt = numberPanel("RbPanelNumeroCpt", QStringLiteral("Numéro du compte en cours"));
  layout->addWidget(RbPanelNumeroCpt);
  layout->addWidget(new QLabel(QStringLiteral("Chèque n° :")));
  RbPanelNumeroChq = numberPanel("RbPanelNumeroChq", QStringLiteral("Numéro du prochain chèque"));
  layout->addWidget(RbPanelNumeroChq);
  for (ClickableLabel *label : {LabelIndicCptSG, RbPanelNumeroCpt, RbPanelNumeroChq}) {
    connect(label, &ClickableLabel::clicked, this, &AccountBand::accountsRequested);
  }
  layout->addStretch();

  LedU = new QLabel;
  LedU->setObjectName(QStringLiteral("LedU"));
  LedU->setFixedSize(12, 12);
  LedU->setStyleSheet(QStringLiteral("background: #30d030; border: 1px solid #206020; border-radius: 6px;"));
  LabelActivationU = new QLabel;
  LabelActivationU->setObjectName(QStringLiteral("LabelActivationU"));
  layout->addWidget(LedU);
  layout->addWidget(LabelActivationU);
}

bool AccountBand::eventFilter(QObject *watched, QEvent *event) {
  if (event->type() == QEvent::MouseButtonPress) emit accountsRequested();
  return QWidget::eventFilter(watched, event);
}

void AccountBand::showAccount(const AccountSelection &selection) {
  const AccountIndicators indicators = indicatorsFor(selection.account);
  for (size_t i = 0; i < RbRBCpt.size(); ++i) {
    RbRBCpt[i]->setAutoExclusive(false);
    RbRBCpt[i]->setChecked(int(i) + 1 == indicators.checked);
    RbRBCpt[i]->setAutoExclusive(true);
  }
  for (size_t i = 0; i < indicators.borders.size(); ++i) {
    RbRBCpt[i]->setStyleSheet(QStringLiteral("QRadioButton::indicator { border: 2px solid %1; border-radius: 7px; }"
                                             "QRadioButton::indicator:checked { background: %1; }")
                                  .arg(borderColour(indicators.borders[i])));
  }
  LabelIndicCptSG->setVisible(indicators.sgLabelVisible);
  LabelIndicCptSG->setText(indicators.sgLabel);
  RbPanelNumeroCpt->setText(selection.accountNumber);
  RbPanelNumeroChq->setText(selection.chequeNumber);
}

void AccountBand::showJournal(bool active) {
  LedU->setVisible(active);
  LabelActivationU->setText(active ? QStringLiteral("Journal activé") : QStringLiteral("Journal non activé"));
}
