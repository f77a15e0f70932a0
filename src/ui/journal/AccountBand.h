#pragma once

#include <QColor>
#include <QWidget>
#include <array>

#include "journal/Accounts.h"

class ClickableLabel;
class QLabel;
class QRadioButton;

// The account area of the main window: the current account's indicators, its
// number and the next cheque number, and the journal lamp. A click anywhere on
// the numbers or indicators asks for the accounts window.
class AccountBand : public QWidget {
  Q_OBJECT
 public:
  explicit AccountBand(QWidget *parent = nullptr);

  void showAccount(const AccountSelection &selection);
  void showJournal(bool active);
  // How many printed cheques the print system has not finished yet; none hides the notice.
  void showChequesPrinting(int count);
  // The cheque face's colour, which the indicator panel and the unticked
  // account buttons take.
  void setFaceColour(const QColor &colour);
  // The next cheque number as shown.
  QString chequeNumberText() const;

 signals:
  void accountsRequested();

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  void paintIndicators();
  QString currentAccountText() const;  // "Compte 2"

  QWidget *m_indicators = nullptr;
  std::array<QRadioButton *, 9> m_accountRadios{};
  ClickableLabel *m_moreAccountsLabel = nullptr;
  ClickableLabel *m_accountNumberPanel = nullptr;
  ClickableLabel *m_chequeNumberPanel = nullptr;
  QLabel *m_journalLed = nullptr;
  QLabel *m_journalStateLabel = nullptr;
  QLabel *m_printingLabel = nullptr;
  std::array<QString, 9> m_borders;  // each button's border colour, by account
  QColor m_faceColour = Qt::white;
};
