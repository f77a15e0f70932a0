#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <cstdint>
#include <optional>

#include "base/TextFont.h"
#include "print/PrintQueue.h"

enum class PageOrientation { Portrait, Landscape };

// A colour as 0xRRGGBB.
using DeviceColour = std::uint32_t;

namespace DeviceColours {
inline constexpr DeviceColour Black = 0x000000;
inline constexpr DeviceColour Navy = 0x000080;
inline constexpr DeviceColour Grey = 0x808080;
inline constexpr DeviceColour Red = 0xFF0000;
inline constexpr DeviceColour Blue = 0x0000FF;
}  // namespace DeviceColours

// A font as the drawing calls ask for it. The size is either a point size or,
// when cellHeight is above 0, the height of the character cell (ascent plus
// descent) in device dots. A fixed-pitch request never overrides the name.
struct DeviceFont {
  QString name;
  int pointSize = 0;
  int cellHeight = 0;
  bool bold = false;
  bool fixedPitch = false;

  // A field's font at its point size.
  static DeviceFont of(const TextFont &font) { return {font.family, font.pointSize, 0, font.bold, false}; }
  bool operator==(const DeviceFont &) const = default;
};

// What a device finds of a picture file before drawing it.
struct PictureCheck {
  enum class Status {
    Readable,  // size holds its size in pixels
    Missing,   // no such file
    Refused,   // not a regular file, too large, not a picture it can load: reason says why
  };
  Status status = Status::Missing;
  QSize size;
  QString reason;  // French, for Missing and Refused

  bool readable() const { return status == Status::Readable; }
};

// One printed page, in the device's own dots. text is placed by the top-left
// corner of its cell and drawn on a transparent background.
//
// Orientation, title and copies are set before begin(). begin() opens the job,
// end() closes it and hands the page to the system; either returns false when
// the system refuses or fails, with errorText() saying why in French. abort()
// drops an open job: nothing is printed.
class PageDevice {
 public:
  virtual ~PageDevice() = default;

  // Resolution and printable-area offsets for the orientation in force.
  virtual int dpiX() const = 0;
  virtual int dpiY() const = 0;
  virtual int physicalOffsetX() const = 0;
  virtual int physicalOffsetY() const = 0;
  // The printable area in dots for the orientation in force; its top-left
  // corner is the point (0, 0) of the drawing calls. Empty when the device
  // does not know its page: then nothing is checked against it.
  virtual QSize printableSize() const { return {}; }

  virtual void setOrientation(PageOrientation orientation) = 0;
  virtual void setTitle(const QString &title) = 0;
  virtual void setCopies(int copies) = 0;

  [[nodiscard]] virtual bool begin() = 0;
  [[nodiscard]] virtual bool end() = 0;
  virtual void abort() = 0;
  virtual QString errorText() const = 0;
  // The job the last end() sent to a printer; none for a file or a preview.
  virtual JobTicket sentJob() const { return {}; }
  // What the printer does before a page is sent to it; unknown for a file.
  virtual PrinterCondition printerCondition() const { return {}; }
  // The printer the pages go to; empty for a file or a preview.
  virtual QString printerName() const { return {}; }

  virtual void drawText(QPoint topLeft, const QString &text, const DeviceFont &font, DeviceColour colour) = 0;
  // text turned counter-clockwise by escapement tenths of a degree about the
  // top-left corner of its unturned cell.
  virtual void drawRotatedText(QPoint topLeft, const QString &text, const DeviceFont &font,
                               DeviceColour colour, int escapement) = 0;

  // Whether a picture file can be drawn: its size in pixels, or why not.
  virtual PictureCheck examinePicture(const QString &path) const = 0;
  // Size in pixels of a picture file; invalid when it cannot be drawn.
  QSize pictureSize(const QString &path) const { return examinePicture(path).size; }
  // Stretches a picture file into the rectangle; false when it cannot be read.
  virtual bool drawPicture(const QRect &target, const QString &path) = 0;

  // A straight line between two points, widthDots thick.
  virtual void drawLine(QPoint from, QPoint to, DeviceColour colour, int widthDots) = 0;

  // Limits the drawing that follows to a rectangle; none lifts the limit.
  virtual void setClipRect(const std::optional<QRect> &rect) = 0;

  // Rich text (HTML) laid out in the width of the area, from its top-left corner.
  virtual void drawRichText(const QRect &area, const QString &html) = 0;
};
