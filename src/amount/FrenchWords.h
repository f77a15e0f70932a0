#pragma once

#include <QString>
#include <QStringView>
#include <array>
#include <cstring>
#include <functional>

#include "amount/AmountOptions.h"

// French words of whole numbers, the currency labels and the finishing of the
// words text (hyphens, plurals, letter case).

// Words of n, each word preceded by one space (" vingt et un"). The sign is
// ignored. numberWords counts seventy and ninety as soixante-dix and
// quatre-vingt-dix; belgianNumberWords is the Belgian/Swiss variant (septante,
// huitante, nonante). Zero is " zéro", or " ZÉRO" when capitals are on.
QString numberWords(qint32 n, bool capitals);
QString belgianNumberWords(qint32 n, bool capitals);
// Raw: each word after one space, as numberWords gives them. Fixed: with the
// spelling fixes of the standard variant made ("vingt-deux", "quatre-vingts
// millions"), as applySpellingFixes would leave them; numbers up to 999 999 999.
enum class Spelling { Raw, Fixed };
// Appends the words of n, as numberWords (or belgianNumberWords when belgian) gives them.
// Numbers up to 999 999 999 999.
void appendWordsOf(QString &out, qint64 n, bool belgian, bool capitals, Spelling spelling = Spelling::Raw);
// The same words, a to z upper-cased, as applyLetterCase with capitals on leaves them.
void appendUpperCaseWordsOf(QString &out, qint64 n, bool belgian, Spelling spelling);

// A words text of bounded length put together on the stack and made a
// QString once whole, rather than grown piece by piece.
class WordsBuffer {
 public:
  static constexpr qsizetype kCapacity = 512;

  // Appends text; false, and nothing appended, when it would pass the capacity.
  bool append(QStringView text) {
    if (text.size() > kCapacity - m_size) return false;
    std::memcpy(m_data.data() + m_size, text.utf16(), size_t(text.size()) * sizeof(char16_t));
    m_size += text.size();
    return true;
  }
  qsizetype size() const { return m_size; }
  char16_t &operator[](qsizetype i) { return m_data[size_t(i)]; }
  QString toString() const { return QString(reinterpret_cast<const QChar *>(m_data.data()), m_size); }

 private:
  std::array<char16_t, kCapacity> m_data;
  qsizetype m_size = 0;
};
// appendWordsOf and appendUpperCaseWordsOf into a buffer; false when the words do not fit.
[[nodiscard]] bool appendWordsOf(WordsBuffer &out, qint64 n, bool belgian, bool capitals, Spelling spelling);
[[nodiscard]] bool appendUpperCaseWordsOf(WordsBuffer &out, qint64 n, bool belgian, Spelling spelling);

// Whether an amount text takes the singular unit: it begins with "0", or it
// is "1" or begins with "1,".
bool unitIsSingular(QStringView amountText);
// Whether it takes the singular hundredth: it holds ",01" (",001" in the
// three-decimal mode).
bool hundredthIsSingular(QStringView amountText, DecimalMode mode);

// Unit label for an amount text: one space then the singular or plural unit,
// cut to 20 characters in all.
QString unitLabel(const QString &amountText, const AmountOptions &options);
// Hundredth label: singular when the decimals are "01" ("001" in the
// three-decimal mode), plural otherwise.
QString hundredthLabel(const QString &amountText, const AmountOptions &options);

// Hyphens and plurals of the standard variant, each fix replacing every
// occurrence without regard to letter case, the replacement in lower case.
// afterEachFix, when given, sees the text after each replacement.
QString applySpellingFixes(QString text, const std::function<void(const QString &)> &afterEachFix = {});

// Whether a fix could stand partly in segment and partly in the number words
// before it (wordsBefore) or after it (wordsAfter), whatever those words are.
// Number words begin with a space and hold no apostrophe.
bool fixCanReachAcross(QStringView segment, bool wordsBefore, bool wordsAfter);

// Letter case of a words text: capitals on upper-cases a to z; capitals off
// lower-cases a to z and upper-cases the fifth character (the first letter
// after "*** "). Other letters keep their case.
QString applyLetterCase(QString text, bool capitals);

// A to Z made lower case, a to z upper case; other characters kept.
constexpr char16_t lowerAZ(char16_t c) {
  return (c >= u'A' && c <= u'Z') ? char16_t(c + 32) : c;
}
constexpr char16_t upperAZ(char16_t c) {
  return (c >= u'a' && c <= u'z') ? char16_t(c - 32) : c;
}

// The no-break space that ends the words, before the closing stars.
inline constexpr char16_t kNoBreakSpace = 0x00A0;
