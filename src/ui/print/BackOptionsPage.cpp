#include "ui/print/BackOptionsPage.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "base/Confirmations.h"
#include "base/Prompts.h"

namespace {

QString resetAdvice() {
  return backupAdvice(QStringLiteral("les données de ces réglages de disposition de logos"),
                      QStringLiteral("SOUHAITEZ-VOUS REMETTRE LES VALEURS D'ORIGINES ?"));
}

QGroupBox *group(const QString &title, const std::initializer_list<std::pair<QString, QWidget *>> &rows) {
  auto *box = new QGroupBox(title);
  auto *form = new QFormLayout(box);
  for (const auto &[caption, field] : rows) form->addRow(caption, field);
  return box;
}

}  // namespace

BackOptionsPage::BackOptionsPage(Prompts &prompts, QWidget *parent) : QWidget(parent), m_prompts(prompts) {
  setObjectName(QStringLiteral("TabDosCheque"));
  topXSpin = spin(QStringLiteral("EditLogoXH"), 175, 0, LogoEnd::Top);
  topYSpin = spin(QStringLiteral("EditLogoYH"), 80, 0, LogoEnd::Top);
  bottomXSpin = spin(QStringLiteral("EditLogoXB"), 175, 0, LogoEnd::Bottom);
  bottomYSpin = spin(QStringLiteral("EditLogoYB"), 80, 0, LogoEnd::Bottom);
  topStepXSpin = spin(QStringLiteral("EditLogoAmpXH"), 9, 1, LogoEnd::Top);
  topStepYSpin = spin(QStringLiteral("EditLogoAmpYH"), 9, 1, LogoEnd::Top);
  bottomStepXSpin = spin(QStringLiteral("EditLogoAmpXB"), 9, 1, LogoEnd::Bottom);
  bottomStepYSpin = spin(QStringLiteral("EditLogoAmpYB"), 9, 1, LogoEnd::Bottom);
  positionResetButton = new QPushButton(QStringLiteral("Positions par défaut"));
  positionResetButton->setObjectName(QStringLiteral("BtnLogoPositionDefaut"));
  scaleResetButton = new QPushButton(QStringLiteral("Amplitudes par défaut"));
  scaleResetButton->setObjectName(QStringLiteral("BtnLogoAmplDefaut"));

  auto *layout = new QHBoxLayout(this);
  const QString x = QStringLiteral("X :");
  const QString y = QStringLiteral("Y :");
  auto *positions = new QVBoxLayout;
  auto *positionGroups = new QHBoxLayout;
  positionGroups->addWidget(group(QStringLiteral(" Position logo haut "), {{x, topXSpin}, {y, topYSpin}}));
  positionGroups->addWidget(
      group(QStringLiteral(" Position logo bas "), {{x, bottomXSpin}, {y, bottomYSpin}}));
  positions->addLayout(positionGroups);
  positions->addWidget(positionResetButton);
  layout->addLayout(positions);
  auto *scales = new QVBoxLayout;
  auto *scaleGroups = new QHBoxLayout;
  scaleGroups->addWidget(
      group(QStringLiteral(" Amplitude logo haut "), {{x, topStepXSpin}, {y, topStepYSpin}}));
  scaleGroups->addWidget(
      group(QStringLiteral(" Amplitude logo bas "), {{x, bottomStepXSpin}, {y, bottomStepYSpin}}));
  scales->addLayout(scaleGroups);
  scales->addWidget(scaleResetButton);
  layout->addLayout(scales);
  layout->addStretch();

  showLogos(ChequeBack{});
  connect(positionResetButton, &QPushButton::clicked, this, &BackOptionsPage::resetPositions);
  connect(scaleResetButton, &QPushButton::clicked, this, &BackOptionsPage::resetScales);
}

QSpinBox *BackOptionsPage::spin(const QString &name, int maximum, int minimum, LogoEnd end) {
  auto *field = new QSpinBox;
  field->setObjectName(name);
  field->setRange(minimum, maximum);
  connect(field, &QSpinBox::valueChanged, this, [this, end] { emit logoChanged(end); });
  return field;
}

void BackOptionsPage::showLogos(const ChequeBack &back) {
  topXSpin->setValue(back.top.x);
  topYSpin->setValue(back.top.y);
  bottomXSpin->setValue(back.bottom.x);
  bottomYSpin->setValue(back.bottom.y);
  topStepXSpin->setValue(back.top.stepX);
  topStepYSpin->setValue(back.top.stepY);
  bottomStepXSpin->setValue(back.bottom.stepX);
  bottomStepYSpin->setValue(back.bottom.stepY);
}

BackLogo BackOptionsPage::logo(LogoEnd end, const QString &path) const {
  if (end == LogoEnd::Top)
    return {path, topXSpin->value(), topYSpin->value(), topStepXSpin->value(), topStepYSpin->value()};
  return {path, bottomXSpin->value(), bottomYSpin->value(), bottomStepXSpin->value(),
          bottomStepYSpin->value()};
}

void BackOptionsPage::resetPositions() {
  if (!m_prompts.confirm(attentionTitle(), resetAdvice())) return;
  const ChequeBack defaults;
  topXSpin->setValue(defaults.top.x);
  topYSpin->setValue(defaults.top.y);
  bottomXSpin->setValue(defaults.bottom.x);
  bottomYSpin->setValue(defaults.bottom.y);
}

void BackOptionsPage::resetScales() {
  if (!m_prompts.confirm(attentionTitle(), resetAdvice())) return;
  const ChequeBack defaults;
  for (QSpinBox *step : {topStepXSpin, topStepYSpin, bottomStepXSpin, bottomStepYSpin})
    step->setValue(defaults.top.stepX);
}
