/*
 * Tests how cheque and account numbers are kept per account. It covers stepping a cheque number
 * held as decimal text, and the settings keys built from an account index and a format's name. It
 * also covers reading and writing account slots, advancing the stored number after a print, and
 * what selecting a format does to the current account. It further checks the guards that blank
 * garbled numbers, the indicators per account index, the round trip through AppSettings and the
 * French texts for accounts. AccountStoreTest reads and writes the settings file of its own
 * JournalHome through SettingsStore.
 */
#include <gtest/gtest.h>

#include "JournalTestData.h"
#include "journal/Accounts.h"
#include "settings/SettingsStore.h"
#include "support/Fakes.h"

namespace {

const QString kSection = QStringLiteral("CHOIX BANQUE");

// before is the text given; after and step are what stepChequeNumber must leave and return.
struct StepCase {
  const char *before;
  int delta;
  const char *after;
  NumberStep step;
};

class ChequeNumbering : public ::testing::TestWithParam<StepCase> {};

// stepChequeNumber edits the text in place and reports what it did.
TEST_P(ChequeNumbering, MovesByWholeSteps) {
  const StepCase &c = GetParam();
  QString number = QString::fromLatin1(c.before);
  EXPECT_EQ(stepChequeNumber(number, c.delta), c.step);
  EXPECT_EQ(number, QString::fromLatin1(c.after));
}

// Any change drops leading zeros ("0001234" becomes "1235"), and the width grows without cutting.
// An empty text never changes. "000" stepped down is Unchanged and keeps its zeros. Any character
// other than a digit gives NotANumber and leaves the text as it was.
INSTANTIATE_TEST_SUITE_P(
    Table, ChequeNumbering,
    ::testing::Values(
        StepCase{"0001234", +1, "1235", NumberStep::Changed},
        StepCase{"9999999", +1, "10000000", NumberStep::Changed},
        StepCase{"99999999", +1, "100000000", NumberStep::Changed},  // never cut
        StepCase{"000", +1, "1", NumberStep::Changed}, StepCase{"", +1, "", NumberStep::Unchanged},
        StepCase{"12A45", +1, "12A45", NumberStep::NotANumber},
        StepCase{"12 3", +1, "12 3", NumberStep::NotANumber}, StepCase{"0012", -1, "11", NumberStep::Changed},
        StepCase{"1000", -1, "999", NumberStep::Changed}, StepCase{"1", -1, "0", NumberStep::Changed},
        StepCase{"000", -1, "000", NumberStep::Unchanged},  // no number below zero
        StepCase{"", -1, "", NumberStep::Unchanged}, StepCase{"12-4", -1, "12-4", NumberStep::NotANumber}));

// A key is its prefix, then the account index, then the format's own name. CreditAgricole_ and
// CreditAgricole therefore get separate keys.
TEST(AccountKeys, SuffixIsTheFormatNameTrailingUnderscoreIncluded) {
  EXPECT_EQ(accountKey(FormatId::CreditAgricole_, 2), QStringLiteral("Compte2CreditAgricole_"));
  EXPECT_EQ(accountKey(FormatId::CreditAgricole, 2), QStringLiteral("Compte2CreditAgricole"));
  EXPECT_EQ(chequeKey(FormatId::SocieteGeneraleV, 8), QStringLiteral("Cheque8SocieteGeneraleV"));
  EXPECT_EQ(chequeKey(FormatId::CIC, 3), QStringLiteral("Cheque3CIC"));
}

class AccountStoreTest : public ::testing::Test {
 protected:
  JournalHome home;
  ToldMessages told;

  // Passes the result through told, so tests can inspect told.shown for any message it produced.
  bool advance(AccountSelection &selection, FormatId format) {
    return told.keep(advanceStoredChequeNumber(selection, FormatNames::of(format), home.settingsFile()));
  }
  void store(const QString &key, const QString &value) {
    SettingsStore s(home.settingsFile());
    s.writeString(kSection, key, value);
    ASSERT_TRUE(s.close());
  }
  QString stored(const QString &key) const {
    const SettingsStore s(home.settingsFile());
    // "absent" tells a missing key apart from one stored empty.
    return s.keyExists(kSection, key) ? s.readString(kSection, key) : QStringLiteral("absent");
  }
};

// Writes account 2 for the three Crédit Agricole formats in one store: numbers 11111, 22222 and
// 33333 from the pre-incremented n. Each reads back its own number, with slot 1 of the vector
// being account 2. These formats list 3 slots, SocieteGenerale 9.
TEST_F(AccountStoreTest, FormatsSharingABankKeepTheirOwnAccounts) {
  const FormatId ca[] = {FormatId::CreditAgricole, FormatId::CreditAgricole_, FormatId::CreditAgricole3L};
  {
    SettingsStore s(home.settingsFile());
    int n = 0;
    for (const FormatId id : ca) {
      const AccountSlot typed{QString::number(11111 * ++n), QStringLiteral("100")};
      EXPECT_EQ(writeAccount(s, FormatNames::of(id), 2, typed), typed);
    }
    ASSERT_TRUE(s.close());
  }
  const SettingsStore s(home.settingsFile());
  int n = 0;
  for (const FormatId id : ca) {
    const std::vector<AccountSlot> accounts = readAccounts(s, FormatNames::of(id));
    ASSERT_EQ(accounts.size(), 3u);
    EXPECT_EQ(accounts[1], (AccountSlot{QString::number(11111 * ++n), QStringLiteral("100")}));
    EXPECT_FALSE(accounts[0].exists());
  }
  EXPECT_EQ(readAccounts(s, FormatNames::of(FormatId::SocieteGenerale)).size(), 9u);
}

// Both 16-character texts are cut to 13, and writeAccount returns what was stored.
TEST_F(AccountStoreTest, WrittenAccountIsCutAndReadBack) {
  SettingsStore s(home.settingsFile());
  const AccountSlot back =
      writeAccount(s, FormatNames::of(FormatId::BNP), 3,
                   {QStringLiteral("ABCDEFGHIJKLMNOP"), QStringLiteral("1234567890123456")});
  EXPECT_EQ(back, (AccountSlot{QStringLiteral("ABCDEFGHIJKLM"), QStringLiteral("1234567890123")}));
}

// Account 8 of SocieteGeneraleV is stored under that exact name, never the plain SocieteGenerale
// key. "0000456" steps to "457".
TEST_F(AccountStoreTest, AdvanceStoresUnderTheCurrentAccount) {
  AccountSelection sel{8, QStringLiteral("SG00012345"), QStringLiteral("0000456")};
  EXPECT_TRUE(advance(sel, FormatId::SocieteGeneraleV));
  EXPECT_EQ(sel.chequeNumber, QStringLiteral("457"));
  EXPECT_EQ(stored(QStringLiteral("Cheque8SocieteGeneraleV")), QStringLiteral("457"));
  EXPECT_EQ(stored(QStringLiteral("Cheque8SocieteGenerale")), QStringLiteral("absent"));
  EXPECT_EQ(indicatorsFor(sel.account).sgLabel, QStringLiteral("8"));
}

// An empty number is not stepped, and the advance writes the empty text over the stored "777".
TEST_F(AccountStoreTest, EmptyNumberStaysEmptyAndIsWrittenBack) {
  store(QStringLiteral("Cheque2BNP"), QStringLiteral("777"));
  AccountSelection sel{2, QStringLiteral("12345"), QString()};
  EXPECT_TRUE(advance(sel, FormatId::BNP));
  EXPECT_EQ(sel.chequeNumber, QString());
  EXPECT_EQ(stored(QStringLiteral("Cheque2BNP")), QString());
}

// A number holding a letter stays as it is, in memory and in the file, and a single warning names
// it in quotes.
TEST_F(AccountStoreTest, NumberThatIsNotWholeStaysAndTheUserIsTold) {
  store(QStringLiteral("Cheque1BNP"), QStringLiteral("12A45"));
  AccountSelection sel{1, QStringLiteral("12345"), QStringLiteral("12A45")};
  EXPECT_TRUE(advance(sel, FormatId::BNP));
  EXPECT_EQ(sel.chequeNumber, QStringLiteral("12A45"));
  EXPECT_EQ(stored(QStringLiteral("Cheque1BNP")), QStringLiteral("12A45"));
  ASSERT_EQ(told.shown.size(), 1);
  EXPECT_EQ(told.shown[0].title, QStringLiteral("Numéro de chèque..."));
  EXPECT_EQ(told.shown[0].icon, PromptIcon::Warning);
  EXPECT_TRUE(told.shown[0].text.contains(QStringLiteral("\"12A45\"")));
}

// Account 0 means no account: the number still steps in memory, but no key is written.
TEST_F(AccountStoreTest, NoCurrentAccountStoresNothing) {
  AccountSelection sel{0, QString(), QStringLiteral("10")};
  EXPECT_TRUE(advance(sel, FormatId::BNP));
  EXPECT_EQ(sel.chequeNumber, QStringLiteral("11"));
  EXPECT_EQ(stored(QStringLiteral("Cheque0BNP")), QStringLiteral("absent"));
}

// true marks a user choice, which replaces account 3 by account 1 of the new format, with its
// stored number kept with its zeros.
TEST_F(AccountStoreTest, UserSelectionMakesAccountOneCurrent) {
  store(QStringLiteral("Compte1CIC"), QStringLiteral("FR761234"));
  store(QStringLiteral("Cheque1CIC"), QStringLiteral("0004567"));
  AccountSelection sel{3, QStringLiteral("OLD0000003"), QStringLiteral("999")};
  selectFormatAccounts(sel, SettingsStore(home.settingsFile()), FormatNames::of(FormatId::CIC), true);
  EXPECT_EQ(sel, (AccountSelection{1, QStringLiteral("FR761234"), QStringLiteral("0004567")}));
}

TEST_F(AccountStoreTest, StartSelectionKeepsTheRestoredAccount) {
  store(QStringLiteral("Compte1CIC"), QStringLiteral("FR761234"));
  AccountSelection sel{3, QStringLiteral("OLD0000003"), QStringLiteral("999")};
  selectFormatAccounts(sel, SettingsStore(home.settingsFile()), FormatNames::of(FormatId::CIC), false);
  EXPECT_EQ(sel, (AccountSelection{3, QStringLiteral("OLD0000003"), QStringLiteral("999")}));
}

// The account "1234" and the cheque "1B345" both come back blank in the selection. The file keeps
// the cheque text until something writes over it.
TEST_F(AccountStoreTest, HandEditedValuesAreBlankedOnSelection) {
  store(QStringLiteral("Compte1CIC"), QStringLiteral("1234"));
  store(QStringLiteral("Cheque1CIC"), QStringLiteral("1B345"));
  AccountSelection sel;
  selectFormatAccounts(sel, SettingsStore(home.settingsFile()), FormatNames::of(FormatId::CIC), true);
  EXPECT_EQ(sel, (AccountSelection{1, QString(), QString()}));
  EXPECT_EQ(stored(QStringLiteral("Cheque1CIC")), QStringLiteral("1B345"));  // kept until the next write
}

TEST(AccountProtection, ChequeAndAccountTexts) {
  // Each pair is a cheque text before and after dropGarbledChequeNumber, with the cases as the
  // table lists them.
  const std::pair<const char *, const char *> cheques[] = {
      {"1A3", ""}, {"A1", ""}, {"A", "A"}, {"", ""}, {"12X", "12X"}, {"0012345", "0012345"}};
  for (const auto &[before, after] : cheques) {
    AccountSelection s{1, {}, QString::fromLatin1(before)};
    dropGarbledChequeNumber(s);
    EXPECT_EQ(s.chequeNumber, QString::fromLatin1(after)) << before;
  }
  // Arabic-Indic digits are digits but not ASCII ones, and are blanked.
  AccountSelection otherScript{1, {}, QStringLiteral("١٢٣")};  // digits, but not ASCII ones
  dropGarbledChequeNumber(otherScript);
  EXPECT_EQ(otherScript.chequeNumber, QString());
  // An account of four characters is blanked, five are kept, and an empty one stays empty.
  const std::pair<const char *, const char *> accounts[] = {{"1234", ""}, {"12345", "12345"}, {"", ""}};
  for (const auto &[before, after] : accounts) {
    AccountSelection s{1, QString::fromLatin1(before), {}};
    dropShortAccountNumber(s);
    EXPECT_EQ(s.accountNumber, QString::fromLatin1(after)) << before;
  }
}

// Accounts 1 to 3 get blue, green and red with no label. Accounts 4 and 9 get silver, the flag set
// and their index as the label. Account 0 is silver with neither.
TEST(AccountIndicators, ColoursAndSocieteGeneraleLabel) {
  using C = IndicatorColour;
  const std::array<C, 3> coloured{C::Blue, C::Green, C::Red};
  const std::array<C, 3> silver{C::Silver, C::Silver, C::Silver};
  EXPECT_EQ(indicatorsFor(1), (AccountIndicators{1, coloured, false, {}}));
  EXPECT_EQ(indicatorsFor(3), (AccountIndicators{3, coloured, false, {}}));
  EXPECT_EQ(indicatorsFor(4), (AccountIndicators{4, silver, true, QStringLiteral("4")}));
  EXPECT_EQ(indicatorsFor(9), (AccountIndicators{9, silver, true, QStringLiteral("9")}));
  EXPECT_EQ(indicatorsFor(0), (AccountIndicators{0, silver, false, {}}));
}

// A stored Compte of 12 reads as account 0 while the account text still comes through; account 7
// then round-trips whole.
TEST(AccountSelectionSettings, RoundTripThroughTheApplicationSettings) {
  AppSettings settings;
  settings.setInteger(Key::Compte, 12);  // out of range: no account
  settings.setText(Key::NumCptEnCours, QStringLiteral("ABC12345"));
  EXPECT_EQ(AccountSelection::fromSettings(settings),
            (AccountSelection{0, QStringLiteral("ABC12345"), QString()}));
  AccountSelection{7, QStringLiteral("X1234"), QStringLiteral("0001")}.toSettings(settings);
  EXPECT_EQ(AccountSelection::fromSettings(settings),
            (AccountSelection{7, QStringLiteral("X1234"), QStringLiteral("0001")}));
}

// A null FormatNames gives the no-format title, and an adaptable format shows the label it was
// given.
TEST(AccountTexts, TitleNamesTheCurrentFormat) {
  FormatNames ca = FormatNames::of(FormatId::CreditAgricole_);
  EXPECT_EQ(AccountTexts::currentFormatTitle(&ca),
            QStringLiteral("Format en cours : Crédit Agricole [Date/Lieu axe horizontal]"));
  AdaptableLabels labels;
  labels.adaptable2 = QStringLiteral("Ma banque");
  const FormatNames adaptable = FormatNames::of(FormatId::Adaptable2, labels);
  EXPECT_EQ(AccountTexts::currentFormatTitle(&adaptable), QStringLiteral("Format en cours : Ma banque"));
  EXPECT_EQ(AccountTexts::currentFormatTitle(nullptr), QStringLiteral("AUCUN FORMAT SÉLECTIONNÉ"));
  // Every format other than the two adaptable ones must carry a long name.
  for (const FormatId id : allFormats()) {
    if (id != FormatId::Adaptable1 && id != FormatId::Adaptable2) {
      EXPECT_FALSE(bankFormat(id).longName.isEmpty());
    }
  }
  EXPECT_EQ(AccountTexts::accountPrompt(4),
            QStringLiteral("Saisir votre quatrième numéro du compte à cette banque :"));
  EXPECT_EQ(AccountTexts::groupButton(2), QStringLiteral("Compte 7 à 9"));
}

}  // namespace
