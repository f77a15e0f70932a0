/*
 * Tests the main window's start and close. The cases are: the first run creating the user folder
 * and its files, settings read at start and written back with foreign lines kept, broken or
 * non-file settings falling back to defaults, leftover removal, an unwritable user folder, F1 and
 * Escape, and the fold-out panel's heights. Each test builds a WindowHarness with NoWindow and
 * constructs its own MainWindow from the harness's services. It is often built in an inner scope,
 * so the window is destroyed before the written files are read back.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

#include "WindowHarness.h"
#include "settings/TextCodec.h"
#include "ui/main/FoldOutPanel.h"
#include "ui/main/OptionsPanel.h"

namespace {

TEST(MainWindow, FirstStartMakesTheFolderCopiesTheFilesAndClosingWritesEveryKey) {
  WindowHarness h(WindowHarness::NoWindow{});
  {
    MainWindow window(h.services());
    // The height is already collapsed and the user folder already exists right after construction,
    // before show(); the first-run files are checked only once the window is shown.
    EXPECT_EQ(window.height(), FoldOutPanel::CollapsedHeight);
    EXPECT_EQ(window.windowTitle(),
              QStringLiteral("Ondrevo %1 - Impression de chèques").arg(QStringLiteral(ONDREVO_VERSION)));
    EXPECT_TRUE(QFileInfo(h.home.folders().user).isDir());
    window.show();
    QCoreApplication::processEvents();
    EXPECT_TRUE(window.interfaceReady());
    for (const QString &name : firstRunFiles()) EXPECT_TRUE(QFileInfo::exists(h.home.folders().inUser(name)));
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

    // Ctrl+Q hides the window. The farewell notice and the single Son010 sound checked below both
    // come from this close.
    QTest::keyClick(&window, Qt::Key_Q, Qt::ControlModifier);
    EXPECT_FALSE(window.isVisible());
  }
  ASSERT_FALSE(h.prompts.shown.isEmpty());
  const FakePrompts::Shown farewell = h.prompts.shown.last();
  EXPECT_EQ(farewell.kind, QStringLiteral("notice"));
  EXPECT_EQ(farewell.title, QStringLiteral("Fermeture d'Ondrevo..."));
  EXPECT_EQ(farewell.text, QStringLiteral("             Gestion base de données d'Ondrevo\r\n\r\n"
                                          "Veuillez patienter quelques secondes, fermeture en cours..."));
  EXPECT_EQ(h.sounds.played, QList<Sound>{Sound::Son010});

  const QByteArray bytes = TempHome::readFile(h.settingsFile());
  EXPECT_TRUE(bytes.contains("AngleTOString=CH\xC8QUE ANNUL\xC9\r\n"));
  EXPECT_TRUE(bytes.contains("[Form1]\r\nLeft="));
  EXPECT_FALSE(bytes.contains("\n\n"));  // CR LF only
  const SettingsStore store(h.settingsFile());
  // Every key in AppSettings::closingOrder must be present in the file after a close, found by its
  // definition's section and name.
  for (const Key key : AppSettings::closingOrder()) {
    const SettingDef &def = AppSettings::definition(key);
    EXPECT_TRUE(store.keyExists(QString::fromUtf16(def.section), QString::fromUtf16(def.name)));
  }
}

// What killed writes left in the folders the program writes goes at start;
// nothing else there is touched.
TEST(MainWindow, TheStartRemovesLeftoversOfKilledWrites) {
  WindowHarness h(WindowHarness::NoWindow{});
  const Folders folders = h.home.folders();
  QStringList leftovers;
  QStringList kept;
  // The same pair is placed in the user, desktop and temp folders. Only names ending in the suffix
  // pattern of the first entry count as leftovers; the second name, with a different suffix, must
  // survive.
  for (const QString &folder : {folders.user, folders.desktop, folders.temp}) {
    QDir().mkpath(folder);
    leftovers << folder + QStringLiteral("/.Tesmar.ini.ondrevo-0a1b2c3d");
    kept << folder + QStringLiteral("/.Tesmar.ini.abc123");
  }
  for (const QString &file : leftovers + kept) TempHome::writeFile(file, "x");
  // The window is never shown, so removal happens during construction.
  const MainWindow window(h.services());
  for (const QString &file : leftovers) EXPECT_FALSE(QFileInfo::exists(file)) << file.toStdString();
  for (const QString &file : kept) EXPECT_TRUE(QFileInfo::exists(file)) << file.toStdString();
}

TEST(MainWindow, SettingsAreReadAtStartAndWrittenBackWithUnknownLinesKept) {
  WindowHarness h(WindowHarness::NoWindow{});
  // The section header is written in lower case and holds an unknown key. The currency and place
  // values are single-byte text, and [Form1] gives the window position.
  TempHome::writeFile(h.settingsFile(),
                      "; mes notes\r\n[show]\r\nFontMaj=0\r\nUMonaie=\xE9"
                      "cu\r\nInconnu=garde\r\n"
                      "[SAISIE LIEU]\r\nLieu=Besan\xE7on\r\n[Form1]\r\nLeft=33\r\nTop=44\r\n");
  {
    MainWindow window(h.services());
    // FontMaj reads false from the lower-case "[show]" section, so section names match regardless
    // of case.
    EXPECT_FALSE(window.settings().boolean(Key::FontMaj));
    EXPECT_EQ(window.settings().text(Key::UMonaie), QStringLiteral("écu"));
    EXPECT_EQ(FaceWidgets(window.findChild<ChequeFacePanel *>()).placeEdit->text(),
              QStringLiteral("Besançon"));
    EXPECT_EQ(window.pos(), QPoint(33, 44));
    window.show();
    FaceWidgets(window.findChild<ChequeFacePanel *>()).placeEdit->setText(QStringLiteral("Lyon"));
    window.close();
  }
  const QByteArray bytes = TempHome::readFile(h.settingsFile());
  // The comment line, the lower-case header and the unknown key are written back unchanged at the
  // start of the file; only the changed place differs.
  EXPECT_TRUE(
      bytes.startsWith("; mes notes\r\n[show]\r\nFontMaj=0\r\nUMonaie=\xE9"
                       "cu\r\nInconnu=garde\r\n"));
  EXPECT_TRUE(bytes.contains("Lieu=Lyon\r\n"));
}

TEST(MainWindow, BrokenSettingsFilesStartWithDefaultsAndKeepTheirLines) {
  // The contents are: an empty file, binary bytes, a file with malformed headers, keys and values,
  // and 10 MiB of one character with no line end.
  const QList<QByteArray> files = {
      QByteArray(),
      QByteArray("\x00\x01\x02\xFF\xFE binaire", 13),
      QByteArray(
          "[SHOW\r\nWav=1\r\n=sans cle\r\nsans egal\r\n[PRINT]\r\nOrientation=abc\r\nHauteurSouche=\r\n"),
      QByteArray(qsizetype(10) * 1024 * 1024, 'z'),
  };
  for (const QByteArray &content : files) {
    WindowHarness h(WindowHarness::NoWindow{});
    TempHome::writeFile(h.settingsFile(), content);
    {
      MainWindow window(h.services());
      EXPECT_EQ(window.settings().text(Key::Lieu), QStringLiteral("Paris"));
      // Each broken file gives the defaults: "Paris" for the place, and 1 for the unreadable
      // "Orientation=abc".
      EXPECT_EQ(window.settings().integer(Key::Orientation), 1);  // any unknown placement reads as horizontal
      window.show();
      window.close();
    }
    const QByteArray after = TempHome::readFile(h.settingsFile());
    EXPECT_TRUE(after.contains("[SAISIE LIEU]\r\nLieu=Paris\r\n"));
    // The size check skips the empty and the 13-byte files. The large file must not shrink, so its
    // line is kept.
    if (content.size() > 100) {
      EXPECT_GE(after.size(), content.size());
    }
    if (content.startsWith("[SHOW")) {
      EXPECT_TRUE(after.contains("sans egal\r\n"));
    }
  }
}

// A settings file that is not a regular file starts the defaults with a
// French message naming it, and is left as it is.
TEST(MainWindow, ASettingsFileThatIsNoFileStartsTheDefaultsAndSaysSo) {
  WindowHarness h(WindowHarness::NoWindow{});
  // Creating a directory at the settings file's path makes reading it fail, which is the case
  // under test.
  QDir().mkpath(h.settingsFile());
  {
    MainWindow window(h.services());
    EXPECT_EQ(window.settings().text(Key::Lieu), QStringLiteral("Paris"));
    window.show();
    window.close();
  }
  const QString said = h.prompts.texts().join(u'\n');
  EXPECT_TRUE(said.contains(QStringLiteral("Tesmar.ini\" n'a pas pu être lu"))) << said.toStdString();
  EXPECT_TRUE(QFileInfo(h.settingsFile()).isDir());
}

TEST(MainWindow, UnwritableUserFolderIsReportedAndTheWindowOpens) {
  WindowHarness h(WindowHarness::NoWindow{});
  MainWindowServices s = h.services();
  // A regular file named "blocker" stands where a parent folder would have to go, so the user
  // folder cannot be created.
  TempHome::writeFile(h.home.path() + QStringLiteral("/blocker"), "x");
  s.folders.user = h.home.path() + QStringLiteral("/blocker/Ondrevo");
  MainWindow window(s);
  window.show();
  EXPECT_TRUE(window.isVisible());
  EXPECT_TRUE(h.prompts.texts().contains(QStringLiteral("Création échouée méthode \"CreateFolderUser\".")));
  window.close();
}

TEST(MainWindow, EscapeInAFieldAndF1) {
  WindowHarness h(WindowHarness::NoWindow{});
  TempHome::writeFile(h.folders().html(QStringLiteral("Faq.html")), "<html/>");
  MainWindow window(h.services());
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  // F1 opens the FAQ page through the shell fake rather than a real browser.
  QTest::keyClick(&window, Qt::Key_F1);
  ASSERT_EQ(h.shell.opened.size(), 1);
  EXPECT_TRUE(h.shell.opened[0].endsWith(QStringLiteral("/Html/Faq.html")));
  // Escape in the date field closes the window, and that close still writes the settings file.
  QTest::keyClick(FaceWidgets(window.findChild<ChequeFacePanel *>()).dateEdit, Qt::Key_Escape);
  EXPECT_FALSE(window.isVisible());
  EXPECT_TRUE(QFileInfo::exists(h.settingsFile()));
}

TEST(MainWindow, ControlPageOpensThenFoldsAway) {
  WindowHarness h(WindowHarness::NoWindow{});
  MainWindow window(h.services());
  window.show();
  window.findChild<FoldOutPanel *>()->toggle(window.findChild<OptionsPanel *>()->tab(OptionsPage::Control));
  EXPECT_EQ(window.height(), FoldOutPanel::ExpandedHeight);
  EXPECT_EQ(window.findChild<OptionsPanel *>()->currentWidget(),
            window.findChild<OptionsPanel *>()->tab(OptionsPage::Control));
  // Toggling a second tab while open keeps the expanded height. Toggling that same tab again folds
  // the panel away.
  window.findChild<FoldOutPanel *>()->toggle(
      window.findChild<OptionsPanel *>()->tab(OptionsPage::Preferences));
  EXPECT_EQ(window.height(), FoldOutPanel::ExpandedHeight);
  window.findChild<FoldOutPanel *>()->toggle(
      window.findChild<OptionsPanel *>()->tab(OptionsPage::Preferences));
  EXPECT_EQ(window.height(), FoldOutPanel::CollapsedHeight);
  window.close();
}

}  // namespace
