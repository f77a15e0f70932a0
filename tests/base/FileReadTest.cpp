/*
 * Tests the two ways a path is opened for reading: readRegularFile loads the whole file into
 * memory, and openRegularFile hands back an open file to be read in pieces. Both refuse pipes,
 * devices and folders with the same reason, and report an absent path as Missing rather than
 * refused. Only the whole read also refuses a file above FileRead::SizeLimit. Each test builds its
 * files in a temporary home, then checks status, reason and size case by case.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>

#include "base/FileRead.h"
#include "support/TempHome.h"

namespace {

// Every kind of path a hand or an attacker can put where a file is expected;
// none may hang or fill the memory.
TEST(FileRead, OnlyRegularFilesUnderTheLimitAreRead) {
  TempHome home;
  const QString dir = home.path();
  TempHome::writeFile(dir + QStringLiteral("/small.ini"), "[SHOW]\r\n");
  TempHome::writeFile(dir + QStringLiteral("/ten.ini"), QByteArray(qsizetype(10) * 1024 * 1024, 'x'));
  // One byte past FileRead::SizeLimit is the smallest size that must be refused, while the
  // ten-megabyte file above must still be read whole.
  TempHome::writeFile(dir + QStringLiteral("/huge.ini"), QByteArray(FileRead::SizeLimit + 1, 'x'));
  // A named pipe with no writer: a plain open for reading would wait for a writer, so a refusal
  // here shows the kind of file is checked first.
  ASSERT_EQ(::mkfifo(QFile::encodeName(dir + QStringLiteral("/fifo.ini")).constData(), 0600), 0);
  // A link to an endless device: following it and reading to the end would never finish, so it
  // must be refused as not regular.
  ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), dir + QStringLiteral("/zero.ini")));
  ASSERT_TRUE(QFile::link(dir + QStringLiteral("/small.ini"), dir + QStringLiteral("/link.ini")));
  QDir().mkpath(dir + QStringLiteral("/folder.ini"));

  const QString notRegular = QStringLiteral("ce n'est pas un fichier ordinaire");
  const struct {
    const char *name;
    FileRead::Status status;
    qsizetype size;
    QString reason;
  } cases[] = {
      {"small.ini", FileRead::Status::Read, 8, {}},
      {"link.ini", FileRead::Status::Read, 8, {}},
      {"ten.ini", FileRead::Status::Read, qsizetype(10) * 1024 * 1024, {}},
      {"absent.ini", FileRead::Status::Missing, 0, {}},
      {"huge.ini", FileRead::Status::Refused, 0, QStringLiteral("le fichier dépasse 16 Mo")},
      {"fifo.ini", FileRead::Status::Refused, 0, notRegular},
      {"zero.ini", FileRead::Status::Refused, 0, notRegular},
      {"folder.ini", FileRead::Status::Refused, 0, notRegular},
  };
  for (const auto &c : cases) {
    const FileRead read = readRegularFile(dir + u'/' + QLatin1String(c.name));
    EXPECT_EQ(read.status, c.status) << c.name;
    // Missing and refused paths must give an empty byte array, so a size of 0 is checked for them
    // too.
    EXPECT_EQ(read.bytes.size(), c.size) << c.name;
    EXPECT_EQ(read.reason, c.reason) << c.name;
  }
}

}  // namespace

namespace {

// Journals are opened to be read in pieces: any size, with the same refusals.
TEST(FileRead, LargeFilesOpenButNotPipesOrDevices) {
  TempHome home;
  const QString dir = home.path();
  TempHome::writeFile(dir + QStringLiteral("/huge.TXT"), QByteArray(FileRead::SizeLimit + 1, 'x'));
  ASSERT_EQ(::mkfifo(QFile::encodeName(dir + QStringLiteral("/fifo.TXT")).constData(), 0600), 0);
  ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), dir + QStringLiteral("/zero.TXT")));
  QDir().mkpath(dir + QStringLiteral("/folder.TXT"));
  const QString notRegular = QStringLiteral("ce n'est pas un fichier ordinaire");
  const struct {
    const char *name;
    FileRead::Status status;
    QString reason;
  } cases[] = {
      {"huge.TXT", FileRead::Status::Read, {}},
      {"absent.TXT", FileRead::Status::Missing, {}},
      {"fifo.TXT", FileRead::Status::Refused, notRegular},
      {"zero.TXT", FileRead::Status::Refused, notRegular},
      {"folder.TXT", FileRead::Status::Refused, notRegular},
  };
  for (const auto &c : cases) {
    const FileOpen opened = openRegularFile(dir + u'/' + QLatin1String(c.name));
    EXPECT_EQ(opened.status, c.status) << c.name;
    EXPECT_EQ(opened.reason, c.reason) << c.name;
    // A file is handed back exactly when the status is ok, and never for a refusal or a missing
    // path.
    EXPECT_EQ(opened.file != nullptr, opened.ok()) << c.name;
    if (opened.ok()) {
      // Only huge.TXT opens, and its full size shows that opening applies no size limit.
      EXPECT_EQ(opened.file->size(), FileRead::SizeLimit + 1);
    }
  }
}

}  // namespace
