#pragma once

#include <QWidget>

class QLabel;
class QPushButton;
class QRadioButton;
class QSlider;

// The fold-out page "Affichage géant": the display on or off, its font, and
// its opacity.
class BigDigitsPage : public QWidget {
  Q_OBJECT
 public:
  explicit BigDigitsPage(QWidget *parent = nullptr);
  static QString tabTitle() { return QStringLiteral("Affichage géant"); }

  QRadioButton *offButton = nullptr;  // "Désactiver"
  QRadioButton *onButton = nullptr;   // "Activer"
  QPushButton *fontButton = nullptr;  // "Configurer"
  QPushButton *fontResetButton = nullptr;
  QSlider *alphaSlider = nullptr;  // 0 to 255
  QLabel *alphaLabel = nullptr;
  QPushButton *alphaResetButton = nullptr;
};
