#include <gtest/gtest.h>

#include <cstdint>

#include "amount/AmountEntry.h"
#include "cheque/AmountFromText.h"

inline void PrintTo(const QString &s, std::ostream *os) {
  *os << '"' << s.toStdString() << '"';
}

namespace {

// The amount typed key by key into the erased field, as the window takes it,
// then validated.
AmountFromText typedKeyByKey(const QString &amount, const AmountOptions &options) {
  AmountFromText r;
  const QString keys = amount.trimmed();
  const TypedAmount typed = typeAmount(keys, options.decimals);
  if (keys.isEmpty() || !typed.accepted()) return r;
  AmountDraft draft;
  draft.setText(typed.state.text);
  r.result = validateAmount(draft, options);
  return r;
}

// Whole texts are taken as the field takes them key by key: the same words
// for what it takes, a refusal for what it refuses.
TEST(AmountFromText, TakesWhatTheFieldTakesKeyByKey) {
  const QString alphabet = QStringLiteral("0000123456789,,.a \b");
  std::uint64_t seed = 0x9E3779B97F4A7C15ULL;
  const auto next = [&seed](std::uint64_t bound) {
    seed = seed * 6364136223846793005ULL + 1442695040888963407ULL;
    return qsizetype((seed >> 33) % bound);
  };
  for (int i = 0; i < 30000; ++i) {
    QString amount = i % 5 == 0 ? QStringLiteral(" ") : QString();
    const qsizetype length = next(16);
    for (qsizetype k = 0; k < length; ++k) amount += alphabet.at(next(alphabet.size()));
    AmountOptions options;
    options.conversionOff = true;
    options.decimals = i % 3 == 0 ? DecimalMode::Two : i % 3 == 1 ? DecimalMode::Three : DecimalMode::None;
    options.belgian = i % 4 == 0;
    SCOPED_TRACE(amount.toStdString());
    const AmountFromText whole = validateAmountText(amount, options);
    const AmountFromText keyByKey = typedKeyByKey(amount, options);
    const bool typed = keyByKey.result.ok() && !keyByKey.result.words.text.isEmpty();
    ASSERT_EQ(whole.accepted(), typed);
    if (typed) {
      EXPECT_EQ(whole.result.words.text, keyByKey.result.words.text);
      EXPECT_EQ(whole.result.words.figuresText, keyByKey.result.words.figuresText);
      EXPECT_EQ(whole.result.fieldText, keyByKey.result.fieldText);
    }
  }
}

// The command line only writes the words: it may skip the clipboard text
// and the figures.
TEST(AmountFromText, WordsAloneWhenOnlyTheyAreWanted) {
  AmountOptions options;
  options.capitals = false;
  options.conversionOff = true;
  const AmountFromText made = validateAmountText(QStringLiteral("12,5"), options);
  EXPECT_EQ(made.result.words.clipboardText, QStringLiteral("Douze euros et cinquante centimes"));
  EXPECT_EQ(made.result.words.figuresText, QStringLiteral("12,50"));
  const AmountFromText wordsOnly = validateAmountText(QStringLiteral("12,5"), options, Derived::WordsOnly);
  EXPECT_TRUE(wordsOnly.accepted());
  EXPECT_EQ(wordsOnly.result.words.text, made.result.words.text);
  EXPECT_TRUE(wordsOnly.result.words.clipboardText.isEmpty());
  EXPECT_TRUE(wordsOnly.result.words.figuresText.isEmpty());
}

}  // namespace
