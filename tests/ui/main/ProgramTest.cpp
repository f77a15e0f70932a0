#include "support/TempHome.h"
#include "TestPaths.h"

#include <gtest/gtest.h>

#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QThread>

namespace {

QProcessEnvironment privateEnvironment(const TempHome &home) {
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  env.insert(QStringLiteral("HOME"), home.path());
  env.insert(QStringLiteral("XDG_DATA_HOME"), home.path() + QStringLiteral("/data"));
  env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.path() + QStringLiteral("/config"));
  env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home.path());
  env.insert(QStringLiteral("TMPDIR"), home.path());
  return env;
}

// A second start of the program hands over to the first one and ends at once.
TEST(Program, SecondStartOpensNoSecondWindow) {
  TempHome home;
  const QString program = QStringLiteral(ONDREVO_BIN_DIR "/ondrevo");
  QProcess first;
  first.setProcessEnvironment(privateEnvironment(home));
  first.start(program, {});
  ASSERT_TRUE(first.waitForStarted());
  // The first instance is up once it has created the user's folder and its socket.
  for (int i = 0; i < 100 && !QFileInfo::exists(home.path() + QStringLiteral("/data/Ondrevo/Notes.txt")); ++i) {
    QThread::msleep(100);
  }
  QThread::msleep(300);

  QProcess second;
  second.setProcessEnvironment(privateEnvironment(home));
  second.start(program, {});
  ASSERT_TRUE(second.waitForFinished(10000));
  EXPECT_EQ(second.exitCode(), 0);
  EXPECT_EQ(first.state(), QProcess::Running);
  first.kill();
  first.waitForFinished();
}

TEST(Program, CommandLineVersionAndHelp) {
  QProcess cli;
  cli.start(QStringLiteral(ONDREVO_BIN_DIR "/ondrevo-cli"), {QStringLiteral("--version")});
  ASSERT_TRUE(cli.waitForFinished());
  EXPECT_EQ(cli.readAllStandardOutput(), QByteArray("Ondrevo 4.10.0\n"));
  cli.start(QStringLiteral(ONDREVO_BIN_DIR "/ondrevo-cli"), {QStringLiteral("--aide")});
  ASSERT_TRUE(cli.waitForFinished());
  EXPECT_EQ(cli.exitCode(), 0);
  EXPECT_TRUE(QString::fromUtf8(cli.readAllStandardOutput()).startsWith(QStringLiteral("Utilisation : ondrevo-cli")));
}

}  // namespace
