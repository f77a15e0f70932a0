#pragma once

#include <QAction>
#include <QMenu>
#include <QObject>
#include <QString>

// Views keep their widgets private; tests reach them by their objectName, or
// a menu entry by its menu and its text.
template <class T>
T *part(const QObject &view, const QString &name) {
  return view.findChild<T *>(name);
}

// The first child of type T showing text, for controls without a name.
template <class T>
T *withText(const QObject &view, const QString &text) {
  for (T *child : view.findChildren<T *>()) {
    if (child->text() == text) return child;
  }
  return nullptr;
}

inline QMenu *subMenu(const QObject &view, const QString &title) {
  for (QMenu *menu : view.findChildren<QMenu *>()) {
    if (menu->title() == title) return menu;
  }
  return nullptr;
}

inline QAction *entry(const QMenu *menu, const QString &text) {
  if (!menu) return nullptr;
  for (QAction *action : menu->actions()) {
    if (action->text() == text) return action;
  }
  return nullptr;
}
