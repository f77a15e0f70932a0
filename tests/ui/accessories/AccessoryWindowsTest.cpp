/*
 * Tests the restore window, its drop zone and the launcher window against a temporary home.
 * Prompts are fakes answered in advance, the shell records what it opens, and a FixedClock is
 * stepped by hand. The fixture writes files into the user folder and finds children by objectName,
 * reporting any name it cannot find. Restore cases cover which .bak files are listed, the blinking
 * lamp, refusals of outside drops and of non-settings files, renaming, deleting and a read-only
 * viewing copy. The launcher case checks what is written at once and what is written only on
 * close.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include "settings/SettingsStore.h"
#include "support/Fakes.h"
#include "support/TempHome.h"
#include "ui/accessories/BackupDropZone.h"
#include "ui/accessories/LauncherWindow.h"
#include "ui/accessories/RestoreWindow.h"

namespace {

// A minimal settings body; restoring it must set Lieu to Rouen.
const QByteArray kBackup = "[SAISIE LIEU]\r\nLieu=Rouen\r\n";

struct Windows : ::testing::Test {
  TempHome home;
  Folders folders = home.folders();
  FakePrompts prompts;
  FakeSounds sounds;
  FakeShell shell;
  // Time moves only through clock.advance, so the lamp's blink can be stepped to the millisecond.
  FixedClock clock{QDateTime(QDate(2026, 12, 12), QTime(10, 30))};

  void write(const QString &name, const QByteArray &bytes) const {
    TempHome::writeFile(folders.inUser(name), bytes);
  }
  template <typename T>
  static T *child(QWidget *window, const char *name) {
    // EXPECT rather than ASSERT, since gtest's ASSERT cannot be used in a function that returns a
    // value; the failure message carries the name.
    T *found = window->findChild<T *>(QString::fromLatin1(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
  }
  // Item texts in list order.
  static QStringList rows(const QListWidget *list) {
    QStringList names;
    for (int i = 0; i < list->count(); ++i) names.append(list->item(i)->text());
    return names;
  }
};

TEST_F(Windows, RestoreWindowListsBackupsAndShowsTheRestoredOne) {
  // Settings naming Tesmar2.bak as the file currently restored.
  write(QStringLiteral("Tesmar.ini"), "[SHOW]\r\nBakIni=Tesmar2.bak\r\n");
  write(QStringLiteral("Tesmar2.bak"), kBackup);
  write(QStringLiteral("Tesmar1.bak"), kBackup);
  // Tesmar3.old and Notes.txt must be left out; only .bak files are listed, sorted by name.
  write(QStringLiteral("Tesmar3.old"), kBackup);
  write(QStringLiteral("Notes.txt"), "x");
  RestoreWindow window(folders, prompts, shell, clock);
  EXPECT_EQ(rows(child<QListWidget>(&window, "FileListBox")),
            (QStringList{QStringLiteral("Tesmar1.bak"), QStringLiteral("Tesmar2.bak")}));
  EXPECT_EQ(child<QLabel>(&window, "LabelBakIni")->text(),
            QStringLiteral("Fichier restauré en cours : Tesmar2.bak"));
  window.show();
  QLabel *lamp = child<QLabel>(&window, "ShapeLamp");
  EXPECT_TRUE(lamp->isVisible());
  // It blinks, a quarter of a second lit and a quarter out.
  const QString lit = lamp->styleSheet();
  // At 249 ms the lamp is still lit, at 250 ms it changes, and 250 ms later it is lit again.
  clock.advance(249);
  EXPECT_EQ(lamp->styleSheet(), lit);
  clock.advance(1);
  const QString out = lamp->styleSheet();
  EXPECT_NE(out, lit);
  clock.advance(250);
  EXPECT_EQ(lamp->styleSheet(), lit);

  write(QStringLiteral("Tesmar.ini"), "[SHOW]\r\n");
  // A second window over settings without BakIni shows the unassigned label and keeps its lamp
  // hidden.
  RestoreWindow unnamed(folders, prompts, shell, clock);
  unnamed.show();
  EXPECT_EQ(child<QLabel>(&unnamed, "LabelBakIni")->text(),
            QStringLiteral("Fichier restauré en cours :  < Non affecté>"));
  EXPECT_FALSE(child<QLabel>(&unnamed, "ShapeLamp")->isVisible());
  // The clock holds a single pending timer, so the second window armed none.
  EXPECT_EQ(clock.pending(), 1);  // the first window's lamp alone
}

TEST_F(Windows, RestoreZoneRefusesWhatComesFromOutsideItsList) {
  write(QStringLiteral("Tesmar1.bak"), kBackup);
  RestoreWindow window(folders, prompts, shell, clock);
  QMimeData outside;
  // The file lies in the user folder, but it arrives as an outside drag rather than from the list,
  // so entering must be refused.
  outside.setUrls({QUrl::fromLocalFile(folders.inUser(QStringLiteral("Tesmar1.bak")))});
  QDragEnterEvent enter(QPoint(2, 2), Qt::CopyAction, &outside, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(child<BackupDropZone>(&window, "EditDropZone"), &enter);
  EXPECT_FALSE(enter.isAccepted());
  // A drop sent anyway must leave the zone empty and validation disabled.
  QDropEvent drop(QPointF(2, 2), Qt::CopyAction, &outside, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(child<BackupDropZone>(&window, "EditDropZone"), &drop);
  EXPECT_TRUE(child<BackupDropZone>(&window, "EditDropZone")->path().isEmpty());
  EXPECT_FALSE(child<QPushButton>(&window, "BtnValidRestauration")->isEnabled());
}

TEST_F(Windows, RestoreWithoutDraggingReplacesTheSettingsAfterTheQuestion) {
  write(QStringLiteral("Tesmar.ini"), "[SAISIE LIEU]\r\nLieu=Paris\r\n");
  write(QStringLiteral("Tesmar1.bak"), kBackup);
  // Tesmar2.bak holds text that is not a settings file.
  write(QStringLiteral("Tesmar2.bak"), "Pas des réglages\r\n");
  RestoreWindow window(folders, prompts, shell, clock);
  window.show();
  auto *validate = child<QPushButton>(&window, "BtnValidRestauration");

  // A backup that is not a settings file: refused, nothing replaced.
  child<QListWidget>(&window, "FileListBox")->setCurrentRow(1);
  // Choosing row 1 puts its file in the zone and enables validation.
  QTest::mouseClick(child<QPushButton>(&window, "BtnChoisir"), Qt::LeftButton);
  ASSERT_TRUE(validate->isEnabled());
  // Even with Yes ready, the non-settings file is refused with an error prompt, and the settings
  // bytes stay as written.
  prompts.answers = {PromptAnswer::Yes};
  QTest::mouseClick(validate, Qt::LeftButton);
  EXPECT_TRUE(window.restoredBackup().isEmpty());
  EXPECT_EQ(TempHome::readFile(folders.settingsFile()), "[SAISIE LIEU]\r\nLieu=Paris\r\n");
  EXPECT_EQ(prompts.shown.constLast().icon, PromptIcon::Error);

  // Answering No leaves everything; Yes restores.
  child<QListWidget>(&window, "FileListBox")->setCurrentRow(0);
  // chooseSelected does directly what the button click did above; the zone must hold the full path
  // of Tesmar1.bak.
  window.chooseSelected();
  EXPECT_EQ(child<BackupDropZone>(&window, "EditDropZone")->path(),
            folders.inUser(QStringLiteral("Tesmar1.bak")));
  // No leaves restoredBackup empty; the following Yes restores and accepts the dialog.
  prompts.answers = {PromptAnswer::No};
  QTest::mouseClick(validate, Qt::LeftButton);
  EXPECT_TRUE(window.restoredBackup().isEmpty());
  prompts.answers = {PromptAnswer::Yes};
  QTest::mouseClick(validate, Qt::LeftButton);
  EXPECT_EQ(window.restoredBackup(), QStringLiteral("Tesmar1.bak"));
  EXPECT_EQ(window.result(), QDialog::Accepted);
  const SettingsStore store(folders.settingsFile());
  EXPECT_EQ(store.readString(QStringLiteral("SAISIE LIEU"), QStringLiteral("Lieu")), QStringLiteral("Rouen"));
  // BakIni now names the restored file, and the backup itself is left in place with the same
  // bytes.
  EXPECT_EQ(store.readString(QStringLiteral("SHOW"), QStringLiteral("BakIni")),
            QStringLiteral("Tesmar1.bak"));
  EXPECT_EQ(TempHome::readFile(folders.inUser(QStringLiteral("Tesmar1.bak"))), kBackup);
}

TEST_F(Windows, RestoreWindowRenamesDeletesAndShowsACopyReadOnly) {
  write(QStringLiteral("Tesmar1.bak"), kBackup);
  write(QStringLiteral("Tesmar2.bak"), kBackup);
  RestoreWindow window(folders, prompts, shell, clock);
  child<QListWidget>(&window, "FileListBox")->setCurrentRow(0);
  window.chooseSelected();
  // The shell must open a copy: another path, the same bytes, and no write permission for owner,
  // group or others.
  QTest::mouseClick(child<QPushButton>(&window, "LinkLecture"), Qt::LeftButton);
  ASSERT_EQ(shell.opened.size(), 1);
  EXPECT_FALSE(QFileInfo(shell.opened[0]).permissions() &
               (QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther));
  EXPECT_EQ(TempHome::readFile(shell.opened[0]), kBackup);
  EXPECT_NE(shell.opened[0], folders.inUser(QStringLiteral("Tesmar1.bak")));

  // One input per rename attempt, in order. The first name clashes with Tesmar2.bak and gets an
  // error prompt; the second renames Tesmar1.bak.
  prompts.inputs = {QStringLiteral("Tesmar2.bak"), QStringLiteral("Avant vacances.bak")};
  child<QAction>(&window, "ItemRenommer")->trigger();  // refused: the name is taken
  EXPECT_EQ(prompts.shown.constLast().icon, PromptIcon::Error);
  child<QAction>(&window, "ItemRenommer")->trigger();
  // The list is re-sorted by name, so Avant vacances.bak comes first.
  EXPECT_EQ(rows(child<QListWidget>(&window, "FileListBox")),
            (QStringList{QStringLiteral("Avant vacances.bak"), QStringLiteral("Tesmar2.bak")}));
  EXPECT_TRUE(
      child<BackupDropZone>(&window, "EditDropZone")->path().isEmpty());  // the renamed file left the zone

  child<QListWidget>(&window, "FileListBox")->setCurrentRow(1);
  // Yes confirms deleting row 1, Tesmar2.bak, which must also be gone from disk.
  prompts.answers = {PromptAnswer::Yes};
  child<QAction>(&window, "ItemSupprimer")->trigger();
  EXPECT_EQ(rows(child<QListWidget>(&window, "FileListBox")),
            QStringList{QStringLiteral("Avant vacances.bak")});
  EXPECT_FALSE(QFileInfo::exists(folders.inUser(QStringLiteral("Tesmar2.bak"))));
}

TEST_F(Windows, LauncherWindowWritesOnCloseAndErasesAPathAtOnce) {
  // Program 1 has a path and a name; program 2 has a path only.
  write(QStringLiteral("Tesmar.ini"),
        "[PATH]\r\nProgr1=/usr/bin/un\r\nProgr1Name=Un\r\nProgr2=/usr/bin/deux\r\n");
  {
    LauncherWindow window(folders.settingsFile(), prompts, sounds, false);
    QList<std::pair<int, QString>> names;
    QObject::connect(&window, &LauncherWindow::nameChanged, [&](int n, const QString &name) {
      names.append({n, name});
    });
    EXPECT_EQ(child<QLabel>(&window, "LabelChemin1")->text(), QStringLiteral("/usr/bin/un"));
    EXPECT_EQ(child<QLineEdit>(&window, "EditProgrName1")->text(), QStringLiteral("Un"));

    prompts.answers = {PromptAnswer::Yes};
    // After Yes, erasing path 2 must remove the key from the file while the window is still open,
    // and play Son003 once.
    QTest::mouseClick(child<QToolButton>(&window, "GommeProgr2"), Qt::LeftButton);
    EXPECT_FALSE(
        SettingsStore(folders.settingsFile()).keyExists(QStringLiteral("PATH"), QStringLiteral("Progr2")));
    EXPECT_EQ(sounds.played, QList<Sound>{Sound::Son003});

    // Clearing name 1 is later reported through nameChanged as (1, empty), yet after close the
    // file still reads Progr1Name=Un.
    QTest::mouseClick(child<QToolButton>(&window, "GommeProgrName1"), Qt::LeftButton);
    // The chooser is replaced so that no dialog opens. The path it returns contains a space, a
    // leading dash and quotes, and must be stored unchanged.
    window.setFileChooser([this](QWidget *, const QString &) -> QString {
      return home.path() + QStringLiteral("/progs/-x \"y\"");
    });
    QTest::mouseClick(child<QPushButton>(&window, "BtnChemin2"), Qt::LeftButton);
    EXPECT_EQ(prompts.shown.constLast().text,
              QStringLiteral("Le chemin de ce second programme à lancer est enregistré."));
    child<QLineEdit>(&window, "EditProgrName2")->setText(QStringLiteral("Tableur"));
    // By the time Escape has closed the window, nameChanged must have reported both rows in order.
    QTest::keyClick(&window, Qt::Key_Escape);
    EXPECT_EQ(names, (QList<std::pair<int, QString>>{{1, QString()}, {2, QStringLiteral("Tableur")}}));
  }
  // Read after the window has been destroyed at the end of its scope, so anything written on close
  // is there.
  const SettingsStore store(folders.settingsFile());
  EXPECT_EQ(store.readString(QStringLiteral("PATH"), QStringLiteral("Progr1Name")), QStringLiteral("Un"));
  EXPECT_EQ(store.readString(QStringLiteral("PATH"), QStringLiteral("Progr2")),
            home.path() + QStringLiteral("/progs/-x \"y\""));
  EXPECT_EQ(store.readString(QStringLiteral("PATH"), QStringLiteral("Progr2Name")),
            QStringLiteral("Tableur"));
}

}  // namespace
