/*
 * Implements ChequeFaceView in memory so that controllers can be tested without real widgets. Each
 * setter stores its argument in a public field that a test reads back, and each query returns
 * those fields. The beneficiary, place and date setters go through change(), which emits
 * fieldChanged on the fake's own ChequeFaceEvents only when the text differs. A controller
 * listening there therefore gets one notification per actual change. typeBeneficiary adds the
 * beneficiaryEdited signal that a user's own edit would add.
 */
#pragma once

#include <QStringList>
#include <QWidget>

#include "ui/main/ChequeFaceView.h"

// A cheque face without widgets: it keeps what the controllers show and
// tells what a test makes the user do, as the real face does.
class FakeFaceView final : public ChequeFaceView {
 public:
  // Controllers connect to this object, and tests emit on it to act as the user.
  ChequeFaceEvents &events() override { return m_events; }
  QWidget *widget() override { return &face; }

  QString amountText() const override { return amount.text; }
  AmountEditState amountState() const override { return amount; }
  void showAmountState(const AmountEditState &state) override { amount = state; }
  // Focus is recorded as a readable word that tests compare against; the amount's caret is kept
  // only by focusAmountAt.
  void focusAmount() override { focus = QStringLiteral("amount"); }
  void focusAmountSelected() override { focus = QStringLiteral("amount selected"); }
  void focusAmountAt(int caret) override {
    focus = QStringLiteral("amount");
    amount.caret = caret;
  }

  QString beneficiaryText() const override { return beneficiary; }
  void setBeneficiary(const QString &text) override { change(ChequeField::Beneficiary, beneficiary, text); }
  // With no cursor to place, starting from the front changes nothing here.
  void setBeneficiaryFromStart(const QString &text) override { setBeneficiary(text); }
  // Clearing an empty beneficiary emits nothing, because change() finds the text unchanged.
  void clearBeneficiary() override { setBeneficiary({}); }
  QString placeText() const override { return place; }
  void setPlace(const QString &text) override { change(ChequeField::Place, place, text); }
  QString dateText() const override { return date; }
  void setDate(const QString &text) override { change(ChequeField::Date, date, text); }
  void clearDate() override { setDate({}); }
  void focusField(ChequeField field) override { focus = fieldName(field); }
  void focusAfter(ChequeField field) override { focus = QStringLiteral("after ") + fieldName(field); }

  void showWords(const WordsLines &lines, const ShownLines &shown) override {
    words = lines;
    wordsShown = shown;
  }
  // Clears the words text but leaves the shown flags; hideWords does the reverse and also hides
  // the conversion line.
  void clearWords() override { words = {}; }
  void hideWords() override {
    wordsShown = {};
    conversionShown = false;
  }
  // The third line shows only if it is asked for and has text: with line3 empty, true still gives
  // false.
  void followLineCount(bool threeLines) override { wordsShown.line3 = threeLines && !words.line3.isEmpty(); }
  void showConversion(const QString &line, bool shown) override {
    conversion = line;
    conversionShown = shown;
  }

  // A placement of -1 means that no placement is shown, as after withdrawPrint.
  void offerPrint(int shownPlacement) override {
    printShown = true;
    placement = shownPlacement;
  }
  void withdrawPrint() override {
    printShown = false;
    placement = -1;
  }
  bool printOffered() const override { return printShown; }
  void showPlacement(int shownPlacement) override { placement = shownPlacement; }
  void setPrintHint(const QString &hint) override { printHint = hint; }

  void setValidateDefaultText(const QString &text) override { validateDefaultText = text; }
  void setValidateCaption(const QString &text) override { validateCaption = text; }
  void setValidateFlat(bool flat) override { validateFlat = flat; }
  void setColours(int backWinColor, int frameWinColor) override { colours = {backWinColor, frameWinColor}; }
  void setFieldFonts(const FieldFonts &fonts) override { fieldFonts = fonts; }
  void placeField(const QString &objectName, const QPoint &) override { placed.append(objectName); }
  // Fixed rectangles, so that anything placed relative to these areas lands at known coordinates.
  QRect beneficiaryArea() const override { return {10, 60, 430, 20}; }
  QRect amountArea() const override { return {500, 60, 130, 26}; }

  // The user's own edit of the beneficiary.
  void typeBeneficiary(const QString &text) {
    // The text is stored first, with its fieldChanged, so a handler of beneficiaryEdited reads the
    // new text back from beneficiaryText().
    setBeneficiary(text);
    emit m_events.beneficiaryEdited(text);
  }

  QWidget face;
  AmountEditState amount;
  QString beneficiary, place, date;
  QString focus;
  WordsLines words;
  ShownLines wordsShown;
  QString conversion;
  bool conversionShown = false;
  bool printShown = false;
  int placement = -1;
  QString printHint;
  QString validateDefaultText, validateCaption;
  bool validateFlat = false;
  // Stays -1, -1 until setColours is called.
  std::pair<int, int> colours{-1, -1};
  FieldFonts fieldFonts;
  QStringList placed;

 private:
  static QString fieldName(ChequeField field) {
    switch (field) {
      case ChequeField::Beneficiary:
        return QStringLiteral("beneficiary");
      case ChequeField::Place:
        return QStringLiteral("place");
      case ChequeField::Date:
        return QStringLiteral("date");
    }
    // Reached only for a value outside the three enumerators.
    return {};
  }
  // A text put in, told as the field's change when it is one.
  void change(ChequeField field, QString &kept, const QString &text) {
    // Skipping equal text keeps a repeated put from emitting a duplicate fieldChanged.
    if (kept == text) return;
    kept = text;
    emit m_events.fieldChanged(field, text);
  }

  ChequeFaceEvents m_events;
};
