#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>

#include "base/AtomicFile.h"
#include "support/ChildProcess.h"
#include "support/TempHome.h"

namespace {

const QByteArray kOld("the old file, which must survive\r\n");

QByteArray pattern(qsizetype size) {
  QByteArray bytes(size, Qt::Uninitialized);
  for (qsizetype i = 0; i < size; ++i) bytes[i] = char('a' + i % 26);
  return bytes;
}

// Names in the folder, hidden ones included: a failed write leaves no temporary file.
QStringList entries(const QString &folder) {
  return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

class AtomicFileTest : public ::testing::Test {
 protected:
  TempHome home;
  QString path = home.path() + QStringLiteral("/Tesmar.ini");
  void SetUp() override { TempHome::writeFile(path, kOld); }
};

// A disk on which the raw writes fail after `room` bytes, behind the file's buffer.
class FullDisk final : public AtomicFile {
 public:
  FullDisk(const QString &path, qint64 room) : AtomicFile(path), m_room(room) {}

 protected:
  qint64 writeToDisk(int fd, const char *data, qint64 size) override {
    if (m_room <= 0) {
      errno = ENOSPC;
      return -1;
    }
    const qint64 n = AtomicFile::writeToDisk(fd, data, std::min(size, m_room));
    if (n > 0) m_room -= n;
    return n;
  }

 private:
  qint64 m_room;
};

// The buffer hides the failure from write(); commit() must find it, whatever the room.
TEST_F(AtomicFileTest, DiskFailingBehindTheBufferLeavesTheOldFile) {
  const QByteArray bytes = pattern(qsizetype(200) * 1024);
  for (const qint64 room : {qint64(0), qint64(10), qint64(4096), qint64(64 * 1024), bytes.size() - 1}) {
    FullDisk file(path, room);
    ASSERT_TRUE(file.open());
    for (qsizetype at = 0; at < bytes.size(); at += 1000) {
      if (!file.write(QByteArrayView(bytes).sliced(at, std::min<qsizetype>(1000, bytes.size() - at)))) break;
    }
    EXPECT_FALSE(file.commit()) << room;
    EXPECT_EQ(file.reason(), QStringLiteral("le disque est plein")) << room;
    EXPECT_EQ(TempHome::readFile(path), kOld) << room;
    EXPECT_EQ(entries(home.path()), QStringList{QStringLiteral("Tesmar.ini")}) << room;
  }
}

// Short writes are carried on; a write that claims bytes it never wrote is caught by the size check.
TEST_F(AtomicFileTest, ShortWritesCompleteAndMissingBytesAreCaught) {
  class ShortWrites final : public AtomicFile {
   public:
    using AtomicFile::AtomicFile;
    bool lie = false;

   protected:
    qint64 writeToDisk(int fd, const char *data, qint64 size) override {
      if (lie) return size;
      return AtomicFile::writeToDisk(fd, data, std::min<qint64>(size, 7));
    }
  };
  const QByteArray bytes = pattern(qsizetype(100) * 1024);
  {
    ShortWrites file(path);
    ASSERT_TRUE(file.open());
    ASSERT_TRUE(file.write(bytes));
    ASSERT_TRUE(file.commit());
    EXPECT_EQ(TempHome::readFile(path), bytes);
  }
  TempHome::writeFile(path, kOld);
  ShortWrites liar(path);
  liar.lie = true;
  ASSERT_TRUE(liar.open());
  ASSERT_TRUE(liar.write(bytes));
  EXPECT_FALSE(liar.commit());
  EXPECT_EQ(liar.reason(), QStringLiteral("le fichier n'a pas pu être écrit entièrement"));
  EXPECT_EQ(TempHome::readFile(path), kOld);
}

// A real file-size limit: the write fails part-way in a child, as on a full disk.
TEST_F(AtomicFileTest, FileSizeLimitLeavesTheOldFile) {
  for (const qsizetype size : {qsizetype(4097), qsizetype(300 * 1024)}) {
    const int code = runInChild(
        [&] {
          const FileWrite w = writeFileAtomically(path, pattern(size));
          if (w.ok) return 1;
          return w.reason == QStringLiteral("le fichier dépasse la taille permise") ? 0 : 2;
        },
        4096);
    EXPECT_EQ(code, 0) << size;
    EXPECT_EQ(TempHome::readFile(path), kOld) << size;
    EXPECT_EQ(entries(home.path()), QStringList{QStringLiteral("Tesmar.ini")}) << size;
  }
  // Under the limit the same write goes through.
  EXPECT_EQ(runInChild([&] { return writeFileAtomically(path, pattern(4096)).ok ? 0 : 1; }, 4096), 0);
  EXPECT_EQ(TempHome::readFile(path), pattern(4096));
}

TEST_F(AtomicFileTest, KeepsPermissionsAndWritesThroughSymbolicLinks) {
  ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0640), 0);
  const QString link = home.path() + QStringLiteral("/link.ini");
  ASSERT_TRUE(QFile::link(path, link));
  ASSERT_TRUE(writeFileAtomically(link, "new\r\n").ok);
  EXPECT_TRUE(QFileInfo(link).isSymLink());
  EXPECT_EQ(TempHome::readFile(path), "new\r\n");
  struct stat info {};
  ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0640u);
}

TEST_F(AtomicFileTest, CopiesWholeAndCanRefuseToReplace) {
  const QString source = home.path() + QStringLiteral("/source.bin");
  const QByteArray bytes = pattern(qsizetype(300) * 1024);
  TempHome::writeFile(source, bytes);
  const FileWrite kept = copyFileAtomically(source, path, AtomicFile::Existing::Keep);
  EXPECT_FALSE(kept.ok);
  EXPECT_EQ(kept.reason, QStringLiteral("le fichier existe déjà"));
  EXPECT_EQ(TempHome::readFile(path), kOld);
  ASSERT_TRUE(copyFileAtomically(source, path).ok);
  EXPECT_EQ(TempHome::readFile(path), bytes);
  // Only a regular file is copied: a device would never end.
  const FileWrite device = copyFileAtomically(QStringLiteral("/dev/zero"), path);
  EXPECT_FALSE(device.ok);
  EXPECT_EQ(device.reason, QStringLiteral("ce n'est pas un fichier ordinaire"));
  EXPECT_EQ(TempHome::readFile(path), bytes);
}

// What a killed write leaves goes at the next start; the files of a write at
// work, and every name not of the program's own pattern, stay.
TEST_F(AtomicFileTest, LeftoversOfKilledWritesAreRemovedAndNothingElse) {
  const QStringList kept = {QStringLiteral(".bashrc.backup"), QStringLiteral(".Tesmar.ini.abc123"),
                            QStringLiteral(".Tesmar.ini.ondrevo-notes"), QStringLiteral("Tesmar.ini"),
                            QStringLiteral("Tesmar.ini.ondrevo-00000000")};
  const QStringList leftovers = {QStringLiteral(".Tesmar.ini.ondrevo-0a1b2c3d"),
                                 QStringLiteral(".cheque.pdf.ondrevo-zzzzzzzz")};
  for (const QString &name : kept + leftovers) TempHome::writeFile(home.path() + u'/' + name, "x");
  AtomicFile atWork(path);
  ASSERT_TRUE(atWork.open());
  ASSERT_TRUE(atWork.write("written while a start cleans up\r\n"));

  EXPECT_EQ(CheckedWriteTemporaries::removeLeftovers(home.path()), leftovers.size());
  QStringList expected = kept;
  expected.sort();
  QStringList remaining = entries(home.path());
  EXPECT_EQ(remaining.size(), kept.size() + 1);  // the write at work's own file
  for (const QString &name : expected) EXPECT_TRUE(remaining.contains(name)) << name.toStdString();
  ASSERT_TRUE(atWork.commit());
  EXPECT_EQ(TempHome::readFile(path), "written while a start cleans up\r\n");
  EXPECT_EQ(entries(home.path()).size(), kept.size());
}

// Whether a checked write can make a file, told before anything is written.
TEST_F(AtomicFileTest, RefusalsOfATargetAreToldBeforeWriting) {
  struct Case {
    QString path;
    QString reason;  // empty: accepted
  } cases[] = {
      {home.path() + QStringLiteral("/nouveau.pdf"), QString()},
      {path, QString()},
      {home.path() + QStringLiteral("/absent/nouveau.pdf"),
       QStringLiteral("le fichier ou le dossier n'existe pas")},
      {home.path() + u'/' + QString(240, u'n'), QStringLiteral("le nom du fichier est trop long")},
      {home.path(), QStringLiteral("le chemin désigne un dossier")},
      {QStringLiteral("/dev/full"), QStringLiteral("ce n'est pas un fichier ordinaire")},
      {path + QStringLiteral("/dessous.pdf"), QStringLiteral("un élément du chemin n'est pas un dossier")},
  };
  for (const Case &c : cases) EXPECT_EQ(checkedWriteRefusal(c.path), c.reason) << c.path.toStdString();
  // A folder no file can be created in, whatever its permissions say.
  EXPECT_FALSE(checkedWriteRefusal(QStringLiteral("/proc/self/mem")).isEmpty());
  EXPECT_EQ(entries(home.path()), QStringList{QStringLiteral("Tesmar.ini")});
}

}  // namespace
