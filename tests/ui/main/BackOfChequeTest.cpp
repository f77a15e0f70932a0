/*
 * Drives the back of the cheque through the full main window: turning over with F2 and F3, and the
 * per-format, per-account slot of lines and logo settings. It also covers logo files that are
 * missing, unreadable or not regular files, the endorsement profile list, and printing. Printed
 * PDFs are read back for word positions and ink bounds at 600 dpi, then compared with millimetre
 * positions converted by dots. BackWindow adds lookups for the back panel's widgets by object
 * name. Most tests load a settings text into the harness, then read the settings file again after
 * the window acts.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QBuffer>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <cmath>

#include "WindowHarness.h"
#include "print/ChequeBackSettings.h"
#include "settings/SettingsStore.h"
#include "support/FifoFeeder.h"
#include "support/PdfInk.h"
#include "support/PdfWords.h"
#include "support/ViewParts.h"
#include "ui/formats/BankShortcutBar.h"
#include "ui/lists/RecordListWindow.h"
#include "ui/main/BackCommands.h"
#include "ui/main/FoldOutPanel.h"
#include "ui/main/OptionsPanel.h"
#include "ui/print/BackOptionsPage.h"
#include "ui/print/BackPanel.h"

namespace {

// The resolution at which PDFs are read back: PDF points times 600 / 72 give dots.
constexpr int kDpi = 600;

// Converts millimetres to dots at 600 dpi, rounded, using mm × 10 / 254 inches; e.g. dots(20) =
// 472.44 → 472.
int dots(int mm) {
  return int(std::lround(kDpi * mm * 10 / 254.0));
}

// A black picture of width × height pixels in the user folder; its path.
QString blackPicture(const Folders &folders, const QString &name, int width, int height) {
  QDir().mkpath(folders.user);
  QImage picture(width, height, QImage::Format_RGB32);
  picture.fill(Qt::black);
  QString path = folders.inUser(name);
  picture.save(path, "BMP");
  return path;
}

// Settings for format 4, account 1, with all four back lines and the two logo paths; an empty path
// means no logo.
QByteArray bnpBack(const QString &top, const QString &bottom) {
  return QStringLiteral(
             "[CHOIX BANQUE]\r\nBanque=4\r\nCompte=1\r\n"
             "[DOS CHEQUE]\r\nBNPCpt1DosChqL1=Alpha\r\nBNPCpt1DosChqL2=Bravo\r\nBNPCpt1DosChqL3=Charlie\r\n"
             "BNPCpt1DosChqL4=Delta\r\nBNPCpt1LogoH=%1\r\nBNPCpt1LogoB=%2\r\n")
      .arg(top, bottom)
      .toUtf8();
}

struct BackWindow : WindowHarness {
  using WindowHarness::WindowHarness;
  BackCommands &back() const { return *window->findChild<BackCommands *>(); }
  BackPanel &panel() const { return *back().panel(); }
  QLineEdit *line(int index) const {
    return part<QLineEdit>(panel(), QStringLiteral("EditDosL%1").arg(index + 1));
  }
  QPushButton *printButton() const { return part<QPushButton>(panel(), QStringLiteral("btnPrintDos")); }
  QLabel *formatLabel() const { return part<QLabel>(panel(), QStringLiteral("LabelFormatDos")); }
  QLabel *topLogoPreview() const { return part<QLabel>(panel(), QStringLiteral("ImageLogoHaut")); }
  QAction *removeTopLogo() const {
    // The Haut entry of the panel's Retirer logo submenu.
    return entry(subMenu(panel(), QStringLiteral("Retirer logo")), QStringLiteral("Haut"));
  }
  // Keys go to the main window, where F2 and F3 act as shortcuts.
  void key(Qt::Key k) { QTest::keyClick(window.get(), k); }
};

TEST(BackOfCheque, LogosAndLinesPrintWhereThePageSays) {
  // NoWindow holds off the main window, so the logo paths can be written before it reads the
  // settings.
  BackWindow h(BackWindow::NoWindow{});
  const QString top = blackPicture(h.folders(), QStringLiteral("haut.bmp"), 20, 10);
  const QString bottom = blackPicture(h.folders(), QStringLiteral("bas.bmp"), 8, 6);
  TempHome::writeFile(h.settingsFile(), bnpBack(top, bottom));
  h.window = std::make_unique<MainWindow>(h.services());
  h.window->show();
  // Lets the shown window settle before keys are sent.
  QCoreApplication::processEvents();

  h.key(Qt::Key_F2);
  ASSERT_TRUE(h.back().backShown());
  EXPECT_FALSE(h.face()->isVisible());
  ASSERT_TRUE(h.printButton()->isVisible());
  EXPECT_TRUE(h.topLogoPreview()->isVisible());
  // Answers Yes to the insertion question, whose default is also Yes.
  h.prompts.answers = {PromptAnswer::Yes};
  QTest::mouseClick(h.printButton(), Qt::LeftButton);

  EXPECT_EQ(h.prompts.shown[0].title, QStringLiteral("Lancement de l'Impression..."));
  EXPECT_EQ(h.prompts.shown[0].defaultAnswer, PromptAnswer::Yes);
  const QStringList pdfs = QDir(h.folders().desktop).entryList({QStringLiteral("*.pdf")});
  ASSERT_EQ(pdfs.size(), 1);
  const QString pdf = QDir(h.folders().desktop).filePath(pdfs[0]);
  const PdfPage page = readPdfPage(pdf);
  const QString lines[] = {QStringLiteral("Alpha"), QStringLiteral("Bravo"), QStringLiteral("Charlie"),
                           QStringLiteral("Delta")};
  // Lines start 20 mm from the left and run 7 mm apart from 23 mm down, each to within one dot.
  const int tops[] = {23, 30, 37, 44};
  for (int i = 0; i < 4; ++i) {
    const auto word = page.find(lines[i]);
    ASSERT_TRUE(word.has_value()) << lines[i].toStdString();
    // PDF points × 600 / 72 give dots; e.g. 56.6 points → 471.7 dots, next to dots(20) = 472.
    EXPECT_NEAR(word->xMin * kDpi / 72, dots(20), 1.0) << lines[i].toStdString();
    EXPECT_NEAR(word->yMin * kDpi / 72, dots(tops[i]), 1.0) << lines[i].toStdString();
  }
  // Step 5 at 600 dpi: each picture pixel is a block of 5 × 5 dots (the rasteriser may add one dot of edge).
  const auto expectLogo = [&](const QRect &area, const QRect &expected) {
    const QRect ink = inkBounds(pdf, area, kDpi, h.home.path());
    EXPECT_EQ(ink.topLeft(), expected.topLeft());
    EXPECT_NEAR(ink.width(), expected.width(), 1);
    EXPECT_NEAR(ink.height(), expected.height(), 1);
  };
  // The top logo, 20 × 10 pixels at step 5, covers 100 × 50 dots from (10 mm, 10 mm) = (236, 236).
  expectLogo(QRect(0, 0, 1000, 500), QRect(dots(10), dots(10), 100, 50));
  // The bottom logo, 8 × 6 pixels, covers 40 × 30 dots at (100 mm, 55 mm) = (2362, 1299), inside
  // the search area that starts at (2000, 1000).
  expectLogo(QRect(2000, 1000, 800, 600), QRect(dots(100), dots(55), 40, 30));
}

TEST(BackOfCheque, TurningOverSavesTheSlotAndLocksTheFormatSwitches) {
  BackWindow h("[CHOIX BANQUE]\r\nBanque=4\r\nCompte=2\r\n");
  QToolButton *chooser = h.window->findChild<QToolButton *>(QStringLiteral("btnChoixBanque"));
  ASSERT_NE(chooser, nullptr);
  // F3 does nothing while the front is on show.
  h.key(Qt::Key_F3);  // the front is on show: nothing
  EXPECT_FALSE(h.back().backShown());
  h.key(Qt::Key_F2);
  ASSERT_TRUE(h.back().backShown());
  EXPECT_EQ(h.formatLabel()->text(), QStringLiteral("Format en cours : BNP PARIBAS"));
  EXPECT_FALSE(chooser->isEnabled());
  // All seven bank shortcut buttons are disabled while the back shows.
  for (int position = 1; position <= 7; ++position)
    EXPECT_FALSE(h.window->findChild<QToolButton *>(QStringLiteral("btnRacBq%1").arg(position))->isEnabled());
  EXPECT_FALSE(h.printButton()->isVisible());

  WindowHarness::typeText(h.line(2), QStringLiteral("Trois"));
  // Text in any line brings up the print button.
  EXPECT_TRUE(h.printButton()->isVisible());
  part<QSpinBox>(*h.back().page(), QStringLiteral("EditLogoXH"))->setValue(42);
  h.key(Qt::Key_F3);
  EXPECT_FALSE(h.back().backShown());
  EXPECT_TRUE(chooser->isEnabled());
  for (int position = 1; position <= 7; ++position)
    EXPECT_TRUE(h.window->findChild<QToolButton *>(QStringLiteral("btnRacBq%1").arg(position))->isEnabled());
  {
    const SettingsStore store(h.settingsFile());
    EXPECT_EQ(store.readString(kChequeBackSection, QStringLiteral("BNPCpt2DosChqL3")),
              QStringLiteral("Trois"));
    EXPECT_EQ(store.readInteger(kChequeBackSection, QStringLiteral("BNPCpt2LogoXH"), 0), 42);
  }
  // Back again: the same slot comes back.
  h.line(2)->clear();
  // The line was cleared while the front showed; F2 reloads it from the saved slot, so "Trois"
  // returns.
  h.key(Qt::Key_F2);
  EXPECT_EQ(h.line(2)->text(), QStringLiteral("Trois"));
  EXPECT_EQ(part<QSpinBox>(*h.back().page(), QStringLiteral("EditLogoXH"))->value(), 42);
}

TEST(BackOfCheque, AccountWithoutKeysReadsAndSavesNothing) {
  // Account 5 of this format has no keys: the existing L1 is neither loaded nor overwritten.
  BackWindow h("[CHOIX BANQUE]\r\nBanque=4\r\nCompte=5\r\n[DOS CHEQUE]\r\nBNPCpt5DosChqL1=Ancien\r\n");
  h.key(Qt::Key_F2);
  EXPECT_TRUE(h.line(0)->text().isEmpty());
  WindowHarness::typeText(h.line(0), QStringLiteral("Nouveau"));
  h.window->close();
  const SettingsStore store(h.settingsFile());
  // Only the pre-existing key remains in the section; no key was added.
  EXPECT_EQ(store.keys(kChequeBackSection), QStringList{QStringLiteral("BNPCpt5DosChqL1")});
  EXPECT_EQ(store.readString(kChequeBackSection, QStringLiteral("BNPCpt5DosChqL1")),
            QStringLiteral("Ancien"));
}

TEST(BackOfCheque, ClosingSavesTheBackOnShow) {
  // Closing the window with the back on show saves it, here into the slot for format 12, account
  // 9.
  BackWindow h("[CHOIX BANQUE]\r\nBanque=12\r\nCompte=9\r\n");  // Société Générale: accounts 1 to 9
  h.key(Qt::Key_F2);
  WindowHarness::typeText(h.line(3), QStringLiteral("Quatre"));
  h.window->close();
  const SettingsStore store(h.settingsFile());
  EXPECT_EQ(store.readString(kChequeBackSection, QStringLiteral("SocGenerCpt9DosChqL4")),
            QStringLiteral("Quatre"));
}

TEST(BackOfCheque, WithoutAFormatTheLinesGuide) {
  // Banque=1 leaves no format chosen.
  BackWindow h("[CHOIX BANQUE]\r\nBanque=1\r\n");
  h.prompts.shown.clear();
  h.back().showBack();
  EXPECT_EQ(h.formatLabel()->text(), QStringLiteral("Format en cours : <non affecté>"));
  // Typing is not kept: the four lines show a guide asking for a format to be chosen first.
  WindowHarness::typeText(h.line(0), QStringLiteral("x"));
  EXPECT_EQ(h.line(0)->text(), QStringLiteral("Veuillez déjà choisir un format bancaire."));
  EXPECT_EQ(h.line(3)->text(), QStringLiteral("la disposition de deux logos, haut et bas."));
  // The logo submenu is disabled while there is no format.
  EXPECT_FALSE(subMenu(h.panel(), QStringLiteral("Logos"))->isEnabled());
  h.back().showFront();
  h.window->close();
  const SettingsStore store(h.settingsFile());
  // Nothing was saved, not even an empty section.
  EXPECT_FALSE(store.sectionExists(kChequeBackSection));
}

TEST(BackOfCheque, LogosOpenRemoveAndMissingFiles) {
  BackWindow h(
      "[CHOIX BANQUE]\r\nBanque=25\r\nCompte=2\r\n"
      "[DOS CHEQUE]\r\nBRAlCpt2LogoB=/nulle/part/bas.bmp\r\n");  // Rhône-Alpes
  h.key(Qt::Key_F2);
  ASSERT_FALSE(h.prompts.shown.isEmpty());
  EXPECT_EQ(h.prompts.shown.last().title, QStringLiteral("ERREUR FICHIER INTROUVABLE"));
  EXPECT_TRUE(
      h.prompts.shown.last().text.startsWith(QStringLiteral("Le chemin du logo bas est introuvable !")));

  // A file that is no picture: said so, nothing stored.
  QString broken = h.home.path() + QStringLiteral("/faux.bmp");
  TempHome::writeFile(broken, "pas une image");
  // Replaces the picture dialog with a function returning a fixed path.
  h.back().setPictureChooser(
      [&broken](QWidget *, const QString &, const QString &, const QString &) { return broken; });
  h.back().openLogo(LogoEnd::Top);
  // A file that is not an image is refused, and no key is stored.
  EXPECT_TRUE(h.prompts.shown.last().text.startsWith(QStringLiteral("Cette image ne peut être lue")));
  EXPECT_FALSE(
      SettingsStore(h.settingsFile()).keyExists(kChequeBackSection, QStringLiteral("BRAlCpt2LogoH")));

  // A PNG is taken: copied into the user folder, its copy's path stored.
  QImage png(4, 4, QImage::Format_RGB32);
  png.fill(Qt::red);
  QString source = h.home.path() + QStringLiteral("/logo.png");
  ASSERT_TRUE(png.save(source, "PNG"));
  h.back().setPictureChooser(
      [&source](QWidget *, const QString &, const QString &, const QString &) { return source; });
  // A readable PNG is copied into the user folder, and the copy's path, not the source's, is
  // stored.
  h.back().openLogo(LogoEnd::Top);
  EXPECT_EQ(h.prompts.shown.last().title, QStringLiteral("Ouverture image logo..."));
  const QString copy = h.folders().inUser(QStringLiteral("logo.png"));
  EXPECT_TRUE(QFileInfo::exists(copy));
  EXPECT_EQ(SettingsStore(h.settingsFile()).readString(kChequeBackSection, QStringLiteral("BRAlCpt2LogoH")),
            copy);
  EXPECT_TRUE(h.removeTopLogo()->isEnabled());

  // Cancelling the dialog leaves it as it was.
  h.back().setPictureChooser(
      [](QWidget *, const QString &, const QString &, const QString &) { return QString(); });
  // An empty path from the chooser counts as cancelling, so the stored key stays.
  h.back().openLogo(LogoEnd::Top);
  EXPECT_EQ(SettingsStore(h.settingsFile()).readString(kChequeBackSection, QStringLiteral("BRAlCpt2LogoH")),
            copy);

  // Removing deletes the key, disables the entry and hides the preview.
  h.removeTopLogo()->trigger();
  EXPECT_FALSE(
      SettingsStore(h.settingsFile()).keyExists(kChequeBackSection, QStringLiteral("BRAlCpt2LogoH")));
  EXPECT_FALSE(h.removeTopLogo()->isEnabled());
  EXPECT_FALSE(h.topLogoPreview()->isVisible());
}

// A logo path naming a pipe or a folder is refused at once with its reason:
// the window never waits on a pipe, and nothing is stored.
TEST(BackOfCheque, ALogoThatIsNoRegularFileIsRefusedAtOnce) {
  BackWindow h("[CHOIX BANQUE]\r\nBanque=25\r\nCompte=2\r\n");
  h.key(Qt::Key_F2);
  QImage bmp(4, 4, QImage::Format_RGB32);
  bmp.fill(Qt::blue);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  ASSERT_TRUE(bmp.save(&buffer, "BMP"));
  const QString pipePath = h.home.path() + QStringLiteral("/tube.bmp");
  // The pipe carries a valid BMP, so a refusal can only come from the file's type, not from its
  // content.
  FifoFeeder pipe(pipePath, bytes);
  ASSERT_TRUE(pipe.made());
  const QString folder = h.home.path() + QStringLiteral("/dossier.bmp");
  QDir().mkpath(folder);
  // Each path must give exactly one prompt, naming the path and ending with the reason.
  for (const QString &chosen : {pipePath, folder}) {
    SCOPED_TRACE(chosen.toStdString());
    h.prompts.shown.clear();
    h.back().setPictureChooser(
        [&chosen](QWidget *, const QString &, const QString &, const QString &) { return chosen; });
    h.back().openLogo(LogoEnd::Top);
    ASSERT_EQ(h.prompts.shown.size(), 1);
    const QString &text = h.prompts.shown.first().text;
    EXPECT_TRUE(text.startsWith(QStringLiteral("Cette image ne peut être lue"))) << text.toStdString();
    EXPECT_TRUE(text.contains(chosen));
    EXPECT_TRUE(text.endsWith(QStringLiteral("ce n'est pas un fichier ordinaire."))) << text.toStdString();
    EXPECT_FALSE(
        SettingsStore(h.settingsFile()).keyExists(kChequeBackSection, QStringLiteral("BRAlCpt2LogoH")));
  }
}

// A profile chosen while the back shows fills the four lines, dated today;
// with the fixed-pitch font the colons line up. On the front it changes nothing.
TEST(BackOfCheque, AnEncashmentProfileFillsTheEndorsementLines) {
  // Whether the back shows, whether the proportional font is chosen, and the four lines expected
  // after choosing a profile.
  struct Case {
    bool backShown;
    bool proportionalFont;
    std::array<const char *, 4> lines;
  };
  // With fixed pitch, labels are padded with spaces so the colons line up; with the proportional
  // font they are not. On the front, the lines keep their saved text.
  const Case cases[] = {
      {true,
       false,
       {"Nom          : Jeanne Martin", "N° de compte : FR76 3000", "Date         : 12/12/2026",
        "Signature    :"}},
      {true, true, {"Nom : Jeanne Martin", "N° de compte : FR76 3000", "Date : 12/12/2026", "Signature :"}},
      {false, false, {"Alpha", "Bravo", "Charlie", "Delta"}},
  };
  for (const Case &c : cases) {
    BackWindow h(bnpBack({}, {}));
    // ListDosDirect=1 makes a choice in the list take effect at once.
    TempHome::writeFile(h.folders().inUser(QStringLiteral("Listrec.cfg")),
                        "[GESTILISTDOS]\r\nCol10=Perso\r\nCol20=Jeanne Martin\r\nCol30=FR76 3000\r\n"
                        "ListDosDirect=1\r\n");
    h.key(Qt::Key_F2);
    part<QCheckBox>(h.panel(), QStringLiteral("cbFontDosCustom"))->setChecked(c.proportionalFont);
    if (!c.backShown) h.key(Qt::Key_F3);
    // Picks the first profile with Down; since choice is direct, the list closes without a further
    // step.
    whenModal([](QWidget *modal) {
      auto *profiles = qobject_cast<RecordListWindow *>(modal);
      ASSERT_NE(profiles, nullptr);
      QComboBox *names = profiles->findChild<QComboBox *>(QStringLiteral("cbbChoixCol1"));
      names->setFocus();
      QTest::keyClick(names, Qt::Key_Down);  // direct: chosen at once
    });
    ASSERT_EQ(shownText(part<QAction>(h.panel(), QStringLiteral("ppmListProfEncais"))->text()),
              QStringLiteral("Liste des profils d'encaissement"));
    part<QAction>(h.panel(), QStringLiteral("ppmListProfEncais"))->trigger();
    // No modal remains open after the choice.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    for (size_t i = 0; i < c.lines.size(); ++i)
      EXPECT_EQ(h.line(int(i))->text(), QString::fromUtf8(c.lines.at(i)));
  }
}

TEST(BackOfCheque, DosChequePageSitsBeforeSignature) {
  BackWindow h;
  OptionsPanel *pages = h.window->findChild<OptionsPanel *>();
  // The page sits inside its tab, so its parent is the widget that indexOf counts.
  const int back = pages->indexOf(h.back().page()->parentWidget());  // the tab holding the page
  ASSERT_GE(back, 1);
  EXPECT_EQ(pages->tabText(back), QStringLiteral("Dos chèque"));
  EXPECT_EQ(pages->tabText(back + 1), QStringLiteral("Signature"));
  EXPECT_EQ(pages->tabText(back - 1), QStringLiteral("CESU"));
}

TEST(BackOfCheque, CentralTemplateAsksThenPrints) {
  BackWindow h;
  // On No, nothing is printed; the question itself defaults to No.
  h.prompts.answers = {PromptAnswer::No};
  h.back().printCentralTemplatePage();
  EXPECT_TRUE(QDir(h.folders().desktop).entryList({QStringLiteral("*.pdf")}).isEmpty());
  EXPECT_EQ(h.prompts.shown.last().title, QStringLiteral("Gabarit d'impression..."));
  EXPECT_EQ(h.prompts.shown.last().defaultAnswer, PromptAnswer::No);
  EXPECT_EQ(h.prompts.shown.last().icon, PromptIcon::Question);

  h.prompts.answers = {PromptAnswer::Yes};
  h.back().printCentralTemplatePage();
  const QStringList pdfs = QDir(h.folders().desktop).entryList({QStringLiteral("*.pdf")});
  ASSERT_EQ(pdfs.size(), 1);
  const PdfPage page = readPdfPage(QDir(h.folders().desktop).filePath(pdfs[0]));
  // The ruler is found as one word: a bar, 74 underscores, then a bar.
  const auto ruler = page.find(u'|' + QString(74, u'_') + u'|');
  ASSERT_TRUE(ruler.has_value());
  EXPECT_NEAR(ruler->xMin * kDpi / 72, 402, 1.0);
  EXPECT_NEAR(ruler->yMin * kDpi / 72, 4488, 1.0);
  // The page also carries the word DESSOUS.
  EXPECT_TRUE(page.find(QStringLiteral("DESSOUS")).has_value());
}

}  // namespace
