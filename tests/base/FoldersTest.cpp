/*
 * Checks that Folders::fromEnvironment takes the user folder from XDG_DATA_HOME, the common folder
 * from XDG_DATA_DIRS and the install folder from the executable's folder. EnvGuard sets each
 * variable only for the length of one test.
 */
#include <gtest/gtest.h>

#include <QDir>

#include "base/Folders.h"
#include "support/TempHome.h"

namespace {

// Sets an environment variable for its scope. The destructor restores the old value, or unsets the
// variable when it had none; m_had tells an unset variable from an empty one.
class EnvGuard {
 public:
  EnvGuard(const char *name, const QByteArray &value)
      : m_name(name), m_old(qgetenv(name)), m_had(qEnvironmentVariableIsSet(name)) {
    qputenv(name, value);
  }
  ~EnvGuard() { m_had ? qputenv(m_name, m_old) : qunsetenv(m_name); }

 private:
  const char *m_name;
  QByteArray m_old;
  bool m_had;
};

TEST(Folders, UserAndCommonFoldersFollowXdg) {
  TempHome home;
  const QString root = home.path();
  // Only the second entry of XDG_DATA_DIRS holds the folder, so the common folder skips the first
  // entry, which lacks it.
  QDir().mkpath(root + QStringLiteral("/second/Mervane/Ondrevo"));
  EnvGuard dataHome("XDG_DATA_HOME", (root + QStringLiteral("/home-data")).toUtf8());
  EnvGuard dataDirs("XDG_DATA_DIRS",
                    (root + QStringLiteral("/first:") + root + QStringLiteral("/second")).toUtf8());
  const Folders f = Folders::fromEnvironment(root + QStringLiteral("/prefix/bin"));
  EXPECT_EQ(f.user, root + QStringLiteral("/home-data/Ondrevo"));
  EXPECT_EQ(f.common, root + QStringLiteral("/second/Mervane/Ondrevo"));
  EXPECT_EQ(f.install, root + QStringLiteral("/prefix/share/ondrevo"));
  EXPECT_EQ(f.settingsFile(), root + QStringLiteral("/home-data/Ondrevo/Tesmar.ini"));
  EXPECT_EQ(f.sound(QStringLiteral("Son002.wav")),
            root + QStringLiteral("/prefix/share/ondrevo/Wav/Son002.wav"));
}

TEST(Folders, CommonFolderFallsBackBesideTheResources) {
  TempHome home;
  const QString root = home.path();
  // The only listed data folder does not exist, so the common folder is built from the executable
  // path instead.
  EnvGuard dataDirs("XDG_DATA_DIRS", (root + QStringLiteral("/nowhere")).toUtf8());
  const Folders f = Folders::fromEnvironment(root + QStringLiteral("/build/bin"));
  EXPECT_EQ(f.common, root + QStringLiteral("/build/share/Mervane/Ondrevo"));
}

}  // namespace
