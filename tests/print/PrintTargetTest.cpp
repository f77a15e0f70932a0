/*
 * Tests choosing where a print goes, a printer or a PDF file, and the PDF file names, resolution
 * choice and notices that go with it. The fixed kNow gives the timestamp in every expected file
 * name.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "print/PrintTarget.h"

namespace {

const QDateTime kNow(QDate(2024, 3, 5), QTime(14, 30, 12));

// A chosen name is kept even when it is no longer installed. Without one, the system default is
// used, then the first installed printer; with no printer at all, the target is a timestamped PDF
// on the desktop.
TEST(PrintTarget, ChosenDefaultFirstOrPdf) {
  const QString desktop = QStringLiteral("/home/anne/Bureau");
  const QStringList two = {QStringLiteral("Laser"), QStringLiteral("Jet")};
  const struct {
    const char *name;
    QString chosen;
    QStringList installed;
    QString system;
    PrintTarget expected;
  } cases[] = {
      {"chosen", u"Jet"_qs, two, u"Laser"_qs, {PrintTarget::Kind::Printer, u"Jet"_qs, {}}},
      {"chosen but gone", u"Ancienne"_qs, two, u"Laser"_qs, {PrintTarget::Kind::Printer, u"Ancienne"_qs, {}}},
      {"system default", {}, two, u"Jet"_qs, {PrintTarget::Kind::Printer, u"Jet"_qs, {}}},
      {"no default", {}, two, {}, {PrintTarget::Kind::Printer, u"Laser"_qs, {}}},
      {"no printer",
       {},
       {},
       {},
       {PrintTarget::Kind::PdfFile, {}, desktop + u"/Chèque Ondrevo 2024-03-05 14.30.12.pdf"_qs}},
  };
  for (const auto &c : cases)
    EXPECT_EQ(choosePrintTarget(c.chosen, c.installed, c.system, desktop, kNow), c.expected) << c.name;
}

// Each name is made into a real file before the next call, so the second call gets a "(2)" suffix
// and the third a "(3)" suffix rather than reusing a taken name.
TEST(PrintTarget, PdfNameNeverOverwrites) {
  QTemporaryDir dir;
  const QString first = pdfFileNameFor(dir.path(), kNow);
  EXPECT_EQ(first, QStringLiteral("Chèque Ondrevo 2024-03-05 14.30.12.pdf"));
  QFile(QDir(dir.path()).filePath(first)).open(QIODevice::WriteOnly);
  const QString second = pdfFileNameFor(dir.path(), kNow);
  EXPECT_EQ(second, QStringLiteral("Chèque Ondrevo 2024-03-05 14.30.12 (2).pdf"));
  QFile(QDir(dir.path()).filePath(second)).open(QIODevice::WriteOnly);
  EXPECT_EQ(pdfFileNameFor(dir.path(), kNow), QStringLiteral("Chèque Ondrevo 2024-03-05 14.30.12 (3).pdf"));
}

// 600 wins whenever it is listed, and also when nothing positive is listed. Otherwise the cases
// give the smallest value above 600, such as 720 from {2400, 720}, or failing that the largest
// below, such as 300 from {150, 300}.
TEST(PrintTarget, ResolutionPrefers600) {
  const struct {
    QList<int> supported;
    int expected;
  } cases[] = {
      {{}, 600},         {{300, 600, 1200}, 600}, {{1200, 2400}, 1200}, {{300}, 300},
      {{150, 300}, 300}, {{0, -1}, 600},          {{2400, 720}, 720},
  };
  for (const auto &c : cases) EXPECT_EQ(printerResolution(c.supported), c.expected);
}

TEST(PrintTarget, NoticeNamesTheFile) {
  const QString text = pdfNoticeText(QStringLiteral("/home/anne/Bureau/Chèque Ondrevo.pdf"));
  EXPECT_TRUE(text.contains(QStringLiteral("/home/anne/Bureau/Chèque Ondrevo.pdf")));
  EXPECT_TRUE(text.startsWith(QStringLiteral("Aucune imprimante")));
}

// The file and the notice say what was saved: a cheque, or the calibration
// page of a format, named after it in a name any system takes.
TEST(PrintTarget, TheFileAndTheNoticeNameWhatWasSaved) {
  // The label "Ma banque : A/B..." becomes "Ma banque A B" in the file name, with the colon, slash
  // and dots gone and spaces collapsed, while the notice keeps the label as it was given.
  const QString desktop = QStringLiteral("/home/anne/Bureau");
  const struct {
    const char *name;
    PdfDocument document;
    QString file;
    QString saved;
  } cases[] = {
      {"cheque", PdfDocument::cheque(), u"Chèque Ondrevo 2024-03-05 14.30.12.pdf"_qs,
       u"Aucune imprimante n'est installée : le chèque a été enregistré au format PDF"_qs},
      {"calibration page", PdfDocument::calibrationPage(u"BNP PARIBAS"_qs),
       u"Page d'étalonnage BNP PARIBAS 2024-03-05 14.30.12.pdf"_qs,
       u"Aucune imprimante n'est installée : la page d'étalonnage du format BNP PARIBAS a été "
       u"enregistrée au format PDF"_qs},
      {"adaptable label", PdfDocument::calibrationPage(u"Ma banque : A/B..."_qs),
       u"Page d'étalonnage Ma banque A B 2024-03-05 14.30.12.pdf"_qs,
       u"Aucune imprimante n'est installée : la page d'étalonnage du format Ma banque : A/B... a été "
       u"enregistrée au format PDF"_qs},
  };
  QTemporaryDir dir;
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(pdfFileNameFor(dir.path(), kNow, c.document), c.file);
    // The file name comes from the temporary directory, but the notice path is built on the
    // desktop folder, as a saved file would be named to the user.
    const QString path = desktop + u'/' + c.file;
    EXPECT_EQ(pdfNoticeText(path, c.document),
              c.saved + u", sur votre bureau, dans le fichier :\r\n\r\n"_qs + path);
    // The notice for a file saved in the user's folder shares the wording after " : ", the part
    // saying what was saved.
    EXPECT_TRUE(pdfInUserFolderNoticeText(path, desktop, c.document)
                    .contains(c.saved.mid(c.saved.indexOf(u" : "_qs) + 3)));
  }
}

}  // namespace
