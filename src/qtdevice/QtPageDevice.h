#pragma once

#include <QCoreApplication>
#include <QDateTime>
#include <QFont>
#include <QHash>
#include <QImage>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

#include "print/PageDevice.h"
#include "print/PrintTarget.h"

class PdfFileCommit;
class QPaintDevice;
class QPainter;
class QPrinter;

// The page device on QPrinter: a printer of the system (CUPS) or a PDF file.
//
// The page is composed between begin() and end() and handed to the system
// at end(), so that abort() leaves nothing printed and no file written. A
// printer's page is drawn as a PDF file with the printer's page and sent to
// its queue as one job, whose id sentJob() gives. A PDF
// file replaces its target only once it is checked whole on the disk.
// Margins are the printer's minimum margins, so that the drawing origin is
// the printable area; the physical offsets are that area's corner on the
// paper, in device dots (0 for a PDF file).
class QtPageDevice final : public PageDevice {
  Q_DECLARE_TR_FUNCTIONS(QtPageDevice)

 public:
  // A printer by name, the system's default printer when the name is empty,
  // at the resolution printerResolution() picks among those it supports.
  // A printer the system does not know is reported when the job opens.
  // Its pages go to the print system as jobs of queue (the system's CUPS
  // when none is given).
  static std::unique_ptr<QtPageDevice> forPrinter(const QString &name,
                                                  std::shared_ptr<PrintQueue> queue = nullptr);
  // An A4 PDF file at a resolution in dots per inch.
  static std::unique_ptr<QtPageDevice> forPdf(const QString &path, int dpi = kDefaultPdfDpi);
  // An A4 PDF file of several pages: each job from begin() to end() adds a
  // page, and finishPages() writes the file, checked whole; abort() or a
  // failure leaves no file.
  static std::unique_ptr<QtPageDevice> forPdfPages(const QString &path, int dpi = kDefaultPdfDpi);
  [[nodiscard]] bool finishPages();
  // The printer of a print preview: the page is drawn on it as on paper, at
  // the printer's own resolution, and nothing is submitted to the system.
  static std::unique_ptr<QtPageDevice> forPreview(QPrinter *printer);
  static std::unique_ptr<QtPageDevice> forTarget(const PrintTarget &target, int pdfDpi = kDefaultPdfDpi);

  static constexpr int kDefaultPdfDpi = 600;

  ~QtPageDevice() override;

  int dpiX() const override;
  int dpiY() const override;
  int physicalOffsetX() const override;
  int physicalOffsetY() const override;
  QSize printableSize() const override;

  void setOrientation(PageOrientation orientation) override;
  void setTitle(const QString &title) override;
  void setCopies(int copies) override;

  [[nodiscard]] bool begin() override;
  [[nodiscard]] bool end() override;
  void abort() override;
  QString errorText() const override { return m_error; }
  JobTicket sentJob() const override { return m_sentJob; }
  PrinterCondition printerCondition() const override;
  QString printerName() const override;

  void drawText(QPoint topLeft, const QString &text, const DeviceFont &font, DeviceColour colour) override;
  void drawRotatedText(QPoint topLeft, const QString &text, const DeviceFont &font, DeviceColour colour,
                       int escapement) override;
  // Pictures are read through the guarded read and kept decoded for the
  // device's life: what was examined is what is drawn.
  PictureCheck examinePicture(const QString &path) const override;
  bool drawPicture(const QRect &target, const QString &path) override;
  void setClipRect(const std::optional<QRect> &rect) override;
  void drawRichText(const QRect &area, const QString &html) override;
  void drawLine(QPoint from, QPoint to, DeviceColour colour, int widthDots) override;

  // The printer itself, for the system's print dialog.
  QPrinter &printer() { return *m_printer; }
  bool isPdf() const { return m_pdf; }
  bool isOpen() const { return m_open; }

 private:
  QtPageDevice();
  void useMinimumMargins();
  QPoint printableOffset() const;
  bool drawPage(const std::vector<std::function<void(QPainter &)>> &page);
  QString pdfNotWritten() const;
  bool addPage(const std::vector<std::function<void(QPainter &)>> &page);
  void dropPages();
  bool sendToQueue(const std::vector<std::function<void(QPainter &)>> &page);

  // The Qt font of a drawing font at a device's resolution, with its ascent
  // there: every page of a series draws the same few fonts.
  struct PreparedFont {
    DeviceFont font;
    int dpiX = 0;
    int dpiY = 0;
    QFont qfont;
    qreal ascent = 0;
  };
  const PreparedFont &preparedFont(const DeviceFont &font, QPaintDevice *device);

  struct LoadedPicture {
    QImage image;
    PictureCheck check;
  };
  const LoadedPicture &loadedPicture(const QString &path) const;

  std::vector<PreparedFont> m_preparedFonts;
  mutable QHash<QString, LoadedPicture> m_pictures;
  std::unique_ptr<QPrinter> m_owned;
  QPrinter *m_printer = nullptr;  // m_owned, or the preview's printer
  bool m_preview = false;
  bool m_pdf = false;
  bool m_open = false;
  QString m_pdfPath;     // the PDF file's target, written whole or not at all
  QString m_error;       // set at creation when the printer is unknown, or by a failed job
  QString m_setupError;  // the creation's error, reported at every begin()
  std::vector<std::function<void(QPainter &)>> m_page;
  std::shared_ptr<PrintQueue> m_queue;  // a printer's queue; none for a PDF file or a preview
  JobTicket m_sentJob;                  // what the last end() sent
  bool m_manyPages = false;
  std::unique_ptr<QPainter> m_pagesPainter;  // open from the first page to finishPages()
  std::unique_ptr<PdfFileCommit> m_pagesFile;
};

// The target of a print: the chosen printer, the default one, or with no
// printer installed a new PDF file on the desktop.
PrintTarget systemPrintTarget(const QString &chosenPrinter, const QString &desktopFolder,
                              const QDateTime &now);
