#pragma once

#include <QWidget>

#include "print/ChequeBackSettings.h"

class Prompts;
class QPushButton;
class QSpinBox;

// The page "Dos chèque" of the options area: the position (0..175 mm across,
// 0..80 mm down) and the scale steps (1..9) of the two logos, with a reset
// for the positions and one for the scales, each asked first.
class BackOptionsPage final : public QWidget {
  Q_OBJECT
 public:
  explicit BackOptionsPage(Prompts &prompts, QWidget *parent = nullptr);

  // Positions and scales into the fields, paths left aside.
  void showLogos(const ChequeBack &back);
  // The logo's position and scales as the fields hold them, with the path given.
  BackLogo logo(LogoEnd end, const QString &path = {}) const;

  void resetPositions();
  void resetScales();

 signals:
  // A position or scale of that logo changed.
  void logoChanged(LogoEnd end);

 private:
  QSpinBox *spin(const QString &name, int maximum, int minimum, LogoEnd end);

  Prompts &m_prompts;
  QSpinBox *m_topXSpin = nullptr;
  QSpinBox *m_topYSpin = nullptr;
  QSpinBox *m_bottomXSpin = nullptr;
  QSpinBox *m_bottomYSpin = nullptr;
  QSpinBox *m_topStepXSpin = nullptr;
  QSpinBox *m_topStepYSpin = nullptr;
  QSpinBox *m_bottomStepXSpin = nullptr;
  QSpinBox *m_bottomStepYSpin = nullptr;
  QPushButton *m_positionResetButton = nullptr;
  QPushButton *m_scaleResetButton = nullptr;
};
