/*
 * Builds BackCommands on its own, next to a real face panel, stub panel and fold-out area in a
 * bare window. It checks turning the cheque over, the slot of lines kept in the settings, and
 * printing the back. Printing goes to a PDF file in the temporary home, and each outcome is
 * appended to a list the tests read. The fixture reads the settings file before BackCommands is
 * made, so the chosen format and account decide which slot the lines load from.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>
#include <optional>

#include "FakeServices.h"
#include "formats/FormatSelection.h"
#include "print/ChequeBackSettings.h"
#include "settings/AppSettings.h"
#include "settings/SettingsStore.h"
#include "support/Fakes.h"
#include "support/TempHome.h"
#include "support/ViewParts.h"
#include "ui/main/BackCommands.h"
#include "ui/main/ChequeFacePanel.h"
#include "ui/main/FoldOutPanel.h"
#include "ui/main/OptionsPanel.h"
#include "ui/print/BackPanel.h"
#include "ui/print/StubPanel.h"

namespace {

// The back's commands built alone, beside a real face, stub and fold-out
// area in a bare window; printing goes to a recorded target.
struct BackAlone : FakeServices {
  // Members are built in declaration order, so every widget passed to FoldOutPanel and StubPanel
  // already exists when they are made.
  AppSettings settings;
  FormatSelector formats;
  QWidget window;
  QVBoxLayout *layout = new QVBoxLayout(&window);
  ChequeFacePanel *face = new ChequeFacePanel(&window);
  QMenu *optionsMenu = new QMenu(&window);
  QMenu *placements = new QMenu(&window);
  QToolButton *bankChooser = new QToolButton(&window);
  OptionsPanel *pages = new OptionsPanel;
  FoldOutPanel *foldOut = new FoldOutPanel(&window, optionsMenu, face, pages, layout);
  StubPanel *stub = new StubPanel(settings, prompts, sounds, {}, &window);
  QList<PrintOutcome> reported;
  // Made in the constructor, after the settings are read.
  BackCommands *back = nullptr;

  explicit BackAlone(const QByteArray &ini) {
    TempHome::writeFile(home.folders().settingsFile(), ini);
    // The settings are read and the format is chosen from Banque before BackCommands exists, since
    // it loads the current format's slot.
    settings.readAll(SettingsStore(home.folders().settingsFile()));
    formats.readStartCode(settings.integer(Key::Banque));
    // Before the fold-out panel's buttons.
    layout->insertWidget(0, face);
    layout->insertWidget(1, pages);
    const MainWindowServices services = fakeServices();
    const QString pdf = home.path() + QStringLiteral("/dos.pdf");
    // The callbacks enable or disable the bank chooser, send printing to dos.pdf, and record each
    // outcome in reported.
    back = new BackCommands(
        settings, services, formats,
        {face, stub, foldOut, nullptr, [this](bool enabled) { bankChooser->setEnabled(enabled); }, nullptr,
         layout, optionsMenu, placements,
         [pdf] {
           return PrintTarget{PrintTarget::Kind::PdfFile, {}, pdf};
         },
         [this](const PrintOutcome &outcome, const PrintTarget &) { reported.append(outcome); },
         [] { return true; }},
        &window);
    window.show();
  }
  QAction *menuEntry(const QString &name) const { return part<QAction>(*optionsMenu, name); }
  // Back lines are named EditDosL1 to EditDosL4; index is zero based.
  QLineEdit *line(int index) const {
    return part<QLineEdit>(*back->panel(), QStringLiteral("EditDosL%1").arg(index + 1));
  }
};

TEST(BackCommands, BuiltAloneItTurnsTheChequeAndKeepsTheSlot) {
  BackAlone h(
      "[CHOIX BANQUE]\r\nBanque=4\r\nCompte=1\r\n"
      "[DOS CHEQUE]\r\nBNPCpt1DosChqL1=Alpha\r\n");
  ASSERT_NE(h.menuEntry(QStringLiteral("MenuVoirDos")), nullptr);
  EXPECT_EQ(h.menuEntry(QStringLiteral("MenuVoirDos"))->shortcut(), QKeySequence(Qt::Key_F2));
  EXPECT_EQ(h.menuEntry(QStringLiteral("MenuVoirRecto"))->shortcut(), QKeySequence(Qt::Key_F3));
  EXPECT_NE(h.menuEntry(QStringLiteral("ItemGabarit")), nullptr);
  // The back panel is made on first showing, so it is absent here.
  EXPECT_EQ(h.window.findChild<BackPanel *>(), nullptr);  // made when first shown
  // The back's page is added as the last options tab.
  const int pageIndex = h.pages->count() - 1;
  EXPECT_EQ(h.pages->tabText(pageIndex), QStringLiteral("Dos chèque"));

  // Turning over hides the face and locks the bank chooser.
  QTest::mouseClick(part<QToolButton>(*h.face, QStringLiteral("btnRetournerVerso")), Qt::LeftButton);
  ASSERT_TRUE(h.back->backShown());
  EXPECT_FALSE(h.face->isVisible());
  EXPECT_FALSE(h.bankChooser->isEnabled());
  EXPECT_EQ(part<QLabel>(*h.back->panel(), QStringLiteral("LabelFormatDos"))->text(),
            QStringLiteral("Format en cours : BNP PARIBAS"));
  EXPECT_EQ(h.line(0)->text(), QStringLiteral("Alpha"));

  QTest::keyClicks(h.line(1), QStringLiteral("Bravo"));
  // Each typed character plays Son007 once: five letters, five sounds.
  EXPECT_EQ(h.sounds.played.count(Sound::Son007), 5);
  h.menuEntry(QStringLiteral("MenuRetourner"))->trigger();
  EXPECT_FALSE(h.back->backShown());
  EXPECT_TRUE(h.face->isVisible());
  EXPECT_TRUE(h.bankChooser->isEnabled());
  EXPECT_EQ(SettingsStore(h.home.folders().settingsFile())
                .readString(kChequeBackSection, QStringLiteral("BNPCpt1DosChqL2")),
            QStringLiteral("Bravo"));
}

// The print key off the front prints the back only while its print button shows, after the question.
TEST(BackCommands, ThePrintKeyPrintsTheBackOnShowAfterItsQuestion) {
  BackAlone h("[CHOIX BANQUE]\r\nBanque=4\r\nCompte=1\r\n");
  // With the front on show, the print key does nothing for the back.
  h.back->printKeyPressed();  // the front is on show
  h.back->showBack();
  // The back shows but all its lines are empty, so there is no print button and no question.
  h.back->printKeyPressed();  // nothing typed: no print button
  EXPECT_TRUE(h.prompts.shown.isEmpty());

  QTest::keyClicks(h.line(0), QStringLiteral("Alpha"));
  // Answering No to the insertion question prints nothing.
  h.prompts.answers = {PromptAnswer::No};
  h.back->printKeyPressed();
  ASSERT_EQ(h.prompts.shown.size(), 1);
  EXPECT_EQ(h.prompts.shown[0].text, QStringLiteral("Votre chèque est-il correctement inséré sur son dos ?"));
  EXPECT_TRUE(h.reported.isEmpty());

  h.prompts.answers = {PromptAnswer::Yes};
  // Yes prints once to the recorded PDF target.
  h.back->printKeyPressed();
  ASSERT_EQ(h.reported.size(), 1);
  EXPECT_EQ(h.reported[0].status, PrintOutcome::Status::Printed);
  EXPECT_TRUE(QFileInfo::exists(h.home.path() + QStringLiteral("/dos.pdf")));
}

}  // namespace
