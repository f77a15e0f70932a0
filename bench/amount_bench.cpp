// Words, fixes, letter case and figures of one million varied amounts.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <vector>

#include "amount/AmountFigures.h"
#include "amount/AmountValidation.h"

namespace {

constexpr size_t kAmounts = 1'000'000;

// Amounts as the preparation leaves them: 1 to 9 digits, then no decimals or
// two decimals other than "00"; a fixed seed keeps runs comparable.
const std::vector<QString> &amounts() {
  // Built once on the first call, which each benchmark makes before its timed loop, so making the
  // million strings is never timed.
  static const std::vector<QString> list = [] {
    std::vector<QString> out;
    out.reserve(kAmounts);
    std::uint64_t state = 0x2545F4914F6CDD1DULL;
    const auto next = [&state](std::uint64_t bound) {
      // A linear congruential step; the shift keeps the high bits, which vary more than the low
      // ones, and the modulo gives 0 to bound − 1.
      state = state * 6364136223846793005ULL + 1442695040888963407ULL;
      return (state >> 33) % bound;
    };
    for (size_t i = 0; i < kAmounts; ++i) {
      // The leading digit is 1 to 9, so no amount starts with a zero; 0 to 8 more digits follow,
      // giving 1 to 9 in all.
      QString text = QString::number(1 + next(9));
      const auto digits = next(9);
      for (std::uint64_t d = 0; d < digits; ++d) text += QChar(char16_t(u'0' + next(10)));
      if (next(2) == 0) {
        const auto cents = 1 + next(99);
        // Cents run 1 to 99 and are padded to two digits, so 7 becomes "5,07" and "00" never
        // occurs.
        text += u',' + QString::number(cents).rightJustified(2, u'0');
      }
      out.push_back(text);
    }
    return out;
  }();
  return list;
}

// Standard and Belgian variants, capitals on and off.
std::array<AmountOptions, 4> optionSets() {
  std::array<AmountOptions, 4> sets;
  for (size_t i = 0; i < sets.size(); ++i) {
    // Bit 0 picks the Belgian variant and bit 1 the capitals: index 0 is neither, 3 is both.
    sets[i].belgian = (i & 1) != 0;
    sets[i].capitals = (i & 2) != 0;
  }
  return sets;
}

void setPerAmount(benchmark::State &state) {
  state.SetItemsProcessed(std::int64_t(state.iterations()) * std::int64_t(kAmounts));
  // Counting every amount of every iteration as a rate, then inverting it, reports the time per
  // amount.
  state.counters["per_amount"] =
      benchmark::Counter(double(state.iterations()) * double(kAmounts),
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_WordsAndFigures(benchmark::State &state) {
  const std::vector<QString> &list = amounts();
  const std::array<AmountOptions, 4> sets = optionSets();
  for (auto _ : state) {
    for (size_t i = 0; i < list.size(); ++i) {
      // i & 3 cycles through the four option sets in turn.
      const AmountOptions &o = sets[i & 3];
      QString words = amountInWords(list[i], o);
      QString figures = formatFigures(list[i], o.decimals);
      benchmark::DoNotOptimize(words);
      benchmark::DoNotOptimize(figures);
    }
  }
  setPerAmount(state);
}
BENCHMARK(BM_WordsAndFigures)->Unit(benchmark::kMillisecond);

// The whole validation: preparation, words, figures, conversion line.
void BM_Validate(benchmark::State &state) {
  const std::vector<QString> &list = amounts();
  const std::array<AmountOptions, 4> sets = optionSets();
  for (auto _ : state) {
    for (size_t i = 0; i < list.size(); ++i) {
      // A new draft for each amount, so no state carries over from the one before.
      AmountDraft draft;
      draft.setText(list[i]);
      ValidationResult r = validateAmount(draft, sets[i & 3]);
      benchmark::DoNotOptimize(r);
    }
  }
  setPerAmount(state);
}
BENCHMARK(BM_Validate)->Unit(benchmark::kMillisecond);

}  // namespace
