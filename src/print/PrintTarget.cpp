#include "print/PrintTarget.h"

#include <QDir>
#include <QFileInfo>

PrintTarget choosePrintTarget(const QString &chosenPrinter, const QStringList &installedPrinters,
                              const QString &defaultPrinter, const QString &desktopFolder,
                              const QDateTime &now) {
  if (!chosenPrinter.isEmpty()) return {PrintTarget::Kind::Printer, chosenPrinter, {}};
  if (installedPrinters.isEmpty()) {
    return {PrintTarget::Kind::PdfFile, {}, QDir(desktopFolder).filePath(pdfFileNameFor(desktopFolder, now))};
  }
  const QString name =
      installedPrinters.contains(defaultPrinter) ? defaultPrinter : installedPrinters.first();
  return {PrintTarget::Kind::Printer, name, {}};
}

QString pdfFileNameFor(const QString &folder, const QDateTime &now) {
  const QString stem =
      QStringLiteral("Chèque Ondrevo ") + now.toString(QStringLiteral("yyyy-MM-dd HH.mm.ss"));
  const QDir dir(folder);
  QString name = stem + QStringLiteral(".pdf");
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
    if (dpi > kPreferred && (above == 0 || dpi < above)) above = dpi;
    highest = qMax(highest, dpi);
  }
  if (above > 0) return above;
  return highest > 0 ? highest : kPreferred;
}

QString pdfNoticeText(const QString &pdfPath) {
  return QStringLiteral(
             "Aucune imprimante n'est installée : le chèque a été enregistré au format PDF, "
             "sur votre bureau, dans le fichier :\r\n\r\n%1")
      .arg(QDir::toNativeSeparators(pdfPath));
}

QString pdfInUserFolderNoticeText(const QString &pdfPath, const QString &desktopFolder) {
  return QStringLiteral(
             "Aucune imprimante n'est installée et le dossier du bureau « %1 » ne peut pas être créé : "
             "le chèque a été enregistré au format PDF dans votre dossier utilisateur personnel "
             "d'Ondrevo, dans le fichier :\r\n\r\n%2")
      .arg(QDir::toNativeSeparators(desktopFolder), QDir::toNativeSeparators(pdfPath));
}
