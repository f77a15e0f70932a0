#pragma once

#include <QDialog>
#include <array>
#include <optional>

#include "base/Folders.h"
#include "journal/Accounts.h"
#include "journal/FormatNames.h"

class QButtonGroup;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class Prompts;
class Sounds;

// "Numéros de comptes et de chèques...": creates, changes, deletes and selects
// the accounts of the current format. "Valider" and the deletion change the
// main window's current account and displayed numbers (the selection passed
// in) and write the settings file at once; closing otherwise leaves them as
// they were. After it closes, the main window gives the focus to the amount
// field and shows indicatorsFor(selection.account).
class AccountsDialog : public QDialog {
  Q_OBJECT
 public:
  AccountsDialog(Prompts &prompts, Sounds &sounds, Folders folders, std::optional<FormatNames> format,
                 AccountSelection &selection, QWidget *parent = nullptr);

  // A click on the account or cheque number area of the main window: without a
  // format the information sound and the refusal, otherwise the window, modally.
  // Returns whether the window was opened.
  static bool editAccounts(Prompts &prompts, Sounds &sounds, const Folders &folders,
                           const std::optional<FormatNames> &format, AccountSelection &selection,
                           QWidget *parent = nullptr);

  void accountChosen(int account);  // radio button of account 1 to 9
  void showGroup(int group);        // "Compte 1 à 3" (0), "Compte 4 à 6" (1), "Compte 7 à 9" (2)
  void incrementCheque();
  void decrementCheque();
  void validateTyped();
  void validateOrDelete();
  void deleteAccount();
  void closeWindow() { close(); }

  int selectedAccount() const { return m_selected; }
  int shownGroup() const;
  QString accountValue(int account) const;  // the value boxes of an account
  QString chequeValue(int account) const;
  QString titleText() const;
  QString promptText() const;

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;
  void showEvent(QShowEvent *event) override;

 private:
  struct Row {
    QRadioButton *radio = nullptr;
    QLabel *accountLabel = nullptr;
    QLineEdit *accountBox = nullptr;
    QLabel *chequeLabel = nullptr;
    QLineEdit *cheque = nullptr;
  };

  void buildAccounts(QWidget *parent);
  QWidget *buildEditing();
  QWidget *buildButtons();
  void prepareOnShow();
  void loadAccounts();
  void storeTypedAccount();
  void updateDeleteButton();
  void focusEditing();
  void raiseRow(int account);
  void loadEdits(int account);
  void stepCheque(int delta);
  bool typedKey(QLineEdit *edit, QKeyEvent *event);
  void afterEdit(QLineEdit *edit);
  void showHelp(const QString &text);

  Prompts &m_prompts;
  Sounds &m_sounds;
  Folders m_folders;
  std::optional<FormatNames> m_format;
  AccountSelection &m_selection;
  int m_selected = 1;

  QLabel *m_title = nullptr;
  QStackedWidget *m_groups = nullptr;
  std::array<QGroupBox *, 3> m_groupBoxes{};
  std::array<QPushButton *, 3> m_groupButtons{};
  std::array<Row, 9> m_rows{};
  QButtonGroup *m_radios = nullptr;
  QLabel *m_prompt = nullptr;
  QLineEdit *m_accountEdit = nullptr;
  QLineEdit *m_chequeEdit = nullptr;
  QPushButton *m_validateButton = nullptr;
  QPushButton *m_deleteButton = nullptr;
};
