#include "ui/widgets/Mnemonics.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QColorDialog>
#include <QComboBox>
#include <QEvent>
#include <QFileDialog>
#include <QFontDialog>
#include <QHash>
#include <QInputDialog>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QSet>
#include <QStackedWidget>
#include <QTabBar>
#include <QTimer>
#include <QToolBar>
#include <functional>

namespace Mnemonics {

QChar keyOf(const QString &caption) {
  for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
    if (caption.at(i) != u'&') continue;
    if (caption.at(i + 1) == u'&') {
      ++i;  // "&&" shows one "&"
      continue;
    }
    return caption.at(i + 1).toUpper();
  }
  return {};
}

QString plain(const QString &caption) {
  QString shown;
  for (qsizetype i = 0; i < caption.size(); ++i) {
    if (caption.at(i) == u'&' && i + 1 < caption.size()) ++i;
    shown.append(caption.at(i));
  }
  return shown;
}

namespace {

// The places in caption a key may go, best first: the first letter of a
// word, then any letter, then a digit; "&&" shows an "&" and is passed over.
QList<qsizetype> placesIn(const QString &caption) {
  QList<qsizetype> starts, letters, digits;
  for (qsizetype i = 0; i < caption.size(); ++i) {
    const QChar c = caption.at(i);
    if (c == u'&') {
      ++i;
      continue;
    }
    if (c.isLetter() && (i == 0 || !caption.at(i - 1).isLetterOrNumber()))
      starts.append(i);
    else if (c.isLetter())
      letters.append(i);
    else if (c.isDigit())
      digits.append(i);
  }
  return starts + letters + digits;
}

// Keys given to the captions that have none: each takes its best free key,
// and when none is left, keys already given move along a chain to free one
// (a matching of captions to keys).
class KeyMatch {
 public:
  KeyMatch(const QStringList &captions, const QString &taken) : m_captions(captions) {
    for (const QChar key : taken) m_owner.insert(key, -1);
    for (const QString &caption : captions) {
      if (const QChar key = keyOf(caption); !key.isNull()) m_owner.insert(key, -1);
    }
    m_place.fill(-1, captions.size());
  }

  QStringList result() {
    for (qsizetype i = 0; i < m_captions.size(); ++i) {
      if (m_captions.at(i).isEmpty() || !keyOf(m_captions.at(i)).isNull()) continue;
      QSet<QChar> visited;
      place(i, visited);
    }
    QStringList keyed = m_captions;
    for (qsizetype i = 0; i < keyed.size(); ++i) {
      if (m_place.at(i) >= 0) keyed[i].insert(m_place.at(i), u'&');
    }
    return keyed;
  }

 private:
  bool place(qsizetype caption, QSet<QChar> &visited) {
    const QList<qsizetype> places = placesIn(m_captions.at(caption));
    for (const qsizetype at : places) {  // a free key first
      const QChar key = m_captions.at(caption).at(at).toUpper();
      if (!m_owner.contains(key)) return give(caption, at, key);
    }
    for (const qsizetype at : places) {  // then one whose holder can move
      const QChar key = m_captions.at(caption).at(at).toUpper();
      const qsizetype holder = m_owner.value(key);
      if (holder < 0 || visited.contains(key)) continue;
      visited.insert(key);
      m_place[holder] = -1;
      m_owner.insert(key, caption);
      if (place(holder, visited)) return give(caption, at, key);
      m_owner.insert(key, holder);
      m_place[holder] = placeOf(holder, key);
    }
    return false;
  }
  bool give(qsizetype caption, qsizetype at, QChar key) {
    m_owner.insert(key, caption);
    m_place[caption] = at;
    return true;
  }
  qsizetype placeOf(qsizetype caption, QChar key) const {
    for (const qsizetype at : placesIn(m_captions.at(caption))) {
      if (m_captions.at(caption).at(at).toUpper() == key) return at;
    }
    return -1;
  }

  QStringList m_captions;
  QHash<QChar, qsizetype> m_owner;  // key -> caption given it, -1 for a key written or taken
  QList<qsizetype> m_place;
};

}  // namespace

QStringList assigned(const QStringList &captions, const QString &taken) {
  return KeyMatch(captions, taken).result();
}

namespace {

// A caption as its code wrote it: a key given here earlier is taken back, so
// that the keys of a group are matched again as a whole.
QString written(const QObject *holder, const QString &text) {
  return text == holder->property("mnemonicGiven").toString() ? holder->property("mnemonicWritten").toString()
                                                              : text;
}

QString given(QObject *holder, const QString &written, const QString &keyed) {
  holder->setProperty("mnemonicWritten", written);
  holder->setProperty("mnemonicGiven", keyed);
  return keyed;
}

}  // namespace

void keepIn(QMenu *menu) {
  QList<QAction *> entries;
  QStringList captions;
  for (QAction *action : menu->actions()) {
    if (action->isSeparator() || action->text().isEmpty()) continue;
    entries.append(action);
    captions.append(written(action, action->text()));
  }
  const QStringList keyed = assigned(captions);
  for (qsizetype i = 0; i < entries.size(); ++i) {
    if (keyed.at(i) != entries.at(i)->text())
      entries.at(i)->setText(given(entries.at(i), captions.at(i), keyed.at(i)));
  }
}

namespace {

// Qt widgets made of children, which keep their own captions.
bool isCompound(const QWidget *widget) {
  return qobject_cast<const QAbstractSpinBox *>(widget) || qobject_cast<const QComboBox *>(widget) ||
         qobject_cast<const QTabBar *>(widget) || qobject_cast<const QToolBar *>(widget);
}

// One caption of a window: its text and how to change it.
struct Caption {
  QString text;  // as written
  QObject *holder;

  QString shown() const {
    if (const auto *button = qobject_cast<const QAbstractButton *>(holder)) return button->text();
    if (const auto *label = qobject_cast<const QLabel *>(holder)) return label->text();
    return static_cast<const QAction *>(holder)->text();
  }
  void show(const QString &keyed) const {
    const QString keyedText = given(holder, text, keyed);
    if (auto *button = qobject_cast<QAbstractButton *>(holder))
      button->setText(keyedText);
    else if (auto *label = qobject_cast<QLabel *>(holder))
      label->setText(keyedText);
    else
      static_cast<QAction *>(holder)->setText(keyedText);
  }
};

// The caption part shows, if any.
void addCaption(QWidget *part, QList<Caption> &captions) {
  if (auto *button = qobject_cast<QAbstractButton *>(part)) {
    if (!button->text().isEmpty()) captions.append({written(button, button->text()), button});
  } else if (auto *label = qobject_cast<QLabel *>(part)) {
    if (label->buddy() && label->textFormat() != Qt::RichText && !Qt::mightBeRichText(label->text()))
      captions.append({written(label, label->text()), label});
  } else if (auto *bar = qobject_cast<QMenuBar *>(part)) {
    for (QAction *action : bar->actions()) {
      if (!action->isSeparator() && !action->text().isEmpty())
        captions.append({written(action, action->text()), action});
    }
  }
}

// The captions under widget, but those of the pages of its stacks, which go
// to stacks.
void collect(QWidget *widget, QList<Caption> &captions, QList<QStackedWidget *> &stacks) {
  for (QObject *child : widget->children()) {
    auto *part = qobject_cast<QWidget *>(child);
    if (!part || part->isWindow() || isCompound(part)) continue;
    addCaption(part, captions);
    if (auto *stack = qobject_cast<QStackedWidget *>(part)) {
      stacks.append(stack);
      continue;
    }
    collect(part, captions, stacks);
  }
}

void keepWithin(QWidget *root, const QString &taken) {
  QList<Caption> captions;
  QList<QStackedWidget *> stacks;
  if (!root->isWindow()) addCaption(root, captions);  // a page may be a button itself
  collect(root, captions, stacks);
  QStringList texts;
  for (const Caption &caption : captions) texts.append(caption.text);
  const QStringList keyed = assigned(texts, taken);
  QString used = taken;
  for (qsizetype i = 0; i < captions.size(); ++i) {
    if (keyed.at(i) != captions.at(i).shown()) captions.at(i).show(keyed.at(i));
    if (const QChar key = keyOf(keyed.at(i)); !key.isNull()) used.append(key);
  }
  for (QStackedWidget *stack : stacks) {
    for (int i = 0; i < stack->count(); ++i) keepWithin(stack->widget(i), used);
  }
}

// Qt's own dialogs keep their captions.
bool isQtDialog(const QWidget *window) {
  return qobject_cast<const QFileDialog *>(window) || qobject_cast<const QColorDialog *>(window) ||
         qobject_cast<const QFontDialog *>(window) || qobject_cast<const QMessageBox *>(window) ||
         qobject_cast<const QInputDialog *>(window);
}

}  // namespace

void keepIn(QWidget *window) {
  if (isQtDialog(window)) return;
  keepWithin(window, {});
  for (QMenu *menu : window->findChildren<QMenu *>()) keepIn(menu);
}

}  // namespace Mnemonics

MnemonicKeeper::MnemonicKeeper(QObject *parent) : QObject(parent) {
  qApp->installEventFilter(this);
}

MnemonicKeeper::~MnemonicKeeper() {
  qApp->removeEventFilter(this);
}

bool MnemonicKeeper::eventFilter(QObject *watched, QEvent *event) {
  auto *widget = qobject_cast<QWidget *>(watched);
  if (!widget) return QObject::eventFilter(watched, event);
  if (auto *menu = qobject_cast<QMenu *>(widget)) {
    if (event->type() == QEvent::Show || event->type() == QEvent::ActionAdded ||
        event->type() == QEvent::ActionChanged)
      Mnemonics::keepIn(menu);
  } else if (event->type() == QEvent::Show && widget->isWindow()) {
    Mnemonics::keepIn(widget);
  } else if (event->type() == QEvent::Show && qobject_cast<QStackedWidget *>(widget->parentWidget())) {
    // A page may make its content as it shows: its window is seen to once it has.
    QTimer::singleShot(0, this, [window = QPointer<QWidget>(widget->window())] {
      if (window) Mnemonics::keepIn(window.data());
    });
  }
  return QObject::eventFilter(watched, event);
}
