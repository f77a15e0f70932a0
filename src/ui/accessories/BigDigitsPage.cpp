/*
 * Builds the "Affichage géant" settings page: on and off radio buttons, two font buttons, and an
 * opacity slider with its value label. The page keeps no settings itself. User actions leave it as
 * signals, and showSettings() pushes stored values back into the controls.
 */
#include "ui/accessories/BigDigitsPage.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QVBoxLayout>

#include "accessories/BigDigits.h"

BigDigitsPage::BigDigitsPage(QWidget *parent) : QWidget(parent) {
  setObjectName(QStringLiteral("TabBigAffichage"));
  auto *layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel(tr(" Activation et configuration de fonte de l'affichage géant "), this));
  auto *row = new QHBoxLayout;
  layout->addLayout(row);

  auto *activation = new QGroupBox(tr(" Activation "), this);
  auto *activationLayout = new QVBoxLayout(activation);
  // Both radio buttons share one group box, so Qt makes them exclusive: checking one unchecks the
  // other.
  m_offButton = new QRadioButton(tr("Désactiver"), activation);
  m_offButton->setObjectName(QStringLiteral("rbNoBigChiffres"));
  m_offButton->setToolTip(tr("Désactiver l'afficheur géant"));
  m_onButton = new QRadioButton(tr("Activer"), activation);
  m_onButton->setObjectName(QStringLiteral("rbOkBigChiffres"));
  m_onButton->setToolTip(tr("Activer l'afficheur géant"));
  // Until showSettings() runs, the page shows the display on, with the default opacity.
  m_onButton->setChecked(true);
  activationLayout->addWidget(m_offButton);
  activationLayout->addWidget(m_onButton);
  row->addWidget(activation);

  auto *font = new QGroupBox(tr(" Fonte "), this);
  auto *fontLayout = new QVBoxLayout(font);
  m_fontButton = new QPushButton(tr("Configurer"), font);
  m_fontButton->setObjectName(QStringLiteral("Font_Affichage"));
  m_fontButton->setToolTip(
      tr("Configuration de la fonte de l'afficheur géant : nom ; style ; taille ; couleur"));
  m_fontResetButton = new QPushButton(tr("Remettre par défaut"), font);
  m_fontResetButton->setObjectName(QStringLiteral("OptionsFontDefaut"));
  m_fontResetButton->setToolTip(tr("Remettre par défaut la configuration de la fonte de l'afficheur géant"));
  fontLayout->addWidget(m_fontButton);
  fontLayout->addWidget(m_fontResetButton);
  row->addWidget(font);

  auto *alpha = new QGroupBox(tr(" Transparence - Alpha "), this);
  auto *alphaLayout = new QVBoxLayout(alpha);
  m_alphaSlider = new QSlider(Qt::Horizontal, alpha);
  m_alphaSlider->setObjectName(QStringLiteral("tbBigChiffresTransp"));
  // The same 0 to 255 range to which BigDigitsWindow::setAlpha() clamps.
  m_alphaSlider->setRange(0, 255);
  m_alphaSlider->setValue(BigDigits::DefaultAlpha);
  m_alphaSlider->setToolTip(tr("Réglage de la transparence Alpha de la fonte de l'afficheur géant"));
  m_alphaLabel = new QLabel(QString::number(BigDigits::DefaultAlpha), alpha);
  m_alphaLabel->setObjectName(QStringLiteral("lblPosScroll"));
  m_alphaResetButton = new QPushButton(tr("Remettre par défaut transparence - Alpha"), alpha);
  m_alphaResetButton->setObjectName(QStringLiteral("btnBigChiffresTranspDefaut"));
  auto *sliderRow = new QHBoxLayout;
  sliderRow->addWidget(m_alphaSlider, 1);
  sliderRow->addWidget(m_alphaLabel);
  alphaLayout->addLayout(sliderRow);
  alphaLayout->addWidget(m_alphaResetButton);
  row->addWidget(alpha, 1);
  layout->addStretch(1);

  connect(m_alphaSlider, &QSlider::valueChanged, m_alphaLabel,
          [this](int value) { m_alphaLabel->setText(QString::number(value)); });
  // Reset only moves the slider; the label and alphaChanged() follow through the slider's own
  // valueChanged signal.
  connect(m_alphaResetButton, &QPushButton::clicked, m_alphaSlider,
          [this] { m_alphaSlider->setValue(BigDigits::DefaultAlpha); });
  // Only "Désactiver" is connected. It toggles on every switch, so the signal carries true when
  // the display is turned off and false when it is turned on.
  connect(m_offButton, &QRadioButton::toggled, this, &BigDigitsPage::displayOffToggled);
  connect(m_alphaSlider, &QSlider::valueChanged, this, &BigDigitsPage::alphaChanged);
  connect(m_fontButton, &QPushButton::clicked, this, &BigDigitsPage::fontRequested);
  connect(m_fontResetButton, &QPushButton::clicked, this, &BigDigitsPage::fontResetRequested);
}

void BigDigitsPage::showSettings(bool displayOff, int alpha) {
  // A checked exclusive button cannot be unchecked by setChecked(false), so when displayOff is
  // false this call does nothing and the next one makes the switch.
  m_offButton->setChecked(displayOff);
  m_onButton->setChecked(!displayOff);
  // Like a user change, these calls emit displayOffToggled() and alphaChanged() whenever the value
  // actually changes.
  m_alphaSlider->setValue(alpha);
}
