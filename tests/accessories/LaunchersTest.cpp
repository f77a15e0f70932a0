/*
 * Tests how stored program paths and help files are launched. Each test runs in a temporary home,
 * where FakeShell records what would be started or opened and ToldMessages collects the messages
 * and beeps. planLaunch() is checked on its own first, then launch() is checked by the number of a
 * PathN key read from the settings file.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "accessories/HelpFiles.h"
#include "accessories/Launchers.h"
#include "support/Fakes.h"
#include "support/TempHome.h"

namespace {

using Launchers::LaunchKind;

struct LauncherFiles : ::testing::Test {
  TempHome home;
  Folders folders = home.folders();
  ToldMessages told;
  FakeShell shell;

  // The file's owner-execute bit alone decides whether a path is launched as a Program or opened
  // as a Document.
  QString makeFile(const QString &name, bool executable) const {
    QString path = home.path() + QStringLiteral("/progs/") + name;
    TempHome::writeFile(path, "#!/bin/sh\n");
    if (executable) QFile::setPermissions(path, QFile::permissions(path) | QFile::ExeOwner);
    return path;
  }
  // Replaces the whole settings file with a [PATH] section, so no key survives from an earlier
  // call.
  void storePaths(const QByteArray &pathSection) const {
    TempHome::writeFile(folders.settingsFile(), "[PATH]\r\n" + pathSection);
  }
};

// An empty path gives NoPath only when nothing is stored; a relative path is Missing even when
// present; a directory opens as a Document; and a name full of shell characters is still one
// Program.
TEST_F(LauncherFiles, APathIsStartedOrOpenedWholeWhateverItsCharacters) {
  const QString odd = makeFile(QStringLiteral("-rf \"mes comptes\" ; ls"), true);
  const QString sheet = makeFile(QStringLiteral("Budget 2026.ods"), false);
  const struct {
    QString stored;
    bool present;
    LaunchKind kind;
  } cases[] = {
      {{}, false, LaunchKind::NoPath},
      {{}, true, LaunchKind::Missing},
      {QStringLiteral("-rf"), true, LaunchKind::Missing},  // relative: never looked up
      {home.path() + QStringLiteral("/progs/parti"), true, LaunchKind::Missing},
      {odd, true, LaunchKind::Program},
      {sheet, true, LaunchKind::Document},
      {home.path() + QStringLiteral("/progs"), true, LaunchKind::Document},
  };
  for (const auto &c : cases) {
    const auto plan = Launchers::planLaunch(c.stored, c.present);
    EXPECT_EQ(plan.kind, c.kind) << c.stored.toStdString();
  }

  storePaths("Progr1=" + odd.toUtf8() + "\r\nProgr2=" + sheet.toUtf8() + "\r\n");
  told.add(Launchers::launch(1, folders.settingsFile(), shell));
  told.add(Launchers::launch(2, folders.settingsFile(), shell));
  // The single entry is the entire path, so quotes, spaces and ";" never split it into arguments.
  EXPECT_EQ(shell.started, QStringList{odd});  // the program alone, no argument
  EXPECT_EQ(shell.opened, QStringList{sheet});
  EXPECT_TRUE(told.shown.isEmpty());
}

TEST_F(LauncherFiles, AMissingOrVanishedPathIsToldWithItsNumber) {
  // Only Progr2 is stored, and it names a file that does not exist. So number 1 gives the "no
  // path" message, number 2 gives the "not found" message with the path in it, and each plays an
  // information beep.
  storePaths("Progr2=" + (home.path() + QStringLiteral("/progs/parti")).toUtf8() + "\r\n");
  told.add(Launchers::launch(1, folders.settingsFile(), shell));
  told.add(Launchers::launch(2, folders.settingsFile(), shell));
  EXPECT_TRUE(shell.started.isEmpty());
  EXPECT_TRUE(shell.opened.isEmpty());
  ASSERT_EQ(told.shown.size(), 2);
  EXPECT_EQ(told.shown[0].text, Launchers::noPathMessage(1));
  EXPECT_TRUE(told.shown[0].text.startsWith(QStringLiteral("   AUCUN CHEMIN N°1 N'EST ENCORE MÉMORISÉ !")));
  EXPECT_TRUE(told.shown[1].text.contains(QStringLiteral("LE CHEMIN N°2 MÉMORISÉ EST INTROUVABLE")));
  EXPECT_TRUE(told.shown[1].text.contains(home.path() + QStringLiteral("/progs/parti")));
  EXPECT_EQ(told.beeps(), (QList<Beep>{Beep::Information, Beep::Information}));
}

TEST_F(LauncherFiles, HelpPagesAndNotesOpenOrNameWhatIsMissing) {
  // Neither file exists yet: each call gives a message naming what is missing, and nothing is
  // opened.
  told.add(HelpFiles::openHelpPage(folders, HelpFiles::principlePage(), shell));
  told.add(HelpFiles::openNotes(folders, shell));
  ASSERT_EQ(told.shown.size(), 2);
  EXPECT_EQ(told.shown[0].text,
            QStringLiteral("Dans le dossier \"Html\" manque le fichier \"Principe.html\" !"));
  EXPECT_TRUE(told.shown[1].text.startsWith(QStringLiteral(
      "LE FICHIER TEXTE NOMMÉ  \"Notes.txt\"  EST INTROUVABLE !\r\n\r\nVous pouvez le recréer dans le "
      "dossier du chemin suivant :\r\n")));
  EXPECT_TRUE(told.shown[1].text.endsWith(folders.user));
  EXPECT_TRUE(shell.opened.isEmpty());

  // Once both files exist, each call opens its file, in the order the calls were made.
  TempHome::writeFile(folders.html(QStringLiteral("Faq.html")), "<html/>");
  TempHome::writeFile(folders.inUser(QStringLiteral("Notes.txt")), "x");
  told.add(HelpFiles::openHelpPage(folders, HelpFiles::faqPage(), shell));
  told.add(HelpFiles::openNotes(folders, shell));
  EXPECT_EQ(shell.opened, (QStringList{folders.html(QStringLiteral("Faq.html")),
                                       folders.inUser(QStringLiteral("Notes.txt"))}));
}

}  // namespace
