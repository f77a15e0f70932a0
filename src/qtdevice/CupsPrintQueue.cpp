#include "qtdevice/CupsPrintQueue.h"

#include <cups/cups.h>

#include <QCoreApplication>
#include <QFile>
#include <memory>

#include "base/FileErrors.h"
#include "base/FileRead.h"

namespace {

struct IppDeleter {
  void operator()(ipp_t *ipp) const { ippDelete(ipp); }
};
using Ipp = std::unique_ptr<ipp_t, IppDeleter>;

QString lastCupsError() {
  return QString::fromLocal8Bit(cupsLastErrorString());
}

QByteArray printerUri(const QString &printer) {
  char uri[HTTP_MAX_URI];
  httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", 0, "/printers/%s",
                   printer.toUtf8().constData());
  return uri;
}

QStringList keywords(ipp_t *response, const char *name) {
  QStringList values;
  ipp_attribute_t *attribute = ippFindAttribute(response, name, IPP_TAG_KEYWORD);
  for (int i = 0; attribute && i < ippGetCount(attribute); ++i) {
    const QString value = QString::fromUtf8(ippGetString(attribute, i, nullptr));
    if (value != u"none") values << value;
  }
  return values;
}

QString text(ipp_t *response, const char *name) {
  ipp_attribute_t *attribute = ippFindAttribute(response, name, IPP_TAG_TEXT);
  return attribute ? QString::fromUtf8(ippGetString(attribute, 0, nullptr)).trimmed() : QString();
}

int enumValue(ipp_t *response, const char *name) {
  ipp_attribute_t *attribute = ippFindAttribute(response, name, IPP_TAG_ENUM);
  return attribute ? ippGetInteger(attribute, 0) : 0;
}

JobState::Stage stageOf(int jobState) {
  switch (jobState) {
    case IPP_JSTATE_PENDING:
      return JobState::Stage::Pending;
    case IPP_JSTATE_HELD:
      return JobState::Stage::Held;
    case IPP_JSTATE_PROCESSING:
      return JobState::Stage::Processing;
    case IPP_JSTATE_STOPPED:
      return JobState::Stage::Stopped;
    case IPP_JSTATE_CANCELED:
      return JobState::Stage::Canceled;
    case IPP_JSTATE_ABORTED:
      return JobState::Stage::Aborted;
    case IPP_JSTATE_COMPLETED:
      return JobState::Stage::Completed;
    default:
      return JobState::Stage::Unknown;
  }
}

}  // namespace

PrinterCondition CupsPrintQueue::printerCondition(const QString &printer) const {
  PrinterCondition condition;
  ipp_t *request = ippNewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
  ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr,
               printerUri(printer).constData());
  static const char *const kWanted[] = {"printer-state", "printer-state-reasons", "printer-state-message"};
  ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", 3, nullptr, kWanted);
  const Ipp response(cupsDoRequest(CUPS_HTTP_DEFAULT, request, "/"));
  if (!response || ippGetStatusCode(response.get()) > IPP_STATUS_OK_CONFLICTING) return condition;
  switch (enumValue(response.get(), "printer-state")) {
    case IPP_PSTATE_IDLE:
      condition.state = PrinterCondition::State::Idle;
      break;
    case IPP_PSTATE_PROCESSING:
      condition.state = PrinterCondition::State::Processing;
      break;
    case IPP_PSTATE_STOPPED:
      condition.state = PrinterCondition::State::Stopped;
      break;
    default:
      break;
  }
  condition.reasons = keywords(response.get(), "printer-state-reasons");
  condition.message = text(response.get(), "printer-state-message");
  return condition;
}

int CupsPrintQueue::submitPdf(const QString &printer, const QString &title, const QString &pdfPath,
                              int copies, QString *error) {
  const FileRead page = readRegularFile(pdfPath);
  if (!page.ok()) {
    *error = QCoreApplication::translate("CupsPrintQueue", "la page à imprimer ne peut pas être lue : %1")
                 .arg(page.reason);
    return 0;
  }
  const QByteArray name = printer.toUtf8();
  cups_option_t *options = nullptr;
  int count = 0;
  count = cupsAddOption("copies", QByteArray::number(qMax(1, copies)).constData(), count, &options);
  const int job =
      cupsCreateJob(CUPS_HTTP_DEFAULT, name.constData(), title.toUtf8().constData(), count, options);
  cupsFreeOptions(count, options);
  if (job <= 0) {
    *error = lastCupsError();
    return 0;
  }
  bool sent = cupsStartDocument(CUPS_HTTP_DEFAULT, name.constData(), job, title.toUtf8().constData(),
                                CUPS_FORMAT_PDF, 1) == HTTP_STATUS_CONTINUE;
  sent = sent && cupsWriteRequestData(CUPS_HTTP_DEFAULT, page.bytes.constData(), size_t(page.bytes.size())) ==
                     HTTP_STATUS_CONTINUE;
  // The document is finished even after a failed write, so that the connection is left clean.
  const bool finished = cupsFinishDocument(CUPS_HTTP_DEFAULT, name.constData()) <= IPP_STATUS_OK_CONFLICTING;
  if (sent && finished) return job;
  *error = lastCupsError();
  cupsCancelJob2(CUPS_HTTP_DEFAULT, name.constData(), job, 0);
  return 0;
}

JobState CupsPrintQueue::jobState(const JobTicket &job) const {
  JobState state;
  ipp_t *request = ippNewRequest(IPP_OP_GET_JOB_ATTRIBUTES);
  ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr,
               printerUri(job.printer).constData());
  ippAddInteger(request, IPP_TAG_OPERATION, IPP_TAG_INTEGER, "job-id", job.id);
  static const char *const kWanted[] = {"job-state", "job-state-reasons", "job-printer-state-message"};
  ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", 3, nullptr, kWanted);
  const Ipp response(cupsDoRequest(CUPS_HTTP_DEFAULT, request, "/"));
  if (!response || ippGetStatusCode(response.get()) > IPP_STATUS_OK_CONFLICTING) return state;
  state.stage = stageOf(enumValue(response.get(), "job-state"));
  const QStringList reasons = keywords(response.get(), "job-state-reasons");
  state.reason = text(response.get(), "job-printer-state-message");
  // A job waiting on a stopped printer goes no further until someone acts.
  if (state.stage == JobState::Stage::Pending && reasons.contains(QStringLiteral("printer-stopped")))
    state.stage = JobState::Stage::Stopped;
  if (state.reason.isEmpty() && !state.ended()) {
    const PrinterCondition printer = printerCondition(job.printer);
    state.reason =
        printer.message.isEmpty() ? PrintQueueTexts::reasonsText(printer.reasons) : printer.message;
  }
  if (state.reason.isEmpty()) {
    QStringList told = reasons;
    told.removeIf([](const QString &reason) {
      return reason == u"job-incoming" || reason == u"job-printing" || reason == u"job-queued" ||
             reason == u"job-completed-successfully";
    });
    state.reason = PrintQueueTexts::reasonsText(told);
  }
  if (state.reason.isEmpty() && state.stage == JobState::Stage::Stopped)
    state.reason = PrintQueueTexts::reasonsText({QStringLiteral("job-stopped")});
  return state;
}

void CupsPrintQueue::cancelJob(const JobTicket &job) {
  if (job.sent()) cupsCancelJob2(CUPS_HTTP_DEFAULT, job.printer.toUtf8().constData(), job.id, 0);
}
