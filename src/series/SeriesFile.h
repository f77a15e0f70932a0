#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

#include "series/SeriesTexts.h"
#include "settings/TextCodec.h"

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

// The line of a file at an index from 0.
using SeriesLineAt = std::function<QString(int)>;

// Where the parts of a file lie, by line index from 0.
struct SeriesStructure {
  std::optional<int> start;  // the first of lines 0 to 7 with "<START>"
  std::optional<int> end;    // the first line with "</END>"
  int firstComment = 0;      // the first line with "//"; 0 when none
  bool endWithoutSlash = false;

  static constexpr int kStartLines = 8;
  static SeriesStructure of(const QStringList &lines);
  static SeriesStructure of(int lineCount, const SeriesLineAt &lineAt);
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

// A series file with the checks and the lines of readSeriesFile(), held as
// its bytes and decoded a line at a time: a long series never holds all its
// lines as text. Once let go, its lines are read again from the file, in
// order, a piece at a time.
class SeriesFileLines {
 public:
  static SeriesFileLines read(const QString &path);

  SeriesFileRead::Status status() const { return m_status; }
  const QString &reason() const { return m_reason; }
  bool ok() const { return m_status == SeriesFileRead::Status::Read; }

  int count() const { return m_count; }
  // A line while the bytes are held.
  QString at(int index) const;
  // Lets the bytes go: what follows reads the file again.
  void letBytesGo() {
    m_bytes = QByteArray();
    m_starts = {};
  }

  // Reads the file again and hands the lines from `first` on to `take`, each
  // with its index, until `take` returns false. The reason why the lines
  // cannot be handed, French, when the file cannot be read any more or no
  // longer holds the bytes it held: then every line may not have been handed.
  QString readAgain(int first, const std::function<bool(int, const QString &)> &take) const;

 private:
  QString decoded(QByteArrayView line, int index) const;

  SeriesFileRead::Status m_status = SeriesFileRead::Status::Missing;
  QString m_reason;
  QString m_path;
  QByteArray m_bytes;
  TextCodec::Encoding m_encoding = TextCodec::Encoding::Windows1252;
  std::vector<qint32> m_starts;  // where each line starts in the bytes
  int m_count = 0;
  qint64 m_size = 0;
  QByteArray m_digest;  // of the bytes as they were checked
};
