#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QUuid>
#include <cstring>

#include "support/WaitFor.h"
#include "ui/platform/SingleInstance.h"

namespace {

TEST(SingleInstance, ASecondStartAsksTheFirstToRaise) {
  const QString name = QStringLiteral("ondrevo-test-") + QUuid::createUuid().toString(QUuid::Id128);
  SingleInstance first(name);
  EXPECT_FALSE(first.notifyRunning());
  ASSERT_TRUE(first.listen());
  int raised = 0;
  QObject::connect(&first, &SingleInstance::raiseRequested, [&] { ++raised; });

  SingleInstance second(name);
  EXPECT_TRUE(second.notifyRunning());
  ASSERT_TRUE(waitFor([&] { return raised > 0; }, 2000, "the first instance to be asked to raise"));
  EXPECT_EQ(raised, 1);
}

// A restart: the ending program lets the name go before the new one starts,
// which then runs instead of raising the old window.
TEST(SingleInstance, ARestartedProgramTakesTheNameOver) {
  const QString name = QStringLiteral("ondrevo-test-") + QUuid::createUuid().toString(QUuid::Id128);
  SingleInstance ending(name);
  ASSERT_TRUE(ending.listen());
  int raised = 0;
  QObject::connect(&ending, &SingleInstance::raiseRequested, [&] { ++raised; });
  ending.stopListening();

  SingleInstance restarted(name);
  EXPECT_FALSE(restarted.notifyRunning());
  EXPECT_TRUE(restarted.listen());
  EXPECT_EQ(raised, 0);
}

// What a crash leaves at the name: a socket file nobody answers on is taken
// over; any other file is left alone and the name is not taken.
TEST(SingleInstance, ASocketLeftByACrashIsTakenOverAndOtherFilesAreKept) {
  const QString name = QStringLiteral("ondrevo-test-") + QUuid::createUuid().toString(QUuid::Id128);
  const QString path = QDir::tempPath() + u'/' + name;
  {
    const int left = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray encoded = QFile::encodeName(path);
    std::memcpy(address.sun_path, encoded.constData(), size_t(encoded.size()));
    ASSERT_EQ(::bind(left, reinterpret_cast<const sockaddr *>(&address), sizeof address), 0);
    ::close(left);  // closed without removing its file, as a crash does
  }
  ASSERT_TRUE(QFile::exists(path));
  SingleInstance restarted(name);
  EXPECT_FALSE(restarted.notifyRunning());
  EXPECT_TRUE(restarted.listen());
  SingleInstance second(name);
  EXPECT_TRUE(second.notifyRunning());
  restarted.stopListening();
  EXPECT_FALSE(QFile::exists(path));

  QFile notASocket(path);
  ASSERT_TRUE(notASocket.open(QIODevice::WriteOnly));
  notASocket.write("kept");
  notASocket.close();
  SingleInstance other(name);
  EXPECT_FALSE(other.listen());
  EXPECT_TRUE(QFile::exists(path));
  QFile::remove(path);
}

}  // namespace
