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
  static SelectionContext context(bool interfacePrete) {
    SelectionContext c;
    c.interfacePrete = interfacePrete;
    return c;
  }
  FormatSelector selector;
};

// At start the restored account stays; a choice made by the user starts the
// accounts again (on account 1 of the new format).
TEST_F(DispoInterfaceTest, OnlyAUserChoiceResetsTheAccount) {
  const FormatSelection atStart = selector.DispoInterface(FormatId::CreditAgricole_, context(false));
  EXPECT_FALSE(atStart.accountReset);
  EXPECT_EQ(atStart.labelBqChoisie, QStringLiteral("CRÉDIT AGRICOLE"));
  EXPECT_EQ(selector.currentFormat(), FormatId::CreditAgricole_);
  EXPECT_TRUE(selector.DispoInterface(FormatId::BNP, context(true)).accountReset);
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

}  // namespace
