/*
 * Checks the adjustment side of the full main window. The fold-out options panel has one letter
 * page per group of bank formats, and its fields move the face at once, are saved at close and
 * change what is printed. The file also covers resets with a prompt, the panel following a
 * selected format after 200 ms, adaptable format labels, the calibration page, and tool bar bank
 * shortcuts. Format pages are made only on demand, so the helpers first ask for a page, then find
 * its fields by object name. Time moves only when the harness clock is advanced.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include "WindowHarness.h"
#include "formats/FormatLayouts.h"
#include "settings/SettingsStore.h"
#include "support/PdfWords.h"
#include "support/ViewParts.h"
#include "ui/formats/AdaptableNamesPage.h"
#include "ui/formats/AdjustmentPages.h"
#include "ui/formats/FormatMenu.h"
#include "ui/formats/FormatPage.h"
#include "ui/main/AdjustmentCommands.h"
#include "ui/main/FoldOutPanel.h"
#include "ui/main/OptionsPanel.h"
#include "ui/main/PrintCommands.h"

namespace {

// A field of a format page, its page made when it was not yet.
QSpinBox *field(const WindowHarness &h, const char *name) {
  // Asking for each format's page, result unused, makes any page not yet built, so the name lookup
  // below can reach every field.
  for (const BankFormat &format : bankFormats())
    h.window->findChild<AdjustmentPages *>()->formatPage(format.id);
  // Gives null when no page has a field of that name.
  return h.window->findChild<QSpinBox *>(QString::fromLatin1(name));
}

// The names page of the adaptable formats, made with its letter page.
AdaptableNamesPage *namesPage(const WindowHarness &h) {
  h.window->findChild<AdjustmentPages *>()->formatPage(FormatId::Adaptable1);
  // The names page is found by its object name, TabSheetAdaptables.
  return h.window->findChild<AdaptableNamesPage *>(QStringLiteral("TabSheetAdaptables"));
}

void typeInto(QSpinBox *spin, const QString &text) {
  auto *edit = spin->findChild<QLineEdit *>();
  spin->setFocus();
  // Selecting all first makes the typed text replace the old value, as a user would; an empty text
  // leaves the selection in place for a later key.
  edit->selectAll();
  QTest::keyClicks(edit, text);
}

QString currentTabs(const WindowHarness &h) {
  const OptionsPanel *panel = h.window->findChild<OptionsPanel *>();
  QString out = panel->tabText(panel->currentIndex());
  // When the shown page holds inner tabs, their current title is added, giving for example "B /
  // BNP Paribas ".
  if (auto *inner = panel->currentWidget()->findChild<QTabWidget *>())
    out += QStringLiteral(" / ") + inner->tabText(inner->currentIndex());
  return out;
}

double beneficiaryX(const QString &pdf) {
  const std::optional<PdfWord> word = readPdfPage(pdf).find(QStringLiteral("Dupont"));
  // -1 when "Dupont" is not on the page, so a missing word shows up as a wrong distance instead of
  // a crash.
  return word ? word->xMin : -1;
}

// With BNP current, "Options" opens the panel on "B" / "BNP Paribas "; 45 in
// Edit3BqBNP moves the beneficiary on the face at once, is stored at close,
// read at the next start and printed there.
TEST(AdjustmentPanel, AFieldMovesTheFaceAndIsKeptAndPrinted) {
  WindowHarness h("[CHOIX BANQUE]\r\nBanque=4\r\n");
  QTest::mouseClick(h.window->findChild<QToolButton *>(QStringLiteral("BtnReglagesChq")), Qt::LeftButton);
  EXPECT_TRUE(h.window->findChild<FoldOutPanel *>()->isOpen());
  EXPECT_EQ(currentTabs(h), QStringLiteral("B / BNP Paribas "));
  // While the panel is open its menu entry is greyed.
  EXPECT_FALSE(h.window->findChild<QAction *>(QStringLiteral("ItemReglage"))->isEnabled());

  h.fill(QStringLiteral("12"), QStringLiteral("Dupont"));
  h.window->findChild<PrintCommands *>()->printCheque();
  // A first print sets the beneficiary's starting place; its file is removed so the later listing
  // finds only the new one.
  const QStringList before = QDir(h.folders().desktop).entryList({QStringLiteral("*.pdf")});
  ASSERT_EQ(before.size(), 1);
  const double xBefore = beneficiaryX(h.folders().desktop + u'/' + before[0]);
  QDir(h.folders().desktop).remove(before[0]);

  const int faceX = FaceWidgets(h.face()).beneficiaryEdit->x();
  typeInto(field(h, "Edit3BqBNP"), QStringLiteral("45"));
  // The face moves as soon as 45 is typed, before anything is saved.
  EXPECT_GT(FaceWidgets(h.face()).beneficiaryEdit->x(), faceX);
  h.window->findChild<FoldOutPanel *>()->fold();
  EXPECT_TRUE(h.window->findChild<QAction *>(QStringLiteral("ItemReglage"))->isEnabled());
  // Closing the window writes the value as BNP3 in section BANQUES.
  h.window->close();
  EXPECT_EQ(SettingsStore(h.settingsFile()).readString(QStringLiteral("BANQUES"), QStringLiteral("BNP3")),
            QStringLiteral("45"));

  h.window = std::make_unique<MainWindow>(h.services());
  h.window->show();
  // Lets start-up finish, so the check below sees that the pages are still not built after
  // showing.
  QCoreApplication::processEvents();
  // The format pages are made when the panel first shows them.
  EXPECT_EQ(h.window->findChild<QSpinBox *>(QStringLiteral("Edit3BqBNP")), nullptr);
  QTest::mouseClick(h.window->findChild<QToolButton *>(QStringLiteral("BtnReglagesChq")), Qt::LeftButton);
  const auto *shown = h.window->findChild<QSpinBox *>(QStringLiteral("Edit3BqBNP"));
  ASSERT_NE(shown, nullptr);
  EXPECT_TRUE(shown->isVisible());
  EXPECT_EQ(shown->value(), 45);
  h.fill(QStringLiteral("12"), QStringLiteral("Dupont"));
  h.window->findChild<PrintCommands *>()->printCheque();
  const QStringList after = QDir(h.folders().desktop).entryList({QStringLiteral("*.pdf")});
  ASSERT_EQ(after.size(), 1);
  // 45 − 5 mm further right: 40 mm, about 113 points.
  EXPECT_NEAR(beneficiaryX(h.folders().desktop + u'/' + after[0]) - xBefore, 40 * 72 / 25.4, 1.0);
}

// The letter pages first, then the pages of the other settings, in order.
TEST(AdjustmentPanel, PagesInTheirOrder) {
  WindowHarness h;
  const OptionsPanel *panel = h.window->findChild<OptionsPanel *>();
  QStringList tabs;
  // All tab titles, in panel order, joined by "|" for one comparison.
  for (int i = 0; i < panel->count(); ++i) tabs << panel->tabText(i);
  EXPECT_EQ(tabs.join(u'|'),
            QStringLiteral(
                "A|B|C|F|H|L|S|Adaptables|CESU|Dos chèque|Signature|Libellé incliné|Paramètres de contrôle|"
                "Paramètres de contrôle 2|Paramètres avancés|Paramètres avancés 2|Préférences...|"
                "Préférences 3|Configuration de fonte|Affichage géant"));
}

TEST(AdjustmentPanel, EmptiedFieldsAndResets) {
  WindowHarness h("[CHOIX BANQUE]\r\nBanque=14\r\n");  // Kolb
  QSpinBox *length = field(h, "Edit14BqK");
  const int faceX = FaceWidgets(h.face()).wordsLine2Label->x();
  typeInto(length, QString());
  QTest::keyClick(length->findChild<QLineEdit *>(), Qt::Key_Delete);
  // The emptied field shows 0, yet the face label keeps its place.
  EXPECT_EQ(length->text(), QStringLiteral("0"));
  EXPECT_EQ(FaceWidgets(h.face()).wordsLine2Label->x(), faceX);

  // No leaves every value; Yes puts back the reset values, not the first-start ones.
  typeInto(field(h, "Edit16BqK"), QStringLiteral("77"));
  h.prompts.answers = {PromptAnswer::No};
  // With No the 77 stays; the prompt carries the attention title and names the Kolb format.
  h.window->findChild<QAbstractButton *>(QStringLiteral("BtnKParDefaut"))->click();
  EXPECT_EQ(field(h, "Edit16BqK")->value(), 77);
  EXPECT_EQ(h.prompts.shown.last().title, QStringLiteral("Votre attention s'il vous plaît..."));
  EXPECT_TRUE(h.prompts.shown.last().text.contains(QStringLiteral("de chèques Banque Kolb :")));
  h.prompts.answers = {PromptAnswer::Yes};
  h.window->findChild<QAbstractButton *>(QStringLiteral("BtnKParDefaut"))->click();
  // Yes puts back both fields of the page, here 113 and 100.
  EXPECT_EQ(field(h, "Edit14BqK")->value(), 113);
  EXPECT_EQ(field(h, "Edit16BqK")->value(), 100);
}

// Open on "Banque Kolb", BNP chosen from the menu: the panel follows 200 ms
// later; folded, nothing opens. A letter page shown makes its format current.
TEST(AdjustmentPanel, ThePanelFollowsSelectionsAndChoosesFormats) {
  WindowHarness h("[CHOIX BANQUE]\r\nBanque=14\r\n");
  h.window->findChild<AdjustmentCommands *>()->openOnCurrentFormat();
  EXPECT_EQ(currentTabs(h), QStringLiteral("B / Banque Kolb"));
  h.window->findChild<QAction *>(QStringLiteral("BNP"))->trigger();
  h.clock.advance(199);
  // At 199 ms the panel still shows Kolb; the switch comes at exactly 200.
  EXPECT_EQ(currentTabs(h), QStringLiteral("B / Banque Kolb"));
  h.clock.advance(1);
  EXPECT_EQ(currentTabs(h), QStringLiteral("B / BNP Paribas "));
  h.window->findChild<QAction *>(QStringLiteral("CreditMutuel"))->trigger();
  h.clock.advance(200);
  EXPECT_EQ(currentTabs(h), QStringLiteral("C / Crédit Mutuel"));

  OptionsPanel *panel = h.window->findChild<OptionsPanel *>();
  for (int i = 0; i < panel->count(); ++i) {
    // Showing the L letter page makes BanquePostale the current format.
    if (panel->tabText(i) == u"L") panel->setCurrentIndex(i);
  }
  EXPECT_EQ(h.window->formats().currentFormat(), FormatId::BanquePostale);

  h.window->findChild<FoldOutPanel *>()->fold();
  h.window->findChild<QAction *>(QStringLiteral("Kolb"))->trigger();
  h.clock.advance(200);
  // Once folded, a new selection does not open the panel again.
  EXPECT_FALSE(h.window->findChild<FoldOutPanel *>()->isOpen());
}

// A label typed without "Valider" shows in the menu until close only; a
// validated one is written at once and names the current format.
TEST(AdjustmentPanel, AdaptableLabels) {
  WindowHarness h("[CHOIX BANQUE]\r\nBanque=27\r\n");  // Adaptable2
  AdaptableNamesPage *names = namesPage(h);
  FieldEdit *label = names->findChild<FieldEdit *>(QStringLiteral("EditVariableAdaptable1"));
  label->selectAll();
  QTest::keyClicks(label, QStringLiteral("Ma banque"));
  auto *menu = h.window->findChild<FormatMenu *>();
  // The menu caption picks up the unvalidated text, but the settings file does not receive it.
  menu->refreshAdaptableCaptions();
  EXPECT_EQ(shownText(menu->formatAction(FormatId::Adaptable1)->text()), QStringLiteral("Format Ma banque"));
  EXPECT_FALSE(TempHome::readFile(h.settingsFile()).contains("Ma banque"));

  FieldEdit *second = names->findChild<FieldEdit *>(QStringLiteral("EditVariableAdaptable2"));
  second->selectAll();
  QTest::keyClicks(second, QStringLiteral("Banque du coin"));
  // Valider writes the label at once, and the chosen-format label shows it because Adaptable2 is
  // current.
  names->findChild<QPushButton *>(QStringLiteral("BtnVariableAdaptable2"))->click();
  EXPECT_EQ(SettingsStore(h.settingsFile()).readString(QStringLiteral("SHOW"), QStringLiteral("Adaptable2")),
            QStringLiteral("Banque du coin"));
  EXPECT_EQ(h.window->findChild<QWidget *>(QStringLiteral("LabelBqChoisie"))->property("text").toString(),
            QStringLiteral("Banque du coin"));
  h.window->close();
  h.window = std::make_unique<MainWindow>(h.services());
  // The stored label names the format before the names page is made.
  EXPECT_EQ(h.window->findChild<AdaptableNamesPage *>(), nullptr);
  EXPECT_EQ(h.window->findChild<QWidget *>(QStringLiteral("LabelBqChoisie"))->property("text").toString(),
            QStringLiteral("Banque du coin"));
  // The first label was never validated, so after a restart its field holds the default again.
  EXPECT_EQ(namesPage(h)->findChild<FieldEdit *>(QStringLiteral("EditVariableAdaptable1"))->text(),
            QStringLiteral("Adaptable 1 [--  --]"));
}

// The options entry prints the current format's calibration page; nothing is journalled.
TEST(AdjustmentPanel, TheCalibrationPageFromTheOptionsMenu) {
  // BNP with an account, a cheque number and the journal turned on, so the check at the end shows
  // the calibration page stays out of it.
  WindowHarness h(
      "[CHOIX "
      "BANQUE]\r\nBanque=4\r\nCompte=1\r\nCompte1BNP=FR76\r\nCheque1BNP=77\r\n[SHOW]\r\nJournal=1\r\n");
  h.window->findChild<QAction *>(QStringLiteral("ItemEtalonnage"))->trigger();
  const QStringList pdfs = QDir(h.folders().desktop).entryList({QStringLiteral("*.pdf")});
  ASSERT_EQ(pdfs.size(), 1);
  // Named after what it is and its format, and said so.
  EXPECT_EQ(pdfs[0], QStringLiteral("Page d'étalonnage BNP PARIBAS 2026-12-12 10.30.05.pdf"));
  const PdfPage page = readPdfPage(h.folders().desktop + u'/' + pdfs[0]);
  EXPECT_TRUE(page.find(QStringLiteral("Lieu")).has_value());
  EXPECT_TRUE(page.find(QStringLiteral("p3=5")).has_value());
  EXPECT_TRUE(h.prompts.texts().last().contains(pdfs[0]));
  EXPECT_TRUE(h.prompts.texts().last().startsWith(
      QStringLiteral("Aucune imprimante n'est installée : la page d'étalonnage du format BNP PARIBAS a été "
                     "enregistrée au format PDF")));
  // No J_ file in the user folder: the calibration print is not journalled even though Journal=1.
  EXPECT_TRUE(QDir(h.folders().user).entryList({QStringLiteral("J_*")}).isEmpty());
}

// A configured shortcut shows on the toolbar at start and selects its format.
TEST(BankShortcuts, AConfiguredShortcutSelectsItsFormat) {
  // No window yet, so the picture and the settings file exist before the window reads them at
  // start.
  WindowHarness h(WindowHarness::NoWindow{});
  const QString picture = h.folders().inUser(QStringLiteral("banque.png"));
  QDir().mkpath(h.folders().user);
  // A 22 by 22 plain red picture is enough for a shortcut button image.
  QImage image(22, 22, QImage::Format_RGB32);
  image.fill(Qt::red);
  ASSERT_TRUE(image.save(picture));
  // Shortcut 3 gets the picture path and a format number; the click below shows it selects
  // SocieteGeneraleV.
  TempHome::writeFile(h.settingsFile(), "[CHOIX BANQUE]\r\nBanque=4\r\n[RACTOOLBAR]\r\nRacBqBMP3=" +
                                            picture.toUtf8() + "\r\nBqRac3BMP=27\r\n");
  h.window = std::make_unique<MainWindow>(h.services());
  h.window->show();
  QCoreApplication::processEvents();
  auto *button = h.window->findChild<QToolButton *>(QStringLiteral("btnRacBq3"));
  ASSERT_NE(button, nullptr);
  EXPECT_TRUE(button->isVisible());
  // Shortcut 4 has nothing configured and stays hidden.
  EXPECT_FALSE(h.window->findChild<QToolButton *>(QStringLiteral("btnRacBq4"))->isVisible());
  button->click();
  EXPECT_EQ(h.window->formats().currentFormat(), FormatId::SocieteGeneraleV);
  EXPECT_NE(h.window->findChild<QAction *>(QStringLiteral("ItemMemoryRaccourcisBq")), nullptr);
}

}  // namespace
