#pragma once

#include <QAbstractSpinBox>
#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QString>
#include <QTest>

// The six-line confirmation of the print resets, spelled out in full.
inline QString expectedResetAdvice(const QString &third, const QString &question) {
  return QStringLiteral(
             "Il est conseillé, avant toute modification ; d'effectuer une\r\n"
             "sauvegarde de votre fichier personnel d'initialisation, mémorisant\r\n") +
         third + QStringLiteral("\r\nOption en menu : \"Sauvegarde des paramètres de réglage\".\r\n\r\n") +
         question;
}

// Replaces the whole text of a field as the user would: select all, then type
// (an empty text is a Backspace on the selection).
inline void retype(QWidget *field, const QString &text) {
  QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
  if (text.isEmpty()) {
    QTest::keyClick(field, Qt::Key_Backspace);
  } else {
    QTest::keyClicks(field, text);
  }
}

// A left double click delivered to the widget, shown or not.
inline void doubleClick(QWidget *widget) {
  const QPointF at(1, 1);
  QMouseEvent event(QEvent::MouseButtonDblClick, at, widget->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
  QApplication::sendEvent(widget, &event);
}
