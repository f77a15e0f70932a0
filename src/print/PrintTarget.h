#pragma once

#include <QCoreApplication>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

// Where a page goes: a printer of the system, or a PDF file when no printer
// is installed.
struct PrintTarget {
  enum class Kind { Printer, PdfFile };
  Kind kind = Kind::Printer;
  QString printerName;  // empty: the system's default printer
  QString pdfPath;
  bool operator==(const PrintTarget &) const = default;
};

// What a print to a PDF file holds: it names the file and the notice that
// follows the print.
struct PdfDocument {
  Q_DECLARE_TR_FUNCTIONS(PdfDocument)

 public:
  QString fileStem;   // "Chèque Ondrevo"
  QString savedText;  // "le chèque a été enregistré"

  static PdfDocument cheque();
  // The calibration page of a format, by the format's name as shown.
  static PdfDocument calibrationPage(const QString &formatName);
};

// The chosen printer when there is one (even when the system no longer knows
// it, so that the job reports it instead of printing elsewhere); otherwise
// the system's default printer, or the first one installed; with no printer
// at all, a new PDF file on the desktop named after the moment.
PrintTarget choosePrintTarget(const QString &chosenPrinter, const QStringList &installedPrinters,
                              const QString &defaultPrinter, const QString &desktopFolder,
                              const QDateTime &now);

// "Chèque Ondrevo 2024-03-05 14.30.12.pdf" (the document's stem and the
// moment), with " (2)", " (3)"... before the extension when that name is
// taken in the folder.
QString pdfFileNameFor(const QString &folder, const QDateTime &now,
                       const PdfDocument &document = PdfDocument::cheque());

// The resolution to print at among those a printer supports: 600 dots per
// inch, the resolution the placement offsets are made for, when the printer
// has it or reports none; else the lowest above 600, else the highest.
int printerResolution(const QList<int> &supported);

// The notice shown after a print that went to a PDF file.
QString pdfNoticeText(const QString &pdfPath, const PdfDocument &document = PdfDocument::cheque());
// The same when the desktop folder could not be made and the file went to
// the user's own folder instead.
QString pdfInUserFolderNoticeText(const QString &pdfPath, const QString &desktopFolder,
                                  const PdfDocument &document = PdfDocument::cheque());
