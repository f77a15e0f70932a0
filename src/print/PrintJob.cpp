/*
 * Prints the front of a cheque on a page device and chooses how a print is started. printFrontPage
 * first sets orientation, title and copies, then refuses the print if the signature or mention
 * cannot be drawn, or if any field would start outside the printable area. For that check the page
 * is drawn once into FieldStarts, a device that only records where each text would begin. Only
 * then is the job opened and drawPage run, with a cancellation check between steps. A job is
 * aborted on any stop, and the journal and number advance run only after the page was handed to
 * the system.
 */
#include "print/PrintJob.h"

#include <QCoreApplication>
#include <vector>

#include "base/FrenchCount.h"
#include "print/PrintTexts.h"
#include "settings/AppSettings.h"
#include "settings/SettingsStore.h"

namespace {

// Records where the text calls would start, and draws nothing.
class FieldStarts final : public PageDevice {
 public:
  // Forwards resolution, offsets, printable size and picture checks to the real device, so
  // recorded points match what the real drawing would use.
  explicit FieldStarts(const PageDevice &device) : m_device(device) {}
  std::vector<std::pair<QString, QPoint>> starts;

  int dpiX() const override { return m_device.dpiX(); }
  int dpiY() const override { return m_device.dpiY(); }
  int physicalOffsetX() const override { return m_device.physicalOffsetX(); }
  int physicalOffsetY() const override { return m_device.physicalOffsetY(); }
  QSize printableSize() const override { return m_device.printableSize(); }
  void setOrientation(PageOrientation) override {}
  void setTitle(const QString &) override {}
  void setCopies(int) override {}
  bool begin() override { return true; }
  bool end() override { return true; }
  void abort() override {}
  QString errorText() const override { return {}; }
  // Only straight text is recorded; rotated text, pictures and rich text leave no start point.
  void drawText(QPoint topLeft, const QString &text, const DeviceFont &, DeviceColour) override {
    starts.emplace_back(text, topLeft);
  }
  void drawRotatedText(QPoint, const QString &, const DeviceFont &, DeviceColour, int) override {}
  PictureCheck examinePicture(const QString &path) const override { return m_device.examinePicture(path); }
  bool drawPicture(const QRect &, const QString &) override { return false; }
  void setClipRect(const std::optional<QRect> &) override {}
  void drawRichText(const QRect &, const QString &) override {}
  void drawLine(QPoint, QPoint, DeviceColour, int) override {}

 private:
  const PageDevice &m_device;
};

// The fields of a page, each drawn with its own name as its text so that a
// start point tells which field it belongs to. Empty fields are not drawn.
struct FieldStart {
  QString name;
  QPoint point;
};

std::vector<FieldStart> fieldStarts(FormatId id, const ChequePrint &cheque, const PageGeometry &geometry) {
  // Each non-empty text is replaced by its field's name, so a recorded start can be reported by
  // name.
  ChequeTexts named = cheque.texts;
  const std::pair<QString ChequeTexts::*, const char *> texts[] = {
      {&ChequeTexts::line1, QT_TRANSLATE_NOOP("PrintJob", "la première ligne de la somme en lettres")},
      {&ChequeTexts::line2, QT_TRANSLATE_NOOP("PrintJob", "la deuxième ligne de la somme en lettres")},
      {&ChequeTexts::line3, QT_TRANSLATE_NOOP("PrintJob", "la troisième ligne de la somme en lettres")},
      {&ChequeTexts::beneficiary, QT_TRANSLATE_NOOP("PrintJob", "le bénéficiaire")},
      {&ChequeTexts::place, QT_TRANSLATE_NOOP("PrintJob", "le lieu")},
      {&ChequeTexts::date, QT_TRANSLATE_NOOP("PrintJob", "la date")},
  };
  for (const auto &[text, name] : texts) {
    if (!(named.*text).isEmpty()) named.*text = QCoreApplication::translate("PrintJob", name);
  }
  named.figuresText = QCoreApplication::translate("PrintJob", "la somme en chiffres");
  // The figures field is given a name even when empty, and the stars are cleared.
  named.figuresStars.clear();
  StubPrint stub = cheque.stub;
  if (!stub.line1.isEmpty())
    stub.line1 = QCoreApplication::translate("PrintJob", "la première ligne de la souche");
  if (!stub.line2.isEmpty())
    stub.line2 = QCoreApplication::translate("PrintJob", "la deuxième ligne de la souche");

  FieldStarts recorder(geometry.device());
  drawFrontFields(id, cheque.layout, named, geometry, recorder);
  // The stub uses the same place-and-date fonts as the front page.
  if (stub.on) drawStub(stub, named.fonts.placeDate, geometry, recorder);
  std::vector<FieldStart> out;
  for (auto &[text, point] : recorder.starts) {
    // A recorded text that begins with *** has those three characters removed before it is kept as
    // a name.
    if (text.startsWith(QStringLiteral("***"))) text = text.mid(3);
    out.push_back({text, point});
  }
  // The signature and the mention are drawn from their corner as well.
  if (cheque.signature.checked && !cheque.signature.path.isEmpty()) {
    out.push_back({QCoreApplication::translate("PrintJob", "la signature"),
                   geometry.devicePoint(cheque.signature.x, cheque.signature.y)});
  }
  if (cheque.mention.active && cheque.interfaceReady && !cheque.mention.text.isEmpty()) {
    out.push_back({QCoreApplication::translate("PrintJob", "la mention inclinée"),
                   geometry.devicePoint(cheque.mention.x, cheque.mention.y - 5)});
  }
  return out;
}

// The offset of the placement that moves a field along one axis, as the
// options area names it.
struct AxisOffset {
  const char16_t *field;  // "X :", "Y :" or "Z :"
  Key key;
  QString tab;
  QString group;
  int value;
};

// horizontal selects the offset that moves fields across the page, and nullopt means no offset
// moves them that way. For CenterLaser, across is the laserY setting and down is laserX; Central
// has fixed offsets and gives none.
std::optional<AxisOffset> offsetAlong(bool horizontal, const ChequePrint &cheque) {
  const PlacementOffsets &o = cheque.offsets;
  const QString kAdvanced = advancedPageTitle();
  const QString kAdvanced2 = advanced2PageTitle();
  const QString kLaser = QCoreApplication::translate("PrintJob", "Impression verticale spéciale laser");
  const QString kA4Bottom = QCoreApplication::translate("PrintJob", "Impression horizontale basse A4");
  switch (cheque.placement) {
    case PrintPlacement::CenterLaser:
      return horizontal ? AxisOffset{u"X", Key::LaserY, kAdvanced, kLaser, o.laserY}
                        : AxisOffset{u"Y", Key::LaserX, kAdvanced, kLaser, o.laserX};
    case PrintPlacement::A4Bottom:
      return horizontal ? AxisOffset{u"X", Key::A4BasX, kAdvanced2, kA4Bottom, o.a4BottomX}
                        : AxisOffset{u"Y", Key::A4BasY, kAdvanced2, kA4Bottom, o.a4BottomY};
    case PrintPlacement::Vertical:
      if (horizontal) return std::nullopt;
      return AxisOffset{u"Y", Key::VerticalX, kAdvanced, placementCaption(PrintPlacement::Vertical),
                        o.verticalX};
    case PrintPlacement::Vertical2:
      if (horizontal) return std::nullopt;
      return AxisOffset{u"Y", Key::VerticalX2, kAdvanced, placementCaption(PrintPlacement::Vertical2),
                        o.verticalX2};
    case PrintPlacement::Horizontal:
      // The stub alignment only moves fields when the stub is printed and its height gives a
      // non-zero shift.
      if (horizontal || !cheque.stub.on || stubShift(o.stubHeight, o.stubAlignment) == 0) return std::nullopt;
      return AxisOffset{u"Z", Key::LaserZSouche, kAdvanced2,
                        QCoreApplication::translate("PrintJob", "Alignement pour souche haute"),
                        o.stubAlignment};
    case PrintPlacement::Central:
      break;
  }
  return std::nullopt;
}

QString points(qint64 count) {
  return FrenchCount::of(count, QCoreApplication::translate("PrintJob", "point"),
                         QCoreApplication::translate("PrintJob", "points"));
}

QString resolutionText(const PageDevice &device) {
  // The shorter text when both axes share one resolution.
  if (device.dpiX() == device.dpiY())
    return points(device.dpiX()) + QCoreApplication::translate("PrintJob", " par pouce");
  return QCoreApplication::translate("PrintJob", "%1 × %2 par pouce")
      .arg(QString::number(device.dpiX()), points(device.dpiY()));
}

}  // namespace

QString offSheetRefusal(FormatId id, const ChequePrint &cheque, const PageGeometry &geometry) {
  const PageDevice &device = geometry.device();
  const QSize page = device.printableSize();
  // With no known page size nothing is checked and printing goes on.
  if (page.isEmpty()) return {};
  for (const FieldStart &field : fieldStarts(id, cheque, geometry)) {
    const QPoint p = field.point;
    // A field off the sheet in both directions is reported as off across.
    const bool offAcross = p.x() < 0 || p.x() >= page.width();
    if (!offAcross && p.y() >= 0 && p.y() < page.height()) continue;
    QString text = offSheetText(field.name, p, page, placementCaption(cheque.placement).trimmed(),
                                resolutionText(device));
    const std::optional<AxisOffset> offset = offsetAlong(offAcross, cheque);
    if (offset) {
      const int dpi = offAcross ? device.dpiX() : device.dpiY();
      text += QCoreApplication::translate(
                  "PrintJob",
                  "Corrigez le décalage %1 (« %2 », %3, soit %4 mm à cette résolution) du groupe "
                  "« %5 », onglet « %6 ».")
                  .arg(QString::fromUtf16(offset->field), AppSettings::keyName(offset->key),
                       points(offset->value))
                  .arg(dpi > 0 ? mulDivRound(offset->value, 254, std::int64_t(dpi) * 10) : 0)
                  .arg(offset->group, offset->tab);
    } else {
      text += QCoreApplication::translate(
          "PrintJob",
          "Aucun décalage de ce placement ne déplace ce champ dans ce sens : corrigez la disposition du "
          "format ou choisissez un autre placement.");
    }
    // Only the first field found off the sheet is reported.
    return text;
  }
  return {};
}

namespace {

PrintOutcome outcome(PrintOutcome::Status status, const QString &message = {}) {
  return {status, message};
}

bool cancelled(const PrintSteps &steps) {
  return steps.cancelRequested && steps.cancelRequested();
}

// Steps 4 to 10, between opening and closing the job: nothing when the page
// is drawn whole, else why it stopped (cancelled, or an element that could
// not be drawn after all).
std::optional<PrintOutcome> drawPage(FormatId id, const ChequePrint &cheque, PageDevice &device,
                                     const PageGeometry &geometry, const PrintSteps &steps) {
  const PrintOutcome cancel = outcome(PrintOutcome::Status::Cancelled, printCancelledText());
  // The letterhead is drawn first so the cheque's fields lie over it, and only in the A4Bottom
  // placement.
  if (cheque.placement == PrintPlacement::A4Bottom && steps.letterhead) steps.letterhead(device, geometry);
  if (cancelled(steps)) return cancel;
  if (cheque.signature.checked && !drawSignature(cheque.signature, geometry, device)) {
    // The picture went unreadable since it was checked.
    return outcome(
        PrintOutcome::Status::PrintFailed,
        ExtrasTexts::signatureRefused(cheque.signature.path,
                                      QCoreApplication::translate("PrintJob",
                                                                  "l'image n'a pas pu être lue au moment de "
                                                                  "l'impression")));
  }
  if (cancelled(steps)) return cancel;
  drawFrontFields(id, cheque.layout, cheque.texts, geometry, device);
  if (cancelled(steps)) return cancel;
  if (cheque.stub.on) drawStub(cheque.stub, cheque.texts.fonts.placeDate, geometry, device);
  if (cheque.mention.active) drawMention(cheque.mention, geometry, device, cheque.interfaceReady);
  if (cancelled(steps)) return cancel;
  return std::nullopt;
}

// The first configured element that cannot be drawn on the device: its refusal.
QString extrasRefusal(const ChequePrint &cheque, const PageDevice &device) {
  // Both checks run before either is looked at; the signature's refusal wins over the mention's.
  for (const ExtraObstacle &obstacle : {checkSignature(cheque.signature, device),
                                        checkMention(cheque.mention, device, cheque.interfaceReady)}) {
    if (obstacle.kind != ExtraObstacle::Kind::None) return obstacle.refusal;
  }
  return {};
}

}  // namespace

QString printJobTitle() {
  return QStringLiteral("Ondrevo");
}

QString printCancelledText() {
  return QCoreApplication::translate("PrintJob", "Impression annulée");
}

QString offSheetText(const QString &field, QPoint start, QSize printable, const QString &placement,
                     const QString &resolution) {
  return QCoreApplication::translate(
             "PrintJob",
             "Impression refusée : %1 commencerait hors de la feuille, au point (%2, %3), la zone "
             "imprimable allant de (0, 0) à (%4, %5) points.\r\n\r\nPlacement « %6 », résolution %7.\r\n")
      .arg(field)
      .arg(start.x())
      .arg(start.y())
      .arg(printable.width() - 1)
      .arg(printable.height() - 1)
      .arg(placement, resolution);
}

PrintOutcome printFrontPage(FormatId id, const ChequePrint &cheque, PageDevice &device,
                            const PrintSteps &steps) {
  // Set before the checks, since the printable size and resolution are read for the orientation in
  // force.
  device.setOrientation(pageOrientation(cheque.placement));
  device.setTitle(printJobTitle());
  device.setCopies(1);
  const auto focus = [&steps] {
    if (steps.focusAmount) steps.focusAmount();
  };
  QString refusal = extrasRefusal(cheque, device);
  if (refusal.isEmpty()) {
    // The off-sheet check runs only when the extras passed, so only one refusal is returned.
    refusal =
        offSheetRefusal(id, cheque, PageGeometry(device, cheque.placement, cheque.offsets, cheque.stub.on));
  }
  // Refusals come before begin(), so no job is ever opened for a refused print.
  if (!refusal.isEmpty()) {
    focus();
    return outcome(PrintOutcome::Status::PrintFailed, refusal);
  }
  if (!device.begin()) {
    focus();
    return outcome(PrintOutcome::Status::PrintFailed, device.errorText());
  }
  const PageGeometry geometry(device, cheque.placement, cheque.offsets, cheque.stub.on);
  if (const std::optional<PrintOutcome> stopped = drawPage(id, cheque, device, geometry, steps)) {
    // An opened job that stops is dropped, so nothing half drawn is printed.
    device.abort();
    focus();
    return *stopped;
  }
  const bool sent = device.end();
  focus();
  if (!sent) return outcome(PrintOutcome::Status::PrintFailed, device.errorText());

  QString error;
  // At this point the page has already gone to the system; a journal failure is reported, and the
  // number is not advanced.
  if (steps.journal && !steps.journal(&error)) return outcome(PrintOutcome::Status::JournalFailed, error);
  if (steps.advanceNumber) steps.advanceNumber();
  return outcome(PrintOutcome::Status::Printed);
}

PrintOutcome printChequeIfFormat(std::optional<FormatId> current, const ChequePrint &cheque,
                                 PageDevice &device, const PrintSteps &steps) {
  if (!current) return outcome(PrintOutcome::Status::NothingToPrint);
  return printFrontPage(*current, cheque, device, steps);
}

PrintRoute choosePrintRoute(const std::function<void()> &convert, const QString &settingsFile) {
  // Runs before the settings file is read, so the route sees its result.
  if (convert) convert();
  const SettingsStore store(settingsFile);
  // Direct needs the panel key to be present in the file and true; a missing key means the panel
  // route whatever DirectAccept holds.
  const bool direct = AppSettings::isStored(store, Key::PanelShow) &&
                      AppSettings::storedBoolean(store, Key::PanelShow) &&
                      AppSettings::storedBoolean(store, Key::DirectAccept);
  return direct ? PrintRoute::Direct : PrintRoute::Panel;
}

UserMessage printRouteSound(PrintRoute route, bool muted) {
  // Muted gives an empty message; otherwise each route has its own sound.
  if (muted) return {};
  return UserMessage::cue(route == PrintRoute::Direct ? Sound::Son006 : Sound::Son005);
}
