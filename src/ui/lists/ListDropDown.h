#pragma once

#include <QComboBox>
#include <QStyledItemDelegate>

#include "lists/ListTexts.h"

// Rows drawn as the lists show them: odd rows on a light tint (blue for
// beneficiaries, orange for amounts), even rows white, the selected row
// yellow with black text, the text 7 pixels from the left and 2 from the top.
class ListRowDelegate : public QStyledItemDelegate {
  Q_OBJECT
 public:
  ListRowDelegate(ListKind kind, QObject *parent);
  void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
  QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
  // The tint of odd rows.
  static QColor oddRowColour(ListKind kind);

 private:
  ListKind m_kind;
};

// The box's list opens as a list of its visible rows under it, whatever the
// desktop's style, at once however long: its rows are sized by the first.
void showAsDropList(QComboBox *box);

// A drop-down of the main window that stays hidden until it is asked to show
// a list: it then opens at once (17 rows), and hides again when its list
// closes. Choosing an entry emits chosen().
class ListDropDown : public QComboBox {
  Q_OBJECT
 public:
  static constexpr int VisibleRows = 17;
  ListDropDown(ListKind kind, QWidget *parent);
  void showEntries(const QStringList &entries);
  void hidePopup() override;

 signals:
  void chosen(const QString &entry);
};
