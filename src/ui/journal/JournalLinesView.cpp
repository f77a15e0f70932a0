/*
 * Paints the lines of a one-column item model straight onto the viewport, reading only the rows in
 * sight. The vertical scroll bar counts rows, so its value is the first visible row. The
 * horizontal scroll bar counts pixels against the widest line painted so far. The current row and
 * the anchor bound the chosen range, and a current row of -1 means nothing is chosen. The model's
 * insert signals come in pairs: the first records whether the view was at the end, and the second
 * shifts the choice and the scroll position to match.
 */
#include "ui/journal/JournalLinesView.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>

#include "ui/widgets/DrawnAccessible.h"

namespace {
// Lines copied at most at once, so that a copy of everything stays bounded.
constexpr int kMaxCopiedLines = 100000;
// Pixel margin: half of it above the first line, and all of it at the left of the text and in the
// horizontal range on each side.
constexpr int kMargin = 4;
}  // namespace

JournalLinesView::JournalLinesView(QWidget *parent) : QAbstractScrollArea(parent) {
  setFocusPolicy(Qt::StrongFocus);
  viewport()->setBackgroundRole(QPalette::Base);
  viewport()->setAutoFillBackground(true);
  // One arrow step of the vertical bar moves one row, because the bar's unit is a row.
  verticalScrollBar()->setSingleStep(1);
  // Painting reads both scroll values, so any change to either one repaints the viewport.
  connect(verticalScrollBar(), &QScrollBar::valueChanged, viewport(), qOverload<>(&QWidget::update));
  connect(horizontalScrollBar(), &QScrollBar::valueChanged, viewport(), qOverload<>(&QWidget::update));
  // Read as its current line and where it stands.
  speakAs(this, [this] {
    // When a current row exists, it is reported as the value together with its position; otherwise
    // only the role and the name are reported.
    DrawnFacts facts{QAccessible::List, tr("Lignes du journal")};
    if (m_current >= 0 && m_current < rowCount()) {
      facts.value = lineAt(m_current);
      facts.description = tr("Ligne %1 sur %2").arg(m_current + 1).arg(rowCount());
    }
    facts.state.readOnly = true;
    facts.state.multiSelectable = true;
    return facts;
  });
}

void JournalLinesView::setModel(QAbstractItemModel *model) {
  // Every connection from the old model to this view is dropped before the new model is taken.
  if (m_model) disconnect(m_model, nullptr, this, nullptr);
  m_model = model;
  m_current = m_anchor = -1;
  m_widest = 0;
  if (model) {
    connect(model, &QAbstractItemModel::rowsAboutToBeInserted, this,
            [this](const QModelIndex &, int first, int last) { rowsAboutToBeInserted(first, last); });
    connect(model, &QAbstractItemModel::rowsInserted, this,
            [this](const QModelIndex &, int first, int last) { rowsInserted(first, last); });
    connect(model, &QAbstractItemModel::modelReset, this, [this] {
      // A reset can leave the old indexes pointing nowhere, so the choice and the measured width
      // start over and accessibility is told.
      m_current = m_anchor = -1;
      m_widest = 0;
      updateScrollBars();
      viewport()->update();
      tellValueChanged(this);
    });
  }
  updateScrollBars();
  viewport()->update();
}

int JournalLinesView::rowCount() const {
  return m_model ? m_model->rowCount() : 0;
}

int JournalLinesView::lineHeight() const {
  // At least 1, so the divisions in visibleRows and rowAt never divide by zero.
  return std::max(1, fontMetrics().lineSpacing());
}

int JournalLinesView::visibleRows() const {
  // With a 204-pixel viewport and 20-pixel lines this gives (204 - 4) / 20 = 10 rows, and never
  // fewer than 1.
  return std::max(1, (viewport()->height() - kMargin) / lineHeight());
}

QString JournalLinesView::lineAt(int row) const {
  // Callers pass only rows inside the model.
  return m_model->data(m_model->index(row, 0)).toString();
}

int JournalLinesView::firstVisibleRow() const {
  return verticalScrollBar()->value();
}

bool JournalLinesView::atEnd() const {
  return verticalScrollBar()->value() >= verticalScrollBar()->maximum();
}

void JournalLinesView::updateScrollBars() {
  QScrollBar *v = verticalScrollBar();
  v->setPageStep(visibleRows());
  // The last page is always full. With 100 rows and 10 visible the range is 0 to 90, so a top row
  // of 90 shows rows 90 to 99.
  v->setRange(0, std::max(0, rowCount() - visibleRows()));
  QScrollBar *h = horizontalScrollBar();
  h->setPageStep(viewport()->width());
  h->setSingleStep(fontMetrics().horizontalAdvance(u'x'));
  h->setRange(0, std::max(0, m_widest + 2 * kMargin - viewport()->width()));
}

void JournalLinesView::scrollToEnd() {
  updateScrollBars();
  // The range is updated first so that the maximum is not stale.
  verticalScrollBar()->setValue(verticalScrollBar()->maximum());
}

void JournalLinesView::showRow(int row) {
  if (row < 0 || row >= rowCount()) return;
  m_current = m_anchor = row;
  updateScrollBars();
  // A scroll bar clamps setValue to its range, so rows near either end are shown as near the
  // middle as the range allows. For example, row 50 with 10 visible puts row 45 at the top.
  verticalScrollBar()->setValue(row - visibleRows() / 2);
  horizontalScrollBar()->setValue(0);
  viewport()->update();
  tellValueChanged(this);
}

QString JournalLinesView::chosenText() const {
  if (m_current < 0 || !m_model) return {};
  const int first = std::min(m_current, m_anchor);
  // The choice may run in either direction, and at most kMaxCopiedLines lines are taken. For
  // example, anchor 0 with current 150000 copies rows 0 to 99999.
  const int last = std::min(std::max(m_current, m_anchor), first + kMaxCopiedLines - 1);
  QStringList lines;
  for (int row = first; row <= last; ++row) lines.append(lineAt(row));
  return lines.join(u'\n');
}

void JournalLinesView::rowsAboutToBeInserted(int, int) {
  // Recorded before the insertion, while the scroll range still describes the old rows.
  m_endBeforeInsert = atEnd();
}

void JournalLinesView::rowsInserted(int first, int last) {
  const int added = last - first + 1;
  const int top = firstVisibleRow();
  // Rows at or below first move down by added. Inserting 5 rows at 0 makes a current row of 10
  // become 15.
  const auto shift = [first, added](int row) { return row >= first ? row + added : row; };
  if (m_current >= 0) {
    m_current = shift(m_current);
    m_anchor = shift(m_anchor);
  }
  updateScrollBars();
  if (m_endBeforeInsert) {
    verticalScrollBar()->setValue(verticalScrollBar()->maximum());
  } else if (first <= top) {
    // An insertion at or above the top row moves the top row by the same count, so the same lines
    // stay in sight. An insertion lower down leaves the scroll position alone.
    verticalScrollBar()->setValue(top + added);
  }
  viewport()->update();
}

void JournalLinesView::moveCurrent(int row, bool extend) {
  const int count = rowCount();
  if (count == 0) return;
  // Rows out of range are clamped, so rowAt's rows past the end and negative page moves land on
  // the last or first row.
  m_current = std::clamp(row, 0, count - 1);
  // The anchor follows the current row unless the choice is extended from an anchor that exists.
  if (!extend || m_anchor < 0) m_anchor = m_current;
  const int top = firstVisibleRow();
  if (m_current < top) verticalScrollBar()->setValue(m_current);
  // The view scrolls only as far as needed. With a top row of 20 and 10 rows visible, a current
  // row of 31 makes 22 the top row.
  if (m_current >= top + visibleRows()) verticalScrollBar()->setValue(m_current - visibleRows() + 1);
  viewport()->update();
  tellValueChanged(this);
}

int JournalLinesView::rowAt(int y) const {
  // The result can be past the last row. With y = 45, 20-pixel lines and a margin of 4, it gives
  // top + 43 / 20 = top + 2.
  return firstVisibleRow() + std::max(0, y - kMargin / 2) / lineHeight();
}

void JournalLinesView::paintEvent(QPaintEvent *) {
  QPainter painter(viewport());
  const int count = rowCount();
  const int height = lineHeight();
  const int top = firstVisibleRow();
  const int first = std::min(m_current, m_anchor);
  const int last = std::max(m_current, m_anchor);
  const int x = kMargin - horizontalScrollBar()->value();
  int widest = m_widest;
  // The loop runs to visibleRows inclusive, so the partly shown line at the bottom is also
  // painted.
  for (int i = 0; i <= visibleRows() && top + i < count; ++i) {
    const int row = top + i;
    const QRect rect(0, kMargin / 2 + i * height, viewport()->width(), height);
    const QString text = lineAt(row);
    const bool chosen = m_current >= 0 && row >= first && row <= last;
    if (chosen) painter.fillRect(rect, palette().brush(QPalette::Highlight));
    painter.setPen(palette().color(chosen ? QPalette::HighlightedText : QPalette::Text));
    painter.drawText(rect.adjusted(x, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text);
    if (row == m_current && hasFocus()) {
      painter.setPen(QPen(palette().color(QPalette::Text), 1, Qt::DotLine));
      painter.drawRect(rect.adjusted(0, 0, -1, -1));
    }
    // The width is measured only for lines that are painted. The horizontal range grows as wider
    // lines come into sight and does not shrink until the model or the view is reset.
    widest = std::max(widest, fontMetrics().horizontalAdvance(text));
  }
  if (widest != m_widest) {
    m_widest = widest;
    updateScrollBars();
  }
}

void JournalLinesView::keyPressEvent(QKeyEvent *event) {
  const bool extend = event->modifiers() & Qt::ShiftModifier;
  // With no current row, key moves start from the first visible row.
  const int current = m_current < 0 ? firstVisibleRow() : m_current;
  if (event->matches(QKeySequence::Copy)) {
    if (const QString text = chosenText(); !text.isEmpty()) QApplication::clipboard()->setText(text);
    return;
  }
  if (event->matches(QKeySequence::SelectAll)) {
    // The anchor is set to 0 and the move extends from it, so the choice runs from the first row
    // to the last.
    m_anchor = 0;
    moveCurrent(rowCount() - 1, true);
    return;
  }
  switch (event->key()) {
    case Qt::Key_Up:
      return moveCurrent(current - 1, extend);
    case Qt::Key_Down:
      return moveCurrent(current + 1, extend);
    case Qt::Key_PageUp:
      return moveCurrent(current - visibleRows(), extend);
    case Qt::Key_PageDown:
      return moveCurrent(current + visibleRows(), extend);
    case Qt::Key_Home:
      return moveCurrent(0, extend);
    case Qt::Key_End:
      return moveCurrent(rowCount() - 1, extend);
    case Qt::Key_Left:
      // Left and Right scroll by the width of an x, the single step set in updateScrollBars.
      return horizontalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepSub);
    case Qt::Key_Right:
      return horizontalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    default:
      QAbstractScrollArea::keyPressEvent(event);
  }
}

void JournalLinesView::mousePressEvent(QMouseEvent *event) {
  if (event->button() != Qt::LeftButton) return QAbstractScrollArea::mousePressEvent(event);
  setFocus(Qt::MouseFocusReason);
  // Shift with a left click extends the choice from the anchor, and a plain left click chooses one
  // row.
  moveCurrent(rowAt(event->position().toPoint().y()), event->modifiers() & Qt::ShiftModifier);
}

void JournalLinesView::mouseMoveEvent(QMouseEvent *event) {
  // Dragging with the left button down always extends the choice from the anchor set by the press.
  if (event->buttons() & Qt::LeftButton) moveCurrent(rowAt(event->position().toPoint().y()), true);
}

void JournalLinesView::resizeEvent(QResizeEvent *event) {
  // The end state is read before the resize changes the rows in sight, so a view at the end stays
  // at the end.
  const bool end = atEnd();
  QAbstractScrollArea::resizeEvent(event);
  updateScrollBars();
  if (end) verticalScrollBar()->setValue(verticalScrollBar()->maximum());
}

void JournalLinesView::focusInEvent(QFocusEvent *event) {
  QAbstractScrollArea::focusInEvent(event);
  // The dotted frame of the current row is drawn only while the view has focus, so gaining or
  // losing focus repaints.
  viewport()->update();
}

void JournalLinesView::focusOutEvent(QFocusEvent *event) {
  QAbstractScrollArea::focusOutEvent(event);
  viewport()->update();
}
