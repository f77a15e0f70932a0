#pragma once

#include <QTabBar>

// A tab bar that measures its tabs once it is first shown. A hidden QTabBar
// lays all its tabs out again at each insertion, measuring every caption: a
// panel of forty tabs built while folded made some eight hundred measures at
// start. Until shown, this one gives each tab a nominal size.
class DeferredTabBar : public QTabBar {
 public:
  using QTabBar::QTabBar;

 protected:
  QSize tabSizeHint(int index) const override;
  QSize minimumTabSizeHint(int index) const override;
  void showEvent(QShowEvent *event) override;

 private:
  bool m_measuring = false;
};
