#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

#include "WordsReference.h"
#include "amount/AmountValidation.h"
#include "amount/FrenchWords.h"
#include "amount/WordsText.h"

inline void PrintTo(const QString &s, std::ostream *os) {
  *os << '"' << s.toStdString() << '"';
}

namespace {

QString q(const char *utf8) {
  return QString::fromUtf8(utf8);
}

// A fixed seed keeps failures reproducible.
struct Random {
  std::uint64_t state = 0x2545F4914F6CDD1DULL;
  std::uint64_t next(std::uint64_t bound) {
    state = state * 6364136223846793005ULL + 1442695040888963407ULL;
    return (state >> 33) % bound;
  }
};

// The twelve sets of variant, letter case and decimal mode.
std::vector<AmountOptions> variantsOf(const AmountOptions &labels) {
  std::vector<AmountOptions> sets;
  for (const bool belgian : {false, true}) {
    for (const bool capitals : {false, true}) {
      for (const DecimalMode mode : {DecimalMode::Two, DecimalMode::Three, DecimalMode::None}) {
        AmountOptions o = labels;
        o.belgian = belgian;
        o.capitals = capitals;
        o.decimals = mode;
        sets.push_back(o);
      }
    }
  }
  return sets;
}

// Decimals as the preparation of a mode leaves them (one of them in four
// amounts has none), from the amount's number so that every value comes.
QString withDecimals(qint64 n, DecimalMode mode, std::uint64_t pick) {
  QString text = QString::number(n);
  if (mode == DecimalMode::None || pick % 4 == 0) return text;
  const int places = mode == DecimalMode::Three ? 3 : 2;
  const std::uint64_t bound = mode == DecimalMode::Three ? 1000 : 100;
  return text + u',' + QString::number(qint64(pick % bound)).rightJustified(places, u'0');
}

::testing::AssertionResult sameAsReference(const QString &amount, const AmountOptions &o) {
  const QString made = finishedWordsText(amount, o);
  const QString reference = amountInWordsReference(amount, o);
  if (made == reference) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << "amount " << amount.toStdString() << " (belgian " << o.belgian << ", capitals " << o.capitals
         << ", mode " << int(o.decimals) << ", unit " << o.unitPlural.toStdString()
         << ")\n  made:      " << made.toStdString() << "\n  reference: " << reference.toStdString();
}

// Every amount from 0 to 1 000 000 and random nine-digit ones, with
// decimals, in both variants, both cases and the three modes, as the words
// were made when each fix rewrote the finished sentence.
TEST(WordsText, EqualsTheSentenceFixedAfterwards) {
  const std::vector<AmountOptions> sets = variantsOf(AmountOptions());
  Random random;
  for (qint64 n = 0; n <= 1'000'000; ++n) {
    const AmountOptions &o = sets[size_t(n) % sets.size()];
    ASSERT_TRUE(sameAsReference(withDecimals(n, o.decimals, random.next(4000)), o));
  }
  for (int i = 0; i < 240'000; ++i) {
    const AmountOptions &o = sets[size_t(i) % sets.size()];
    const qint64 n = qint64(100'000'000) + qint64(random.next(900'000'000));
    ASSERT_TRUE(sameAsReference(withDecimals(n, o.decimals, random.next(4000)), o));
  }
  // Whole millions take the preposition; texts the preparation never makes
  // (a trailing separator, long decimals, ten digits) keep their words.
  for (const AmountOptions &o : sets) {
    for (const char *amount : {"1000000", "80000000", "300000000", "200000000,5", "12,", ",5", "12,0001",
                               "1234567890", "1,2,3", "99999999999"}) {
      ASSERT_TRUE(sameAsReference(q(amount), o));
    }
  }
}

// Labels and prepositions may be anything: words a fix joins, an elided
// preposition in a label, number words in a label.
TEST(WordsText, OddLabelsGiveTheSameWords) {
  struct Labels {
    const char *unit;
    const char *unitPlural;
    const char *hundredth;
    const char *hundredthPlural;
    const char *preposition;
  };
  const std::vector<Labels> labelSets = {
      {"euro", "euros", "centime", "centimes", "de"},
      {"euro", "euros", "centime", "centimes", ""},
      {"Écu", "ÉCUS", "denier", "DENIERS", "D'"},
      {"septs", "sept", "huit", "neufs", "d' "},
      {"millions", "millions d' or", "cent millions", "dix", "x"},
      {"d' d' ", "quatre-vingt un", "d' x", "  x", "d'"},
      {"'", "-", " ", "", "'"},
      {"soixante  dix", "vingt deux", "et un", "trois cent millions", "de"},
      {"un franc suisse de plus de vingt caractères", "francs", "rappen", "rappen", "d'"},
  };
  Random random;
  for (const Labels &l : labelSets) {
    AmountOptions labels;
    labels.unit = q(l.unit);
    labels.unitPlural = q(l.unitPlural);
    labels.hundredth = q(l.hundredth);
    labels.hundredthPlural = q(l.hundredthPlural);
    labels.preposition = q(l.preposition);
    const std::vector<AmountOptions> sets = variantsOf(labels);
    for (int i = 0; i < 24'000; ++i) {
      const AmountOptions &o = sets[size_t(i) % sets.size()];
      // Small amounts, whole millions and any nine-digit amount.
      const std::uint64_t kind = random.next(3);
      const qint64 n = kind == 0   ? qint64(random.next(200))
                       : kind == 1 ? qint64(1 + random.next(999)) * 1'000'000
                                   : qint64(random.next(1'000'000'000));
      ASSERT_TRUE(sameAsReference(withDecimals(n, o.decimals, random.next(4000)), o));
    }
  }
}

// The fixes on any text, labels included, as each fix rewrote it.
TEST(WordsText, SpellingFixesEqualTheReference) {
  const std::vector<const char *> pieces = {
      "dix",       "sept",     "huit",  "neuf",  "vingt",  "trente",       "quarante",
      "cinquante", "soixante", "deux",  "trois", "quatre", "quatre-vingt", "un",
      "onze",      "douze",    "seize", "et",    "cent",   "cents",        "million",
      "millions",  "mille",    "d'",    "D'",    "DIX",    "Soixante",     "é",
      "x",         "s",        "",      "*",
  };
  const std::vector<const char *> joins = {" ", " ", " ", "-", "", "  "};
  Random random;
  for (int i = 0; i < 200'000; ++i) {
    QString text;
    const std::uint64_t count = 1 + random.next(8);
    for (std::uint64_t k = 0; k < count; ++k) {
      text += q(pieces[random.next(pieces.size())]);
      text += q(joins[random.next(joins.size())]);
    }
    ASSERT_EQ(applySpellingFixes(text), applySpellingFixesReference(text)) << text.toStdString();
  }
}

// The fixed spelling of the number words is what the fixes make of the raw
// words, for every number up to a million and random larger ones.
TEST(WordsText, FixedNumberWordsAreTheFixedRawWords) {
  const auto check = [](qint64 n) {
    QString raw;
    QString fixed;
    appendWordsOf(raw, n, false, false);
    appendWordsOf(fixed, n, false, false, Spelling::Fixed);
    return fixed == applySpellingFixesReference(raw);
  };
  for (qint64 n = 0; n <= 1'000'000; ++n) ASSERT_TRUE(check(n)) << n;
  Random random;
  for (int i = 0; i < 200'000; ++i) {
    const qint64 n = qint64(random.next(1'000'000'000));
    ASSERT_TRUE(check(n)) << n;
  }
  QString fixed;
  appendWordsOf(fixed, 80'000'000, false, false, Spelling::Fixed);
  EXPECT_EQ(fixed, q(" quatre-vingts millions"));
  fixed.clear();
  appendWordsOf(fixed, 97'081, false, false, Spelling::Fixed);
  EXPECT_EQ(fixed, q(" quatre-vingt-dix-sept mille quatre-vingt-un"));
}

// A label a fix joins to the number words: the words are fixed as a whole.
TEST(WordsText, FixesReachingIntoTheLabels) {
  AmountOptions o;
  o.capitals = false;
  o.unitPlural = q("septs");
  EXPECT_EQ(finishedWordsText(u"10", o), q("*** Dix-septs\u00A0***"));
  o.unitPlural = q("deux");
  EXPECT_EQ(finishedWordsText(u"20", o), q("*** Vingt-deux\u00A0***"));
  o.unitPlural = q("euros");
  o.hundredthPlural = q("sept centimes");
  EXPECT_EQ(finishedWordsText(u"2,10", o), q("*** Deux euros et dix-sept centimes\u00A0***"));
  EXPECT_EQ(finishedWordsText(u"2000000,10", o),
            q("*** Deux millions d'euros et dix-sept centimes\u00A0***"));
  o.unitPlural = q("euros");
  o.hundredthPlural = q("centimes");
  o.preposition = q("de");
  EXPECT_EQ(finishedWordsText(u"2000000", o), q("*** Deux millions de euros\u00A0***"));
}

}  // namespace
