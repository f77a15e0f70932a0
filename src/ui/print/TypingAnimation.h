#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

class Clock;
class QPlainTextEdit;

// Types a message into a text box one character at a time, on the window's
// own thread. The box is read-only while a message is typed into it: that is
// the mark of a running animation, so a second start on the same box does
// nothing. It ends by itself with a line break, or when the box goes away.
// The pauses between characters are taken from the clock.
class TypingAnimation : public QObject {
  Q_OBJECT
 public:
  // Starts typing message into memo; false when an animation already holds it.
  static bool start(QPlainTextEdit *memo, const QString &message, const Clock &clock);
  // Whether a message is being typed into memo.
  static bool isTyping(const QPlainTextEdit *memo);

  // The pause after the character of rank (from 1): a longer one at random
  // ranks, short after an ASCII letter.
  static int delayAfter(QChar c, int rank, int randomStep);

 private:
  TypingAnimation(QPlainTextEdit *memo, const QString &message, const Clock &clock);
  void typeNext();
  void finish();

  QPointer<QPlainTextEdit> m_memo;
  QString m_message;
  qsizetype m_next = 0;
  int m_start = 0;
  const Clock &m_clock;
};
