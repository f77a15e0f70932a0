/*
 * Talks to the CUPS print server through libcups, loaded at run time. It reads a printer's state,
 * sends a PDF file as a job, polls a job's state and cancels a job. Every call goes through
 * cups(), which loads the library and resolves each function once. When the library or any symbol
 * is missing, loaded is false, and the public methods give an empty result or an error instead of
 * calling in. Requests are built with ippNewRequest and sent with cupsDoRequest; the responses are
 * read with small attribute helpers and freed through Ipp.
 */
#include "qtdevice/CupsPrintQueue.h"

#include <cups/cups.h>

#include <QCoreApplication>
#include <QLibrary>
#include <memory>

#include "base/FileErrors.h"
#include "base/FileRead.h"

namespace {

// The client library, loaded with the first request rather than at the
// program's start; printing goes to PDF files without it.
struct CupsLibrary {
  decltype(&::cupsLastErrorString) lastErrorString = nullptr;
  decltype(&::httpAssembleURIf) assembleUri = nullptr;
  decltype(&::ippNewRequest) newRequest = nullptr;
  decltype(&::ippAddString) addString = nullptr;
  decltype(&::ippAddStrings) addStrings = nullptr;
  decltype(&::ippAddInteger) addInteger = nullptr;
  decltype(&::cupsDoRequest) doRequest = nullptr;
  decltype(&::ippGetStatusCode) statusCode = nullptr;
  decltype(&::ippFindAttribute) findAttribute = nullptr;
  decltype(&::ippGetCount) count = nullptr;
  decltype(&::ippGetString) string = nullptr;
  decltype(&::ippGetInteger) integer = nullptr;
  decltype(&::ippDelete) deleteIpp = nullptr;
  decltype(&::cupsAddOption) addOption = nullptr;
  decltype(&::cupsFreeOptions) freeOptions = nullptr;
  decltype(&::cupsCreateJob) createJob = nullptr;
  decltype(&::cupsStartDocument) startDocument = nullptr;
  decltype(&::cupsWriteRequestData) writeRequestData = nullptr;
  decltype(&::cupsFinishDocument) finishDocument = nullptr;
  decltype(&::cupsCancelJob2) cancelJob = nullptr;
  bool loaded = false;
};

// loaded stays true only while the library loaded and every symbol so far was found, so a single
// missing function makes the whole library unusable.
template <typename Function>
void resolve(QLibrary &library, Function &function, const char *name, bool &loaded) {
  function = reinterpret_cast<Function>(library.resolve(name));
  loaded = loaded && function != nullptr;
}

const CupsLibrary &cups() {
  // A function-local static is initialized once, even when several threads ask for it first.
  static const CupsLibrary library = [] {
    CupsLibrary l;
    QLibrary file(QStringLiteral("cups"), 2);  // never unloaded
    bool loaded = file.load();
    resolve(file, l.lastErrorString, "cupsLastErrorString", loaded);
    resolve(file, l.assembleUri, "httpAssembleURIf", loaded);
    resolve(file, l.newRequest, "ippNewRequest", loaded);
    resolve(file, l.addString, "ippAddString", loaded);
    resolve(file, l.addStrings, "ippAddStrings", loaded);
    resolve(file, l.addInteger, "ippAddInteger", loaded);
    resolve(file, l.doRequest, "cupsDoRequest", loaded);
    resolve(file, l.statusCode, "ippGetStatusCode", loaded);
    resolve(file, l.findAttribute, "ippFindAttribute", loaded);
    resolve(file, l.count, "ippGetCount", loaded);
    resolve(file, l.string, "ippGetString", loaded);
    resolve(file, l.integer, "ippGetInteger", loaded);
    resolve(file, l.deleteIpp, "ippDelete", loaded);
    resolve(file, l.addOption, "cupsAddOption", loaded);
    resolve(file, l.freeOptions, "cupsFreeOptions", loaded);
    resolve(file, l.createJob, "cupsCreateJob", loaded);
    resolve(file, l.startDocument, "cupsStartDocument", loaded);
    resolve(file, l.writeRequestData, "cupsWriteRequestData", loaded);
    resolve(file, l.finishDocument, "cupsFinishDocument", loaded);
    resolve(file, l.cancelJob, "cupsCancelJob2", loaded);
    l.loaded = loaded;
    return l;
  }();
  return library;
}

struct IppDeleter {
  void operator()(ipp_t *ipp) const { cups().deleteIpp(ipp); }
};
using Ipp = std::unique_ptr<ipp_t, IppDeleter>;

QString lastCupsError() {
  return QString::fromLocal8Bit(cups().lastErrorString());
}

// The printer's name is URI-encoded into a local ipp URI under /printers/, in a buffer of
// HTTP_MAX_URI bytes, and copied out as a QByteArray.
QByteArray printerUri(const QString &printer) {
  char uri[HTTP_MAX_URI];
  cups().assembleUri(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", 0, "/printers/%s",
                     printer.toUtf8().constData());
  return uri;
}

QStringList keywords(ipp_t *response, const char *name) {
  QStringList values;
  ipp_attribute_t *attribute = cups().findAttribute(response, name, IPP_TAG_KEYWORD);
  for (int i = 0; attribute && i < cups().count(attribute); ++i) {
    const QString value = QString::fromUtf8(cups().string(attribute, i, nullptr));
    // The keyword "none" is dropped, so a printer without reasons gives an empty list.
    if (value != u"none") values << value;
  }
  return values;
}

QString text(ipp_t *response, const char *name) {
  ipp_attribute_t *attribute = cups().findAttribute(response, name, IPP_TAG_TEXT);
  // Only the first value is read, with surrounding whitespace trimmed; a missing attribute gives
  // an empty text.
  return attribute ? QString::fromUtf8(cups().string(attribute, 0, nullptr)).trimmed() : QString();
}

int enumValue(ipp_t *response, const char *name) {
  ipp_attribute_t *attribute = cups().findAttribute(response, name, IPP_TAG_ENUM);
  // A missing attribute gives 0, which matches no case of the switches below, so their default
  // applies.
  return attribute ? cups().integer(attribute, 0) : 0;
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

// Any failure, including a missing library or an error status, gives a default PrinterCondition.
PrinterCondition CupsPrintQueue::printerCondition(const QString &printer) const {
  PrinterCondition condition;
  if (!cups().loaded) return condition;
  ipp_t *request = cups().newRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
  cups().addString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr,
                   printerUri(printer).constData());
  static const char *const kWanted[] = {"printer-state", "printer-state-reasons", "printer-state-message"};
  cups().addStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", 3, nullptr, kWanted);
  // cupsDoRequest frees the request itself; only the response is freed here, through Ipp.
  const Ipp response(cups().doRequest(CUPS_HTTP_DEFAULT, request, "/"));
  // Statuses up to ok-conflicting-attributes count as success; anything above is an error.
  if (!response || cups().statusCode(response.get()) > IPP_STATUS_OK_CONFLICTING) return condition;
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

// error must point somewhere: every failure writes it and returns 0, and a success returns the
// job's id.
int CupsPrintQueue::submitPdf(const QString &printer, const QString &title, const QString &pdfPath,
                              int copies, QString *error) {
  // The file is read before the library is checked, so an unreadable file is reported even where
  // CUPS is missing.
  const FileRead page = readRegularFile(pdfPath);
  if (!page.ok()) {
    *error = QCoreApplication::translate("CupsPrintQueue", "la page à imprimer ne peut pas être lue : %1")
                 .arg(page.reason);
    return 0;
  }
  if (!cups().loaded) {
    *error = QCoreApplication::translate("CupsPrintQueue",
                                         "la bibliothèque du système d'impression (libcups2) est absente");
    return 0;
  }
  const QByteArray name = printer.toUtf8();
  cups_option_t *options = nullptr;
  int count = 0;
  // A count of 0 or below is sent as one copy.
  count = cups().addOption("copies", QByteArray::number(qMax(1, copies)).constData(), count, &options);
  const int job =
      cups().createJob(CUPS_HTTP_DEFAULT, name.constData(), title.toUtf8().constData(), count, options);
  // The options are freed right after the job is created, whether or not that succeeded.
  cups().freeOptions(count, options);
  if (job <= 0) {
    *error = lastCupsError();
    return 0;
  }
  // The last argument marks this as the job's only document. CONTINUE means the server is waiting
  // for the data.
  bool sent = cups().startDocument(CUPS_HTTP_DEFAULT, name.constData(), job, title.toUtf8().constData(),
                                   CUPS_FORMAT_PDF, 1) == HTTP_STATUS_CONTINUE;
  sent = sent && cups().writeRequestData(CUPS_HTTP_DEFAULT, page.bytes.constData(),
                                         size_t(page.bytes.size())) == HTTP_STATUS_CONTINUE;
  // The document is finished even after a failed write, so that the connection is left clean.
  const bool finished =
      cups().finishDocument(CUPS_HTTP_DEFAULT, name.constData()) <= IPP_STATUS_OK_CONFLICTING;
  // A job that was created but not fully sent is cancelled, so no partial job stays in the queue.
  if (sent && finished) return job;
  *error = lastCupsError();
  cups().cancelJob(CUPS_HTTP_DEFAULT, name.constData(), job, 0);
  return 0;
}

// Any failure gives a default JobState, whose stage is whatever JobState starts with.
JobState CupsPrintQueue::jobState(const JobTicket &job) const {
  JobState state;
  if (!cups().loaded) return state;
  ipp_t *request = cups().newRequest(IPP_OP_GET_JOB_ATTRIBUTES);
  cups().addString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr,
                   printerUri(job.printer).constData());
  cups().addInteger(request, IPP_TAG_OPERATION, IPP_TAG_INTEGER, "job-id", job.id);
  static const char *const kWanted[] = {"job-state", "job-state-reasons", "job-printer-state-message"};
  cups().addStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", 3, nullptr, kWanted);
  const Ipp response(cups().doRequest(CUPS_HTTP_DEFAULT, request, "/"));
  if (!response || cups().statusCode(response.get()) > IPP_STATUS_OK_CONFLICTING) return state;
  state.stage = stageOf(enumValue(response.get(), "job-state"));
  const QStringList reasons = keywords(response.get(), "job-state-reasons");
  state.reason = text(response.get(), "job-printer-state-message");
  // A job waiting on a stopped printer goes no further until someone acts.
  if (state.stage == JobState::Stage::Pending && reasons.contains(QStringLiteral("printer-stopped")))
    state.stage = JobState::Stage::Stopped;
  // The reason is chosen in this order: the job's own printer message. Then, for a job not ended,
  // the printer's message or the text of its reasons. Then the job's reasons, without the routine
  // ones. Last, a generic text for a stopped job.
  if (state.reason.isEmpty() && !state.ended()) {
    const PrinterCondition printer = printerCondition(job.printer);
    state.reason =
        printer.message.isEmpty() ? PrintQueueTexts::reasonsText(printer.reasons) : printer.message;
  }
  if (state.reason.isEmpty()) {
    QStringList told = reasons;
    // These reasons only describe normal progress, so they are never shown as the reason.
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

// Nothing is sent for a job that never reached the server, or when the library is missing; the job
// is cancelled without purging it.
void CupsPrintQueue::cancelJob(const JobTicket &job) {
  if (job.sent() && cups().loaded)
    cups().cancelJob(CUPS_HTTP_DEFAULT, job.printer.toUtf8().constData(), job.id, 0);
}
