/*
 * Drives the whole main window through WindowHarness, starting from a settings text. The first
 * test fills and validates one cheque, prints it to a PDF and exports the journal to CSV. After
 * closing the window, it reads the journal and the settings file back. The second test blocks the
 * journal file and checks that the cheque number stays where it was.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include "WindowHarness.h"
#include "settings/SettingsStore.h"
#include "settings/TextCodec.h"
#include "ui/journal/AccountBand.h"
#include "ui/main/ChequeEditor.h"
#include "ui/main/ChequeFacePanel.h"
#include "ui/main/FoldOutPanel.h"
#include "ui/main/JournalCommands.h"
#include "ui/main/MainWindow.h"
#include "ui/main/PrintCommands.h"
#include "ui/widgets/ClickableLabel.h"
#include "ui/widgets/FieldEdit.h"

namespace {

// The road of one cheque through the window, with no printer installed:
// validate, print (to a PDF on the desktop), journal, number advance, export, close.
TEST(ChequeRoad, PrintWritesThePdfTheJournalAndAdvancesTheNumber) {
  // The settings name account 2 and its next cheque 0001234, also stored as the current number;
  // Journal=1 turns on the journal.
  WindowHarness h(
      "[CHOIX BANQUE]\r\nBanque=23\r\nCompte=2\r\nCompte2CreditAgricole_=FR761234567\r\n"
      "Cheque2CreditAgricole_=0001234\r\nNumCptEnCours=FR761234567\r\nNumChqEnCours=0001234\r\n"
      "[SHOW]\r\nJournal=1\r\n");
  MainWindow &window = *h.window;
  EXPECT_EQ(window.findChild<AccountBand *>()->chequeNumberText(), QStringLiteral("0001234"));
  h.erase();
  h.type(QStringLiteral("1234,56"));
  QTest::keyClicks(FaceWidgets(window.findChild<ChequeFacePanel *>()).beneficiaryEdit,
                   QStringLiteral("Jean Dupont"));
  // Return in the harness field validates the cheque, which must show the print button before
  // printCheque is called.
  QTest::keyClick(h.field(), Qt::Key_Return);
  ASSERT_TRUE(FaceWidgets(window.findChild<ChequeFacePanel *>()).printButton->isVisible());

  window.findChild<PrintCommands *>()->printCheque();

  const Folders folders = h.folders();
  const QStringList pdfs = QDir(folders.desktop).entryList({QStringLiteral("*.pdf")});
  ASSERT_EQ(pdfs.size(), 1);
  // The PDF is named after the cheque's date, 12 December 2026, written year first.
  EXPECT_TRUE(pdfs[0].startsWith(QStringLiteral("Chèque Ondrevo 2026-12-12")));
  EXPECT_TRUE(h.prompts.texts().last().contains(pdfs[0]));
  // After printing, the number advances from 0001234 to 1235, and the leading zeros are dropped.
  EXPECT_EQ(window.findChild<AccountBand *>()->chequeNumberText(), QStringLiteral("1235"));
  EXPECT_TRUE(h.sounds.played.contains(Sound::Son005) || h.sounds.played.contains(Sound::Son006));

  window.findChild<JournalCommands *>()->exportJournalToCsv();
  const QString csv =
      TextCodec::decode(TempHome::readFile(folders.desktop + QStringLiteral("/JournalCA2.csv")));
  EXPECT_TRUE(csv.contains(QStringLiteral("Jean Dupont")));
  EXPECT_TRUE(csv.endsWith(QStringLiteral("\r\n")));
  window.close();

  // Crédit Agricole formats share the journal code "CA".
  const QString journal = TextCodec::decode(TempHome::readFile(folders.inUser(QStringLiteral("J_CA2.TXT"))));
  EXPECT_TRUE(journal.contains(QStringLiteral("Chèque n° 0001234\r\n")));
  EXPECT_TRUE(journal.contains(QStringLiteral("Bénéficiaire : Jean Dupont\r\n")));
  EXPECT_TRUE(journal.contains(QStringLiteral("Somme en euros : 1234,56\r\n")));
  const SettingsStore store(folders.settingsFile());
  // The advanced number is stored twice: under the account's own key and under the current-number
  // key.
  EXPECT_EQ(store.readString(QStringLiteral("CHOIX BANQUE"), QStringLiteral("Cheque2CreditAgricole_")),
            QStringLiteral("1235"));
  EXPECT_EQ(store.readString(QStringLiteral("CHOIX BANQUE"), QStringLiteral("NumChqEnCours")),
            QStringLiteral("1235"));
}

TEST(ChequeRoad, AJournalThatCannotBeWrittenLeavesTheNumber) {
  WindowHarness h(
      "[CHOIX BANQUE]\r\nBanque=4\r\nCompte=1\r\nCompte1BNP=FR761234567\r\nCheque1BNP=77\r\n"
      "NumCptEnCours=FR761234567\r\nNumChqEnCours=77\r\n[SHOW]\r\nJournal=1\r\n");
  // A folder sits where the journal file goes, so the journal cannot be written.
  QDir().mkpath(h.folders().inUser(QStringLiteral("J_BABNP1.TXT")));  // a folder where the journal should be
  h.fill(QStringLiteral("12"), QStringLiteral("Dupont"));
  h.window->findChild<PrintCommands *>()->printCheque();
  // Because the journal failed, the number stays at 77 and the prompt names the blocked file.
  EXPECT_EQ(h.window->findChild<AccountBand *>()->chequeNumberText(), QStringLiteral("77"));
  EXPECT_TRUE(h.prompts.texts().join(u'\n').contains(QStringLiteral("J_BABNP1.TXT")));
  EXPECT_FALSE(h.prompts.texts().contains(QString()));  // one message, never an empty second one
}

}  // namespace
