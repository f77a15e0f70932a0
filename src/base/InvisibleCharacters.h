#pragma once

#include <QString>
#include <QStringView>
#include <optional>

// Characters that change how a text shows or reads without being seen:
// direction marks, embeddings, overrides and isolates, zero-width spaces
// and joiners, the byte order mark, soft hyphens and every other format
// character (Unicode category Cf), the line and paragraph separators, and the
// blank fillers that draw nothing. A text that prints or is journalled holds
// none of them: what prints is what the screen showed.
namespace InvisibleCharacters {

bool isInvisible(char32_t c);

// The first invisible character of a text, whole when beyond the BMP.
std::optional<char32_t> firstIn(QStringView text);

// "U+202E"
QString codeOf(char32_t c);

// "<what> contient un caractère invisible (U+202E), refusé." with what as
// given ("le bénéficiaire"); the sentence starts with a capital when asked.
QString refusal(const QString &what, char32_t c, bool capitalised = false);

// The refusal of the first invisible character of text, or empty when it has none.
QString refusalOf(QStringView text, const QString &what, bool capitalised = false);

// The text with each invisible character written as \u202e (\U000e0041
// beyond the BMP), as an echo shows it.
QString escaped(QStringView text);

}  // namespace InvisibleCharacters
