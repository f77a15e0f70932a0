/*
 * Converts between file bytes and text for the program's settings files, choosing Windows-1252 or
 * UTF-8 for each file. Reading goes through detectEncoding(), and decodeDetected() follows its
 * choice. Writing goes through encode(), and the encodeLines() that takes an encoding pointer
 * decides whether a Windows-1252 file must switch to UTF-8 with a BOM. byteOf() and kHighTable are
 * the one mapping that both directions share, so a character encodes only to the byte it decodes
 * from. splitLines() and the encodeLines() without an encoding handle line ends apart from that
 * choice.
 */
#include "settings/TextCodec.h"

#include <QStringList>
#include <array>

namespace {

// Windows-1252 characters 0x80 to 0x9F; 0 marks the five undefined bytes,
// which decode to the C1 control of the same value as Windows does.
constexpr std::array<char16_t, 32> kHighTable = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// The byte of a character, or -1 when Windows-1252 has none. A C1 control
// has the byte of its value only where that byte is undefined.
int byteOf(char16_t c) {
  // Below 0x80, and from 0xA0 to 0xFF, the byte equals the character's value; only the 32 bytes in
  // between need the table.
  if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return c;
  for (size_t i = 0; i < kHighTable.size(); ++i) {
    if (kHighTable[i] == c) return int(0x80 + i);
  }
  // Reached only by a character absent from the table. A C1 control whose byte the table marks 0
  // maps to itself, matching decodeWindows1252(), while one whose byte is defined gets -1.
  if (c >= 0x80 && c < 0xA0 && kHighTable[c - 0x80] == 0) return c;
  return -1;
}

char encodeChar(char16_t c) {
  const int b = byteOf(c);
  // A character without a byte becomes '?', one byte per character, so the output length equals
  // the text length.
  return b < 0 ? '?' : static_cast<char>(b);
}

bool isAscii(const QByteArray &bytes) {
  for (const char b : bytes) {
    if (static_cast<unsigned char>(b) >= 0x80) return false;
  }
  return true;
}

const QByteArray kBom = TextCodec::Utf8Bom.toByteArray();

bool isValidUtf8(QByteArrayView bytes) {
  return bytes.isValidUtf8();
}

}  // namespace

namespace TextCodec {

QString decodeWindows1252(QByteArrayView bytes) {
  // Built on the first call: every byte starts as itself, then the defined high entries overwrite
  // their slots, so the undefined ones stay C1 controls.
  static const std::array<char16_t, 256> kTable = [] {
    std::array<char16_t, 256> table{};
    for (size_t b = 0; b < table.size(); ++b) table[b] = static_cast<char16_t>(b);
    for (size_t i = 0; i < kHighTable.size(); ++i) {
      if (kHighTable[i] != 0) table[0x80 + i] = kHighTable[i];
    }
    return table;
  }();
  // There is one UTF-16 unit per byte, so the string is sized up front and filled in place.
  QString out(bytes.size(), Qt::Uninitialized);
  char16_t *to = reinterpret_cast<char16_t *>(out.data());
  for (const char byte : bytes) *to++ = kTable[static_cast<unsigned char>(byte)];
  return out;
}

void appendWindows1252(QByteArray &out, QStringView text) {
  const qsizetype at = out.size();
  // Grows by exactly one byte per UTF-16 unit; a surrogate pair has no byte and gives two '?'.
  out.resize(at + text.size());
  char *to = out.data() + at;
  for (const QChar c : text) {
    const char16_t u = c.unicode();
    *to++ = u < 0x80 ? static_cast<char>(u) : encodeChar(u);
  }
}

Encoding detectEncoding(const QByteArray &bytes) {
  // A BOM followed by invalid UTF-8 is read as Windows-1252 with the BOM bytes included, so such a
  // file decodes and re-encodes unchanged.
  if (bytes.startsWith(kBom))
    return isValidUtf8(QByteArrayView(bytes).sliced(kBom.size())) ? Encoding::Utf8WithBom
                                                                  : Encoding::Windows1252;
  // Pure ASCII reads the same either way and is reported as Windows-1252, so a file without a BOM
  // keeps that encoding until a non-ASCII character is written.
  if (isAscii(bytes)) return Encoding::Windows1252;
  return isValidUtf8(bytes) ? Encoding::Utf8 : Encoding::Windows1252;
}

Decoded decodeDetected(const QByteArray &bytes) {
  switch (const Encoding encoding = detectEncoding(bytes)) {
    case Encoding::Utf8WithBom:
      return {QString::fromUtf8(QByteArrayView(bytes).sliced(kBom.size())), encoding};
    case Encoding::Utf8:
      return {QString::fromUtf8(bytes), encoding};
    case Encoding::Windows1252:
      break;
  }
  // ASCII bytes decode the same as Latin-1, so the table lookup is skipped.
  if (isAscii(bytes)) return {QString::fromLatin1(bytes), Encoding::Windows1252};
  return {decodeWindows1252(bytes), Encoding::Windows1252};
}

QString decode(const QByteArray &bytes) {
  return decodeDetected(bytes).text;
}

bool fitsWindows1252(QStringView text) {
  for (const QChar c : text) {
    if (byteOf(c.unicode()) < 0) return false;
  }
  return true;
}

QByteArray encode(QStringView text, Encoding encoding) {
  switch (encoding) {
    case Encoding::Utf8:
      return text.toUtf8();
    case Encoding::Utf8WithBom:
      return kBom + text.toUtf8();
    case Encoding::Windows1252:
      break;
  }
  QByteArray out;
  appendWindows1252(out, text);
  return out;
}

QByteArray encodeLines(const QStringList &lines, Encoding *encoding) {
  // Every line ends in CR LF, the last one included; an empty list gives empty text and empty
  // bytes. The encoding pointer must not be null, since it is read and may be rewritten.
  const QString text =
      lines.isEmpty() ? QString() : lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
  if (*encoding == Encoding::Windows1252) {
    if (fitsWindows1252(text)) {
      QByteArray bytes = encode(text, Encoding::Windows1252);
      // Even when every character fits, the bytes must read back as Windows-1252. The text "Ã©"
      // gives, in Windows-1252, the two bytes that UTF-8 uses for "é", so a plain read would
      // change it; such text is written as UTF-8 with a BOM instead.
      if (decodeDetected(bytes).encoding == Encoding::Windows1252) return bytes;
    }
    *encoding = Encoding::Utf8WithBom;
  }
  return encode(text, *encoding);
}

QByteArray encodeWindows1252(const QString &text) {
  return encode(text, Encoding::Windows1252);
}

QStringList splitLines(const QString &text) {
  QStringList lines;
  qsizetype start = 0;
  const qsizetype n = text.size();
  for (qsizetype i = 0; i < n; ++i) {
    const QChar c = text.at(i);
    if (c == u'\r' || c == u'\n') {
      lines.append(text.mid(start, i - start));
      // A CR directly followed by LF is one break, so "a\r\nb" gives "a" and "b", while "a\r\rb"
      // gives "a", "" and "b".
      if (c == u'\r' && i + 1 < n && text.at(i + 1) == u'\n') ++i;
      start = i + 1;
    }
  }
  // Text after the last break becomes a final line. A trailing break adds no empty line, so "a\n"
  // and "a" both give one line, and empty text gives an empty list.
  if (start < n) lines.append(text.mid(start));
  return lines;
}

QByteArray encodeLines(const QStringList &lines) {
  QByteArray out;
  for (const QString &line : lines) {
    out.append(encodeWindows1252(line));
    out.append("\r\n");
  }
  return out;
}

QString toCrLf(const QString &text) {
  // "a\nb\rc" becomes "a\r\nb\r\nc"; the join puts CR LF only between lines.
  return splitLines(text).join(QStringLiteral("\r\n"));
}

QString fromStoredPath(const QString &path) {
  QString out = path;
  out.replace(u'\\', u'/');
  return out;
}

}  // namespace TextCodec
