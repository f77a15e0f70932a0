/*
 * Checks that the calibration page of a bank format puts each field's label exactly where
 * printFrontPage prints that field on a cheque. This is tested for every format, placement and
 * stub setting, and the labels must carry parameter values. chequeWithEveryField fills every field
 * with a distinct marker text. textAt returns the point of the first text call that starts with a
 * given prefix, so labels and markers can be matched across the two recordings.
 */
#include <gtest/gtest.h>

#include "formats/BankFormat.h"
#include "formats/FormatLayouts.h"
#include "print/CalibrationPage.h"
#include "support/RecordingDevice.h"

namespace {

ChequePrint chequeWithEveryField(FormatId id, PrintPlacement placement, bool stub) {
  ChequePrint cheque;
  // Uses the format's default layout, so both pages are built from the same positions.
  cheque.layout = FormatLayouts().layout(id);
  cheque.placement = placement;
  cheque.stub.on = stub;
  ChequeTexts &t = cheque.texts;
  t.line1 = QStringLiteral("LIGNE-UN");
  t.line2 = QStringLiteral("LIGNE-DEUX");
  t.line3 = QStringLiteral("LIGNE-TROIS");
  t.beneficiary = QStringLiteral("BENEFICIAIRE");
  t.figuresText = QStringLiteral("1.234,56");
  t.place = QStringLiteral("LIEU");
  t.date = QStringLiteral("DATE");
  // Both pages share this font set, so identical layouts must give identical text starts.
  t.fonts = chequePrintFonts(true, QString(), 0, 0, 0, 0);
  return cheque;
}

QPoint textAt(const RecordingDevice &device, const QString &start) {
  for (const RecordingDevice::Call &call : device.calls) {
    // The first matching call wins; no marker or label starts with another one's text.
    if (call.kind == u"text" && call.text.startsWith(start)) return call.point;
  }
  // ADD_FAILURE lets the loop go on. The empty point returned is then compared, so the missing
  // text also shows up in the comparison.
  ADD_FAILURE() << "no text starting with " << start.toStdString();
  return {};
}

// Each label of the calibration page starts, to the dot, where its field's
// text starts on a cheque of the same format, placement and stub, with the
// field's font.
TEST(CalibrationPage, LabelsStartWhereTheFieldsPrint) {
  // On the cheque the figures are preceded by three asterisks, so the amount marker is matched as
  // "***1.234,56".
  const std::vector<std::pair<QString, QString>> pairs = {
      {QStringLiteral("Ligne 1 p1="), QStringLiteral("LIGNE-UN")},
      {QStringLiteral("Ligne 2 p2="), QStringLiteral("LIGNE-DEUX")},
      {QStringLiteral("Bénéficiaire p3="), QStringLiteral("BENEFICIAIRE")},
      {QStringLiteral("Montant p4="), QStringLiteral("***1.234,56")},
      {QStringLiteral("Lieu p5="), QStringLiteral("LIEU")},
      {QStringLiteral("Date p6="), QStringLiteral("DATE")},
  };
  for (const BankFormat &format : bankFormats()) {
    for (const PlacementInfo &placement : placements()) {
      for (const bool stub : {false, true}) {
        SCOPED_TRACE(format.name.toStdString() + " " + placementCaption(placement.placement).toStdString() +
                     (stub ? " stub" : ""));
        const ChequePrint cheque = chequeWithEveryField(format.id, placement.placement, stub);
        RecordingDevice chequePage;
        RecordingDevice calibration;
        ASSERT_EQ(printFrontPage(format.id, cheque, chequePage, {}).status, PrintOutcome::Status::Printed);
        ASSERT_EQ(printCalibrationPage(format.id, cheque, calibration).status, PrintOutcome::Status::Printed);
        auto expected = pairs;
        // Only this format has a third line, labelled with its parameter p30.
        if (format.id == FormatId::CreditAgricole3L)
          expected.push_back({QStringLiteral("Ligne 3 p30="), QStringLiteral("LIGNE-TROIS")});
        for (const auto &[label, text] : expected)
          EXPECT_EQ(textAt(calibration, label), textAt(chequePage, text)) << label.toStdString();
        // The first recorded call is the orientation, so both pages must be turned the same way.
        EXPECT_EQ(calibration.calls.first().value, chequePage.calls.first().value);  // orientation
      }
    }
  }
}

// After parameters 3 and 9 are set to 20 and 40, the beneficiary label lists both values. Its
// length is layout[16], while the amount field's length is 0.
TEST(CalibrationPage, LabelsNameTheFieldAndItsParameters) {
  FormatLayout layout = FormatLayouts().layout(FormatId::BNP);
  layout.set(3, 20);
  layout.set(9, 40);
  const std::vector<CalibrationField> fields =
      calibrationFields(FormatId::BNP, layout, chequePrintFonts(true, QString(), 0, 0, 0, 0));
  ASSERT_EQ(fields.size(), 6u);
  EXPECT_EQ(fields[2].label, QStringLiteral("Bénéficiaire p3=20 p9=40"));
  EXPECT_EQ(fields[2].lengthMm, layout[16]);
  EXPECT_EQ(fields[3].lengthMm, 0);
}

// The device's failure text is passed through as the outcome message.
TEST(CalibrationPage, ARefusedJobSaysWhy) {
  RecordingDevice device;
  device.beginSucceeds = false;
  const PrintOutcome outcome = printCalibrationPage(
      FormatId::BNP, chequeWithEveryField(FormatId::BNP, PrintPlacement::Horizontal, false), device);
  EXPECT_EQ(outcome.status, PrintOutcome::Status::PrintFailed);
  EXPECT_EQ(outcome.message, device.failure);
}

}  // namespace
