/*
 * Checks AccessoryCommands inside a full main window from WindowHarness. It covers the place of
 * the info and help buttons and their key shortcuts, and help pages opened through the fake shell
 * or reported as missing. It also covers the launch buttons, and the backup and restore of the
 * settings file with the restart each one asks for. Prompts are answered from the harness's queued
 * answers. Results are read back through a new SettingsStore on the file, so they show what
 * reached the disk.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QListWidget>
#include <QMenu>
#include <QTimer>
#include <QToolBar>

#include "WindowHarness.h"
#include "settings/SettingsStore.h"
#include "ui/accessories/RestoreWindow.h"
#include "ui/main/AccessoryCommands.h"

namespace {

QString place(const QString &settingsFile) {
  // Reads key Lieu of section SAISIE LIEU through a fresh store, so the value is what was written,
  // not what the window holds in memory.
  return SettingsStore(settingsFile).readString(QStringLiteral("SAISIE LIEU"), QStringLiteral("Lieu"));
}

TEST(AccessoryCommandsTest, InfoAndHelpAreTheLastToolButtonsAndOpenAtThePointerByKey) {
  WindowHarness h;
  QList<QToolButton *> buttons;
  for (QAction *action : h.window->findChild<QToolBar *>(QStringLiteral("ToolBar"))->actions()) {
    if (auto *button = qobject_cast<QToolButton *>(
            h.window->findChild<QToolBar *>(QStringLiteral("ToolBar"))->widgetForAction(action)))
      buttons.append(button);
  }
  // At least two, since the full window has other buttons before them; info and help must be the
  // last two.
  ASSERT_GE(buttons.size(), 2);
  EXPECT_EQ(buttons.constLast()->objectName(), QStringLiteral("btnAide"));
  EXPECT_FALSE(buttons.constLast()->icon().isNull());
  EXPECT_EQ(buttons[buttons.size() - 2]->objectName(), QStringLiteral("btnInfos"));

  AccessoryCommands *commands = h.window->findChild<AccessoryCommands *>();
  QTest::keyClick(h.field(), Qt::Key_A, Qt::ControlModifier);
  EXPECT_TRUE(commands->helpMenu()->isVisible());
  commands->helpMenu()->hide();
  QTest::keyClick(h.field(), Qt::Key_I, Qt::ControlModifier | Qt::AltModifier);
  EXPECT_TRUE(commands->infoMenu()->isVisible());
  commands->infoMenu()->hide();
}

TEST(AccessoryCommandsTest, HelpEntriesAndF1OpenThePagesOrNameTheMissingOne) {
  WindowHarness h;
  // Only Faq.html exists, so F1 opens it through the fake shell while the Principe entry can only
  // name the missing file.
  TempHome::writeFile(h.folders().html(QStringLiteral("Faq.html")), "<html/>");
  QTest::keyClick(h.field(), Qt::Key_F1);
  EXPECT_EQ(h.shell.opened, QStringList{h.folders().html(QStringLiteral("Faq.html"))});
  h.window->findChild<QAction *>(QStringLiteral("PrincipeFonctionnement"))->trigger();
  EXPECT_EQ(h.prompts.texts().constLast(),
            QStringLiteral("Dans le dossier \"Html\" manque le fichier \"Principe.html\" !"));
}

TEST(AccessoryCommandsTest, LaunchButtonsTellWhatIsMissingAndShowTheirNames) {
  // Only program 2 is given a name, so program 1 keeps its default tool tip.
  WindowHarness h("[PATH]\r\nProgr2Name=Tableur\r\n");
  auto *first = h.window->findChild<QToolButton *>(QStringLiteral("BtnLance1"));
  auto *second = h.window->findChild<QToolButton *>(QStringLiteral("BtnLance2"));
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(first->toolTip(), QStringLiteral("Lancement direct du programme n°1"));
  EXPECT_EQ(second->toolTip(), QStringLiteral("Tableur"));
  // Entering the button plays Son009.
  QEvent enter(QEvent::Enter);
  QCoreApplication::sendEvent(second, &enter);
  EXPECT_EQ(h.sounds.played.constLast(), Sound::Son009);
  // Program 1 has no path, so the click ends in a prompt and nothing is started.
  QTest::mouseClick(first, Qt::LeftButton);
  EXPECT_TRUE(h.prompts.texts().constLast().startsWith(QStringLiteral("   AUCUN CHEMIN N°1")));
  EXPECT_TRUE(h.shell.started.isEmpty());
}

// A backup answered "No" (not restarted yet): the window closes as usual,
// writing what was changed, and asks for a restart; the backup after it holds
// the change.
TEST(AccessoryCommandsTest, BackupRestartsFirstThenCopiesTheWrittenSettings) {
  WindowHarness h;
  FaceWidgets(h.face()).placeEdit->setText(QStringLiteral("Honfleur"));
  // The place is changed both on the face and in the settings, so the closing save has something
  // new to write.
  h.window->settings().setText(Key::Lieu, QStringLiteral("Honfleur"));
  // No means not restarted yet: the window closes with its normal save and a restart is requested,
  // but no backup file is made.
  h.prompts.answers = {PromptAnswer::No};
  h.window->findChild<AccessoryCommands *>()->backUpSettings();
  EXPECT_FALSE(h.window->isVisible());
  EXPECT_TRUE(h.restart.requested());
  EXPECT_FALSE(h.restart.skipsClosingSave());
  EXPECT_EQ(place(h.settingsFile()), QStringLiteral("Honfleur"));
  EXPECT_FALSE(QFileInfo::exists(h.folders().inUser(QStringLiteral("Tesmar1.bak"))));

  // A new window over the same services reads the file that was just written, so the backup taken
  // after Yes equals it byte for byte.
  h.window = std::make_unique<MainWindow>(h.services());
  h.window->show();
  h.prompts.answers = {PromptAnswer::Yes};
  h.window->findChild<AccessoryCommands *>()->backUpSettings();
  EXPECT_EQ(TempHome::readFile(h.folders().inUser(QStringLiteral("Tesmar1.bak"))),
            TempHome::readFile(h.settingsFile()));
  EXPECT_EQ(place(h.folders().inUser(QStringLiteral("Tesmar1.bak"))), QStringLiteral("Honfleur"));
}

// A restore ends the program without its closing save: the restored file
// keeps the backup's values.
TEST(AccessoryCommandsTest, RestoreEndsWithoutOverwritingTheRestoredFile) {
  // The file says Paris, the backup Rouen and the window's settings Honfleur, so the outcome shows
  // which one wins.
  WindowHarness h("[SAISIE LIEU]\r\nLieu=Paris\r\n");
  TempHome::writeFile(h.folders().inUser(QStringLiteral("Tesmar1.bak")), "[SAISIE LIEU]\r\nLieu=Rouen\r\n");
  h.window->settings().setText(Key::Lieu, QStringLiteral("Honfleur"));
  h.prompts.answers = {PromptAnswer::Yes};
  // The zero-delay timer runs inside the restore window's modal loop, since triggering the entry
  // blocks until it closes; there it picks row 0 and validates.
  QTimer::singleShot(0, [] {
    auto *restore = qobject_cast<RestoreWindow *>(QApplication::activeModalWidget());
    ASSERT_NE(restore, nullptr);
    restore->findChild<QListWidget *>(QStringLiteral("FileListBox"))->setCurrentRow(0);
    restore->chooseSelected();
    QTest::mouseClick(restore->findChild<QPushButton *>(QStringLiteral("BtnValidRestauration")),
                      Qt::LeftButton);
  });
  h.window->findChild<QAction *>(QStringLiteral("ItemRestaurationINI"))->trigger();
  EXPECT_FALSE(h.window->isVisible());
  // Skipping the closing save keeps Honfleur off the disk, so the file keeps Rouen and records
  // which backup was used.
  EXPECT_TRUE(h.restart.skipsClosingSave());
  EXPECT_EQ(place(h.settingsFile()), QStringLiteral("Rouen"));
  EXPECT_EQ(SettingsStore(h.settingsFile()).readString(QStringLiteral("SHOW"), QStringLiteral("BakIni")),
            QStringLiteral("Tesmar1.bak"));

  h.window = std::make_unique<MainWindow>(h.services());
  // A fresh window built from the restored file shows Rouen on the face.
  EXPECT_EQ(FaceWidgets(h.face()).placeEdit->text(), QStringLiteral("Rouen"));
}

}  // namespace
