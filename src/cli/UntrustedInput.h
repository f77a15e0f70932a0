#pragma once

#include <QString>
#include <QTextStream>
#include <optional>

// What the command line takes from its arguments and its standard input is
// shown back only tamed: a control character could drive the terminal, and
// a huge line fill the memory and the screen.

// Input as a message quotes it: control characters as \xNN, invisible ones
// (InvisibleCharacters) as \u202e, then cut to
// kMaxEchoedLength characters followed by "…".
QString echoedInput(const QString &input);
inline constexpr qsizetype kMaxEchoedLength = 80;

// The refusals of an option read from the arguments, alike for every command;
// an unknown one is echoed.
QString unknownOptionRefusal(const QString &option);
QString repeatedOptionRefusal(const QString &option);
QString missingValueRefusal(const QString &option);

// A whole message with its control characters as \xNN and its invisible ones
// as \u202e; line breaks stay.
QString withControlsEscaped(const QString &text);
// The same with Windows line ends made plain: one line per line on the terminal.
QString terminalLines(const QString &text);

// The first control character of a text.
std::optional<QChar> firstControlCharacter(const QString &text);

// The lines of a stream, read a bounded piece at a time: a line longer than
// kMaxLineLength characters is passed over to its end, never held whole.
class BoundedLines {
 public:
  static constexpr qsizetype kMaxLineLength = 1024;
  enum class Next { Line, TooLong, End };

  explicit BoundedLines(QTextStream &in) : m_in(in) {}
  // The next line without its end-of-line characters; empty when too long.
  Next next(QString *line);
  // The number of the line last returned, from 1.
  int lineNumber() const { return m_lineNumber; }

 private:
  QTextStream &m_in;
  int m_lineNumber = 0;
};
