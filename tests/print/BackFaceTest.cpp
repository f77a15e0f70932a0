/*
 * Tests printing of the cheque's back face and of the central template page on a RecordingDevice,
 * which records each drawing call with its kind, text, point, rect and font. printBackPage takes a
 * BackPrint holding four lines, top and bottom logos, a placement, a stub flag and a copy count.
 * The parameterised test checks where logos and lines land for several resolutions, physical
 * offsets and placements. The other tests cover scale steps, call order, copy limits, refusals
 * found before the job opens, and cancellation. Expected coordinates are device dots less the
 * device's physical offset.
 */
#include <gtest/gtest.h>

#include "print/BackFace.h"
#include "print/CentralTemplatePage.h"
#include "support/RecordingDevice.h"

using namespace Qt::StringLiterals;

namespace {

const QString kTopLogo = QStringLiteral("/logos/haut.bmp");
const QString kBottomLogo = QStringLiteral("/logos/bas.png");

// A back with all four lines and both logos set; each test changes only the part it checks.
BackPrint fullBack() {
  BackPrint print;
  print.back.lines = {QStringLiteral("A l'ordre de"), QStringLiteral("ma banque"), QStringLiteral("compte"),
                      QStringLiteral("12345")};
  print.back.top.path = kTopLogo;
  print.back.bottom.path = kBottomLogo;
  return print;
}

// Expected positions for one case, already converted to device dots and reduced by the physical
// offset.
struct PageCase {
  const char *name;
  int dpi;
  PrintPlacement placement;
  bool stub;
  QPoint physical;
  QPoint top;                 // corner of the top logo
  QSize topSize;              // 40 × 20 pixels at step 5
  QPoint bottom;              // corner of the bottom logo
  int lineX;                  // start of every line
  std::array<int, 4> linesY;  // tops of lines 1 to 4
};

class BackPage : public ::testing::TestWithParam<PageCase> {};

// Defaults (10, 10) and (100, 55) mm; lines at 20 mm across and 23, 30, 37, 44 mm down.
const PageCase kPageCases[] = {
    {"Horizontal600",
     600,
     PrintPlacement::Horizontal,
     false,
     {0, 0},
     {236, 236},
     {200, 100},
     {2362, 1299},
     472,
     {543, 709, 874, 1039}},
    {"Horizontal300",
     300,
     PrintPlacement::Horizontal,
     false,
     {12, 30},
     {118 - 12, 118 - 30},
     {80, 40},
     {1181 - 12, 650 - 30},
     236 - 12,
     {272 - 30, 354 - 30, 437 - 30, 520 - 30}},
    {"StubShift600",
     600,
     PrintPlacement::Horizontal,
     true,
     {0, 0},
     {236, 636},
     {200, 100},
     {2362, 1699},
     472,
     {943, 1109, 1274, 1439}},
    {"A4Bottom300",
     300,
     PrintPlacement::A4Bottom,
     false,
     {0, 0},
     {118 + 824, 118 + 5082},
     {80, 40},
     {1181 + 824, 650 + 5082},
     236 + 824,
     {272 + 5082, 354 + 5082, 437 + 5082, 520 + 5082}},
};

// At 600 dpi, 10 mm is 236 dots, so the top logo's corner is (236, 236). The default step at 600
// dpi multiplies the 40 × 20 picture by 5, giving 200 × 100. At 300 dpi the factor is 2, giving 80
// × 40, and every point is reduced by the (12, 30) offset.
TEST_P(BackPage, LogoCornersAndLineStarts) {
  const PageCase &c = GetParam();
  RecordingDevice device;
  // Both axes get the case's resolution. The offsets mimic an unprintable margin, which is
  // subtracted from every drawn coordinate.
  device.dpi_x = device.dpi_y = c.dpi;
  device.offset_x = c.physical.x();
  device.offset_y = c.physical.y();
  // Maps each logo path to the size the device reports for it. Only the bottom logo's corner is
  // checked, not its size.
  device.pictures = {{kTopLogo, QSize(40, 20)}, {kBottomLogo, QSize(30, 10)}};
  BackPrint print = fullBack();
  print.placement = c.placement;
  print.stub = c.stub;

  ASSERT_EQ(printBackPage(print, device).status, PrintOutcome::Status::Printed);
  // ofKind keeps the recorded order, so the top logo must be drawn before the bottom one.
  const QList<RecordingDevice::Call> pictures = device.ofKind(QStringLiteral("picture"));
  ASSERT_EQ(pictures.size(), 2);
  EXPECT_EQ(pictures[0].text, kTopLogo);
  EXPECT_EQ(pictures[0].rect, QRect(c.top, c.topSize));
  EXPECT_EQ(pictures[1].text, kBottomLogo);
  EXPECT_EQ(pictures[1].rect.topLeft(), c.bottom);
  const QList<RecordingDevice::Call> texts = device.ofKind(QStringLiteral("text"));
  ASSERT_EQ(texts.size(), 4);
  // Lines sit at 23, 30, 37 and 44 mm down. At 600 dpi that gives tops of 543, 709, 874 and 1039,
  // all starting at x 472 (20 mm).
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(texts[qsizetype(i)].point, QPoint(c.lineX, c.linesY[i])) << "line " << i + 1;
    EXPECT_EQ(texts[qsizetype(i)].text, print.back.lines[i]);
  }
}

// The name generator turns each case's name into its test instance name.
INSTANTIATE_TEST_SUITE_P(Placements, BackPage, ::testing::ValuesIn(kPageCases),
                         [](const ::testing::TestParamInfo<PageCase> &param) {
                           return std::string(param.param.name);
                         });

// Maps each step from 0 to 10 to its preview percent and to the device factor at 600 and 300 dpi.
// At 600 dpi the factor equals the step, and at 300 dpi it is half of it rounded down, so step 5
// gives 2.
TEST(BackFace, ScaleStepsStretchAndPreview) {
  struct Step {
    int step;
    int percent;
    int at600;
    int at300;
  };
  const Step steps[] = {{0, 0, 0, 0},   {1, 35, 1, 0},  {2, 51, 2, 1},  {3, 67, 3, 1},
                        {4, 83, 4, 2},  {5, 100, 5, 2}, {6, 118, 6, 3}, {7, 136, 7, 3},
                        {8, 154, 8, 4}, {9, 172, 9, 4}, {10, 0, 10, 5}};
  for (const Step &s : steps) {
    EXPECT_EQ(logoPreviewPercent(s.step), s.percent) << s.step;
    EXPECT_EQ(logoFactor(s.step, 600), s.at600) << s.step;
    EXPECT_EQ(logoFactor(s.step, 300), s.at300) << s.step;
  }
}

// The logo's last two values are its horizontal and vertical steps. The size 360 × 20 is 40 × 9
// and 20 × 1, and both factors use the 600 dpi horizontal resolution, since 1200 would have
// doubled the height. The corner (236, 472) shows that positions still use each axis's own
// resolution: 10 mm is 236 dots across and 472 dots down.
TEST(BackFace, EachAxisHasItsOwnStepButTheHorizontalResolution) {
  RecordingDevice device;
  device.dpi_x = 600;
  device.dpi_y = 1200;
  const PageGeometry geometry(device, PrintPlacement::Horizontal, {}, false);
  const BackLogo logo{kTopLogo, 10, 10, 9, 1};
  const QRect rect = logoRect(logo, QSize(40, 20), geometry);
  EXPECT_EQ(rect.size(), QSize(360, 20));
  EXPECT_EQ(rect.topLeft(), QPoint(236, 472));
}

// Vertical2 switches the job to landscape. Everything goes into one job in the order orientation,
// title, copies, begin, pictures, texts, end.
TEST(BackFace, OneJobWithItsCopiesInOrder) {
  RecordingDevice device;
  device.pictures = {{kTopLogo, QSize(4, 4)}, {kBottomLogo, QSize(4, 4)}};
  BackPrint print = fullBack();
  print.copies = 3;
  print.placement = PrintPlacement::Vertical2;
  ASSERT_EQ(printBackPage(print, device).status, PrintOutcome::Status::Printed);
  EXPECT_EQ(device.kinds(),
            (QStringList{u"orientation"_s, u"title"_s, u"copies"_s, u"begin"_s, u"picture"_s, u"picture"_s,
                         u"text"_s, u"text"_s, u"text"_s, u"text"_s, u"end"_s}));
  EXPECT_EQ(device.calls[0].value, int(PageOrientation::Landscape));
  EXPECT_EQ(device.calls[1].text, QStringLiteral("Ondrevo"));
  EXPECT_EQ(device.calls[2].value, 3);
  // With no proportional font asked for, the lines use Courier New at size 12.
  const DeviceFont font = device.ofKind(QStringLiteral("text")).first().font;
  EXPECT_EQ(font, (DeviceFont{QStringLiteral("Courier New"), 12, 0, true, false}));

  // The copy count sent to the device is kept between 1 and 99: 0 and -4 become 1, and 150 becomes
  // 99.
  for (const auto &[asked, sent] : {std::pair{0, 1}, {99, 99}, {150, 99}, {-4, 1}}) {
    // A fresh device is used for each run because a device accumulates its calls.
    RecordingDevice other;
    other.pictures = device.pictures;
    print.copies = asked;
    ASSERT_EQ(printBackPage(print, other).status, PrintOutcome::Status::Printed);
    EXPECT_EQ(other.ofKind(QStringLiteral("copies")).first().value, sent) << asked;
  }
}

// A back line with an invisible character fails before the job opens.
TEST(BackFace, AnInvisibleCharacterInALineRefusesThePage) {
  // The invisible characters are a right-to-left override and a zero-width space. The message
  // gives the 1-based line number and the code point.
  const struct {
    int line;
    QString text;
    QString message;
  } cases[] = {
      {0, QStringLiteral("Payer \u202eà l'ordre"),
       QStringLiteral("La ligne 1 du dos contient un caractère invisible (U+202E), refusé.")},
      {3, QStringLiteral("Compte\u200b"),
       QStringLiteral("La ligne 4 du dos contient un caractère invisible (U+200B), refusé.")},
  };
  for (const auto &c : cases) {
    RecordingDevice device;
    BackPrint print = fullBack();
    print.back.lines[size_t(c.line)] = c.text;
    const PrintOutcome outcome = printBackPage(print, device);
    EXPECT_EQ(outcome.status, PrintOutcome::Status::PrintFailed);
    EXPECT_EQ(outcome.message, c.message);
    // No begin call proves the lines are checked before the job opens.
    EXPECT_TRUE(device.ofKind(QStringLiteral("begin")).isEmpty());
  }
}

// A logo whose picture cannot be drawn refuses the print before the job
// opens, naming the logo, its file and the reason; an unset one draws nothing.
TEST(BackFace, UnreadableLogosRefuseThePrintUnsetOnesPrintNothing) {
  const QString damaged = QStringLiteral("l'image est endommagée et ne peut pas être chargée");
  const struct {
    const char *name;
    bool topKnown, bottomKnown;
    int dpi;
    QStringList said;
  } cases[] = {
      {"top missing", false, true, 600, {u"logo haut"_s, kTopLogo, u"n'existe pas"_s}},
      {"bottom damaged", true, false, 600, {u"logo bas"_s, kBottomLogo, damaged}},
      {"shrunk to nothing", true, true, 100, {u"logo haut"_s, kTopLogo, u"100 points par pouce"_s}},
  };
  // A logo is missing when its path is absent from pictures and damaged when it is listed in
  // refusedPictures. At 100 dpi the default step shrinks the logo to nothing, and the message then
  // names the resolution.
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    RecordingDevice device;
    device.dpi_x = device.dpi_y = c.dpi;
    if (c.topKnown) device.pictures.insert(kTopLogo, QSize(4, 4));
    if (c.bottomKnown) device.pictures.insert(kBottomLogo, QSize(4, 4));
    // The bottom logo is marked refused in every case, yet in the first and third cases the
    // expected message names the top logo.
    device.refusedPictures.insert(kBottomLogo, damaged);
    const PrintOutcome outcome = printBackPage(fullBack(), device);
    EXPECT_EQ(outcome.status, PrintOutcome::Status::PrintFailed);
    for (const QString &text : c.said)
      EXPECT_TRUE(outcome.message.contains(text)) << outcome.message.toStdString();
    EXPECT_FALSE(device.kinds().contains(u"begin"_s));
  }

  // Second half: a logo with an empty path draws no picture and an empty line draws no text, while
  // the remaining line keeps its own row.
  RecordingDevice device;
  device.pictures = {{kTopLogo, QSize(4, 4)}, {kBottomLogo, QSize(4, 4)}};
  BackPrint print = fullBack();
  print.back.lines = {QString(), QString(), QStringLiteral("seule"), QString()};
  print.back.top.path.clear();
  ASSERT_EQ(printBackPage(print, device).status, PrintOutcome::Status::Printed);
  ASSERT_EQ(device.ofKind(QStringLiteral("picture")).size(), 1);
  EXPECT_EQ(device.ofKind(QStringLiteral("picture")).first().text, kBottomLogo);
  const QList<RecordingDevice::Call> texts = device.ofKind(QStringLiteral("text"));
  ASSERT_EQ(texts.size(), 1);
  EXPECT_EQ(texts[0].point, QPoint(472, 874));  // line 3 at 37 mm even alone
}

// When begin fails, the device's failure text becomes the outcome's message unchanged. A cancel
// callback that returns true turns the job into an abort with no end call.
TEST(BackFace, FailuresAndCancellation) {
  const QHash<QString, QSize> logos = {{kTopLogo, QSize(4, 4)}, {kBottomLogo, QSize(4, 4)}};
  RecordingDevice refused;
  refused.pictures = logos;
  refused.beginSucceeds = false;
  const PrintOutcome notOpened = printBackPage(fullBack(), refused);
  EXPECT_EQ(notOpened.status, PrintOutcome::Status::PrintFailed);
  EXPECT_EQ(notOpened.message, refused.failure);

  RecordingDevice cancelled;
  cancelled.pictures = logos;
  const PrintOutcome escaped = printBackPage(fullBack(), cancelled, [] { return true; });
  EXPECT_EQ(escaped.status, PrintOutcome::Status::Cancelled);
  EXPECT_EQ(cancelled.kinds().last(), QStringLiteral("abort"));
  EXPECT_FALSE(cancelled.kinds().contains(QStringLiteral("end")));
}

// The first argument asks for a proportional font. A fixed-pitch back always uses Courier New, and
// an empty chosen name also falls back to it.
TEST(BackFace, FontOfTheLines) {
  EXPECT_EQ(backFontName(false, QStringLiteral("Arial")), QStringLiteral("Courier New"));
  EXPECT_EQ(backFontName(true, QStringLiteral("Arial")), QStringLiteral("Arial"));
  EXPECT_EQ(backFontName(true, QString()), QStringLiteral("Courier New"));
}

// The ruler is drawn at (402, 4488) less the offsets, as 74 underscores between two bars. The
// captions below it use raw device points.
TEST(CentralTemplate, RulerAndCaptionsAt600Dpi) {
  RecordingDevice device;
  device.offset_x = 25;
  device.offset_y = 40;
  ASSERT_EQ(printCentralTemplate(device).status, PrintOutcome::Status::Printed);
  EXPECT_EQ(device.calls[0].value, int(PageOrientation::Portrait));
  EXPECT_EQ(device.calls[1].text, QStringLiteral("Gabarit d'impression..."));
  const QList<RecordingDevice::Call> texts = device.ofKind(QStringLiteral("text"));
  ASSERT_EQ(texts.size(), 3);
  EXPECT_EQ(texts[0].point, QPoint(402 - 25, 4488 - 40));
  EXPECT_EQ(texts[0].text, u'|' + QString(74, u'_') + u'|');
  EXPECT_EQ(texts[0].font, (DeviceFont{QStringLiteral("Arial"), 12, 0, false, false}));
  // Raw device points, not converted and not moved by the physical offsets.
  EXPECT_EQ(texts[1].point, QPoint(400, 4300));
  EXPECT_EQ(texts[1].text,
            QString(33, u' ') + QStringLiteral("Cette ligne délimite le DESSOUS de votre chèque"));
  EXPECT_EQ(texts[2].point, QPoint(380, 10));
  EXPECT_EQ(texts[2].text,
            QString(35, u' ') + QStringLiteral("Côté à entrer en PREMIER dans votre imprimante"));
  EXPECT_EQ(device.kinds().last(), QStringLiteral("end"));
}

// The question must match exactly, including its CRLF pairs.
TEST(CentralTemplate, TheQuestion) {
  EXPECT_EQ(centralTemplateQuestion(),
            QStringLiteral("Désirez-vous imprimer un gabarit d'impression centrale ?\r\n\r\n"
                           "Si oui, veuillez placer une feuille A4 dans votre imprimante."));
}

}  // namespace
