#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// The program's text files have CR LF line ends and are Windows-1252 while
// every character fits; a file that needs another character is UTF-8 with a
// BOM from then on. Every reader takes both, and UTF-8 without a BOM.
namespace TextCodec {

// The byte order mark of UTF-8 text.
// untranslated: byte order mark
inline constexpr QByteArrayView Utf8Bom("\xEF\xBB\xBF");

enum class Encoding { Windows1252, Utf8, Utf8WithBom };

struct Decoded {
  QString text;
  Encoding encoding = Encoding::Windows1252;
};

// Decodes file bytes: UTF-8 after a BOM, or without one when the bytes hold
// non-ASCII and are valid UTF-8; Windows-1252 otherwise (a BOM followed by
// bytes that are not UTF-8 included, so that they come back unchanged).
Decoded decodeDetected(const QByteArray &bytes);
// The encoding decodeDetected() finds, without decoding.
Encoding detectEncoding(const QByteArray &bytes);
QString decode(const QByteArray &bytes);

// Whether every character has a byte in Windows-1252.
bool fitsWindows1252(QStringView text);

// Joins lines with CR LF, a final CR LF included, in the file's encoding. A
// Windows-1252 file becomes UTF-8 with a BOM (and *encoding says so) when a
// character does not fit, or when its bytes would read back as UTF-8. Text in
// the encoding it was read in comes back byte for byte.
QByteArray encodeLines(const QStringList &lines, Encoding *encoding);
// Text in an encoding, BOM included for Utf8WithBom; no line ends added.
QByteArray encode(QStringView text, Encoding encoding);

// Encodes to Windows-1252; a character the code page lacks becomes "?".
QByteArray encodeWindows1252(const QString &text);

// Decodes Windows-1252 bytes.
QString decodeWindows1252(QByteArrayView bytes);
// Appends text in Windows-1252 ("?" for what does not fit).
void appendWindows1252(QByteArray &out, QStringView text);

// Splits text into lines on CR LF, LF or a lone CR.
QStringList splitLines(const QString &text);

// Joins lines with CR LF and encodes them to Windows-1252 ("?" for what does
// not fit), a final CR LF included.
QByteArray encodeLines(const QStringList &lines);

// Turns every line break of a text into CR LF.
QString toCrLf(const QString &text);

// A path stored with Windows separators, read with "/".
QString fromStoredPath(const QString &path);

}  // namespace TextCodec
