#include "ui/main/ReadingOrderTabs.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QWidget>
#include <algorithm>

namespace {

bool isTabStop(const QWidget *widget) {
  if (!widget->isVisible() || !widget->isEnabled() || !(widget->focusPolicy() & Qt::TabFocus)) return false;
  if (widget->width() <= 0 || widget->height() <= 0) return false;
  // The field inside a spin box or a combo box, a tab widget's bar: its owner
  // is the stop. A button box hands its focus to a button: that one stays.
  const QWidget *parent = widget->parentWidget();
  if (!parent) return true;
  if (qobject_cast<const QComboBox *>(parent)) return false;
  return !(parent->focusProxy() == widget && (parent->focusPolicy() & Qt::TabFocus));
}

// Spin boxes and combo boxes take the keyboard as a whole.
bool isWhole(const QWidget *widget) {
  return qobject_cast<const QAbstractSpinBox *>(widget) || qobject_cast<const QComboBox *>(widget);
}

// A multi-line editor keeps Tab for itself.
bool keepsTab(const QWidget *widget) {
  if (const auto *plain = qobject_cast<const QPlainTextEdit *>(widget))
    return !plain->isReadOnly() && !plain->tabChangesFocus();
  if (const auto *rich = qobject_cast<const QTextEdit *>(widget))
    return !rich->isReadOnly() && !rich->tabChangesFocus();
  return false;
}

// Rows from top to bottom, a widget joining the row whose first widget spans
// its middle; each row from left to right.
void sortInReadingOrder(QList<QWidget *> &widgets) {
  std::stable_sort(widgets.begin(), widgets.end(), [](const QWidget *a, const QWidget *b) {
    return a->geometry().top() < b->geometry().top();
  });
  QList<QWidget *> sorted;
  for (qsizetype start = 0; start < widgets.size();) {
    const QRect first = widgets[start]->geometry();
    qsizetype end = start + 1;
    while (end < widgets.size() && widgets[end]->geometry().center().y() <= first.bottom()) ++end;
    QList<QWidget *> row = widgets.mid(start, end - start);
    std::stable_sort(row.begin(), row.end(), [](const QWidget *a, const QWidget *b) {
      return a->geometry().left() < b->geometry().left();
    });
    sorted.append(row);
    start = end;
  }
  widgets = sorted;
}

}  // namespace

ReadingOrderTabs::ReadingOrderTabs(FixedOrder fixedOrder, QObject *parent)
    : QObject(parent), m_fixedOrder(std::move(fixedOrder)) {}

QList<QWidget *> ReadingOrderTabs::ring(QWidget *window) const {
  QList<QWidget *> stops;
  collect(window, stops);
  // A stop almost filled by a stop inside it (a preview and its view) is one
  // place for the user: the inner one stays.
  const auto filledByInner = [&stops](const QWidget *outer) {
    const qint64 area = qint64(outer->width()) * outer->height();
    return std::any_of(stops.cbegin(), stops.cend(), [outer, area](const QWidget *inner) {
      return inner != outer && outer->isAncestorOf(inner) &&
             qint64(inner->width()) * inner->height() * 10 >= area * 9;
    });
  };
  stops.removeIf(filledByInner);
  return stops;
}

void ReadingOrderTabs::collect(QWidget *container, QList<QWidget *> &stops) const {
  const QList<QWidget *> fixed = m_fixedOrder ? m_fixedOrder(container) : QList<QWidget *>();
  for (QWidget *widget : fixed) {
    if (isTabStop(widget) && !stops.contains(widget)) stops.append(widget);
  }
  QList<QWidget *> children;
  for (QObject *object : container->children()) {
    auto *child = qobject_cast<QWidget *>(object);
    if (child && !child->isWindow() && child->isVisible()) children.append(child);
  }
  sortInReadingOrder(children);
  for (QWidget *child : children) {
    if (isTabStop(child) && !stops.contains(child)) stops.append(child);
    if (!isWhole(child)) collect(child, stops);
  }
}

bool ReadingOrderTabs::moveFocus(QWidget *from, bool forward) const {
  QWidget *window = from->window();
  const QList<QWidget *> stops = ring(window);
  if (stops.isEmpty()) return false;
  qsizetype at = -1;
  for (QWidget *widget = from; widget && at < 0; widget = widget->parentWidget()) {
    at = stops.indexOf(widget);
    if (widget == window) break;
  }
  const qsizetype count = stops.size();
  const qsizetype to = at < 0 ? (forward ? 0 : count - 1) : (at + (forward ? 1 : count - 1)) % count;
  stops[to]->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
  return true;
}

bool ReadingOrderTabs::eventFilter(QObject *watched, QEvent *event) {
  if (event->type() != QEvent::KeyPress) return QObject::eventFilter(watched, event);
  const auto *key = static_cast<QKeyEvent *>(event);
  const bool tab = key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab;
  if (!tab || (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) return false;
  auto *widget = qobject_cast<QWidget *>(watched);
  // Once per key: for the widget that has the keyboard, in an ordinary window.
  if (!widget || widget != QApplication::focusWidget() || keepsTab(widget)) return false;
  const Qt::WindowType type = widget->window()->windowType();
  if (type == Qt::Popup || type == Qt::ToolTip) return false;
  const bool forward = key->key() == Qt::Key_Tab && !(key->modifiers() & Qt::ShiftModifier);
  return moveFocus(widget, forward);
}
