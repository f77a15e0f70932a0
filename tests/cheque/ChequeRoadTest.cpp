#include <gtest/gtest.h>

#include "cheque/ChequeRoad.h"
#include "formats/FormatLayouts.h"
#include "settings/AppSettings.h"
#include "settings/SettingsStore.h"
#include "settings/TextCodec.h"
#include "support/Fakes.h"
#include "support/FixedMeasure.h"
#include "support/RecordingDevice.h"
#include "support/TempHome.h"

namespace {

// One BNP cheque on account 1, journal on, in a private home.
struct Road {
  TempHome home;
  FakePrompts prompts;
  FakeSounds sounds;
  FixedClock clock{QDateTime(QDate(2026, 12, 12), QTime(10, 30, 5))};
  AppSettings settings;
  FormatLayouts layouts;
  FrontFaceFonts fonts;
  FixedMeasure measure;
  ChequeRoad road{{settings, layouts, fonts, measure, home.folders(), &prompts, &sounds, &clock}};
  ChequeDraft draft;
  RecordingDevice device;

  Road() {
    TempHome::writeFile(home.folders().settingsFile(),
                        "[CHOIX BANQUE]\r\nCompte1BNP=FR761234567\r\nCheque1BNP=77\r\n");
    settings.setBoolean(Key::Journal, true);
    draft.format = FormatId::BNP;
    draft.account = {1, QStringLiteral("FR761234567"), QStringLiteral("77")};
    draft.typedBeneficiary = draft.beneficiary = QStringLiteral("Jean Dupont");
    draft.place = QStringLiteral("Paris");
    draft.date = QStringLiteral("12 décembre 2026");
  }
  // Types, validates and fits the amount; the draft is then ready to print.
  void prepare(const QString &amount) {
    ASSERT_TRUE(road.enterAmount(draft, amount).isEmpty());
    ASSERT_TRUE(road.validate(draft).ok());
    ASSERT_FALSE(road.fit(draft).fitting.overflow);
    ASSERT_TRUE(draft.readyToPrint());
  }
  QStringList texts() const {
    QStringList drawn;
    for (const RecordingDevice::Call &call : device.calls) {
      if (call.kind == u"text") drawn << call.text;
    }
    return drawn;
  }
  QString journal() const {
    return TextCodec::decode(TempHome::readFile(home.folders().inUser(QStringLiteral("J_BABNP1.TXT"))));
  }
  QString storedChequeNumber() const {
    return SettingsStore(home.folders().settingsFile())
        .readString(QStringLiteral("CHOIX BANQUE"), QStringLiteral("Cheque1BNP"));
  }
};

TEST(ChequeRoad, PrintsTheFittedDraftThenJournalsItAndAdvancesTheNumber) {
  Road r;
  r.prepare(QStringLiteral("12,5"));
  EXPECT_EQ(r.draft.amount.text, QStringLiteral("12,50"));
  EXPECT_TRUE(r.draft.words.line1.startsWith(QStringLiteral("*** DOUZE EUROS ET CINQUANTE CENTIMES")));
  PrintControl control;
  control.record = true;
  const PrintOutcome outcome = r.road.print(r.draft, r.road.page(r.draft), r.device, control);

  EXPECT_EQ(outcome.status, PrintOutcome::Status::Printed);
  const QStringList drawn = r.texts();
  EXPECT_TRUE(drawn.contains(r.draft.words.line1));
  EXPECT_TRUE(drawn.contains(r.draft.beneficiary));  // tagged as fitted
  EXPECT_TRUE(r.draft.beneficiary.startsWith(QStringLiteral("Jean Dupont ")));
  EXPECT_TRUE(r.journal().contains(QStringLiteral("Chèque n° 77\r\n")));
  EXPECT_TRUE(r.journal().contains(QStringLiteral("Bénéficiaire : Jean Dupont\r\n")));  // as typed, no tags
  EXPECT_TRUE(r.journal().contains(QStringLiteral("Somme en euros : 12,50\r\n")));
  EXPECT_EQ(r.draft.account.chequeNumber, QStringLiteral("78"));
  EXPECT_EQ(r.storedChequeNumber(), QStringLiteral("78"));
}

// A page that does not go through, or a print that does not record, leaves no
// journal entry and the number where it was.
TEST(ChequeRoad, NothingIsRecordedWithoutAPrintedPageOrWithoutTheAsking) {
  for (const bool pageFails : {true, false}) {
    SCOPED_TRACE(pageFails ? "page refused" : "no recording");
    Road r;
    r.prepare(QStringLiteral("40"));
    r.device.endSucceeds = !pageFails;
    PrintControl control;
    control.record = pageFails;
    const PrintOutcome outcome = r.road.print(r.draft, r.road.page(r.draft), r.device, control);
    EXPECT_EQ(outcome.status, pageFails ? PrintOutcome::Status::PrintFailed : PrintOutcome::Status::Printed);
    EXPECT_TRUE(r.journal().isEmpty());
    EXPECT_EQ(r.draft.account.chequeNumber, QStringLiteral("77"));
    EXPECT_EQ(r.storedChequeNumber(), QStringLiteral("77"));
  }
}

TEST(ChequeRoad, AmountsTheFieldRefusesNeverReachTheWords) {
  Road r;
  EXPECT_EQ(r.road.enterAmount(r.draft, QStringLiteral("12a")),
            QStringLiteral("le caractère « a » n'est pas admis"));
  EXPECT_EQ(r.road.enterAmount(r.draft, QStringLiteral("  ")), QStringLiteral("montant vide"));
  EXPECT_TRUE(r.draft.words.text.isEmpty());
}

}  // namespace
