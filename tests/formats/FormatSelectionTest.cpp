/*
 * Tests FormatSelector's start-up path: a bank code read at start maps either to a format choice
 * or to the home entry, and startUpSelection then gives the label shown. closingCode gives the
 * number written back at the end. The remaining tests check what selectFormat reports: whether the
 * account is reset, whether the adjustment panel follows, and which label an adaptable format
 * shows. The calls must run in order: readStartCode, then homeWhenNoneChosen, then the selection.
 */
#include <gtest/gtest.h>

#include "formats/FormatSelection.h"
#include "support/Fakes.h"
#include "support/TempHome.h"

namespace {

struct StartCase {
  int bankCode;
  FormatChoice expected;
  QString label;
};

class StartCodes : public testing::TestWithParam<StartCase> {};

// Each case runs the start sequence in that order. A missing start-up selection is compared as
// noFormatLabel(), so a case expecting no format needs no selection at all.
TEST_P(StartCodes, CheckTheirEntryOrTheHomeEntry) {
  const StartCase &c = GetParam();
  FormatSelector selector;
  selector.readStartCode(c.bankCode);
  selector.homeWhenNoneChosen();
  EXPECT_EQ(selector.current(), c.expected);
  SelectionContext context;
  const std::optional<FormatSelection> s = selector.startUpSelection(context);
  EXPECT_EQ(s ? s->formatLabel : noFormatLabel(), c.label);
  EXPECT_EQ(selector.closingCode(), c.expected.code());
}

// Codes 2, 16 and 29 map to named formats. The codes 0, 1, 30 and -3 all end on the home entry
// once homeWhenNoneChosen has run.
INSTANTIATE_TEST_SUITE_P(
    Banque, StartCodes,
    testing::Values(
        StartCase{0, FormatChoice::home(), QStringLiteral("AUCUN FORMAT SÉLECTIONNÉ")},
        StartCase{1, FormatChoice::home(), QStringLiteral("AUCUN FORMAT SÉLECTIONNÉ")},
        StartCase{2, FormatChoice::of(FormatId::BanquePopulaire), QStringLiteral("BANQUE POPULAIRE")},
        StartCase{16, FormatChoice::of(FormatId::CreditAgricole3L),
                  QStringLiteral("CRÉDIT AGRICOLE [3 lignes en lettres]")},
        StartCase{29, FormatChoice::of(FormatId::SocieteGeneraleV), QStringLiteral("SOCIÉTÉ GÉNÉRALE")},
        StartCase{30, FormatChoice::home(), QStringLiteral("AUCUN FORMAT SÉLECTIONNÉ")},
        StartCase{-3, FormatChoice::home(), QStringLiteral("AUCUN FORMAT SÉLECTIONNÉ")}));

// Traced: code 30 leaves no current choice, yet closingCode still returns 30. The first
// homeWhenNoneChosen applies home and returns true. The second returns false because a choice now
// exists, and closingCode becomes 1. Selecting CESU then makes it 28.
TEST(FormatSelector, NothingCheckedWritesBackTheCodeReadAtStart) {
  FormatSelector selector;
  selector.readStartCode(30);
  EXPECT_TRUE(selector.current().isNone());
  EXPECT_EQ(selector.closingCode(), 30);
  EXPECT_TRUE(selector.homeWhenNoneChosen());
  EXPECT_FALSE(selector.homeWhenNoneChosen());
  EXPECT_EQ(selector.closingCode(), 1);
  selector.selectFormat(FormatId::CESU, {});
  EXPECT_EQ(selector.closingCode(), 28);
}

class SelectFormatTest : public testing::Test {
 protected:
  // interfaceReady false stands for the selection made at start, and true for a choice made by the
  // user, which is what decides accountReset.
  static SelectionContext context(bool interfaceReady) {
    SelectionContext c;
    c.interfaceReady = interfaceReady;
    return c;
  }
  FormatSelector selector;
};

// At start the restored account stays; a choice made by the user starts the
// accounts again (on account 1 of the new format).
TEST_F(SelectFormatTest, OnlyAUserChoiceResetsTheAccount) {
  const FormatSelection atStart = selector.selectFormat(FormatId::CreditAgricole_, context(false));
  EXPECT_FALSE(atStart.accountReset);
  EXPECT_EQ(atStart.formatLabel, QStringLiteral("CRÉDIT AGRICOLE"));
  EXPECT_EQ(selector.currentFormat(), FormatId::CreditAgricole_);
  EXPECT_TRUE(selector.selectFormat(FormatId::BNP, context(true)).accountReset);
}

// The panel follows only when adjustmentPanelOpen is set, and CESU never follows it, even with the
// panel open.
TEST_F(SelectFormatTest, FollowsTheOpenPanelExceptForCesu) {
  SelectionContext c = context(false);
  EXPECT_FALSE(selector.selectFormat(FormatId::BNP, c).followWithAdjustmentPanel);
  c.adjustmentPanelOpen = true;
  EXPECT_TRUE(selector.selectFormat(FormatId::BNP, c).followWithAdjustmentPanel);
  EXPECT_FALSE(selector.selectFormat(FormatId::CESU, c).followWithAdjustmentPanel);
}

TEST_F(SelectFormatTest, AdaptableShowsItsLabel) {
  SelectionContext c = context(false);
  c.labels.adaptable1 = QStringLiteral("Banque du coin");
  EXPECT_EQ(selector.selectFormat(FormatId::Adaptable1, c).formatLabel, QStringLiteral("Banque du coin"));
}

}  // namespace
