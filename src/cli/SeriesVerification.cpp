/*
 * Checks a series file before anything is printed and reports each failing line.
 * verifyWithoutFormat builds a starting draft from the place setting and today's date, then reads
 * the file and stops with a refusal when it cannot be read. SeriesCheck::of judges the structure
 * and amounts. checkCheques builds every cheque line through a ChequeRoad on a copy of that draft
 * and adds the road's refusals. report prints the problems or the success line and returns the
 * status. NoMeasure stands in for text measuring, so the run needs no font.
 */
#include "cli/SeriesVerification.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <algorithm>

#include "amount/AmountOptions.h"
#include "amount/DateFields.h"
#include "amount/FrontFaceFonts.h"
#include "cheque/ChequeRoad.h"
#include "cli/SeriesCommand.h"
#include "cli/UntrustedInput.h"
#include "series/SeriesCheck.h"
#include "series/SeriesDesk.h"
#include "series/SeriesFile.h"
#include "series/SeriesTexts.h"
#include "settings/AppSettings.h"

namespace {

// Without a format the road fits nothing, and so measures nothing.
class NoMeasure final : public TextMeasure {
 public:
  // Every text is zero wide whatever the font, so the road never asks a font engine for a width.
  int width(const QString &, const TextFont &) const override { return 0; }
};

}  // namespace

namespace SeriesVerification {

QString errorPrefix() {
  return QCoreApplication::translate("SeriesCommand", "ondrevo-cli serie : ");
}

// A missing file gets its own message, with its name quoted through echoedInput. Any other status
// but Read passes the reader's reason through unchanged. The empty result for Read is what callers
// test before going on.
QString readRefusal(SeriesFileRead::Status status, const QString &reason, const QString &file) {
  if (status == SeriesFileRead::Status::Missing) {
    return QCoreApplication::translate("SeriesCommand", "le fichier « %1 » n'existe pas.")
        .arg(echoedInput(file));
  }
  return status == SeriesFileRead::Status::Read ? QString() : reason;
}

void checkCheques(const ChequeRoad &road, const ChequeDraft &start, const std::function<QString(int)> &lineAt,
                  SeriesCheck &check) {
  // Lines are built only when the structure passed. The sort runs either way, so problems from
  // SeriesCheck::of and refusals added here come out ordered by line.
  if (check.ok()) {
    const SeriesStructure &s = check.structure;
    for (int i = s.firstCheque(); i < *s.end; ++i) {
      // A fresh copy of start for each line, so nothing one line sets carries into the next.
      ChequeDraft draft = start;
      const QString refusal = RoadDesk::makeCheque(road, draft, extractSeriesLine(lineAt(i)));
      if (!refusal.isEmpty()) check.problems.append({i, refusal});
    }
  }
  std::sort(check.problems.begin(), check.problems.end(),
            [](const SeriesProblem &x, const SeriesProblem &y) { return x.line < y.line; });
}

int report(const SeriesCheck &check, const QString &file, QTextStream &out) {
  for (const QString &text : check.texts()) out << terminalLines(text) << '\n';
  // Problems are printed first, each through terminalLines. The success line gives the file's
  // absolute path with native separators, and the cheque count.
  if (!check.ok()) return SeriesStatus::Refused;
  out << QCoreApplication::translate("SeriesCommand", "Fichier de série « %1 » correct : %2.")
             .arg(QDir::toNativeSeparators(QFileInfo(file).absoluteFilePath()),
                  SeriesTexts::cheques(check.structure.total()))
      << '\n';
  return SeriesStatus::Done;
}

int verifyWithoutFormat(const QString &file, const AppSettings &settings, const FormatLayouts &layouts,
                        const Clock &clock, QTextStream &out, QTextStream &err, const QString &userFolder) {
  ChequeDraft start;
  start.place = settings.text(Key::Lieu);
  start.date = todayText(clock, dateStyleFromSetting(settings.integer(Key::Datage)), DateSource::Start);
  const SeriesFileRead read = readSeriesFile(file);
  if (const QString refusal = readRefusal(read.status, read.reason, file); !refusal.isEmpty()) {
    err << errorPrefix() << terminalLines(refusal) << '\n';
    return SeriesStatus::Refused;
  }
  const FrontFaceFonts fonts = FrontFaceFonts::fromSettings(settings);
  const NoMeasure measure;
  const ChequeRoad road({settings, layouts, fonts, measure, false, userFolder});
  const bool threeDecimals = AmountOptions::fromSettings(settings).decimals == DecimalMode::Three;
  SeriesCheck check = SeriesCheck::of(read.lines, threeDecimals);
  checkCheques(
      road, start, [&read](int line) { return read.lines.at(line); }, check);
  return report(check, file, out);
}

}  // namespace SeriesVerification
