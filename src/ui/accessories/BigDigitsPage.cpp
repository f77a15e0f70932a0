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
  layout->addWidget(
      new QLabel(QStringLiteral(" Activation et configuration de fonte de l'affichage géant "), this));
  auto *row = new QHBoxLayout;
  layout->addLayout(row);

  auto *activation = new QGroupBox(QStringLiteral(" Activation "), this);
  auto *activationLayout = new QVBoxLayout(activation);
  offButton = new QRadioButton(QStringLiteral("Désactiver"), activation);
  offButton->setObjectName(QStringLiteral("rbNoBigChiffres"));
  offButton->setToolTip(QStringLiteral("Désactiver l'afficheur géant"));
  onButton = new QRadioButton(QStringLiteral("Activer"), activation);
  onButton->setObjectName(QStringLiteral("rbOkBigChiffres"));
  onButton->setToolTip(QStringLiteral("Activer l'afficheur géant"));
  onButton->setChecked(true);
  activationLayout->addWidget(offButton);
  activationLayout->addWidget(onButton);
  row->addWidget(activation);

  auto *font = new QGroupBox(QStringLiteral(" Fonte "), this);
  auto *fontLayout = new QVBoxLayout(font);
  fontButton = new QPushButton(QStringLiteral("Configurer"), font);
  fontButton->setObjectName(QStringLiteral("Font_Affichage"));
  fontButton->setToolTip(
      QStringLiteral("Configuration de la fonte de l'afficheur géant : nom ; style ; taille ; couleur"));
  fontResetButton = new QPushButton(QStringLiteral("Remettre par défaut"), font);
  fontResetButton->setObjectName(QStringLiteral("OptionsFontDefaut"));
  fontResetButton->setToolTip(
      QStringLiteral("Remettre par défaut la configuration de la fonte de l'afficheur géant"));
  fontLayout->addWidget(fontButton);
  fontLayout->addWidget(fontResetButton);
  row->addWidget(font);

  auto *alpha = new QGroupBox(QStringLiteral(" Transparence - Alpha "), this);
  auto *alphaLayout = new QVBoxLayout(alpha);
  alphaSlider = new QSlider(Qt::Horizontal, alpha);
  alphaSlider->setObjectName(QStringLiteral("tbBigChiffresTransp"));
  alphaSlider->setRange(0, 255);
  alphaSlider->setValue(BigDigits::DefaultAlpha);
  alphaSlider->setToolTip(
      QStringLiteral("Réglage de la transparence Alpha de la fonte de l'afficheur géant"));
  alphaLabel = new QLabel(QString::number(BigDigits::DefaultAlpha), alpha);
  alphaLabel->setObjectName(QStringLiteral("lblPosScroll"));
  alphaResetButton = new QPushButton(QStringLiteral("Remettre par défaut transparence - Alpha"), alpha);
  alphaResetButton->setObjectName(QStringLiteral("btnBigChiffresTranspDefaut"));
  auto *sliderRow = new QHBoxLayout;
  sliderRow->addWidget(alphaSlider, 1);
  sliderRow->addWidget(alphaLabel);
  alphaLayout->addLayout(sliderRow);
  alphaLayout->addWidget(alphaResetButton);
  row->addWidget(alpha, 1);
  layout->addStretch(1);

  connect(alphaSlider, &QSlider::valueChanged, alphaLabel,
          [this](int value) { alphaLabel->setText(QString::number(value)); });
  connect(alphaResetButton, &QPushButton::clicked, alphaSlider,
          [this] { alphaSlider->setValue(BigDigits::DefaultAlpha); });
}
