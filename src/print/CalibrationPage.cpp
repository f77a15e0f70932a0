/*
 * Draws the calibration page of a format: a millimetre grid over the cheque's area, the cheque's
 * outline, and for each field a cross, a label and, if the field has a length, a bar.
 * calibrationFields turns the format's layout parameters into fields and adds the format's print
 * corrections to each start, so the marks fall where the cheque's text would. printCalibrationPage
 * first applies the check a cheque of the same placement gets, then opens the job. It draws
 * through a PageGeometry built from the cheque's placement, offsets and stub flag. Positions go
 * through devicePoint, and line widths in tenths of a millimetre go through dots.
 */
#include "print/CalibrationPage.h"

#include <QCoreApplication>

#include "print/PageGeometry.h"
#include "settings/AppSettings.h"

namespace {

// A light grey for each millimetre line, a darker one for every tenth line and its number.
constexpr DeviceColour kFineGrid = 0xD8D8D8;
constexpr DeviceColour kTenGrid = 0x909090;
constexpr DeviceColour kMarks = DeviceColours::Red;
constexpr DeviceColour kBars = DeviceColours::Blue;

QString label(const QString &name, int horizontal, int x, int vertical, int y) {
  // Parameter 5 at 120 and parameter 11 at 62 give "Lieu p5=120 p11=62".
  return QStringLiteral("%1 p%2=%3 p%4=%5").arg(name).arg(horizontal).arg(x).arg(vertical).arg(y);
}

// A width in dots from a width in tenths of a millimetre, at least one dot.
int dots(const PageGeometry &geometry, int tenthsOfMm) {
  // An inch is 254 tenths of a millimetre. At 600 dpi, 1 tenth gives 600 / 254 = 2 dots; at 72 dpi
  // it gives 0, raised to 1.
  return std::max(1, geometry.device().dpiX() * tenthsOfMm / 254);
}

void drawGrid(const PageGeometry &geometry, PageDevice &device) {
  const DeviceFont numbers{AppSettings::defaultText(Key::FontName), 6, 0, false, false};
  // The bound is inclusive, so both edges are drawn. Numbers sit 1 mm right of every tenth line,
  // and 0 gets no number.
  for (int x = 0; x <= kChequeWidthMM; ++x) {
    const bool ten = x % 10 == 0;
    device.drawLine(geometry.devicePoint(x, 0), geometry.devicePoint(x, kChequeHeightMM),
                    ten ? kTenGrid : kFineGrid, dots(geometry, 1));
    if (ten && x > 0) device.drawText(geometry.devicePoint(x + 1, 1), QString::number(x), numbers, kTenGrid);
  }
  for (int y = 0; y <= kChequeHeightMM; ++y) {
    const bool ten = y % 10 == 0;
    device.drawLine(geometry.devicePoint(0, y), geometry.devicePoint(kChequeWidthMM, y),
                    ten ? kTenGrid : kFineGrid, dots(geometry, 1));
    if (ten && y > 0) device.drawText(geometry.devicePoint(1, y + 1), QString::number(y), numbers, kTenGrid);
  }
  // The cheque's outline.
  const int thick = dots(geometry, 4);
  const QPoint topLeft = geometry.devicePoint(0, 0);
  const QPoint topRight = geometry.devicePoint(kChequeWidthMM, 0);
  const QPoint bottomLeft = geometry.devicePoint(0, kChequeHeightMM);
  const QPoint bottomRight = geometry.devicePoint(kChequeWidthMM, kChequeHeightMM);
  device.drawLine(topLeft, topRight, DeviceColours::Black, thick);
  device.drawLine(topRight, bottomRight, DeviceColours::Black, thick);
  device.drawLine(bottomRight, bottomLeft, DeviceColours::Black, thick);
  device.drawLine(bottomLeft, topLeft, DeviceColours::Black, thick);
}

void drawField(const CalibrationField &field, const PageGeometry &geometry, PageDevice &device) {
  const QPoint at = geometry.devicePoint(field.xMm, field.yMm);
  // 15 tenths give arms of 1.5 mm on each side of the field's point.
  const int arm = dots(geometry, 15);
  const int width = dots(geometry, 2);
  device.drawLine(at - QPoint(arm, 0), at + QPoint(arm, 0), kMarks, width);
  device.drawLine(at - QPoint(0, arm), at + QPoint(0, arm), kMarks, width);
  // The label is drawn at the cross's centre, the point where the field's own text starts.
  device.drawText(at, field.label, DeviceFont::of(field.font), DeviceColours::Black);
  if (field.lengthMm > 0) {
    // The bar runs under the field's line, from its start over its length.
    const QPoint start = geometry.devicePoint(field.xMm, field.yMm - 1);
    const QPoint end = geometry.devicePoint(field.xMm + field.lengthMm, field.yMm - 1);
    device.drawLine(start, end, kBars, dots(geometry, 6));
  }
}

}  // namespace

std::vector<CalibrationField> calibrationFields(FormatId id, const FormatLayout &layout,
                                                const ChequeFonts &fonts) {
  // The corrections are those of the format, the same ones a cheque print applies.
  const FormatCorrections &c = printCorrections(id);
  // layout is indexed by parameter number. The label shows the uncorrected values, while xMm and
  // yMm add the correction: p3 = 20 with dx 2 gives "p3=20" and xMm 22. A length parameter of 0
  // means no bar.
  const auto field = [&layout](const QString &name, int horizontal, int vertical, int length,
                               FieldCorrection correction, const TextFont &font) {
    return CalibrationField{label(name, horizontal, layout[horizontal], vertical, layout[vertical]),
                            name,
                            horizontal,
                            vertical,
                            layout[horizontal] + correction.dx,
                            layout[vertical] + correction.dy,
                            length > 0 ? layout[length] : 0,
                            font};
  };
  std::vector<CalibrationField> out;
  out.push_back(
      field(QCoreApplication::translate("CalibrationPage", "Ligne 1"), 1, 7, 13, c.words, fonts.words));
  out.push_back(
      field(QCoreApplication::translate("CalibrationPage", "Ligne 2"), 2, 8, 14, c.words, fonts.words));
  // Only this format has a third words line, on parameters 30, 31 and 15.
  if (id == FormatId::CreditAgricole3L)
    out.push_back(
        field(QCoreApplication::translate("CalibrationPage", "Ligne 3"), 30, 31, 15, c.words, fonts.words));
  out.push_back(field(QCoreApplication::translate("CalibrationPage", "Bénéficiaire"), 3, 9, 16, c.beneficiary,
                      fonts.beneficiary));
  // Amount, place and date have no length parameter, so they get no bar.
  out.push_back(
      field(QCoreApplication::translate("CalibrationPage", "Montant"), 4, 10, 0, c.figures, fonts.figures));
  out.push_back(
      field(QCoreApplication::translate("CalibrationPage", "Lieu"), 5, 11, 0, c.place, fonts.placeDate));
  out.push_back(
      field(QCoreApplication::translate("CalibrationPage", "Date"), 6, 12, 0, c.date, fonts.placeDate));
  return out;
}

PrintOutcome printCalibrationPage(FormatId id, const ChequePrint &cheque, PageDevice &device) {
  device.setOrientation(pageOrientation(cheque.placement));
  device.setTitle(printJobTitle());
  device.setCopies(1);
  // Where a cheque of this placement would not print, its calibration page is refused too.
  const QString offSheet =
      offSheetRefusal(id, cheque, PageGeometry(device, cheque.placement, cheque.offsets, cheque.stub.on));
  // The refusal comes before begin, so nothing is sent to the device.
  if (!offSheet.isEmpty()) return {PrintOutcome::Status::PrintFailed, offSheet};
  if (!device.begin()) return {PrintOutcome::Status::PrintFailed, device.errorText()};
  const PageGeometry geometry(device, cheque.placement, cheque.offsets, cheque.stub.on);
  drawGrid(geometry, device);
  for (const CalibrationField &field : calibrationFields(id, cheque.layout, cheque.texts.fonts))
    drawField(field, geometry, device);
  // A failure at end reports the device's own error text.
  if (!device.end()) return {PrintOutcome::Status::PrintFailed, device.errorText()};
  return {PrintOutcome::Status::Printed, {}};
}
