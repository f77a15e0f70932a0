#include "ui/lists/ListDropDown.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QListView>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QStringListModel>
#include <QTimer>

namespace {
constexpr int kTextLeft = 7;
constexpr int kTextTop = 2;

// The desktop's style, except that a drop-down opens as a list of its visible
// rows under its field, never as a menu as tall as the screen: such a menu is
// made as wide as the widest entry, which measures every entry of a long list.
class DropListStyle final : public QProxyStyle {
 public:
  int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                QStyleHintReturn *returned) const override {
    if (hint == SH_ComboBox_Popup) return 0;
    return QProxyStyle::styleHint(hint, option, widget, returned);
  }
};

// One for the whole program, gone with the application.
QStyle *dropListStyle() {
  static QPointer<DropListStyle> style;
  if (!style) {
    style = new DropListStyle;
    style->setParent(QCoreApplication::instance());
  }
  return style;
}
}  // namespace

void showAsDropList(QComboBox *box) {
  box->setStyle(dropListStyle());
  auto *view = new QListView(box);
  view->setUniformItemSizes(true);  // rows all have the height of the first
  // The first rows are placed at once, the others in batches while the list shows.
  view->setLayoutMode(QListView::Batched);
  box->setView(view);
}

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
  showAsDropList(this);
  setItemDelegate(new ListRowDelegate(kind, this));
  // The rows are read from the model. The box is named by its entry (as Qt
  // names drop-downs on Linux) and says which list it holds.
  const QString list =
      kind == ListKind::Beneficiaries ? tr("Liste des bénéficiaires") : tr("Liste des sommes");
  setAccessibleName(list);
  setAccessibleDescription(list);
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
