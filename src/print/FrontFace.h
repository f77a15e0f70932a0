#pragma once

#include <QString>

#include "formats/FormatId.h"
#include "formats/FormatLayout.h"
#include "print/PageDevice.h"

class AppSettings;
class PageGeometry;

// The fonts of the printed front face.
struct ChequeFonts {
  TextFont words;        // words lines, bold
  TextFont beneficiary;  // regular
  TextFont figures;      // amount in figures, bold
  TextFont placeDate;    // place, date and stub lines, regular
};

// The printed fonts: "MS Sans Serif" 9, 12, 14 and 10 with the default font
// (place and date print larger than the screen shows them), else the custom
// name with the four chosen sizes.
ChequeFonts chequePrintFonts(bool useDefault, const QString &customName, int sizeWords, int sizeBeneficiary,
                             int sizeFigures, int sizePlaceDate);
// The same from the "SHOW" font keys; a size that is not a whole number reads
// as its default.
ChequeFonts chequePrintFonts(const AppSettings &settings);

// The texts of one cheque as they stand when the job opens.
struct ChequeTexts {
  QString line1, line2, line3;  // words lines, star-filled; line3 prints on the three-line format only
  QString beneficiary;          // as shown, tags included
  QString figuresText;          // 1.234,56
  QString figuresStars;         // trailing stars, possibly empty
  QString place;
  QString date;
  ChequeFonts fonts;

  // "***", the figures and their trailing stars, as one string.
  QString figuresString() const { return QStringLiteral("***") + figuresText + figuresStars; }
};

// A correction in millimetres added to a field's layout position before conversion.
struct FieldCorrection {
  int dx = 0;
  int dy = 0;
  bool operator==(const FieldCorrection &) const = default;
};

struct FormatCorrections {
  FieldCorrection words;  // every words line
  FieldCorrection beneficiary;
  FieldCorrection figures;
  FieldCorrection place;
  FieldCorrection date;
  bool operator==(const FormatCorrections &) const = default;
};

// The per-format print corrections.
const FormatCorrections &printCorrections(FormatId id);

// Draws the fields of the front face in order: words lines 1 and 2 (and 3 on
// the three-line format), beneficiary, figures, place, date, each with its
// top-left corner at its corrected layout position, in black. An empty text
// draws nothing.
void drawFrontFields(FormatId id, const FormatLayout &layout, const ChequeTexts &texts,
                     const PageGeometry &geometry, PageDevice &device);
