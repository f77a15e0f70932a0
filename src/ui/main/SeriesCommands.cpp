/*
 * Implements the series desk on the main window's single cheque: each series line is filled into
 * the editor and face, validated, then printed through the print commands as if typed by hand.
 * openSeriesWindow connects the window's ports to settings and the print commands, records how
 * many jobs had failed, runs the window modally, and empties the face afterwards. print installs
 * answers for the missing-picture and holding-printer questions only for the length of one
 * printPageTo call. m_beneficiary carries the line's beneficiary from fill to print.
 */
#include "ui/main/SeriesCommands.h"

#include <QMenu>
#include <QTimer>

#include "amount/AmountOptions.h"
#include "formats/FormatSelection.h"
#include "print/PrintQueue.h"
#include "qtdevice/QtPageDevice.h"
#include "series/SeriesTexts.h"
#include "settings/AppSettings.h"
#include "ui/main/ChequeEditor.h"
#include "ui/main/ChequeFaceView.h"
#include "ui/main/PrintCommands.h"
#include "ui/series/SeriesWindow.h"
#include "ui/widgets/FieldEdit.h"

SeriesCommands::SeriesCommands(AppSettings &settings, const MainWindowServices &services,
                               const FormatSelector &formats, const ChequeRoad &road, ChequeEditor &editor,
                               PrintCommands &print, ChequeFaceView &face, QMenu *menu, QWidget *window)
    : QObject(window),
      m_settings(settings),
      m_services(services),
      m_formats(formats),
      m_road(road),
      m_editor(editor),
      m_print(print),
      m_face(face),
      m_parent(window) {
  menu->addAction(tr("Module de séries automatiques"), this, &SeriesCommands::openSeriesWindow)
      ->setObjectName(QStringLiteral("SerieAuto"));
}

void SeriesCommands::openSeriesWindow() {
  SeriesWindow::Ports ports;
  ports.folders = m_services.folders;
  ports.prompts = m_services.prompts;
  ports.sounds = m_services.sounds;
  ports.shell = m_services.shell;
  // These lambdas read the settings at each call, so a change made while the window is open takes
  // effect.
  ports.muted = [this] { return m_settings.boolean(Key::Wav); };
  ports.threeDecimals = [this] {
    return AmountOptions::fromSettings(m_settings).decimals == DecimalMode::Three;
  };
  ports.printerLabel = [this] { return m_print.panelPrinterLabel(); };
  ports.setJournalLine = [this](const QString &line) { m_editor.draft().journalLine = line; };
  ports.waitingNotice = m_waitingNotice;
  ports.clock = m_services.clock;
  // print() compares the failure count against this baseline, so failures from before the window
  // opened never stop a series.
  m_failedJobsBefore = m_print.failedJobs();
  SeriesWindow window(ports, *this, m_parent);
  // m_window points at a stack object; it is cleared after exec returns so seriesWindow() never
  // hands out a dead window. The zero-delay signal fires once exec's event loop runs, that is,
  // once the window is open.
  m_window = &window;
  QTimer::singleShot(0, this, &SeriesCommands::seriesWindowShown);
  window.exec();
  m_window = nullptr;
  afterClose();
}

void SeriesCommands::afterClose() {
  m_face.clearBeneficiary();
  m_editor.chooseAmount(QStringLiteral("0"));
  m_editor.draft().journalLine.clear();
  m_beneficiary.clear();
  // Cleared so that the next series window asks again before printing without a missing picture.
  m_printWithoutMissing = false;
}

void SeriesCommands::fill(const SeriesLine &line) {
  // Kept apart from the editor, which may change what it shows, so that print can put the line's
  // own text back into the draft.
  m_beneficiary = line.beneficiary;
  m_editor.chooseBeneficiary(line.beneficiary);
  m_editor.enterAmount(line.amount);
}

bool SeriesCommands::convert() {
  m_editor.validateCheque();
  // Whether the line is ready depends only on the draft's state after validation.
  return m_editor.draft().readyToPrint();
}

PrintOutcome SeriesCommands::print() {
  ChequeDraft &draft = m_editor.draft();
  draft.typedBeneficiary = m_beneficiary;  // the journal records the series line's
  const PrintTarget target = m_print.printTarget();
  // The number is read before printing, so the message names the number this cheque would take.
  const QString cheque =
      tr("Chèque n° %1 (%2, %3) : ")
          .arg(AccountSelection::fromSettings(m_settings).chequeNumber, m_beneficiary, draft.amount.text);
  // A job of the series that failed stops it before the next cheque.
  if (m_print.failedJobs() != m_failedJobsBefore) {
    PrintOutcome stopped{PrintOutcome::Status::PrintFailed,
                         cheque + tr("un chèque précédent de la série n'a pas été imprimé.")};
    m_print.report(stopped, target);
    return stopped;
  }
  // A printer that holds its jobs stops the series instead of filling its queue.
  QString holding;
  m_print.setPrintOnHoldingPrinter([&holding](const QString &, const QString &question) {
    holding = question;
    return false;
  });
  // Printing without a missing picture is asked once for the series, not at every cheque.
  m_print.setPrintWithoutMissing([this](const QString &title, const QString &question) {
    // After one acceptance the answer stays true for the window's life; a refusal is asked again
    // at the next cheque.
    if (!m_printWithoutMissing) m_printWithoutMissing = m_services.prompts->confirm(title, question);
    return m_printWithoutMissing;
  });
  PrintOutcome outcome = m_print.printPageTo(target);
  // Removed so that prints outside the series ask the user again through a box.
  m_print.setPrintWithoutMissing({});
  m_print.setPrintOnHoldingPrinter({});
  // Declined with a recorded question means the holding-printer hook refused. The question's tail,
  // as long as printAnyway(), is dropped before it becomes the failure message.
  if (outcome.status == PrintOutcome::Status::Declined && !holding.isEmpty()) {
    holding.chop(PrintQueueTexts::printAnyway().size());
    outcome = {PrintOutcome::Status::PrintFailed, cheque + holding + tr(" La série est arrêtée.")};
  } else if (outcome.status == PrintOutcome::Status::PrintFailed) {
    outcome.message = cheque + outcome.message;
  }
  // A PDF file is not announced at each cheque: the series would wait for each notice.
  if (outcome.status != PrintOutcome::Status::Printed) m_print.report(outcome, target);
  return outcome;
}

QString SeriesCommands::unreadyReason() const {
  // Checked in order; the first missing piece gives the reason.
  if (!m_formats.currentFormat()) return SeriesTexts::noFormatReason();
  if (m_face.placeText().trimmed().isEmpty()) return SeriesTexts::emptyPlaceReason();
  if (m_face.dateText().trimmed().isEmpty()) return SeriesTexts::emptyDateReason();
  // An element of the page that cannot be drawn stops every cheque alike.
  const std::unique_ptr<QtPageDevice> device = QtPageDevice::forTarget(m_print.printTarget());
  return m_road.extras(m_print.chequePage(), *device).refusal;
}

ChequeRefusal SeriesCommands::chequeRefusal() const {
  return [this](const SeriesLine &line) {
    // Works on a copy of the draft, so checking a line never touches the cheque being edited. The
    // returned function captures this and must not outlive this object.
    ChequeDraft scratch = m_editor.draft();
    scratch.format = m_formats.currentFormat();
    return RoadDesk::makeCheque(m_road, scratch, line);
  };
}

void SeriesCommands::clearJournalLine() {
  m_editor.draft().journalLine.clear();
}
