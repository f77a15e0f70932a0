#pragma once

#include <QEvent>
#include <QRect>
#include <QScreen>
#include <QWidget>
#include <algorithm>

// Moves `window` so that it stands centred on the window of `over`, kept
// whole on that window's screen when it fits there. Called from its show
// event, once it has its size. An explicit place is kept by window managers,
// where the toolkit's own placement may leave it to them (a screen corner).
inline void centreOnWindowOf(QWidget *window, const QWidget *over) {
  if (!over) return;
  const QWidget *main = over->window();
  QRect placed(QPoint(), window->frameGeometry().size());
  placed.moveCenter(main->frameGeometry().center());
  if (const QScreen *screen = main->screen()) {
    const QRect room = screen->availableGeometry();
    placed.moveLeft(std::max(room.left(), std::min(placed.left(), room.right() + 1 - placed.width())));
    placed.moveTop(std::max(room.top(), std::min(placed.top(), room.bottom() + 1 - placed.height())));
  }
  window->move(placed.topLeft());
}

// Centres a window that is not ours (a print preview) on the window of
// `over` each time it shows; it lives as long as that window.
class CentredOnShow : public QObject {
 public:
  CentredOnShow(QWidget *window, const QWidget *over) : QObject(window), m_over(over) {
    window->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override {
    if (event->type() == QEvent::Show) centreOnWindowOf(static_cast<QWidget *>(watched), m_over);
    return QObject::eventFilter(watched, event);
  }

 private:
  const QWidget *m_over;
};
