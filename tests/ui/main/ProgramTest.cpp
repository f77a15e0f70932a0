#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QLocalSocket>
#include <QProcess>
#include <QProcessEnvironment>

#include "TestPaths.h"
#include "support/TempHome.h"
#include "support/WaitFor.h"
#include "ui/platform/SingleInstance.h"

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

// Whether a program started in the home answers on its single-instance socket
// (kept in the home, its temporary folder).
bool answersOnSocket(const TempHome &home) {
  QLocalSocket socket;
  socket.connectToServer(home.path() + u'/' + SingleInstance::defaultName());
  const bool connected = socket.waitForConnected(100);
  socket.abort();
  return connected;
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
  const QString notes = home.path() + QStringLiteral("/data/Ondrevo/Notes.txt");
  ASSERT_TRUE(waitFor([&] { return QFileInfo::exists(notes) && answersOnSocket(home); }, 10000,
                      "the first instance to copy its files and answer on its socket"));

  // The printers are asked of the command line in a process of its own: once
  // it has come and gone, neither the print system's libraries nor the network
  // ones (for a version check, off by default) are loaded.
  const QString children = QStringLiteral("/proc/%1/task/%1/children").arg(first.processId());
  bool lookupSeen = false;
  static_cast<void>(waitFor(
      [&] {
        QFile file(children);
        const bool running = file.open(QIODevice::ReadOnly) && !file.readAll().trimmed().isEmpty();
        lookupSeen = lookupSeen || running;
        return lookupSeen && !running;
      },
      10000, "the printer lookup to come and go"));
  QFile maps(QStringLiteral("/proc/%1/maps").arg(first.processId()));
  ASSERT_TRUE(maps.open(QIODevice::ReadOnly));
  const QByteArray mapped = maps.readAll();
  EXPECT_FALSE(mapped.contains("libQt6Network"));
  EXPECT_FALSE(mapped.contains("libcups"));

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
  EXPECT_TRUE(
      QString::fromUtf8(cli.readAllStandardOutput()).startsWith(QStringLiteral("Utilisation : ondrevo-cli")));
}

}  // namespace
