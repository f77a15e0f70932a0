/*
 * Edits the positions and scale steps of the two back logos through eight spin boxes, grouped by
 * logo end under position and scale headings. Every value change signals the end it belongs to.
 * showLogos fills the boxes from settings, and logo reads them back together with a path. Each
 * reset button asks for confirmation first, then puts back the values of a default-built
 * ChequeBack.
 */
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

// Both resets show the same warning text.
QString resetAdvice() {
  return backupAdvice(BackOptionsPage::tr("les données de ces réglages de disposition de logos"),
                      BackOptionsPage::tr("SOUHAITEZ-VOUS REMETTRE LES VALEURS D'ORIGINES ?"));
}

// Each pair becomes one labelled row of the form, in the order given.
QGroupBox *group(const QString &title, const std::initializer_list<std::pair<QString, QWidget *>> &rows) {
  auto *box = new QGroupBox(title);
  auto *form = new QFormLayout(box);
  for (const auto &[caption, field] : rows) form->addRow(caption, field);
  return box;
}

}  // namespace

BackOptionsPage::BackOptionsPage(Prompts &prompts, QWidget *parent) : QWidget(parent), m_prompts(prompts) {
  setObjectName(QStringLiteral("TabDosCheque"));
  // spin takes the maximum before the minimum, so this box accepts 0 to 175.
  m_topXSpin = spin(QStringLiteral("EditLogoXH"), 175, 0, LogoEnd::Top);
  m_topYSpin = spin(QStringLiteral("EditLogoYH"), 80, 0, LogoEnd::Top);
  m_bottomXSpin = spin(QStringLiteral("EditLogoXB"), 175, 0, LogoEnd::Bottom);
  m_bottomYSpin = spin(QStringLiteral("EditLogoYB"), 80, 0, LogoEnd::Bottom);
  // Scale steps start at 1, so none can be set to zero here.
  m_topStepXSpin = spin(QStringLiteral("EditLogoAmpXH"), 9, 1, LogoEnd::Top);
  m_topStepYSpin = spin(QStringLiteral("EditLogoAmpYH"), 9, 1, LogoEnd::Top);
  m_bottomStepXSpin = spin(QStringLiteral("EditLogoAmpXB"), 9, 1, LogoEnd::Bottom);
  m_bottomStepYSpin = spin(QStringLiteral("EditLogoAmpYB"), 9, 1, LogoEnd::Bottom);
  m_positionResetButton = new QPushButton(tr("Positions par défaut"));
  m_positionResetButton->setObjectName(QStringLiteral("BtnLogoPositionDefaut"));
  m_scaleResetButton = new QPushButton(tr("Amplitudes par défaut"));
  m_scaleResetButton->setObjectName(QStringLiteral("BtnLogoAmplDefaut"));

  auto *layout = new QHBoxLayout(this);
  const QString x = tr("X :");
  const QString y = tr("Y :");
  auto *positions = new QVBoxLayout;
  auto *positionGroups = new QHBoxLayout;
  positionGroups->addWidget(group(tr(" Position logo haut "), {{x, m_topXSpin}, {y, m_topYSpin}}));
  positionGroups->addWidget(group(tr(" Position logo bas "), {{x, m_bottomXSpin}, {y, m_bottomYSpin}}));
  positions->addLayout(positionGroups);
  positions->addWidget(m_positionResetButton);
  layout->addLayout(positions);
  auto *scales = new QVBoxLayout;
  auto *scaleGroups = new QHBoxLayout;
  scaleGroups->addWidget(group(tr(" Amplitude logo haut "), {{x, m_topStepXSpin}, {y, m_topStepYSpin}}));
  scaleGroups->addWidget(group(tr(" Amplitude logo bas "), {{x, m_bottomStepXSpin}, {y, m_bottomStepYSpin}}));
  scales->addLayout(scaleGroups);
  scales->addWidget(m_scaleResetButton);
  layout->addLayout(scales);
  layout->addStretch();

  // The boxes start on default values; the value changes this causes emit logoChanged before any
  // receiver can be connected.
  showLogos(ChequeBack{});
  connect(m_positionResetButton, &QPushButton::clicked, this, &BackOptionsPage::resetPositions);
  connect(m_scaleResetButton, &QPushButton::clicked, this, &BackOptionsPage::resetScales);
}

QSpinBox *BackOptionsPage::spin(const QString &name, int maximum, int minimum, LogoEnd end) {
  auto *field = new QSpinBox;
  field->setObjectName(name);
  field->setRange(minimum, maximum);
  // This fires for programmatic setValue too, so showLogos and both resets also signal every end
  // they touch.
  connect(field, &QSpinBox::valueChanged, this, [this, end] { emit logoChanged(end); });
  return field;
}

void BackOptionsPage::showLogos(const ChequeBack &back) {
  // QSpinBox clamps values outside its range, so a saved x of 200 shows as 175.
  m_topXSpin->setValue(back.top.x);
  m_topYSpin->setValue(back.top.y);
  m_bottomXSpin->setValue(back.bottom.x);
  m_bottomYSpin->setValue(back.bottom.y);
  m_topStepXSpin->setValue(back.top.stepX);
  m_topStepYSpin->setValue(back.top.stepY);
  m_bottomStepXSpin->setValue(back.bottom.stepX);
  m_bottomStepYSpin->setValue(back.bottom.stepY);
}

BackLogo BackOptionsPage::logo(LogoEnd end, const QString &path) const {
  if (end == LogoEnd::Top)
    return {path, m_topXSpin->value(), m_topYSpin->value(), m_topStepXSpin->value(), m_topStepYSpin->value()};
  // Any end other than Top reads the bottom boxes.
  return {path, m_bottomXSpin->value(), m_bottomYSpin->value(), m_bottomStepXSpin->value(),
          m_bottomStepYSpin->value()};
}

void BackOptionsPage::resetPositions() {
  // On a refusal every field keeps its value.
  if (!m_prompts.confirm(attentionTitle(), resetAdvice())) return;
  const ChequeBack defaults;
  m_topXSpin->setValue(defaults.top.x);
  m_topYSpin->setValue(defaults.top.y);
  m_bottomXSpin->setValue(defaults.bottom.x);
  m_bottomYSpin->setValue(defaults.bottom.y);
}

void BackOptionsPage::resetScales() {
  if (!m_prompts.confirm(attentionTitle(), resetAdvice())) return;
  const ChequeBack defaults;
  // All four scale boxes take the default top step X as their value.
  for (QSpinBox *step : {m_topStepXSpin, m_topStepYSpin, m_bottomStepXSpin, m_bottomStepYSpin})
    step->setValue(defaults.top.stepX);
}
