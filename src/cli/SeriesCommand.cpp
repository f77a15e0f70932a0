/*
 * Runs "serie". The steps go in this order: parse the arguments, build the starting draft (format,
 * place, date), check the page options, read the series file, make sure the fonts are ready, then
 * check every line through a ChequeRoad. With --verifier the check is reported. Otherwise each
 * cheque becomes one page of a single PDF. Any refusal before printing returns Refused and writes
 * no PDF. During printing, the lines are read again one at a time and drawn, and the first failure
 * aborts the whole device.
 */
#include "cli/SeriesCommand.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <optional>

#include "amount/AmountOptions.h"
#include "amount/DateFields.h"
#include "base/AtomicFile.h"
#include "base/FrenchCount.h"
#include "cheque/ChequeRoad.h"
#include "cli/ChequeCommand.h"
#include "cli/SeriesVerification.h"
#include "cli/UntrustedInput.h"
#include "formats/FormatLayouts.h"
#include "qtdevice/QtPageDevice.h"
#include "qtdevice/QtTextMeasure.h"
#include "series/SeriesCheck.h"
#include "series/SeriesDesk.h"
#include "series/SeriesTexts.h"
#include "settings/AppSettings.h"

namespace {

// given records each value option's name, plus the pseudo-name "FICHIER" for the file, so has()
// tells an option given with an empty value from one left out.
struct SeriesArguments {
  QString file, format, place, date, placement, resolution, pdf;
  bool verify = false;
  bool stub = false;
  bool help = false;
  QStringList given;
  bool has(const char16_t *option) const { return given.contains(QString::fromUtf16(option)); }
};

// Each entry maps an option name to a member pointer, so one parse path fills every value option.
struct ValueOption {
  const char16_t *name;
  QString SeriesArguments::*field;
};

constexpr ValueOption kValueOptions[] = {
    {u"--format", &SeriesArguments::format},
    {u"--lieu", &SeriesArguments::place},
    {u"--date", &SeriesArguments::date},
    {u"--placement", &SeriesArguments::placement},
    {u"--resolution", &SeriesArguments::resolution},
    {u"--pdf", &SeriesArguments::pdf},
};

QString errorPrefix() {
  return SeriesVerification::errorPrefix();
}

// The loop keeps the last match; the names are distinct, so at most one entry matches.
const ValueOption *valueOption(const QString &arg) {
  const ValueOption *option = nullptr;
  for (const ValueOption &o : kValueOptions) {
    if (arg == QStringView(o.name)) option = &o;
  }
  return option;
}

// The options taken together, once all are read; empty when accepted.
QString checkOptionsTogether(const SeriesArguments &a) {
  if (!a.has(u"FICHIER"))
    return QCoreApplication::translate("SeriesCommand", "indiquez le fichier de série.");
  // Exactly one of --verifier and --pdf is required: giving both is refused, and so is giving
  // neither.
  if (a.verify == a.has(u"--pdf"))
    return QCoreApplication::translate("SeriesCommand", "indiquez soit --verifier, soit --pdf SORTIE.pdf.");
  // --format may be left out only when verifying; the fitting check then does not run.
  if (!a.verify && !a.has(u"--format"))
    return QCoreApplication::translate("SeriesCommand", "option --format manquante.");
  return {};
}

// The reason of a refusal; empty when the arguments are accepted.
QString parseArguments(const QStringList &arguments, SeriesArguments &a) {
  for (qsizetype i = 0; i < arguments.size(); ++i) {
    const QString &arg = arguments.at(i);
    if (arg == u"--aide" || arg == u"--help") {
      a.help = true;
      return {};
    }
    // Flags are only set to true, so repeating one is not refused.
    if (arg == u"--verifier" || arg == u"--souche") {
      (arg == u"--verifier" ? a.verify : a.stub) = true;
      continue;
    }
    // A second bare word falls through to valueOption and is refused as an unknown option.
    if (!arg.startsWith(u'-') && !a.has(u"FICHIER")) {
      a.given << QStringLiteral("FICHIER");
      a.file = arg;
      continue;
    }
    const ValueOption *option = valueOption(arg);
    if (!option) return unknownOptionRefusal(arg);
    // given holds the option names already seen, so a repeat is caught here.
    if (a.given.contains(arg)) return repeatedOptionRefusal(arg);
    if (i + 1 >= arguments.size()) return missingValueRefusal(arg);
    a.given << arg;
    // Assigns through the member pointer; ++i consumes the value even if it starts with '-'.
    a.*(option->field) = arguments.at(++i);
  }
  return checkOptionsTogether(a);
}

int refuse(const QString &reason, QTextStream &err, bool usage = false) {
  err << errorPrefix() << ChequeCommandParts::terminalText(reason) << '\n';
  if (usage) err << seriesUsage();
  return SeriesStatus::Refused;
}

// The cheque every line starts from: format, place and date, with their defaults.
QString startDraft(const SeriesArguments &a, const AppSettings &settings, const Clock &clock,
                   ChequeDraft &draft) {
  QString refusal;
  // Without --format, draft.format stays unset, and the font and fitting work later is skipped.
  if (a.has(u"--format")) {
    const auto format = ChequeCommandParts::formatNamed(a.format, &refusal);
    if (!format) return refusal;
    draft.format = *format;
  }
  draft.place = a.has(u"--lieu") ? a.place : settings.text(Key::Lieu);
  // The default date is today, written in the style chosen by the Datage setting.
  draft.date = a.has(u"--date")
                   ? a.date
                   : todayText(clock, dateStyleFromSetting(settings.integer(Key::Datage)), DateSource::Start);
  // When verifying, place and date are not field-checked, since nothing is printed.
  if (a.verify) return {};
  refusal = ChequeCommandParts::fieldRefusal(draft.place, FieldLimits::Place,
                                             QCoreApplication::translate("SeriesCommand", "le lieu"));
  // The date is checked only if the place passed, so only the first refusal is reported.
  if (refusal.isEmpty()) {
    refusal = ChequeCommandParts::fieldRefusal(draft.date, FieldLimits::Date,
                                               QCoreApplication::translate("SeriesCommand", "la date"));
  }
  return refusal;
}

struct PageChoices {
  std::optional<PrintPlacement> placement;
  int resolution = QtPageDevice::kDefaultPdfDpi;
};

QString pageChoices(const SeriesArguments &a, PageChoices &choices) {
  QString refusal;
  if (a.has(u"--placement")) {
    choices.placement = ChequeCommandParts::placementNamed(a.placement, &refusal);
    if (!choices.placement) return refusal;
  }
  if (a.has(u"--resolution")) {
    const auto dpi = ChequeCommandParts::resolutionNamed(a.resolution, &refusal);
    if (!dpi) return refusal;
    choices.resolution = *dpi;
  }
  // The PDF target is checked last; a refused placement or resolution is reported instead of it.
  return ChequeCommandParts::pdfTargetRefusal(a.pdf);
}

// The lines of a checked series and how each of its pages is drawn.
struct SeriesPages {
  // Every member is a reference, so a SeriesPages must not outlive runSeries's locals; it is built
  // only as the temporary passed to printPages.
  const SeriesArguments &arguments;
  const PageChoices &choices;
  const ChequeRoad &road;
  const ChequeDraft &start;
  SeriesFileLines &file;
  const SeriesStructure &structure;
};

// The page of a line's cheque with the command's options; the reason when the
// cheque cannot be made.
QString preparePage(const SeriesPages &series, const QString &line, ChequeDraft &draft, ChequePrint &page) {
  // Each line starts again from the common draft, so nothing from one line carries into the next.
  draft = series.start;
  QString refusal = RoadDesk::makeCheque(series.road, draft, extractSeriesLine(line));
  if (!refusal.isEmpty()) return refusal;
  page = series.road.page(draft);
  // The placement is overridden only when --placement was given; otherwise the road's page keeps
  // its own.
  if (series.choices.placement) page.placement = *series.choices.placement;
  // --souche can only turn the stub on; without it the page keeps the road's stub setting.
  if (series.arguments.stub) page.stub.on = true;
  return {};
}

// What stands in the way of every page, said once before any is drawn.
QString pagesRefusal(const SeriesPages &series, const QtPageDevice &device) {
  // A series with no cheque has no page to test.
  if (series.structure.total() == 0) return {};
  ChequeDraft draft;
  ChequePrint page;
  // Only the first cheque's page is tried, so a signature, mention or letterhead that cannot be
  // drawn is reported once, before any page is drawn.
  if (QString refusal = preparePage(series, series.file.at(series.structure.firstCheque()), draft, page);
      !refusal.isEmpty()) {
    return refusal;
  }
  const PageExtras extras = series.road.extras(page, device);
  // A drawing refusal is reported in preference to missingRefusal.
  return extras.refusal.isEmpty() ? extras.missingRefusal : extras.refusal;
}

// One cheque after the other, its line read again from the file, prepared,
// then drawn on its page of one PDF file, and let go; nothing is recorded.
int printPages(const SeriesPages &series, QtPageDevice &device, QTextStream &out, QTextStream &err) {
  if (const QString refusal = pagesRefusal(series, device); !refusal.isEmpty()) {
    err << errorPrefix() << ChequeCommandParts::terminalText(refusal) << '\n';
    return SeriesStatus::PrintFailed;
  }
  // The held lines are let go; from here each line comes back through readAgain, one at a time.
  series.file.letBytesGo();
  const int first = series.structure.firstCheque();
  const int end = *series.structure.end;
  QString failure;
  int failedLine = -1;
  // The callback returns true to read on and false to stop. A non-empty result reports why the
  // file could not be read again as before.
  const QString unread = series.file.readAgain(first, [&](int line, const QString &text) {
    // Lines past the last cheque are not drawn, but they are still read.
    if (line >= end) return true;  // read on, so that the whole file is compared
    ChequeDraft draft;
    ChequePrint page;
    failure = preparePage(series, text, draft, page);
    if (failure.isEmpty()) {
      const PrintOutcome outcome = series.road.print(draft, page, device, PrintControl{});
      if (outcome.status != PrintOutcome::Status::Printed) failure = outcome.message;
    }
    // failedLine counts from 0 and is printed plus one: index 4 is shown as "ligne 5".
    if (!failure.isEmpty()) failedLine = line;
    return failure.isEmpty();
  });
  if (!failure.isEmpty() || !unread.isEmpty()) {
    // The device is aborted, so no finished PDF is produced from a partial run.
    device.abort();
    err << errorPrefix();
    // A drawing failure is reported in preference to a re-read problem.
    if (failure.isEmpty()) {
      err << ChequeCommandParts::terminalText(unread) << '\n';
    } else {
      err << QCoreApplication::translate("SeriesCommand", "ligne %1 : ").arg(failedLine + 1)
          << ChequeCommandParts::terminalText(failure) << '\n';
    }
    return SeriesStatus::PrintFailed;
  }
  // Even after every page is drawn, the PDF may fail to be written; this is reported as a failed
  // print.
  if (!device.finishPages()) {
    err << errorPrefix() << ChequeCommandParts::terminalText(device.errorText()) << '\n';
    return SeriesStatus::PrintFailed;
  }
  // The count of cheques is end minus first: first 2 and end 7 give 5 cheques, and FrenchCount
  // picks the singular or plural of "imprimé".
  const auto count = qint64(end - first);
  out << QCoreApplication::translate("SeriesCommand", "%1 %2 dans le fichier PDF « %3 ».")
             .arg(SeriesTexts::cheques(int(count)),
                  FrenchCount::agreeing(count, QCoreApplication::translate("SeriesCommand", "imprimé"),
                                        QCoreApplication::translate("SeriesCommand", "imprimés")),
                  QDir::toNativeSeparators(QFileInfo(series.arguments.pdf).absoluteFilePath()))
      << '\n';
  return SeriesStatus::Done;
}

}  // namespace

QString seriesUsage() {
  return QCoreApplication::translate(
      "SeriesCommand",
      "  serie FICHIER --verifier [--format ID]\n"
      "                   vérifie tout le fichier de série comme avant une impression directe\n"
      "                   et affiche chaque ligne refusée avec son numéro et sa raison ;\n"
      "                   avec --format, vérifie aussi que chaque somme tient dans les lignes\n"
      "                   Statut : 0 fichier correct ; 2 ligne refusée ou fichier illisible\n"
      "  serie FICHIER --format ID [--lieu L] [--date D] [--placement P] [--souche]\n"
      "         [--resolution DPI] --pdf SORTIE.pdf\n"
      "                   écrit chaque chèque de la série sur une page d'un même fichier PDF,\n"
      "                   après la même vérification ; rien n'est inscrit au journal et les\n"
      "                   numéros de chèque ne changent pas. Lieu et date : ceux de vos\n"
      "                   réglages et d'aujourd'hui par défaut ; autres options comme « cheque »\n"
      "                   Statut : 0 imprimé ; 1 impression en échec ; 2 fichier refusé\n"
      "                   (aucun PDF n'est écrit) ou arguments refusés\n");
}

int runSeries(const QStringList &arguments, const AppSettings &settings, const FormatLayouts &layouts,
              const Clock &clock, QTextStream &out, QTextStream &err, const QString &userFolder) {
  SeriesArguments args;
  if (const QString refusal = parseArguments(arguments, args); !refusal.isEmpty())
    return refuse(refusal, err, true);
  if (args.help) {
    out << QCoreApplication::translate("SeriesCommand", "Utilisation : ondrevo-cli serie FICHIER [options]\n")
        << seriesUsage();
    return SeriesStatus::Done;
  }
  ChequeDraft start;
  if (const QString refusal = startDraft(args, settings, clock, start); !refusal.isEmpty())
    return refuse(refusal, err);
  PageChoices choices;
  if (!args.verify) {
    if (const QString refusal = pageChoices(args, choices); !refusal.isEmpty()) return refuse(refusal, err);
  }
  SeriesFileLines file = SeriesFileLines::read(args.file);
  if (const QString refusal = SeriesVerification::readRefusal(file.status(), file.reason(), args.file);
      !refusal.isEmpty())
    return refuse(refusal, err);
  // Fitting measures the printed fonts: only with a format, in a graphical application.
  if (start.format && !ChequeCommandParts::fontsReady(err, errorPrefix())) return SeriesStatus::PrintFailed;

  const FrontFaceFonts fonts = FrontFaceFonts::fromSettings(settings);
  const QtTextMeasure measure;
  const ChequeRoad road({settings, layouts, fonts, measure, false, userFolder});
  // Whether amounts take three decimals comes from the settings' amount options and is passed to
  // the line check.
  const bool threeDecimals = AmountOptions::fromSettings(settings).decimals == DecimalMode::Three;
  SeriesCheck check = SeriesCheck::of(
      file.count(), [&file](int line) { return file.at(line); }, threeDecimals);
  // Each line is fitted through the road, starting from the same draft the print will use, so the
  // verification matches what printing would refuse.
  SeriesVerification::checkCheques(
      road, start, [&file](int line) { return file.at(line); }, check);
  // In verify mode the check's report is the result; nothing is drawn.
  if (args.verify) return SeriesVerification::report(check, args.file, out);
  if (!check.ok()) {
    // Each refused line's text goes to err before the single refusal, which returns Refused.
    for (const QString &text : check.texts()) err << ChequeCommandParts::terminalText(text) << '\n';
    return refuse(QCoreApplication::translate("SeriesCommand", "fichier refusé, aucun PDF n'est écrit."),
                  err);
  }
  const QFileInfo pdf(args.pdf);
  CheckedWriteTemporaries::removeLeftovers(pdf.absolutePath());  // what killed writes left there
  const std::unique_ptr<QtPageDevice> device =
      QtPageDevice::forPdfPages(pdf.absoluteFilePath(), choices.resolution);
  // The SeriesPages temporary refers to locals that all outlive this call.
  return printPages({args, choices, road, start, file, check.structure}, *device, out, err);
}
