/*
 * Prints the back face of a cheque and provides the helpers that scale logos and word their
 * refusals. printBackPage checks what it can before the job opens: each line for invisible
 * characters, then each logo's picture and scale through logosRefusal. Only after that does begin
 * open the device, and from then on every failure or cancellation calls abort before returning.
 * Logos and lines are placed through PageGeometry, which maps millimetres to device points with
 * the placement offsets and stub shift. Logos are scaled by logoFactor at the device's horizontal
 * resolution.
 */
#include "print/BackFace.h"

#include <QCoreApplication>
#include <QDir>
#include <algorithm>
#include <array>
#include <cstdint>

#include "base/InvisibleCharacters.h"

namespace {

// Indexed by step minus 1, so step 5 is 100 per cent.
constexpr std::array<int, 9> kPreviewPercent = {35, 51, 67, 83, 100, 118, 136, 154, 172};
constexpr int kBackPointSize = 12;

// False when a logo with a path could not be drawn.
bool drawLogo(const BackLogo &logo, const PageGeometry &geometry, PageDevice &device) {
  // A logo with no path has nothing to draw, and that counts as success.
  if (logo.path.isEmpty()) return true;
  const PictureCheck picture = device.examinePicture(logo.path);
  if (!picture.readable()) return false;
  const QRect target = logoRect(logo, picture.size, geometry);
  // An empty target rectangle counts as a failure, like a drawing the device refuses.
  return !target.isEmpty() && device.drawPicture(target, logo.path);
}

// The path is shown in messages with the platform's separators.
QString shown(const QString &path) {
  return QDir::toNativeSeparators(path);
}

}  // namespace

QString backFontName(bool customFontChosen, const QString &frontFontName) {
  // A blank or all-space front font name falls back to Courier New even when the custom font is
  // chosen.
  if (customFontChosen && !frontFontName.trimmed().isEmpty()) return frontFontName;
  // untranslated: font name
  return QStringLiteral("Courier New");
}

int logoFactor(int step, int dpiX) {
  // The product is taken in 64 bits before dividing. Step 5 at 600 dpi gives 5 and at 300 dpi
  // gives 1500 / 600 = 2; step 1 at 300 dpi gives 0, which logosRefusal rejects.
  return int(std::int64_t(step) * dpiX / 600);
}

int logoPreviewPercent(int step) {
  // Any step outside 1 to 9, including 0 and negatives, gives 0 instead of reading outside the
  // table.
  return step >= 1 && size_t(step) <= kPreviewPercent.size() ? kPreviewPercent[size_t(step) - 1] : 0;
}

QRect logoRect(const BackLogo &logo, QSize pictureSize, const PageGeometry &geometry) {
  const int dpiX = geometry.device().dpiX();
  const QPoint corner = geometry.devicePoint(logo.x, logo.y);
  // Both sides use the factor from dpiX, so a device with unequal resolutions still keeps the
  // picture's proportions in dots.
  return QRect(corner, QSize(pictureSize.width() * logoFactor(logo.stepX, dpiX),
                             pictureSize.height() * logoFactor(logo.stepY, dpiX)));
}

PrintOutcome printBackPage(const BackPrint &back, PageDevice &device,
                           const std::function<bool()> &cancelRequested) {
  // An empty function means cancellation is never requested.
  const auto cancelled = [&cancelRequested] { return cancelRequested && cancelRequested(); };
  for (size_t i = 0; i < back.back.lines.size(); ++i) {
    // Lines are numbered from 1 in the refusal message.
    const QString what = QCoreApplication::translate("BackFace", "la ligne %1 du dos").arg(i + 1);
    if (QString refusal = InvisibleCharacters::refusalOf(back.back.lines[i], what, true);
        !refusal.isEmpty()) {
      return {PrintOutcome::Status::PrintFailed, refusal};
    }
  }
  device.setOrientation(pageOrientation(back.placement));
  device.setTitle(printJobTitle());
  // Out-of-range copy counts are clamped: 0 becomes 1 and 150 becomes 99.
  device.setCopies(std::clamp(back.copies, 1, kMaxBackCopies));
  if (const QString refusal = logosRefusal(back, device); !refusal.isEmpty()) {
    return {PrintOutcome::Status::PrintFailed, refusal};
  }
  if (!device.begin()) return {PrintOutcome::Status::PrintFailed, device.errorText()};
  const PageGeometry geometry(device, back.placement, back.offsets, back.stub);
  // The top logo is drawn first; the bool picks "bas" or "haut" in the message.
  for (const auto &[logo, bottom] : {std::pair{&back.back.top, false}, std::pair{&back.back.bottom, true}}) {
    if (drawLogo(*logo, geometry, device)) continue;
    // The picture went unreadable since it was checked.
    device.abort();
    return {PrintOutcome::Status::PrintFailed,
            logoRefusedText(bottom, logo->path,
                            QCoreApplication::translate(
                                "BackFace", "l'image n'a pas pu être lue au moment de l'impression"))};
  }
  if (cancelled()) {
    device.abort();
    return {PrintOutcome::Status::Cancelled, printCancelledText()};
  }
  const DeviceFont font{back.fontName, kBackPointSize, 0, true, false};
  for (size_t i = 0; i < back.back.lines.size(); ++i) {
    const QString &line = back.back.lines[i];
    // An empty line is skipped, but it keeps its row, so the rows of the other lines do not move.
    if (line.isEmpty()) continue;
    device.drawText(geometry.devicePoint(kBackLineXMm, kBackLineYMm[i]), line, font, DeviceColours::Black);
  }
  if (cancelled()) {
    device.abort();
    return {PrintOutcome::Status::Cancelled, printCancelledText()};
  }
  if (!device.end()) return {PrintOutcome::Status::PrintFailed, device.errorText()};
  return {PrintOutcome::Status::Printed, {}};
}

// The message takes the end word, the path with native separators, and the reason, in that order.
QString logoRefusedText(bool bottom, const QString &path, const QString &reason) {
  const QString which = bottom ? QCoreApplication::translate("BackFace", "bas")
                               : QCoreApplication::translate("BackFace", "haut");
  return QCoreApplication::translate(
             "BackFace",
             "Impression refusée : l'image du logo %1 « %2 » ne peut pas être imprimée : %3.\r\n\r\n"
             "Ouvrez une autre image pour ce logo, ou retirez-le : clic droit dans cette interface du dos > "
             "Logos.")
      .arg(which, shown(path), reason);
}

QString logosRefusal(const BackPrint &back, const PageDevice &device) {
  for (const auto &[logo, bottom] : {std::pair{&back.back.top, false}, std::pair{&back.back.bottom, true}}) {
    // A logo without a path is never refused.
    if (logo->path.isEmpty()) continue;
    const PictureCheck picture = device.examinePicture(logo->path);
    if (!picture.readable()) return logoRefusedText(bottom, logo->path, picture.reason);
    // Both axes are checked at the device's horizontal resolution, as logoRect uses it, so a step
    // that would give a rectangle of 0 dots is refused before the job opens.
    if (logoFactor(logo->stepX, device.dpiX()) <= 0 || logoFactor(logo->stepY, device.dpiX()) <= 0) {
      return logoRefusedText(
          bottom, logo->path,
          QCoreApplication::translate("BackFace", "à %1 points par pouce, l'image serait réduite à rien")
              .arg(device.dpiX()));
    }
  }
  return {};
}
