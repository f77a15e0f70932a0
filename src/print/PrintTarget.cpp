/*
 * Decides where a page goes, names the PDF file written when no printer is installed, picks the
 * resolution to request and builds the notices shown after a PDF print. choosePrintTarget builds
 * its PDF path through pdfFileNameFor with the default cheque document; a PdfDocument supplies the
 * file stem that pdfFileNameFor starts from and the fragment the two notice texts insert.
 */
#include "print/PrintTarget.h"

#include <QDir>
#include <QFileInfo>

namespace {

// A name as a part of a file name: no folder separator nor character another
// system refuses, blanks simplified.
QString fileNamePart(const QString &name) {
  QString part = name;
  for (QChar &c : part) {
    // Control characters and characters other systems refuse in file names become spaces;
    // simplified then collapses the runs, so "A/B.." becomes "A B..".
    if (c.category() == QChar::Other_Control || QStringView(u"/\\:*?\"<>|").contains(c)) c = u' ';
  }
  part = part.simplified();
  while (part.endsWith(u'.')) part.chop(1);
  // Trailing dots are chopped first, then trimmed removes a space they uncover: "A B.." gives "A
  // B", "A ." gives "A".
  return part.trimmed();
}

}  // namespace

PdfDocument PdfDocument::cheque() {
  return {tr("Chèque Ondrevo"), tr("le chèque a été enregistré")};
}

PdfDocument PdfDocument::calibrationPage(const QString &formatName) {
  const QString shownName = formatName.simplified();
  const QString stem = tr("Page d'étalonnage ") + fileNamePart(formatName);
  // The file stem uses the cleaned name, the notice the name as shown; trimmed drops the caption's
  // trailing space when the cleaned name is empty.
  return {stem.trimmed(), tr("la page d'étalonnage du format ") + shownName + tr(" a été enregistrée")};
}

PrintTarget choosePrintTarget(const QString &chosenPrinter, const QStringList &installedPrinters,
                              const QString &defaultPrinter, const QString &desktopFolder,
                              const QDateTime &now) {
  // A chosen printer wins even when absent from the installed list, so the job fails on it rather
  // than printing elsewhere.
  if (!chosenPrinter.isEmpty()) return {PrintTarget::Kind::Printer, chosenPrinter, {}};
  if (installedPrinters.isEmpty()) {
    return {PrintTarget::Kind::PdfFile, {}, QDir(desktopFolder).filePath(pdfFileNameFor(desktopFolder, now))};
  }
  // The default printer is used only when it is installed; otherwise the first installed one.
  const QString name =
      installedPrinters.contains(defaultPrinter) ? defaultPrinter : installedPrinters.first();
  return {PrintTarget::Kind::Printer, name, {}};
}

QString pdfFileNameFor(const QString &folder, const QDateTime &now, const PdfDocument &document) {
  // untranslated: date pattern
  const QString stem = document.fileStem + u' ' + now.toString(QStringLiteral("yyyy-MM-dd HH.mm.ss"));
  const QDir dir(folder);
  QString name = stem + QStringLiteral(".pdf");
  // Counts up from 2 until the name is free: with the plain name and " (2)" taken, the result ends
  // in " (3).pdf".
  for (int n = 2; QFileInfo::exists(dir.filePath(name)); ++n) {
    name = stem + QStringLiteral(" (%1).pdf").arg(n);
  }
  return name;
}

int printerResolution(const QList<int> &supported) {
  constexpr int kPreferred = 600;
  int above = 0;
  int highest = 0;
  for (int dpi : supported) {
    if (dpi == kPreferred) return kPreferred;
    // Keeps the lowest resolution above 600 while tracking the highest: {300, 1200, 2400} gives
    // 1200, {150, 300} gives 300, and an empty list gives 600.
    if (dpi > kPreferred && (above == 0 || dpi < above)) above = dpi;
    highest = qMax(highest, dpi);
  }
  if (above > 0) return above;
  return highest > 0 ? highest : kPreferred;
}

QString pdfNoticeText(const QString &pdfPath, const PdfDocument &document) {
  return PdfDocument::tr(
             "Aucune imprimante n'est installée : %1 au format PDF, "
             "sur votre bureau, dans le fichier :\r\n\r\n%2")
      .arg(document.savedText, QDir::toNativeSeparators(pdfPath));
}

QString pdfInUserFolderNoticeText(const QString &pdfPath, const QString &desktopFolder,
                                  const PdfDocument &document) {
  return PdfDocument::tr(
             "Aucune imprimante n'est installée et le dossier du bureau « %1 » ne peut pas être créé : "
             "%2 au format PDF dans votre dossier utilisateur personnel d'Ondrevo, dans le fichier "
             ":\r\n\r\n%3")
      .arg(QDir::toNativeSeparators(desktopFolder), document.savedText, QDir::toNativeSeparators(pdfPath));
}
