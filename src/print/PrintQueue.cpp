/*
 * Turns what the print system reports about printers and jobs into French sentences for questions,
 * warnings and failure notices. Reason keywords lose their severity suffix, are matched against a
 * fixed table and translated; unknown ones are shown as received. holdsJobs decides whether any
 * text is made at all: holdingPrinterState is empty otherwise, and holdingPrinterQuestion and
 * holdingPrinterWarning both build on that state sentence, so an empty state gives an empty
 * question and an empty warning.
 */
#include "print/PrintQueue.h"

#include <algorithm>

namespace {

// The severity suffixes the print system adds to a reason keyword.
QString withoutSeverity(const QString &reason) {
  // Only the first matching suffix is removed: "media-empty-warning" becomes "media-empty".
  for (const QLatin1StringView suffix :
       {QLatin1StringView("-error"), QLatin1StringView("-warning"), QLatin1StringView("-report")}) {
    if (reason.endsWith(suffix)) return reason.chopped(suffix.size());
  }
  return reason;
}

QString reasonText(const QString &reason) {
  struct Known {
    const char *keyword;
    const char *text;
  };
  static constexpr Known kKnown[] = {
      {"paused", QT_TRANSLATE_NOOP("PrintQueue", "en pause")},
      {"media-empty", QT_TRANSLATE_NOOP("PrintQueue", "plus de papier")},
      {"media-needed", QT_TRANSLATE_NOOP("PrintQueue", "papier à mettre")},
      {"media-jam", QT_TRANSLATE_NOOP("PrintQueue", "bourrage de papier")},
      {"door-open", QT_TRANSLATE_NOOP("PrintQueue", "porte ouverte")},
      {"cover-open", QT_TRANSLATE_NOOP("PrintQueue", "capot ouvert")},
      {"offline", QT_TRANSLATE_NOOP("PrintQueue", "hors ligne")},
      {"shutdown", QT_TRANSLATE_NOOP("PrintQueue", "éteinte")},
      {"toner-empty", QT_TRANSLATE_NOOP("PrintQueue", "plus de toner")},
      {"marker-supply-empty", QT_TRANSLATE_NOOP("PrintQueue", "plus d'encre")},
      {"input-tray-missing", QT_TRANSLATE_NOOP("PrintQueue", "bac à papier absent")},
      {"output-area-full", QT_TRANSLATE_NOOP("PrintQueue", "bac de sortie plein")},
      {"connecting-to-device", QT_TRANSLATE_NOOP("PrintQueue", "connexion à l'imprimante en cours")},
      {"timed-out", QT_TRANSLATE_NOOP("PrintQueue", "l'imprimante ne répond pas")},
      {"stopped", QT_TRANSLATE_NOOP("PrintQueue", "arrêtée")},
      {"printer-stopped", QT_TRANSLATE_NOOP("PrintQueue", "imprimante arrêtée")},
      {"job-stopped", QT_TRANSLATE_NOOP("PrintQueue", "travail arrêté par le système d'impression")},
      {"job-canceled-by-user", QT_TRANSLATE_NOOP("PrintQueue", "annulé par l'utilisateur")},
      {"job-canceled-by-operator", QT_TRANSLATE_NOOP("PrintQueue", "annulé par l'administrateur")},
      {"job-canceled-at-device", QT_TRANSLATE_NOOP("PrintQueue", "annulé à l'imprimante")},
      {"aborted-by-system", QT_TRANSLATE_NOOP("PrintQueue", "interrompu par le système d'impression")},
      {"document-format-error", QT_TRANSLATE_NOOP("PrintQueue", "document refusé par l'imprimante")},
      {"document-unprintable", QT_TRANSLATE_NOOP("PrintQueue", "document impossible à imprimer")},
  };
  // The match uses the bare keyword, but an unknown reason is returned whole, suffix included:
  // "foo-error" stays "foo-error".
  const QString keyword = withoutSeverity(reason);
  for (const Known &known : kKnown) {
    if (keyword == QLatin1StringView(known.keyword))
      return QCoreApplication::translate("PrintQueue", known.text);
  }
  return reason;
}

}  // namespace

bool PrinterCondition::holdsJobs() const {
  // A Stopped printer holds jobs whatever its reasons; otherwise only a reason ending in "-error"
  // or a "paused" keyword of any severity does, so "toner-low-warning" alone lets jobs through.
  if (state == State::Stopped) return true;
  for (const QString &reason : reasons) {
    if (reason.endsWith(u"-error") || withoutSeverity(reason) == u"paused") return true;
  }
  return false;
}

namespace PrintQueueTexts {

QString reasonsText(const QStringList &reasons) {
  QStringList texts;
  for (const QString &reason : reasons) {
    const QString text = reasonText(reason);
    // Duplicates are dropped after translation, so "media-jam-error" and "media-jam-warning" give
    // a single "bourrage de papier"; first-seen order is kept, and no reasons give an empty
    // string.
    if (!texts.contains(text)) texts << text;
  }
  return texts.join(QStringLiteral(", "));
}

namespace {

// What the printer is doing, as the question and the warning name it.
QString conditionText(const PrinterCondition &condition) {
  QStringList others = condition.reasons;
  // Pause reasons are left out of the parenthesis; when nothing remains, the printer's own message
  // is used instead, which may itself be empty.
  others.removeIf([](const QString &reason) { return withoutSeverity(reason) == u"paused"; });
  QString text = reasonsText(others);
  if (text.isEmpty()) text = condition.message;
  return text;
}

bool paused(const PrinterCondition &condition) {
  // Paused only when Stopped with no reasons or pause reasons alone. Stopped with "paused" and
  // "media-empty" is not paused and gets the stopped sentence naming "plus de papier"; a printer
  // not Stopped that reports "paused" holds jobs yet also takes the stopped sentence.
  return condition.state == PrinterCondition::State::Stopped &&
         (condition.reasons.isEmpty() ||
          std::all_of(condition.reasons.cbegin(), condition.reasons.cend(),
                      [](const QString &reason) { return withoutSeverity(reason) == u"paused"; }));
}

}  // namespace

QString holdingPrinterState(const QString &printer, const PrinterCondition &condition) {
  if (!condition.holdsJobs()) return {};
  if (paused(condition)) {
    return QCoreApplication::translate("PrintQueue",
                                       "L'imprimante « %1 » est en pause : le chèque attendra dans la file.")
        .arg(printer);
  }
  return QCoreApplication::translate(
             "PrintQueue", "L'imprimante « %1 » est arrêtée (%2) : le chèque attendra dans la file.")
      .arg(printer, conditionText(condition));
}

QString printAnyway() {
  return QCoreApplication::translate("PrintQueue", " Imprimer quand même ?");
}

QString holdingPrinterQuestion(const QString &printer, const PrinterCondition &condition) {
  const QString state = holdingPrinterState(printer, condition);
  // The question ending is appended only to a non-empty state, so a printer that prints as usual
  // gives an empty question.
  return state.isEmpty() ? state : state + printAnyway();
}

QString holdingPrinterWarning(const QString &printer, const PrinterCondition &condition) {
  QString state = holdingPrinterState(printer, condition);
  // Lowercases the first letter so the sentence can follow a command's name; the emptiness check
  // keeps the index in range.
  if (!state.isEmpty()) state[0] = state[0].toLower();
  return state;
}

QString jobFailedText(const JobTicket &job, const JobState &state) {
  // An empty reason would leave the parenthesis blank, so a fixed wording stands in.
  const QString reason =
      state.reason.isEmpty() ? QCoreApplication::translate("PrintQueue", "sans raison donnée") : state.reason;
  switch (state.stage) {
    case JobState::Stage::Canceled:
      return QCoreApplication::translate("PrintQueue",
                                         "Le travail %1 de l'imprimante « %2 » a été annulé (%3) : le chèque "
                                         "n'est pas imprimé.")
          .arg(job.id)
          .arg(job.printer, reason);
    case JobState::Stage::Aborted:
      return QCoreApplication::translate("PrintQueue",
                                         "Le travail %1 de l'imprimante « %2 » a échoué (%3) : le chèque "
                                         "n'est pas imprimé.")
          .arg(job.id)
          .arg(job.printer, reason);
    // Every stage other than Canceled and Aborted, Completed included, gets the "reste arrêté"
    // wording; the caller chooses when to ask.
    default:
      return QCoreApplication::translate("PrintQueue",
                                         "Le travail %1 de l'imprimante « %2 » reste arrêté (%3) : le chèque "
                                         "n'est pas imprimé.")
          .arg(job.id)
          .arg(job.printer, reason);
  }
}

}  // namespace PrintQueueTexts
