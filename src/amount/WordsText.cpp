#include "amount/WordsText.h"

#include <array>
#include <optional>

#include "amount/FrenchWords.h"

namespace {

constexpr QChar kSeparator = u',';
// The fixed spelling of appendWordsOf goes up to 999 999 999.
constexpr qsizetype kMaxFixedDigits = 9;

qint64 digitsValue(QStringView digits) {
  qint64 v = 0;
  for (const QChar c : digits) v = v * 10 + (c.unicode() - u'0');
  return v;
}

bool digitsOnly(QStringView text) {
  for (const QChar c : text) {
    if (c < u'0' || c > u'9') return false;
  }
  return true;
}

// " " + label, cut to 20 characters in all (as unitLabel gives it).
void appendLabel(QString &out, const QString &label) {
  out += u' ';
  out += QStringView(label).left(19);
}

void appendEnd(QString &out) {
  out += QChar(kNoBreakSpace);
  out += u"***";
}

// Whether the text holds "000000".
bool holdsSixZeros(QStringView text) {
  int run = 0;
  for (const QChar c : text) {
    run = c == u'0' ? run + 1 : 0;
    if (run == 6) return true;
  }
  return false;
}

bool prepositionUsed(QStringView text, bool withDecimals) {
  const bool millions = holdsSixZeros(text);
  return withDecimals ? millions : millions && text.endsWith(u"00");
}

// What follows the number words for one choice of preposition, unit and
// hundredth, with the fixes made.
struct LabelTexts {
  QString afterInteger;   // [" " + preposition] + unit, then " et" or the end
  QString afterDecimals;  // hundredth and the end; empty without decimals
  bool exact = true;      // false: a fix may stand across them and the number words
};

// Which hundredth follows, if any.
enum Hundredths { NoHundredths, PluralHundredth, SingularHundredth, kHundredthsKinds };

// A character no fix holds and the texts do not hold either.
QChar borderFor(const QString &a, const QString &b) {
  char16_t c = 1;
  while (a.contains(QChar(c)) || b.contains(QChar(c))) ++c;
  return QChar(c);
}

LabelTexts labelTexts(const AmountOptions &o, bool belgian, bool preposition, bool singularUnit,
                      Hundredths hundredths) {
  LabelTexts t;
  if (preposition) {
    t.afterInteger += u' ';
    t.afterInteger += o.preposition;
  }
  appendLabel(t.afterInteger, singularUnit ? o.unit : o.unitPlural);
  if (hundredths == NoHundredths) {
    appendEnd(t.afterInteger);
  } else {
    t.afterInteger += u" et";
    appendLabel(t.afterDecimals, hundredths == SingularHundredth ? o.hundredth : o.hundredthPlural);
    appendEnd(t.afterDecimals);
  }
  if (belgian) return t;

  // Both parts are fixed together, in the order the fixes meet them; each
  // state they pass through is checked for a fix reaching the number words
  // (the integer's before the first part; the decimals' after it and before
  // the second).
  const QChar border = borderFor(t.afterInteger, t.afterDecimals);
  const bool withDecimals = hundredths != NoHundredths;
  const auto checkState = [&](const QString &text) {
    const qsizetype b = text.indexOf(border);
    const QStringView all(text);
    if (fixCanReachAcross(all.left(b), true, withDecimals) ||
        (withDecimals && fixCanReachAcross(all.mid(b + 1), true, false))) {
      t.exact = false;
    }
  };
  const QString both = t.afterInteger + border + t.afterDecimals;
  checkState(both);
  const QString fixed = applySpellingFixes(both, checkState);
  const qsizetype b = fixed.indexOf(border);
  t.afterInteger = fixed.left(b);
  t.afterDecimals = fixed.mid(b + 1);
  return t;
}

// a to z upper- or lower-cased, as applyLetterCase leaves them after the
// fifth character.
QString withCaseOfLetters(QString text, bool capitals) {
  for (QChar &c : text) c = QChar(capitals ? upperAZ(c.unicode()) : lowerAZ(c.unicode()));
  return text;
}

// The label texts of one set of labels, for both variants and both cases.
class LabelSet {
 public:
  explicit LabelSet(const AmountOptions &o)
      : m_preposition(o.preposition),
        m_unit(o.unit),
        m_unitPlural(o.unitPlural),
        m_hundredth(o.hundredth),
        m_hundredthPlural(o.hundredthPlural) {
    for (const bool belgian : {false, true}) {
      for (const bool preposition : {false, true}) {
        for (const bool singular : {false, true}) {
          for (int h = 0; h < kHundredthsKinds; ++h) {
            const LabelTexts texts = labelTexts(o, belgian, preposition, singular, Hundredths(h));
            for (const bool capitals : {false, true}) {
              LabelTexts &cased = m_texts[index(belgian, capitals, preposition, singular, Hundredths(h))];
              cased.afterInteger = withCaseOfLetters(texts.afterInteger, capitals);
              cased.afterDecimals = withCaseOfLetters(texts.afterDecimals, capitals);
              cased.exact = texts.exact;
            }
          }
        }
      }
    }
  }

  // The labels are kept as copies of the options' own: they are most often
  // still shared with them, which settles the comparison at once.
  bool madeFor(const AmountOptions &o) const {
    const auto same = [](const QString &a, const QString &b) { return a.isSharedWith(b) || a == b; };
    return same(o.preposition, m_preposition) && same(o.unit, m_unit) && same(o.unitPlural, m_unitPlural) &&
           same(o.hundredth, m_hundredth) && same(o.hundredthPlural, m_hundredthPlural);
  }

  const LabelTexts &texts(bool belgian, bool capitals, bool preposition, bool singularUnit,
                          Hundredths hundredths) const {
    return m_texts[index(belgian, capitals, preposition, singularUnit, hundredths)];
  }

 private:
  static size_t index(bool belgian, bool capitals, bool preposition, bool singularUnit,
                      Hundredths hundredths) {
    const size_t flags = ((size_t(belgian) * 2 + size_t(capitals)) * 2 + size_t(preposition)) * 2;
    return (flags + size_t(singularUnit)) * kHundredthsKinds + size_t(hundredths);
  }

  QString m_preposition;
  QString m_unit;
  QString m_unitPlural;
  QString m_hundredth;
  QString m_hundredthPlural;
  std::array<LabelTexts, size_t(16 * kHundredthsKinds)> m_texts;  // variant, case, preposition, unit
};

// The labels change seldom: those last used are kept.
const LabelSet &labelSetFor(const AmountOptions &o) {
  thread_local std::optional<LabelSet> last;
  if (!last || !last->madeFor(o)) last.emplace(o);
  return *last;
}

}  // namespace

QString rawWordsText(QStringView text, const AmountOptions &o, bool belgian) {
  QString out;
  out.reserve(200);
  out += u"***";
  const qsizetype comma = text.indexOf(kSeparator);
  appendWordsOf(out, digitsValue(comma < 0 ? text : text.left(comma)), belgian, o.capitals);
  if (prepositionUsed(text, comma >= 0)) {
    out += u' ';
    out += o.preposition;
  }
  appendLabel(out, unitIsSingular(text) ? o.unit : o.unitPlural);
  if (comma >= 0) {
    out += u" et";
    appendWordsOf(out, digitsValue(text.mid(comma + 1)), belgian, o.capitals);
    appendLabel(out, hundredthIsSingular(text, o.decimals) ? o.hundredth : o.hundredthPlural);
  }
  appendEnd(out);
  return out;
}

namespace {

// The words written straight into a fixed buffer with their cased labels;
// nothing when a label is not exact or the buffer is too short.
std::optional<QString> wordsWithLabels(QStringView integer, QStringView decimals, bool hasDecimals,
                                       const LabelTexts &labels, const AmountOptions &o) {
  if (!labels.exact) return std::nullopt;
  // The case is given as the words are written: the tables are in lower
  // case, and the labels were cased with their fixes.
  const Spelling spelling = o.belgian ? Spelling::Raw : Spelling::Fixed;
  WordsBuffer out;
  const auto appendWords = [&o, &out, spelling](qint64 n) {
    return o.capitals ? appendUpperCaseWordsOf(out, n, o.belgian, spelling)
                      : appendWordsOf(out, n, o.belgian, false, spelling);
  };
  bool fits = out.append(u"***") && appendWords(digitsValue(integer));
  if (fits) {
    out[4] = upperAZ(out[4]);  // the first letter of the words, when in lower case
    fits = out.append(labels.afterInteger);
  }
  if (fits && hasDecimals) fits = appendWords(digitsValue(decimals)) && out.append(labels.afterDecimals);
  // Labels too long for the buffer take the general way.
  if (fits) return out.toString();
  return std::nullopt;
}

// The words of an amount of plain digits, made without rewriting; nothing
// for the amounts the general way makes.
std::optional<QString> fixedWordsText(QStringView text, const AmountOptions &o) {
  const qsizetype comma = text.indexOf(kSeparator);
  const QStringView integer = comma < 0 ? text : text.left(comma);
  const QStringView decimals = comma < 0 ? QStringView() : text.mid(comma + 1);
  if (integer.size() > kMaxFixedDigits || decimals.size() > kMaxFixedDigits || !digitsOnly(integer) ||
      !digitsOnly(decimals)) {
    return std::nullopt;
  }
  const Hundredths hundredths = comma < 0                               ? NoHundredths
                                : hundredthIsSingular(text, o.decimals) ? SingularHundredth
                                                                        : PluralHundredth;
  const LabelTexts &labels = labelSetFor(o).texts(o.belgian, o.capitals, prepositionUsed(text, comma >= 0),
                                                  unitIsSingular(text), hundredths);
  return wordsWithLabels(integer, decimals, comma >= 0, labels, o);
}

}  // namespace

QString finishedWordsText(QStringView text, const AmountOptions &o) {
  if (std::optional<QString> fixed = fixedWordsText(text, o)) return *std::move(fixed);
  QString words = rawWordsText(text, o, o.belgian);
  if (!o.belgian) words = applySpellingFixes(std::move(words));
  return applyLetterCase(std::move(words), o.capitals);
}
