#pragma once

#include <QList>
#include <QObject>
#include <functional>

class QWidget;

// Tab and Shift+Tab go round every control a window shows, in reading order:
// top to bottom, left to right, each container's controls together. Watches
// the whole application, so that every dialog follows the same order.
class ReadingOrderTabs final : public QObject {
 public:
  // The controls a container puts first, in its own order (the cheque's
  // fields in the order they are filled); empty for reading order alone.
  using FixedOrder = std::function<QList<QWidget *>(const QWidget *container)>;

  explicit ReadingOrderTabs(FixedOrder fixedOrder, QObject *parent = nullptr);

  // The Tab stops of the window, in the order Tab visits them.
  QList<QWidget *> ring(QWidget *window) const;

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  void collect(QWidget *container, QList<QWidget *> &stops) const;
  bool moveFocus(QWidget *from, bool forward) const;

  FixedOrder m_fixedOrder;
};
