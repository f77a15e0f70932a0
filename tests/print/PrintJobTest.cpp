/*
 * Tests printFrontPage, printChequeIfFormat and choosePrintRoute against a RecordingDevice. The
 * fixture joins the device's call log and the focus, journal and number steps into one shared
 * QStringList, so each test can compare a single ordered list of device and step events. SetUp
 * writes a tiny signature file, registers its picture size on the device, and fills a cheque with
 * texts and fonts. withEveryExtra then switches on the signature, the stub and the mention. The
 * tests cover call order, orientation per placement, optional parts, failures at each stage,
 * refusals before the job opens, cancelling, and the print route read from an ini file.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <vector>

#include "formats/FormatLayouts.h"
#include "print/PrintJob.h"
#include "support/Fakes.h"
#include "support/RecordingDevice.h"

namespace {

class PrintJobTest : public ::testing::Test {
 protected:
  // The file holds only two bytes, so it exists on disk, while the picture size the device reports
  // is registered under the same path in device.pictures.
  void SetUp() override {
    signaturePath = dir.filePath(QStringLiteral("Sign.bmp"));
    QFile file(signaturePath);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("BM");
    device.pictures.insert(signaturePath, QSize(10, 5));
    // Every device call appends its kind to the same log the steps write to, so device calls and
    // steps interleave in one ordered list.
    device.onCall = [this](const QString &kind) { log.append(kind); };

    cheque.layout.set(1, 47);
    cheque.layout.set(7, 22);
    cheque.texts.line1 = QStringLiteral("Douze euros");
    cheque.texts.beneficiary = QStringLiteral("Dupont");
    cheque.texts.figuresText = QStringLiteral("12,00");
    cheque.texts.place = QStringLiteral("Paris");
    cheque.texts.date = QStringLiteral("5 mars 2024");
    cheque.texts.fonts = chequePrintFonts(true, {}, 9, 12, 14, 8);

    steps.focusAmount = [this] { log.append(QStringLiteral("focus")); };
    // The journal step writes an error message and returns false only while journalSucceeds is
    // false, which lets the failure test make the journal step fail for one case.
    steps.journal = [this](QString *error) {
      log.append(QStringLiteral("journal"));
      if (!journalSucceeds) *error = QStringLiteral("Le journal « J_BABNP1.TXT » ne peut pas être écrit.");
      return journalSucceeds;
    };
    steps.advanceNumber = [this] { log.append(QStringLiteral("number")); };
  }

  // Turns on all three extras: a checked signature with a real file, a stub with two non-empty
  // lines, and an active mention. Together they add the picture, two stub texts and the rotated
  // call to the log.
  void withEveryExtra() {
    cheque.signature.checked = true;
    cheque.signature.path = signaturePath;
    cheque.stub = {true, QStringLiteral("Loyer"), QStringLiteral("Mars")};
    cheque.mention.active = true;
  }

  QTemporaryDir dir;
  QString signaturePath;
  RecordingDevice device;
  ChequePrint cheque;
  PrintSteps steps;
  QStringList log;
  // Defaults to true, so every test except the failure cases gets a journal step that succeeds.
  bool journalSucceeds = true;
};

TEST_F(PrintJobTest, StepsInOrderThenJournalThenNumber) {
  withEveryExtra();
  const PrintOutcome result = printFrontPage(FormatId::BNP, cheque, device, steps);
  EXPECT_EQ(result.status, PrintOutcome::Status::Printed);
  const QStringList fields(5, u"text"_qs);  // line 1, beneficiary, figures, place, date
  const QStringList stub(2, u"text"_qs);
  const QStringList opening = {u"orientation"_qs, u"title"_qs, u"copies"_qs, u"begin"_qs, u"picture"_qs};
  // Focus comes after the device's end and before the journal. The number step runs last, only
  // after the journal has succeeded.
  const QStringList closing = {u"rotated"_qs, u"end"_qs, u"focus"_qs, u"journal"_qs, u"number"_qs};
  const QStringList expected = opening + fields + stub + closing;
  EXPECT_EQ(log, expected);
  // The first three device calls are orientation, title and copies, matching the first three
  // entries of opening; the fixture's default placement gives Portrait and a single copy.
  EXPECT_EQ(device.calls[0].value, int(PageOrientation::Portrait));
  EXPECT_EQ(device.calls[1].text, QStringLiteral("Ondrevo"));
  EXPECT_EQ(device.calls[2].value, 1);
  // Texts 0 to 4 are the five cheque fields, so index 5 is the first stub line, drawn with the
  // place and date font.
  EXPECT_EQ(device.ofKind(u"text"_qs)[5].font, DeviceFont::of(cheque.texts.fonts.placeDate));  // stub line 1
}

TEST_F(PrintJobTest, OrientationFollowsThePlacement) {
  const struct {
    PrintPlacement placement;
    PageOrientation orientation;
  } cases[] = {{PrintPlacement::Horizontal, PageOrientation::Portrait},
               {PrintPlacement::Vertical, PageOrientation::Landscape},
               {PrintPlacement::Vertical2, PageOrientation::Landscape},
               {PrintPlacement::Central, PageOrientation::Portrait},
               {PrintPlacement::CenterLaser, PageOrientation::Landscape},
               {PrintPlacement::A4Bottom, PageOrientation::Portrait}};
  // Each case uses a fresh device, so calls[0] is that print's own first call, and passes empty
  // steps to show that a print succeeds with no step callbacks set.
  for (const auto &c : cases) {
    RecordingDevice d;
    cheque.placement = c.placement;
    EXPECT_EQ(printFrontPage(FormatId::CIC, cheque, d, {}).status, PrintOutcome::Status::Printed);
    ASSERT_FALSE(d.calls.isEmpty());
    EXPECT_EQ(d.calls[0].kind, u"orientation"_qs);
    EXPECT_EQ(d.calls[0].value, int(c.orientation)) << placementCode(c.placement);
  }
}

// The first run uses the fixture's default placement, and no letterhead appears; only A4Bottom
// calls the letterhead step.
TEST_F(PrintJobTest, LetterheadOnlyInA4BasRightAfterOpening) {
  withEveryExtra();
  steps.letterhead = [this](PageDevice &, const PageGeometry &) { log.append(QStringLiteral("letterhead")); };
  EXPECT_EQ(printFrontPage(FormatId::BNP, cheque, device, steps).status, PrintOutcome::Status::Printed);
  EXPECT_FALSE(log.contains(u"letterhead"_qs));

  log.clear();
  cheque.placement = PrintPlacement::A4Bottom;
  EXPECT_EQ(printFrontPage(FormatId::BNP, cheque, device, steps).status, PrintOutcome::Status::Printed);
  // The size check keeps mid(3, 3) from reading past the end of the log when the print stops
  // early.
  ASSERT_GE(log.size(), 6);
  // Index 3 skips orientation, title and copies; the letterhead is drawn right after begin and
  // before the signature picture.
  EXPECT_EQ(log.mid(3, 3), (QStringList{u"begin"_qs, u"letterhead"_qs, u"picture"_qs}));
}

TEST_F(PrintJobTest, ExtrasOnlyWhenSwitchedOn) {
  // A path without checked set, a stub with text but on false, and a mention with text but
  // inactive show that only the switch decides whether each extra prints.
  cheque.signature.path = signaturePath;  // known but not checked
  cheque.stub = {false, QStringLiteral("Loyer"), QStringLiteral("Mars")};
  cheque.mention.active = false;  // its text stays set
  EXPECT_EQ(printFrontPage(FormatId::BNP, cheque, device, steps).status, PrintOutcome::Status::Printed);
  EXPECT_TRUE(device.ofKind(u"picture"_qs).isEmpty());
  EXPECT_TRUE(device.ofKind(u"rotated"_qs).isEmpty());
  // Only the five cheque fields remain as text calls, with no stub lines.
  EXPECT_EQ(device.ofKind(u"text"_qs).size(), 5);
}

// withEveryExtra is not called here, so a full page is begin, the five field texts and end. In
// every case focus still runs, the number never advances, and the outcome carries a message.
TEST_F(PrintJobTest, FailuresStopTheRoadWhereTheyHappen) {
  using Status = PrintOutcome::Status;
  struct Case {
    const char *name;
    bool beginSucceeds, endSucceeds, journalSucceeds;
    Status status;
    QStringList tail;  // the log from "begin" on
  };
  const QStringList page = QStringList{u"begin"_qs} + QStringList(5, u"text"_qs) + QStringList{u"end"_qs};
  const Case cases[] = {
      {"refused at opening", false, true, true, Status::PrintFailed, {u"begin"_qs, u"focus"_qs}},
      {"failed at closing", true, false, true, Status::PrintFailed, page + QStringList{u"focus"_qs}},
      {"journal not written", true, true, false, Status::JournalFailed,
       page + QStringList{u"focus"_qs, u"journal"_qs}},
  };
  for (const Case &c : cases) {
    log.clear();
    // The fixture device is reused across cases, so its recorded calls and its success flags are
    // reset each time.
    device.calls.clear();
    device.beginSucceeds = c.beginSucceeds;
    device.endSucceeds = c.endSucceeds;
    journalSucceeds = c.journalSucceeds;
    const PrintOutcome result = printFrontPage(FormatId::BNP, cheque, device, steps);
    EXPECT_EQ(result.status, c.status) << c.name;
    // mid(3) drops the three opening calls made before begin, which happen in every case.
    EXPECT_EQ(log.mid(3), c.tail) << c.name;
    EXPECT_FALSE(result.message.isEmpty()) << c.name;
    EXPECT_FALSE(log.contains(u"number"_qs)) << c.name;
  }
}

TEST_F(PrintJobTest, DeviceFailureMessageIsPassedOn) {
  device.beginSucceeds = false;
  // The device's own failure text becomes the outcome message unchanged.
  EXPECT_EQ(printFrontPage(FormatId::BNP, cheque, device, steps).message, device.failure);
}

// A field that would start off the printable area refuses the print before
// the job opens; the message names the placement, the resolution and the
// offset that moved it there.
TEST_F(PrintJobTest, AFieldOffTheSheetRefusesThePrintBeforeItOpens) {
  struct Case {
    const char *name;
    PrintPlacement placement;
    int dpi;
    std::function<void(ChequePrint &, RecordingDevice &)> change;
    QStringList message;  // parts of the refusal; none when the page prints
  };
  // Gives the A4 printable area in device points: 210 by 297 mm, written as tenths of a millimetre
  // over 254 tenths per inch. At 600 dpi that is 1260000/254 ≈ 4960.6 by 1782000/254 ≈ 7015.7
  // before rounding, transposed for Landscape.
  const auto a4 = [](int dpi, PageOrientation o) {
    const QSize portrait(mulDivRound(dpi, 2100, 254), mulDivRound(dpi, 2970, 254));
    return o == PageOrientation::Portrait ? portrait : portrait.transposed();
  };
  const auto nothing = [](ChequePrint &, RecordingDevice &) {};
  // A case with an empty message must print. Every other case must be refused, and its message
  // must contain each listed part. At 300 dpi the 5082-point Y offset is 5082 × 25.4 / 300 ≈ 430
  // mm, the figure the refusal quotes.
  const std::vector<Case> cases = {
      {"A4Bas at 600 dpi", PrintPlacement::A4Bottom, 600, nothing, {}},
      {"A4Bas at 300 dpi",
       PrintPlacement::A4Bottom,
       300,
       nothing,
       {u"la première ligne de la somme en lettres"_qs, u"« Impression basse A4 sur préimprimé »"_qs,
        u"résolution 300 points par pouce"_qs, u"décalage Y (« A4BasY », 5082 points, soit 430 mm"_qs,
        u"« Impression horizontale basse A4 », onglet « Paramètres avancés 2 »"_qs}},
      {"laser placement pushed off the side",
       PrintPlacement::CenterLaser,
       600,
       [](ChequePrint &c, RecordingDevice &) { c.offsets.laserY = 9000; },
       {u"décalage X (« LaserY », 9000 points"_qs, u"« Impression verticale spéciale laser »"_qs}},
      {"vertical placement at 300 dpi",
       PrintPlacement::Vertical,
       300,
       nothing,
       {u"« Impression verticale standard »"_qs, u"décalage Y (« VerticalX », 3040 points"_qs}},
      {"stub alignment past the foot of the page",
       PrintPlacement::Horizontal,
       600,
       [](ChequePrint &c, RecordingDevice &) {
         // The stub is switched on so that its alignment offset is actually applied to a drawn
         // line.
         c.stub.on = true;
         c.offsets.stubAlignment = 9000;
       },
       {u"décalage Z (« LaserZSouche », 9000 points"_qs}},
      {"date beyond the right edge",
       PrintPlacement::Horizontal,
       600,
       [](ChequePrint &c, RecordingDevice &) { c.layout.set(6, 220); },
       {u"la date commencerait hors de la feuille"_qs, u"Aucun décalage de ce placement"_qs}},
      {"stub line above the printable area",
       PrintPlacement::Horizontal,
       600,
       [](ChequePrint &c, RecordingDevice &) {
         c.stub = {true, QStringLiteral("Loyer"), {}};
         c.offsets.stubHeight = QStringLiteral("13");  // no shift: the stub lines lie above the cheque
       },
       {u"la première ligne de la souche"_qs}},
      {"signature beyond the right edge",
       PrintPlacement::Horizontal,
       600,
       [this](ChequePrint &c, RecordingDevice &d) {
         // The case gets a fresh device, so the signature's picture size has to be registered on
         // that device too.
         c.signature = {true, signaturePath, 400, 44, 5};
         d.pictures.insert(signaturePath, QSize(10, 5));
       },
       {u"la signature commencerait hors de la feuille"_qs, u"Aucun décalage de ce placement"_qs}},
      {"mention beyond the right edge",
       PrintPlacement::Horizontal,
       600,
       [](ChequePrint &c, RecordingDevice &) {
         c.mention.active = true;
         c.mention.x = 400;
       },
       {u"la mention inclinée commencerait hors de la feuille"_qs}},
      {"central placement with the printer's margin",
       PrintPlacement::Central,
       600,
       [](ChequePrint &, RecordingDevice &d) { d.offset_x = 1000; },
       {u"« Impression centrale A4 via scotchage »"_qs, u"Aucun décalage de ce placement"_qs}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    // Works on a copy with the CIC layout, so the fixture cheque stays untouched between cases.
    // Resolution and printable area are set before change runs, so a case can still override the
    // device, as the margin case does with offset_x.
    ChequePrint page = cheque;
    page.layout = FormatLayouts().layout(FormatId::CIC);
    page.placement = c.placement;
    RecordingDevice d;
    d.dpi_x = d.dpi_y = c.dpi;
    d.printable = a4(c.dpi, pageOrientation(c.placement));
    c.change(page, d);
    log.clear();
    const PrintOutcome result = printFrontPage(FormatId::CIC, page, d, steps);
    if (c.message.isEmpty()) {
      EXPECT_EQ(result.status, PrintOutcome::Status::Printed) << result.message.toStdString();
      continue;
    }
    EXPECT_EQ(result.status, PrintOutcome::Status::PrintFailed);
    for (const QString &part : c.message)
      EXPECT_TRUE(result.message.contains(part)) << result.message.toStdString();
    // The refusal comes before begin, so no device page is opened and only the focus step runs.
    EXPECT_FALSE(d.kinds().contains(u"begin"_qs));
    EXPECT_EQ(log, QStringList{u"focus"_qs});  // neither journal nor number
  }
}

TEST_F(PrintJobTest, CancelAbortsTheOpenJob) {
  withEveryExtra();
  int polls = 0;
  // Polls are counted from one; returning true on the second poll stops the job after the picture.
  // The log then shows abort in place of the remaining texts and end, followed by focus only.
  steps.cancelRequested = [&polls] { return ++polls == 2; };  // after the signature
  const PrintOutcome result = printFrontPage(FormatId::BNP, cheque, device, steps);
  EXPECT_EQ(result.status, PrintOutcome::Status::Cancelled);
  EXPECT_EQ(result.message, QStringLiteral("Impression annulée"));
  EXPECT_EQ(log.mid(3), (QStringList{u"begin"_qs, u"picture"_qs, u"abort"_qs, u"focus"_qs}));
}

TEST_F(PrintJobTest, NoFormatPrintsNothing) {
  // Without a format no step runs at all, not even focus, while any present format, here CESU,
  // goes through to a normal print.
  const PrintOutcome result = printChequeIfFormat(std::nullopt, cheque, device, steps);
  EXPECT_EQ(result.status, PrintOutcome::Status::NothingToPrint);
  EXPECT_TRUE(log.isEmpty());
  EXPECT_EQ(printChequeIfFormat(FormatId::CESU, cheque, device, steps).status, PrintOutcome::Status::Printed);
}

// The cases show that the route is Direct only when PanelShow is exactly 1 and DirectAccept is
// missing or 1. A missing file section, PanelShow 0 or a non-numeric value all give Panel. The
// conversion callback runs exactly once per call whatever the ini holds.
TEST(ChoosePrintRoute, PanelOrDirectFromTheStoredFlags) {
  struct Case {
    const char *ini;
    PrintRoute route;
    Sound sound;
  };
  const Case cases[] = {
      {"", PrintRoute::Panel, Sound::Son005},
      {"[PRINT]\r\nDirectAccept=1\r\n", PrintRoute::Panel, Sound::Son005},  // never answered yet
      {"[PRINT]\r\nPanelShow=1\r\nDirectAccept=1\r\n", PrintRoute::Direct, Sound::Son006},
      {"[PRINT]\r\nPanelShow=1\r\n", PrintRoute::Direct, Sound::Son006},
      {"[PRINT]\r\nPanelShow=1\r\nDirectAccept=0\r\n", PrintRoute::Panel, Sound::Son005},
      {"[PRINT]\r\nPanelShow=0\r\nDirectAccept=1\r\n", PrintRoute::Panel, Sound::Son005},
      {"[PRINT]\r\nPanelShow=oui\r\nDirectAccept=1\r\n", PrintRoute::Panel, Sound::Son005},
  };
  for (const Case &c : cases) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Tesmar.ini"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(c.ini);
    file.close();
    int conversions = 0;
    const PrintRoute route = choosePrintRoute([&] { ++conversions; }, path);
    EXPECT_EQ(route, c.route) << c.ini;
    EXPECT_EQ(conversions, 1);
    // The sound follows the route, Son005 for Panel and Son006 for Direct, while passing true
    // gives an empty UserMessage.
    EXPECT_EQ(printRouteSound(route, false).sound, c.sound) << c.ini;
    EXPECT_EQ(printRouteSound(route, true), UserMessage{});
  }
}

}  // namespace
