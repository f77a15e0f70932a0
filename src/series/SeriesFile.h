#pragma once

#include <QString>
#include <QStringList>
#include <optional>

#include "series/SeriesTexts.h"

// A series file: a text file of tagged lines, one cheque a line, between a
// start line and an end line. Tags are found whatever their letter case.
namespace SeriesTags {
inline constexpr QLatin1StringView Start{"<START>"};
inline constexpr QLatin1StringView Beneficiary{"<BEN>"};
inline constexpr QLatin1StringView BeneficiaryEnd{"</BEN>"};
inline constexpr QLatin1StringView Amount{"<SOM>"};
inline constexpr QLatin1StringView AmountEnd{"</SOM>"};
inline constexpr QLatin1StringView Print{"<PRINT>"};
inline constexpr QLatin1StringView End{"</END>"};
inline constexpr QLatin1StringView EndWithoutSlash{"<END>"};
inline constexpr QLatin1StringView Comment{"//"};
}  // namespace SeriesTags

bool hasTag(const QString &line, QLatin1StringView tag);
bool anyLineHasTag(const QStringList &lines, QLatin1StringView tag);

// The cheque of a line: the texts between the first "<BEN>" and "</BEN>", and
// between the first "<SOM>" and "</SOM>", as they stand (not trimmed).
struct SeriesLine {
  QString beneficiary;
  QString amount;
};
SeriesLine extractSeriesLine(const QString &line);

// The first amount rule an amount breaks; nothing for an empty amount.
std::optional<SeriesTexts::AmountRule> brokenAmountRule(const QString &amount, bool threeDecimals);

// The texts of the tags missing from the first cheque line, in their order.
QStringList firstLineTagProblems(const QString &line);

// The check of a processed line's tags: the specific text of its fault, or
// nothing. A line with none of the four field tags passes unless refused.
enum class FieldlessLine { Pass, Refuse };
std::optional<QString> lineTagProblem(const QString &line, FieldlessLine fieldless = FieldlessLine::Pass);

// Where the parts of a file lie, by line index from 0.
struct SeriesStructure {
  std::optional<int> start;  // the first of lines 0 to 7 with "<START>"
  std::optional<int> end;    // the first line with "</END>"
  int firstComment = 0;      // the first line with "//"; 0 when none
  bool endWithoutSlash = false;

  static constexpr int kStartLines = 8;
  static SeriesStructure of(const QStringList &lines);
  int firstCheque() const { return start.value_or(-1) + 1; }
  int total() const { return end && start ? *end - firstCheque() : 0; }
  // A "//" line above the end line, other than the first line of the file.
  bool commentAboveEnd() const { return firstComment != 0 && firstComment < end.value_or(0); }
};

// A series file read whole: Windows-1252, or UTF-8 when its bytes are (a
// BOM or not); any line ends. At most kSizeLimit bytes, and text only.
struct SeriesFileRead {
  enum class Status { Read, Missing, Refused };
  static constexpr qint64 kSizeLimit = qint64(1024) * 1024;
  Status status = Status::Missing;
  QStringList lines;
  QString reason;  // French, for Refused: the whole message
  bool ok() const { return status == Status::Read; }
};
SeriesFileRead readSeriesFile(const QString &path);
