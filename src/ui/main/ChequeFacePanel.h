#pragma once

#include <QFrame>

#include <array>

class ClickableLabel;
class FieldEdit;
class QLabel;
class QPushButton;
class QToolButton;

// The drawn front of the cheque, 654 x 267 pixels, on which the amount,
// beneficiary, place and date are typed in place and the words are shown.
// The window places the fields from the current format's layout.
class ChequeFacePanel : public QFrame {
  Q_OBJECT
 public:
  static constexpr int Width = 654;
  static constexpr int Height = 267;

  explicit ChequeFacePanel(QWidget *parent = nullptr);

  void setColours(int backWinColor, int frameWinColor);

  // Fields and their followers, named as the window's controls.
  QLabel *Label8 = nullptr;   // words line 1
  QLabel *Label9 = nullptr;   // words line 2
  QLabel *Label10 = nullptr;  // words line 3 (three-line format only)
  FieldEdit *EditBeneficiaire = nullptr;
  QLabel *LabelBenef = nullptr;  // "à"
  QFrame *LigneBeneficiaire = nullptr;
  QToolButton *GommeBeneficiaire = nullptr;
  QFrame *RbPanel3 = nullptr;  // holds the amount field and its eraser
  FieldEdit *EditSaisieSomme = nullptr;
  QToolButton *GommeEditSaisieSomme = nullptr;
  QPushButton *btnConvertir = nullptr;       // hidden default button (Enter)
  QPushButton *btnRelaisConvertir = nullptr;  // "Valider"
  FieldEdit *EditLieu = nullptr;
  QLabel *LabelA = nullptr;  // "À"
  QFrame *LigneA = nullptr;
  FieldEdit *EditDate = nullptr;
  QLabel *LabelLE = nullptr;  // "LE"
  QFrame *LigneLE = nullptr;
  ClickableLabel *LabelResultConversion = nullptr;
  QPushButton *btnPrint = nullptr;
  // One picture per print placement, in the order of PrintPlacement.
  std::array<QLabel *, 6> placementIcons{};

 private:
  QFrame *line(int width);
};
