/*
 * Turns a series file into a list of problems. The tag structure is checked first, and only when
 * it holds is each line between the start and end tags checked against the line rules, in a fixed
 * order, giving at most one problem per line. Lines above the first cheque line are checked for
 * comment marks only. Each reason drops the leading dash of the shared message texts, so
 * SeriesProblem::text() can put the file or a line number in front of it.
 */
#include "series/SeriesCheck.h"

#include <QCoreApplication>

#include "base/InvisibleCharacters.h"

namespace {

// A message text without its leading dash: "-  Il manque..." → "Il manque...".
QString reasonOf(const QString &text) {
  QString reason = text;
  if (reason.startsWith(u'-')) reason = reason.mid(1).trimmed();
  return reason;
}

QString amountReason(SeriesTexts::AmountRule rule) {
  const SeriesTexts::AmountRuleTexts t = SeriesTexts::amountRuleTexts(rule);
  return reasonOf(t.first) + u' ' + t.second.trimmed();
}

QString commentReason() {
  return QCoreApplication::translate(
      "SeriesCheck", "la marque de commentaire \"//\" n'est permise qu'au-dessous de la balise \"</END>\".");
}

// File-wide problems get line -1, except an end tag placed before the start tag, which points at
// the end tag's line. The three end checks exclude each other: a missing end tag hides the order
// and emptiness checks.
void checkStructure(const SeriesStructure &s, QList<SeriesProblem> &problems) {
  if (!s.start) {
    problems.append({-1, QCoreApplication::translate(
                             "SeriesCheck", "la balise \"<START>\" est absente des huit premières lignes.")});
  }
  if (s.endWithoutSlash) problems.append({-1, reasonOf(SeriesTexts::endSlashMissing())});
  if (!s.end) {
    problems.append({-1, reasonOf(SeriesTexts::endTagMissing())});
  } else if (s.start && *s.end <= *s.start) {
    problems.append(
        {*s.end, QCoreApplication::translate("SeriesCheck",
                                             "la balise \"</END>\" se trouve avant la balise \"<START>\".")});
  } else if (s.start && s.total() == 0) {
    problems.append({-1, QCoreApplication::translate(
                             "SeriesCheck", "aucune ligne de chèque entre \"<START>\" et \"</END>\".")});
  }
}

// The first broken rule gives the reason, in this order: invisible characters, comment mark, tags
// (a line with no field tag is refused), amount, then the optional cheque refusal. An empty text
// means the line passes.
QString lineProblem(const QString &line, bool threeDecimals, const ChequeRefusal &refusal) {
  if (QString invisible =
          InvisibleCharacters::refusalOf(line, QCoreApplication::translate("SeriesCheck", "la ligne"));
      !invisible.isEmpty()) {
    return invisible;
  }
  if (line.contains(SeriesTags::Comment)) return commentReason();
  if (const auto tags = lineTagProblem(line, FieldlessLine::Refuse)) return reasonOf(*tags);
  const SeriesLine cheque = extractSeriesLine(line);
  if (const auto rule = brokenAmountRule(cheque.amount, threeDecimals)) return amountReason(*rule);
  return refusal ? refusal(cheque) : QString();
}

}  // namespace

QString SeriesProblem::text() const {
  if (line < 0) return tr("Fichier : ") + reason;
  return tr("Ligne %1 : ").arg(line + 1) + reason;
}

QStringList SeriesCheck::texts() const {
  QStringList list;
  for (const SeriesProblem &p : problems) list << p.text();
  return list;
}

SeriesCheck SeriesCheck::of(const QStringList &lines, bool threeDecimals, const ChequeRefusal &refusal) {
  return of(
      int(lines.size()), [&lines](int i) { return lines.at(i); }, threeDecimals, refusal);
}

SeriesCheck SeriesCheck::of(int lineCount, const SeriesLineAt &lineAt, bool threeDecimals,
                            const ChequeRefusal &refusal) {
  SeriesCheck check;
  check.structure = SeriesStructure::of(lineCount, lineAt);
  const SeriesStructure &s = check.structure;
  checkStructure(s, check.problems);
  // The line checks rely on a start and an end tag in the right order, so a broken structure
  // returns before them.
  if (!check.problems.isEmpty()) return check;
  // Comments above the start line would stop the run as well.
  for (int i = 1; i < check.structure.firstCheque(); ++i) {
    if (lineAt(i).contains(SeriesTags::Comment)) check.problems.append({i, commentReason()});
  }
  for (int i = s.firstCheque(); i < *s.end; ++i) {
    const QString reason = lineProblem(lineAt(i), threeDecimals, refusal);
    if (!reason.isEmpty()) check.problems.append({i, reason});
  }
  return check;
}
