#pragma once

#include <QImage>
#include <QWidget>
#include <optional>

#include "print/FieldAlignment.h"
#include "qtdevice/ChequeStraightening.h"

// The drawn part of the alignment window. Two steps: the picture as chosen
// with the four corner handles of the cheque, then the straightened picture
// at true millimetre scale with the format's fields over it. Tab selects the
// next handle or field (then leaves the view), the arrows move it by one
// millimetre (ten with Shift), the mouse drags it. Its accessible description is the status
// line of what is selected.
class AlignmentView : public QWidget {
  Q_OBJECT
 public:
  explicit AlignmentView(FieldAlignment &alignment, QWidget *parent = nullptr);

  // The corners step on picture, its corners first at the picture's own.
  void showCorners(const QImage &picture);
  ChequeCorners corners() const { return m_corners; }
  const QImage &picture() const { return m_picture; }
  // The fields step over the straightened picture (a blank cheque when null).
  void showFields(const QImage &straightened);
  bool showsCorners() const { return !m_picture.isNull(); }

  // Screen pixels per millimetre of the cheque: the screen's own at zoom 1.
  double pixelsPerMm() const;
  void setZoom(double zoom);
  double zoom() const { return m_zoom; }

  int selectedField() const { return m_selectedField; }
  void selectField(int field);
  // The top-left corner of a field on the view.
  QPointF fieldPoint(int field) const;
  // The status line of the selected field or handle.
  QString statusLine() const;
  // After an undo: the fields are drawn again.
  void refresh();

  QSize sizeHint() const override;

 signals:
  void statusChanged(const QString &line);
  // Ctrl+Z while the view has the keyboard.
  void undoRequested();

 protected:
  bool event(QEvent *event) override;
  void paintEvent(QPaintEvent *event) override;
  void keyPressEvent(QKeyEvent *event) override;
  void mousePressEvent(QMouseEvent *event) override;
  void mouseMoveEvent(QMouseEvent *event) override;
  void mouseReleaseEvent(QMouseEvent *event) override;
  bool focusNextPrevChild(bool next) override;

 private:
  void paintCorners(QPainter &painter);
  void paintFields(QPainter &painter);
  QFont fieldFont(const TextFont &font, double pixelsPerMm) const;
  QRectF fieldFrame(int field) const;
  QString sampleText(int horizontalParameter) const;
  void measureFields();
  // Picture pixels to view pixels in the corners step.
  double pictureScale() const;
  void moveCorner(int corner, QPointF to);
  void changed();

  FieldAlignment &m_alignment;
  QImage m_picture;       // the corners step
  QImage m_straightened;  // the fields step
  ChequeCorners m_corners{};
  int m_selectedCorner = 0;
  int m_selectedField = -1;
  double m_zoom = 1.0;
  std::optional<QPoint> m_pressedAt;
  int m_dragged = -1;  // field, or corner in the corners step
};
