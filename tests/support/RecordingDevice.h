/*
 * A PageDevice that answers each query from a public field and turns each job or drawing call into
 * a Call appended to calls, so a test can compare the exact sequence a routine produced. Tests set
 * the fields before the run, such as resolution, offsets, known pictures and whether begin and end
 * succeed. Afterwards they read calls, kinds() or ofKind(). Every recording goes through record,
 * which also hands the kind to onCall as it happens. The query counters are mutable so the const
 * overrides can count how often the routine asked.
 */
#pragma once

#include <QHash>
#include <QList>
#include <QStringList>
#include <functional>
#include <ostream>

#include "print/PageDevice.h"

// A page device that records every call, for exact checks of what a drawing
// routine asks of the printer.
class RecordingDevice final : public PageDevice {
 public:
  // Fields a kind does not use keep their defaults. With defaulted equality, a test can write the
  // expected Call in the same aggregate order (kind, point, text, font, colour, value, rect) and
  // compare whole lists.
  struct Call {
    // "orientation", "title", "copies", "begin", "end", "abort", "text",
    // "rotated", "picture", "line" (rect from the start to the end), "clip" or "rich"
    QString kind;
    QPoint point;
    QString text;
    DeviceFont font;
    DeviceColour colour = 0;
    int value = 0;  // orientation, copies, escapement or line width
    QRect rect;
    bool operator==(const Call &) const = default;
  };

  int dpi_x = 600;
  int dpi_y = 600;
  int offset_x = 0;
  int offset_y = 0;
  QSize printable;  // empty: the page is not known and not checked
  bool beginSucceeds = true;
  bool endSucceeds = true;
  // Returned by errorText, whether or not begin or end failed.
  QString failure = QStringLiteral("L'imprimante est hors ligne.");
  QHash<QString, QSize> pictures;           // readable pictures and their sizes
  QHash<QString, QString> refusedPictures;  // pictures that exist but cannot be drawn, and why

  QString printer;             // empty: a file, not a printer
  PrinterCondition condition;  // what that printer does
  // Counted by the const printerCondition override, hence mutable.
  mutable int conditionQueries = 0;

  QList<Call> calls;
  std::function<void(const QString &)> onCall;  // sees each call's kind as it happens
  mutable int dpiQueries = 0;
  mutable int offsetQueries = 0;

  // The comma operator counts the query, then yields the value. dpiX and dpiY share one counter,
  // so one call of each leaves dpiQueries at 2.
  int dpiX() const override { return ++dpiQueries, dpi_x; }
  int dpiY() const override { return ++dpiQueries, dpi_y; }
  int physicalOffsetX() const override { return ++offsetQueries, offset_x; }
  int physicalOffsetY() const override { return ++offsetQueries, offset_y; }
  QSize printableSize() const override { return printable; }

  void setOrientation(PageOrientation o) override {
    record({QStringLiteral("orientation"), {}, {}, {}, 0, int(o), {}});
  }
  void setTitle(const QString &title) override { record({QStringLiteral("title"), {}, title, {}, 0, 0, {}}); }
  void setCopies(int copies) override { record({QStringLiteral("copies"), {}, {}, {}, 0, copies, {}}); }
  // The attempt is recorded even when beginSucceeds is false, so a failed begin still appears in
  // kinds().
  [[nodiscard]] bool begin() override {
    record({QStringLiteral("begin"), {}, {}, {}, 0, 0, {}});
    return beginSucceeds;
  }
  [[nodiscard]] bool end() override {
    record({QStringLiteral("end"), {}, {}, {}, 0, 0, {}});
    return endSucceeds;
  }
  void abort() override { record({QStringLiteral("abort"), {}, {}, {}, 0, 0, {}}); }
  QString errorText() const override { return failure; }
  QString printerName() const override { return printer; }
  PrinterCondition printerCondition() const override { return ++conditionQueries, condition; }

  void drawText(QPoint at, const QString &text, const DeviceFont &font, DeviceColour colour) override {
    record({QStringLiteral("text"), at, text, font, colour, 0, {}});
  }
  void drawRotatedText(QPoint at, const QString &text, const DeviceFont &font, DeviceColour colour,
                       int escapement) override {
    record({QStringLiteral("rotated"), at, text, font, colour, escapement, {}});
  }
  // Any other picture is missing.
  PictureCheck examinePicture(const QString &path) const override {
    // pictures is checked before refusedPictures, so a path present in both reads as Readable with
    // its size.
    if (pictures.contains(path)) return {PictureCheck::Status::Readable, pictures.value(path), {}};
    if (refusedPictures.contains(path))
      return {PictureCheck::Status::Refused, {}, refusedPictures.value(path)};
    return {PictureCheck::Status::Missing, {}, QStringLiteral("le fichier ou le dossier n'existe pas")};
  }
  bool drawPicture(const QRect &target, const QString &path) override {
    // Recorded before the outcome is known; the result is false for a refused or unknown path, so
    // the failed attempt stays visible.
    record({QStringLiteral("picture"), {}, path, {}, 0, 0, target});
    return pictures.contains(path);
  }
  void drawLine(QPoint from, QPoint to, DeviceColour colour, int widthDots) override {
    // Both ends are kept: from in point, and from and to as the corners of rect; value carries the
    // width in dots.
    record({QStringLiteral("line"), from, {}, {}, colour, widthDots, QRect(from, to)});
  }
  void setClipRect(const std::optional<QRect> &rect) override {
    // Clearing the clip (nullopt) records an empty QRect.
    record({QStringLiteral("clip"), {}, {}, {}, 0, 0, rect.value_or(QRect())});
  }
  void drawRichText(const QRect &area, const QString &html) override {
    record({QStringLiteral("rich"), {}, html, {}, 0, 0, area});
  }

  // Kinds in call order with repeats kept, e.g. begin, text, text, end.
  QStringList kinds() const {
    QStringList out;
    for (const Call &c : calls) out.append(c.kind);
    return out;
  }
  QList<Call> ofKind(const QString &kind) const {
    QList<Call> out;
    for (const Call &c : calls) {
      if (c.kind == kind) out.append(c);
    }
    return out;
  }

 private:
  void record(const Call &call) {
    calls.append(call);
    if (onCall) onCall(call.kind);
  }
};

// Writes every field on one line so a gtest failure shows which part of a Call differs. The colour
// is printed in hex and the stream is set back to decimal after it.
inline std::ostream &operator<<(std::ostream &os, const RecordingDevice::Call &c) {
  return os << c.kind.toStdString() << " (" << c.point.x() << ", " << c.point.y() << ") \""
            << c.text.toStdString() << "\" " << c.font.name.toStdString() << ' ' << c.font.pointSize << "pt/"
            << c.font.cellHeight << (c.font.bold ? " bold" : "") << (c.font.fixedPitch ? " fixed" : "")
            << " #" << std::hex << c.colour << std::dec << " v=" << c.value << " rect=(" << c.rect.x() << ", "
            << c.rect.y() << ", " << c.rect.width() << "x" << c.rect.height() << ")";
}
