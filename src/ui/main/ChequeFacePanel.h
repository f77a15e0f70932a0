#pragma once

#include <QColor>
#include <QFont>
#include <QFrame>
#include <array>

class ClickableLabel;
class FieldEdit;
class QLabel;
class QPushButton;
class QToolButton;

// The drawn front of the cheque, 654 x 267 pixels, on which the amount,
// beneficiary, place and date are typed in place and the words are shown.
// The window places the fields from the current format's layout; the face
// keeps what follows them readable wherever they go: captions before their
// text, rules and fields within the border and clear of the next caption, the
// "Valider" button clear of the words, the words clear of the figures. A text field shows the start of its
// text while the keyboard is elsewhere, as it prints.
class ChequeFacePanel : public QFrame {
  Q_OBJECT
 public:
  static constexpr int Width = 654;
  static constexpr int Height = 267;

  explicit ChequeFacePanel(QWidget *parent = nullptr);

  // The face's colour, and its border's, drawn 4 pixels wide.
  void setColours(int backWinColor, int frameWinColor);
  QColor faceColour() const { return m_faceColour; }
  QColor borderColour() const { return m_borderColour; }
  // The figures font of the amount field; a text wider than the field shows
  // in a smaller size of it, so that the whole amount stays visible.
  void setAmountFont(const QFont &font);
  // The amount field's size of that font, after its text changed without signals.
  void fitAmountFont();
  // The fonts of the fields, set together: the captions and rules follow once.
  struct FieldFonts {
    QFont words, beneficiary, figures, placeDate;
  };
  void setFieldFonts(const FieldFonts &fonts);

  // Fields and their followers, named as the window's controls.
  QLabel *wordsLine1Label = nullptr;  // words line 1
  QLabel *wordsLine2Label = nullptr;  // words line 2
  QLabel *wordsLine3Label = nullptr;  // words line 3 (three-line format only)
  FieldEdit *beneficiaryEdit = nullptr;
  QLabel *beneficiaryLabel = nullptr;  // "à"
  QFrame *beneficiaryRule = nullptr;
  QToolButton *beneficiaryEraser = nullptr;
  QFrame *amountPanel = nullptr;  // holds the amount field and its eraser
  FieldEdit *amountEdit = nullptr;
  QToolButton *amountEraser = nullptr;
  QPushButton *validateDefaultButton = nullptr;  // hidden default button (Enter)
  QPushButton *validateButton = nullptr;         // "Valider"
  FieldEdit *placeEdit = nullptr;
  QLabel *placeLabel = nullptr;  // "À"
  QFrame *placeRule = nullptr;
  FieldEdit *dateEdit = nullptr;
  QLabel *dateLabel = nullptr;  // "LE"
  QFrame *dateRule = nullptr;
  ClickableLabel *conversionLabel = nullptr;
  QPushButton *printButton = nullptr;
  // One picture per print placement, in the order of PrintPlacement.
  std::array<QLabel *, 6> placementIcons{};

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;
  void paintEvent(QPaintEvent *event) override;

 private:
  QFrame *line(int width);
  void watchPlacing();
  void showTextStarts();
  void fitFollowers();
  void fitCaption(QLabel *caption, FieldEdit *field, int designedOffset);
  void fitBeneficiary();
  void fitPlaceAndDate();
  void fitWords();
  void fitValidateButton();

  bool m_fitting = false;
  QFont m_amountFont;
  QColor m_faceColour;
  QColor m_borderColour;
};
