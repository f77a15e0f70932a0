/*
 * Runs whole cheques through ChequeRoad: an amount is entered, validated and fitted into a
 * ChequeDraft, page builds the ChequePrint, and print sends it to a RecordingDevice. Along the way
 * print calls the PrintControl callbacks for recording and for questions. The Road fixture ties
 * the settings, layouts, fonts and measure to the road and to a ChequeRecorder, over a temporary
 * home whose settings file holds account 1 with cheque number 77. Tests check the outcome, the
 * device calls, the journal file and the number stored on disk.
 */
#include <gtest/gtest.h>

#include "cheque/ChequeRecorder.h"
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
  // A fixed clock keeps journal entries independent of the time the test runs.
  FixedClock clock{QDateTime(QDate(2026, 12, 12), QTime(10, 30, 5))};
  AppSettings settings;
  FormatLayouts layouts;
  FrontFaceFonts fonts;
  FixedMeasure measure;
  // Members are built in declaration order, so home, settings and the others must stay above road
  // and recorder, which are built from them.
  ChequeRoad road{{settings, layouts, fonts, measure, true, home.folders().user}};
  ChequeRecorder recorder{settings, home.folders(), clock};
  UserMessages told;
  ChequeDraft draft;
  RecordingDevice device;

  Road() {
    // The settings file on disk holds the account number and the next cheque number, 77, which
    // recording advances.
    TempHome::writeFile(home.folders().settingsFile(),
                        "[CHOIX BANQUE]\r\nCompte1BNP=FR761234567\r\nCheque1BNP=77\r\n");
    settings.setBoolean(Key::Journal, true);
    draft.format = FormatId::BNP;
    draft.account = {1, QStringLiteral("FR761234567"), QStringLiteral("77")};
    // Both beneficiary fields start equal. Fitting may add tags to beneficiary, while
    // typedBeneficiary keeps the name as typed for the journal.
    draft.typedBeneficiary = draft.beneficiary = QStringLiteral("Jean Dupont");
    draft.place = QStringLiteral("Paris");
    draft.date = QStringLiteral("12 décembre 2026");
  }
  // Types, validates and fits the amount; the draft is then ready to print.
  void prepare(const QString &amount) {
    // enterAmount returns an empty string when it accepts the amount, or the refusal otherwise.
    ASSERT_TRUE(road.enterAmount(draft, amount).isEmpty());
    ASSERT_TRUE(road.validate(draft).ok());
    ASSERT_FALSE(road.fit(draft).fitting.overflow);
    ASSERT_TRUE(draft.readyToPrint());
  }
  // The record step of a print, keeping what it has to tell.
  std::function<bool(ChequeDraft &)> recordStep() {
    // Captures this, so the Road must outlive any print that calls the step. The recorder's
    // messages are gathered in told, and its ok becomes the step's result.
    return [this](ChequeDraft &printed) {
      ToldResult recorded = recorder.record(printed);
      told.insert(told.end(), recorded.messages.begin(), recorded.messages.end());
      return recorded.ok;
    };
  }
  QStringList texts() const {
    QStringList drawn;
    for (const RecordingDevice::Call &call : device.calls) {
      // Only the text calls are kept; the device also logs other kinds, such as begin and picture.
      if (call.kind == u"text") drawn << call.text;
    }
    return drawn;
  }
  QString journal() const {
    // The journal is read from the user folder and decoded with TextCodec. Tests take an empty
    // result as no entry written.
    return TextCodec::decode(TempHome::readFile(home.folders().inUser(QStringLiteral("J_BABNP1.TXT"))));
  }
  QString storedChequeNumber() const {
    // Read back from the settings file, not from the draft, so it shows what was saved.
    return SettingsStore(home.folders().settingsFile())
        .readString(QStringLiteral("CHOIX BANQUE"), QStringLiteral("Cheque1BNP"));
  }
};

TEST(ChequeRoad, PrintsTheFittedDraftThenJournalsItAndAdvancesTheNumber) {
  Road r;
  r.prepare(QStringLiteral("12,5"));
  // The typed 12,5 comes back with two decimals.
  EXPECT_EQ(r.draft.amount.text, QStringLiteral("12,50"));
  EXPECT_TRUE(r.draft.words.line1.startsWith(QStringLiteral("*** DOUZE EUROS ET CINQUANTE CENTIMES")));
  PrintControl control;
  control.record = r.recordStep();
  // print draws the page, then calls control.record, which writes the journal and advances the
  // number.
  const PrintOutcome outcome = r.road.print(r.draft, r.road.page(r.draft), r.device, control);

  EXPECT_EQ(outcome.status, PrintOutcome::Status::Printed);
  const QStringList drawn = r.texts();
  EXPECT_TRUE(drawn.contains(r.draft.words.line1));
  EXPECT_TRUE(drawn.contains(r.draft.beneficiary));  // tagged as fitted
  EXPECT_TRUE(r.draft.beneficiary.startsWith(QStringLiteral("Jean Dupont ")));
  // The journal names the number the cheque was printed with, 77, while the draft and the settings
  // file move on to 78.
  EXPECT_TRUE(r.journal().contains(QStringLiteral("Chèque n° 77\r\n")));
  EXPECT_TRUE(r.journal().contains(QStringLiteral("Bénéficiaire : Jean Dupont\r\n")));  // as typed, no tags
  EXPECT_TRUE(r.journal().contains(QStringLiteral("Somme en euros : 12,50\r\n")));
  EXPECT_EQ(r.draft.account.chequeNumber, QStringLiteral("78"));
  EXPECT_EQ(r.storedChequeNumber(), QStringLiteral("78"));
  // The account's new journal is announced, after a beep.
  ASSERT_EQ(r.told.size(), 1U);
  EXPECT_EQ(r.told[0].shown, UserMessage::Shown::Box);
  EXPECT_EQ(r.told[0].icon, PromptIcon::Information);
  EXPECT_EQ(r.told[0].beep, Beep::Information);
  EXPECT_TRUE(r.told[0].text.contains(QStringLiteral("J_BABNP1.TXT")));
}

// A page that does not go through, or a print that does not record, leaves no
// journal entry and the number where it was.
TEST(ChequeRoad, NothingIsRecordedWithoutAPrintedPageOrWithoutTheAsking) {
  for (const bool pageFails : {true, false}) {
    SCOPED_TRACE(pageFails ? "page refused" : "no recording");
    Road r;
    r.prepare(QStringLiteral("40"));
    // In the first case the device fails to end the page while recording is asked for. In the
    // second the page ends but control.record is left unset.
    r.device.endSucceeds = !pageFails;
    PrintControl control;
    if (pageFails) control.record = r.recordStep();
    const PrintOutcome outcome = r.road.print(r.draft, r.road.page(r.draft), r.device, control);
    EXPECT_EQ(outcome.status, pageFails ? PrintOutcome::Status::PrintFailed : PrintOutcome::Status::Printed);
    EXPECT_TRUE(r.journal().isEmpty());
    EXPECT_EQ(r.draft.account.chequeNumber, QStringLiteral("77"));
    EXPECT_EQ(r.storedChequeNumber(), QStringLiteral("77"));
  }
}

// A signature or letterhead of the settings that cannot be drawn stops the
// print before its job opens, with a message naming the file and the reason;
// a missing signature picture, which the page would leave out, is asked
// about first. Nothing is journalled unless the page went through.
TEST(ChequeRoad, AnElementThatCannotBeDrawnStopsThePrintBeforeTheJob) {
  const QString signature = QStringLiteral("/sig/Signature.bmp");
  const QString tooLarge = QStringLiteral("l'image est trop grande pour être chargée (50000 × 50000 pixels)");
  using Status = PrintOutcome::Status;
  // Setup picks what is wrong: a signature picture the device refuses, a signature file that does
  // not exist, a truncated letterhead, or no letterhead file.
  enum class Setup { SignatureRefused, SignatureMissing, LetterheadBroken, LetterheadAbsent };
  const struct {
    const char *name;
    Setup setup;
    std::optional<bool> answer;  // to the question; none: nobody to ask
    Status status;
    bool asked;
    QStringList said;
  } cases[] = {
      {"signature refused", Setup::SignatureRefused, true, Status::PrintFailed, false, {signature, tooLarge}},
      {"signature missing, nobody to ask",
       Setup::SignatureMissing,
       std::nullopt,
       Status::PrintFailed,
       false,
       {signature, QStringLiteral("introuvable")}},
      {"signature missing, No", Setup::SignatureMissing, false, Status::Declined, true, {}},
      {"signature missing, Yes", Setup::SignatureMissing, true, Status::Printed, true, {}},
      {"letterhead broken",
       Setup::LetterheadBroken,
       true,
       Status::PrintFailed,
       false,
       {QStringLiteral("Entete.rtf"), QStringLiteral("Impression refusée")}},
      {"letterhead absent", Setup::LetterheadAbsent, true, Status::Printed, false, {}},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    Road r;
    r.prepare(QStringLiteral("40"));
    ChequePrint page = r.road.page(r.draft);
    // The signature is ticked only in the two signature setups.
    page.signature.checked = c.setup == Setup::SignatureRefused || c.setup == Setup::SignatureMissing;
    page.signature.path = signature;
    // refusedPictures makes the device refuse this path with the given reason, which the message
    // must quote.
    if (c.setup == Setup::SignatureRefused) r.device.refusedPictures.insert(signature, tooLarge);
    if (c.setup == Setup::LetterheadBroken || c.setup == Setup::LetterheadAbsent) {
      // The letterhead cases use PrintPlacement::A4Bottom. An absent Entete.rtf still prints,
      // while a truncated one refuses the print.
      page.placement = PrintPlacement::A4Bottom;
    }
    if (c.setup == Setup::LetterheadBroken) {
      TempHome::writeFile(r.home.folders().inUser(QStringLiteral("Entete.rtf")), "{\\rtf1 tronqué");
    }
    PrintControl control;
    control.record = r.recordStep();
    QStringList questions;
    // printWithoutMissing is set only when the case has an answer. Without it, the missing
    // signature cannot be asked about and the print fails.
    if (c.answer) {
      control.printWithoutMissing = [&questions, &c](const QString &, const QString &question) {
        questions << question;
        return *c.answer;
      };
    }
    const PrintOutcome outcome = r.road.print(r.draft, page, r.device, control);
    EXPECT_EQ(outcome.status, c.status);
    for (const QString &text : c.said)
      EXPECT_TRUE(outcome.message.contains(text)) << outcome.message.toStdString();
    ASSERT_EQ(questions.size(), c.asked ? 1 : 0);
    if (c.asked) {
      EXPECT_TRUE(questions[0].contains(signature));
    }
    // No picture is drawn in any case: refused and missing signatures are left out, and the
    // letterhead cases draw none.
    EXPECT_TRUE(r.device.ofKind(QStringLiteral("picture")).isEmpty());
    const bool printed = c.status == Status::Printed;
    // A begin call appears only when the cheque printed, which shows that every refusal came
    // before the job opened.
    EXPECT_EQ(r.device.kinds().contains(QStringLiteral("begin")), printed);
    EXPECT_EQ(r.journal().isEmpty(), !printed);
    EXPECT_EQ(r.storedChequeNumber(), printed ? QStringLiteral("78") : QStringLiteral("77"));
  }
}

// A field that prints or is journalled with an invisible character would not
// print as it shows: nothing opens, nothing is journalled, the number stays.
TEST(ChequeRoad, AnInvisibleCharacterInAPrintedFieldRefusesThePrint) {
  // Both beneficiary fields give the same message: the tagged one is printed and the typed one is
  // journalled.
  const struct {
    // Pointer to the draft field that receives the invisible character.
    QString ChequeDraft::*field;
    QString text;
    QString message;
  } cases[] = {
      {&ChequeDraft::beneficiary, QStringLiteral("Jean \u202eevil"),
       QStringLiteral("Le bénéficiaire contient un caractère invisible (U+202E), refusé.")},
      {&ChequeDraft::typedBeneficiary, QStringLiteral("Jean\u200bDupont"),
       QStringLiteral("Le bénéficiaire contient un caractère invisible (U+200B), refusé.")},
      {&ChequeDraft::place, QStringLiteral("\u2067Paris\u2069"),
       QStringLiteral("Le lieu contient un caractère invisible (U+2067), refusé.")},
      {&ChequeDraft::date, QStringLiteral("12\u2060décembre"),
       QStringLiteral("La date contient un caractère invisible (U+2060), refusé.")},
      {&ChequeDraft::stubLine2, QStringLiteral("Loyer\u202d"),
       QStringLiteral("La seconde ligne de la souche contient un caractère invisible (U+202D), refusé.")},
      {&ChequeDraft::journalLine, QStringLiteral("\ufeffFacture"),
       QStringLiteral("La ligne optionnelle du journal contient un caractère invisible (U+FEFF), refusé.")},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.message.toStdString());
    Road r;
    r.prepare(QStringLiteral("40"));
    // The character is put in after prepare, so print itself must check the fields; fitting alone
    // would not catch it.
    r.draft.*c.field = c.text;
    PrintControl control;
    control.record = r.recordStep();
    const PrintOutcome outcome = r.road.print(r.draft, r.road.page(r.draft), r.device, control);
    EXPECT_EQ(outcome.status, PrintOutcome::Status::PrintFailed);
    EXPECT_EQ(outcome.message, c.message);
    // No device call at all: the check comes before anything is opened or drawn.
    EXPECT_TRUE(r.device.calls.isEmpty());
    EXPECT_TRUE(r.journal().isEmpty());
    EXPECT_EQ(r.storedChequeNumber(), QStringLiteral("77"));
  }
}

// An amount typed after its validation is never fitted, printed or journalled
// with the words of the validated one.
TEST(ChequeRoad, AnAmountTypedSinceItsValidationLeavesNothingPrintable) {
  Road r;
  r.prepare(QStringLiteral("15"));
  // The new amount is entered but not validated, so the words still belong to 15.
  ASSERT_TRUE(r.road.enterAmount(r.draft, QStringLiteral("99")).isEmpty());
  // fit reports stale instead of fitting the old words.
  EXPECT_TRUE(r.road.fit(r.draft).stale);
  EXPECT_FALSE(r.draft.readyToPrint());
  PrintControl control;
  control.record = r.recordStep();
  const PrintOutcome outcome = r.road.print(r.draft, r.road.page(r.draft), r.device, control);
  EXPECT_EQ(outcome.status, PrintOutcome::Status::NothingToPrint);
  EXPECT_TRUE(r.device.calls.isEmpty());
  EXPECT_TRUE(r.journal().isEmpty());

  // Validating again clears the staleness, and the words now spell 99.
  ASSERT_TRUE(r.road.validate(r.draft).ok());
  EXPECT_FALSE(r.road.fit(r.draft).stale);
  EXPECT_TRUE(r.draft.readyToPrint());
  EXPECT_TRUE(r.draft.words.line1.contains(QStringLiteral("QUATRE-VINGT-DIX-NEUF"), Qt::CaseInsensitive));
}

// Every character 8 pixels wide: about 2.1 mm a character once printed.
class WideMeasure final : public TextMeasure {
 public:
  // The width ignores the font: 24 characters give 192 px.
  int width(const QString &text, const TextFont &) const override { return int(text.size()) * 8; }
};

// A field that would print across another or off the cheque refuses the
// print, naming the measured and the allowed millimetres (BNP: beneficiary
// line 114 mm, place at 87 mm and date at 130 mm on one line).
TEST(ChequeRoad, AFieldThatLeavesItsRoomRefusesThePrint) {
  struct Case {
    const char *what;
    QString beneficiary;
    QString place;
    QString date;
    const char *expected;  // empty: the cheque fits
  };
  // At 8 px a character, 117 B give 936 px, reported as 248 mm. 30 L give 240 px, reported as 64
  // mm. 24 D give 192 px, ending 182 mm from the cheque's left edge.
  const std::vector<Case> cases = {
      {"short fields", QStringLiteral("Jean Dupont"), QStringLiteral("Paris"), QStringLiteral("12/12/2026"),
       ""},
      {"long beneficiary", QString(117, u'B'), QStringLiteral("Paris"), QStringLiteral("12/12/2026"),
       "Le bénéficiaire imprimé mesure 248 millimètres, pour 114 millimètres permis sur sa ligne."},
      {"place into the date", QStringLiteral("Jean Dupont"), QString(30, u'L'), QStringLiteral("12/12/2026"),
       "Le lieu imprimé mesure 64 millimètres, pour 42 millimètres permis avant le début de la date."},
      {"date off the cheque", QStringLiteral("Jean Dupont"), QStringLiteral("Paris"), QString(24, u'D'),
       "Le champ « date » imprimé finit à 182 millimètres du bord gauche du chèque, pour 175 millimètres "
       "permis."},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    Road r;
    WideMeasure wide;
    // A road of its own with the wide measure, built from r's settings, layouts and fonts.
    const ChequeRoad road({r.settings, r.layouts, r.fonts, wide});
    r.settings.setInteger(Key::Tags, int(TagMode::Refuse));
    r.draft.typedBeneficiary = r.draft.beneficiary = c.beneficiary;
    r.draft.place = c.place;
    r.draft.date = c.date;
    ASSERT_TRUE(road.enterAmount(r.draft, QStringLiteral("12")).isEmpty());
    ASSERT_TRUE(road.validate(r.draft).ok());
    const FittingResult fitting = road.fit(r.draft).fitting;
    const QString expected = QString::fromUtf8(c.expected);
    // An overflow both sets the flag and leaves the draft not ready to print. The warning must
    // contain the whole expected sentence.
    EXPECT_EQ(fitting.overflow, !expected.isEmpty());
    EXPECT_EQ(r.draft.readyToPrint(), expected.isEmpty());
    if (!expected.isEmpty()) {
      EXPECT_TRUE(fitting.overflowWarning.contains(expected)) << fitting.overflowWarning.toStdString();
    }
  }
}

TEST(ChequeRoad, AmountsTheFieldRefusesNeverReachTheWords) {
  Road r;
  // Each refusal is the text enterAmount returns, naming the refused character or the empty
  // amount.
  EXPECT_EQ(r.road.enterAmount(r.draft, QStringLiteral("12a")),
            QStringLiteral("le caractère « a » n'est pas admis"));
  EXPECT_EQ(r.road.enterAmount(r.draft, QStringLiteral("  ")), QStringLiteral("montant vide"));
  // A refused amount leaves the words as they were, which is empty in a fresh Road.
  EXPECT_TRUE(r.draft.words.text.isEmpty());
}

}  // namespace

// A printer that holds its jobs is asked about before the job opens: No
// prints and records nothing; a printer that prints as usual, or a file, is
// not asked about.
TEST(ChequeRoad, APrinterHoldingItsJobsIsAskedAboutFirst) {
  struct Case {
    const char *name;
    QString printer;
    PrinterCondition condition;
    bool answer;
    bool asked;
    PrintOutcome::Status status;
  };
  // A stopped printer with the reason paused stands for one that holds its jobs.
  const PrinterCondition paused{PrinterCondition::State::Stopped, {QStringLiteral("paused")}, {}};
  // An empty printer name stands for printing to a file, which is not asked about even with the
  // paused condition.
  const Case cases[] = {
      {"paused, No", QStringLiteral("Bureau"), paused, false, true, PrintOutcome::Status::Declined},
      {"paused, Yes", QStringLiteral("Bureau"), paused, true, true, PrintOutcome::Status::Printed},
      {"idle",
       QStringLiteral("Bureau"),
       {PrinterCondition::State::Idle, {}, {}},
       false,
       false,
       PrintOutcome::Status::Printed},
      {"a file", {}, paused, false, false, PrintOutcome::Status::Printed},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    Road r;
    r.prepare(QStringLiteral("40"));
    r.device.printer = c.printer;
    r.device.condition = c.condition;
    QStringList questions;
    PrintControl control;
    control.record = r.recordStep();
    // The callback records each question and returns the case's answer, and the status follows
    // that answer.
    control.printOnHoldingPrinter = [&questions, &c](const QString &, const QString &question) {
      questions << question;
      return c.answer;
    };
    const PrintOutcome outcome = r.road.print(r.draft, r.road.page(r.draft), r.device, control);
    EXPECT_EQ(outcome.status, c.status);
    EXPECT_EQ(questions.size(), c.asked ? 1 : 0);
    const bool printed = c.status == PrintOutcome::Status::Printed;
    // A declined print leaves the device with no call at all.
    EXPECT_EQ(r.device.calls.isEmpty(), !printed);
    EXPECT_EQ(r.journal().contains(QStringLiteral("Chèque n° 77\r\n")), printed);
    EXPECT_EQ(r.storedChequeNumber(), printed ? QStringLiteral("78") : QStringLiteral("77"));
  }
}

// A cheque that did not print is taken back while it is the last recorded:
// its entry leaves the journal and its number comes back. After a later
// cheque, its entry is marked and the numbers stay. A journal larger than
// any file read whole keeps its older entries byte for byte.
TEST(ChequeRoad, AFailedChequeIsTakenBackOrMarked) {
  QByteArray older;
  // Lines are added until the journal passes 17 << 20 bytes (17,825,792), so it ends just over 17
  // MiB.
  for (int i = 0; older.size() <= (qsizetype(17) << 20); ++i)
    older += QByteArray(
                 "Ancienne \xE9"
                 "criture ") +
             QByteArray::number(i) + "\r\n";  // Windows-1252
  // Four runs: the first cheque is or is not followed by another, with or without the large
  // journal already on disk.
  for (const auto &[later, big] : {std::pair{false, false}, {true, false}, {false, true}, {true, true}}) {
    SCOPED_TRACE(std::string(later ? "a later cheque" : "the last cheque") + (big ? ", 17 MB journal" : ""));
    Road r;
    const QString journalPath = r.home.folders().inUser(QStringLiteral("J_BABNP1.TXT"));
    if (big) TempHome::writeFile(journalPath, older);
    r.prepare(QStringLiteral("40"));
    RecordedCheque first;
    PrintControl control;
    // This record step also fills first with what record wrote, which takeBackRecord needs later.
    control.record = [&r, &first](ChequeDraft &printed) { return r.recorder.record(printed, &first).ok; };
    ASSERT_EQ(r.road.print(r.draft, r.road.page(r.draft), r.device, control).status,
              PrintOutcome::Status::Printed);
    if (later) {
      control.record = r.recordStep();
      ASSERT_EQ(r.road.print(r.draft, r.road.page(r.draft), r.device, control).status,
                PrintOutcome::Status::Printed);
    }
    const QString journalBefore = r.journal();
    AccountSelection current = r.draft.account;
    // current starts from the draft's account, so takeBackRecord can set its number back or leave
    // it.
    const ToldResult taken = takeBackRecord(first, current, r.home.folders().settingsFile());
    ASSERT_TRUE(taken.ok);
    ASSERT_EQ(taken.messages.size(), 1U);
    if (later) {
      // After a later cheque the number stays 79 and both entries stay. The not-printed mark falls
      // between them, inside the entry for 77.
      EXPECT_EQ(current.chequeNumber, QStringLiteral("79"));
      EXPECT_EQ(r.storedChequeNumber(), QStringLiteral("79"));
      EXPECT_EQ(r.journal().count(QStringLiteral("Chèque n° ")), 2);
      const qsizetype mark = r.journal().indexOf(JournalTexts::notPrintedMark());
      EXPECT_GT(mark, r.journal().indexOf(QStringLiteral("Chèque n° 77\r\n")));
      EXPECT_LT(mark, r.journal().indexOf(QStringLiteral("Chèque n° 78\r\n")));
    } else {
      // As the last recorded cheque, its entry is removed and 77 comes back. A non-empty
      // journalBefore shows there was an entry to remove.
      EXPECT_EQ(current.chequeNumber, QStringLiteral("77"));
      EXPECT_EQ(r.storedChequeNumber(), QStringLiteral("77"));
      EXPECT_FALSE(r.journal().contains(QStringLiteral("Chèque n° 77")));
      EXPECT_FALSE(journalBefore.isEmpty());
    }
    if (big) {
      // The older bytes are compared undecoded, so the start of the big journal must be left
      // exactly as it was.
      EXPECT_TRUE(TempHome::readFile(journalPath).startsWith(older));
    }
  }
}
