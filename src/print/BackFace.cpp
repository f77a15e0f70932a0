#include "print/BackFace.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "base/InvisibleCharacters.h"

namespace {

constexpr std::array<int, 9> kPreviewPercent = {35, 51, 67, 83, 100, 118, 136, 154, 172};
constexpr int kBackPointSize = 12;

void drawLogo(const BackLogo &logo, const PageGeometry &geometry, PageDevice &device) {
  if (logo.path.isEmpty()) return;
  const QSize size = device.pictureSize(logo.path);
  if (!size.isValid() || size.isEmpty()) return;
  const QRect target = logoRect(logo, size, geometry);
  if (target.isEmpty()) return;
  // A picture that went unreadable since its size was read prints nothing either.
  [[maybe_unused]] const bool drawn = device.drawPicture(target, logo.path);
}

}  // namespace

QString backFontName(bool customFontChosen, const QString &frontFontName) {
  if (customFontChosen && !frontFontName.trimmed().isEmpty()) return frontFontName;
  return QStringLiteral("Courier New");
}

int logoFactor(int step, int dpiX) {
  return int(std::int64_t(step) * dpiX / 600);
}

int logoPreviewPercent(int step) {
  return step >= 1 && size_t(step) <= kPreviewPercent.size() ? kPreviewPercent[size_t(step) - 1] : 0;
}

QRect logoRect(const BackLogo &logo, QSize pictureSize, const PageGeometry &geometry) {
  const int dpiX = geometry.device().dpiX();
  const QPoint corner = geometry.devicePoint(logo.x, logo.y);
  return QRect(corner, QSize(pictureSize.width() * logoFactor(logo.stepX, dpiX),
                             pictureSize.height() * logoFactor(logo.stepY, dpiX)));
}

PrintOutcome printBackPage(const BackPrint &back, PageDevice &device,
                           const std::function<bool()> &cancelRequested) {
  const auto cancelled = [&cancelRequested] { return cancelRequested && cancelRequested(); };
  for (size_t i = 0; i < back.back.lines.size(); ++i) {
    const QString what = QStringLiteral("la ligne %1 du dos").arg(i + 1);
    if (QString refusal = InvisibleCharacters::refusalOf(back.back.lines[i], what, true);
        !refusal.isEmpty()) {
      return {PrintOutcome::Status::PrintFailed, refusal};
    }
  }
  device.setOrientation(pageOrientation(back.placement));
  device.setTitle(printJobTitle());
  device.setCopies(std::clamp(back.copies, 1, kMaxBackCopies));
  if (!device.begin()) return {PrintOutcome::Status::PrintFailed, device.errorText()};
  const PageGeometry geometry(device, back.placement, back.offsets, back.stub);
  drawLogo(back.back.top, geometry, device);
  drawLogo(back.back.bottom, geometry, device);
  if (cancelled()) {
    device.abort();
    return {PrintOutcome::Status::Cancelled, printCancelledText()};
  }
  const DeviceFont font{back.fontName, kBackPointSize, 0, true, false};
  for (size_t i = 0; i < back.back.lines.size(); ++i) {
    const QString &line = back.back.lines[i];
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
