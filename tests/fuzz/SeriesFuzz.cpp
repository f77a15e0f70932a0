// The series file's reading and whole-file check on any bytes: no crash, every
// problem on a line of the file, and a file passed only when it has a start, an
// end and cheque lines whose amounts keep every rule.
#include <cstdint>
#include <cstdlib>

#include "FuzzScratch.h"
#include "base/AtomicFile.h"
#include "series/SeriesCheck.h"

namespace {

void require(bool condition) {
  if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  if (size == 0) return 0;
  const QString path = fuzzScratchFile(QStringLiteral("Serie_Auto.txt"));
  const bool threeDecimals = data[0] & 1;
  const QByteArray bytes(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));
  require(writeFileAtomically(path, bytes).ok);

  const SeriesFileRead read = readSeriesFile(path);
  require(read.ok() == read.reason.isEmpty());
  if (!read.ok()) return 0;
  const SeriesCheck check = SeriesCheck::of(read.lines, threeDecimals);
  const QStringList texts = check.texts();
  require(texts.size() == check.problems.size());
  for (const SeriesProblem &problem : check.problems) {
    require(problem.line >= -1 && problem.line < read.lines.size());
    require(!problem.reason.isEmpty());
  }
  if (!check.ok()) return 0;
  const SeriesStructure &s = check.structure;
  require(s.start && s.end && s.total() > 0 && *s.end < read.lines.size());
  for (int i = s.firstCheque(); i < *s.end; ++i) {
    require(!brokenAmountRule(extractSeriesLine(read.lines.at(i)).amount, threeDecimals));
  }
  return 0;
}
