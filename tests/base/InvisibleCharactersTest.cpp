/*
 * Tests InvisibleCharacters over a table of texts. firstIn returns the first code point that
 * changes how a text looks or reads without showing, and escaped rewrites such code points as
 * escapes. refusalOf and codeOf build the refusal that names a field and the code point.
 */
#include <gtest/gtest.h>

#include "base/InvisibleCharacters.h"

namespace {

// One table row. name labels the trace, first is the expected firstIn result (nullopt when nothing
// is invisible), and escaped is the expected escaped text in UTF-8.
struct Case {
  const char *name;
  QString text;
  std::optional<char32_t> first;
  const char *escaped;
};

// QChar::fromUcs4 yields two UTF-16 units for code points beyond the BMP, so cases such as U+1F600
// and U+E0041 test surrogate pairs rather than single QChar values.
QString withCode(const char *before, char32_t c, const char *after) {
  return QString::fromUtf8(before) + QStringView(QChar::fromUcs4(c)) + QString::fromUtf8(after);
}

}  // namespace

// Every character that changes the look or order of a text unseen is found,
// beyond the BMP too; visible letters, accents, emoji and spaces are not.
TEST(InvisibleCharacters, FindsAndEscapesWhatDoesNotShow) {
  const Case cases[] = {
      {"plain French", QStringLiteral("Éloïse Dupont-Lefèvre, 12 €"), std::nullopt,
       "Éloïse Dupont-Lefèvre, 12 €"},
      {"no-break space and tab", QStringLiteral("a\u00A0b\tc"), std::nullopt, "a\u00A0b\tc"},
      {"emoji beyond the BMP", withCode("ok ", 0x1F600, ""), std::nullopt, "ok \U0001F600"},
      {"right-to-left override", withCode("Jean", 0x202E, "evil"), 0x202E, "Jean\\u202eevil"},
      {"left-to-right embedding", withCode("", 0x202A, "x"), 0x202A, "\\u202ax"},
      {"first strong isolate", withCode("a", 0x2068, "b"), 0x2068, "a\\u2068b"},
      {"right-to-left mark", withCode("a", 0x200F, ""), 0x200F, "a\\u200f"},
      {"zero-width space", withCode("Du", 0x200B, "pont"), 0x200B, "Du\\u200bpont"},
      {"zero-width joiner", withCode("a", 0x200D, "b"), 0x200D, "a\\u200db"},
      {"word joiner", withCode("a", 0x2060, "b"), 0x2060, "a\\u2060b"},
      {"byte order mark", withCode("", 0xFEFF, "Paris"), 0xFEFF, "\\ufeffParis"},
      {"soft hyphen", withCode("Pa", 0x00AD, "ris"), 0x00AD, "Pa\\u00adris"},
      {"line separator", withCode("a", 0x2028, "b"), 0x2028, "a\\u2028b"},
      {"Hangul filler", withCode("a", 0x3164, "b"), 0x3164, "a\\u3164b"},
      {"combining grapheme joiner", withCode("a", 0x034F, "b"), 0x034F, "a\\u034fb"},
      {"tag character", withCode("a", 0xE0041, "b"), 0xE0041, "a\\U000e0041b"},
  };
  // SCOPED_TRACE puts the case name on any failure inside the loop, so a failing row is named.
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(InvisibleCharacters::firstIn(c.text), c.first);
    EXPECT_EQ(InvisibleCharacters::escaped(c.text), QString::fromUtf8(c.escaped));
  }
}

TEST(InvisibleCharacters, TheRefusalNamesTheFieldAndTheCharacter) {
  const QString text = withCode("Jean", 0x202E, "evil");
  EXPECT_EQ(InvisibleCharacters::refusalOf(text, QStringLiteral("le bénéficiaire")),
            QStringLiteral("le bénéficiaire contient un caractère invisible (U+202E), refusé."));
  // The third argument capitalises the first letter of the field name, for a message that opens a
  // sentence.
  EXPECT_EQ(InvisibleCharacters::refusalOf(text, QStringLiteral("le bénéficiaire"), true),
            QStringLiteral("Le bénéficiaire contient un caractère invisible (U+202E), refusé."));
  // A text with nothing invisible gives an empty refusal.
  EXPECT_TRUE(InvisibleCharacters::refusalOf(QStringLiteral("Jean"), QStringLiteral("le lieu")).isEmpty());
  EXPECT_EQ(InvisibleCharacters::codeOf(0xE0041), QStringLiteral("U+E0041"));
}
