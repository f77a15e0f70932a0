#pragma once

#include <QString>
#include <functional>
#include <optional>

#include "base/UserMessage.h"
#include "formats/FormatId.h"
#include "formats/FormatLayout.h"
#include "print/ChequeExtras.h"
#include "print/FrontFace.h"
#include "print/PageDevice.h"
#include "print/PageGeometry.h"
#include "print/PrintPlacement.h"

// Everything one front-face page needs, read from the window when the print starts.
struct ChequePrint {
  FormatLayout layout;
  ChequeTexts texts;
  PrintPlacement placement = PrintPlacement::Horizontal;
  PlacementOffsets offsets;
  StubPrint stub;
  SignaturePrint signature;
  MentionPrint mention;
  bool interfaceReady = true;  // the mention prints only once the main window is ready
};

// The steps of a print that belong to other parts of the program. Each may be empty.
struct PrintSteps {
  // Draws the letterhead; called in placement A4Bottom only, right after the job opens.
  std::function<void(PageDevice &, const PageGeometry &)> letterhead;
  // Polled between the drawing steps while the job is open: true cancels it.
  std::function<bool()> cancelRequested;
  // Gives the keyboard focus back to the amount field once the job is over.
  std::function<void()> focusAmount;
  // Appends the journal entry; false (with a French message) stops the print
  // before the number advances.
  std::function<bool(QString *error)> journal;
  // Advances the cheque number of the current account.
  std::function<void()> advanceNumber;
};

struct [[nodiscard]] PrintOutcome {
  enum class Status {
    Printed,         // page sent, journal written, number advanced
    NothingToPrint,  // no bank format is current
    Cancelled,       // the job was aborted; nothing printed
    PrintFailed,     // off the sheet, an element that cannot be drawn, or the system refused the
                     // job or it failed; nothing recorded
    Declined,        // the user chose not to print without a missing element; nothing printed
    JournalFailed,   // page sent, but the journal could not be written; number unchanged
  };
  Status status = Status::Printed;
  QString message;  // French, for the failures and the cancellation
};

// The job title of every page.
QString printJobTitle();
// The notice of a cancelled print.
QString printCancelledText();
// The first part of the refusal of a page on which a field would start off
// the printable area; the offset to change follows it.
// The refusal of a page of format id on which a field would start off the
// device's printable area, naming the placement, the resolution and the offset
// to change; empty when every field starts on the sheet.
QString offSheetRefusal(FormatId id, const ChequePrint &cheque, const PageGeometry &geometry);
QString offSheetText(const QString &field, QPoint start, QSize printable, const QString &placement,
                     const QString &resolution);

// The page job of one bank format: orientation by placement, title, open,
// letterhead, signature, fields, stub, mention, close; then, only after a
// page that went through, the journal and then the number advance. Before
// the job opens, a checked signature or an active mention that cannot be
// drawn fails the print with a French message naming its file and the
// reason, and a field or stub line that would start off the device's
// printable area fails it with a message naming the placement, the
// resolution and the offset to change.
PrintOutcome printFrontPage(FormatId id, const ChequePrint &cheque, PageDevice &device,
                            const PrintSteps &steps);

// Prints the front face of the current format; nothing without one.
PrintOutcome printChequeIfFormat(std::optional<FormatId> current, const ChequePrint &cheque,
                                 PageDevice &device, const PrintSteps &steps);

// What the print command does after converting the amount once more.
enum class PrintRoute { Panel, Direct };

// The print command: runs the conversion, then reads "PRINT" / "PanelShow"
// and "DirectAccept" from the settings file. With "PanelShow" absent, or
// anything but both true, the pre-print panel must be shown; else the cheque
// prints at once.
PrintRoute choosePrintRoute(const std::function<void()> &convert, const QString &settingsFile);
// The sound of the route chosen, unless sounds are off: "Son005.wav" for the
// panel, "Son006.wav" for a direct print.
UserMessage printRouteSound(PrintRoute route, bool muted);
