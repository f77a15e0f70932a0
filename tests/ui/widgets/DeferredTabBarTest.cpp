/*
 * Compares a QTabWidget that uses a DeferredTabBar with one that keeps the stock bar. Both are
 * filled with the same tabs while hidden and then shown, and they must match in tab count, size
 * hints and the size of every tab.
 */
#include <gtest/gtest.h>

#include <QTabWidget>
#include <QVBoxLayout>

#include "ui/widgets/DeferredTabBar.h"

namespace {

// The deferred bar is set in the constructor, before any tab exists, so every tab added later goes
// through it.
class Panel : public QTabWidget {
 public:
  explicit Panel(bool deferred) {
    if (deferred) setTabBar(new DeferredTabBar);
  }
};

// Filled while hidden, then shown: the deferred bar lays its tabs out as a
// plain one, captions, sizes and the panel's size alike.
TEST(DeferredTabBar, ShownItLaysTheTabsOutAsAPlainBar) {
  QWidget window;
  auto *layout = new QVBoxLayout(&window);
  Panel plain(false);
  Panel deferred(true);
  for (Panel *panel : {&plain, &deferred}) {
    panel->hide();
    layout->addWidget(panel);
    for (const char *caption : {"Paramètres de contrôle", "Préférences...", "Configuration de fonte"})
      panel->addTab(new QWidget, QString::fromUtf8(caption));
    // Each letter is inserted at index i, so A to Z take positions 0 to 25 ahead of the three
    // captions, giving 29 tabs in all.
    for (int i = 0; i < 26; ++i) panel->insertTab(i, new QWidget, QString(QChar(u'A' + i)));
  }
  window.show();
  for (Panel *panel : {&plain, &deferred}) panel->show();
  ASSERT_EQ(deferred.count(), plain.count());
  EXPECT_EQ(deferred.sizeHint(), plain.sizeHint());
  EXPECT_EQ(deferred.tabBar()->sizeHint(), plain.tabBar()->sizeHint());
  for (int i = 0; i < plain.count(); ++i) {
    EXPECT_EQ(deferred.tabBar()->tabRect(i).size(), plain.tabBar()->tabRect(i).size()) << i;
  }
  // Guards against both bars matching only because neither laid out its tabs, which would leave
  // every rect empty.
  EXPECT_GT(deferred.tabBar()->tabRect(0).width(), 1);
}

}  // namespace
