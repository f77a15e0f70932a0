#pragma once

#include <QObject>
#include <array>

#include "amount/AmountEntry.h"
#include "amount/DateFields.h"
#include "amount/LineFitting.h"
#include "cheque/ChequeDraft.h"
#include "cheque/ChequeRoad.h"
#include "ui/main/MainWindowServices.h"

class AppSettings;
class ChequeFaceView;
class FormatSelector;
class OptionsPanel;
class QMenu;
class StubPanel;
struct EraseDecision;

// The face of the cheque at work: the amount typed by the field's rules,
// validated and fitted into the format's lines through the road of one cheque,
// the beneficiary, place and date fields, their erasers, and the print button
// offered once everything is filled. It owns the cheque's draft; the face
// only shows it. The draft follows the face's fields from construction on.
class ChequeEditor : public QObject {
  Q_OBJECT
 public:
  ChequeEditor(AppSettings &settings, const MainWindowServices &services, const FormatSelector &formats,
               const ChequeRoad &road, ChequeFaceView &face, OptionsPanel *panel, StubPanel &stub,
               QObject *parent = nullptr);

  void setInterfaceReady(bool ready) { m_interfaceReady = ready; }
  bool interfaceReady() const { return m_interfaceReady; }

  ChequeDraft &draft() { return m_draft; }
  const ChequeDraft &draft() const { return m_draft; }

  // "Valider": prepares and validates the amount, then fits the words.
  void validateCheque();
  // Fits the validated words into the current format's lines again.
  void fitWords();
  // Forgets the words lines' measured lengths, as a new format has its own.
  void clearLineLengths();
  void eraseAmount();
  void eraseBeneficiary();
  void pasteAmount(const QString &clipboardText);
  void copyWordsToClipboard() const;
  // Shows the print button when the cheque is ready to print, withdraws it otherwise.
  void offerPrint();
  void withdrawPrint();
  // The picture of the print placement of the settings, beside the print button.
  void showPlacementIcon();
  // The beneficiary as last typed, so that its tags are made again.
  void reenterBeneficiary();
  void openMiniCalendar();
  DateStyle dateStyle() const;
  // Gives the amount field the focus with its whole text selected.
  void focusAmount();
  // A beneficiary or an amount chosen from a list, as if typed.
  void chooseBeneficiary(const QString &text);
  void chooseAmount(const QString &text);
  // An amount given as text (a series line), entered through the road of one
  // cheque as the check before a run enters it; the French reason of a
  // refusal, or empty.
  QString enterAmount(const QString &text);
  // A recurring payment: the beneficiary (which takes the focus) and the
  // amount, not yet validated.
  void chooseRecurringPayment(const QString &beneficiary, const QString &amount);

 signals:
  void closeRequested();
  void bankChooserRequested();
  void fontPageRequested();
  // The amount field changed by the user, after its normalisation.
  void amountChanged(const QString &text);

 private:
  void followAmountField();
  void followChequeFields();
  void typeAmountCharacter(QChar ch);
  void handleAmountChange(const AmountEditState &state);
  void showAmountWithoutChange(const QString &text);
  void hideDerived();
  void resetAmountField();
  void applyErase(const EraseDecision &decision);
  void refreshFiguresPreview();
  void showLengthMessages(const LengthMessages &messages);
  QString &draftText(ChequeField field);
  void useFieldKey(ChequeField field, FieldKey key);
  int placementShown() const;
  bool muted() const;

  AppSettings &m_settings;
  MainWindowServices m_services;
  const FormatSelector &m_formats;
  const ChequeRoad &m_road;
  ChequeFaceView &m_face;
  OptionsPanel *m_panel;
  StubPanel &m_stub;
  ChequeDraft m_draft;
  bool m_interfaceReady = false;
  bool m_showingValidatedAmount = false;  // the field changes without it being an edit
  std::array<QString, 4> m_lengthTexts;   // the words lines' and the beneficiary's measured lengths
};
