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
  static QString tabTitle() { return tr("Affichage géant"); }

  // "Désactiver" or "Activer", and the transparency, as the settings hold them.
  void showSettings(bool displayOff, int alpha);

 signals:
  void displayOffToggled(bool off);
  void alphaChanged(int alpha);
  // "Configurer" and "Remettre par défaut" of the font.
  void fontRequested();
  void fontResetRequested();

 private:
  QRadioButton *m_offButton = nullptr;  // "Désactiver"
  QRadioButton *m_onButton = nullptr;   // "Activer"
  QPushButton *m_fontButton = nullptr;  // "Configurer"
  QPushButton *m_fontResetButton = nullptr;
  QSlider *m_alphaSlider = nullptr;  // 0 to 255
  QLabel *m_alphaLabel = nullptr;
  QPushButton *m_alphaResetButton = nullptr;
};
