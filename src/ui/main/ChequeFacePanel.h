#pragma once

#include <QColor>
#include <QFont>
#include <QFrame>
#include <QImage>
#include <array>

#include "ui/main/ChequeFaceView.h"

class ClickableLabel;
class FieldEdit;
class QLabel;
class QPushButton;
class QKeyEvent;
class QToolButton;

// The drawn front of the cheque, 654 x 267 pixels, on which the amount,
// beneficiary, place and date are typed in place and the words are shown.
// The window places the fields from the current format's layout; the face
// keeps what follows them readable wherever they go: captions before their
// text, rules and fields within the border and clear of the next caption, the
// "Valider" button clear of the words, the words clear of the figures. A text
// field shows the start of its text while the keyboard is elsewhere, as it
// prints. Its widgets are its own: the controllers see the face through
// ChequeFaceView, and hear the user through its events. Tab and Shift+Tab go
// round the amount, beneficiary, place and date fields.
class ChequeFacePanel : public QFrame, public ChequeFaceView {
  Q_OBJECT
 public:
  static constexpr int Width = 654;
  static constexpr int Height = 267;

  explicit ChequeFacePanel(QWidget *parent = nullptr);

  ChequeFaceEvents &events() override { return m_events; }
  QWidget *widget() override { return this; }

  QString amountText() const override;
  AmountEditState amountState() const override;
  void showAmountState(const AmountEditState &state) override;
  void focusAmount() override;
  void focusAmountSelected() override;
  void focusAmountAt(int caret) override;

  QString beneficiaryText() const override;
  void setBeneficiary(const QString &text) override;
  void setBeneficiaryFromStart(const QString &text) override;
  void clearBeneficiary() override;
  QString placeText() const override;
  void setPlace(const QString &text) override;
  QString dateText() const override;
  void setDate(const QString &text) override;
  void clearDate() override;
  void focusField(ChequeField field) override;
  void focusAfter(ChequeField field) override;

  void showWords(const WordsLines &lines, const ShownLines &shown) override;
  void clearWords() override;
  void hideWords() override;
  void followLineCount(bool threeLines) override;
  void showConversion(const QString &line, bool shown) override;

  void offerPrint(int placement) override;
  void withdrawPrint() override;
  bool printOffered() const override;
  void showPlacement(int placement) override;
  void setPrintHint(const QString &hint) override;

  void setValidateDefaultText(const QString &text) override;
  void setValidateCaption(const QString &text) override;
  void setValidateFlat(bool flat) override;

  // The face's colour, and its border's, drawn 4 pixels wide.
  void setColours(int backWinColor, int frameWinColor) override;
  void setBackgroundPicture(const QImage &picture) override;
  QColor faceColour() const { return m_faceColour; }
  QColor borderColour() const { return m_borderColour; }
  // The figures font of the amount field; a text wider than the field shows
  // in a smaller size of it, so that the whole amount stays visible.
  void setAmountFont(const QFont &font);
  // The fonts of the fields, set together: the captions and rules follow once.
  void setFieldFonts(const FieldFonts &fonts) override;
  void placeField(const QString &objectName, const QPoint &topLeft) override;
  QRect beneficiaryArea() const override;
  // Amount, beneficiary, place and date: Tab visits them first, in this order.
  QList<QWidget *> fieldsInFillingOrder() const;
  QRect amountArea() const override;
  // The amount and beneficiary fields, for a neighbour that hands them the keyboard.
  QWidget *amountFocusTarget() const;
  QWidget *beneficiaryFocusTarget() const;

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;
  void paintEvent(QPaintEvent *event) override;

 private:
  QFrame *line(int width);
  void nameWordsLines();
  static void nameField(FieldEdit *field, QLabel *caption, const QString &name);
  void watchPlacing();
  void showTextStarts();
  void tellEvents();
  void tellFieldEvents();
  bool amountKeyPress(QKeyEvent *event);
  bool fieldKeyPress(ChequeField field, QKeyEvent *event);
  FieldEdit *fieldEdit(ChequeField field) const;
  std::array<FieldEdit *, 4> keyboardRoad() const;
  void focusNextField(const QWidget *from, bool forward);
  void fitAmountFont();
  void fitFollowers();
  void fitCaption(QLabel *caption, FieldEdit *field, int designedOffset);
  void fitBeneficiary();
  void fitPlaceAndDate();
  void fitWords();
  void fitValidateButton();

  ChequeFaceEvents m_events;
  // Fields and their followers, named as the window's controls.
  QLabel *m_wordsLine1Label = nullptr;  // words line 1
  QLabel *m_wordsLine2Label = nullptr;  // words line 2
  QLabel *m_wordsLine3Label = nullptr;  // words line 3 (three-line format only)
  FieldEdit *m_beneficiaryEdit = nullptr;
  QLabel *m_beneficiaryLabel = nullptr;  // "à"
  QFrame *m_beneficiaryRule = nullptr;
  QToolButton *m_beneficiaryEraser = nullptr;
  QFrame *m_amountPanel = nullptr;  // holds the amount field and its eraser
  FieldEdit *m_amountEdit = nullptr;
  QToolButton *m_amountEraser = nullptr;
  QPushButton *m_validateDefaultButton = nullptr;  // hidden default button (Enter)
  QPushButton *m_validateButton = nullptr;         // "Valider"
  FieldEdit *m_placeEdit = nullptr;
  QLabel *m_placeLabel = nullptr;  // "À"
  QFrame *m_placeRule = nullptr;
  FieldEdit *m_dateEdit = nullptr;
  QLabel *m_dateLabel = nullptr;  // "LE"
  QFrame *m_dateRule = nullptr;
  ClickableLabel *m_conversionLabel = nullptr;
  QPushButton *m_printButton = nullptr;
  // One picture per print placement, in the order of PrintPlacement.
  std::array<QLabel *, 6> m_placementIcons{};

  bool m_fitting = false;
  QFont m_amountFont;
  QColor m_faceColour;
  QImage m_backgroundPicture;
  QColor m_borderColour;
};
