#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "base/FirstRun.h"
#include "support/Fakes.h"
#include "support/TempHome.h"

namespace {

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

TEST(FirstRun, UnwritableUserFolderIsReported) {
  TempHome home;
  Folders f = home.folders();
  TempHome::writeFile(home.path() + QStringLiteral("/blocker"), "a file, not a folder");
  f.user = home.path() + QStringLiteral("/blocker/Ondrevo");
  FakePrompts prompts;
  EXPECT_FALSE(createUserFolder(f, prompts));
  ASSERT_EQ(prompts.shown.size(), 1);
  EXPECT_EQ(prompts.shown[0].text, QStringLiteral("Création échouée méthode \"CreateFolderUser\"."));
}

}  // namespace
