/*
 * Reads the signature and slanted-mention settings, checks before a print job opens whether each
 * can be printed, and draws them with the top stub. fromSettings fills the plain structs.
 * checkSignature and checkMention turn a problem into an ExtraObstacle holding French texts from
 * ExtrasTexts. drawSignature, drawMention and drawStub later draw on the same PageDevice through
 * PageGeometry, which turns millimetres into device points. The mention's size and colour are
 * 1-based choices into the tables below, and mentionScreenPoint places the same mention on the
 * screen preview.
 */
#include "print/ChequeExtras.h"

#include <QCoreApplication>
#include <QDir>
#include <algorithm>
#include <array>
#include <cstdint>
#include <utility>

#include "print/PageGeometry.h"
#include "settings/AppSettings.h"
#include "settings/TextCodec.h"

namespace {

// Indexed by the 1-based size choice minus one, so choice 6 gives 30.
constexpr std::array<int, 6> kMentionSizes = {10, 12, 14, 26, 28, 30};
constexpr std::array<DeviceColour, 5> kMentionColours = {
    DeviceColours::Black, DeviceColours::Navy, DeviceColours::Grey, DeviceColours::Red, DeviceColours::Blue};
// Both defaults are 1-based: choice 6 is the last size and choice 4 is the fourth colour.
constexpr int kDefaultSizeChoice = 6;
constexpr int kDefaultColourChoice = 4;

// First angle of each value of k for the large sizes, k falling by one at each.
constexpr std::pair<int, int> kLargeSizeK[] = {
    {0, 42},  {1, 41},  {2, 40},  {4, 39},  {7, 38},  {10, 37}, {12, 36}, {14, 35}, {16, 34},
    {18, 33}, {20, 32}, {22, 31}, {24, 30}, {27, 29}, {30, 28}, {32, 27}, {34, 26}, {36, 25},
    {38, 24}, {40, 23}, {42, 22}, {44, 21}, {46, 20}, {48, 19}, {50, 18}, {52, 17}, {54, 16},
    {56, 15}, {58, 14}, {60, 13}, {62, 12}, {64, 11}, {66, 10}, {68, 9},  {70, 8},  {72, 7},
    {75, 6},  {78, 5},  {81, 4},  {84, 3},  {87, 2},  {89, 1},  {90, 0},
};

// Choices are 1-based, so 0, negatives and anything past the table size are rejected and callers
// fall back to the defaults.
bool validChoice(int choice, size_t count) {
  return choice >= 1 && size_t(choice) <= count;
}

}  // namespace

SignaturePrint SignaturePrint::fromSettings(const AppSettings &settings) {
  SignaturePrint s;
  s.checked = settings.boolean(Key::SignChecked);
  s.path = TextCodec::fromStoredPath(settings.text(Key::PathSign));
  s.x = settings.integer(Key::SignAxeX);
  s.y = settings.integer(Key::SignAxeY);
  s.step = settings.integer(Key::SignAmpl);
  return s;
}

MentionPrint MentionPrint::fromSettings(const AppSettings &settings) {
  MentionPrint m;
  m.active = settings.boolean(Key::AngleTOShow);
  m.text = settings.text(Key::AngleTOString);
  m.x = settings.integer(Key::AngleTOX);
  m.y = settings.integer(Key::AngleTOY);
  m.angle = settings.integer(Key::AngleTO);
  const int size = settings.integer(Key::AngleTOSize);
  const int colour = settings.integer(Key::AngleTOColor);
  // A stored 0 or 7 becomes choice 6 (size 30); a stored 3 is kept (size 14).
  m.sizeChoice = validChoice(size, kMentionSizes.size()) ? size : kDefaultSizeChoice;
  m.colourChoice = validChoice(colour, kMentionColours.size()) ? colour : kDefaultColourChoice;
  return m;
}

void drawStub(const StubPrint &stub, const TextFont &placeDateFont, const PageGeometry &geometry,
              PageDevice &device) {
  const DeviceFont font = DeviceFont::of(placeDateFont);
  if (!stub.line1.isEmpty()) {
    device.drawText(geometry.devicePoint(20, -11), stub.line1, font, DeviceColours::Black);
  }
  if (!stub.line2.isEmpty()) {
    device.drawText(geometry.devicePoint(20, -5), stub.line2, font, DeviceColours::Black);
  }
}

// The product goes through 64 bits so a large step times dpiX cannot overflow int. Step 5 at 600
// dpi gives 6×600/600 = 6; step 0 at 300 dpi gives 300/600 = 0, which checkSignature refuses.
int signatureFactor(int step, int dpiX) {
  return int((std::int64_t(step) + 1) * dpiX / 600);
}

namespace {

// Each picture pixel becomes an f×f block, so a 100×40 picture at factor 6 covers 600×240 dots
// from the signature's corner.
QRect signatureRect(const SignaturePrint &signature, QSize pictureSize, const PageGeometry &geometry) {
  const int f = signatureFactor(signature.step, geometry.device().dpiX());
  return QRect(geometry.devicePoint(signature.x, signature.y),
               QSize(f * pictureSize.width(), f * pictureSize.height()));
}

ExtraObstacle refused(const QString &text) {
  return {ExtraObstacle::Kind::Refused, text, {}};
}

QString shown(const QString &path) {
  return QDir::toNativeSeparators(path);
}

}  // namespace

// Examines the picture again at draw time, so a file removed after checkSignature gives false
// instead of a failed draw. A factor of 0 gives an empty rectangle and also returns false.
bool drawSignature(const SignaturePrint &signature, const PageGeometry &geometry, PageDevice &device) {
  if (signature.path.isEmpty()) return false;
  const PictureCheck picture = device.examinePicture(signature.path);
  if (!picture.readable()) return false;
  const QRect target = signatureRect(signature, picture.size, geometry);
  return !target.isEmpty() && device.drawPicture(target, signature.path);
}

ExtraObstacle checkSignature(const SignaturePrint &signature, const PageDevice &device) {
  if (!signature.checked) return {};
  // An empty path is never examined; the default PictureCheck goes through the same switch.
  const PictureCheck picture =
      signature.path.isEmpty() ? PictureCheck{} : device.examinePicture(signature.path);
  switch (picture.status) {
    case PictureCheck::Status::Missing:
      return {ExtraObstacle::Kind::MissingPicture, ExtrasTexts::signatureMissingRefused(signature.path),
              ExtrasTexts::signatureMissingQuestion(signature.path)};
    case PictureCheck::Status::Refused:
      return refused(ExtrasTexts::signatureRefused(signature.path, picture.reason));
    case PictureCheck::Status::Readable:
      break;
  }
  // Only reached for a readable picture, so a zero factor is reported on its own, naming the
  // resolution.
  if (signatureFactor(signature.step, device.dpiX()) <= 0) {
    return refused(ExtrasTexts::signatureRefused(
        signature.path,
        QCoreApplication::translate("ChequeExtras", "à %1 points par pouce, l'image serait réduite à rien")
            .arg(device.dpiX())));
  }
  return {};
}

ExtraObstacle checkMention(const MentionPrint &mention, const PageDevice &device, bool interfaceReady) {
  // A refusal comes only when all four hold: the mention is active, the interface is ready, the
  // text is not empty, and dpiX is 0 or negative. Any other case has nothing to report.
  if (!mention.active || !interfaceReady || mention.text.isEmpty() || device.dpiX() > 0) return {};
  return refused(
      QCoreApplication::translate(
          "ChequeExtras",
          "Impression refusée : la mention inclinée « %1 » ne peut pas être imprimée : la résolution de "
          "l'imprimante est inconnue.")
          .arg(mention.text));
}

namespace ExtrasTexts {

QString signatureRefused(const QString &path, const QString &reason) {
  return QCoreApplication::translate(
             "ChequeExtras",
             "Impression refusée : l'image de la signature « %1 » ne peut pas être imprimée : %2.\r\n\r\n"
             "Ouvrez une autre image de signature (onglet « Signature »), ou décochez « Imprimer la "
             "signature ».")
      .arg(shown(path), reason);
}

// Used when someone can answer and the job may go on without the signature; an empty path gets the
// "no picture opened" wording instead of a file name.
QString signatureMissingQuestion(const QString &path) {
  const QString missing =
      path.isEmpty()
          ? QCoreApplication::translate("ChequeExtras", "Aucune image de signature n'est ouverte.")
          : QCoreApplication::translate("ChequeExtras", "L'image de la signature « %1 » est introuvable.")
                .arg(shown(path));
  return missing +
         QCoreApplication::translate("ChequeExtras", "\r\n\r\nImprimer ce chèque SANS la signature ?");
}

// Same missing-picture text, lower-case so it follows "Impression refusée : ", for when the print
// must be refused outright.
QString signatureMissingRefused(const QString &path) {
  const QString missing =
      path.isEmpty()
          ? QCoreApplication::translate("ChequeExtras", "aucune image de signature n'est ouverte")
          : QCoreApplication::translate("ChequeExtras", "l'image de la signature « %1 » est introuvable")
                .arg(shown(path));
  return QCoreApplication::translate("ChequeExtras", "Impression refusée : ") + missing +
         QCoreApplication::translate(
             "ChequeExtras",
             ".\r\n\r\nOuvrez de nouveau l'image de signature (onglet « Signature »), ou décochez « Imprimer "
             "la signature ».");
}

QString missingTitle() {
  return QCoreApplication::translate("ChequeExtras", "Votre attention s'il vous plaît...");
}

}  // namespace ExtrasTexts

// Out-of-range choices fall back to the default before indexing, so the table index is always 0 to
// 5.
int mentionPointSize(int sizeChoice) {
  const int c = validChoice(sizeChoice, kMentionSizes.size()) ? sizeChoice : kDefaultSizeChoice;
  return kMentionSizes[size_t(c) - 1];
}

DeviceColour mentionColour(int colourChoice) {
  const int c = validChoice(colourChoice, kMentionColours.size()) ? colourChoice : kDefaultColourChoice;
  return kMentionColours[size_t(c) - 1];
}

// Example for size choice 6 (h = 300): at 600 dpi r = 10 gives (300/10)×10 = 300; at 300 dpi r =
// 20 gives 150; at 1200 dpi r = 5 gives 3000/5 = 600. Above 6000 dpi r is 0, so it cannot divide
// and mulDivRound scales h by dpiX/600.
int mentionCellHeight(int sizeChoice, int dpiX) {
  const int h = mentionPointSize(sizeChoice) * 10;
  // Checked after h is computed but before the division, so a zero resolution never divides.
  if (dpiX <= 0) return 0;
  const int r = 6000 / dpiX;
  if (r >= 10) return (h / r) * 10;
  if (r > 0) return (h * 10) / r;
  return mulDivRound(h, dpiX, 600);
}

// Takes y before x. The angle goes to the device in tenths of a degree, so 12 becomes 120.
void drawTurnedText(PageDevice &device, const QString &text, int angleDegrees, int y, int x,
                    const DeviceFont &font, DeviceColour colour) {
  if (text.isEmpty()) return;
  DeviceFont turned = font;
  turned.fixedPitch = true;
  device.drawRotatedText(QPoint(x, y), text, turned, colour, angleDegrees * 10);
}

void drawMention(const MentionPrint &mention, const PageGeometry &geometry, PageDevice &device,
                 bool interfaceReady) {
  // Same conditions that make checkMention stay silent, so an unready interface or a device
  // without resolution prints the cheque without the mention.
  if (!interfaceReady) return;
  const int dpiX = geometry.device().dpiX();
  if (dpiX <= 0) return;
  DeviceFont font;
  // untranslated: font name
  font.name = QStringLiteral("Arial");
  font.bold = true;
  font.cellHeight = mentionCellHeight(mention.sizeChoice, dpiX);
  const QPoint at = geometry.devicePoint(mention.x, mention.y - 5);
  drawTurnedText(device, mention.text, mention.angle, at.y(), at.x(), font,
                 mentionColour(mention.colourChoice));
}

// Small sizes use a fixed 21. Otherwise the angle is held to 0..90 and the table is scanned: 12°
// stops after {12, 36} and gives 36, 13° also gives 36, 90° gives 0, and −5° counts as 0 and gives
// 42.
int mentionScreenOffsetK(int screenPointSize, int angleDegrees) {
  if (screenPointSize <= 14) return 21;
  const int a = std::clamp(angleDegrees, 0, 90);
  int k = 0;
  for (const auto &[first, value] : kLargeSizeK) {
    if (a < first) break;
    k = value;
  }
  return k;
}

// Integer division truncates each axis: x = 27 mm gives 2700/26 = 103. The label height is
// subtracted so the label's top-left corner is returned.
QPoint mentionScreenPoint(int xMm, int yMm, int screenPointSize, int angleDegrees, int labelHeight) {
  return QPoint(xMm * 100 / 26,
                yMm * 100 / 30 + mentionScreenOffsetK(screenPointSize, angleDegrees) - labelHeight);
}
