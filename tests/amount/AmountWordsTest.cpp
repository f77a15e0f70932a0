/*
 * Checks the French amount-in-words conversion, figure formatting, amount preparation, validation
 * and option loading against expected strings. Most word cases go through validateAmount on a
 * draft left as typing leaves it, so preparation, raw number words, spelling fixes and letter case
 * are exercised together. Other tests call numberWords, applySpellingFixes, applyLetterCase,
 * formatFigures and the label helpers directly. FixesEqualOrderedReplacements compares
 * applySpellingFixes with a plain sequence of whole-text replacements over a wide spread of
 * unfixed word strings. Expected texts are written with a plain space before the closing stars,
 * and words() turns that space into the no-break space.
 */
#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "amount/AmountFigures.h"
#include "amount/AmountTexts.h"
#include "amount/AmountValidation.h"
#include "amount/FrenchWords.h"
#include "settings/AppSettings.h"

// Gives gtest a readable form for QString values in failure messages: the UTF-8 text between
// quotes.
inline void PrintTo(const QString &s, std::ostream *os) {
  *os << '"' << s.toStdString() << '"';
}

namespace {

QString q(const char *utf8) {
  // The source literals are UTF-8, so accented expectations such as "zéro" must be decoded with
  // fromUtf8 to compare equal.
  return QString::fromUtf8(utf8);
}

// "*** Cent euros ***" as written in a table: the space before the closing
// stars is the no-break space.
QString words(const char *utf8) {
  QString s = q(utf8);
  // Precondition: the input ends in a space and three stars, because exactly four characters are
  // cut. Example: "*** Cent euros ***" (18 characters) keeps its first 14, "*** Cent euros", then
  // gets the no-break space and "***".
  return s.left(s.size() - 4) + QChar(kNoBreakSpace) + QStringLiteral("***");
}

AmountOptions options(bool capitals = false, DecimalMode mode = DecimalMode::Two, bool belgian = false) {
  // Only case, decimal mode and variant are set; unit, labels, preposition, rate and currency keep
  // the AmountOptions defaults that the expected texts rely on.
  AmountOptions o;
  o.capitals = capitals;
  o.decimals = mode;
  o.belgian = belgian;
  return o;
}

// The draft as typing leaves it.
AmountDraft typed(const QString &text) {
  AmountDraft d;
  // setText alone leaves the draft unprepared, so validation runs its own preparation just as it
  // would after typing.
  d.setText(text);
  return d;
}

QString validatedText(const QString &amount, const AmountOptions &o) {
  AmountDraft d = typed(amount);
  const ValidationResult r = validateAmount(d, o);
  // EXPECT rather than ASSERT, because a fatal assertion cannot be used in a function that returns
  // a value; the text is still returned so the caller's comparison also reports.
  EXPECT_EQ(r.status, ValidationStatus::Converted) << amount.toStdString();
  return r.words.text;
}

struct WordsCase {
  const char *amount;
  const char *text;  // capitals off; capitals on is the same text upper-cased
};

// Each case is validated twice. With capitals on, the expectation is the whole string passed
// through toUpper. That matches only while the labels in these expectations contain no accented
// letters, because applyLetterCase changes A–Z alone; the É of "ZÉRO" comes already upper-cased
// from the number words.
void checkBothCases(const std::vector<WordsCase> &cases, DecimalMode mode, bool belgian) {
  for (const WordsCase &c : cases) {
    SCOPED_TRACE(c.amount);
    EXPECT_EQ(validatedText(q(c.amount), options(false, mode, belgian)), words(c.text));
    EXPECT_EQ(validatedText(q(c.amount), options(true, mode, belgian)), words(c.text).toUpper());
  }
}

// Covers hyphens, "et un" for 21 to 71, and the plural s on vingt and cent only when nothing
// follows. 80 gives "Quatre-vingts" but 81 gives "Quatre-vingt-un"; 80000 gives "Quatre-vingt
// mille" while 80000000 gives "Quatre-vingts millions". "d'euros" appears only after a bare
// million, so "2000080,80" has none. "1000000,5" shows a single decimal read as 50 centimes.
TEST(AmountWords, StandardVariant) {
  checkBothCases(
      {
          {"0,01", "*** Zéro euro et un centime ***"},
          {"0", "*** Zéro euro ***"},
          {"1", "*** Un euro ***"},
          {"17", "*** Dix-sept euros ***"},
          {"21", "*** Vingt et un euros ***"},
          {"31", "*** Trente et un euros ***"},
          {"61", "*** Soixante et un euros ***"},
          {"71", "*** Soixante et onze euros ***"},
          {"72", "*** Soixante-douze euros ***"},
          {"77", "*** Soixante-dix-sept euros ***"},
          {"80", "*** Quatre-vingts euros ***"},
          {"81", "*** Quatre-vingt-un euros ***"},
          {"84", "*** Quatre-vingt-quatre euros ***"},
          {"90", "*** Quatre-vingt-dix euros ***"},
          {"91", "*** Quatre-vingt-onze euros ***"},
          {"96", "*** Quatre-vingt-seize euros ***"},
          {"99", "*** Quatre-vingt-dix-neuf euros ***"},
          {"100", "*** Cent euros ***"},
          {"180", "*** Cent quatre-vingts euros ***"},
          {"200", "*** Deux cents euros ***"},
          {"201", "*** Deux cent un euros ***"},
          {"1000", "*** Mille euros ***"},
          {"1100", "*** Mille cent euros ***"},
          {"2000", "*** Deux mille euros ***"},
          {"80000", "*** Quatre-vingt mille euros ***"},
          {"200000", "*** Deux cent mille euros ***"},
          {"1000000", "*** Un million d'euros ***"},
          {"2000000", "*** Deux millions d'euros ***"},
          {"1001000", "*** Un million mille euros ***"},
          {"12,50", "*** Douze euros et cinquante centimes ***"},
          {"12,05", "*** Douze euros et cinq centimes ***"},
          {"0,50", "*** Zéro euro et cinquante centimes ***"},
          {"1,50", "*** Un euro et cinquante centimes ***"},
          {"1,01", "*** Un euro et un centime ***"},
          {"10", "*** Dix euros ***"},
          {"1000000,5", "*** Un million d'euros et cinquante centimes ***"},
          {"2000080,80", "*** Deux millions quatre-vingts euros et quatre-vingts centimes ***"},
          {"80000000", "*** Quatre-vingts millions d'euros ***"},
          {"180000000", "*** Cent quatre-vingts millions d'euros ***"},
          {"200000000", "*** Deux cents millions d'euros ***"},
          {"201000000", "*** Deux cent un millions d'euros ***"},
          {"900753691",
           "*** Neuf cents millions sept cent cinquante-trois mille six cent quatre-vingt-onze euros ***"},
          {"300000000", "*** Trois cents millions d'euros ***"},
          {"999999999",
           "*** Neuf cent quatre-vingt-dix-neuf millions neuf cent quatre-vingt-dix-neuf mille neuf cent "
           "quatre-vingt-dix-neuf euros ***"},
      },
      DecimalMode::Two, false);
}

TEST(AmountWords, BelgianVariant) {
  // Septante, huitante and nonante replace the compound tens. The expectations show no spelling
  // fixes at all: "Dix sept" and "Septante sept" keep their spaces, and "d' euros" keeps the space
  // after the apostrophe. "et un" is still used for 71.
  checkBothCases(
      {
          {"70", "*** Septante euros ***"},
          {"71", "*** Septante et un euros ***"},
          {"77", "*** Septante sept euros ***"},
          {"80", "*** Huitante euros ***"},
          {"81", "*** Huitante un euros ***"},
          {"91", "*** Nonante un euros ***"},
          {"99", "*** Nonante neuf euros ***"},
          {"17", "*** Dix sept euros ***"},
          {"22", "*** Vingt deux euros ***"},
          {"200", "*** Deux cents euros ***"},
          {"200000", "*** Deux cent mille euros ***"},
          {"1000000", "*** Un million d' euros ***"},
          {"200000000", "*** Deux cents millions d' euros ***"},
          {"700000100", "*** Sept cents millions cent euros ***"},
          {"201000000", "*** Deux cent un millions d' euros ***"},
          {"12,80", "*** Douze euros et huitante centimes ***"},
      },
      DecimalMode::Two, true);
}

TEST(AmountWords, ThreeDecimalMode) {
  // The fraction is read as thousandths but still labelled centimes. "12,5" is padded to 500,
  // giving "cinq cents centimes"; "12,05" becomes 050, giving "cinquante"; 001 takes the singular;
  // and an all-zero fraction adds no centimes part at all.
  checkBothCases(
      {
          {"12,500", "*** Douze euros et cinq cents centimes ***"},
          {"12,5", "*** Douze euros et cinq cents centimes ***"},
          {"12,001", "*** Douze euros et un centime ***"},
          {"12,005", "*** Douze euros et cinq centimes ***"},
          {"12,05", "*** Douze euros et cinquante centimes ***"},
          {"12,000", "*** Douze euros ***"},
      },
      DecimalMode::Three, false);
}

TEST(AmountWords, CustomLabelsAndPreposition) {
  struct Case {
    const char *amount;
    const char *unit;
    const char *unitPlural;
    const char *preposition;
    bool capitals;
    bool belgian;
    const char *text;
  };
  // "de" replaces the elided preposition in both variants. Capitals touch only A–Z, so "écus"
  // becomes "éCUS" and "ÉCU" keeps its É with capitals off. In the last case, "
  // abcdefghijklmnopqrstuvwxyz" has 27 characters and is cut to 20: the space and "a" to "s".
  const std::vector<Case> cases = {
      {"1000000", "euro", "euros", "de", false, false, "*** Un million de euros ***"},
      {"1000000", "euro", "euros", "de", false, true, "*** Un million de euros ***"},
      {"12", "écu", "écus", "d'", true, false, "*** DOUZE éCUS ***"},
      {"0", "écu", "écus", "d'", true, false, "*** ZÉRO éCU ***"},
      {"12", "ÉCU", "ÉCUS", "d'", false, false, "*** Douze Écus ***"},
      // A label is cut to 20 characters, its leading space included.
      {"2", "x", "abcdefghijklmnopqrstuvwxyz", "d'", false, false, "*** Deux abcdefghijklmnopqrs ***"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.text);
    // The labels and preposition are set on top of options(), so the decimal mode stays Two.
    AmountOptions o = options(c.capitals, DecimalMode::Two, c.belgian);
    o.unit = q(c.unit);
    o.unitPlural = q(c.unitPlural);
    o.preposition = q(c.preposition);
    EXPECT_EQ(validatedText(q(c.amount), o), words(c.text));
  }
}

// These are the raw number words before fixes. Each starts with a space, and only the
// "quatre-vingt" compound is hyphenated ("dix sept", "quatre-vingt quinze"). With capitals on, 17
// still comes out in lower case while zero gives " ZÉRO", so the flag here covers the É that
// applyLetterCase leaves alone. A negative value spells its magnitude.
TEST(AmountWords, NumberWordsAreSpacedRawWords) {
  struct Case {
    qint32 n;
    bool belgian;
    bool capitals;
    const char *words;
  };
  const std::vector<Case> cases = {
      {0, false, false, " zéro"},
      {0, false, true, " ZÉRO"},
      {0, true, true, " ZÉRO"},
      {21, false, false, " vingt et un"},
      {-21, false, false, " vingt et un"},
      {17, false, true, " dix sept"},
      {71, false, false, " soixante et onze"},
      {95, false, false, " quatre-vingt quinze"},
      {80, false, false, " quatre-vingts"},
      {80, true, false, " huitante"},
      {1001000, false, false, " un million mille"},
      {2000000000, false, false, " deux milliards"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.n);
    EXPECT_EQ(c.belgian ? belgianNumberWords(c.n, c.capitals) : numberWords(c.n, c.capitals), q(c.words));
  }
  // The sign is ignored, even for the one value without a positive twin.
  EXPECT_TRUE(numberWords(INT_MIN, false).startsWith(q(" deux milliards cent quarante sept millions")));
}

TEST(AmountWords, SpellingFixesIgnoreCaseAndWriteLowerCase) {
  // Matching ignores case, and replacements are written in lower case; text outside a match is
  // kept ("ÉCUS"). "quatre-vingt" takes an s before "millions" but not before "mille". "trois cent
  // millions" gains an s while "deux cent millions" does not. Only the first "d' " loses its
  // space.
  const std::vector<std::pair<const char *, const char *>> cases = {
      {"DIX SEPT", "dix-sept"},
      {"Soixante Dix Sept", "soixante-dix-sept"},
      {"vingt et un", "vingt et un"},
      {"quatre-vingt dix neuf", "quatre-vingt-dix-neuf"},
      {"quatre-vingt millions", "quatre-vingts millions"},
      {"quatre-vingt mille", "quatre-vingt mille"},
      {"trois cent millions", "trois cents millions"},
      {"deux cent millions", "deux cent millions"},
      {"un million d' euros d' or", "un million d'euros d' or"},
      {"ÉCUS VINGT DEUX", "ÉCUS vingt-deux"},
  };
  for (const auto &[in, out] : cases) EXPECT_EQ(applySpellingFixes(q(in)), q(out)) << in;
}

// The fixes as plain ordered replacements, each over the whole text.
QString fixedOneByOne(QString text) {
  QList<std::pair<QString, QString>> fixes;
  const QStringList units = {q("un"),     q("deux"),     q("trois"),  q("quatre"), q("cinq"), q("six"),
                             q("sept"),   q("huit"),     q("neuf"),   q("dix"),    q("onze"), q("douze"),
                             q("treize"), q("quatorze"), q("quinze"), q("seize")};
  const QStringList dix = {q("sept"), q("huit"), q("neuf")};
  for (const QString &u : dix) fixes.append({q("dix ") + u, q("dix-") + u});
  for (const char *ten : {"vingt", "trente", "quarante", "cinquante", "soixante"}) {
    // units.mid(1, 8) is deux to neuf, so "un" after a ten is left spaced and "vingt et un" is not
    // touched.
    for (const QString &u : units.mid(1, 8)) fixes.append({q(ten) + u' ' + u, q(ten) + u'-' + u});
  }
  for (const char *u : {"dix", "douze", "treize", "quatorze", "quinze", "seize"}) {
    fixes.append({q("soixante ") + q(u), q("soixante-") + q(u)});
  }
  for (const QString &u : dix) fixes.append({q("soixante dix ") + u, q("soixante-dix-") + u});
  // All 16 units, including "un", so "quatre-vingt un" becomes "quatre-vingt-un".
  for (const QString &u : units) fixes.append({q("quatre-vingt ") + u, q("quatre-vingt-") + u});
  for (const QString &u : dix) fixes.append({q("quatre-vingt dix ") + u, q("quatre-vingt-dix-") + u});
  fixes.append({q("quatre-vingt millions"), q("quatre-vingts millions")});
  // Each replacement runs over the whole text, ignoring case, and writes its lower-case form.
  for (const auto &[from, to] : fixes) text.replace(from, to, Qt::CaseInsensitive);
  const qsizetype elided = text.indexOf(q("d' "), 0, Qt::CaseInsensitive);
  // Only the first "d' " is elided; any later one keeps its space.
  if (elided >= 0) text.replace(elided, 3, q("d'"));
  // Runs after the elision and only for "trois"; "deux cent millions" stays as it is.
  return text.replace(q("trois cent millions"), q("trois cents millions"), Qt::CaseInsensitive);
}

TEST(AmountWords, FixesEqualOrderedReplacements) {
  std::vector<QString> amounts;
  amounts.reserve(2000);
  // Amounts 0 to 1999, then n·1000 + n%100 and n·1000000 + n%100 for every seventh n (n = 8 gives
  // 8008 and 8000008), then n,nn decimals such as "5,05".
  for (int n = 0; n < 2000; ++n) amounts.push_back(QString::number(n));
  for (int n = 1; n < 1000; n += 7) {
    for (const int scale : {1000, 1000000}) amounts.push_back(QString::number(qint64(n) * scale + n % 100));
  }
  for (int n = 1; n < 100; ++n)
    amounts.push_back(QString::number(n) + q(",") + QString::number(n).rightJustified(2, u'0'));
  // These labels themselves contain fix patterns ("dix sept", "d' d' ", double spaces), so the
  // test also covers matches inside labels and matches that span a label and the number words.
  const std::vector<std::pair<const char *, const char *>> labels = {{"euro", "euros"},
                                                                     {"dix sept", "VINGT deux d' "},
                                                                     {"d' d' ", "quatre-vingt un"},
                                                                     {"  x", "soixante  dix"}};
  for (const auto &[unit, plural] : labels) {
    for (const bool capitals : {false, true}) {
      AmountOptions o = options(capitals);
      o.unit = q(unit);
      o.unitPlural = q(plural);
      for (const QString &amount : amounts) {
        const QString raw = wordsBeforeFixes(amount, o);
        // ASSERT stops at the first mismatch instead of reporting thousands of them.
        ASSERT_EQ(applySpellingFixes(raw), fixedOneByOne(raw)) << raw.toStdString();
      }
    }
  }
}

TEST(AmountWords, LetterCaseTouchesOnlyAToZ) {
  // Only A–Z letters change: é stays lower under capitals. With capitals off, É is kept as it is
  // and the letters after it are lowered.
  EXPECT_EQ(applyLetterCase(q("*** douze écus"), true), q("*** DOUZE éCUS"));
  EXPECT_EQ(applyLetterCase(q("*** DOUZE ÉCUS"), false), q("*** Douze Écus"));
}

TEST(AmountWords, UnitAndHundredthLabels) {
  struct Case {
    const char *amount;
    DecimalMode mode;
    const char *unit;
    const char *hundredth;
  };
  // The unit is singular below two, fractions included ("1,50"). The hundredth label is singular
  // only for exactly one hundredth, 01 in Two mode or 001 in Three mode; "12,010" is ten and
  // plural, and an amount with no fraction gets the plural.
  const std::vector<Case> cases = {
      {"0", DecimalMode::Two, " euro", " centimes"},
      {"1", DecimalMode::Two, " euro", " centimes"},
      {"1,50", DecimalMode::Two, " euro", " centimes"},
      {"0,50", DecimalMode::Two, " euro", " centimes"},
      {"10", DecimalMode::Two, " euros", " centimes"},
      {"2", DecimalMode::Two, " euros", " centimes"},
      {"12,01", DecimalMode::Two, " euros", " centime"},
      {"12,010", DecimalMode::Three, " euros", " centimes"},
      {"12,001", DecimalMode::Three, " euros", " centime"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.amount);
    const AmountOptions o = options(false, c.mode);
    EXPECT_EQ(unitLabel(q(c.amount), o), q(c.unit));
    EXPECT_EQ(hundredthLabel(q(c.amount), o), q(c.hundredth));
  }
}

TEST(AmountWords, ClipboardTextDropsStarsAndEndSpaces) {
  // The leading "*** " and the trailing no-break space and stars are removed. The second check
  // shows validation fills clipboardText itself, after padding "12,5" to fifty centimes.
  EXPECT_EQ(clipboardText(words("*** Douze euros et cinquante centimes ***")),
            q("Douze euros et cinquante centimes"));
  AmountDraft d = typed(QStringLiteral("12,5"));
  EXPECT_EQ(validateAmount(d, options()).words.clipboardText, q("Douze euros et cinquante centimes"));
}

TEST(AmountFigures, ThreeModes) {
  struct Case {
    const char *amount;
    DecimalMode mode;
    const char *figures;
  };
  // Dots group thousands and a comma marks the decimals. Two and Three pad the fraction to their
  // width; None drops the fraction without rounding. The result is cut to 14 characters, so the
  // 15-character "999.999.999,123" loses its last digit.
  const std::vector<Case> cases = {
      {"1234567", DecimalMode::Two, "1.234.567,00"},
      {"999999999", DecimalMode::Two, "999.999.999,00"},
      {"1234,56", DecimalMode::Two, "1.234,56"},
      {"0", DecimalMode::Two, "0,00"},
      {"123", DecimalMode::Two, "123,00"},
      {"12,00", DecimalMode::Two, "12,00"},
      {"12", DecimalMode::Three, "12,000"},
      {"12,005", DecimalMode::Three, "12,005"},
      {"1234567,500", DecimalMode::Three, "1.234.567,500"},
      {"12,00", DecimalMode::Three, "12,000"},
      {"999999999,123", DecimalMode::Three, "999.999.999,12"},  // cut to 14 characters
      {"1234567", DecimalMode::None, "1.234.567"},
      {"12,50", DecimalMode::None, "12"},
  };
  for (const Case &c : cases) EXPECT_EQ(formatFigures(q(c.amount), c.mode), q(c.figures)) << c.amount;
}

TEST(AmountValidation, Preparation) {
  struct Case {
    const char *typed;
    DecimalMode mode;
    const char *prepared;
    bool decimalsRefused;
  };
  // An all-zero or empty fraction is removed along with the comma ("12,00" gives "12"). A shorter
  // fraction is padded ("12,5" gives "12,50", or "12,500" in Three mode). In None mode a zero
  // fraction goes silently, while a nonzero one is dropped and flagged.
  const std::vector<Case> cases = {
      {"12,", DecimalMode::Two, "12", false},          {"12,0", DecimalMode::Two, "12", false},
      {"12,00", DecimalMode::Two, "12", false},        {"12,5", DecimalMode::Two, "12,50", false},
      {"12,05", DecimalMode::Two, "12,05", false},     {"0,00", DecimalMode::Two, "0", false},
      {"12", DecimalMode::Two, "12", false},           {"12,", DecimalMode::Three, "12", false},
      {"12,005", DecimalMode::Three, "12,005", false}, {"12,000", DecimalMode::Three, "12", false},
      {"12,00", DecimalMode::Three, "12", false},      {"12,0", DecimalMode::Three, "12", false},
      {"12,5", DecimalMode::Three, "12,500", false},   {"12,05", DecimalMode::Three, "12,050", false},
      {"12,010", DecimalMode::Three, "12,010", false}, {"12", DecimalMode::None, "12", false},
      {"12,00", DecimalMode::None, "12", false},       {"12,50", DecimalMode::None, "12", true},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.typed);
    AmountDraft d = typed(q(c.typed));
    const Preparation p = prepareAmount(d, c.mode);
    // Preparation writes the same text into text and workingCopy, and integerPart is the part
    // before the comma.
    EXPECT_EQ(d.text, q(c.prepared));
    EXPECT_EQ(d.workingCopy, q(c.prepared));
    EXPECT_EQ(d.integerPart, d.text.section(u',', 0, 0));
    EXPECT_EQ(p.decimalsRefused, c.decimalsRefused);
  }
}

TEST(AmountValidation, WritesTheFiguresBackWithoutTouchingTheWorkingCopy) {
  struct Case {
    const char *typed;
    DecimalMode mode;
    const char *field;
    const char *figures;
    const char *words;
  };
  // The field gets the full decimals ("12," gives "12,00") while the words are built from the
  // prepared text. The print command validates again, so the written-back text must give the same
  // words and figures.
  const std::vector<Case> cases = {
      {"12,", DecimalMode::Two, "12,00", "12,00", "*** Douze euros ***"},
      {"12,0", DecimalMode::Two, "12,00", "12,00", "*** Douze euros ***"},
      {"12,5", DecimalMode::Two, "12,50", "12,50", "*** Douze euros et cinquante centimes ***"},
      {"1234567", DecimalMode::Two, "1234567,00", "1.234.567,00",
       "*** Un million deux cent trente-quatre mille cinq cent soixante-sept euros ***"},
      {"12", DecimalMode::Three, "12,000", "12,000", "*** Douze euros ***"},
      {"12,50", DecimalMode::None, "12", "12", "*** Douze euros ***"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.typed);
    AmountDraft d = typed(q(c.typed));
    const ValidationResult first = validateAmount(d, options(false, c.mode));
    ASSERT_TRUE(first.ok());
    EXPECT_EQ(first.words.text, words(c.words));
    EXPECT_EQ(first.words.figuresText, q(c.figures));
    EXPECT_EQ(first.fieldText, q(c.field));
    EXPECT_EQ(d.text, q(c.field));
    // Validating again (the print command does) gives the same result.
    const ValidationResult again = validateAmount(d, options(false, c.mode));
    EXPECT_EQ(again.words.text, first.words.text);
    EXPECT_EQ(again.words.figuresText, first.words.figuresText);
    EXPECT_EQ(d.text, q(c.field));
  }
}

TEST(AmountValidation, DecimalsDroppedWhenTheModeRefusesThem) {
  // The amount was typed with decimals before "Refuser les décimales" was ticked.
  AmountDraft d = typed(QStringLiteral("12,50"));
  const ValidationResult r = validateAmount(d, options(false, DecimalMode::None));
  // The dropped decimals are reported, and the figures show no fraction.
  EXPECT_TRUE(r.decimalsRefused);
  EXPECT_EQ(r.words.text, words("*** Douze euros ***"));
  EXPECT_EQ(r.words.figuresText, q("12"));
}

TEST(AmountValidation, NeverChangedField) {
  // The initial "0,00" is cut to "0" by the preparation, which is a change.
  AmountDraft two = AmountDraft::initial(DecimalMode::Two);
  EXPECT_EQ(validateAmount(two, options()).words.text, words("*** Zéro euro ***"));

  AmountDraft none = AmountDraft::initial(DecimalMode::None);
  // In None mode the initial draft stays "0" after preparation, so validation reports that no
  // amount was entered and gives no words.
  const ValidationResult r = validateAmount(none, options(false, DecimalMode::None));
  EXPECT_EQ(r.status, ValidationStatus::NoAmount);
  EXPECT_EQ(r.errorText, AmountTexts::noAmountYet());
  EXPECT_TRUE(r.words.text.isEmpty());
  EXPECT_EQ(none.text, q("0"));
}

TEST(AmountValidation, RefusesTextsTheFieldCannotHold) {
  // Refused inputs: empty, letters, more decimals than the mode allows, two commas, ten integer
  // digits (nine is the most, as 999999999 converts), a leading zero, a missing integer part and a
  // minus sign. The error quotes the typed text, and the draft is left untouched.
  const std::vector<std::pair<const char *, DecimalMode>> cases = {
      {"", DecimalMode::Two},          {"abc", DecimalMode::Two},        {"12,345", DecimalMode::Two},
      {"1,2,3", DecimalMode::Two},     {"1234567890", DecimalMode::Two}, {"007", DecimalMode::Two},
      {"12,3456", DecimalMode::Three}, {",5", DecimalMode::Two},         {"-5", DecimalMode::Two},
  };
  for (const auto &[text, mode] : cases) {
    SCOPED_TRACE(text);
    AmountDraft d = typed(q(text));
    const ValidationResult r = validateAmount(d, options(false, mode));
    EXPECT_EQ(r.status, ValidationStatus::InvalidAmount);
    EXPECT_TRUE(r.errorText.contains(q(text)));
    EXPECT_EQ(d.text, q(text));
  }
}

TEST(AmountOptions, FromSettings) {
  // A fresh AppSettings supplies the defaults checked here.
  AppSettings s;
  AmountOptions o = AmountOptions::fromSettings(s);
  EXPECT_EQ(o.unit, q("euro"));
  EXPECT_EQ(o.unitPlural, q("euros"));
  EXPECT_EQ(o.hundredth, q("centime"));
  EXPECT_EQ(o.hundredthPlural, q("centimes"));
  EXPECT_EQ(o.preposition, q("d'"));
  EXPECT_TRUE(o.capitals);
  EXPECT_FALSE(o.belgian);
  EXPECT_EQ(o.decimals, DecimalMode::Two);
  EXPECT_EQ(o.rate, q("6,55957"));
  EXPECT_EQ(o.convertedCurrency, q("francs"));
  EXPECT_FALSE(o.conversionOff);

  s.setBoolean(Key::ThreeDecimal, true);
  EXPECT_EQ(AmountOptions::fromSettings(s).decimals, DecimalMode::Three);
  // When both ThreeDecimal and YesDecimal are set, the mode is None.
  s.setBoolean(Key::YesDecimal, true);  // both ticked in the file: no decimals wins
  EXPECT_EQ(AmountOptions::fromSettings(s).decimals, DecimalMode::None);
  s.setBoolean(Key::FontMaj, false);
  s.setBoolean(Key::Septante, true);
  // Convert set to true turns conversionOff on, Septante sets belgian, and UMonaie sets the unit.
  s.setBoolean(Key::Convert, true);
  s.setText(Key::UMonaie, q("écu"));
  o = AmountOptions::fromSettings(s);
  EXPECT_FALSE(o.capitals);
  EXPECT_TRUE(o.belgian);
  EXPECT_TRUE(o.conversionOff);
  EXPECT_EQ(o.unit, q("écu"));
}

}  // namespace
