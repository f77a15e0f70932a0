#pragma once

#include <QFont>
#include <QImage>
#include <QObject>
#include <QPoint>
#include <QRect>
#include <QString>

#include "amount/AmountEntry.h"
#include "amount/DateFields.h"

class QMenu;
class QWidget;

// What the user does on the face, told to the controllers as it happens.
class ChequeFaceEvents : public QObject {
  Q_OBJECT
 signals:
  // A printable key or Backspace (kBackspace) typed in the amount field.
  void amountCharacterTyped(QChar ch);
  // The amount changed another way: Delete, undo.
  void amountEdited();
  void amountPasteRequested();
  void amountCutRequested();
  // The amount field's own menu, filled before it opens.
  void amountMenuOpening(QMenu *menu);
  void amountEraseRequested();
  void beneficiaryEraseRequested();
  // "Valider", Enter in the amount field included.
  void validateRequested();
  // Escape in the amount field.
  void closeRequested();
  // A beneficiary, place or date text, whoever changed it.
  void fieldChanged(ChequeField field, const QString &text);
  // The beneficiary as the user typed it.
  void beneficiaryEdited(const QString &text);
  // Any key pressed in the beneficiary, place or date field, before it is used.
  void fieldKeyPressed(ChequeField field);
  void fieldKeyUsed(ChequeField field, FieldKey key);
  void fieldCharacterTyped(QChar ch);
  // A double click on the amount, the beneficiary or the place.
  void fontsRequested();
  // A double click on the date.
  void calendarRequested();
  void conversionClicked();
  void printRequested();
  // A right click on the face, and on the print button or a placement picture.
  void menuRequested(const QPoint &globalPos);
  void placementMenuRequested(const QPoint &globalPos);
};

// The front of the cheque as its controllers see it: the fields they fill
// and read, the words, the conversion line and the print offer.
class ChequeFaceView {
 public:
  struct FieldFonts {
    QFont words, beneficiary, figures, placeDate;
  };
  struct WordsLines {
    QString line1, line2, line3;
  };
  struct ShownLines {
    bool line1 = false, line2 = false, line3 = false;
  };

  ChequeFaceView() = default;
  ChequeFaceView(const ChequeFaceView &) = delete;
  ChequeFaceView &operator=(const ChequeFaceView &) = delete;
  virtual ~ChequeFaceView() = default;

  virtual ChequeFaceEvents &events() = 0;
  // The face itself, for what stands on it or beside it.
  virtual QWidget *widget() = 0;

  // The amount field, its text, caret and selection; shown without signals.
  virtual QString amountText() const = 0;
  virtual AmountEditState amountState() const = 0;
  virtual void showAmountState(const AmountEditState &state) = 0;
  // The keyboard to the amount: as it comes, with its whole text selected
  // (from the keyboard), or with the caret at a position.
  virtual void focusAmount() = 0;
  virtual void focusAmountSelected() = 0;
  virtual void focusAmountAt(int caret) = 0;

  virtual QString beneficiaryText() const = 0;
  virtual void setBeneficiary(const QString &text) = 0;
  // The beneficiary with its start in view.
  virtual void setBeneficiaryFromStart(const QString &text) = 0;
  virtual void clearBeneficiary() = 0;
  virtual QString placeText() const = 0;
  virtual void setPlace(const QString &text) = 0;
  virtual QString dateText() const = 0;
  virtual void setDate(const QString &text) = 0;
  virtual void clearDate() = 0;
  virtual void focusField(ChequeField field) = 0;
  // The next field of the keyboard road after field, round to the amount.
  virtual void focusAfter(ChequeField field) = 0;

  virtual void showWords(const WordsLines &lines, const ShownLines &shown) = 0;
  virtual void clearWords() = 0;
  // The words and the conversion line hidden, their texts kept.
  virtual void hideWords() = 0;
  // The third words line shows with a three-line format when it has words.
  virtual void followLineCount(bool threeLines) = 0;
  virtual void showConversion(const QString &line, bool shown) = 0;

  // The print button, with the picture of the placement beside it.
  virtual void offerPrint(int placement) = 0;
  virtual void withdrawPrint() = 0;
  virtual bool printOffered() const = 0;
  virtual void showPlacement(int placement) = 0;
  virtual void setPrintHint(const QString &hint) = 0;

  // "Valider": the hidden default button's text, the visible one's and its frame.
  virtual void setValidateDefaultText(const QString &text) = 0;
  virtual void setValidateCaption(const QString &text) = 0;
  virtual void setValidateFlat(bool flat) = 0;

  virtual void setColours(int backWinColor, int frameWinColor) = 0;
  // A picture shown faintly behind the fields, stretched over the face; none when null.
  virtual void setBackgroundPicture(const QImage &picture) { Q_UNUSED(picture); }
  virtual void setFieldFonts(const FieldFonts &fonts) = 0;
  // Moves the field or follower of that name, as the format's layout places it.
  virtual void placeField(const QString &objectName, const QPoint &topLeft) = 0;
  virtual QRect beneficiaryArea() const = 0;
  virtual QRect amountArea() const = 0;
};
