/*
 * Types a message into a text box through a QObject child of that box. start treats a read-only
 * box as busy, and isTyping looks for the child. start appends a blank and parks the cursor before
 * it. Each typeNext inserts one character ahead of that blank and schedules the next through the
 * clock. finish replaces the blank with a line break, frees the box and detaches itself.
 */
#include "ui/print/TypingAnimation.h"

#include <QPlainTextEdit>
#include <QRandomGenerator>
#include <QTextCursor>

#include "base/Clock.h"
#include "ui/widgets/DrawnAccessible.h"

namespace {
// Assistive technology learns when the typing starts and ends.
void tellBusyChanged(QPlainTextEdit *memo) {
  QAccessible::State changed;
  changed.busy = true;
  changed.animated = true;
  tellStateChanged(memo, changed);
}
}  // namespace

bool TypingAnimation::start(QPlainTextEdit *memo, const QString &message, const Clock &clock) {
  // A read-only box is taken as already typing, so a second start returns false.
  if (memo == nullptr || memo->isReadOnly()) return false;
  memo->setReadOnly(true);
  QTextCursor cursor = memo->textCursor();
  cursor.movePosition(QTextCursor::End);
  cursor.insertText(QStringLiteral(" "));
  cursor.movePosition(QTextCursor::PreviousCharacter);
  memo->setTextCursor(cursor);
  new TypingAnimation(memo, message, clock);  // a child of the box: it goes with it
  tellBusyChanged(memo);
  return true;
}

bool TypingAnimation::isTyping(const QPlainTextEdit *memo) {
  return memo->findChild<TypingAnimation *>(QString(), Qt::FindDirectChildrenOnly) != nullptr;
}

int TypingAnimation::delayAfter(QChar c, int rank, int randomStep) {
  // randomStep 0 to 7 gives a divisor of 3 to 10. With step 0, rank 6 pauses 200; rank 7 pauses 50
  // after 'a' and 200 after '7'.
  if (rank % (randomStep + 3) == 0) return 200;
  const char16_t u = c.unicode();
  const bool asciiLetter = (u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z');
  return asciiLetter ? 50 : 200;
}

TypingAnimation::TypingAnimation(QPlainTextEdit *memo, const QString &message, const Clock &clock)
    : QObject(memo),
      m_memo(memo),
      m_message(message),
      m_start(memo->textCursor().position()),
      m_clock(clock) {
  m_clock.runAfter(0, this, [this] { typeNext(); });
}

void TypingAnimation::typeNext() {
  if (!m_memo) return;
  if (m_next >= m_message.size()) {
    finish();
    return;
  }
  const QChar c = m_message.at(m_next);
  QTextCursor cursor = m_memo->textCursor();
  const int length = m_memo->document()->characterCount() - 1;
  // Clamped to the text's end, since characterCount also counts the final paragraph separator.
  cursor.setPosition(qMin(m_start + int(m_next), length));
  cursor.insertText(QString(c));
  m_memo->setTextCursor(cursor);
  ++m_next;
  m_clock.runAfter(delayAfter(c, int(m_next), int(QRandomGenerator::global()->bounded(8))), this,
                   [this] { typeNext(); });
}

// The blank put at the start becomes the line break, and the box is free again.
void TypingAnimation::finish() {
  QTextCursor cursor = m_memo->textCursor();
  cursor.movePosition(QTextCursor::NextCharacter, QTextCursor::KeepAnchor);
  cursor.insertText(QStringLiteral("\n"));
  m_memo->setReadOnly(false);
  // Detaching first makes isTyping false at once, before deleteLater runs.
  setParent(nullptr);  // no longer typing from here on
  deleteLater();
  tellBusyChanged(m_memo);
  tellValueChanged(m_memo);
}
