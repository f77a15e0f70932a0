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

// A caption as it reads: the "&" of its mnemonic left out, "&&" as "&".
inline QString shownText(const QString &caption) {
  QString shown;
  for (qsizetype i = 0; i < caption.size(); ++i) {
    if (caption.at(i) == u'&' && i + 1 < caption.size()) ++i;
    shown.append(caption.at(i));
  }
  return shown;
}

// The first child of type T showing text, for controls without a name.
template <class T>
T *withText(const QObject &view, const QString &text) {
  for (T *child : view.findChildren<T *>()) {
    if (shownText(child->text()) == text) return child;
  }
  return nullptr;
}

inline QMenu *subMenu(const QObject &view, const QString &title) {
  for (QMenu *menu : view.findChildren<QMenu *>()) {
    if (shownText(menu->title()) == title) return menu;
  }
  return nullptr;
}

inline QAction *entry(const QMenu *menu, const QString &text) {
  if (!menu) return nullptr;
  for (QAction *action : menu->actions()) {
    if (shownText(action->text()) == text) return action;
  }
  return nullptr;
}
