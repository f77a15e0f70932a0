#pragma once

#include <QLineEdit>
#include <functional>

// A line edit whose keys go first through a handler of the window; the
// handler returns true when it consumed the key.
class FieldEdit : public QLineEdit {
  Q_OBJECT
 public:
  using KeyHandler = std::function<bool(QKeyEvent *)>;
  explicit FieldEdit(QWidget *parent = nullptr) : QLineEdit(parent) {}
  void setKeyHandler(KeyHandler handler) { m_keyPress = std::move(handler); }
  void setKeyReleaseHandler(KeyHandler handler) { m_keyRelease = std::move(handler); }

 signals:
  void doubleClicked();

 protected:
  void keyPressEvent(QKeyEvent *event) override {
    if (m_keyPress && m_keyPress(event)) return;
    QLineEdit::keyPressEvent(event);
  }
  void keyReleaseEvent(QKeyEvent *event) override {
    if (m_keyRelease && m_keyRelease(event)) return;
    QLineEdit::keyReleaseEvent(event);
  }
  void mouseDoubleClickEvent(QMouseEvent *event) override {
    QLineEdit::mouseDoubleClickEvent(event);
    emit doubleClicked();
  }

 private:
  KeyHandler m_keyPress;
  KeyHandler m_keyRelease;
};
