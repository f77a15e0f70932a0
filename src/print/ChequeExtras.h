#pragma once

#include <QPoint>
#include <QString>

#include "print/FrontFace.h"
#include "print/PageDevice.h"
#include "settings/AppSettings.h"

class AppSettings;
class PageGeometry;

// The top stub: two text lines above the cheque, not saved.
struct StubPrint {
  bool on = false;  // "SHOW" / "SoucheHaute"
  QString line1;
  QString line2;
};

// The signature picture ("SIGNATURE" keys).
struct SignaturePrint {
  bool checked = false;  // "Imprimer la signature"
  QString path;          // the program's copy of the picture
  int x = 77;            // mm from the cheque's left side
  int y = 44;            // mm from the cheque's top
  int step = 5;          // scale step, 5 is one to one at 600 dpi

  static SignaturePrint fromSettings(const AppSettings &settings);
};

// The slanted mention ("SHOW" / "AngleTO..." keys).
struct MentionPrint {
  bool active = false;
  QString text = AppSettings::defaultText(Key::AngleTOString);
  int x = 27;
  int y = 42;
  int angle = 12;        // degrees, counter-clockwise
  int sizeChoice = 6;    // 1 to 6: 10, 12, 14, 26, 28, 30
  int colourChoice = 4;  // 1 black, 2 navy, 3 grey, 4 red, 5 blue

  // A stored choice of 0 (or out of range) keeps size 30 and red.
  static MentionPrint fromSettings(const AppSettings &settings);
};

// Stub line 1 at (20 mm, −11 mm) and line 2 at (20 mm, −5 mm), above the
// cheque's top edge, in the place and date font.
void drawStub(const StubPrint &stub, const TextFont &placeDateFont, const PageGeometry &geometry,
              PageDevice &device);

// Picture pixels per device dot: ((step + 1) × dpiX) / 600.
int signatureFactor(int step, int dpiX);

// Stretches the signature picture from its position, each picture pixel
// becoming signatureFactor dots; false, with nothing drawn, when the picture
// cannot be drawn (see checkSignature).
[[nodiscard]] bool drawSignature(const SignaturePrint &signature, const PageGeometry &geometry,
                                 PageDevice &device);

// What stands in the way of a configured element of the page, found before
// the job opens.
struct ExtraObstacle {
  enum class Kind {
    None,
    Refused,         // it cannot be drawn: the print is refused
    MissingPicture,  // its picture file is missing, which would leave it out: ask first
  };
  Kind kind = Kind::None;
  QString refusal;   // French, naming the element, its file and the reason
  QString question;  // MissingPicture: whether to print without it
};

// The checked signature: its picture missing (or never chosen), or a file
// the device cannot draw, or a picture that would shrink to nothing.
ExtraObstacle checkSignature(const SignaturePrint &signature, const PageDevice &device);
// The active slanted mention, on a device without a resolution.
ExtraObstacle checkMention(const MentionPrint &mention, const PageDevice &device, bool interfaceReady);

namespace ExtrasTexts {
// The signature's picture cannot be drawn, with the reason.
QString signatureRefused(const QString &path, const QString &reason);
// The signature's picture is missing: the question, and the refusal when nobody can answer.
QString signatureMissingQuestion(const QString &path);
QString signatureMissingRefused(const QString &path);
// The title of the question.
QString missingTitle();
}  // namespace ExtrasTexts

// Point sizes of the six size choices (the same on screen and on paper), and
// the colours of the five colour choices; out of range, size 30 and red.
int mentionPointSize(int sizeChoice);
DeviceColour mentionColour(int colourChoice);

// The cell height H of the mention in dots: 10 × the point size at 600 dpi,
// rescaled through r = 6000 / dpiX as (H / r) × 10 when r ≥ 10 and (H × 10) / r
// otherwise. Above 6000 dpi (r = 0) it is rescaled in proportion instead.
int mentionCellHeight(int sizeChoice, int dpiX);

// One rotated text: the font with fixed pitch requested, turned by the angle
// about (x, y), the top-left corner of its unturned cell. An empty text draws
// nothing.
void drawTurnedText(PageDevice &device, const QString &text, int angleDegrees, int y, int x,
                    const DeviceFont &font, DeviceColour colour);

// The slanted mention in bold "Arial" at (x, y − 5 mm); nothing before the
// main window is ready or on a device without a resolution.
void drawMention(const MentionPrint &mention, const PageGeometry &geometry, PageDevice &device,
                 bool interfaceReady = true);

// The mention preview on screen: the vertical offset k (21 for the three
// small sizes, else a function of the angle held to 0..90).
int mentionScreenOffsetK(int screenPointSize, int angleDegrees);
// Top-left corner of the preview label on the cheque panel.
QPoint mentionScreenPoint(int xMm, int yMm, int screenPointSize, int angleDegrees, int labelHeight);
