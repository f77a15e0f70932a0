/*
 * Tests JournalCommands built only on an account band, a menu and the options pages, not on a
 * whole main window. The tests check the menu entries it adds, the cheque number it shows, and
 * that the single-journal checkbox writes to the settings. The JournalAlone fixture writes the
 * given INI text into a temporary home, loads it into AppSettings and sets the starting format
 * from Banque. Only after that does it build the commands.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QMenu>

#include "FakeServices.h"
#include "formats/FormatSelection.h"
#include "settings/AppSettings.h"
#include "settings/SettingsStore.h"
#include "support/Fakes.h"
#include "support/TempHome.h"
#include "ui/journal/AccountBand.h"
#include "ui/main/JournalCommands.h"
#include "ui/main/OptionsPanel.h"

namespace {

// The journal's commands built alone on a band, a menu and the pages.
struct JournalAlone : FakeServices {
  AppSettings settings;
  FormatSelector formats;
  // The window is declared after settings and formats, so it is destroyed first; its children
  // (band, menu, pages and the commands) go with it while the settings still exist.
  QWidget window;
  AccountBand *band = new AccountBand(&window);
  QMenu *menu = new QMenu(&window);
  OptionsPanel *pages = new OptionsPanel(&window);
  JournalCommands *journal = nullptr;

  explicit JournalAlone(const QByteArray &ini) {
    TempHome::writeFile(home.folders().settingsFile(), ini);
    settings.readAll(SettingsStore(home.folders().settingsFile()));
    formats.readStartCode(settings.integer(Key::Banque));
    const MainWindowServices services = fakeServices();
    // Built last, so the settings and format read just above are already loaded.
    journal = new JournalCommands(settings, services, formats, {band, menu, pages}, &window);
  }
};

TEST(JournalCommands, BuiltAloneItAddsItsEntriesAndShowsTheAccount) {
  JournalAlone h(
      "[CHOIX BANQUE]\r\nBanque=4\r\nCompte=1\r\nCompte1BNP=FR761234567\r\nCheque1BNP=77\r\n"
      "NumCptEnCours=FR761234567\r\nNumChqEnCours=77\r\n[SHOW]\r\nJournal=1\r\n");
  QStringList entries;
  for (const QAction *action : h.menu->actions()) entries.append(action->text());
  // The first action has no text, so an empty string leads the list.
  EXPECT_EQ(entries, (QStringList{QString(), QStringLiteral("Numéros de comptes et de chèques..."),
                                  QStringLiteral("Journal des écritures"),
                                  QStringLiteral("Exporter Journal des Écritures en CSV")}));
  EXPECT_EQ(h.journal->band(), h.band);
  h.journal->showAccounts();
  EXPECT_EQ(h.band->chequeNumberText(), QStringLiteral("77"));
  EXPECT_EQ(h.band->findChild<QLabel *>(QStringLiteral("LabelActivationU"))->text(),
            QStringLiteral("Journal activé"));
}

// The control page, made after the commands, takes the single-journal switch.
TEST(JournalCommands, TheControlPageWhenMadeHoldsTheSingleJournalSwitch) {
  // Both stored values are tried, so a checkbox stuck in one state would fail.
  for (const bool stored : {false, true}) {
    JournalAlone h(stored ? "[SHOW]\r\nJournalUnique=1\r\n" : "[SHOW]\r\nJournalUnique=0\r\n");
    EXPECT_FALSE(h.pages->isMade(OptionsPage::Control));
    // Asking for the page makes it; its checkbox then shows the stored value.
    QCheckBox *single = h.pages->control()->findChild<QCheckBox *>(QStringLiteral("CheckBoxJournalUnique"));
    ASSERT_NE(single, nullptr);
    EXPECT_EQ(single->isChecked(), stored);
    single->setChecked(!stored);
    EXPECT_EQ(h.settings.boolean(Key::JournalUnique), !stored);
  }
}

}  // namespace
