/*
 * Checks the first-run setup against a temporary home. createUserFolder makes the user folder, and
 * copyFirstRunFiles copies each name of firstRunFiles from the common folder into it. Both report
 * problems through a FakePrompts that keeps every prompt shown. Each test seeds the common folder,
 * runs the two calls in that order, then reads back the user folder and the recorded prompts.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "base/FirstRun.h"
#include "support/ChildProcess.h"
#include "support/Fakes.h"
#include "support/TempHome.h"

namespace {

// Gives each common file the content "installed " plus its name, so a later read tells a copied
// file apart from one the user wrote.
void putCommonFiles(const Folders &f) {
  for (const QString &name : firstRunFiles())
    TempHome::writeFile(f.common + u'/' + name, "installed " + name.toUtf8());
}

TEST(FirstRun, CreatesTheUserFolderAndCopiesTheThreeFiles) {
  TempHome home;
  const Folders f = home.folders();
  putCommonFiles(f);
  FakePrompts prompts;
  ASSERT_TRUE(createUserFolder(f, prompts));
  copyFirstRunFiles(f, prompts);
  EXPECT_TRUE(prompts.shown.isEmpty());
  for (const QString &name : firstRunFiles()) {
    EXPECT_EQ(TempHome::readFile(f.inUser(name)), "installed " + name.toUtf8());
  }
}

TEST(FirstRun, NeverOverwritesAnEditedFile) {
  TempHome home;
  const Folders f = home.folders();
  putCommonFiles(f);
  TempHome::writeFile(f.inUser(QStringLiteral("Notes.txt")), "mes notes");
  FakePrompts prompts;
  copyFirstRunFiles(f, prompts);
  EXPECT_EQ(TempHome::readFile(f.inUser(QStringLiteral("Notes.txt"))), "mes notes");
  EXPECT_EQ(TempHome::readFile(f.inUser(QStringLiteral("Entete.rtf"))), "installed Entete.rtf");
}

TEST(FirstRun, AFileMissingEverywhereIsReportedAndTheOthersCopied) {
  TempHome home;
  const Folders f = home.folders();
  putCommonFiles(f);
  // Only this name is missing at the source. The prompt text is matched at its start and end only,
  // because its middle holds the path of the temporary folder.
  QFile::remove(f.common + QStringLiteral("/Entete.rtf"));
  FakePrompts prompts;
  ASSERT_TRUE(createUserFolder(f, prompts));
  copyFirstRunFiles(f, prompts);
  ASSERT_EQ(prompts.shown.size(), 1);
  EXPECT_EQ(prompts.shown[0].title, QStringLiteral("Ondrevo et son fichier Entete.rtf..."));
  EXPECT_TRUE(prompts.shown[0].text.startsWith(
      QStringLiteral("   FICHIER MANQUANT !\r\n\r\n  Le fichier Entete.rtf est absent en :\r\n  ")));
  EXPECT_TRUE(prompts.shown[0].text.endsWith(QStringLiteral("\r\n\r\n  Veuillez réinstaller Ondrevo...")));
  EXPECT_EQ(prompts.shown[0].icon, PromptIcon::Error);
  EXPECT_TRUE(QFileInfo::exists(f.inUser(QStringLiteral("Notes.txt"))));
}

// A full disk: each copy that fails is named with its reason, and no part of it is left.
TEST(FirstRun, CopiesFailingOnAFullDiskAreReportedAndLeaveNothing) {
  TempHome home;
  const Folders f = home.folders();
  putCommonFiles(f);
  FakePrompts prompts;
  ASSERT_TRUE(createUserFolder(f, prompts));
  // The lambda reports its checks as a number that runInChild hands back: 0 when every file got
  // its own error prompt, 1 for a wrong prompt count, and 2 for a prompt with the wrong icon,
  // title, path or reason.
  const int code = runInChild(
      [&] {
        copyFirstRunFiles(f, prompts);
        if (prompts.shown.size() != firstRunFiles().size()) return 1;
        // Prompts are matched to firstRunFiles by position, so the failures must be reported in
        // the order of that list.
        for (qsizetype i = 0; i < prompts.shown.size(); ++i) {
          const FakePrompts::Shown &shown = prompts.shown[i];
          const QString name = firstRunFiles()[i];
          if (shown.icon != PromptIcon::Error || !shown.title.contains(name) ||
              !shown.text.contains(QDir::toNativeSeparators(f.inUser(name))) ||
              !shown.text.endsWith(QStringLiteral("Cause : le fichier dépasse la taille permise."))) {
            return 2;
          }
        }
        return 0;
      },
      4);
  EXPECT_EQ(code, 0);
  // Hidden files are listed too, so a leftover partial copy cannot escape the check.
  EXPECT_TRUE(QDir(f.user).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot).isEmpty());
}

TEST(FirstRun, UnwritableUserFolderIsReported) {
  TempHome home;
  Folders f = home.folders();
  // A plain file named blocker sits where a parent folder is needed, so the user folder beneath it
  // cannot be made.
  TempHome::writeFile(home.path() + QStringLiteral("/blocker"), "a file, not a folder");
  f.user = home.path() + QStringLiteral("/blocker/Ondrevo");
  FakePrompts prompts;
  EXPECT_FALSE(createUserFolder(f, prompts));
  ASSERT_EQ(prompts.shown.size(), 1);
  EXPECT_EQ(prompts.shown[0].text, QStringLiteral("Création échouée méthode \"CreateFolderUser\"."));
}

}  // namespace
