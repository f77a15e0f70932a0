/*
 * Drives the alignment window through the main window harness and checks each way a field position
 * leaves it: moves by mouse or arrow keys, undo and cancel, the calibration page, the
 * picture-corner step and its refusals. Helpers open the window through its menu action, find the
 * beneficiary by walking field indices, and read parameter 3 back from the settings file. A
 * printed cheque is read back as a PDF, so the beneficiary word's x position can be compared
 * before and after a move. Each test builds its own harness, so settings and desktop start fresh.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>

#include "WindowHarness.h"
#include "formats/BankFormat.h"
#include "formats/FormatLayouts.h"
#include "print/CalibrationPage.h"
#include "print/FrontFace.h"
#include "settings/SettingsStore.h"
#include "support/PdfWords.h"
#include "ui/formats/AdjustmentPages.h"
#include "ui/formats/FormatPage.h"
#include "ui/main/AlignmentCommands.h"
#include "ui/print/AlignmentView.h"
#include "ui/print/AlignmentWindow.h"

namespace {

// PDF points per millimetre: 72 points per inch over 25.4 mm per inch, about 2.835, so a 10 mm
// move is about 28.35 points.
constexpr double kPointsPerMm = 72.0 / 25.4;

AlignmentWindow *openAlignment(const WindowHarness &h) {
  // Triggering the menu action follows the user's path; findChild then returns null if the action
  // opened no window.
  h.window->findChild<QAction *>(QStringLiteral("ItemAlignement"))->trigger();
  return h.window->findChild<AlignmentWindow *>();
}

AlignmentView *viewOf(AlignmentWindow *window) {
  return window->findChild<AlignmentView *>();
}

// Walks field indices from 0, selecting each until the status line names the beneficiary. When a
// selection does not hold (selectedField differs from i), the index is past the last field and -1
// comes back, so the loop always ends.
int beneficiaryField(AlignmentView *view) {
  for (int i = 0;; ++i) {
    view->selectField(i);
    if (view->selectedField() != i) return -1;
    if (view->statusLine().startsWith(QStringLiteral("Bénéficiaire"))) return i;
  }
}

// Reads the layout's parameter 3 straight from the settings file; -1 is the default, meaning the
// key is not stored.
int storedBeneficiaryX(const WindowHarness &h) {
  return SettingsStore(h.settingsFile())
      .readInteger(QStringLiteral("BANQUES"), layoutKey(FormatId::BNP, 3), -1);
}

// Prints one cheque to the desktop and returns the x of the word "Dupont" in PDF points. It
// returns -1 if not exactly one PDF was written or the word is absent. The PDF is removed
// afterwards, so a second call again finds exactly one.
double printedBeneficiaryX(WindowHarness &h) {
  h.fill(QStringLiteral("12"), QStringLiteral("Dupont"));
  h.window->findChild<PrintCommands *>()->printCheque();
  QDir desktop(h.folders().desktop);
  const QStringList pdfs = desktop.entryList({QStringLiteral("*.pdf")});
  if (pdfs.size() != 1) return -1;
  const std::optional<PdfWord> word = readPdfPage(desktop.filePath(pdfs[0])).find(QStringLiteral("Dupont"));
  desktop.remove(pdfs[0]);
  return word ? word->xMin : -1;
}

void dragByTenMillimetres(AlignmentView *view, int field) {
  // Presses 4 px inside the field's point, so the press lands on the field rather than on its
  // corner.
  const QPoint from = (view->fieldPoint(field) + QPointF(4, 4)).toPoint();
  // 10 mm in view pixels, rounded; for example, at 4 px per mm this is 40 px.
  const QPoint to = from + QPoint(int(std::lround(10 * view->pixelsPerMm())), 0);
  QTest::mousePress(view, Qt::LeftButton, Qt::NoModifier, from);
  // An intermediate move makes the gesture a drag in two steps rather than a single jump to the
  // end point.
  QTest::mouseMove(view, from + (to - from) / 2);
  QTest::mouseMove(view, to);
  QTest::mouseRelease(view, Qt::LeftButton, Qt::NoModifier, to);
}

void pressRightTenTimes(AlignmentView *view, int field) {
  view->selectField(field);
  // Ten presses, each expected to add one to parameter 3, as the status line check in the test
  // shows.
  for (int i = 0; i < 10; ++i) QTest::keyClick(view, Qt::Key_Right);
}

// The beneficiary moved 10 mm to the right, by the mouse or by the arrow
// keys alone, then "Valider": its parameter is 10 more in "Tesmar.ini" at
// once, and the next cheque prints it 10 mm further right.
TEST(Alignment, AMovedFieldIsWrittenAndPrintedThere) {
  // Both ways of moving run the same checks, each in a fresh harness; the way's name tags every
  // failure.
  const std::vector<std::pair<const char *, void (*)(AlignmentView *, int)>> ways = {
      {"drag", dragByTenMillimetres}, {"arrows", pressRightTenTimes}};
  for (const auto &[way, move] : ways) {
    WindowHarness h;
    // Taken before the window opens, so the later difference reflects only the move.
    const double printedBefore = printedBeneficiaryX(h);
    const int before = FormatLayouts().value(FormatId::BNP, 3);
    // Parameter 9 must come out unchanged from a purely horizontal move.
    const int vertical = FormatLayouts().value(FormatId::BNP, 9);
    // QPointer turns null if the window deletes itself on Valider, which the visibility check
    // below allows for.
    QPointer<AlignmentWindow> window = openAlignment(h);
    ASSERT_NE(window, nullptr) << way;
    AlignmentView *view = viewOf(window);
    const int beneficiary = beneficiaryField(view);
    ASSERT_GE(beneficiary, 0);
    move(view, beneficiary);
    // The status line shows old → new for both parameters, e.g. p3 = 50 → 60 and p9 = 40 → 40.
    EXPECT_EQ(view->statusLine(), QStringLiteral("Bénéficiaire : p3 = %1 → %2, p9 = %3 → %3")
                                      .arg(before)
                                      .arg(before + 10)
                                      .arg(vertical))
        << way;
    window->findChild<QPushButton *>(QStringLiteral("BtnValiderAlignement"))->click();
    EXPECT_TRUE(!window || !window->isVisible()) << way;
    // Valider writes the new value to the settings file at once, not on quit.
    EXPECT_EQ(storedBeneficiaryX(h), before + 10) << way;
    // The adjustment page's spin box for parameter 3 follows the new value too.
    EXPECT_EQ(h.window->findChild<AdjustmentPages *>()
                  ->formatPage(FormatId::BNP)
                  ->findChild<QSpinBox *>(QStringLiteral("Edit3BqBNP"))
                  ->value(),
              before + 10)
        << way;
    // The next print is shifted by 10 mm expressed in points, within half a point.
    EXPECT_NEAR(printedBeneficiaryX(h) - printedBefore, 10 * kPointsPerMm, 0.5) << way;
  }
}

// Ctrl+Z undoes the last move; "Annuler" and Escape leave the layout and the
// settings file as they were.
TEST(Alignment, UndoAndCancelLeaveEverythingAsItWas) {
  // Runs once closing by the Annuler button and once by Escape.
  for (const bool escape : {false, true}) {
    WindowHarness h;
    // Raw bytes of the settings file, used later to prove closing left it byte for byte unchanged.
    const QByteArray settings = TempHome::readFile(h.settingsFile());
    QPointer<AlignmentWindow> window = openAlignment(h);
    AlignmentView *view = viewOf(window);
    // Called only for its side effect of selecting the beneficiary.
    beneficiaryField(view);
    const int x = FormatLayouts().value(FormatId::BNP, 3);
    const int y = FormatLayouts().value(FormatId::BNP, 9);
    // Two Down presses then Ctrl+Z: only the last press is undone, so p9 ends one above its start,
    // e.g. 40 → 41.
    QTest::keyClick(view, Qt::Key_Down);
    QTest::keyClick(view, Qt::Key_Down);
    QTest::keyClick(view, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(view->statusLine(),
              QStringLiteral("Bénéficiaire : p3 = %1 → %1, p9 = %2 → %3").arg(x).arg(y).arg(y + 1))
        << view->statusLine().toStdString();
    // The accessible description carries the same text as the status line.
    EXPECT_EQ(view->accessibleDescription(), view->statusLine());
    if (escape) {
      QTest::keyClick(view, Qt::Key_Escape);
    } else {
      window->findChild<QPushButton *>(QStringLiteral("BtnAnnulerAlignement"))->click();
    }
    EXPECT_TRUE(!window || !window->isVisible());
    // Neither way of leaving writes anything to the settings file.
    EXPECT_EQ(TempHome::readFile(h.settingsFile()), settings);
    EXPECT_EQ(h.window->findChild<AdjustmentPages *>()
                  ->formatPage(FormatId::BNP)
                  ->findChild<QSpinBox *>(QStringLiteral("Edit9BqBNP"))
                  ->value(),
              y);
  }
}

// For every format of the catalogue, the view puts each field where the
// calibration page prints it: at its corrected layout position.
TEST(Alignment, FieldsSitWhereTheCalibrationPagePutsThem) {
  // Builds AlignmentWindow directly from an AlignmentSetup, with no main window, once for each
  // format of the catalogue.
  FakePrompts prompts;
  const FormatLayouts layouts;
  const ChequeFonts fonts = chequePrintFonts(true, QString(), 0, 0, 0, 0);
  for (const BankFormat &format : bankFormats()) {
    AlignmentSetup setup;
    setup.format = format.id;
    setup.layout = layouts.layout(format.id);
    setup.fonts = fonts;
    setup.prompts = &prompts;
    AlignmentWindow window(setup);
    AlignmentView *view = viewOf(&window);
    // Calibration fields come in the same order as the view's field indices, so index i is
    // compared with index i.
    const std::vector<CalibrationField> printed = calibrationFields(format.id, setup.layout, fonts);
    for (size_t i = 0; i < printed.size(); ++i) {
      // Dividing the view point by pixels per mm gives millimetres, the calibration page's unit.
      // The 1e-9 tolerance demands the same arithmetic, not just a close result.
      const QPointF at = view->fieldPoint(int(i)) / view->pixelsPerMm();
      EXPECT_NEAR(at.x(), printed[i].xMm, 1e-9) << format.fieldSuffix.toStdString() << " " << i;
      EXPECT_NEAR(at.y(), printed[i].yMm, 1e-9) << format.fieldSuffix.toStdString() << " " << i;
    }
  }
}

// The picture step by keyboard: the picture opens with its corners, Tab and
// the arrows move one, crossed corners are refused, "Redresser" shows the
// fields over the straightened picture, which "Valider" keeps in the user folder.
TEST(Alignment, CornersByKeyboardThenThePictureIsKept) {
  WindowHarness h;
  const QString path = h.folders().inUser(QStringLiteral("scan.png"));
  // A flat-colour 700 × 320 scan; its colour is checked again in the kept picture.
  QImage scan(700, 320, QImage::Format_RGB32);
  scan.fill(QColor(230, 240, 255));
  ASSERT_TRUE(scan.save(path));
  AlignmentWindow *window = openAlignment(h);
  AlignmentView *view = viewOf(window);
  window->openPicture(path);
  ASSERT_TRUE(view->showsCorners());
  // Corners start at the picture's edges, with corner 1 at the origin.
  EXPECT_EQ(view->statusLine(), QStringLiteral("Coin 1 sur 4 : 0, 0"));
  QTest::keyClick(view, Qt::Key_Tab);
  QTest::keyClick(view, Qt::Key_Left);
  EXPECT_EQ(view->statusLine(), QStringLiteral("Coin 2 sur 4 : 696, 0"));
  // Corner 2 taken past corner 1 crosses the sides.
  for (int i = 0; i < 200; ++i) QTest::keyClick(view, Qt::Key_Left);
  QTest::keyClick(view, Qt::Key_Tab);
  for (int i = 0; i < 200; ++i) QTest::keyClick(view, Qt::Key_Left);
  window->straighten();
  // The refusal comes as a prompt, and the corner step stays on show.
  ASSERT_FALSE(h.prompts.texts().isEmpty());
  EXPECT_TRUE(h.prompts.texts().last().startsWith(
      QStringLiteral("Les quatre coins placés ne peuvent pas être ceux du chèque")));
  EXPECT_TRUE(view->showsCorners());

  // Reopening the picture puts the corners back at its edges, which straighten accepts.
  window->openPicture(path);
  window->straighten();
  EXPECT_FALSE(view->showsCorners());
  window->findChild<QPushButton *>(QStringLiteral("BtnValiderAlignement"))->click();
  const QImage kept(h.folders().inUser(QStringLiteral("Alignement BNP.png")));
  // The kept picture is twice the scan in each dimension, 1400 × 640, and its centre pixel keeps
  // the fill colour.
  EXPECT_EQ(kept.size(), QSize(1400, 640));
  EXPECT_EQ(kept.pixelColor(700, 320), QColor(230, 240, 255));

  // Shown behind the face on demand, and so kept in the settings at once.
  auto *background = h.window->findChild<QAction *>(QStringLiteral("ItemChequeFond"));
  EXPECT_FALSE(background->isChecked());
  // Turning the background on is written to the settings file immediately.
  background->trigger();
  EXPECT_TRUE(SettingsStore(h.settingsFile())
                  .readBool(QStringLiteral("SHOW"), QStringLiteral("ChequeFond_Show"), false));
}

// The calibration page of the window prints the positions being set, before "Valider".
TEST(Alignment, TheCalibrationPageShowsTheNewPositions) {
  WindowHarness h;
  AlignmentWindow *window = openAlignment(h);
  AlignmentView *view = viewOf(window);
  view->selectField(beneficiaryField(view));
  // One Right press moves the beneficiary by one unit, which the calibration page must already
  // show.
  QTest::keyClick(view, Qt::Key_Right);
  window->findChild<QPushButton *>(QStringLiteral("BtnEtalonnageAlignement"))->click();
  const QStringList pdfs = QDir(h.folders().desktop).entryList({QStringLiteral("*.pdf")});
  ASSERT_EQ(pdfs.size(), 1);
  // The calibration PDF shows p3 one above the stored layout value.
  const int moved = FormatLayouts().value(FormatId::BNP, 3) + 1;
  EXPECT_TRUE(
      readPdfPage(h.folders().desktop + u'/' + pdfs[0]).find(QStringLiteral("p3=%1").arg(moved)).has_value());
  // -1 is readInteger's default: nothing was stored, because Valider was never pressed.
  EXPECT_EQ(storedBeneficiaryX(h), -1);
}

// A picture that cannot be read is named with its reason, at once, and the
// window stays as it was.
TEST(Alignment, AHostilePictureGetsAMessage) {
  WindowHarness h;
  const QString fifo = h.folders().inUser(QStringLiteral("tube.png"));
  // A named pipe with a .png name: opening it for reading would wait for a writer, so the window
  // has to refuse it without blocking.
  ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
  const QString fake = h.folders().inUser(QStringLiteral("faux.pdf"));
  // A file with a PDF header and nothing readable after it.
  TempHome::writeFile(fake, "%PDF-1.7\nrien\n");
  AlignmentWindow *window = openAlignment(h);
  for (const QString &path : {fifo, fake}) {
    window->openPicture(path);
    ASSERT_FALSE(h.prompts.texts().isEmpty());
    // The message quotes the path first, then gives the reason after the colon.
    EXPECT_TRUE(h.prompts.texts().last().startsWith(
        QStringLiteral("L'image « %1 » ne peut pas être lue : ").arg(path)))
        << h.prompts.texts().last().toStdString();
    EXPECT_FALSE(viewOf(window)->showsCorners());
    // The window stays usable after each refusal.
    EXPECT_TRUE(window->isEnabled());
  }
}

// With no format chosen, the usual request to choose one, and no alignment window.
TEST(Alignment, NoFormatAsksForOne) {
  // Banque=0 in the settings leaves no current format.
  WindowHarness h("[CHOIX BANQUE]\r\nBanque=0\r\n");
  ASSERT_FALSE(h.window->formats().currentFormat().has_value());
  QString asked;
  // Records the class of the dialog that shows, then closes it so the trigger call can return.
  whenModal([&asked](QWidget *modal) {
    asked = QString::fromLatin1(modal->metaObject()->className());
    modal->close();
  });
  h.window->findChild<QAction *>(QStringLiteral("ItemAlignement"))->trigger();
  EXPECT_EQ(asked, QStringLiteral("DefaultBankDialog"));
  EXPECT_EQ(h.window->findChild<AlignmentWindow *>(), nullptr);
}

// Each format page of the adjustment panel opens the window of its own format.
TEST(Alignment, EachFormatPageHasItsButton) {
  WindowHarness h;
  auto *pages = h.window->findChild<AdjustmentPages *>();
  // Button names join BtnAlignement with the format's field suffix, so each page's button belongs
  // to its own format.
  pages->formatPage(FormatId::CreditAgricole3L)
      ->findChild<QToolButton *>(QStringLiteral("BtnAlignement") +
                                 bankFormat(FormatId::CreditAgricole3L).fieldSuffix)
      ->click();
  AlignmentWindow *window = h.window->findChild<AlignmentWindow *>();
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(window->windowTitle().endsWith(displayName(FormatId::CreditAgricole3L, {})));
}

}  // namespace
