/*
 * Checks the dialog that edits account and cheque numbers per bank format. Values live in the
 * settings file's "CHOIX BANQUE" section, under keys made of "Compte" or "Cheque", the account
 * number and the format's name. Each test gets a fresh temporary home whose settings SetUp seeds
 * with two BNP accounts. The dialog is built on the fixture's prompts, sounds, folders and
 * selection. Tests then read the file back through stored() and inspect the selection, which the
 * dialog updates after validation. Parameterized rows cover cheque length; other tests cover
 * typing filters, stepping, deletion, grouping by three and layout.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <algorithm>

#include "settings/SettingsStore.h"
#include "support/Fakes.h"
#include "support/TempHome.h"
#include "support/ViewParts.h"
#include "ui/journal/AccountsDialog.h"

namespace {

// Finds the dialog's account field by object name through the part helper; chequeEdit below does
// the same for the cheque field.
QLineEdit *accountEdit(const AccountsDialog &w) {
  return part<QLineEdit>(w, QStringLiteral("EditCompte"));
}
QLineEdit *chequeEdit(const AccountsDialog &w) {
  return part<QLineEdit>(w, QStringLiteral("EditCheque"));
}

// Settings section holding every account and cheque key these tests read or write.
const QString kSection = QStringLiteral("CHOIX BANQUE");

// Matches a push button by its exact caption, decoded from UTF-8 so accented captions compare
// equal. It returns nullptr when no button matches, so callers that dereference the result rely on
// the button existing.
QPushButton *button(const QWidget &window, const char *text) {
  for (QPushButton *b : window.findChildren<QPushButton *>()) {
    if (b->text() == QString::fromUtf8(text)) return b;
  }
  return nullptr;
}

class AccountNumbersTest : public ::testing::Test {
 protected:
  TempHome home;
  FakePrompts prompts;
  FakeSounds sounds;
  // The index 2 decides which account the dialog opens on. The values shown come from the settings
  // file: the first test expects FR7600022222, not MAIN000002.
  AccountSelection selection{2, QStringLiteral("MAIN000002"), QStringLiteral("0000500")};

  void SetUp() override {
    // The user folder must exist before the settings file inside it can be written.
    QDir().mkpath(home.folders().user);
    store({{QStringLiteral("Compte1BNP"), QStringLiteral("FR7600011111")},
           {QStringLiteral("Cheque1BNP"), QStringLiteral("0000100")},
           {QStringLiteral("Compte2BNP"), QStringLiteral("FR7600022222")},
           {QStringLiteral("Cheque2BNP"), QStringLiteral("0000200")}});
  }
  // ASSERT_TRUE marks the test failed if close() reports that the values could not be written.
  void store(const std::vector<std::pair<QString, QString>> &values) {
    SettingsStore s(home.folders().settingsFile());
    for (const auto &[key, value] : values) s.writeString(kSection, key, value);
    ASSERT_TRUE(s.close());
  }
  // Opens the file afresh on each call, so it sees what the dialog wrote. "absent" separates a
  // missing key from one present but empty, which the deletion test relies on.
  QString stored(const QString &key) const {
    const SettingsStore s(home.folders().settingsFile());
    return s.keyExists(kSection, key) ? s.readString(kSection, key) : QStringLiteral("absent");
  }
  // FormatNames::of(id) supplies the name shown in the title and used in the keys. BNP is the
  // default because SetUp seeds only BNP keys.
  std::unique_ptr<AccountsDialog> open(FormatId id = FormatId::BNP) {
    return std::make_unique<AccountsDialog>(prompts, sounds, home.folders(), FormatNames::of(id), selection);
  }
};

TEST_F(AccountNumbersTest, OpensOnTheCurrentAccountOfTheFormat) {
  const auto w = open();
  EXPECT_EQ(w->windowTitle(), QStringLiteral("Numéros de comptes et de chèques..."));
  EXPECT_EQ(w->titleText(), QStringLiteral("Format en cours : BNP"));
  // Account 2 comes from the selection and its stored values fill the edits; account 1's number
  // stays reachable through accountValue(1).
  EXPECT_EQ(w->selectedAccount(), 2);
  EXPECT_EQ(accountEdit(*w)->text(), QStringLiteral("FR7600022222"));
  EXPECT_EQ(chequeEdit(*w)->text(), QStringLiteral("0000200"));
  EXPECT_EQ(w->accountValue(1), QStringLiteral("FR7600011111"));
  EXPECT_EQ(w->promptText(), QStringLiteral("Saisir votre deuxième numéro de compte à cette banque :"));
  EXPECT_FALSE(button(*w, "Compte 4 à 6")->isVisibleTo(w.get()));  // three accounts only
  EXPECT_TRUE(button(*w, "Supprimer ce compte")->isVisibleTo(w.get()));
}

// One row of the validation table: the cheque typed and whether validation accepts it.
struct ValidationCase {
  const char *cheque;
  bool accepted;
};

class AccountNumbersValidation : public AccountNumbersTest,
                                 public ::testing::WithParamInterface<ValidationCase> {};

// Accepted rows store both keys, replace the selection and beep Information without a prompt.
// Refused rows store nothing, leave the selection on account 2, beep Error and show the
// seven-digit message.
TEST_P(AccountNumbersValidation, NeedsThreeDigits) {
  const ValidationCase &c = GetParam();
  const auto w = open();
  // Account 3 has no stored keys, so a refused entry leaves Compte3BNP "absent".
  w->accountChosen(3);
  accountEdit(*w)->setText(QStringLiteral("ABC123"));
  chequeEdit(*w)->setText(QString::fromLatin1(c.cheque));
  w->validateTyped();
  if (c.accepted) {
    EXPECT_EQ(stored(QStringLiteral("Compte3BNP")), QStringLiteral("ABC123"));
    EXPECT_EQ(stored(QStringLiteral("Cheque3BNP")), QString::fromLatin1(c.cheque));
    EXPECT_EQ(selection, (AccountSelection{3, QStringLiteral("ABC123"), QString::fromLatin1(c.cheque)}));
    EXPECT_EQ(w->chequeValue(3), QString::fromLatin1(c.cheque));
    EXPECT_EQ(sounds.beeps, QList<Beep>{Beep::Information});
    EXPECT_TRUE(prompts.shown.isEmpty());
  } else {
    EXPECT_EQ(stored(QStringLiteral("Compte3BNP")), QStringLiteral("absent"));
    EXPECT_EQ(selection.account, 2);
    EXPECT_EQ(sounds.beeps, QList<Beep>{Beep::Error});
    EXPECT_EQ(prompts.texts(),
              QStringList{QStringLiteral("SAISIE DU NUMÉRO DE CHÈQUE NON VALIDE !\r\n\r\n"
                                         "Un numéro de chèque doit comporter SEPT chiffres.")});
  }
}

// An empty cheque and two digits are refused; three digits and seven digits are accepted, with
// leading zeros stored as typed.
INSTANTIATE_TEST_SUITE_P(Table, AccountNumbersValidation,
                         ::testing::Values(ValidationCase{"", false}, ValidationCase{"12", false},
                                           ValidationCase{"123", true}, ValidationCase{"0001234", true}));

TEST_F(AccountNumbersTest, ClosingWithoutValidatingKeepsTheCurrentAccount) {
  const AccountSelection before = selection;
  const auto w = open();
  // accountChosen changes only what is shown; closing without validateTyped leaves the selection
  // as it was.
  w->accountChosen(1);
  EXPECT_EQ(accountEdit(*w)->text(), QStringLiteral("FR7600011111"));
  EXPECT_EQ(w->promptText(), QStringLiteral("Saisir votre numéro du compte principal à cette banque :"));
  w->closeWindow();
  EXPECT_EQ(selection, before);
}

TEST_F(AccountNumbersTest, DeletionAsksThenEmptiesBothKeysAndCloses) {
  const auto w = open();
  w->show();
  // FakePrompts answers from this list; No cancels, so the stored number and the window stay.
  prompts.answers = {PromptAnswer::No};
  w->deleteAccount();
  EXPECT_EQ(stored(QStringLiteral("Compte2BNP")), QStringLiteral("FR7600022222"));
  EXPECT_TRUE(w->isVisible());
  ASSERT_EQ(prompts.shown.size(), 1);
  EXPECT_EQ(prompts.shown[0].title, QStringLiteral("Supprimer un compte..."));
  EXPECT_EQ(prompts.shown[0].text, QStringLiteral("Désirez-vous vraiment supprimer ce compte ?"));
  EXPECT_EQ(prompts.shown[0].defaultAnswer, PromptAnswer::No);
  EXPECT_EQ(prompts.shown[0].icon, PromptIcon::Warning);

  prompts.answers = {PromptAnswer::Yes};
  w->deleteAccount();
  // After Yes, both keys of account 2 remain but hold empty strings, not "absent". Account 1 is
  // untouched, and the selection keeps index 2 with empty values.
  EXPECT_EQ(stored(QStringLiteral("Compte2BNP")), QString());
  EXPECT_EQ(stored(QStringLiteral("Cheque2BNP")), QString());
  EXPECT_EQ(stored(QStringLiteral("Compte1BNP")), QStringLiteral("FR7600011111"));
  EXPECT_EQ(selection, (AccountSelection{2, QString(), QString()}));
  EXPECT_FALSE(w->isVisible());
}

TEST_F(AccountNumbersTest, TypingKeepsTheCharactersOfEachBox) {
  const auto w = open();
  w->show();
  // Key events go to a window only once it is active, so the test waits for that before typing.
  ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
  QLineEdit *accountBox = accountEdit(*w);
  QLineEdit *cheque = chequeEdit(*w);
  accountBox->clear();
  // Lowercase letters, the hyphen, the space and "é" are dropped silently: "ab1-2CD " followed by
  // "é" leaves "12CD" without a beep.
  QTest::keyClicks(accountBox, QStringLiteral("ab1-2CD "));
  QTest::sendKeyEvent(QTest::Click, accountBox, Qt::Key_Eacute, QStringLiteral("é"), Qt::NoModifier);
  EXPECT_EQ(accountBox->text(), QStringLiteral("12CD"));
  EXPECT_TRUE(sounds.beeps.isEmpty());
  QTest::keyClicks(accountBox, QStringLiteral("EFGHIJKLMNOP"));
  EXPECT_EQ(accountBox->text(), QStringLiteral("12CDEFGHIJKL"));                 // 12 characters at most
  EXPECT_EQ(sounds.beeps, (QList<Beep>{Beep::Information, Beep::Information}));  // 11th and 12th

  cheque->clear();
  QTest::keyClicks(cheque, QStringLiteral("12ab3.45678"));
  EXPECT_EQ(cheque->text(), QStringLiteral("1234567"));  // digits only, 7 at most

  accountBox->setFocus();
  // Return moves focus from the account box to the cheque box and back again.
  QTest::keyClick(accountBox, Qt::Key_Return);
  EXPECT_EQ(QApplication::focusWidget(), cheque);
  QTest::keyClick(cheque, Qt::Key_Return);
  EXPECT_EQ(QApplication::focusWidget(), accountBox);
}

TEST_F(AccountNumbersTest, ArrowsAndButtonsStepTheChequeNumber) {
  const auto w = open();
  w->show();
  QLineEdit *cheque = chequeEdit(*w);
  cheque->setText(QStringLiteral("0012"));
  // Up adds one and drops leading zeros: "0012" becomes "13", with the cursor at position 1.
  QTest::keyClick(cheque, Qt::Key_Up);
  EXPECT_EQ(cheque->text(), QStringLiteral("13"));
  EXPECT_EQ(cheque->cursorPosition(), 1);
  QTest::keyClick(cheque, Qt::Key_Down);
  QTest::keyClick(cheque, Qt::Key_Down);
  EXPECT_EQ(cheque->text(), QStringLiteral("11"));
  // The step helpers behave like the arrow keys: 11 becomes 12.
  w->incrementCheque();
  EXPECT_EQ(cheque->text(), QStringLiteral("12"));
  cheque->setText(QStringLiteral("9999999"));
  w->incrementCheque();
  EXPECT_EQ(cheque->text(), QStringLiteral("10000000"));  // not cut by the typing limit
  cheque->clear();
  // Decrementing an empty box leaves it empty rather than producing a number.
  w->decrementCheque();
  EXPECT_EQ(cheque->text(), QString());
  cheque->setText(QStringLiteral("12A45"));  // from a hand-edited settings file
  // A value that is not all digits is left unchanged, and one prompt is shown.
  w->incrementCheque();
  EXPECT_EQ(cheque->text(), QStringLiteral("12A45"));
  EXPECT_EQ(prompts.shown.size(), 1);
}

// Account 8 lands in group 2, the third group of three (accounts 7 to 9), so the dialog opens on
// that group.
TEST_F(AccountNumbersTest, SocieteGeneraleShowsItsAccountsByThree) {
  store({{QStringLiteral("Compte8SocieteGeneraleV"), QStringLiteral("SG0000000008")},
         {QStringLiteral("Cheque8SocieteGeneraleV"), QStringLiteral("8000")}});
  selection.account = 8;
  const auto w = open(FormatId::SocieteGeneraleV);
  EXPECT_EQ(w->shownGroup(), 2);
  EXPECT_EQ(accountEdit(*w)->text(), QStringLiteral("SG0000000008"));
  w->showGroup(0);
  EXPECT_EQ(w->shownGroup(), 0);
  // This format has no stored account in group 0, so the box is empty there.
  EXPECT_TRUE(accountEdit(*w)->text().isEmpty());
  w->showGroup(2);
  EXPECT_EQ(chequeEdit(*w)->text(), QStringLiteral("8000"));
  w->accountChosen(5);
  accountEdit(*w)->setText(QStringLiteral("SG0000000005"));
  chequeEdit(*w)->setText(QStringLiteral("500"));
  w->validateTyped();
  EXPECT_EQ(stored(QStringLiteral("Cheque5SocieteGeneraleV")), QStringLiteral("500"));
  // Keys use the exact format name, so SocieteGeneraleV keys are not shared with SocieteGenerale.
  EXPECT_EQ(stored(QStringLiteral("Cheque5SocieteGenerale")), QStringLiteral("absent"));
  EXPECT_EQ(selection.account, 5);

  const auto bnp = open(FormatId::BNP);  // three accounts: account 5 is none of them
  // With account 5 outside BNP's accounts, the dialog falls back to account 1 in group 0.
  EXPECT_EQ(bnp->selectedAccount(), 1);
  EXPECT_EQ(bnp->shownGroup(), 0);
}

TEST_F(AccountNumbersTest, NoFormatRefusesToOpen) {
  // With no format, editAccounts returns false, plays one Information beep and points the user to
  // the format icon.
  EXPECT_FALSE(AccountsDialog::editAccounts(prompts, sounds, home.folders(), std::nullopt, selection));
  EXPECT_EQ(sounds.beeps, QList<Beep>{Beep::Information});
  EXPECT_EQ(prompts.texts(),
            QStringList{QStringLiteral(
                "Il faut auparavant sélectionner un format bancaire !\r\n\r\nChoix de formats en "
                "cliquant sur la quatrième icône \"billet vert\" en haut à gauche.")});
}

// Every label of the window says something, and the two steps of the cheque
// number are alike, for a format of three accounts and one of nine.
TEST_F(AccountNumbersTest, LabelsSaySomethingAndTheStepsAreAlike) {
  for (const FormatId id : {FormatId::BNP, FormatId::SocieteGenerale}) {
    SCOPED_TRACE(FormatNames::of(id).displayName.toStdString());
    auto w = open(id);
    w->show();
    for (const QLabel *label : w->findChildren<QLabel *>()) {
      // Hidden labels are skipped; every visible one must hold at least one letter or digit.
      if (!label->isVisible()) continue;
      const QString text = label->text();
      EXPECT_TRUE(std::any_of(text.begin(), text.end(), [](QChar c) { return c.isLetterOrNumber(); }))
          << text.toStdString();
    }
    const QPushButton *plus = button(*w, "+ 1");
    const QPushButton *minus = button(*w, "- 1");
    ASSERT_TRUE(plus && minus);
    EXPECT_EQ(plus->width(), minus->width());
    EXPECT_EQ(plus->height(), minus->height());
    // The bottom-right corner of "+ 1", mapped into the window, must lie inside it, so the button
    // is not cut off.
    EXPECT_TRUE(w->rect().contains(plus->mapTo(w.get(), plus->rect().bottomRight())));
  }
}

}  // namespace
