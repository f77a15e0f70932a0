/*
 * Tames text before it reaches the terminal: a control character becomes \xNN and the rest passes
 * through InvisibleCharacters::escaped. echoedInput also bounds the length of a quoted input, and
 * terminalLines first folds CRLF to LF. BoundedLines reads a stream without ever holding a long
 * line whole, and the refusal helpers build the shared option messages.
 */
#include "cli/UntrustedInput.h"

#include <QCoreApplication>

#include "base/InvisibleCharacters.h"

namespace {

bool isControl(QChar c) {
  return c.category() == QChar::Other_Control;
}

QString escaped(QChar c) {
  // At least two lowercase hex digits, zero padded: ESC, code 0x1b, gives "\x1b".
  return QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'));
}

}  // namespace

QString echoedInput(const QString &input) {
  QString shown;
  for (qsizetype i = 0; i < input.size(); ++i) {
    const QChar c = input.at(i);
    // A surrogate pair is one character: never cut between its halves.
    const qsizetype length = c.isHighSurrogate() && i + 1 < input.size() ? 2 : 1;
    const QString piece = isControl(c) ? escaped(c) : InvisibleCharacters::escaped(input.mid(i, length));
    // The piece that would pass kMaxEchoedLength is dropped whole. The result therefore holds at
    // most 80 characters plus the ellipsis, and never a cut escape or half a surrogate pair.
    if (shown.size() + piece.size() > kMaxEchoedLength) return shown + QStringLiteral("…");
    shown += piece;
    i += length - 1;
  }
  return shown;
}

QString withControlsEscaped(const QString &text) {
  QString out;
  out.reserve(text.size());
  for (const QChar c : text) {
    // Line feeds stay so a multi-line message keeps its lines; every other control character, \r
    // included, is escaped.
    if (isControl(c) && c != u'\n') {
      out += escaped(c);
    } else {
      out += c;
    }
  }
  return InvisibleCharacters::escaped(out);
}

QString terminalLines(const QString &text) {
  // Without the fold, the \r of each CRLF would show as \x0d at the end of every line.
  return withControlsEscaped(QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
}

std::optional<QChar> firstControlCharacter(const QString &text) {
  for (const QChar c : text) {
    if (isControl(c)) return c;
  }
  return std::nullopt;
}

BoundedLines::Next BoundedLines::next(QString *line) {
  // One character more than allowed tells a line that is too long; the
  // stream keeps the rest of it, read and dropped piece by piece.
  if (!m_in.readLineInto(line, kMaxLineLength + 1)) return Next::End;
  ++m_lineNumber;
  // The long line still counts once in m_lineNumber, so the caller's message can name it.
  if (line->size() <= kMaxLineLength) return Next::Line;
  line->clear();
  QString rest;
  while (m_in.readLineInto(&rest, kMaxLineLength + 1) && rest.size() > kMaxLineLength) {
  }
  return Next::TooLong;
}

QString unknownOptionRefusal(const QString &option) {
  return QCoreApplication::translate("UntrustedInput", "option inconnue « %1 ».").arg(echoedInput(option));
}

QString repeatedOptionRefusal(const QString &option) {
  return QCoreApplication::translate("UntrustedInput", "l'option %1 est donnée deux fois.").arg(option);
}

QString missingValueRefusal(const QString &option) {
  return QCoreApplication::translate("UntrustedInput", "l'option %1 attend une valeur.").arg(option);
}
