#include "print/PrintJob.h"

#include "settings/AppSettings.h"
#include "settings/SettingsStore.h"

namespace {

PrintOutcome outcome(PrintOutcome::Status status, const QString &message = {}) {
  return {status, message};
}

bool cancelled(const PrintSteps &steps) {
  return steps.cancelRequested && steps.cancelRequested();
}

// Steps 4 to 10, between opening and closing the job; false when cancelled.
bool drawPage(FormatId id, const ChequePrint &cheque, PageDevice &device, const PageGeometry &geometry,
              const PrintSteps &steps) {
  if (cheque.placement == PrintPlacement::A4Bottom && steps.letterhead) steps.letterhead(device, geometry);
  if (cancelled(steps)) return false;
  if (cheque.signature.checked) drawSignature(cheque.signature, geometry, device);
  if (cancelled(steps)) return false;
  drawFrontFields(id, cheque.layout, cheque.texts, geometry, device);
  if (cancelled(steps)) return false;
  if (cheque.stub.on) drawStub(cheque.stub, cheque.texts.fonts.placeDate, geometry, device);
  if (cheque.mention.active) drawMention(cheque.mention, geometry, device, cheque.interfaceReady);
  return !cancelled(steps);
}

}  // namespace

QString printJobTitle() {
  return QStringLiteral("Ondrevo");
}

QString printCancelledText() {
  return QStringLiteral("Impression annulée");
}

PrintOutcome printFrontPage(FormatId id, const ChequePrint &cheque, PageDevice &device,
                            const PrintSteps &steps) {
  device.setOrientation(pageOrientation(cheque.placement));
  device.setTitle(printJobTitle());
  device.setCopies(1);
  const auto focus = [&steps] {
    if (steps.focusAmount) steps.focusAmount();
  };
  if (!device.begin()) {
    focus();
    return outcome(PrintOutcome::Status::PrintFailed, device.errorText());
  }
  const PageGeometry geometry(device, cheque.placement, cheque.offsets, cheque.stub.on);
  if (!drawPage(id, cheque, device, geometry, steps)) {
    device.abort();
    focus();
    return outcome(PrintOutcome::Status::Cancelled, printCancelledText());
  }
  const bool sent = device.end();
  focus();
  if (!sent) return outcome(PrintOutcome::Status::PrintFailed, device.errorText());

  QString error;
  if (steps.journal && !steps.journal(&error)) return outcome(PrintOutcome::Status::JournalFailed, error);
  if (steps.advanceNumber) steps.advanceNumber();
  return outcome(PrintOutcome::Status::Printed);
}

PrintOutcome printChequeIfFormat(std::optional<FormatId> current, const ChequePrint &cheque,
                                 PageDevice &device, const PrintSteps &steps) {
  if (!current) return outcome(PrintOutcome::Status::NothingToPrint);
  return printFrontPage(*current, cheque, device, steps);
}

PrintRoute choosePrintRoute(const std::function<void()> &convert, const QString &settingsFile, Sounds &sounds,
                            bool muted) {
  if (convert) convert();
  const SettingsStore store(settingsFile);
  const QString section = SettingSections::Print;
  const QString panelShow = QStringLiteral("PanelShow");
  const bool direct = store.keyExists(section, panelShow) && store.readBool(section, panelShow, false) &&
                      store.readBool(section, QStringLiteral("DirectAccept"), true);
  playUnlessMuted(sounds, muted, direct ? Sound::Son006 : Sound::Son005);
  return direct ? PrintRoute::Direct : PrintRoute::Panel;
}
