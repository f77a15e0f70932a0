#pragma once

#include <QByteArray>
#include <QString>

// Every file the program writes is Windows-1252 with CR LF line ends; files it
// reads are Windows-1252, or UTF-8 when the bytes are valid UTF-8.
namespace TextCodec {

// Decodes file bytes: UTF-8 (with or without BOM) when valid, else Windows-1252.
QString decode(const QByteArray &bytes);

// Encodes to Windows-1252; a character the code page lacks becomes "?".
QByteArray encodeWindows1252(const QString &text);

// Decodes Windows-1252 bytes.
QString decodeWindows1252(const QByteArray &bytes);

// Splits text into lines on CR LF, LF or a lone CR.
QStringList splitLines(const QString &text);

// Joins lines with CR LF and encodes them to Windows-1252, a final CR LF included.
QByteArray encodeLines(const QStringList &lines);

// Turns every line break of a text into CR LF.
QString toCrLf(const QString &text);

// A path stored with Windows separators, read with "/".
QString fromStoredPath(const QString &path);

}  // namespace TextCodec
