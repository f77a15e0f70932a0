/*
 * Drives the main window through printing one cheque with fake prompts, sounds and shell and a
 * fixed clock. It then checks what is left behind: a PDF on the desktop, the journal, the CSV
 * export and the advanced number in the settings. A second case puts a folder where the journal
 * file goes and expects the number to stay and a message to name the file.
 */
#include "settings/SettingsStore.h"
#include "settings/TextCodec.h"
#include "support/Fakes.h"
#include "support/TempHome.h"
#include "ui/AccountBand.h"
#include "ui/ChequeFacePanel.h"
#include "ui/ClickableLabel.h"
#include "ui/FieldEdit.h"
#include "ui/MainWindow.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

namespace {

// The road of one cheque through the window, with no printer installed:
// validate, print (to a PDF on the desktop), journal, number advance, close.
TEST(ChequeRoad, PrintWritesThePdfTheJournalAndAdvancesTheNumber) {
  TempHome home;
  FakePrompts prompts;
  FakeSounds sounds;
  FakeShell shell;
  // The PDF name is checked below against this date, 2026-12-12.
  FixedClock clock{QDateTime(QDate(2026, 12, 12), QTime(10, 30, 5))};
  const Folders f = home.folders();
  // Settings select Banque=23 and Compte=2, and the window is expected to show that account's
  // current cheque, 0001234.
  TempHome::writeFile(f.settingsFile(),
                      "[CHOIX BANQUE]\r\nBanque=23\r\nCompte=2\r\nCompte2CreditAgricole_=FR761234567\r\n"
                      "Cheque2CreditAgricole_=0001234\r\nNumCptEnCours=FR761234567\r\nNumChqEnCours=0001234\r\n"
                      "[SHOW]\r\nJournal=1\r\n");
  for (const char *name : {"Serie_Auto.txt", "Entete.rtf", "Notes.txt"}) {
    TempHome::writeFile(f.common + u'/' + QLatin1String(name), "x");
  }
  MainWindowServices services{f, &prompts, &sounds, &shell, &clock};
  services.farewellMilliseconds = 0;
  {
    TForm1 window(services);
    window.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(window.accountBand()->RbPanelNumeroChq->text(), QStringLiteral("0001234"));
    FieldEdit *amount = window.face()->EditSaisieSomme;
    amount->setFocus();
    QTest::mouseClick(window.face()->GommeEditSaisieSomme, Qt::LeftButton);
    QTest::keyClicks(amount, QStringLiteral("1234,56"));
    QTest::keyClicks(window.face()->EditBeneficiaire, QStringLiteral("Jean Dupont"));
    // Return in the amount field validates the entry; the print button must be visible afterwards.
    QTest::keyClick(amount, Qt::Key_Return);
    ASSERT_TRUE(window.face()->btnPrint->isVisible());

    window.PrintChequeCondition();

    const QStringList pdfs = QDir(f.desktop).entryList({QStringLiteral("*.pdf")});
    ASSERT_EQ(pdfs.size(), 1);
    // The name starts with the FixedClock's date, and the last prompt must mention that file.
    EXPECT_TRUE(pdfs[0].startsWith(QStringLiteral("Chèque Ondrevo 2026-12-12")));
    EXPECT_TRUE(prompts.texts().last().contains(pdfs[0]));
    // The number goes from 0001234 to 1235; the expected text has no leading zeros.
    EXPECT_EQ(window.accountBand()->RbPanelNumeroChq->text(), QStringLiteral("1235"));
    // Either of the two sounds is accepted.
    EXPECT_TRUE(sounds.played.contains(Sound::Son005) || sounds.played.contains(Sound::Son006));

    window.ExportCsvClick();
    // Decoded with TextCodec; the export must contain the payee and end with CRLF.
    const QString csv = TextCodec::decode(TempHome::readFile(f.desktop + QStringLiteral("/JournalCA2.csv")));
    EXPECT_TRUE(csv.contains(QStringLiteral("Jean Dupont")));
    EXPECT_TRUE(csv.endsWith(QStringLiteral("\r\n")));
    window.close();
  }
  // Crédit Agricole formats share the journal code "CA".
  const QString journal = TextCodec::decode(TempHome::readFile(f.inUser(QStringLiteral("J_CA2.TXT"))));
  // Each journal line ends in CRLF, and the number is written as it stood before advancing,
  // 0001234.
  EXPECT_TRUE(journal.contains(QStringLiteral("Chèque n° 0001234\r\n")));
  EXPECT_TRUE(journal.contains(QStringLiteral("Bénéficiaire : Jean Dupont\r\n")));
  EXPECT_TRUE(journal.contains(QStringLiteral("Somme en euros : 1234,56\r\n")));
  const SettingsStore store(f.settingsFile());
  // Both the per-account key and NumChqEnCours must hold the advanced number.
  EXPECT_EQ(store.readString(QStringLiteral("CHOIX BANQUE"), QStringLiteral("Cheque2CreditAgricole_")),
            QStringLiteral("1235"));
  EXPECT_EQ(store.readString(QStringLiteral("CHOIX BANQUE"), QStringLiteral("NumChqEnCours")), QStringLiteral("1235"));
}

TEST(ChequeRoad, AJournalThatCannotBeWrittenLeavesTheNumber) {
  TempHome home;
  FakePrompts prompts;
  FakeSounds sounds;
  FakeShell shell;
  FixedClock clock{QDateTime(QDate(2026, 12, 12), QTime(10, 30, 5))};
  const Folders f = home.folders();
  TempHome::writeFile(f.settingsFile(),
                      "[CHOIX BANQUE]\r\nBanque=4\r\nCompte=1\r\nCompte1BNP=FR761234567\r\nCheque1BNP=77\r\n"
                      "NumCptEnCours=FR761234567\r\nNumChqEnCours=77\r\n[SHOW]\r\nJournal=1\r\n");
  // A directory at the journal's path makes the journal write fail.
  QDir().mkpath(f.inUser(QStringLiteral("J_BABNP1.TXT")));  // a folder where the journal should be
  MainWindowServices services{f, &prompts, &sounds, &shell, &clock};
  services.farewellMilliseconds = 0;
  TForm1 window(services);
  window.show();
  QCoreApplication::processEvents();
  QTest::mouseClick(window.face()->GommeEditSaisieSomme, Qt::LeftButton);
  QTest::keyClicks(window.face()->EditSaisieSomme, QStringLiteral("12"));
  window.face()->EditBeneficiaire->setText(QStringLiteral("Dupont"));
  QTest::keyClick(window.face()->EditSaisieSomme, Qt::Key_Return);
  window.PrintChequeCondition();
  // The number stays at 77 when the journal cannot be written.
  EXPECT_EQ(window.accountBand()->RbPanelNumeroChq->text(), QStringLiteral("77"));
  // Prompts are joined so that any one of them may carry the file name.
  EXPECT_TRUE(prompts.texts().join(u'\n').contains(QStringLiteral("J_BABNP1.TXT")));
  window.close();
}

}  // namespace
