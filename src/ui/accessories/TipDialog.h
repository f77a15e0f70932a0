#pragma once

#include <QDialog>

class QAction;
class QCheckBox;
class QMenu;
class QLabel;
class QPushButton;

// "Astuce du jour": one tip at a time, "Suivant" for the next, and whether it
// opens again at the next start.
class TipDialog : public QDialog {
  Q_OBJECT
 public:
  explicit TipDialog(int firstTip, QWidget *parent = nullptr);

  // "Astuce du jour" at the end of menu, after a separator.
  static QAction *addMenuEntry(QMenu *menu);

  int tipIndex() const { return m_index; }
  bool showAgain() const;

 private:
  void showTip(int index);
  int m_index = 0;
  QLabel *m_tipLabel = nullptr;
  QCheckBox *m_showAgainBox = nullptr;   // "Revoir au prochain lancement"
  QPushButton *m_nextButton = nullptr;   // "Suivant"
  QPushButton *m_closeButton = nullptr;  // "Fermer"
};
