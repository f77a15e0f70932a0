#include "ui/widgets/DeferredTabBar.h"

QSize DeferredTabBar::tabSizeHint(int index) const {
  return m_measuring ? QTabBar::tabSizeHint(index) : QSize(1, 1);
}

QSize DeferredTabBar::minimumTabSizeHint(int index) const {
  return m_measuring ? QTabBar::minimumTabSizeHint(index) : QSize(1, 1);
}

void DeferredTabBar::showEvent(QShowEvent *event) {
  if (!m_measuring) {
    m_measuring = true;
    // Marks the layout stale, so that the tabs are measured before they show.
    setIconSize(iconSize());
  }
  QTabBar::showEvent(event);
}
