/*
 * Draws pages for a printer, a PDF file or a preview by recording each drawing call as a closure
 * while a page is open and replaying them in end(). For a multi-page file, one painter stays open
 * across pages until finishPages(). A printer's page is drawn into a temporary PDF with the
 * printer's layout and submitted to the print queue as one job. A single PDF is drawn under a
 * temporary name and committed by PdfFileCommit, and a preview draws straight onto its given
 * printer. Fonts per resolution and pictures per path are cached in the device.
 */
#include "qtdevice/QtPageDevice.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QColor>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QImageReader>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPen>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTemporaryFile>
#include <QTextDocument>
#include <cerrno>
#include <optional>

#include "base/AtomicFile.h"
#include "base/FileErrors.h"
#include "base/FileRead.h"
#include "qtdevice/CupsPrintQueue.h"
#include "qtdevice/FontSubstitution.h"
#include "qtdevice/PdfFileCommit.h"
#include "qtdevice/PictureFile.h"

namespace {

// The font of a drawing call, sized for the device it is drawn on. A cell
// height sets ascent plus descent; the face name is kept whatever the pitch
// request, so the pitch is not handed to the font matcher.
QFont deviceQFont(const DeviceFont &f, QPaintDevice *device) {
  QFont font(installedFamily(f.name));
  font.setBold(f.bold);
  if (f.cellHeight > 0) {
    font.setPixelSize(f.cellHeight);
    const QFontMetricsF metrics(font, device);
    const qreal cell = metrics.ascent() + metrics.descent();
    // Rescales so that ascent plus descent equals the cell. With a cell of 20 and metrics giving
    // 25 at pixel size 20, the size becomes 400 / 25 = 16.
    if (cell > 0) font.setPixelSize(qMax(1, qRound(f.cellHeight * f.cellHeight / cell)));
  } else {
    font.setPointSize(f.pointSize > 0 ? f.pointSize : 10);
  }
  return font;
}

// The painter set for one text in a prepared font.
void prepareText(QPainter &painter, const QFont &font, DeviceColour colour) {
  painter.setFont(font);
  painter.setPen(QColor::fromRgb(QRgb(colour)));
  // A transparent background keeps text from painting a box behind its glyphs.
  painter.setBackgroundMode(Qt::TransparentMode);
}

}  // namespace

QtPageDevice::QtPageDevice() = default;

QtPageDevice::~QtPageDevice() {
  // An unfinished multi-page file is dropped here, so its temporary file does not outlive the
  // device.
  if (m_manyPages) dropPages();
}

std::unique_ptr<QtPageDevice> QtPageDevice::forPrinter(const QString &name,
                                                       std::shared_ptr<PrintQueue> queue) {
  std::unique_ptr<QtPageDevice> device(new QtPageDevice);
  // Every printer device has a queue, so its pages always leave through sendToQueue(), never
  // through drawPage() on the printer itself.
  device->m_queue = queue ? std::move(queue) : std::make_shared<CupsPrintQueue>();
  const QPrinterInfo info = name.isEmpty() ? QPrinterInfo::defaultPrinter() : QPrinterInfo::printerInfo(name);
  // An unknown printer still gets an owned QPrinter, so m_printer is never null. The setup error
  // then makes every begin() fail with that message.
  if (info.isNull()) {
    device->m_owned = std::make_unique<QPrinter>(QPrinter::HighResolution);
    device->m_printer = device->m_owned.get();
    device->m_setupError = name.isEmpty()
                               ? tr("Aucune imprimante par défaut n'est définie sur ce système.")
                               : tr("L'imprimante « %1 » est introuvable sur ce système.").arg(name);
  } else {
    device->m_owned = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
    device->m_printer = device->m_owned.get();
    device->m_printer->setResolution(printerResolution(info.supportedResolutions()));
    // Qt keeps its previous printer when it cannot use the one asked for.
    if (device->m_printer->printerName() != info.printerName()) {
      device->m_setupError = tr("L'imprimante « %1 » n'est pas utilisable.").arg(info.printerName());
    }
  }
  // Set now so the problem is reported even before the first begin().
  device->m_error = device->m_setupError;
  device->useMinimumMargins();
  return device;
}

std::unique_ptr<QtPageDevice> QtPageDevice::forPdf(const QString &path, int dpi) {
  std::unique_ptr<QtPageDevice> device(new QtPageDevice);
  device->m_pdf = true;
  // A PDF device has no queue, so end() draws the page itself.
  device->m_owned = std::make_unique<QPrinter>(QPrinter::HighResolution);
  device->m_printer = device->m_owned.get();
  QPrinter &printer = *device->m_printer;
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(path);
  device->m_pdfPath = path;
  // A dpi of zero or less falls back to kDefaultPdfDpi.
  printer.setResolution(dpi > 0 ? dpi : kDefaultPdfDpi);
  printer.setPageSize(QPageSize(QPageSize::A4));
  device->useMinimumMargins();
  return device;
}

std::unique_ptr<QtPageDevice> QtPageDevice::forPdfPages(const QString &path, int dpi) {
  std::unique_ptr<QtPageDevice> device = forPdf(path, dpi);
  device->m_manyPages = true;
  return device;
}

std::unique_ptr<QtPageDevice> QtPageDevice::forPreview(QPrinter *printer) {
  std::unique_ptr<QtPageDevice> device(new QtPageDevice);
  // The preview's printer is not owned. With neither a queue nor m_pdf set, end() draws straight
  // onto it.
  device->m_printer = printer;
  device->m_preview = true;
  device->useMinimumMargins();
  return device;
}

std::unique_ptr<QtPageDevice> QtPageDevice::forTarget(const PrintTarget &target, int pdfDpi) {
  if (target.kind == PrintTarget::Kind::PdfFile) return forPdf(target.pdfPath, pdfDpi);
  return forPrinter(target.printerName);
}

void QtPageDevice::useMinimumMargins() {
  // Turning off full-page mode makes drawing coordinates start inside the margins, which are then
  // set to the smallest the layout allows.
  m_printer->setFullPage(false);
  const QPageLayout layout = m_printer->pageLayout();
  m_printer->setPageMargins(layout.minimumMargins(), layout.units());
}

int QtPageDevice::dpiX() const {
  return m_printer->logicalDpiX();
}

int QtPageDevice::dpiY() const {
  return m_printer->logicalDpiY();
}

QPoint QtPageDevice::printableOffset() const {
  const QRectF page = m_printer->pageRect(QPrinter::DevicePixel);
  const QRectF paper = m_printer->paperRect(QPrinter::DevicePixel);
  // The distance in device pixels, rounded, from the paper's corner to the printable area's
  // corner.
  return QPoint(qRound(page.left() - paper.left()), qRound(page.top() - paper.top()));
}

int QtPageDevice::physicalOffsetX() const {
  return printableOffset().x();
}

int QtPageDevice::physicalOffsetY() const {
  return printableOffset().y();
}

QSize QtPageDevice::printableSize() const {
  const QRectF page = m_printer->pageRect(QPrinter::DevicePixel);
  // Truncation keeps a fractional pixel at the edge from counting as printable.
  return QSize(int(page.width()), int(page.height()));
}

void QtPageDevice::setOrientation(PageOrientation orientation) {
  m_printer->setPageOrientation(orientation == PageOrientation::Landscape ? QPageLayout::Landscape
                                                                          : QPageLayout::Portrait);
  // The minimum margins are read again from the layout for the new orientation.
  useMinimumMargins();
}

// A file of several pages keeps the title and copies of its first page.
void QtPageDevice::setTitle(const QString &title) {
  if (!m_pagesPainter) m_printer->setDocName(title);
}

void QtPageDevice::setCopies(int copies) {
  // A count below one is taken as one copy.
  if (!m_pagesPainter) m_printer->setCopyCount(qMax(1, copies));
}

bool QtPageDevice::begin() {
  // Each begin() starts an empty page and restores any setup error, so a device whose printer
  // could not be used never opens.
  m_page.clear();
  m_open = false;
  m_error = m_setupError;
  if (!m_error.isEmpty()) return false;
  // The later pages of a file of several pages go to the file already open.
  if (m_pdf && !m_pagesPainter) {
    // Only the first page of a PDF checks that the target can be written. The message names the
    // absolute path.
    const QString path = m_printer->outputFileName();
    const QString reason = checkedWriteRefusal(path);
    if (!reason.isEmpty()) {
      m_error = tr("Le fichier PDF « %1 » ne peut pas être créé : %2.")
                    .arg(QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath()), reason);
      return false;
    }
  }
  m_open = true;
  return true;
}

bool QtPageDevice::end() {
  if (!m_open) {
    if (m_error.isEmpty()) m_error = tr("Aucune impression n'est en cours.");
    return false;
  }
  m_open = false;
  // The previous job is forgotten, and only a successful sendToQueue() records a new one.
  m_sentJob = {};
  // The recorded page is moved out and m_page cleared, so the device is empty for the next begin()
  // whichever route follows.
  const auto page = std::move(m_page);
  m_page.clear();
  if (m_manyPages) return addPage(page);
  if (m_queue) return sendToQueue(page);
  // A PDF file is drawn under a temporary name and moved into place once checked whole.
  std::optional<PdfFileCommit> file;
  if (m_pdf) {
    file.emplace(m_pdfPath);
    if (!file->reserve()) {
      m_error = file->errorText();
      return false;
    }
    // The engine writes the temporary file, and the real name is restored right after drawing, so
    // a later begin() checks the target rather than the temporary path.
    m_printer->setOutputFileName(file->temporaryPath());
  }
  const bool drawn = drawPage(page);
  if (m_pdf) m_printer->setOutputFileName(m_pdfPath);
  // Returning here destroys the commit object, which removes the temporary file and leaves the
  // target as it was.
  if (!drawn) return false;
  if (file && !file->commit()) {
    m_error = file->errorText();
    return false;
  }
  return true;
}

// The PDF engine could not open its file and says not why: the reason is
// asked of the file itself.
QString QtPageDevice::pdfNotWritten() const {
  QFile file(m_printer->outputFileName());
  // Opened for append so the test truncates nothing. If the file opens, no file-level reason
  // exists and a generic one is given.
  const QString reason = file.open(QIODevice::WriteOnly | QIODevice::Append)
                             ? tr("le moteur PDF n'a pas pu ouvrir son fichier")
                             : FileErrors::reasonFor(file);
  return tr("Le fichier PDF « %1 » ne peut pas être écrit : %2.")
      .arg(QDir::toNativeSeparators(m_pdfPath), reason);
}

bool QtPageDevice::drawPage(const std::vector<std::function<void(QPainter &)>> &page) {
  QPainter painter;
  // Beginning the painter is where the printer or PDF engine opens its output, so a failure here
  // means nothing was started.
  if (!painter.begin(m_printer)) {
    m_error = m_pdf ? pdfNotWritten()
                    : tr("L'imprimante « %1 » a refusé l'impression.").arg(m_printer->printerName());
    return false;
  }
  for (const auto &draw : page) draw(painter);
  const bool ended = painter.end();
  // The printer can be in its error state even when end() succeeds, so both are checked.
  if (!ended || m_printer->printerState() == QPrinter::Error) {
    m_error = tr("L'impression a échoué en cours de travail.");
    return false;
  }
  return true;
}

// A page of a file of several pages, drawn at once into the temporary file.
bool QtPageDevice::addPage(const std::vector<std::function<void(QPainter &)>> &page) {
  // The first page reserves the temporary file and opens a painter that stays active until
  // finishPages() or dropPages().
  if (!m_pagesPainter) {
    m_pagesFile = std::make_unique<PdfFileCommit>(m_pdfPath);
    if (!m_pagesFile->reserve()) {
      m_error = m_pagesFile->errorText();
      m_pagesFile.reset();
      return false;
    }
    m_printer->setOutputFileName(m_pagesFile->temporaryPath());
    m_pagesPainter = std::make_unique<QPainter>();
    // On failure dropPages() also releases the reserved temporary file.
    if (!m_pagesPainter->begin(m_printer)) {
      m_error = pdfNotWritten();
      dropPages();
      return false;
    }
  } else if (!m_printer->newPage()) {
    m_error = tr("L'impression a échoué en cours de travail.");
    dropPages();
    return false;
  }
  // Each page's drawing is wrapped in save/restore, so its clip, pen or transforms do not carry
  // into the next page.
  m_pagesPainter->save();
  for (const auto &draw : page) draw(*m_pagesPainter);
  m_pagesPainter->restore();
  return true;
}

bool QtPageDevice::finishPages() {
  if (!m_pagesPainter) {
    m_error = tr("Aucune page n'a été imprimée.");
    return false;
  }
  const bool ended = m_pagesPainter->end() && m_printer->printerState() != QPrinter::Error;
  m_pagesPainter.reset();
  m_printer->setOutputFileName(m_pdfPath);
  // The commit object is taken out here so that it is destroyed, with its temporary file, on every
  // return below.
  const std::unique_ptr<PdfFileCommit> file = std::move(m_pagesFile);
  if (!ended) {
    m_error = tr("L'impression a échoué en cours de travail.");
    return false;
  }
  if (!file->commit()) {
    m_error = file->errorText();
    return false;
  }
  return true;
}

// Drops a file of several pages under way: its temporary file goes with it.
void QtPageDevice::dropPages() {
  // The painter is ended only if still active, so dropping after a failed begin is harmless.
  if (m_pagesPainter && m_pagesPainter->isActive()) m_pagesPainter->end();
  m_pagesPainter.reset();
  m_pagesFile.reset();
  // The real name is restored, so the next first page reserves a new temporary file beside the
  // target.
  m_printer->setOutputFileName(m_pdfPath);
}

// The page is drawn as a PDF file with the printer's own page, margins and
// resolution, then sent as one job, so that the job can be followed.
bool QtPageDevice::sendToQueue(const std::vector<std::function<void(QPainter &)>> &page) {
  // QTemporaryFile fills in the XXXXXX and removes the file when this function returns.
  QTemporaryFile file(QDir::tempPath() + QStringLiteral("/ondrevo-page-XXXXXX.pdf"));
  if (!file.open()) {
    m_error = tr("La page ne peut pas être préparée pour l'imprimante « %1 » : %2.")
                  .arg(m_printer->printerName(), FileErrors::reasonFor(file));
    return false;
  }
  // The file is closed so the PDF engine can open it by name, while the object keeps the name
  // reserved.
  file.close();
  QPrinter pdf(QPrinter::HighResolution);
  pdf.setOutputFormat(QPrinter::PdfFormat);
  pdf.setOutputFileName(file.fileName());
  pdf.setResolution(m_printer->resolution());
  pdf.setPageLayout(m_printer->pageLayout());
  pdf.setDocName(m_printer->docName());
  // drawPage() draws on m_printer, so it is swapped for the local PDF printer and swapped back
  // before any message uses the real printer's name.
  QPrinter *const printer = std::exchange(m_printer, &pdf);
  const bool drawn = drawPage(page);
  m_printer = printer;
  // A PDF that fails the trailer check is never submitted.
  if (!drawn || !isWholePdfFile(file.fileName())) {
    m_error = tr("La page ne peut pas être préparée pour l'imprimante « %1 ».").arg(m_printer->printerName());
    return false;
  }
  QString reason;
  const int job = m_queue->submitPdf(m_printer->printerName(), m_printer->docName(), file.fileName(),
                                     m_printer->copyCount(), &reason);
  // A job number of zero or less is a refusal, and the queue's reason is appended to the message.
  if (job <= 0) {
    m_error = tr("Le système d'impression a refusé le travail pour l'imprimante « %1 » : %2")
                  .arg(m_printer->printerName(), reason);
    return false;
  }
  // The printer and job number are kept, so the job can be looked up and followed afterwards.
  m_sentJob = {m_printer->printerName(), job};
  return true;
}

PrinterCondition QtPageDevice::printerCondition() const {
  // Without a queue, or with an unusable printer, a default condition is returned.
  if (!m_queue || !m_setupError.isEmpty()) return {};
  return m_queue->printerCondition(m_printer->printerName());
}

QString QtPageDevice::printerName() const {
  // Empty for devices that do not print through a queue.
  return m_queue ? m_printer->printerName() : QString();
}

void QtPageDevice::abort() {
  m_page.clear();
  m_open = false;
  // For a multi-page file, aborting also discards every page drawn so far and the temporary file.
  if (m_manyPages) dropPages();
}

void QtPageDevice::drawText(QPoint topLeft, const QString &text, const DeviceFont &font,
                            DeviceColour colour) {
  // Calls outside begin() and end(), and empty text, are ignored.
  if (!m_open || text.isEmpty()) return;
  // Arguments are captured by value and the font is prepared at replay time on the replaying
  // device. The same recorded page is therefore sized for whichever device draws it, whether the
  // printer or a temporary PDF.
  m_page.push_back([=, this](QPainter &painter) {
    const PreparedFont &prepared = preparedFont(font, painter.device());
    prepareText(painter, prepared.qfont, colour);
    // Qt draws text from its baseline, so adding the ascent turns the given top-left into that
    // baseline.
    painter.drawText(QPointF(topLeft.x(), topLeft.y() + prepared.ascent), text);
  });
}

void QtPageDevice::drawRotatedText(QPoint topLeft, const QString &text, const DeviceFont &font,
                                   DeviceColour colour, int escapement) {
  if (!m_open || text.isEmpty()) return;
  m_page.push_back([=, this](QPainter &painter) {
    const PreparedFont &prepared = preparedFont(font, painter.device());
    prepareText(painter, prepared.qfont, colour);
    painter.save();
    painter.translate(topLeft);
    // Escapement is in tenths of a degree, negated for Qt's rotate(), which turns clockwise on a
    // y-down device. An escapement of 900 becomes rotate(-90), so the text runs upward.
    painter.rotate(-escapement / 10.0);
    painter.drawText(QPointF(0, prepared.ascent), text);
    painter.restore();
  });
}

const QtPageDevice::PreparedFont &QtPageDevice::preparedFont(const DeviceFont &font, QPaintDevice *device) {
  // Entries are keyed by the font and the device's resolution, so one font drawn at two dpis gives
  // two entries.
  const int dpiX = device->logicalDpiX();
  const int dpiY = device->logicalDpiY();
  for (const PreparedFont &known : m_preparedFonts) {
    if (known.font == font && known.dpiX == dpiX && known.dpiY == dpiY) return known;
  }
  const QFont qfont = deviceQFont(font, device);
  // The ascent is measured once here and reused by every text drawn in this font on a device of
  // this resolution.
  m_preparedFonts.push_back({font, dpiX, dpiY, qfont, QFontMetricsF(qfont, device).ascent()});
  return m_preparedFonts.back();
}

namespace {

PictureCheck refusedPicture(const QString &reason) {
  return {PictureCheck::Status::Refused, {}, reason};
}

// Why a picture whose file was read could not be decoded.
QString undecodedReason(const QImageReader &reader, QSize announced) {
  // The allocation limit is in megabytes. The limit > 0 test skips the size explanation when no
  // limit is set.
  const qint64 limit = qint64(QImageReader::allocationLimit()) * 1024 * 1024;
  // With a 256 MB limit, a 10000 × 8000 picture needs 320,000,000 bytes, more than 268,435,456, so
  // the size message is chosen.
  if (announced.isValid() && limit > 0 && qint64(announced.width()) * announced.height() * 4 > limit) {
    return QtPageDevice::tr("l'image est trop grande pour être chargée (%1 × %2 pixels)")
        .arg(announced.width())
        .arg(announced.height());
  }
  if (reader.error() == QImageReader::UnsupportedFormatError) {
    return QtPageDevice::tr("ce n'est pas une image dans un format connu");
  }
  return QtPageDevice::tr("l'image est endommagée et ne peut pas être chargée");
}

}  // namespace

const QtPageDevice::LoadedPicture &QtPageDevice::loadedPicture(const QString &path) const {
  // Results, failures included, are cached by path for the device's life, so a file added or
  // changed afterwards is not read again.
  const auto known = m_pictures.constFind(path);
  if (known != m_pictures.cend()) return *known;
  LoadedPicture loaded;
  const FileRead file = readRegularFile(path, PictureRead::SizeLimit);
  if (file.status == FileRead::Status::Missing) {
    loaded.check = {PictureCheck::Status::Missing, {}, FileErrors::reasonForErrno(ENOENT)};
  } else if (!file.ok()) {
    loaded.check = refusedPicture(file.reason);
  } else {
    QBuffer buffer;
    buffer.setData(file.bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    const QSize announced = reader.size();
    // A failed read can leave a partial image, so the image is reset to null.
    if (!reader.read(&loaded.image) || loaded.image.isNull()) {
      loaded.image = QImage();
      loaded.check = refusedPicture(undecodedReason(reader, announced));
    } else if (loaded.image.size().isEmpty()) {
      loaded.check = refusedPicture(tr("l'image est vide"));
    } else {
      loaded.check = {PictureCheck::Status::Readable, loaded.image.size(), {}};
    }
  }
  // The returned reference points into the cache.
  return *m_pictures.insert(path, loaded);
}

PictureCheck QtPageDevice::examinePicture(const QString &path) const {
  return loadedPicture(path).check;
}

bool QtPageDevice::drawPicture(const QRect &target, const QString &path) {
  if (!m_open) return false;
  // QImage is implicitly shared, so capturing it in the closure does not copy the pixels.
  const QImage image = loadedPicture(path).image;
  if (image.isNull()) return false;
  m_page.push_back([=](QPainter &painter) { painter.drawImage(target, image); });
  return true;
}

void QtPageDevice::setClipRect(const std::optional<QRect> &rect) {
  if (!m_open) return;
  m_page.push_back([=](QPainter &painter) {
    // An empty optional turns clipping off instead of setting a clip.
    if (rect) {
      painter.setClipRect(*rect);
    } else {
      painter.setClipping(false);
    }
  });
}

void QtPageDevice::drawLine(QPoint from, QPoint to, DeviceColour colour, int widthDots) {
  if (!m_open) return;
  m_page.push_back([=](QPainter &painter) {
    painter.save();
    // A flat cap ends the line exactly at its end points instead of extending it by half the
    // width.
    painter.setPen(QPen(QColor::fromRgb(QRgb(colour)), widthDots, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(from, to);
    painter.restore();
  });
}

void QtPageDevice::drawRichText(const QRect &area, const QString &html) {
  if (!m_open || html.isEmpty()) return;
  m_page.push_back([=](QPainter &painter) {
    QTextDocument document;
    // Laying out against the painter's device makes font sizes follow its resolution.
    document.documentLayout()->setPaintDevice(painter.device());
    document.setHtml(html);
    document.setTextWidth(area.width());
    painter.save();
    painter.translate(area.topLeft());
    // An area height of zero or less lets the text take the document's full laid-out height.
    const qreal height = area.height() > 0 ? area.height() : document.size().height();
    document.drawContents(&painter, QRectF(0, 0, area.width(), height));
    painter.restore();
  });
}

PrintTarget systemPrintTarget(const QString &chosenPrinter, const QString &desktopFolder,
                              const QDateTime &now) {
  // Reads the system's printer names and default printer and passes them, with the other inputs,
  // to choosePrintTarget().
  return choosePrintTarget(chosenPrinter, QPrinterInfo::availablePrinterNames(),
                           QPrinterInfo::defaultPrinterName(), desktopFolder, now);
}
