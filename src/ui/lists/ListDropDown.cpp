#include "ui/lists/ListDropDown.h"

#include <QAbstractItemView>
#include <QListView>
#include <QPainter>
#include <QStringListModel>
#include <QTimer>

namespace {
constexpr int kTextLeft = 7;
constexpr int kTextTop = 2;
}  // namespace

ListRowDelegate::ListRowDelegate(ListKind kind, QObject *parent)
    : QStyledItemDelegate(parent), m_kind(kind) {}

QColor ListRowDelegate::oddRowColour(ListKind kind) {
  return kind == ListKind::Beneficiaries ? QColor(0xDD, 0xEE, 0xFF) : QColor(0xFF, 0xE8, 0xCC);
}

void ListRowDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                            const QModelIndex &index) const {
  const bool selected = option.state & (QStyle::State_Selected | QStyle::State_MouseOver);
  QColor back = index.row() % 2 == 1 ? oddRowColour(m_kind) : QColor(Qt::white);
  if (selected) back = QColor(Qt::yellow);
  painter->save();
  painter->fillRect(option.rect, back);
  painter->setPen(Qt::black);
  painter->setFont(option.font);
  const QRect text = option.rect.adjusted(kTextLeft, kTextTop, 0, 0);
  painter->drawText(text, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                    index.data(Qt::DisplayRole).toString());
  painter->restore();
}

QSize ListRowDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const {
  const QSize size = QStyledItemDelegate::sizeHint(option, index);
  return {size.width() + kTextLeft, qMax(size.height(), option.fontMetrics.height() + 2 * kTextTop)};
}

ListDropDown::ListDropDown(ListKind kind, QWidget *parent) : QComboBox(parent) {
  setObjectName(kind == ListKind::Beneficiaries ? QStringLiteral("cbbListBenef")
                                                : QStringLiteral("cbbListSom"));
  setMaxVisibleItems(VisibleRows);
  setModel(new QStringListModel(this));
  auto *view = new QListView(this);
  view->setUniformItemSizes(true);  // long lists open at once
  setView(view);
  setItemDelegate(new ListRowDelegate(kind, this));
  hide();
  connect(this, &QComboBox::activated, this, [this](int row) { emit chosen(itemText(row)); });
}

void ListDropDown::showEntries(const QStringList &entries) {
  static_cast<QStringListModel *>(model())->setStringList(entries);
  setCurrentIndex(entries.isEmpty() ? -1 : 0);
  show();
  raise();
  setFocus();
  showPopup();
}

void ListDropDown::hidePopup() {
  QComboBox::hidePopup();
  // Hidden once the list is closed and its choice handled.
  QTimer::singleShot(0, this, &QWidget::hide);
}
