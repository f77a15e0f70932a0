/*
 * Checks that file failures come out as French reasons, both read from a QFile whose open failed
 * and looked up from a bare errno value.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <cerrno>

#include "base/FileErrors.h"
#include "support/TempHome.h"

TEST(FileErrors, SystemFailuresReadInFrench) {
  TempHome home;
  QFile directory(home.path());
  ASSERT_FALSE(directory.open(QIODevice::WriteOnly));
  EXPECT_EQ(FileErrors::reasonFor(directory), QStringLiteral("le chemin désigne un dossier"));

  QFile missing(home.path() + QStringLiteral("/absent/Tesmar.ini"));
  ASSERT_FALSE(missing.open(QIODevice::ReadOnly));
  EXPECT_EQ(FileErrors::reasonFor(missing), QStringLiteral("le fichier ou le dossier n'existe pas"));

  EXPECT_EQ(FileErrors::reasonForErrno(ENOSPC), QStringLiteral("le disque est plein"));
  EXPECT_EQ(FileErrors::reasonForErrno(EROFS), QStringLiteral("le support est en lecture seule"));
  // A value that matches no errno still gives a reason, and that reason carries the number itself.
  EXPECT_TRUE(FileErrors::reasonForErrno(-7).contains(QStringLiteral("-7")));
}
