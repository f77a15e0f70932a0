#pragma once

#include <QCoreApplication>
#include <QToolButton>
#include <QWidget>

// Qt's button for the tools a tool bar has no room to show has no name of its
// own: it is named under root.
inline void nameToolBarOverflow(QWidget *root) {
  for (QToolButton *more : root->findChildren<QToolButton *>(QStringLiteral("qt_toolbar_ext_button")))
    more->setAccessibleName(QCoreApplication::translate("ToolBarOverflow", "Autres outils"));
}
