// The words as they were made before the fixes were built into the words:
// each fix rewriting the finished sentence. Kept as the oracle of the tests.
#include "WordsReference.h"

#include <QStringList>
#include <QStringView>
#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <string_view>
#include <vector>

#include "amount/FrenchWords.h"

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

// One group's tens and units as the words read them ("dix-sept" is ten and seven).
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

void prependTensAndUnits(BackBuffer &s, const GroupDigits &g,
                         const std::array<std::u16string_view, 10> &tens) {
  if (g.u > 0) s.prependWord(kUnits[size_t(g.u)]);
  if (g.withDix) s.prepend(u" dix"sv);
  if (g.t > 1) {
    if (g.withEt) s.prepend(u" et"sv);
    s.prependWord(tens[size_t(g.t)]);
  }
}

void prependHundreds(BackBuffer &s, int h, const GroupDigits &g, int level) {
  if (h <= 0) return;
  // "deux cents", "deux cents millions", but "deux cent mille", "deux cent un"
  const bool endsTheGroup = g.t == 0 && g.u == 0;
  if (h > 1 && endsTheGroup && (s.empty() || level >= 2)) s.prepend(u"s"sv);
  s.prepend(u" cent"sv);
  if (h > 1) s.prependWord(kUnits[size_t(h)]);
}

// Moves to the next group and prepends its power word; false beyond the milliards.
bool prependNextPower(BackBuffer &s, quint64 &a, int &level) {
  ++level;
  if (level >= int(kPowers.size())) return false;  // never reached
  const int d = int(a % 1000);
  if (d > 1 && level > 1) s.prepend(u"s"sv);  // millions, milliards; never "milles"
  if (d > 0) s.prependWord(kPowers[size_t(level)]);
  if (d == 1 && level == 1) a -= 1;  // "mille", never "un mille"
  return true;
}

void wordsOf(BackBuffer &s, qint64 n, bool belgian, bool capitals) {
  if (n == 0) {
    s.prepend(capitals ? u" ZÉRO"sv : u" zéro"sv);
    return;
  }
  const auto &tens = belgian ? kTensBelgian : kTens;
  quint64 a = n < 0 ? 0 - quint64(n) : quint64(n);
  int level = 0;
  while (a != 0) {
    const int u = int(a % 10);
    a /= 10;
    const int t = int(a % 10);
    a /= 10;
    const GroupDigits g = readTensAndUnits(t, u, belgian);
    if (!belgian && s.empty() && g.t == 8 && g.u == 0) s.prepend(u"s"sv);  // quatre-vingts
    prependTensAndUnits(s, g, tens);
    const int h = int(a % 10);
    a /= 10;
    prependHundreds(s, h, g, level);
    if (a > 0 && !prependNextPower(s, a, level)) break;
  }
}

constexpr char16_t lowerAZ(char16_t c) {
  return (c >= u'A' && c <= u'Z') ? char16_t(c + 32) : c;
}
constexpr char16_t upperAZ(char16_t c) {
  return (c >= u'a' && c <= u'z') ? char16_t(c - 32) : c;
}

// Keys of the two characters on each side of a space: a to z in lower case,
// other ASCII as they are, anything else 0 (no pattern holds it).
constexpr std::uint32_t keyChar(char16_t c) {
  c = lowerAZ(c);
  return c < 128 ? c : 0;
}
constexpr std::uint32_t kAnyAfter = 1u << 28;  // a pattern whose space ends it ("d' ")
constexpr std::uint32_t kUsedSlot = 1u << 31;
constexpr std::uint32_t spaceKey(std::uint32_t b2, std::uint32_t b1, std::uint32_t a1, std::uint32_t a2) {
  return (b2 << 21) | (b1 << 14) | (a1 << 7) | a2;
}

// One orthographic fix; every pattern holds a space, with at least two
// characters before it.
struct Fix {
  QString from;
  QString to;
  bool firstOnly = false;
  qsizetype space = 0;  // position of the pattern's first space
  std::uint32_t key = 0;
};

Fix makeFix(const QString &from, const QString &to, bool firstOnly = false) {
  Fix f{from, to, firstOnly};
  const auto at = [&from](qsizetype i) { return i < from.size() ? keyChar(from.at(i).unicode()) : 0u; };
  f.space = from.indexOf(u' ');
  f.key = f.space + 1 < from.size()
              ? spaceKey(at(f.space - 2), at(f.space - 1), at(f.space + 1), at(f.space + 2))
              : kAnyAfter | spaceKey(at(f.space - 2), at(f.space - 1), 0, 0);
  return f;
}

QString qs(std::u16string_view s) {
  return QString(reinterpret_cast<const QChar *>(s.data()), qsizetype(s.size()));
}

constexpr size_t kMaxFixes = 128;
// A set of fixes, by index.
struct FixMask {
  std::array<std::uint64_t, kMaxFixes / 64> words{};
  void set(size_t i) { words[i / 64] |= std::uint64_t(1) << (i % 64); }
  FixMask &setAll() {
    words.fill(~std::uint64_t(0));
    return *this;
  }
  FixMask &operator|=(const FixMask &other) {
    for (size_t w = 0; w < words.size(); ++w) words[w] |= other.words[w];
    return *this;
  }
};

// The fixes in the order they apply, and which of them each key may start.
struct FixSet {
  std::vector<Fix> fixes;
  std::array<std::uint32_t, 256> keys{};  // open addressing; kUsedSlot marks a slot in use
  std::array<FixMask, 256> masks{};

  static size_t slot(std::uint32_t key) { return (key * 2654435761u) >> 24; }
  void index(std::uint32_t key, size_t fix) {
    size_t i = slot(key);
    while (keys[i] != 0 && keys[i] != (key | kUsedSlot)) i = (i + 1) % keys.size();
    keys[i] = key | kUsedSlot;
    masks[i].set(fix);
  }
  const FixMask *find(std::uint32_t key) const {
    for (size_t i = slot(key);; i = (i + 1) % keys.size()) {
      if (keys[i] == (key | kUsedSlot)) return &masks[i];
      if (keys[i] == 0) return nullptr;
    }
  }
};

const FixSet &fixSet() {
  static const FixSet set = [] {
    FixSet s;
    std::vector<Fix> &l = s.fixes;
    const auto add = [&l](const QString &from, const QString &to) { l.push_back(makeFix(from, to)); };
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
    l.push_back(makeFix(QStringLiteral("d' "), QStringLiteral("d'"), true));
    add(QStringLiteral("trois cent millions"), QStringLiteral("trois cents millions"));
    Q_ASSERT(l.size() <= kMaxFixes);
    for (size_t i = 0; i < l.size(); ++i) s.index(l[i].key, i);
    return s;
  }();
  return set;
}

// Whether pattern (lower case) stands at position i, a to z compared without case.
inline bool matchesAt(const QString &text, qsizetype i, const QString &pattern) {
  if (i < 0 || i + pattern.size() > text.size()) return false;
  const char16_t *t = reinterpret_cast<const char16_t *>(text.constData()) + i;
  const char16_t *p = reinterpret_cast<const char16_t *>(pattern.constData());
  for (qsizetype j = 0; j < pattern.size(); ++j) {
    if (lowerAZ(t[j]) != p[j]) return false;
  }
  return true;
}

constexpr std::uint32_t kBeforePart = ~((1u << 14) - 1) & ~kAnyAfter & ~kUsedSlot;

// The spaces of a text with the key around each. A text with very many
// spaces, or a very long one, is not indexed: every fix is then looked for in
// the whole text.
class SpaceIndex {
 public:
  explicit SpaceIndex(const QString &text) {
    m_indexed = text.size() < (1 << 30);
    for (qsizetype i = text.indexOf(u' '); m_indexed && i >= 0; i = text.indexOf(u' ', i + 1)) {
      if (m_count == kMax)
        m_indexed = false;
      else
        m_positions[m_count++] = std::int32_t(i);
    }
    updateKeys(text, 0, text.size());
  }

  // After text[at, at + removed) became text[at, at + inserted).
  void replaced(const QString &text, qsizetype at, qsizetype removed, qsizetype inserted) {
    if (!m_indexed) return;
    // Drop the spaces of the replaced part and move the later ones.
    size_t kept = 0;
    size_t insertAt = m_count;
    for (size_t r = 0; r < m_count; ++r) {
      const qsizetype p = m_positions[r];
      if (p >= at && insertAt == m_count) insertAt = kept;
      if (p >= at && p < at + removed) continue;
      m_positions[kept] = std::int32_t(p < at ? p : p - removed + inserted);
      m_keys[kept] = m_keys[r];
      ++kept;
    }
    if (insertAt > kept) insertAt = kept;
    m_count = kept;
    // Add the spaces of the inserted part.
    for (qsizetype j = at + inserted - 1; j >= at; --j) {
      if (text.at(j) != u' ') continue;
      if (m_count == kMax) {
        m_indexed = false;
        return;
      }
      std::move_backward(m_positions.begin() + qsizetype(insertAt), m_positions.begin() + qsizetype(m_count),
                         m_positions.begin() + qsizetype(m_count) + 1);
      std::move_backward(m_keys.begin() + qsizetype(insertAt), m_keys.begin() + qsizetype(m_count),
                         m_keys.begin() + qsizetype(m_count) + 1);
      m_positions[insertAt] = std::int32_t(j);
      ++m_count;
    }
    updateKeys(text, at - 2, at + inserted + 2);
  }

  // The fixes whose key stands at a space between from and to.
  FixMask candidates(const FixSet &set, qsizetype from, qsizetype to) const {
    FixMask mask;
    if (!m_indexed) return mask.setAll();
    for (size_t i = 0; i < m_count; ++i) {
      if (m_positions[i] < from || m_positions[i] > to) continue;
      if (const FixMask *m = set.find(m_keys[i])) mask |= *m;
      if (const FixMask *m = set.find(kAnyAfter | (m_keys[i] & kBeforePart))) mask |= *m;
    }
    return mask;
  }

  // First position of the fix's pattern from a position on.
  qsizetype find(const QString &text, const Fix &fix, qsizetype from) const {
    if (!m_indexed) {
      for (qsizetype at = from; at + fix.from.size() <= text.size(); ++at) {
        if (matchesAt(text, at, fix.from)) return at;
      }
      return -1;
    }
    const std::uint32_t part = (fix.key & kAnyAfter) ? kBeforePart : ~kUsedSlot;
    const std::uint32_t extra = fix.key & kAnyAfter;
    for (size_t i = 0; i < m_count; ++i) {
      const qsizetype at = m_positions[i] - fix.space;
      if (((m_keys[i] & part) | extra) == fix.key && at >= from && matchesAt(text, at, fix.from)) return at;
    }
    return -1;
  }

 private:
  static constexpr size_t kMax = 64;

  // Keys of the spaces between from and to.
  void updateKeys(const QString &text, qsizetype from, qsizetype to) {
    if (!m_indexed) return;
    const char16_t *p = reinterpret_cast<const char16_t *>(text.constData());
    const qsizetype n = text.size();
    const auto at = [p, n](qsizetype i) { return i >= 0 && i < n ? keyChar(p[i]) : 0u; };
    for (size_t i = 0; i < m_count; ++i) {
      const qsizetype s = m_positions[i];
      if (s >= from && s <= to) m_keys[i] = spaceKey(at(s - 2), at(s - 1), at(s + 1), at(s + 2));
    }
  }

  std::array<std::int32_t, kMax> m_positions;
  std::array<std::uint32_t, kMax> m_keys;
  size_t m_count = 0;
  bool m_indexed = true;
};

// The first fix of the mask from index i on; kMaxFixes when none.
size_t nextFix(const FixMask &mask, size_t i) {
  for (; i < kMaxFixes; i = (i | 63) + 1) {
    const std::uint64_t word = mask.words[i / 64] >> (i % 64);
    if (word != 0) return i + size_t(std::countr_zero(word));
  }
  return kMaxFixes;
}

void appendReferenceWords(QString &out, qint64 n, bool belgian, bool capitals) {
  BackBuffer buffer;
  wordsOf(buffer, n, belgian, capitals);
  const std::u16string_view v = buffer.view();
  out.append(reinterpret_cast<const QChar *>(v.data()), qsizetype(v.size()));
}

qint64 digitsValue(QStringView digits) {
  qint64 v = 0;
  for (const QChar c : digits) v = v * 10 + (c.unicode() - u'0');
  return v;
}

void appendLabel(QString &out, const QString &label) {
  out += u' ';
  out += QStringView(label).left(19);
}

QString rawWords(const QString &text, const AmountOptions &o, bool belgian) {
  QString out;
  out += u"***";
  const qsizetype comma = text.indexOf(u',');
  const QStringView all(text);
  appendReferenceWords(out, digitsValue(comma < 0 ? all : all.left(comma)), belgian, o.capitals);
  const bool millions = text.contains(u"000000");
  if (comma < 0 ? millions && text.endsWith(u"00") : millions) {
    out += u' ';
    out += o.preposition;
  }
  appendLabel(out, unitIsSingular(text) ? o.unit : o.unitPlural);
  if (comma >= 0) {
    out += u" et";
    appendReferenceWords(out, digitsValue(all.mid(comma + 1)), belgian, o.capitals);
    appendLabel(out, hundredthIsSingular(text, o.decimals) ? o.hundredth : o.hundredthPlural);
  }
  out += QChar(kNoBreakSpace);
  out += u"***";
  return out;
}

QString referenceLetterCase(QString text, bool capitals) {
  char16_t *p = reinterpret_cast<char16_t *>(text.data());
  const qsizetype n = text.size();
  if (capitals) {
    for (qsizetype i = 0; i < n; ++i) p[i] = upperAZ(p[i]);
  } else {
    for (qsizetype i = 0; i < n; ++i) p[i] = lowerAZ(p[i]);
    if (n > 4) p[4] = upperAZ(p[4]);
  }
  return text;
}

}  // namespace

QString applySpellingFixesReference(QString text) {
  const FixSet &set = fixSet();
  SpaceIndex spaces(text);
  // A fix can only apply where its key stands; a replacement can bring new
  // keys only around itself.
  FixMask mask = spaces.candidates(set, 0, text.size());
  for (size_t i = nextFix(mask, 0); i < set.fixes.size(); i = nextFix(mask, i + 1)) {
    const Fix &fix = set.fixes[i];
    qsizetype at = spaces.find(text, fix, 0);
    while (at >= 0) {
      text.replace(at, fix.from.size(), fix.to);
      spaces.replaced(text, at, fix.from.size(), fix.to.size());
      mask |= spaces.candidates(set, at - 3, at + fix.to.size() + 3);
      if (fix.firstOnly) break;
      at = spaces.find(text, fix, at + fix.to.size());
    }
  }
  return text;
}

QString amountInWordsReference(const QString &amountText, const AmountOptions &options) {
  QString words = rawWords(amountText, options, options.belgian);
  if (!options.belgian) words = applySpellingFixesReference(std::move(words));
  return referenceLetterCase(std::move(words), options.capitals);
}
