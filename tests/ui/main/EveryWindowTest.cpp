// Every window and dialog the main window opens from its menus and tool bar,
// checked the same way: nothing cut or overlapping (at the default size and,
// registered again, at large text), mnemonics present and unique, and Escape
// closing it.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QStackedWidget>
#include <QStyleOptionGroupBox>
#include <QTabBar>
#include <QToolBar>
#include <algorithm>
#include <map>

#include "WindowHarness.h"
#include "ui/main/ChequeFacePanel.h"
#include "ui/main/FoldOutPanel.h"
#include "ui/main/OptionsPanel.h"

namespace {

std::string listed(const QStringList &faults) {
  return faults.join(u'\n').toStdString();
}

QString nameOf(const QWidget *widget) {
  return QString::fromLatin1(widget->metaObject()->className()) + u' ' + widget->objectName();
}

bool shownIn(const QWidget *widget, const QWidget *window) {
  return widget->isVisibleTo(window) && !widget->isWindow() && !widget->size().isEmpty();
}

// Qt's own dialogs and parts are checked by Qt.
bool isQtOwn(const QObject *object) {
  const QString name = QString::fromLatin1(object->metaObject()->className());
  return name.startsWith(u'Q') && name.size() > 1 && name.at(1).isUpper();
}

// Whether a widget is part of a Qt widget made of children (a spin box's
// field, a combo's list, a scroll area's bars), which lays them itself.
bool insideQtCompound(const QWidget *widget, const QWidget *window) {
  for (const QWidget *p = widget->parentWidget(); p && p != window; p = p->parentWidget()) {
    if (qobject_cast<const QAbstractSpinBox *>(p) || qobject_cast<const QComboBox *>(p) ||
        qobject_cast<const QTabBar *>(p) || qobject_cast<const QToolBar *>(p))
      return true;
  }
  return false;
}

// The hand-placed cheque face has its own check (FaceLayoutTest): its rules
// lie under their fields on purpose.
bool onTheFace(const QWidget *widget) {
  for (const QWidget *p = widget->parentWidget(); p; p = p->parentWidget()) {
    if (qobject_cast<const ChequeFacePanel *>(p)) return true;
  }
  return false;
}

// Whether a label shows its whole text: its width, or its height when it wraps.
bool labelFits(const QLabel *label) {
  if (label->text().isEmpty() || label->textFormat() == Qt::RichText ||
      (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text())))
    return true;
  if (label->wordWrap()) return label->heightForWidth(label->width()) <= label->height();
  const QString shown = QString(label->text()).remove(u'&');
  const QRect room = label->contentsRect();
  return label->fontMetrics().boundingRect(room, static_cast<int>(label->alignment()), shown).width() <=
         room.width();
}

// A button or field never lower than its text, a button never narrower than its caption.
QString controlFault(const QWidget *widget) {
  const auto *button = qobject_cast<const QAbstractButton *>(widget);
  const bool hasText = !button || !button->text().isEmpty();
  if (hasText && widget->height() < widget->fontMetrics().height()) return QStringLiteral(" low");
  if (button && widget->width() < widget->minimumSizeHint().width()) return QStringLiteral(" narrow");
  return {};
}

bool groupTitleFits(const QGroupBox *box) {
  QStyleOptionGroupBox option;
  option.initFrom(box);
  option.text = box->title();
  option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
  return box->rect().contains(
      box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, box));
}

// What is wrong with one widget's size, empty when nothing is.
QString sizeFault(const QWidget *widget) {
  if (onTheFace(widget) && !qobject_cast<const QPushButton *>(widget))
    return {};  // fields, words and marks drawn at the cheque's scale
  if (const auto *label = qobject_cast<const QLabel *>(widget))
    return labelFits(label) ? QString() : QStringLiteral(" cut: ") + label->text();
  if (qobject_cast<const QAbstractButton *>(widget) || qobject_cast<const QLineEdit *>(widget) ||
      qobject_cast<const QComboBox *>(widget) || qobject_cast<const QAbstractSpinBox *>(widget))
    return controlFault(widget);
  if (const auto *box = qobject_cast<const QGroupBox *>(widget))
    return groupTitleFits(box) ? QString() : QStringLiteral(" title cut");
  return {};
}

// Two widgets of one parent over each other.
void addOverlaps(const std::map<const QWidget *, QList<const QWidget *>> &byParent, QStringList &faults) {
  for (const auto &[parent, children] : byParent) {
    for (qsizetype i = 0; i < children.size(); ++i) {
      for (qsizetype j = i + 1; j < children.size(); ++j) {
        if (children[i]->geometry().intersects(children[j]->geometry()))
          faults.append(nameOf(children[i]) + QStringLiteral(" over ") + nameOf(children[j]));
      }
    }
  }
}

// A caption cut, a button or field smaller than its text, a widget outside
// its parent, two widgets of one parent over each other.
QStringList layoutFaults(const QWidget *window) {
  QStringList faults;
  std::map<const QWidget *, QList<const QWidget *>> byParent;
  for (const QWidget *widget : window->findChildren<QWidget *>()) {
    if (!shownIn(widget, window) || widget->window() != window || insideQtCompound(widget, window)) continue;
    const QWidget *parent = widget->parentWidget();
    const QWidget *around = parent->parentWidget();
    const bool scrolled = around && qobject_cast<const QAbstractScrollArea *>(around);
    if (!scrolled && !parent->rect().contains(widget->geometry()))
      faults.append(nameOf(widget) + QStringLiteral(" out"));
    if (!qobject_cast<const QStackedWidget *>(parent) && !qobject_cast<const QAbstractScrollArea *>(parent) &&
        !onTheFace(widget))
      byParent[parent].append(widget);
    if (const QString fault = sizeFault(widget); !fault.isEmpty()) faults.append(nameOf(widget) + fault);
  }
  addOverlaps(byParent, faults);
  return faults;
}

// The key of a caption's mnemonic, empty when it has none.
QString mnemonicOf(const QString &text) {
  return QKeySequence::mnemonic(text).toString().remove(QStringLiteral("Alt+")).toUpper();
}

struct Caption {
  QString where;  // the widget or menu it belongs to
  QString text;
};

// Whether a caption without a mnemonic could take one: a letter or digit it
// shows that no caption of its group uses as its key.
bool couldTakeKey(const QString &text, const QString &used) {
  const QString shown = QString(text).replace(QStringLiteral("&&"), QStringLiteral("&"));
  return std::any_of(shown.cbegin(), shown.cend(),
                     [&](QChar c) { return c.isLetterOrNumber() && !used.contains(c.toUpper()); });
}

// No key twice within one group, and a key on each caption that has one left.
void checkMnemonics(const QList<Caption> &captions, QStringList &faults) {
  std::map<QString, Caption> taken;
  QString used;
  for (const Caption &caption : captions) {
    const QString key = mnemonicOf(caption.text);
    if (key.isEmpty()) continue;
    used += key;
    if (const auto found = taken.find(key); found != taken.end()) {
      faults.append(key + QStringLiteral(" twice: ") + found->second.where + u' ' + found->second.text +
                    QStringLiteral(" and ") + caption.where + u' ' + caption.text);
      continue;
    }
    taken.emplace(key, caption);
  }
  for (const Caption &caption : captions) {
    if (mnemonicOf(caption.text).isEmpty() && couldTakeKey(caption.text, used))
      faults.append(caption.where + QStringLiteral(": no mnemonic in ") + caption.text);
  }
}

// The caption one widget of window shows with a mnemonic, if any: a button's,
// a field's label's, the menus' of a menu bar.
void addCaptions(const QWidget *widget, const QWidget *window, QList<Caption> &captions) {
  if (const auto *button = qobject_cast<const QAbstractButton *>(widget)) {
    if (!button->text().isEmpty()) captions.append({nameOf(widget), button->text()});
  } else if (const auto *label = qobject_cast<const QLabel *>(widget)) {
    const bool rich = label->textFormat() == Qt::RichText ||
                      (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
    if (label->buddy() && label->buddy()->isVisibleTo(window) && !rich)
      captions.append({nameOf(widget), label->text()});
  } else if (const auto *bar = qobject_cast<const QMenuBar *>(widget)) {
    for (const QAction *action : bar->actions()) {
      if (action->isVisible() && !action->isSeparator()) captions.append({nameOf(bar), action->text()});
    }
  }
}

// Among the entries of each menu; among a window's menu bar, buttons and
// field captions (labels with a buddy) that show at the same time.
QStringList mnemonicFaults(const QWidget *window) {
  QStringList faults;
  QList<Caption> captions;
  for (const QWidget *widget : window->findChildren<QWidget *>()) {
    if (shownIn(widget, window) && widget->window() == window && !insideQtCompound(widget, window))
      addCaptions(widget, window, captions);
  }
  checkMnemonics(captions, faults);
  for (const QMenu *menu : window->findChildren<QMenu *>()) {
    QList<Caption> entries;
    for (const QAction *action : menu->actions()) {
      if (action->isVisible() && !action->isSeparator() && !action->text().isEmpty())
        entries.append({nameOf(menu) + u' ' + menu->title(), action->text()});
    }
    checkMnemonics(entries, faults);
  }
  return faults;
}

// Every window that shows while the walk runs: checked at once, inside the
// loop of a modal one, then sent Escape.
class WindowWatch : public QObject {
 public:
  explicit WindowWatch(const QWidget *main) : m_main(main) { qApp->installEventFilter(this); }
  ~WindowWatch() override { qApp->removeEventFilter(this); }
  WindowWatch(const WindowWatch &) = delete;
  WindowWatch &operator=(const WindowWatch &) = delete;

  QString opener;
  QStringList seen;
  QStringList layout;
  QStringList mnemonics;
  QStringList escape;

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override {
    auto *widget = qobject_cast<QWidget *>(watched);
    if (event->type() == QEvent::Show && widget && widget->isWindow() && widget != m_main &&
        !qobject_cast<QMenu *>(widget) && !widget->inherits("QTipLabel")) {
      QTimer::singleShot(0, this, [this, window = QPointer<QWidget>(widget)] {
        if (window && window->isVisible()) inspect(window);
      });
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  void inspect(QWidget *window) {
    const QString where = opener + QStringLiteral(" > ") + nameOf(window);
    seen.append(where);
    if (!isQtOwn(window)) {
      for (const QString &fault : layoutFaults(window)) layout.append(where + QStringLiteral(": ") + fault);
      for (const QString &fault : mnemonicFaults(window))
        mnemonics.append(where + QStringLiteral(": ") + fault);
    }
    const QPointer<QWidget> guard(window);
    QWidget *target = window->focusWidget() ? window->focusWidget() : window;
    QTest::keyClick(target, Qt::Key_Escape);
    QCoreApplication::processEvents();
    if (guard && window->isVisible()) {
      escape.append(where);
      window->close();
    }
  }
  const QWidget *m_main;
};

// What the walk triggers: every entry of the window's menus, but those that
// end the program or print.
bool triggered(const QAction *action) {
  static const QStringList left = {QStringLiteral("Quitter"), QStringLiteral("Imprimer"),
                                   QStringLiteral("Redémarrer")};
  if (action->isSeparator() || action->menu() || !action->isEnabled()) return false;
  const QString text = QString(action->text()).remove(u'&');
  for (const QString &word : left) {
    if (text.contains(word)) return false;
  }
  return true;
}

// Each entry is walked in a window of its own, with a validated cheque on it.
TEST(EveryWindow, OpensWholeWithMnemonicsAndClosesOnEscape) {
  QStringList entries;
  {
    WindowHarness h;
    for (const QMenu *menu : h.window->findChildren<QMenu *>()) {
      for (const QAction *action : menu->actions()) {
        if (triggered(action)) entries.append(menu->objectName() + u'|' + action->text());
      }
    }
  }
  QStringList layout;
  QStringList mnemonics;
  QStringList escape;
  QStringList seen;
  for (const QString &entry : entries) {
    WindowHarness h;
    h.fill(QStringLiteral("1234,56"), QStringLiteral("DUPONT"));
    h.prompts.inputs.assign(4, std::nullopt);  // input boxes cancelled
    WindowWatch watch(h.window.get());
    watch.opener = entry;
    QAction *found = nullptr;
    for (const QMenu *menu : h.window->findChildren<QMenu *>()) {
      for (QAction *action : menu->actions()) {
        if (menu->objectName() + u'|' + action->text() == entry) found = action;
      }
    }
    ASSERT_NE(found, nullptr) << entry.toStdString();
    found->trigger();
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    layout += watch.layout;
    mnemonics += watch.mnemonics;
    escape += watch.escape;
    seen += watch.seen;
  }
  // The walk reaches the windows and dialogs of the menus.
  for (const char *name :
       {"AlignmentWindow", "SeriesWindow", "AccountsDialog", "JournalWindow", "MiniCalendar",
        "BankShortcutsDialog", "RestoreWindow", "LauncherWindow", "DefaultBankDialog", "ListDialog",
        "RecordListWindow", "TipDialog", "AboutWindow"}) {
    EXPECT_TRUE(seen.join(u' ').contains(QString::fromLatin1(name))) << name;
  }
  EXPECT_TRUE(layout.isEmpty()) << listed(layout);
  EXPECT_TRUE(mnemonics.isEmpty()) << listed(mnemonics);
  EXPECT_TRUE(escape.isEmpty()) << listed(escape);
}

// The main window itself, folded and open on each of its pages.
TEST(EveryWindow, TheMainWindowIsWholeFoldedAndOnEachPage) {
  WindowHarness h;
  h.fill(QStringLiteral("1234,56"), QStringLiteral("DUPONT"));
  auto *foldOut = h.window->findChild<FoldOutPanel *>();
  OptionsPanel *pages = h.window->findChild<OptionsPanel *>();
  QStringList faults = layoutFaults(h.window.get());
  EXPECT_TRUE(faults.isEmpty()) << "folded\n" << listed(faults);
  for (int i = 0; i < pages->count(); ++i) {
    foldOut->toggle(pages->widget(i));
    QCoreApplication::processEvents();
    faults = layoutFaults(h.window.get());
    EXPECT_TRUE(faults.isEmpty()) << pages->tabText(i).toStdString() << '\n' << listed(faults);
    foldOut->fold();
    QCoreApplication::processEvents();
  }
}

// The main window's menu bar, menus and buttons, folded and on each page.
TEST(EveryWindow, TheMainWindowHasOneMnemonicPerCaption) {
  WindowHarness h;
  h.fill(QStringLiteral("1234,56"), QStringLiteral("DUPONT"));
  auto *foldOut = h.window->findChild<FoldOutPanel *>();
  OptionsPanel *pages = h.window->findChild<OptionsPanel *>();
  QStringList faults = mnemonicFaults(h.window.get());
  EXPECT_TRUE(faults.isEmpty()) << "folded\n" << listed(faults);
  for (int i = 0; i < pages->count(); ++i) {
    foldOut->toggle(pages->widget(i));
    QCoreApplication::processEvents();
    faults = mnemonicFaults(h.window.get());
    EXPECT_TRUE(faults.isEmpty()) << pages->tabText(i).toStdString() << '\n' << listed(faults);
    foldOut->fold();
    QCoreApplication::processEvents();
  }
}

}  // namespace
