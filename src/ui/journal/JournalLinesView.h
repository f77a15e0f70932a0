#pragma once

#include <QAbstractScrollArea>
#include <QPointer>

class QAbstractItemModel;

// A read-only view of the lines of a journal of any size: it paints only the
// lines in sight, so its cost does not grow with the journal (a list view
// keeps a position for every row). Lines are chosen with the mouse or the
// arrows, Shift extends the choice, Ctrl+A chooses all and Ctrl+C copies the
// chosen lines. Lines inserted above keep the lines in sight where they are;
// a view at the end stays at the end.
class JournalLinesView : public QAbstractScrollArea {
  Q_OBJECT
 public:
  explicit JournalLinesView(QWidget *parent = nullptr);

  void setModel(QAbstractItemModel *model);
  void scrollToEnd();
  // Makes row current (the only chosen one) and brings it to the middle of the view.
  void showRow(int row);
  int currentRow() const { return m_current; }
  int firstVisibleRow() const;
  bool atEnd() const;
  // The chosen lines, joined by LF.
  QString chosenText() const;

 protected:
  void paintEvent(QPaintEvent *event) override;
  void keyPressEvent(QKeyEvent *event) override;
  void mousePressEvent(QMouseEvent *event) override;
  void mouseMoveEvent(QMouseEvent *event) override;
  void resizeEvent(QResizeEvent *event) override;
  void focusInEvent(QFocusEvent *event) override;
  void focusOutEvent(QFocusEvent *event) override;

 private:
  int rowCount() const;
  int lineHeight() const;
  int visibleRows() const;
  QString lineAt(int row) const;
  void updateScrollBars();
  void moveCurrent(int row, bool extend);
  int rowAt(int y) const;
  void rowsAboutToBeInserted(int first, int last);
  void rowsInserted(int first, int last);

  QPointer<QAbstractItemModel> m_model;
  int m_current = -1;
  int m_anchor = -1;
  bool m_endBeforeInsert = false;
  int m_widest = 0;  // of the lines painted so far, for the horizontal scroll bar
};
