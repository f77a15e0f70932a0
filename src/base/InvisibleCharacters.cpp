#include "base/InvisibleCharacters.h"

#include <QChar>
#include <QCoreApplication>

namespace InvisibleCharacters {

namespace {

// The character at i, a surrogate pair taken whole; length says how many code units.
char32_t characterAt(QStringView text, qsizetype i, qsizetype *length) {
  *length = 1;
  if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
    *length = 2;
    return QChar::surrogateToUcs4(text[i], text[i + 1]);
  }
  return text[i].unicode();
}

}  // namespace

bool isInvisible(char32_t c) {
  switch (QChar::category(c)) {
    case QChar::Other_Format:         // bidi marks and controls, zero widths, BOM, tags...
    case QChar::Separator_Line:       // U+2028
    case QChar::Separator_Paragraph:  // U+2029
      return true;
    default:
      break;
  }
  switch (c) {
    case 0x034F:  // combining grapheme joiner
    case 0x115F:  // Hangul choseong filler
    case 0x1160:  // Hangul jungseong filler
    case 0x17B4:  // Khmer vowel inherent aq
    case 0x17B5:  // Khmer vowel inherent aa
    case 0x180E:  // Mongolian vowel separator
    case 0x3164:  // Hangul filler
    case 0xFFA0:  // halfwidth Hangul filler
      return true;
    default:
      return false;
  }
}

std::optional<char32_t> firstIn(QStringView text) {
  qsizetype length = 1;
  for (qsizetype i = 0; i < text.size(); i += length) {
    const char32_t c = characterAt(text, i, &length);
    if (isInvisible(c)) return c;
  }
  return std::nullopt;
}

QString codeOf(char32_t c) {
  return QStringLiteral("U+%1").arg(uint(c), 4, 16, QLatin1Char('0')).toUpper();
}

QString refusal(const QString &what, char32_t c, bool capitalised) {
  QString text =
      QCoreApplication::translate("InvisibleCharacters", "%1 contient un caractère invisible (%2), refusé.")
          .arg(what, codeOf(c));
  if (capitalised && !text.isEmpty()) text[0] = text[0].toUpper();
  return text;
}

QString refusalOf(QStringView text, const QString &what, bool capitalised) {
  const std::optional<char32_t> c = firstIn(text);
  return c ? refusal(what, *c, capitalised) : QString();
}

QString escaped(QStringView text) {
  QString out;
  out.reserve(text.size());
  qsizetype length = 1;
  for (qsizetype i = 0; i < text.size(); i += length) {
    const char32_t c = characterAt(text, i, &length);
    if (!isInvisible(c)) {
      out += text.mid(i, length);
    } else if (c > 0xFFFF) {
      out += QStringLiteral("\\U%1").arg(uint(c), 8, 16, QLatin1Char('0'));
    } else {
      out += QStringLiteral("\\u%1").arg(uint(c), 4, 16, QLatin1Char('0'));
    }
  }
  return out;
}

}  // namespace InvisibleCharacters
