#include "formats/FormatSelection.h"
#include "support/Fakes.h"
#include "support/TempHome.h"

#include <gtest/gtest.h>

namespace {

struct StartCase {
  int banque;
  FormatChoice expected;
  QString label;
};

class StartCodes : public testing::TestWithParam<StartCase> {};

TEST_P(StartCodes, CheckTheirEntryOrTheHomeEntry) {
  const StartCase &c = GetParam();
  FormatSelector selector;
  selector.readStartCode(c.banque);
  selector.CheckBqDefaut();
  EXPECT_EQ(selector.current(), c.expected);
  SelectionContext context;
  const std::optional<FormatSelection> s = selector.startUpSelection(context);
  EXPECT_EQ(s ? s->labelBqChoisie : noFormatLabel(), c.label);
  EXPECT_EQ(selector.closingCode(), c.expected.code());
}

INSTANTIATE_TEST_SUITE_P(
    Banque, StartCodes,
    testing::Values(StartCase{0, FormatChoice::home(), QStringLiteral("AUCUN FORMAT SÉLECTIONNÉ")},
                    StartCase{1, FormatChoice::home(), QStringLiteral("AUCUN FORMAT SÉLECTIONNÉ")},
                    StartCase{2, FormatChoice::of(FormatId::BanquePopulaire), QStringLiteral("BANQUE POPULAIRE")},
                    StartCase{16, FormatChoice::of(FormatId::CreditAgricole3L),
                              QStringLiteral("CRÉDIT AGRICOLE [3 lignes en lettres]")},
                    StartCase{29, FormatChoice::of(FormatId::SocieteGeneraleV), QStringLiteral("SOCIÉTÉ GÉNÉRALE")},
                    StartCase{30, FormatChoice::home(), QStringLiteral("AUCUN FORMAT SÉLECTIONNÉ")},
                    StartCase{-3, FormatChoice::home(), QStringLiteral("AUCUN FORMAT SÉLECTIONNÉ")}));

TEST(FormatSelector, NothingCheckedWritesBackTheCodeReadAtStart) {
  FormatSelector selector;
  selector.readStartCode(30);
  EXPECT_TRUE(selector.current().isNone());
  EXPECT_EQ(selector.closingCode(), 30);
  EXPECT_TRUE(selector.CheckBqDefaut());
  EXPECT_FALSE(selector.CheckBqDefaut());
  EXPECT_EQ(selector.closingCode(), 1);
  selector.DispoInterface(FormatId::CESU, {});
  EXPECT_EQ(selector.closingCode(), 28);
}

class DispoInterfaceTest : public testing::Test {
 protected:
  void SetUp() override {
    TempHome::writeFile(path, "[CHOIX BANQUE]\r\nCompte1CreditAgricole_=FR761234\r\nCheque1CreditAgricole_=0001234\r\n"
                              "Compte1CreditAgricole=AUTRE99\r\nCompte1BNP=1234\r\nCheque1BNP=1A\r\n");
  }
  SelectionContext context(bool interfacePrete) const {
    SelectionContext c;
    c.interfacePrete = interfacePrete;
    c.currentAccount = 3;
    c.accountNumber = QStringLiteral("ACCOUNT3");
    c.chequeNumber = QStringLiteral("7654321");
    c.settingsFile = path;
    return c;
  }
  TempHome home;
  QString path = home.path() + QStringLiteral("/Tesmar.ini");
  FormatSelector selector;
};

// At start the restored account and numbers stay.
TEST_F(DispoInterfaceTest, BeforeTheFirstShowKeepsTheRestoredAccount) {
  const FormatSelection s = selector.DispoInterface(FormatId::CreditAgricole_, context(false));
  EXPECT_FALSE(s.accountReset);
  EXPECT_EQ(s.currentAccount, 3);
  EXPECT_EQ(s.accountNumber, QStringLiteral("ACCOUNT3"));
  EXPECT_EQ(s.chequeNumber, QStringLiteral("7654321"));
  EXPECT_EQ(s.labelBqChoisie, QStringLiteral("CRÉDIT AGRICOLE"));
  EXPECT_EQ(selector.currentFormat(), FormatId::CreditAgricole_);
}

// A choice made by the user loads account 1 of the format, by its own suffix.
TEST_F(DispoInterfaceTest, AUserChoiceLoadsAccountOne) {
  const FormatSelection s = selector.DispoInterface(FormatId::CreditAgricole_, context(true));
  EXPECT_TRUE(s.accountReset);
  EXPECT_EQ(s.currentAccount, 1);
  EXPECT_EQ(s.accountNumber, QStringLiteral("FR761234"));
  EXPECT_EQ(s.chequeNumber, QStringLiteral("0001234"));
}

TEST_F(DispoInterfaceTest, MissingKeysGiveEmptyNumbers) {
  const FormatSelection s = selector.DispoInterface(FormatId::Kolb, context(true));
  EXPECT_EQ(s.currentAccount, 1);
  EXPECT_EQ(s.accountNumber, QString());
  EXPECT_EQ(s.chequeNumber, QString());
}

// Numbers read for account 1 are cleaned as well: account "1234" is too short,
// cheque "1A" has a letter in second place.
TEST_F(DispoInterfaceTest, StoredNumbersAreCleanedAfterLoading) {
  const FormatSelection s = selector.DispoInterface(FormatId::BNP, context(true));
  EXPECT_EQ(s.accountNumber, QString());
  EXPECT_EQ(s.chequeNumber, QString());
}

TEST_F(DispoInterfaceTest, FollowsTheOpenPanelExceptForCesu) {
  SelectionContext c = context(false);
  EXPECT_FALSE(selector.DispoInterface(FormatId::BNP, c).followWithAdjustmentPanel);
  c.adjustmentPanelOpen = true;
  EXPECT_TRUE(selector.DispoInterface(FormatId::BNP, c).followWithAdjustmentPanel);
  EXPECT_FALSE(selector.DispoInterface(FormatId::CESU, c).followWithAdjustmentPanel);
}

TEST_F(DispoInterfaceTest, AdaptableShowsItsLabel) {
  SelectionContext c = context(false);
  c.labels.adaptable1 = QStringLiteral("Banque du coin");
  EXPECT_EQ(selector.DispoInterface(FormatId::Adaptable1, c).labelBqChoisie, QStringLiteral("Banque du coin"));
}

struct NumbersCase {
  const char16_t *account;
  const char16_t *cheque;
  const char16_t *accountShown;
  const char16_t *chequeShown;
};

class ProtectionRules : public testing::TestWithParam<NumbersCase> {};

// The restored numbers go through the same cleaning at start.
TEST_P(ProtectionRules, BlankShortAccountsAndChequesNotStartingWithTwoDigits) {
  const NumbersCase &n = GetParam();
  SelectionContext c;
  c.accountNumber = QString::fromUtf16(n.account);
  c.chequeNumber = QString::fromUtf16(n.cheque);
  FormatSelector selector;
  const FormatSelection s = selector.DispoInterface(FormatId::BNP, c);
  EXPECT_EQ(s.accountNumber, QString::fromUtf16(n.accountShown));
  EXPECT_EQ(s.chequeNumber, QString::fromUtf16(n.chequeShown));
}

INSTANTIATE_TEST_SUITE_P(
    Numbers, ProtectionRules,
    testing::Values(NumbersCase{u"", u"", u"", u""}, NumbersCase{u"1234", u"A", u"", u"A"},
                    NumbersCase{u"12345", u"7", u"12345", u"7"}, NumbersCase{u"FR76X", u"12", u"FR76X", u"12"},
                    NumbersCase{u"ABCDEFGHIJKL", u"1A34567", u"ABCDEFGHIJKL", u""},
                    NumbersCase{u"12345", u"A1", u"12345", u""},
                    NumbersCase{u"12345", u"0001234", u"12345", u"0001234"},
                    NumbersCase{u"12345", u"12ABC", u"12345", u"12ABC"},
                    NumbersCase{u"12345", u"١٢٣", u"12345", u""}));  // digits of another script

TEST(FormatSelector, HomeEntryIsIgnoredWhileTheChooserIsOpen) {
  FormatSelector selector;
  FakeSounds sounds;
  selector.DispoInterface(FormatId::BNP, {});
  selector.setChoixBanqueOuvert(true);
  const HomeSelection ignored = selector.BqDefautClick(sounds);
  EXPECT_TRUE(ignored.ignored);
  EXPECT_FALSE(ignored.openChooser);
  EXPECT_EQ(selector.currentFormat(), FormatId::BNP);
  EXPECT_TRUE(sounds.beeps.isEmpty());

  selector.setChoixBanqueOuvert(false);
  const HomeSelection h = selector.BqDefautClick(sounds);
  EXPECT_FALSE(h.ignored);
  EXPECT_TRUE(h.openChooser);
  EXPECT_EQ(h.labelBqChoisie, QStringLiteral("AUCUN FORMAT SÉLECTIONNÉ"));
  EXPECT_TRUE(selector.isHomeCurrent());
  EXPECT_EQ(sounds.beeps.size(), 1);
  EXPECT_EQ(selector.closingCode(), 1);
}

}  // namespace
