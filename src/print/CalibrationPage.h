#pragma once

#include <QString>
#include <vector>

#include "formats/FormatId.h"
#include "print/PrintJob.h"

// A page for plain paper that shows where each field of a format prints: the
// cheque's outline, a millimetre grid with a labelled line every 10 mm, and at
// each field's start a small cross and a label (its name and its two
// parameters) whose top-left corner is where the field's own text starts on
// a cheque, with the field's font; each line's length shows as a bar. It goes
// through the page job of a cheque: same placement, offsets, stub shift and
// per-format corrections. Nothing is journalled.
struct CalibrationField {
  QString label;                // "Bénéficiaire p3=20 p9=40"
  QString name;                 // "Bénéficiaire"
  int horizontalParameter = 0;  // the layout parameters that place it
  int verticalParameter = 0;
  int xMm = 0;  // start, corrections included
  int yMm = 0;
  int lengthMm = 0;  // 0: no bar
  TextFont font;
};

// The height of a French cheque, in millimetres (its width is kChequeWidthMM).
inline constexpr int kChequeHeightMM = 80;

// The fields of format id on its layout, in drawing order.
std::vector<CalibrationField> calibrationFields(FormatId id, const FormatLayout &layout,
                                                const ChequeFonts &fonts);

// Prints the calibration page of format id with the placement, offsets, stub
// and fonts of cheque (its texts are not used).
PrintOutcome printCalibrationPage(FormatId id, const ChequePrint &cheque, PageDevice &device);
