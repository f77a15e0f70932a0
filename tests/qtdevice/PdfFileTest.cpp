#include <gtest/gtest.h>
#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>
#include <optional>
#include <vector>

#include "qtdevice/FileSizeLimit.h"
#include "qtdevice/PdfFileCommit.h"
#include "qtdevice/QtPageDevice.h"

namespace {

// For root, a read-only folder is read-only only without the capabilities
// that override file permissions: this thread drops them while it lives.
class NoPermissionOverride {
 public:
  NoPermissionOverride() {
    if (syscall(SYS_capget, &m_header, m_saved) != 0) return;
    __user_cap_data_struct lowered[2] = {m_saved[0], m_saved[1]};
    lowered[0].effective &= ~((1U << CAP_DAC_OVERRIDE) | (1U << CAP_DAC_READ_SEARCH));
    m_lowered = syscall(SYS_capset, &m_header, lowered) == 0;
  }
  ~NoPermissionOverride() {
    if (m_lowered) syscall(SYS_capset, &m_header, m_saved);
  }
  NoPermissionOverride(const NoPermissionOverride &) = delete;
  NoPermissionOverride &operator=(const NoPermissionOverride &) = delete;

 private:
  __user_cap_header_struct m_header{_LINUX_CAPABILITY_VERSION_3, 0};
  __user_cap_data_struct m_saved[2]{};
  bool m_lowered = false;
};

QByteArray contentsOf(const QString &path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// One page with one line of text to a PDF file; false with the device's message when it failed.
bool printTo(const QString &path, QString *error) {
  std::unique_ptr<QtPageDevice> device = QtPageDevice::forPdf(path);
  if (!device->begin()) {
    *error = device->errorText();
    return false;
  }
  device->drawText(QPoint(600, 600), QStringLiteral("Chèque de Jean Dupont"), {QStringLiteral("Arial"), 12},
                   DeviceColours::Black);
  const bool written = device->end();
  *error = device->errorText();
  return written;
}

class PdfFileTest : public ::testing::Test {
 protected:
  QString inFolder(const QString &name) const { return m_dir.filePath(name); }
  QStringList folderEntries(const QString &folder) const {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
  }

  QTemporaryDir m_dir;
};

TEST_F(PdfFileTest, AWholeFileTakesThePlaceOfTheTarget) {
  const QString target = inFolder(QStringLiteral("cheque.pdf"));
  QFile::copy(QStringLiteral("/proc/self/cmdline"), target);  // an older file of that name
  QString error;
  ASSERT_TRUE(printTo(target, &error)) << error.toStdString();
  EXPECT_TRUE(contentsOf(target).startsWith("%PDF-"));
  EXPECT_TRUE(isWholePdfFile(target));
  EXPECT_EQ(folderEntries(m_dir.path()),
            QStringList{QStringLiteral("cheque.pdf")});  // no temporary file left
}

// A PDF the engine could not write whole is reported, and the target keeps
// what it held; nothing else is left in its folder.
TEST_F(PdfFileTest, AFileNotWrittenWholeIsReported) {
  const QString readOnly = inFolder(QStringLiteral("protégé"));
  QDir().mkpath(readOnly);
  const QString directory = inFolder(QStringLiteral("dossier.pdf"));
  QDir().mkpath(directory);
  const QString existing = inFolder(QStringLiteral("ancien.pdf"));
  const QByteArray older = QByteArray("%PDF-1.4 older page\n%%EOF\n");
  struct Case {
    const char *name;
    QString target;
    QString folder;          // checked for leftovers; empty for none
    QString reason;          // part of the message
    bool sizeLimit = false;  // files stop at 4 KB, as on a full disk
  };
  const std::vector<Case> cases = {
      {"read-only folder", readOnly + QStringLiteral("/cheque.pdf"), readOnly, {}},
      {"target is a folder", directory, m_dir.path(), QStringLiteral("le chemin désigne un dossier")},
      {"/proc/version", QStringLiteral("/proc/version"), {}, {}},
      {"file-size limit", existing, m_dir.path(), QStringLiteral("le fichier obtenu est tronqué"), true},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    QFile::remove(existing);
    {
      QFile file(existing);
      ASSERT_TRUE(file.open(QIODevice::WriteOnly));
      file.write(older);
    }
    QFile::setPermissions(readOnly, QFile::ReadOwner | QFile::ExeOwner);
    const QByteArray before = QFileInfo(c.target).isFile() ? contentsOf(c.target) : QByteArray();
    const QStringList entriesBefore = c.folder.isEmpty() ? QStringList() : folderEntries(c.folder);
    QString error;
    bool written = false;
    {
      NoPermissionOverride asAnyUser;
      std::optional<FileSizeLimit::Scoped> limit;
      if (c.sizeLimit) limit.emplace(4096);
      written = printTo(c.target, &error);
    }
    QFile::setPermissions(readOnly, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_FALSE(written);
    EXPECT_TRUE(error.contains(QStringLiteral("« %1 »").arg(c.target))) << error.toStdString();
    EXPECT_TRUE(error.contains(c.reason)) << error.toStdString();
    if (QFileInfo(c.target).isFile()) {
      EXPECT_EQ(contentsOf(c.target), before);
    }
    if (!c.folder.isEmpty()) {
      EXPECT_EQ(folderEntries(c.folder), entriesBefore);
    }
  }
}

// The check of a file on the disk: a PDF cut anywhere in its trailer, or
// anywhere before, is not whole.
TEST_F(PdfFileTest, ACutFileIsNotWhole) {
  const QString target = inFolder(QStringLiteral("cheque.pdf"));
  QString error;
  ASSERT_TRUE(printTo(target, &error)) << error.toStdString();
  const QByteArray whole = contentsOf(target);
  ASSERT_GT(whole.size(), 100);
  const QString cut = inFolder(QStringLiteral("coupé.pdf"));
  for (qsizetype length : {qsizetype(0), qsizetype(5), whole.size() / 2, whole.size() - 40, whole.size() - 7,
                           whole.size() - 2}) {
    SCOPED_TRACE(length);
    QFile file(cut);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(whole.left(length));
    file.close();
    EXPECT_FALSE(isWholePdfFile(cut));
  }
  // The trailer pointing elsewhere than at the cross-reference table.
  QByteArray moved = whole;
  moved.insert(0, "% one line more\n");
  QFile file(cut);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  file.write(moved);
  file.close();
  EXPECT_FALSE(isWholePdfFile(cut));
  EXPECT_FALSE(isWholePdfFile(inFolder(QStringLiteral("absent.pdf"))));
}

}  // namespace

namespace {

// Every picture is examined through the guarded read before it is drawn: a
// pipe never blocks, and each fault has its French reason.
TEST(PicturesOnThePage, ExaminedWithoutWaitingAndWithTheirReason) {
  QTemporaryDir dir;
  const QString readable = dir.filePath(QStringLiteral("Signature.bmp"));
  QImage picture(12, 5, QImage::Format_RGB32);
  picture.fill(Qt::black);
  ASSERT_TRUE(picture.save(readable, "BMP"));
  const QString text = dir.filePath(QStringLiteral("Texte.bmp"));
  QFile textFile(text);
  ASSERT_TRUE(textFile.open(QIODevice::WriteOnly));
  textFile.write("pas une image");
  textFile.close();
  const QString pipe = dir.filePath(QStringLiteral("Tube.bmp"));
  ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
  using Status = PictureCheck::Status;
  const struct {
    QString path;
    Status status;
    QString reason;
  } cases[] = {
      {readable, Status::Readable, {}},
      {dir.filePath(QStringLiteral("Absente.bmp")), Status::Missing, QStringLiteral("n'existe pas")},
      {text, Status::Refused, QStringLiteral("ce n'est pas une image dans un format connu")},
      {pipe, Status::Refused, QStringLiteral("ce n'est pas un fichier ordinaire")},
      {dir.path(), Status::Refused, QStringLiteral("ce n'est pas un fichier ordinaire")},
  };
  const std::unique_ptr<QtPageDevice> device = QtPageDevice::forPdf(dir.filePath(QStringLiteral("page.pdf")));
  for (const auto &c : cases) {
    SCOPED_TRACE(c.path.toStdString());
    const PictureCheck check = device->examinePicture(c.path);
    EXPECT_EQ(check.status, c.status);
    EXPECT_TRUE(check.reason.contains(c.reason)) << check.reason.toStdString();
    EXPECT_EQ(check.size, c.status == Status::Readable ? QSize(12, 5) : QSize());
  }
}

}  // namespace
