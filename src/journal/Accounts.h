#pragma once

#include <QString>
#include <array>
#include <vector>

#include "base/UserMessage.h"
#include "journal/FormatNames.h"
#include "settings/AppSettings.h"
#include "settings/SettingsStore.h"

// One numbered account of a format. Both texts empty: the account does not exist.
struct AccountSlot {
  QString accountNumber;
  QString chequeNumber;

  bool exists() const { return !accountNumber.isEmpty() || !chequeNumber.isEmpty(); }
  bool operator==(const AccountSlot &) const = default;
};

// The main window's current account (1 to 9, 0 for none) and the two numbers
// it displays; the journal and the advance after a print use these texts.
struct AccountSelection {
  int account = 0;
  QString accountNumber;
  QString chequeNumber;

  // "Compte", "NumCptEnCours" and "NumChqEnCours" as read at start.
  static AccountSelection fromSettings(const AppSettings &settings);
  // Puts the state back for the write at closing.
  void toSettings(AppSettings &settings) const;
  bool operator==(const AccountSelection &) const = default;
};

namespace AccountKeys {
inline constexpr int StoredLength = 13;        // account and cheque texts written by "Valider"
inline constexpr int AccountTypedLength = 12;  // characters the account box takes
inline constexpr int ChequeTypedLength = 7;    // digits the cheque box takes
inline constexpr int ChequeMinimumLength = 3;  // shortest cheque number "Valider" accepts
}  // namespace AccountKeys

// Every account of a format, from section "CHOIX BANQUE" (missing keys read empty).
std::vector<AccountSlot> readAccounts(const SettingsStore &store, const FormatNames &format);
// Writes account n (each text cut to 13 characters) and returns it as read back.
[[nodiscard]] AccountSlot writeAccount(SettingsStore &store, const FormatNames &format, int account,
                                       const AccountSlot &typed);

// Steps of a format selection. The first two act only while the interface is ready.
void clearNumbers(AccountSelection &selection, bool interfaceReady);
void selectFirstAccount(AccountSelection &selection, bool interfaceReady);
void dropGarbledChequeNumber(AccountSelection &selection);
void dropShortAccountNumber(AccountSelection &selection);
// The whole account part of selecting a format: clear, make account 1 current and
// load its numbers (only while the interface is ready), then the two protections.
void selectFormatAccounts(AccountSelection &selection, const SettingsStore &store, const FormatNames &format,
                          bool interfaceReady);

// Indicators of the current account on the main window.
enum class IndicatorColour { Blue, Green, Red, Silver };
struct AccountIndicators {
  int checked = 0;                         // which of RbRBCpt1 to RbRBCpt9 is selected; 0 none
  std::array<IndicatorColour, 3> borders;  // of the indicators of accounts 1 to 3
  bool sgLabelVisible = false;             // moreAccountsLabel
  QString sgLabel;                         // "4" to "9"
  bool operator==(const AccountIndicators &) const = default;
};
std::array<IndicatorColour, 3> indicatorBorders(int account);
AccountIndicators indicatorsFor(int account);

// Cheque numbers move by whole steps, written without leading zeros.
enum class [[nodiscard]] NumberStep{
    Unchanged,  // empty, or "- 1" at zero
    Changed,
    NotANumber,  // not a whole number (hand-edited settings): left as it is
};
NumberStep stepChequeNumber(QString &number, int delta);  // delta +1 or -1
NumberStep incrementChequeNumber(QString &number);
QString chequeNumberNotWholeText(const QString &number);
// Tells the user that a cheque number is not a whole number and stays as it is.
UserMessage chequeNumberNotWholeMessage(const QString &number);

// Stores the displayed cheque number in one write of the settings file: as
// "NumChqEnCours" and, with a current account of this format, under "Cheque" +
// account + suffix, so that an abnormal end never leaves the two apart.
// Returns false with the French error when the file could not be written.
[[nodiscard]] bool storeChequeNumber(const AccountSelection &selection, const FormatNames &format,
                                     const QString &settingsFile, QString *error);

// After a printed front face: advances the displayed cheque number and stores
// it (storeChequeNumber). A number that is not a whole number is left
// unchanged and not stored, and the user is to be told. Not ok when the
// settings file could not be written (with the error to show).
ToldResult advanceStoredChequeNumber(AccountSelection &selection, const FormatNames &format,
                                     const QString &settingsFile);

// Texts of the accounts window and of its opening.
namespace AccountTexts {
QString windowTitle();     // "Numéros de comptes et de chèques..."
QString noFormatTitle();   // "AUCUN FORMAT SÉLECTIONNÉ"
QString noFormatMarked();  // "AUCUN FORMAT SÉLECTIONNÉ !"
// "Format en cours : " + the catalogue's long name (adaptables: the display name);
// no format: noFormatTitle().
QString currentFormatTitle(const FormatNames *format);
QString groupCaption(const QString &displayName);  // " Choisir votre compte sur format  BNP PARIBAS "
QString accountPrompt(int account);  // "Saisir votre deuxième numéro de compte à cette banque :"
QString groupButton(int group);      // "Compte 1 à 3", "Compte 4 à 6", "Compte 7 à 9"
QString chequeTooShort();
QString deleteQuestion();
QString deleteTitle();
QString noFormatRefusal();  // opening the window with no format chosen
QString helpTitle();        // "Ondrevo"
QString helpGeneral();
QString helpSelection();
QString helpEditing();
}  // namespace AccountTexts
