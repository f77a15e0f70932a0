#pragma once

#include <QRect>
#include <QString>
#include <functional>

#include "print/ChequeBackSettings.h"
#include "print/PageDevice.h"
#include "print/PageGeometry.h"
#include "print/PrintJob.h"
#include "print/PrintPlacement.h"

// Everything the page of the back needs, read from the window when the print starts.
struct BackPrint {
  ChequeBack back;
  // untranslated: font name
  QString fontName = QStringLiteral("Courier New");
  int copies = 1;
  PrintPlacement placement = PrintPlacement::Horizontal;
  PlacementOffsets offsets;
  bool stub = false;
};

inline constexpr int kMaxBackCopies = 99;
inline constexpr int kBackLineXMm = 20;
// Lines 1 to 4, whether the lines before them hold text or not.
inline constexpr int kBackLineYMm[ChequeBack::LineCount] = {23, 30, 37, 44};

// The font of the back lines: "Courier New", or the front face's custom
// font name when "Fonte déjà choisie" is checked.
QString backFontName(bool customFontChosen, const QString &frontFontName);

// Dots per picture pixel of a logo scale step: step × dpiX / 600, truncated.
int logoFactor(int step, int dpiX);

// Screen size of a logo at a scale step, in per cent: 35, 51, 67, 83, 100,
// 118, 136, 154, 172 for steps 1 to 9; 0 otherwise.
int logoPreviewPercent(int step);

// Where a logo of picture size pixels prints: its corner at the logo's
// position (placement offsets and stub shift included), each picture pixel
// stretched to logoFactor dots along each axis; both axes take the
// horizontal resolution.
QRect logoRect(const BackLogo &logo, QSize pictureSize, const PageGeometry &geometry);

// A logo whose picture cannot be printed, with the reason (French).
QString logoRefusedText(bool bottom, const QString &path, const QString &reason);
// The refusal of the first logo with a path that the device cannot draw
// (missing, unreadable, shrunk to nothing); empty when both can be drawn.
QString logosRefusal(const BackPrint &back, const PageDevice &device);

// The page of the back: orientation by placement, title "Ondrevo", one job
// of 1 to 99 copies, the top then the bottom logo, then the four lines in
// bold size 12 at 20 mm across and 23, 30, 37, 44 mm down. A logo without a
// path draws nothing; a logo whose picture cannot be drawn refuses the print
// before the job opens (logosRefusal), and so does a line with an invisible
// character. Nothing is journalled. cancelRequested, when given, is polled
// while the job is open.
PrintOutcome printBackPage(const BackPrint &back, PageDevice &device,
                           const std::function<bool()> &cancelRequested = {});
