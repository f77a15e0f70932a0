/*
 * Tests the PDF page device that collects pages and writes one file only at finishPages. Each
 * begin and end pair adds a page, and nothing exists under the target name before that call. An
 * aborted device, or one finished with no page, must fail, leave any earlier file untouched and
 * leave no other file in the folder.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include "qtdevice/PdfFileCommit.h"
#include "qtdevice/QtPageDevice.h"

namespace {

// Adds one page with a line of text.
bool addPage(QtPageDevice &device, const QString &text) {
  // A page is one begin and end pair around the drawing. A failure of either is returned so that
  // the caller's assertion stops.
  if (!device.begin()) return false;
  device.drawText({100, 100}, text, DeviceFont{QStringLiteral("Liberation Sans"), 12}, DeviceColours::Black);
  return device.end();
}

QString pdfText(const QString &path) {
  QProcess process;
  process.start(QStringLiteral("pdftotext"), {path, QStringLiteral("-")});
  process.waitForFinished(60000);
  return QString::fromUtf8(process.readAllStandardOutput());
}

TEST(PdfPages, EachJobIsAPageOfOneFileWrittenAtTheEnd) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("serie.pdf"));
  const auto device = QtPageDevice::forPdfPages(path);
  for (const char *text : {"premier", "deuxième", "troisième"})
    ASSERT_TRUE(addPage(*device, QString::fromUtf8(text)));
  EXPECT_FALSE(QFile::exists(path));  // nothing under the target's name before the end
  ASSERT_TRUE(device->finishPages()) << device->errorText().toStdString();
  EXPECT_TRUE(isWholePdfFile(path));
  // pdftotext separates pages with form feeds, so splitting on them gives one entry per page.
  const QStringList pages = pdfText(path).split(u'\f', Qt::SkipEmptyParts);
  ASSERT_EQ(pages.size(), 3);
  EXPECT_TRUE(pages[2].contains(QStringLiteral("troisième")));
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("serie.pdf")});
}

TEST(PdfPages, AnAbortedFileLeavesTheTargetAsItWas) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("serie.pdf"));
  QFile old(path);
  ASSERT_TRUE(old.open(QIODevice::WriteOnly));
  old.write("ancien");
  old.close();
  {
    const auto device = QtPageDevice::forPdfPages(path);
    ASSERT_TRUE(addPage(*device, QStringLiteral("premier")));
    // A second page is begun and not ended, so the abort comes while a page is open.
    ASSERT_TRUE(device->begin());
    device->abort();
    EXPECT_FALSE(device->finishPages());
  }
  QFile kept(path);
  ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
  EXPECT_EQ(kept.readAll(), QByteArray("ancien"));
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("serie.pdf")});

  // A device that never received a page must fail to finish, and must not create the file.
  const auto empty = QtPageDevice::forPdfPages(dir.filePath(QStringLiteral("vide.pdf")));
  EXPECT_FALSE(empty->finishPages());
  EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("vide.pdf"))));
}

}  // namespace
