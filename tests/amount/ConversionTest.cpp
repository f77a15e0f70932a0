/*
 * Checks the conversion line that validation adds after the words. convertAmount multiplies the
 * amount by the rate text with multiplyDecimal and formats the product with formatConvertedAmount;
 * both are also tested alone. The rate field's key press and release handlers are checked
 * separately. The last tests show validateAmount carrying the conversion status and stopping when
 * the rate is not a number.
 */
#include <gtest/gtest.h>

#include <vector>

#include "amount/AmountTexts.h"
#include "amount/AmountValidation.h"
#include "amount/CurrencyConversion.h"
#include "amount/FrenchWords.h"

inline void PrintTo(const QString &s, std::ostream *os) {
  *os << '"' << s.toStdString() << '"';
}

namespace {

QString q(const char *utf8) {
  return QString::fromUtf8(utf8);
}

AmountOptions withRate(const char *rate, bool off = false) {
  // Other fields keep their defaults, so the lines expect the default currency name "francs".
  AmountOptions o;
  o.rate = q(rate);
  o.conversionOff = off;
  return o;
}

using Status = ConversionResult::Status;

TEST(CurrencyConversion, Line) {
  struct Case {
    const char *amount;
    const char *rate;
    Status status;
    const char *value;  // after "Somme correspondante en francs : "
  };
  // The product is cut, not rounded, to two decimals: 100 × 6,55957 = 655,957 gives "655,95". Zero
  // decimals at the end are dropped ("65 595,7", "12,5"), and spaces group the thousands. The
  // rates ",5", "2," and " 2 " are read as numbers. A zero amount is Hidden, but its line is still
  // filled.
  const std::vector<Case> cases = {
      {"100", "6,55957", Status::Shown, "655,95"},
      {"1000", "6,55957", Status::Shown, "6 559,57"},
      {"0,01", "6,55957", Status::Shown, "0,06"},  // 0,0655957 cut, not rounded
      {"12,50", "6,55957", Status::Shown, "81,99"},
      {"999999999", "6,55957", Status::Shown, "6 559 569 993,44"},
      {"10000", "6,55957", Status::Shown, "65 595,7"},
      {"12,50", "1", Status::Shown, "12,5"},
      {"100", ",5", Status::Shown, "50"},
      {"100", "2,", Status::Shown, "200"},
      {"100", " 2 ", Status::Shown, "200"},
      {"0", "6,55957", Status::Hidden, "0"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(std::string(c.amount) + " x " + c.rate);
    const ConversionResult r = convertAmount(q(c.amount), withRate(c.rate));
    EXPECT_EQ(r.status, c.status);
    EXPECT_EQ(r.line, q("Somme correspondante en francs : ") + q(c.value));
    EXPECT_TRUE(r.error.isEmpty());
  }
}

TEST(CurrencyConversion, CurrencyName) {
  AmountOptions o;
  o.convertedCurrency = q("dollars");
  o.rate = q("1,1");
  // 10 × 1,1 = 11 exactly, so no comma is written.
  EXPECT_EQ(convertAmount(q("10"), o).line, q("Somme correspondante en dollars : 11"));
}

TEST(CurrencyConversion, SwitchedOffComputesNothing) {
  // The rate "," would fail, yet switching conversion off skips the rate check entirely, so there
  // is no error.
  const ConversionResult r = convertAmount(q("100"), withRate(",", true));
  EXPECT_EQ(r.status, Status::Off);
  EXPECT_TRUE(r.line.isEmpty());
  EXPECT_TRUE(r.error.isEmpty());
}

TEST(CurrencyConversion, RateThatIsNotANumber) {
  // A point decimal, a sign, two commas, an exponent and an empty text all fail. A zero amount
  // fails too, so the rate is checked before zero hides the line. The error quotes the rate
  // between guillemets.
  for (const char *rate : {",", "", "abc", "6.55957", "-6,5", "6,5,5", "1e3"}) {
    SCOPED_TRACE(rate);
    for (const char *amount : {"100", "0"}) {
      const ConversionResult r = convertAmount(q(amount), withRate(rate));
      EXPECT_EQ(r.status, Status::Failed);
      EXPECT_TRUE(r.line.isEmpty());
      EXPECT_EQ(r.error, AmountTexts::invalidRate(q(rate)));
      EXPECT_TRUE(r.error.contains(QStringLiteral("« ") + q(rate) + QStringLiteral(" »")));
    }
  }
}

TEST(CurrencyConversion, ExactProductWithFifteenSignificantDigits) {
  // The product is exact, then rounded to 15 significant digits. Sixteen nines round up to 10^16;
  // 1234567890123456 ends in 6 and rounds up to …460, while …454 rounds down to …450. Malformed
  // input on either side gives nullopt.
  const std::vector<std::tuple<const char *, const char *, const char *>> cases = {
      {"100", "6,55957", "655,957"},
      {"0,01", "6,55957", "0,0655957"},
      {"12,50", "1", "12,5"},
      {"0", "6,55957", "0"},
      {"999999999999999", "1", "999999999999999"},
      {"9999999999999999", "1", "10000000000000000"},  // 16 nines round up
      {"1234567890123456", "1", "1234567890123460"},
      {"1234567890123454", "1", "1234567890123450"},
      {"1", "0,1234567890123456789", "0,123456789012346"},
      {"0,001", "0,001", "0,000001"},
  };
  for (const auto &[amount, rate, product] : cases) {
    EXPECT_EQ(multiplyDecimal(q(amount), q(rate)), std::optional<QString>(q(product)))
        << amount << " x " << rate;
  }
  EXPECT_EQ(multiplyDecimal(q("12"), q(",")), std::nullopt);
  EXPECT_EQ(multiplyDecimal(q("1,2,3"), q("1")), std::nullopt);
}

TEST(CurrencyConversion, ConvertedAmountCutsAndGroups) {
  const std::vector<std::pair<const char *, const char *>> cases = {
      {"655,957", "655,95"},    {"6559,57", "6 559,57"}, {"65595,7", "65 595,7"},
      {"655", "655"},           {"655,001", "655"},      {"655,05", "655,05"},
      {"1234567", "1 234 567"}, {"0,0655957", "0,06"},   {"123456,999", "123 456,99"},
  };
  // The fraction is cut to two digits and dropped when it becomes zero ("655,001" gives "655").
  // The integer part is grouped with spaces.
  for (const auto &[in, out] : cases) EXPECT_EQ(formatConvertedAmount(q(in)), q(out)) << in;
}

TEST(CurrencyConversion, RateFieldKeys) {
  struct Case {
    const char *field;
    char16_t key;
    RateKeyOutcome outcome;
    char16_t inserted;
  };
  using R = RateKeyOutcome;
  // Digits, backspace and the first comma are accepted. A point is turned into a comma, a second
  // separator is refused, and a refusal carries a null character. Releasing a key in an empty
  // field gives the text "6,55957"; a lone comma is left as it is.
  const std::vector<Case> cases = {
      {"6", u'5', R::Accepted, u'5'},     {"6", u',', R::Accepted, u','}, {"6", u'.', R::Replaced, u','},
      {"6,5", u',', R::Refused, 0},       {"6,5", u'.', R::Refused, 0},   {"6,5", u'1', R::Accepted, u'1'},
      {"6,5", u'\b', R::Accepted, u'\b'}, {"", u'a', R::Refused, 0},      {"", u'-', R::Refused, 0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(std::string(c.field) + " + " + char(c.key));
    const RateKeyResult r = rateFieldKeyPress(q(c.field), QChar(c.key));
    EXPECT_EQ(r.outcome, c.outcome);
    EXPECT_EQ(r.character, QChar(c.inserted));
  }
  EXPECT_EQ(rateFieldKeyRelease(QString()), std::optional<QString>(q("6,55957")));
  EXPECT_EQ(rateFieldKeyRelease(q(",")), std::nullopt);
}

TEST(CurrencyConversion, ValidationShowsTheLine) {
  AmountDraft d;
  d.setText(q("100"));
  // Default options convert, so 100 shows a line, while 0 is Hidden.
  const ValidationResult r = validateAmount(d, AmountOptions());
  ASSERT_TRUE(r.ok());
  EXPECT_EQ(r.conversion.status, Status::Shown);
  EXPECT_EQ(r.conversion.line, q("Somme correspondante en francs : 655,95"));

  AmountDraft zero;
  zero.setText(q("0"));
  EXPECT_EQ(validateAmount(zero, AmountOptions()).conversion.status, Status::Hidden);
}

// A bad rate stops the validation after the words are made: no fixes, no
// write-back of the figures, and the same at every validation.
TEST(CurrencyConversion, BadRateStopsTheValidation) {
  AmountOptions o = withRate(",");
  // With capitals off, the unfixed "Dix sept" can be compared directly. The figures are still
  // computed, but the draft keeps "17" rather than "17,00", on both runs.
  o.capitals = false;
  AmountDraft d;
  d.setText(q("17"));
  for (int run = 0; run < 2; ++run) {
    const ValidationResult r = validateAmount(d, o);
    EXPECT_EQ(r.status, ValidationStatus::ConversionFailed);
    EXPECT_EQ(r.errorText, AmountTexts::invalidRate(q(",")));
    EXPECT_EQ(r.words.text, q("*** Dix sept euros") + QChar(kNoBreakSpace) + q("***"));
    EXPECT_EQ(r.words.figuresText, q("17,00"));
    EXPECT_EQ(d.text, q("17"));
  }
  o.conversionOff = true;
  // With conversion off the same amount completes, and the fix hyphenates "Dix-sept".
  const ValidationResult off = validateAmount(d, o);
  EXPECT_TRUE(off.ok());
  EXPECT_EQ(off.words.text, q("*** Dix-sept euros") + QChar(kNoBreakSpace) + q("***"));
}

}  // namespace
