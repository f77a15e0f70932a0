/*
 * Reads and checks series files. Tag lookups are case-insensitive searches, a field is the text
 * between its open and close tags, and amounts go through rules in a fixed order. A file is either
 * read whole into decoded lines, or kept as raw bytes with each line's start offset, its size and
 * a SHA-256 digest. The second form lets lines be decoded on demand and lets readAgain() refuse a
 * file that changed since its check.
 */
#include "series/SeriesFile.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <algorithm>
#include <array>

#include "base/FileErrors.h"
#include "base/FileRead.h"
#include "settings/TextCodec.h"

using SeriesTexts::AmountRule;

bool hasTag(const QString &line, QLatin1StringView tag) {
  return line.contains(tag, Qt::CaseInsensitive);
}

bool anyLineHasTag(const QStringList &lines, QLatin1StringView tag) {
  return std::any_of(lines.begin(), lines.end(), [tag](const QString &line) { return hasTag(line, tag); });
}

namespace {

// Both tags are searched from the start of the line independently. When the close tag comes before
// the open one, or directly touches it, the field is empty, just as when a tag is missing.
QString between(const QString &line, QLatin1StringView open, QLatin1StringView close) {
  const qsizetype from = line.indexOf(open, 0, Qt::CaseInsensitive);
  const qsizetype to = line.indexOf(close, 0, Qt::CaseInsensitive);
  if (from < 0 || to < 0) return {};
  const qsizetype start = from + open.size();
  return to > start ? line.mid(start, to - start) : QString();
}

bool isAsciiLetter(QChar c) {
  return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

// Rule 6: decimals after a comma at position 2 to 6 (from 1), in the first 16 characters.
std::optional<AmountRule> decimalsRule(const QString &head, bool threeDecimals) {
  const qsizetype comma = head.indexOf(u',');
  if (comma < 1 || comma > 5) return std::nullopt;
  const qsizetype allowed = threeDecimals ? 3 : 2;
  // comma is an index from 0, so indexes 1 to 5 are positions 2 to 6. With two decimals, "12,345"
  // has comma at 2 and 2 + 2 + 1 = 5 < 6 characters, so TwoDecimals is broken, while "12,34"
  // passes.
  if (comma + allowed + 1 < head.size())
    return threeDecimals ? AmountRule::ThreeDecimals : AmountRule::TwoDecimals;
  return std::nullopt;
}

}  // namespace

SeriesLine extractSeriesLine(const QString &line) {
  return {between(line, SeriesTags::Beneficiary, SeriesTags::BeneficiaryEnd),
          between(line, SeriesTags::Amount, SeriesTags::AmountEnd)};
}

// The first broken rule in this order is reported, and an empty amount passes all of them. A
// letter is checked at the front first and anywhere in the amount last, after the comma rules.
std::optional<AmountRule> brokenAmountRule(const QString &amount, bool threeDecimals) {
  if (amount.isEmpty()) return std::nullopt;
  if (isAsciiLetter(amount.front())) return AmountRule::Letter;
  if (amount.contains(u'.')) return AmountRule::Point;
  if (amount.front() == u'0') return AmountRule::LeadingZero;
  if (amount.front() == u',') return AmountRule::LeadingComma;
  const QString head = amount.left(16);
  // Two commas count only among index 1 to 8, the amount's characters 2 to 9.
  if (head.mid(1, 8).count(u',') > 1) return AmountRule::TwoCommas;
  if (const auto rule = decimalsRule(head, threeDecimals)) return rule;
  if (std::any_of(amount.begin(), amount.end(), isAsciiLetter)) return AmountRule::Letter;
  return std::nullopt;
}

// Each missing tag gives its own message, chosen by its index in this list.
QStringList firstLineTagProblems(const QString &line) {
  const std::array<QLatin1StringView, 5> tags{SeriesTags::Beneficiary, SeriesTags::BeneficiaryEnd,
                                              SeriesTags::Amount, SeriesTags::AmountEnd, SeriesTags::Print};
  QStringList problems;
  for (int i = 0; i < int(tags.size()); ++i) {
    if (!hasTag(line, tags.at(std::size_t(i)))) problems << SeriesTexts::firstLineTagMissing(i);
  }
  return problems;
}

// Lines with a start or end tag pass. A line needs one of the four field tags to be judged;
// without one, fieldless decides. Sign errors come before missing tags, and the first missing tag
// in the list, Print included, is the one reported.
std::optional<QString> lineTagProblem(const QString &line, FieldlessLine fieldless) {
  if (hasTag(line, SeriesTags::Start) || hasTag(line, SeriesTags::End)) return std::nullopt;
  const std::array<QLatin1StringView, 5> tags{SeriesTags::Beneficiary, SeriesTags::BeneficiaryEnd,
                                              SeriesTags::Amount, SeriesTags::AmountEnd, SeriesTags::Print};
  // The range stops before Print, so a line holding only Print counts as fieldless.
  const bool anyField = std::any_of(tags.begin(), tags.begin() + 4,
                                    [&line](QLatin1StringView tag) { return hasTag(line, tag); });
  if (!anyField) {
    if (fieldless == FieldlessLine::Pass) return std::nullopt;
    return SeriesTexts::noFieldTag();
  }
  if (line.contains(QLatin1StringView("></")) || line.contains(QLatin1StringView(">>"))) {
    return SeriesTexts::greaterSignError();
  }
  if (line.contains(QLatin1StringView("<<"))) return SeriesTexts::lowerSignError();
  for (int i = 0; i < int(tags.size()); ++i) {
    if (!hasTag(line, tags.at(std::size_t(i)))) return SeriesTexts::lineTagMissing(i);
  }
  return std::nullopt;
}

SeriesStructure SeriesStructure::of(const QStringList &lines) {
  return of(int(lines.size()), [&lines](int i) { return lines.at(i); });
}

// Makes one pass over every line. The start tag counts only within the first kStartLines lines,
// start and end keep their first occurrence, and any line with the slashless end tag sets
// endWithoutSlash.
SeriesStructure SeriesStructure::of(int lineCount, const SeriesLineAt &lineAt) {
  SeriesStructure s;
  for (int i = 0; i < lineCount; ++i) {
    const QString line = lineAt(i);
    if (!s.start && i < kStartLines && hasTag(line, SeriesTags::Start)) s.start = i;
    if (!s.end && hasTag(line, SeriesTags::End)) s.end = i;
    if (s.firstComment == 0 && line.contains(SeriesTags::Comment)) s.firstComment = i;
    if (hasTag(line, SeriesTags::EndWithoutSlash)) s.endWithoutSlash = true;
  }
  return s;
}

namespace {

// Bytes a text file does not hold: NUL and the control characters other than
// tab, line ends, form feed and the old end-of-file mark.
bool looksLikeText(const QByteArray &bytes) {
  return std::none_of(bytes.begin(), bytes.end(), [](char c) {
    // Bytes from 0x80 up pass, so both UTF-8 and Windows-1252 text look like text.
    const auto u = static_cast<unsigned char>(c);
    return u < 0x20 && u != '\t' && u != '\n' && u != '\r' && u != '\f' && u != 0x1A;
  });
}

QString unreadable(const QString &path, const QString &reason) {
  return QCoreApplication::translate("SeriesFile", "Le fichier de série « %1 » ne peut pas être lu : %2.")
      .arg(QDir::toNativeSeparators(path), reason);
}

// The bytes of a series file, with the status and reason of their read.
FileRead seriesBytes(const QString &path, SeriesFileRead::Status &status, QString &reason) {
  // A missing file keeps its own status with no reason, so callers can tell it from a refused one.
  // A failed read or non-text bytes give Refused with a reason.
  FileRead read = readRegularFile(path, SeriesFileRead::kSizeLimit);
  if (read.status == FileRead::Status::Missing) {
    status = SeriesFileRead::Status::Missing;
    return read;
  }
  status = SeriesFileRead::Status::Refused;
  if (!read.ok()) {
    reason = unreadable(path, read.reason);
  } else if (!looksLikeText(read.bytes)) {
    reason = unreadable(path, FileErrors::notText());
  } else {
    status = SeriesFileRead::Status::Read;
  }
  return read;
}

QByteArray digestOf(QByteArrayView bytes) {
  return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256);
}

}  // namespace

SeriesFileRead readSeriesFile(const QString &path) {
  SeriesFileRead result;
  FileRead read = seriesBytes(path, result.status, result.reason);
  if (!result.ok()) return result;
  QString text = TextCodec::decode(read.bytes);
  read.bytes = {};  // a long series holds its lines only
  if (text.startsWith(QChar(0xFEFF))) text.remove(0, 1);
  result.lines = TextCodec::splitLines(text);
  return result;
}

// Keeps the bytes instead of lines: m_starts holds each line's offset, with CR LF counted as one
// line end. For example, "a\r\nb\nc" gives starts 0, 3, 5. A final line end adds no empty line,
// and an empty file has a count of 0.
SeriesFileLines SeriesFileLines::read(const QString &path) {
  SeriesFileLines file;
  file.m_path = path;
  FileRead read = seriesBytes(path, file.m_status, file.m_reason);
  if (!file.ok()) return file;
  file.m_bytes = std::move(read.bytes);
  file.m_size = file.m_bytes.size();
  file.m_digest = digestOf(file.m_bytes);
  file.m_encoding = TextCodec::detectEncoding(file.m_bytes);
  // Line ends are the same bytes in both encodings, and no other character holds them.
  const QByteArrayView bytes = file.m_bytes;
  qsizetype start = file.m_encoding == TextCodec::Encoding::Utf8WithBom ? TextCodec::Utf8Bom.size() : 0;
  const qsizetype n = bytes.size();
  for (qsizetype i = start; i < n; ++i) {
    const char c = bytes.at(i);
    if (c == '\r' || c == '\n') {
      file.m_starts.push_back(qint32(start));
      if (c == '\r' && i + 1 < n && bytes.at(i + 1) == '\n') ++i;
      start = i + 1;
    }
  }
  if (start < n) file.m_starts.push_back(qint32(start));
  file.m_count = int(file.m_starts.size());
  return file;
}

QString SeriesFileLines::decoded(QByteArrayView line, int index) const {
  QString text = m_encoding == TextCodec::Encoding::Windows1252 ? TextCodec::decodeWindows1252(line)
                                                                : QString::fromUtf8(line);
  if (index == 0 && text.startsWith(QChar(0xFEFF))) text.remove(0, 1);
  return text;
}

// The line runs from its start offset to the next CR or LF, or to the end of the bytes; index must
// be below count().
QString SeriesFileLines::at(int index) const {
  const QByteArrayView bytes = QByteArrayView(m_bytes).sliced(m_starts.at(std::size_t(index)));
  qsizetype length = 0;
  while (length < bytes.size() && bytes.at(length) != '\r' && bytes.at(length) != '\n') ++length;
  return decoded(bytes.first(length), index);
}

// Streams the file again in pieces, splitting lines as read() does. Each line from first onward
// goes to take until take returns false, which also stops the read.
QString SeriesFileLines::readAgain(int first, const std::function<bool(int, const QString &)> &take) const {
  QCryptographicHash digest(QCryptographicHash::Sha256);
  QByteArray line;  // the line being read, across pieces
  qint64 offset = 0;
  int index = 0;
  bool taking = true;
  const auto hand = [&] {
    if (index >= first && taking) taking = take(index, decoded(line, index));
    line.clear();
    ++index;
  };
  const qsizetype skipped = m_encoding == TextCodec::Encoding::Utf8WithBom ? TextCodec::Utf8Bom.size() : 0;
  bool afterCarriageReturn = false;
  const FileRead read =
      readRegularFileInPieces(m_path, SeriesFileRead::kSizeLimit, [&](QByteArrayView piece) {
        digest.addData(piece);
        for (const char c : piece) {
          // offset counts every byte, skipped ones included, so it ends equal to the file size.
          if (offset++ < skipped) continue;
          // The flag outlives a piece, so the LF of a CR LF pair split across two pieces is still
          // dropped.
          if (c == '\n' && afterCarriageReturn) {
            afterCarriageReturn = false;
            continue;
          }
          afterCarriageReturn = c == '\r';
          if (c == '\r' || c == '\n') {
            hand();
          } else {
            line.append(c);
          }
        }
        return taking;
      });
  const auto changed = [this] {
    return QCoreApplication::translate("SeriesFile",
                                       "Le fichier de série « %1 » a changé depuis sa vérification.")
        .arg(QDir::toNativeSeparators(m_path));
  };
  if (read.status == FileRead::Status::Missing) return changed();
  if (!read.ok()) return unreadable(m_path, read.reason);
  // A stop asked by take returns at once, without the size and digest comparison.
  if (!taking) return {};
  if (!line.isEmpty()) hand();
  // The digest covers all bytes, not only the lines handed, so any change shows; index must also
  // match the line count from read().
  if (offset != m_size || digest.result() != m_digest || index != count()) return changed();
  return {};
}
