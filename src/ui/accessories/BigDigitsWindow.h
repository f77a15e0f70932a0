#pragma once

#include <QWidget>

#include "accessories/BigDigits.h"

class QLabel;
class QToolButton;

// The floating display of the amount in big characters: no frame, rounded
// corners, see-through by its opacity where a compositor allows it (opaque and
// still readable where none runs), dragged anywhere with the left button.
// It never takes the keyboard from the amount field.
class BigDigitsWindow : public QWidget {
  Q_OBJECT
 public:
  static constexpr int Width = 638;
  static constexpr int Height = 137;

  explicit BigDigitsWindow(QWidget *parent = nullptr);

  void setDigitsFont(const BigDigitsFont &font);
  QFont digitsFont() const { return m_font; }
  QColor digitsColour() const { return m_colour; }
  void setText(const QString &text);
  QString text() const { return m_text; }
  void setAlpha(int alpha);
  void setPrinterLine(const QString &line);
  // Draws itself once with the characters of an amount, out of sight: the
  // first amount shown then finds its font and its parts ready.
  void drawCharactersAhead();
  // What the "x" does: hides the display and reports the place to keep.
  void closeKeepingPlace();

 signals:
  void clicked();
  // The "x": the display is hidden and its place is to be kept.
  void closedByUser(QPoint position);

 protected:
  void paintEvent(QPaintEvent *event) override;
  void mousePressEvent(QMouseEvent *event) override;
  void mouseMoveEvent(QMouseEvent *event) override;
  void mouseReleaseEvent(QMouseEvent *event) override;
  void resizeEvent(QResizeEvent *event) override;

 private:
  QString m_text;
  QFont m_font;
  QColor m_colour;
  QPoint m_pressAt;   // global, while the left button is down
  QPoint m_windowAt;  // the window's place at the press
  bool m_pressed = false;
  bool m_dragging = false;
  QToolButton *m_closeButton = nullptr;  // the red "x"
  QLabel *m_printerLabel = nullptr;
};
