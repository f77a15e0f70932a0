/*
 * Runs the cheque and calibration commands of the command line without a window. A run parses the
 * arguments into ChequeArguments and checks format, placement and resolution. For a cheque it then
 * checks the amount through ChequeRoad, then the text fields, then the target. Only after that are
 * fonts loaded and the printer looked up, and a page is built and sent to a PDF file or a printer.
 * Every refusal goes to err after the command's name and ends in a ChequeStatus. The
 * ChequeCommandParts functions expose the same checks and terminal helpers beyond this file.
 */
#include "cli/ChequeCommand.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPrinterInfo>
#include <QThread>
#include <cerrno>
#include <optional>

#include "amount/AmountOptions.h"
#include "amount/DateFields.h"
#include "base/AtomicFile.h"
#include "base/FileErrors.h"
#include "base/InvisibleCharacters.h"
#include "cheque/AmountFromText.h"
#include "cheque/ChequePreparation.h"
#include "cheque/ChequeRoad.h"
#include "cli/UntrustedInput.h"
#include "formats/BankFormat.h"
#include "formats/FormatLayouts.h"
#include "print/CalibrationPage.h"
#include "print/JobFollower.h"
#include "print/PrintJob.h"
#include "qtdevice/CupsPrintQueue.h"
#include "qtdevice/FontSubstitution.h"
#include "qtdevice/QtPageDevice.h"
#include "qtdevice/QtTextMeasure.h"
#include "settings/AppSettings.h"

namespace {

constexpr int kMinResolution = 72;
constexpr int kMaxResolution = 4800;

// Holds the values of the value options as given, plus the three flags. given lists which value
// options appeared, so one given with an empty value still counts as given.
struct ChequeArguments {
  QString format, amount, beneficiary, place, date, placement, resolution, pdf, printer;
  bool stub = false;
  bool wait = false;  // --attendre: follow the printer's job to its end
  bool help = false;
  QStringList given;  // the value options given
  // Presence is decided by the option's name in given, not by whether its field holds text.
  bool has(const char16_t *option) const { return given.contains(QString::fromUtf16(option)); }
  bool toPrinter() const { return has(u"--imprimante"); }
};

struct ValueOption {
  const char16_t *name;
  QString ChequeArguments::*field;
};

// In the order a missing one is reported.
constexpr ValueOption kValueOptions[] = {
    {u"--format", &ChequeArguments::format},
    {u"--somme", &ChequeArguments::amount},
    {u"--beneficiaire", &ChequeArguments::beneficiary},
    {u"--lieu", &ChequeArguments::place},
    {u"--date", &ChequeArguments::date},
    {u"--placement", &ChequeArguments::placement},
    {u"--resolution", &ChequeArguments::resolution},
    {u"--pdf", &ChequeArguments::pdf},
    {u"--imprimante", &ChequeArguments::printer},
};
// The first five entries of kValueOptions are the ones a cheque requires; isChequeContent and
// checkOptionsTogether both rely on that order.
constexpr int kRequiredOptions = 5;  // --format to --date

// A refusal of the arguments: the French reason, and whether the usage helps.
struct Refusal {
  QString reason;
  bool showUsage = false;
};

// The calibration page takes no amount, beneficiary, place nor date.
bool isChequeContent(const ValueOption &option) {
  // Compares addresses within kValueOptions: entries 1 to 4 (--somme, --beneficiaire, --lieu,
  // --date) are cheque content, while --format at entry 0 is not.
  return &option >= kValueOptions + 1 && &option < kValueOptions + kRequiredOptions;
}

// The option taking a value named arg, if any (the calibration page's own).
const ValueOption *valueOption(const QString &arg, bool calibration) {
  const ValueOption *option = nullptr;
  for (const ValueOption &o : kValueOptions) {
    // For the calibration page the content options never match, so they come back null and are
    // refused as unknown options.
    if (arg == QStringView(o.name) && !(calibration && isChequeContent(o))) option = &o;
  }
  return option;
}

// The options taken together, once all are read.
std::optional<Refusal> checkOptionsTogether(const ChequeArguments &a, bool calibration) {
  // A calibration page requires only --format; a cheque requires the first five, and the first one
  // missing in table order is the one reported.
  for (int k = 0; k < (calibration ? 1 : kRequiredOptions); ++k) {
    if (!a.has(kValueOptions[k].name)) {
      return Refusal{QCoreApplication::translate("ChequeCommand", "option %1 manquante.")
                         .arg(QString::fromUtf16(kValueOptions[k].name)),
                     true};
    }
  }
  // The two are equal when both or neither are given, and either way the target is not one single
  // place.
  if (a.has(u"--pdf") == a.toPrinter()) {
    return Refusal{
        QCoreApplication::translate("ChequeCommand", "indiquez soit --pdf FICHIER, soit --imprimante NOM."),
        true};
  }
  if (a.wait && !a.toPrinter()) {
    return Refusal{
        QCoreApplication::translate("ChequeCommand", "--attendre ne s'applique qu'à une imprimante.")};
  }
  if (a.has(u"--resolution") && a.toPrinter()) {
    return Refusal{
        QCoreApplication::translate("ChequeCommand", "--resolution ne s'applique qu'à un fichier PDF.")};
  }
  return std::nullopt;
}

std::optional<Refusal> parseArguments(const QStringList &arguments, ChequeArguments &a,
                                      bool calibration = false) {
  for (qsizetype i = 0; i < arguments.size(); ++i) {
    const QString &arg = arguments.at(i);
    // Help stops parsing at once and skips checkOptionsTogether, so later arguments are never
    // looked at; a refusal from an earlier argument still comes first.
    if (arg == u"--aide" || arg == u"--help") {
      a.help = true;
      return std::nullopt;
    }
    if (arg == u"--souche") {
      a.stub = true;
      continue;
    }
    // For the calibration page --attendre is not a flag: it falls through to valueOption and is
    // refused as unknown.
    if (arg == u"--attendre" && !calibration) {
      a.wait = true;
      continue;
    }
    const ValueOption *option = valueOption(arg, calibration);
    if (!option) return Refusal{unknownOptionRefusal(arg), true};
    // A value option given twice is refused rather than overwritten.
    if (a.given.contains(arg)) return Refusal{repeatedOptionRefusal(arg)};
    if (i + 1 >= arguments.size()) return Refusal{missingValueRefusal(arg), true};
    a.given << arg;
    // The next argument is always taken as the value, even when it begins with "--": "--lieu
    // --date" makes "--date" the place and then reports --date as missing.
    a.*(option->field) = arguments.at(++i);
  }
  return checkOptionsTogether(a, calibration);
}

QString formatNames() {
  QStringList names;
  for (const BankFormat &f : bankFormats()) names << f.name;
  return names.join(QStringLiteral(", "));
}

// "Horizontal" for the menu entry "PrintHorizontal".
QString placementName(const PlacementInfo &info) {
  // Drops the first five characters of the menu entry.
  return QString::fromUtf16(info.menuEntry).mid(5);
}

std::optional<PrintPlacement> placementFromName(const QString &name) {
  for (const PlacementInfo &info : placements()) {
    if (placementName(info) == name) return info.placement;
  }
  return std::nullopt;
}

QString placementNames() {
  QStringList names;
  for (const PlacementInfo &info : placements()) names << placementName(info);
  return names.join(QStringLiteral(", "));
}

// A field the window's field could not hold: empty or blank, longer than
// the field, with a control character (its key filter lets none through) or
// with an invisible one.
std::optional<Refusal> checkField(const QString &value, int maxLength, const QString &what) {
  // The checks run in this order, so a value that is both blank and holds a control character is
  // refused for the control character. Length is counted in QString UTF-16 code units.
  if (value.isEmpty()) return Refusal{QCoreApplication::translate("ChequeCommand", "%1 est vide.").arg(what)};
  if (const std::optional<QChar> control = firstControlCharacter(value)) {
    return Refusal{
        QCoreApplication::translate("ChequeCommand", "%1 contient un caractère de contrôle (%2), refusé.")
            .arg(what, echoedInput(QString(*control)))};
  }
  if (const QString invisible = InvisibleCharacters::refusalOf(value, what); !invisible.isEmpty()) {
    return Refusal{invisible};
  }
  if (value.trimmed().isEmpty())
    return Refusal{QCoreApplication::translate("ChequeCommand", "%1 ne contient que des espaces.").arg(what)};
  if (value.size() > maxLength) {
    return Refusal{
        QCoreApplication::translate("ChequeCommand", "%1 dépasse %2 caractères.").arg(what).arg(maxLength)};
  }
  return std::nullopt;
}

// The file is written beside its target and renamed onto it: whatever stops
// that is told once, with its reason, before anything is drawn.
std::optional<Refusal> checkPdfPath(const QString &path) {
  const QFileInfo file(path);
  // An empty path is reported as a missing file (ENOENT) without trying anything; any other path
  // goes to checkedWriteRefusal.
  const QString reason = path.isEmpty() ? FileErrors::reasonForErrno(ENOENT) : checkedWriteRefusal(path);
  if (!reason.isEmpty()) {
    return Refusal{
        QCoreApplication::translate("ChequeCommand", "le fichier PDF « %1 » ne peut pas être créé : %2.")
            .arg(echoedInput(QDir::toNativeSeparators(file.absoluteFilePath())), reason)};
  }
  return std::nullopt;
}

// Everything the page needs, checked before anything is measured or drawn.
struct ChequeRequest {
  ChequeDraft draft;
  std::optional<PrintPlacement> placement;
  // Used only for a PDF target, since checkOptionsTogether refuses --resolution with a printer.
  int resolution = QtPageDevice::kDefaultPdfDpi;
};

// Format, placement and resolution.
std::optional<Refusal> checkChoices(const ChequeArguments &a, ChequeRequest &r) {
  const std::optional<FormatId> format = formatFromName(a.format);
  if (!format)
    return Refusal{QCoreApplication::translate("ChequeCommand", "format inconnu « %1 ». Formats : %2.")
                       .arg(echoedInput(a.format), formatNames())};
  r.draft.format = *format;
  if (a.has(u"--placement")) {
    // Without --placement this stays empty, and the page keeps the placement it was built with.
    r.placement = placementFromName(a.placement);
    if (!r.placement) {
      return Refusal{
          QCoreApplication::translate("ChequeCommand", "placement inconnu « %1 ». Placements : %2.")
              .arg(echoedInput(a.placement), placementNames())};
    }
  }
  if (a.has(u"--resolution")) {
    bool ok = false;
    r.resolution = a.resolution.toInt(&ok);
    // toInt fails on anything but a whole number, so "600dpi" is refused just like 50 or 5000.
    if (!ok || r.resolution < kMinResolution || r.resolution > kMaxResolution) {
      return Refusal{
          QCoreApplication::translate(
              "ChequeCommand", "résolution « %1 » refusée : un nombre entier de %2 à %3 points par pouce.")
              .arg(echoedInput(a.resolution))
              .arg(kMinResolution)
              .arg(kMaxResolution)};
    }
  }
  return std::nullopt;
}

// Where the page goes: a PDF file that can be created, or a named printer.
std::optional<Refusal> checkTarget(const ChequeArguments &a) {
  if (!a.toPrinter()) return checkPdfPath(a.pdf);
  // Only blankness is checked here; whether the printer exists is asked later in prepareDevice.
  if (a.printer.trimmed().isEmpty())
    return Refusal{QCoreApplication::translate("ChequeCommand", "nom d'imprimante vide.")};
  return std::nullopt;
}

// The amount, the fields and where the page goes.
std::optional<Refusal> checkContents(const ChequeArguments &a, const ChequeRoad &road, ChequeRequest &r) {
  // The amount goes through enterAmount and, only if that accepts it, through validate. Whichever
  // gives a reason is reported with the amount as typed.
  QString reason = road.enterAmount(r.draft, a.amount);
  if (reason.isEmpty()) {
    const ValidationResult validation = road.validate(r.draft);
    if (!validation.ok()) reason = validation.errorText;
  }
  if (!reason.isEmpty()) return Refusal{amountRefusedText(echoedInput(a.amount), reason) + u'.'};
  // The fields are checked in the order beneficiary, place, date, with the target last; the first
  // refusal ends the checks, so a run reports at most one.
  if (auto refusal = checkField(a.beneficiary, FieldLimits::Beneficiary,
                                QCoreApplication::translate("ChequeCommand", "le bénéficiaire"))) {
    return refusal;
  }
  if (auto refusal =
          checkField(a.place, FieldLimits::Place, QCoreApplication::translate("ChequeCommand", "le lieu")))
    return refusal;
  if (auto refusal =
          checkField(a.date, FieldLimits::Date, QCoreApplication::translate("ChequeCommand", "la date")))
    return refusal;
  return checkTarget(a);
}

// A PDF file's folder first loses what killed writes left there.
std::unique_ptr<QtPageDevice> pageDevice(const ChequeArguments &a, int resolution) {
  if (!a.toPrinter()) {
    const QFileInfo file(a.pdf);
    // Leftovers are removed before the device for the new file is made.
    CheckedWriteTemporaries::removeLeftovers(file.absolutePath());
    return QtPageDevice::forPdf(file.absoluteFilePath(), resolution);
  }
  return QtPageDevice::forPrinter(a.printer);
}

QString successText(const ChequeArguments &a) {
  if (!a.toPrinter()) {
    return QCoreApplication::translate("ChequeCommand", "Chèque imprimé dans le fichier PDF « %1 ».")
        .arg(QDir::toNativeSeparators(QFileInfo(a.pdf).absoluteFilePath()));
  }
  return QCoreApplication::translate("ChequeCommand", "Chèque envoyé à l'imprimante « %1 ».").arg(a.printer);
}

// Which of the two commands speaks: its messages begin with its name.
enum class Command { Cheque, Calibration };

QString errorPrefix(Command command) {
  return command == Command::Cheque
             ? QCoreApplication::translate("ChequeCommand", "ondrevo-cli cheque : ")
             : QCoreApplication::translate("ChequeCommand", "ondrevo-cli etalonnage : ");
}

// A message of the command as the terminal shows it: one line per line, no
// control character left to drive the terminal.
QString forTerminal(const QString &message) {
  // Each "\r\n" becomes a single newline before control characters are escaped, so message line
  // breaks do not show up as escaped carriage returns.
  return withControlsEscaped(QString(message).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
}

int refuse(const Refusal &refusal, QTextStream &err, Command command = Command::Cheque) {
  err << errorPrefix(command) << forTerminal(refusal.reason) << '\n';
  // The usage follows only refusals marked showUsage, such as a missing, unknown or valueless
  // option.
  if (refusal.showUsage) err << (command == Command::Cheque ? chequeUsage() : calibrationUsage());
  // Every refusal, whatever its cause, gives BadArguments.
  return ChequeStatus::BadArguments;
}

// Fonts and the printer, once the arguments are accepted: the status when the
// page cannot be made here, nothing when it can.
// Fonts need a QGuiApplication; false after saying so.
bool canLoadFonts(QTextStream &err, const QString &prefix) {
  if (qobject_cast<QGuiApplication *>(QCoreApplication::instance())) return true;
  err << prefix
      << QCoreApplication::translate(
             "ChequeCommand", "les polices ne peuvent pas être chargées sans application graphique.\n");
  return false;
}

std::optional<int> prepareDevice(const ChequeArguments &args, QTextStream &err, Command command) {
  // Missing graphics gives PrintFailed, not BadArguments, since the arguments were accepted; an
  // unknown printer, by contrast, is refused as an argument.
  if (!canLoadFonts(err, errorPrefix(command))) return ChequeStatus::PrintFailed;
  if (args.toPrinter() && QPrinterInfo::printerInfo(args.printer).isNull()) {
    return refuse(
        {QCoreApplication::translate("ChequeCommand", "l'imprimante « %1 » est introuvable sur ce système.")
             .arg(echoedInput(args.printer))},
        err, command);
  }
  // Substitutions are installed only once both checks have passed.
  installFontSubstitutions();
  return std::nullopt;
}

// Fits the words into the format's lines with the printed fonts, then runs
// the page job without journal or number advance.
int fitAndPrint(const ChequeArguments &args, ChequeRequest &request, const ChequeRoad &road, QTextStream &out,
                QTextStream &err) {
  ChequeDraft &draft = request.draft;
  // The beneficiary as typed and the beneficiary the page uses start out identical.
  draft.typedBeneficiary = draft.beneficiary = args.beneficiary;
  draft.place = args.place;
  draft.date = args.date;
  // With the default conditions no chooser is pending and the interface counts as ready, so the
  // words are measured and star-filled.
  const FitOutcome fitted = road.fit(draft);
  if (fitted.fitting.overflow) {
    // The overflow warning is written without the command prefix. It gives the Overflow status
    // before any device is opened.
    err << forTerminal(fitted.fitting.overflowWarning) << '\n';
    return ChequeStatus::Overflow;
  }
  ChequePrint page = road.page(draft);
  if (request.placement) page.placement = *request.placement;
  if (args.stub) page.stub.on = true;
  const std::unique_ptr<QtPageDevice> device = pageDevice(args, request.resolution);
  // No record step is set, so nothing is recorded. Without printWithoutMissing, a missing
  // signature picture refuses the print rather than asking.
  PrintControl control;
  control.printOnHoldingPrinter =
      ChequeCommandParts::holdingPrinterWarning(err, errorPrefix(Command::Cheque), *device);
  const PrintOutcome outcome = road.print(draft, page, *device, control);
  if (outcome.status != PrintOutcome::Status::Printed) {
    err << errorPrefix(Command::Cheque) << forTerminal(outcome.message) << '\n';
    return ChequeStatus::PrintFailed;
  }
  // The success line is written before the wait, so with --attendre a failed job leaves both this
  // line on out and the failure on err.
  out << forTerminal(successText(args)) << '\n';
  if (args.wait) {
    const QString failure = ChequeCommandParts::awaitedJobFailure(device->sentJob());
    if (!failure.isEmpty()) {
      err << errorPrefix(Command::Cheque) << forTerminal(failure) << '\n';
      return ChequeStatus::PrintFailed;
    }
  }
  return ChequeStatus::Printed;
}

}  // namespace

// Only these four command names need a QGuiApplication.
bool commandNeedsGui(const QString &command) {
  return command == u"cheque" || command == u"etalonnage" || command == u"serie" || command == u"imprimantes";
}

namespace ChequeCommandParts {

std::optional<FormatId> formatNamed(const QString &name, QString *refusal) {
  const std::optional<FormatId> format = formatFromName(name);
  // refusal is dereferenced only on failure, so it must point somewhere whenever the name may be
  // unknown.
  if (!format) {
    *refusal = QCoreApplication::translate("ChequeCommand", "format inconnu « %1 ». Formats : %2.")
                   .arg(echoedInput(name), formatNames());
  }
  return format;
}

std::optional<PrintPlacement> placementNamed(const QString &name, QString *refusal) {
  const std::optional<PrintPlacement> placement = placementFromName(name);
  if (!placement) {
    *refusal = QCoreApplication::translate("ChequeCommand", "placement inconnu « %1 ». Placements : %2.")
                   .arg(echoedInput(name), placementNames());
  }
  return placement;
}

std::optional<int> resolutionNamed(const QString &text, QString *refusal) {
  bool ok = false;
  const int dpi = text.toInt(&ok);
  // The same inclusive range, 72 to 4800, that checkChoices applies.
  if (ok && dpi >= kMinResolution && dpi <= kMaxResolution) return dpi;
  *refusal = QCoreApplication::translate(
                 "ChequeCommand", "résolution « %1 » refusée : un nombre entier de %2 à %3 points par pouce.")
                 .arg(echoedInput(text))
                 .arg(kMinResolution)
                 .arg(kMaxResolution);
  return std::nullopt;
}

QString fieldRefusal(const QString &value, int maxLength, const QString &what) {
  const auto refusal = checkField(value, maxLength, what);
  return refusal ? refusal->reason : QString();
}

QString pdfTargetRefusal(const QString &path) {
  // A default ChequeArguments has no --imprimante, so checkTarget treats path as a PDF file.
  ChequeArguments a;
  a.pdf = path;
  const auto refusal = checkTarget(a);
  return refusal ? refusal->reason : QString();
}

bool fontsReady(QTextStream &err, const QString &prefix) {
  // Unlike prepareDevice, no printer is looked up here.
  if (!canLoadFonts(err, prefix)) return false;
  installFontSubstitutions();
  return true;
}

QString terminalText(const QString &message) {
  return forTerminal(message);
}

Confirm holdingPrinterWarning(QTextStream &err, const QString &prefix, const PageDevice &device) {
  // The lambda keeps references to err and device, which must outlive the returned Confirm. It
  // ignores both of its arguments and answers yes, so the print goes on after the warning.
  return [&err, prefix, &device](const QString &, const QString &) {
    err << prefix
        << forTerminal(
               PrintQueueTexts::holdingPrinterWarning(device.printerName(), device.printerCondition()))
        << '\n';
    return true;  // nobody to ask: the cheque waits in the queue
  };
}

QString awaitedJobFailure(const JobTicket &job) {
  // A job that was never sent has nothing to follow and counts as no failure.
  if (!job.sent()) return {};
  const CupsPrintQueue queue;
  // Blocks the calling thread, sleeping kIntervalMilliseconds between polls of the CUPS queue
  // until the job ends.
  const JobState last = awaitJobEnd(queue, job, [] { QThread::msleep(JobFollower::kIntervalMilliseconds); });
  // Any last stage other than Completed is reported as a failure.
  if (last.stage == JobState::Stage::Completed) return {};
  return PrintQueueTexts::jobFailedText(job, last);
}

}  // namespace ChequeCommandParts

QString chequeUsage() {
  return QCoreApplication::translate(
      "ChequeCommand",
      "  cheque --format ID --somme S --beneficiaire B --lieu L --date D\n"
      "         [--placement P] [--souche] [--resolution DPI]\n"
      "         (--pdf FICHIER | --imprimante NOM [--attendre])\n"
      "                   imprime un chèque, sans fenêtre, avec vos réglages et vos formats ;\n"
      "                   rien n'est inscrit au journal et le numéro de chèque n'avance pas\n"
      "    --format ID        format bancaire : BNP, CreditMutuel, CreditAgricole3L...\n"
      "    --somme S          montant en chiffres, comme dans le champ de saisie (1234,56)\n"
      "    --beneficiaire B   bénéficiaire, 117 caractères au plus\n"
      "    --lieu L           lieu, 30 caractères au plus\n"
      "    --date D           date telle qu'imprimée, 24 caractères au plus\n"
      "    --placement P      Horizontal, Vertical, Vertical2, Central, CenterLaser ou A4Bas\n"
      "                       (par défaut : celui de vos réglages)\n"
      "    --souche           inclure la souche haute (par défaut : selon vos réglages)\n"
      "    --resolution DPI   points par pouce du PDF, de 72 à 4800 (600 par défaut)\n"
      "    --pdf FICHIER      écrit la page dans ce fichier PDF\n"
      "    --imprimante NOM   envoie la page à cette imprimante\n"
      "    --attendre         attend la fin du travail de l'imprimante\n"
      "                   Statut : 0 imprimé ; 1 impression en échec (fichier PDF non écrit\n"
      "                   entièrement, champ hors de la feuille, image ou entête illisible,\n"
      "                   imprimante ou travail en échec) ;\n"
      "                   2 arguments refusés (champ vide, blanc ou avec un caractère de contrôle) ;\n"
      "                   3 champ trop long pour sa place : somme en lettres trop longue pour\n"
      "                   les lignes du format, bénéficiaire plus long que sa ligne, lieu qui\n"
      "                   atteindrait la date ou champ qui sortirait du chèque.\n");
}

int runCheque(const QStringList &arguments, const AppSettings &settings, const FormatLayouts &layouts,
              QTextStream &out, QTextStream &err, const QString &userFolder) {
  ChequeArguments args;
  // Parsing refusals come before help, so a bad argument placed before --aide still refuses.
  if (const auto refusal = parseArguments(arguments, args)) return refuse(*refusal, err);
  if (args.help) {
    out << QCoreApplication::translate("ChequeCommand", "Utilisation : ondrevo-cli cheque [options]\n")
        << chequeUsage();
    // Showing the help returns the Printed status.
    return ChequeStatus::Printed;
  }
  const FrontFaceFonts fonts = FrontFaceFonts::fromSettings(settings);
  const QtTextMeasure measure;
  // The equivalent in another currency is not printed: never made here.
  const ChequeRoad road({settings, layouts, fonts, measure, false, userFolder});
  // checkChoices runs first, so the draft already has its format when checkContents hands it to
  // the road.
  ChequeRequest request;
  if (const auto refusal = checkChoices(args, request)) return refuse(*refusal, err);
  if (const auto refusal = checkContents(args, road, request)) return refuse(*refusal, err);

  // Fonts and the printer are checked only once every argument has been accepted.
  if (const std::optional<int> status = prepareDevice(args, err, Command::Cheque)) return *status;

  return fitAndPrint(args, request, road, out, err);
}

QString calibrationUsage() {
  return QCoreApplication::translate(
      "ChequeCommand",
      "  etalonnage --format ID [--placement P] [--souche] [--resolution DPI]\n"
      "         (--pdf FICHIER | --imprimante NOM)\n"
      "                   imprime la page d'étalonnage du format sur papier blanc : le contour\n"
      "                   du chèque, une grille millimétrée et, au départ de chaque champ, une\n"
      "                   croix et son nom avec ses deux paramètres ; posez un vrai chèque dessus\n"
      "                   et lisez de combien de millimètres corriger chaque champ.\n"
      "                   Statut : 0 imprimé ; 1 impression en échec ; 2 arguments refusés.\n");
}

int runCalibration(const QStringList &arguments, const AppSettings &settings, const FormatLayouts &layouts,
                   QTextStream &out, QTextStream &err) {
  ChequeArguments args;
  constexpr Command kCalibration = Command::Calibration;
  if (const auto refusal = parseArguments(arguments, args, true)) return refuse(*refusal, err, kCalibration);
  if (args.help) {
    out << QCoreApplication::translate("ChequeCommand", "Utilisation : ondrevo-cli etalonnage [options]\n")
        << calibrationUsage();
    return ChequeStatus::Printed;
  }
  ChequeRequest request;
  if (const auto refusal = checkChoices(args, request)) return refuse(*refusal, err, kCalibration);
  // The calibration page checks its target directly, as it has no amount or field to check.
  if (const auto refusal = checkTarget(args)) return refuse(*refusal, err, kCalibration);
  if (const std::optional<int> status = prepareDevice(args, err, kCalibration)) return *status;
  const FormatId id = *request.draft.format;
  // The page is built from empty words and fields, so only the format's layout, the settings and
  // their fonts shape it.
  ChequePrint page = buildChequePrint(layouts.layout(id), AmountWords{}, ChequeFields{},
                                      FrontFaceFonts::fromSettings(settings), settings);
  if (request.placement) page.placement = *request.placement;
  if (args.stub) page.stub.on = true;
  const std::unique_ptr<QtPageDevice> device = pageDevice(args, request.resolution);
  const PrintOutcome outcome = printCalibrationPage(id, page, *device);
  if (outcome.status != PrintOutcome::Status::Printed) {
    err << errorPrefix(kCalibration) << forTerminal(outcome.message) << '\n';
    return ChequeStatus::PrintFailed;
  }
  out << (args.toPrinter() ? QCoreApplication::translate("ChequeCommand",
                                                         "Page d'étalonnage envoyée à l'imprimante « %1 ».")
                                 .arg(args.printer)
                           : QCoreApplication::translate(
                                 "ChequeCommand", "Page d'étalonnage imprimée dans le fichier PDF « %1 ».")
                                 .arg(QDir::toNativeSeparators(QFileInfo(args.pdf).absoluteFilePath())))
      << '\n';
  return ChequeStatus::Printed;
}
