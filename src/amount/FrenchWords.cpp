#include "amount/FrenchWords.h"

#include <QStringList>
#include <QStringView>
#include <algorithm>
#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "amount/ShortText.h"

namespace {

using namespace std::string_view_literals;

// The words of the numbers, in lower case and in upper case: upper-case
// words are written as they are, not converted letter by letter.
struct Vocabulary {
  std::array<std::u16string_view, 17> units;
  std::array<std::u16string_view, 10> tens;
  std::array<std::u16string_view, 10> tensBelgian;
  std::array<std::u16string_view, 4> powers;  // [0] is " cent"
  std::u16string_view plural, et, spacedDix, hyphenedDix, zero;
};

constexpr Vocabulary kLowerCase = {
    {u""sv, u"un"sv, u"deux"sv, u"trois"sv, u"quatre"sv, u"cinq"sv, u"six"sv, u"sept"sv, u"huit"sv, u"neuf"sv,
     u"dix"sv, u"onze"sv, u"douze"sv, u"treize"sv, u"quatorze"sv, u"quinze"sv, u"seize"sv},
    {u""sv, u""sv, u"vingt"sv, u"trente"sv, u"quarante"sv, u"cinquante"sv, u"soixante"sv, u""sv,
     u"quatre-vingt"sv, u""sv},
    {u""sv, u""sv, u"vingt"sv, u"trente"sv, u"quarante"sv, u"cinquante"sv, u"soixante"sv, u"septante"sv,
     u"huitante"sv, u"nonante"sv},
    {u" cent"sv, u"mille"sv, u"million"sv, u"milliard"sv},
    u"s"sv,
    u" et"sv,
    u" dix"sv,
    u"-dix"sv,
    u" zéro"sv};

constexpr Vocabulary kUpperCase = {
    {u""sv, u"UN"sv, u"DEUX"sv, u"TROIS"sv, u"QUATRE"sv, u"CINQ"sv, u"SIX"sv, u"SEPT"sv, u"HUIT"sv, u"NEUF"sv,
     u"DIX"sv, u"ONZE"sv, u"DOUZE"sv, u"TREIZE"sv, u"QUATORZE"sv, u"QUINZE"sv, u"SEIZE"sv},
    {u""sv, u""sv, u"VINGT"sv, u"TRENTE"sv, u"QUARANTE"sv, u"CINQUANTE"sv, u"SOIXANTE"sv, u""sv,
     u"QUATRE-VINGT"sv, u""sv},
    {u""sv, u""sv, u"VINGT"sv, u"TRENTE"sv, u"QUARANTE"sv, u"CINQUANTE"sv, u"SOIXANTE"sv, u"SEPTANTE"sv,
     u"HUITANTE"sv, u"NONANTE"sv},
    {u" CENT"sv, u"MILLE"sv, u"MILLION"sv, u"MILLIARD"sv},
    u"S"sv,
    u" ET"sv,
    u" DIX"sv,
    u"-DIX"sv,
    u" ZÉRO"sv};

constexpr const auto &kUnits = kLowerCase.units;

// The words are built from the right; this buffer grows towards its start.
class BackBuffer {
 public:
  void prepend(std::u16string_view s) {
    m_start -= s.size();
    s.copy(m_data.data() + m_start, s.size());
  }
  void prependWord(std::u16string_view word) {
    prepend(word);
    prepend(u" "sv);
  }
  bool empty() const { return m_start == m_data.size(); }
  std::u16string_view view() const { return {m_data.data() + m_start, m_data.size() - m_start}; }

 private:
  // Room for the longest words of a 32-bit number (about 160 characters).
  std::array<char16_t, 320> m_data;
  size_t m_start = m_data.size();
};

// The tens and units of one group as the words read them: "dix-sept" is ten
// and seven, and "soixante-dix", "quatre-vingt-dix" (not in Belgian) take
// their ten from the tens below.
struct GroupDigits {
  int t;
  int u;
  bool withEt;
  bool withDix;
};

GroupDigits readTensAndUnits(int t, int u, bool belgian) {
  if (t == 1 || (!belgian && (t == 7 || t == 9))) {
    t -= 1;
    u += 10;
  }
  // T = [" " tens[t] [" et"]] [" dix"] [" " units[u]], prepended as a whole.
  const bool withEt = t > 1 && t < 8 && (u == 1 || u == 11);
  const bool withDix = u > 16;
  if (withDix) u -= 10;
  return {t, u, withEt, withDix};
}

void prependTensAndUnits(BackBuffer &s, const GroupDigits &g, const Vocabulary &v,
                         const std::array<std::u16string_view, 10> &tens, bool fixed) {
  if (g.u > 0) {
    s.prepend(v.units[size_t(g.u)]);
    // "dix-sept", "vingt-deux", "soixante-dix-sept", "quatre-vingt-un"
    s.prepend(fixed && (g.withDix || (g.t > 1 && !g.withEt)) ? u"-"sv : u" "sv);
  }
  if (g.withDix) s.prepend(fixed && g.t > 1 ? v.hyphenedDix : v.spacedDix);
  if (g.t > 1) {
    if (g.withEt) s.prepend(v.et);
    s.prependWord(tens[size_t(g.t)]);
  }
}

void prependHundreds(BackBuffer &s, int h, const GroupDigits &g, int level, const Vocabulary &v) {
  if (h <= 0) return;
  // "deux cents", "deux cents millions", but "deux cent mille", "deux cent un"
  const bool endsTheGroup = g.t == 0 && g.u == 0;
  if (h > 1 && endsTheGroup && (s.empty() || level >= 2)) s.prepend(v.plural);
  s.prepend(v.powers[0]);
  if (h > 1) s.prependWord(v.units[size_t(h)]);
}

// Moves to the next group, a the digits left, and prepends its power word.
// False beyond the milliards (never reached).
bool prependNextPower(BackBuffer &s, quint64 &a, int &level, const Vocabulary &v) {
  ++level;
  if (level >= int(v.powers.size())) return false;
  const int d = int(a % 1000);
  if (d > 1 && level > 1) s.prepend(v.plural);  // millions, milliards; never "milles"
  if (d > 0) s.prependWord(v.powers[size_t(level)]);
  if (d == 1 && level == 1) a -= 1;  // "mille", never "un mille"
  return true;
}

// zero: the words of 0, which alone keep their case whatever the vocabulary.
void wordsOf(BackBuffer &s, qint64 n, bool belgian, const Vocabulary &v, std::u16string_view zero,
             Spelling spelling) {
  if (n == 0) {
    s.prepend(zero);
    return;
  }
  const auto &tens = belgian ? v.tensBelgian : v.tens;
  const bool fixed = spelling == Spelling::Fixed;
  quint64 a = n < 0 ? 0 - quint64(n) : quint64(n);
  int level = 0;
  while (a != 0) {
    const int u = int(a % 10);
    a /= 10;
    const int t = int(a % 10);
    a /= 10;
    const GroupDigits g = readTensAndUnits(t, u, belgian);
    // "quatre-vingts", and "quatre-vingts millions" once fixed
    if (!belgian && g.t == 8 && g.u == 0 && (s.empty() || (fixed && level == 2))) s.prepend(v.plural);
    prependTensAndUnits(s, g, v, tens, fixed);
    const int h = int(a % 10);
    a /= 10;
    prependHundreds(s, h, g, level, v);
    if (a > 0 && !prependNextPower(s, a, level, v)) break;
  }
}

}  // namespace

namespace {

void appendView(QString &out, std::u16string_view v) {
  out.append(reinterpret_cast<const QChar *>(v.data()), qsizetype(v.size()));
}

// The words of every three-digit group at each of its four places (units,
// thousands, millions, milliards), power word included, as wordsOf writes
// them for that group alone: a number's words are those of its groups side
// by side, so they are copied rather than made again for each amount.
class GroupWords {
 public:
  static constexpr int kLevels = 4;

  GroupWords(bool belgian, const Vocabulary &vocabulary, Spelling spelling) {
    text.reserve(size_t(kLevels) * 1000 * 30);
    qint64 power = 1;
    for (size_t level = 0; level < kLevels; ++level, power *= 1000) {
      for (size_t value = 0; value < 1000; ++value) {
        starts[level][value] = quint32(text.size());
        if (value == 0) continue;
        BackBuffer buffer;
        wordsOf(buffer, qint64(value) * power, belgian, vocabulary, vocabulary.zero, spelling);
        text += buffer.view();
      }
      starts[level][1000] = quint32(text.size());
    }
  }

  std::u16string_view of(size_t level, size_t value) const {
    return std::u16string_view(text).substr(starts[level][value],
                                            starts[level][value + 1] - starts[level][value]);
  }

 private:
  std::u16string text;
  std::array<std::array<quint32, 1001>, kLevels> starts{};
};

const GroupWords &groupWords(bool upperCase, bool belgian, Spelling spelling) {
  static std::array<std::unique_ptr<GroupWords>, 8> tables;
  static std::array<std::once_flag, 8> made;
  static std::array<std::atomic<const GroupWords *>, 8> ready{};
  const size_t index = (upperCase ? 4 : 0) + (belgian ? 2 : 0) + (spelling == Spelling::Fixed ? 1 : 0);
  if (const GroupWords *table = ready[index].load(std::memory_order_acquire)) return *table;
  std::call_once(made[index], [&] {
    tables[index] = std::make_unique<GroupWords>(belgian, upperCase ? kUpperCase : kLowerCase, spelling);
    ready[index].store(tables[index].get(), std::memory_order_release);
  });
  return *tables[index];
}

bool put(QString &out, std::u16string_view v) {
  appendView(out, v);
  return true;
}

bool put(WordsBuffer &out, std::u16string_view v) {
  return out.append(QStringView(v.data(), qsizetype(v.size())));
}

// The words of n through the group table; zero and numbers beyond the
// milliards are written directly. False when out has no room for them.
template <typename Out>
bool appendNumberWords(Out &out, qint64 n, bool belgian, bool upperCase, std::u16string_view zero,
                       Spelling spelling) {
  constexpr qint64 kLimit = 1'000'000'000'000;
  if (n <= 0 || n >= kLimit) {
    BackBuffer buffer;
    wordsOf(buffer, n, belgian, upperCase ? kUpperCase : kLowerCase, zero, spelling);
    return put(out, buffer.view());
  }
  const GroupWords &groups = groupWords(upperCase, belgian, spelling);
  std::array<size_t, GroupWords::kLevels> values{};
  for (size_t level = 0; level < values.size(); ++level, n /= 1000) values[level] = size_t(n % 1000);
  for (size_t level = values.size(); level-- > 0;) {
    if (values[level] != 0 && !put(out, groups.of(level, values[level]))) return false;
  }
  return true;
}

}  // namespace

void appendWordsOf(QString &out, qint64 n, bool belgian, bool capitals, Spelling spelling) {
  appendNumberWords(out, n, belgian, false, capitals ? kUpperCase.zero : kLowerCase.zero, spelling);
}

void appendUpperCaseWordsOf(QString &out, qint64 n, bool belgian, Spelling spelling) {
  appendNumberWords(out, n, belgian, true, kUpperCase.zero, spelling);
}

bool appendWordsOf(WordsBuffer &out, qint64 n, bool belgian, bool capitals, Spelling spelling) {
  return appendNumberWords(out, n, belgian, false, capitals ? kUpperCase.zero : kLowerCase.zero, spelling);
}

bool appendUpperCaseWordsOf(WordsBuffer &out, qint64 n, bool belgian, Spelling spelling) {
  return appendNumberWords(out, n, belgian, true, kUpperCase.zero, spelling);
}

QString numberWords(qint32 n, bool capitals) {
  QString out;
  appendWordsOf(out, n, false, capitals);
  return out;
}

QString belgianNumberWords(qint32 n, bool capitals) {
  QString out;
  appendWordsOf(out, n, true, capitals);
  return out;
}

namespace {

QString label(const QString &word) {
  return QString(u' ' + word).left(20);
}

}  // namespace

bool unitIsSingular(QStringView amountText) {
  return amountText.startsWith(u'0') ||
         (amountText.startsWith(u'1') && (amountText.size() == 1 || amountText.at(1) == u','));
}

bool hundredthIsSingular(QStringView amountText, DecimalMode mode) {
  return containsShort(amountText, mode == DecimalMode::Three ? u",001" : u",01");
}

QString unitLabel(const QString &amountText, const AmountOptions &options) {
  return label(unitIsSingular(amountText) ? options.unit : options.unitPlural);
}

QString hundredthLabel(const QString &amountText, const AmountOptions &options) {
  return label(hundredthIsSingular(amountText, options.decimals) ? options.hundredth
                                                                 : options.hundredthPlural);
}

namespace {

// One orthographic fix: every occurrence of from (a to z compared without
// case) becomes to, or only the first one.
struct Fix {
  QString from;  // lower case
  QString to;
  bool firstOnly = false;
};

QString qs(std::u16string_view s) {
  return QString(reinterpret_cast<const QChar *>(s.data()), qsizetype(s.size()));
}

// The fixes in the order they apply.
const std::vector<Fix> &fixes() {
  static const std::vector<Fix> list = [] {
    std::vector<Fix> l;
    const auto add = [&l](const QString &from, const QString &to) { l.push_back({from, to}); };
    const QStringList dixUnits = {QStringLiteral("sept"), QStringLiteral("huit"), QStringLiteral("neuf")};
    for (const QString &unit : dixUnits) add(u"dix " + unit, u"dix-" + unit);
    for (auto ten : {u"vingt"sv, u"trente"sv, u"quarante"sv, u"cinquante"sv, u"soixante"sv}) {
      for (size_t unit = 2; unit <= 9; ++unit)
        add(qs(ten) + u' ' + qs(kUnits[unit]), qs(ten) + u'-' + qs(kUnits[unit]));
    }
    for (size_t unit = 10; unit <= 16; ++unit) {
      if (unit == 11) continue;  // soixante et onze
      add(u"soixante " + qs(kUnits[unit]), u"soixante-" + qs(kUnits[unit]));
    }
    for (const QString &unit : dixUnits) add(u"soixante dix " + unit, u"soixante-dix-" + unit);
    for (size_t unit = 1; unit <= 16; ++unit) {
      add(u"quatre-vingt " + qs(kUnits[unit]), u"quatre-vingt-" + qs(kUnits[unit]));
    }
    for (const QString &unit : dixUnits) add(u"quatre-vingt dix " + unit, u"quatre-vingt-dix-" + unit);
    add(QStringLiteral("quatre-vingt millions"), QStringLiteral("quatre-vingts millions"));
    l.push_back({QStringLiteral("d' "), QStringLiteral("d'"), true});
    add(QStringLiteral("trois cent millions"), QStringLiteral("trois cents millions"));
    return l;
  }();
  return list;
}

// Whether pattern (lower case) stands at position i, a to z compared without case.
bool matchesAt(QStringView text, qsizetype i, QStringView pattern) {
  if (i < 0 || i + pattern.size() > text.size()) return false;
  for (qsizetype j = 0; j < pattern.size(); ++j) {
    if (lowerAZ(text[i + j].unicode()) != pattern[j].unicode()) return false;
  }
  return true;
}

qsizetype findPattern(QStringView text, QStringView pattern, qsizetype from) {
  for (qsizetype at = from; at + pattern.size() <= text.size(); ++at) {
    if (matchesAt(text, at, pattern)) return at;
  }
  return -1;
}

// Whether pattern, starting at offset (negative: before the segment), can
// stand across an edge of segment. Outside the segment stand number words:
// a space first, then any character but an apostrophe.
bool standsAcross(QStringView segment, QStringView pattern, qsizetype offset, bool wordsBefore,
                  bool wordsAfter) {
  const qsizetype n = segment.size();
  if (offset >= 0 && offset + pattern.size() <= n) return false;  // inside: not across
  if (offset < 0 && !wordsBefore) return false;
  if (offset + pattern.size() > n && !wordsAfter) return false;
  for (qsizetype j = 0; j < pattern.size(); ++j) {
    const qsizetype k = offset + j;
    const char16_t p = pattern[j].unicode();
    if (k < 0 || k > n) {
      if (p == u'\'') return false;
    } else if (k == n) {
      if (p != u' ') return false;
    } else if (lowerAZ(segment[k].unicode()) != p) {
      return false;
    }
  }
  return true;
}

}  // namespace

QString applySpellingFixes(QString text, const std::function<void(const QString &)> &afterEachFix) {
  for (const Fix &fix : fixes()) {
    qsizetype at = findPattern(text, fix.from, 0);
    while (at >= 0) {
      text.replace(at, fix.from.size(), fix.to);
      if (afterEachFix) afterEachFix(text);
      if (fix.firstOnly) break;
      at = findPattern(text, fix.from, at + fix.to.size());
    }
  }
  return text;
}

bool fixCanReachAcross(QStringView segment, bool wordsBefore, bool wordsAfter) {
  for (const Fix &fix : fixes()) {
    const QStringView pattern = fix.from;
    for (qsizetype offset = 1 - pattern.size(); offset < segment.size(); ++offset) {
      if (standsAcross(segment, pattern, offset, wordsBefore, wordsAfter)) return true;
    }
  }
  return false;
}

QString applyLetterCase(QString text, bool capitals) {
  QString &out = text;
  char16_t *p = reinterpret_cast<char16_t *>(out.data());
  const qsizetype n = out.size();
  // Without branches, so that the loops run over many characters at a time.
  if (capitals) {
    for (qsizetype i = 0; i < n; ++i) p[i] = char16_t(p[i] - (char16_t(p[i] - u'a') < 26 ? 32 : 0));
  } else {
    for (qsizetype i = 0; i < n; ++i) p[i] = char16_t(p[i] + (char16_t(p[i] - u'A') < 26 ? 32 : 0));
    if (n > 4) p[4] = upperAZ(p[4]);
  }
  return text;
}
