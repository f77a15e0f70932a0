#include "amount/FrenchWords.h"

#include <QStringList>
#include <QStringView>
#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

namespace {

using namespace std::string_view_literals;

constexpr std::array<std::u16string_view, 17> kUnits = {
    u""sv,     u"un"sv,  u"deux"sv, u"trois"sv, u"quatre"sv, u"cinq"sv,     u"six"sv,    u"sept"sv, u"huit"sv,
    u"neuf"sv, u"dix"sv, u"onze"sv, u"douze"sv, u"treize"sv, u"quatorze"sv, u"quinze"sv, u"seize"sv};
constexpr std::array<std::u16string_view, 10> kTens = {
    u""sv,          u""sv,         u"vingt"sv, u"trente"sv,       u"quarante"sv,
    u"cinquante"sv, u"soixante"sv, u""sv,      u"quatre-vingt"sv, u""sv};
constexpr std::array<std::u16string_view, 10> kTensBelgian = {
    u""sv,          u""sv,         u"vingt"sv,    u"trente"sv,   u"quarante"sv,
    u"cinquante"sv, u"soixante"sv, u"septante"sv, u"huitante"sv, u"nonante"sv};
constexpr std::array<std::u16string_view, 4> kPowers = {u"cent"sv, u"mille"sv, u"million"sv, u"milliard"sv};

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

void wordsOf(BackBuffer &s, qint64 n, bool belgian, bool capitals, Spelling spelling) {
  if (n == 0) {
    s.prepend(capitals ? u" ZÉRO"sv : u" zéro"sv);
    return;
  }
  const auto &tens = belgian ? kTensBelgian : kTens;
  const bool fixed = spelling == Spelling::Fixed;
  quint64 a = n < 0 ? 0 - quint64(n) : quint64(n);
  int level = 0;
  while (a != 0) {
    int u = int(a % 10);
    a /= 10;
    int t = int(a % 10);
    a /= 10;
    if (t == 1 || (!belgian && (t == 7 || t == 9))) {
      t -= 1;
      u += 10;
    }
    // T = [" " tens[t] [" et"]] [" dix"] [" " units[u]], prepended as a whole.
    const bool withEt = t > 1 && t < 8 && (u == 1 || u == 11);
    const bool withDix = u > 16;
    if (withDix) u -= 10;
    // "quatre-vingts", and "quatre-vingts millions" once fixed
    if (!belgian && t == 8 && u == 0 && (s.empty() || (fixed && level == 2))) s.prepend(u"s"sv);
    if (u > 0) {
      s.prepend(kUnits[size_t(u)]);
      // "dix-sept", "vingt-deux", "soixante-dix-sept", "quatre-vingt-un"
      s.prepend(fixed && (withDix || (t > 1 && !withEt)) ? u"-"sv : u" "sv);
    }
    if (withDix) s.prepend(fixed && t > 1 ? u"-dix"sv : u" dix"sv);
    if (t > 1) {
      if (withEt) s.prepend(u" et"sv);
      s.prependWord(tens[size_t(t)]);
    }
    const int h = int(a % 10);
    a /= 10;
    if (h > 0) {
      // "deux cents", "deux cents millions", but "deux cent mille", "deux cent un"
      const bool endsTheGroup = t == 0 && u == 0;
      if (h > 1 && endsTheGroup && (s.empty() || level >= 2)) s.prepend(u"s"sv);
      s.prepend(u" cent"sv);
      if (h > 1) s.prependWord(kUnits[size_t(h)]);
    }
    if (a > 0) {
      ++level;
      if (level >= int(kPowers.size())) break;  // beyond the milliards: never reached
      const int d = int(a % 1000);
      if (d > 1 && level > 1) s.prepend(u"s"sv);  // millions, milliards; never "milles"
      if (d > 0) s.prependWord(kPowers[size_t(level)]);
      if (d == 1 && level == 1) a -= 1;  // "mille", never "un mille"
    }
  }
}

}  // namespace

void appendWordsOf(QString &out, qint64 n, bool belgian, bool capitals, Spelling spelling) {
  BackBuffer buffer;
  wordsOf(buffer, n, belgian, capitals, spelling);
  const std::u16string_view v = buffer.view();
  out.append(reinterpret_cast<const QChar *>(v.data()), qsizetype(v.size()));
}

void appendUpperCaseWordsOf(QString &out, qint64 n, bool belgian, Spelling spelling) {
  BackBuffer buffer;
  wordsOf(buffer, n, belgian, true, spelling);
  const std::u16string_view v = buffer.view();
  const qsizetype at = out.size();
  out.resize(at + qsizetype(v.size()));
  char16_t *p = reinterpret_cast<char16_t *>(out.data()) + at;
  for (const char16_t c : v) *p++ = upperAZ(c);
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
  return amountText.contains(mode == DecimalMode::Three ? u",001" : u",01");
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
