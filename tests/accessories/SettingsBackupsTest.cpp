#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <vector>

#include "accessories/BackupFlow.h"
#include "accessories/ProgramRestart.h"
#include "accessories/SettingsBackups.h"
#include "settings/SettingsStore.h"
#include "support/Fakes.h"
#include "support/TempHome.h"

namespace {

const QByteArray kSettings = "; kept\r\n[SHOW]\r\nUMonaie=euro\r\n\r\n[CHOIX BANQUE]\r\nBanque=4\r\n";

struct Backups : ::testing::Test {
  TempHome home;
  Folders folders = home.folders();
  ToldMessages told;

  BackupFlow::BackupStep backUp() {
    BackupFlow::BackupResult backup = BackupFlow::backUp(folders, told.confirm());
    told.add(backup.messages);
    return backup.step;
  }
  void copyUserFolder() { told.add(BackupFlow::copyUserFolderToDesktop(folders, told.confirm())); }
  QString user(const QString &name) const { return folders.inUser(name); }
  void write(const QString &name, const QByteArray &bytes) const { TempHome::writeFile(user(name), bytes); }
};

TEST_F(Backups, NextNameIsTheSmallestFreeNumber) {
  const struct {
    std::vector<const char *> present;
    const char *next;
  } cases[] = {
      {{}, "Tesmar1.bak"},
      {{"Tesmar1.bak", "Tesmar3.bak"}, "Tesmar2.bak"},
      {{"Tesmar1.bak", "Tesmar2.bak", "Notes.txt", "Tesmar3.txt"}, "Tesmar3.bak"},
  };
  for (const auto &c : cases) {
    TempHome own;
    for (const char *name : c.present)
      TempHome::writeFile(own.folders().inUser(QString::fromLatin1(name)), "x");
    EXPECT_EQ(SettingsBackups::nextBackupName(own.folders().user), QString::fromLatin1(c.next)) << c.next;
  }
}

TEST_F(Backups, ListShowsOnlyBackupFilesWhateverTheirCase) {
  write(QStringLiteral("Tesmar2.BAK"), kSettings);
  write(QStringLiteral("Tesmar1.bak"), kSettings);
  write(QStringLiteral("Tesmar3.bak.old"), kSettings);
  write(QStringLiteral("Journal.TXT"), "x");
  write(QStringLiteral("dossier.bak/Tesmar9.bak"), kSettings);
  EXPECT_EQ(SettingsBackups::backupNames(folders.user),
            (QStringList{QStringLiteral("Tesmar1.bak"), QStringLiteral("Tesmar2.BAK")}));
}

TEST_F(Backups, BackupNeverReplacesAnExistingFile) {
  write(QStringLiteral("Tesmar.ini"), kSettings);
  write(QStringLiteral("Tesmar1.bak"), "older");
  const auto refused =
      SettingsBackups::makeBackup(folders.settingsFile(), user(QStringLiteral("Tesmar1.bak")));
  EXPECT_FALSE(refused.ok);
  EXPECT_EQ(TempHome::readFile(user(QStringLiteral("Tesmar1.bak"))), "older");
  const auto made = SettingsBackups::makeBackup(folders.settingsFile(), user(QStringLiteral("Tesmar2.bak")));
  EXPECT_TRUE(made.ok) << made.reason.toStdString();
  EXPECT_EQ(TempHome::readFile(user(QStringLiteral("Tesmar2.bak"))), kSettings);
}

TEST_F(Backups, OnlySettingsFilesPassTheCheck) {
  QDir().mkpath(user(QStringLiteral("folder.bak")));
  const struct {
    const char *name;
    QByteArray bytes;  // not written when empty and the name is a folder or missing
    bool ok;
  } cases[] = {
      {"good.bak", kSettings, true},
      {"empty.bak", "", true},
      {"lf.bak", "[SHOW]\nWav=1\n", true},
      {"prose.bak", "Ceci est une lettre.\r\nBonjour\r\n", false},
      {"binary.bak", QByteArray("[SHOW]\r\nA=1\r\n\0\x01\x02", 15), false},
      {"header.bak", "[SHOW\r\nA=1\r\n", false},
      {"folder.bak", {}, false},
      {"missing.bak", {}, false},
  };
  for (const auto &c : cases) {
    const QString name = QString::fromLatin1(c.name);
    if (!c.bytes.isEmpty() || name == QLatin1String("empty.bak")) write(name, c.bytes);
    const auto checked = SettingsBackups::checkSettingsFile(user(name));
    EXPECT_EQ(checked.ok, c.ok) << c.name;
    EXPECT_EQ(checked.reason.isEmpty(), c.ok) << c.name;
  }
}

TEST_F(Backups, RestoreReplacesTheSettingsAndNamesTheBackupInThem) {
  write(QStringLiteral("Tesmar.ini"), "[SHOW]\r\nUMonaie=franc\r\n");
  write(QStringLiteral("Tesmar2.bak"), kSettings);
  const auto restored =
      SettingsBackups::restoreBackup(user(QStringLiteral("Tesmar2.bak")), folders.settingsFile());
  ASSERT_TRUE(restored.ok) << restored.reason.toStdString();
  EXPECT_TRUE(restored.reason.isEmpty());
  const SettingsStore store(folders.settingsFile());
  EXPECT_EQ(store.readString(QStringLiteral("SHOW"), QStringLiteral("UMonaie")), QStringLiteral("euro"));
  EXPECT_EQ(store.readString(QStringLiteral("SHOW"), QStringLiteral("BakIni")),
            QStringLiteral("Tesmar2.bak"));
  EXPECT_EQ(store.readInteger(QStringLiteral("CHOIX BANQUE"), QStringLiteral("Banque"), 0), 4);
  EXPECT_EQ(TempHome::readFile(user(QStringLiteral("Tesmar2.bak"))),
            kSettings);  // the backup stays as it was
}

TEST_F(Backups, ABackupThatIsNotSettingsIsRefusedBeforeAnythingIsReplaced) {
  const QByteArray current = "[SHOW]\r\nUMonaie=franc\r\n";
  write(QStringLiteral("Tesmar.ini"), current);
  write(QStringLiteral("Tesmar1.bak"), QByteArray("\x89PNG\r\n\x1a\n\0\0", 10));
  EXPECT_FALSE(told.keep(BackupFlow::restore(folders, QStringLiteral("Tesmar1.bak"))));
  EXPECT_EQ(TempHome::readFile(folders.settingsFile()), current);
  ASSERT_EQ(told.shown.size(), 1);
  EXPECT_TRUE(told.shown[0].text.contains(QStringLiteral("n'est pas un fichier de réglages")));
  EXPECT_TRUE(told.shown[0].text.contains(QStringLiteral("Vos réglages actuels restent en place.")));
}

TEST_F(Backups, RenameAndDeleteStayInTheFolderAndNeverReplace) {
  write(QStringLiteral("Tesmar1.bak"), "one");
  write(QStringLiteral("Tesmar2.bak"), "two");
  const QString one = user(QStringLiteral("Tesmar1.bak"));
  for (const char *refused : {"Tesmar2.bak", "", "  ", "../Tesmar9.bak", ".."}) {
    EXPECT_FALSE(SettingsBackups::renameBackup(one, QString::fromLatin1(refused)).ok) << refused;
  }
  EXPECT_EQ(TempHome::readFile(user(QStringLiteral("Tesmar2.bak"))), "two");
  EXPECT_TRUE(SettingsBackups::renameBackup(one, QStringLiteral(" Avant vacances.bak ")).ok);
  EXPECT_EQ(TempHome::readFile(user(QStringLiteral("Avant vacances.bak"))), "one");
  EXPECT_TRUE(SettingsBackups::deleteBackup(user(QStringLiteral("Avant vacances.bak"))).ok);
  EXPECT_FALSE(QFileInfo::exists(user(QStringLiteral("Avant vacances.bak"))));
  EXPECT_FALSE(SettingsBackups::deleteBackup(user(QStringLiteral("Avant vacances.bak"))).ok);
}

TEST_F(Backups, BackupAsksWhetherTheProgramWasRestartedFirst) {
  write(QStringLiteral("Tesmar.ini"), kSettings);
  write(QStringLiteral("Tesmar1.bak"), "older");

  told.answers = {false};
  EXPECT_EQ(backUp(), BackupFlow::BackupStep::RestartWanted);
  EXPECT_FALSE(QFileInfo::exists(user(QStringLiteral("Tesmar2.bak"))));
  EXPECT_TRUE(told.shown.isEmpty());
  ASSERT_EQ(told.questions.size(), 1);
  EXPECT_EQ(told.questions[0].title, QStringLiteral("Sauvegarde non exclusive..."));
  EXPECT_TRUE(told.questions[0].text.contains(QStringLiteral("du fichier nommé \"Tesmar2.bak\".")));

  told.answers = {true};
  EXPECT_EQ(backUp(), BackupFlow::BackupStep::Made);
  EXPECT_EQ(TempHome::readFile(user(QStringLiteral("Tesmar2.bak"))), kSettings);
  EXPECT_EQ(told.questions.size(), 2);
  ASSERT_EQ(told.shown.size(), 1);
  EXPECT_EQ(told.shown[0].shown, UserMessage::Shown::Notice);
  EXPECT_EQ(told.shown[0].noticeMilliseconds, 4010);
  EXPECT_EQ(told.shown[0].text, BackupFlow::backupConfirmation(QStringLiteral("Tesmar2.bak")));
  EXPECT_EQ(told.beeps(), QList<Beep>{Beep::Information});
}

TEST_F(Backups, AFailedBackupIsToldAndNotConfirmed) {
  // No settings file has been written yet.
  told.answers = {true};
  EXPECT_EQ(backUp(), BackupFlow::BackupStep::Failed);
  EXPECT_EQ(told.questions.size(), 1);
  ASSERT_EQ(told.shown.size(), 1);
  EXPECT_EQ(told.shown[0].icon, PromptIcon::Error);
  EXPECT_FALSE(QFileInfo::exists(user(QStringLiteral("Tesmar1.bak"))));
}

TEST_F(Backups, UserFolderCopyAsksBeforeReplacingTheDesktopFolder) {
  write(QStringLiteral("Tesmar.ini"), kSettings);
  write(QStringLiteral("sous/Logo.bmp"), "BM");
  const QString copy = folders.desktop + QStringLiteral("/Ondrevo");

  copyUserFolder();
  EXPECT_TRUE(told.shown.isEmpty());
  EXPECT_TRUE(told.questions.isEmpty());
  EXPECT_EQ(TempHome::readFile(copy + QStringLiteral("/Tesmar.ini")), kSettings);
  EXPECT_EQ(TempHome::readFile(copy + QStringLiteral("/sous/Logo.bmp")), "BM");

  write(QStringLiteral("Tesmar.ini"), "[SHOW]\r\n");
  told.answers = {false};
  copyUserFolder();
  EXPECT_TRUE(told.shown.isEmpty());
  ASSERT_EQ(told.questions.size(), 1);
  EXPECT_EQ(told.questions[0].title, QStringLiteral("Dossier présent sur votre Bureau..."));
  EXPECT_EQ(TempHome::readFile(copy + QStringLiteral("/Tesmar.ini")), kSettings);

  told.answers = {true};
  copyUserFolder();
  EXPECT_EQ(TempHome::readFile(copy + QStringLiteral("/Tesmar.ini")), "[SHOW]\r\n");
}

TEST_F(Backups, UserFolderCopyFailureIsTold) {
  write(QStringLiteral("Tesmar.ini"), kSettings);
  TempHome::writeFile(folders.desktop + QStringLiteral("/Ondrevo"), "a file where the folder goes");
  told.answers = {true};
  copyUserFolder();
  EXPECT_EQ(told.questions.size(), 1);
  ASSERT_EQ(told.shown.size(), 1);
  EXPECT_EQ(told.shown[0].title, QStringLiteral("Ondrevo et copie de dossier..."));
  EXPECT_TRUE(told.shown[0].text.startsWith(QStringLiteral("ECHEC A LA PROCEDURE DE CETTE COPIE")));
}

TEST(ProgramRestartTest, StartsTheProgramAgainOnlyWhenAsked) {
  FakeShell starter;
  ProgramRestart restart;
  const QStringList arguments{QStringLiteral("-style"), QStringLiteral("fusion")};
  EXPECT_FALSE(restart.startAgain(starter, QStringLiteral("/opt/ondrevo/bin/ondrevo"), arguments));
  EXPECT_TRUE(starter.started.isEmpty());
  EXPECT_FALSE(restart.skipsClosingSave());

  restart.request(ProgramRestart::Ending::AtOnce);
  EXPECT_TRUE(restart.skipsClosingSave());
  EXPECT_TRUE(restart.startAgain(starter, QStringLiteral("/opt/ondrevo/bin/ondrevo"), arguments));
  EXPECT_EQ(starter.started, QStringList{QStringLiteral("/opt/ondrevo/bin/ondrevo -style fusion")});
}

}  // namespace
