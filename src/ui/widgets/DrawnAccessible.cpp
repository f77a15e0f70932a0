/*
 * Lets screen readers describe widgets that draw their own content. speakAs attaches a DrawnSpeech
 * child that holds a facts callback and an optional press action. The factory installed by
 * installDrawnAccessibility builds a DrawnAccessible for any widget carrying such a child, and
 * that interface reads every answer live from the callback. tellValueChanged compares fresh facts
 * with the value and description last stored on the speech and sends text, value and description
 * events only for what changed. tellNameChanged and tellStateChanged forward plain events. All
 * three tell functions do nothing while accessibility is inactive.
 */
#include "ui/widgets/DrawnAccessible.h"

#include <QAccessibleWidget>
#include <QPointer>
#include <QWidget>
#include <algorithm>

namespace {

// Held by the widget as a child: what it says and what it last said.
class DrawnSpeech final : public QObject {
 public:
  DrawnSpeech(QWidget *widget, DrawnFactsSource source, std::function<void()> pressed)
      : QObject(widget), facts(std::move(source)), press(std::move(pressed)) {}

  DrawnFactsSource facts;
  std::function<void()> press;
  // The value and description last reported, the baseline tellValueChanged compares against.
  QString lastValue;
  QString lastDescription;
};

// Scans the children in the order they were added and returns the first speech. A widget given
// speakAs twice answers from its earliest speech.
DrawnSpeech *speechOf(const QObject *object) {
  for (QObject *child : object->children()) {
    if (auto *speech = dynamic_cast<DrawnSpeech *>(child)) return speech;
  }
  return nullptr;
}

// A read-only text, a value when numeric, and a press action when it has one.
class DrawnAccessible final : public QAccessibleWidget,
                              public QAccessibleTextInterface,
                              public QAccessibleValueInterface {
 public:
  DrawnAccessible(QWidget *widget, DrawnSpeech *speech) : QAccessibleWidget(widget), m_speech(speech) {}

  QAccessible::Role role() const override { return facts().role; }

  QString text(QAccessible::Text t) const override {
    const DrawnFacts f = facts();
    switch (t) {
      case QAccessible::Name:
        // A name set directly on the widget wins over the facts. The description follows the same
        // rule.
        return widget()->accessibleName().isEmpty() ? f.name : widget()->accessibleName();
      case QAccessible::Description:
        return widget()->accessibleDescription().isEmpty() ? f.description
                                                           : widget()->accessibleDescription();
      case QAccessible::Value:
        return f.value;
      default:
        return QAccessibleWidget::text(t);
    }
  }

  QAccessible::State state() const override {
    QAccessible::State s = QAccessibleWidget::state();
    const QAccessible::State added = facts().state;
    // Facts can only add flags. A flag that the widget's own state already sets stays set even
    // when the facts leave it clear.
    s.checkable |= added.checkable;
    s.checked |= added.checked;
    s.busy |= added.busy;
    s.readOnly |= added.readOnly;
    s.multiSelectable |= added.multiSelectable;
    s.selectable |= added.selectable;
    s.focusable |= added.focusable;
    s.animated |= added.animated;
    s.hasPopup |= added.hasPopup;
    return s;
  }

  void *interface_cast(QAccessible::InterfaceType type) override {
    switch (type) {
      case QAccessible::TextInterface:
        return static_cast<QAccessibleTextInterface *>(this);
      case QAccessible::ValueInterface:
        // The value interface is offered only when the facts carry a number, so a purely textual
        // widget is not announced as a value.
        return facts().number ? static_cast<QAccessibleValueInterface *>(this) : nullptr;
      case QAccessible::ActionInterface:
        // Without a press callback no action interface is offered, so readers list no action for
        // the widget.
        return m_speech && m_speech->press ? QAccessibleWidget::interface_cast(type) : nullptr;
      default:
        return QAccessibleWidget::interface_cast(type);
    }
  }

  // The text interface: the value, read-only, no caret.
  void selection(int, int *startOffset, int *endOffset) const override { *startOffset = *endOffset = 0; }
  int selectionCount() const override { return 0; }
  void addSelection(int, int) override {}
  void removeSelection(int) override {}
  void setSelection(int, int, int) override {}
  int cursorPosition() const override { return 0; }
  void setCursorPosition(int) override {}
  // Offsets are clamped to the value, and a negative end means the end. For value "1250", (1, -1)
  // gives end 4 and returns "250". A start of 7 clamps to 4 and returns an empty string.
  QString text(int startOffset, int endOffset) const override {
    const QString value = facts().value;
    const int start = std::clamp(startOffset, 0, int(value.size()));
    const int end = endOffset < 0 ? int(value.size()) : std::clamp(endOffset, start, int(value.size()));
    return value.mid(start, end - start);
  }
  int characterCount() const override { return int(facts().value.size()); }
  QRect characterRect(int) const override { return {}; }
  int offsetAtPoint(const QPoint &) const override { return -1; }
  void scrollToSubstring(int, int) override {}
  QString attributes(int offset, int *startOffset, int *endOffset) const override {
    *startOffset = *endOffset = offset;
    return {};
  }

  // The value interface, read-only.
  QVariant currentValue() const override { return facts().number.value_or(0); }
  void setCurrentValue(const QVariant &) override {}
  QVariant maximumValue() const override { return facts().maximum; }
  QVariant minimumValue() const override { return facts().minimum; }
  QVariant minimumStepSize() const override { return 1; }

  QStringList actionNames() const override { return {pressAction()}; }
  void doAction(const QString &name) override {
    // A press arriving after the callback or speech is gone is ignored.
    if (name == pressAction() && m_speech && m_speech->press) m_speech->press();
  }

 private:
  // The widget's children go before it: what is told while it is destroyed is empty.
  DrawnFacts facts() const { return m_speech ? m_speech->facts() : DrawnFacts(); }

  QPointer<DrawnSpeech> m_speech;
};

QAccessibleInterface *drawnFactory(const QString &, QObject *object) {
  // Returning null for non-widgets and for widgets without speech leaves them to the other
  // factories and Qt's default interfaces.
  if (!object || !object->isWidgetType()) return nullptr;
  DrawnSpeech *speech = speechOf(object);
  return speech ? new DrawnAccessible(static_cast<QWidget *>(object), speech) : nullptr;
}

}  // namespace

void speakAs(QWidget *widget, DrawnFactsSource facts, std::function<void()> press) {
  // The speech is a child of the widget, so it lives and dies with it. The QPointer in the
  // interface then sees it go.
  auto *speech = new DrawnSpeech(widget, std::move(facts), std::move(press));
  // An interface made before (a name or title set earlier tells it) gives way to this one.
  if (QAccessible::isActive()) {
    // Any cached interface that is not drawn is deleted, so the next query goes through the
    // factory and finds the new speech.
    if (QAccessibleInterface *made = QAccessible::queryAccessibleInterface(widget);
        made && !dynamic_cast<DrawnAccessible *>(made))
      QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
  }
  // Seeding the stored value and description means the first tellValueChanged reports only a real
  // change, not the initial content.
  const DrawnFacts first = speech->facts();
  speech->lastValue = first.value;
  speech->lastDescription = first.description;
}

void installDrawnAccessibility() {
  // The static flag makes repeated calls install the factory only once per process.
  static bool installed = false;
  if (installed) return;
  installed = true;
  QAccessible::installFactory(drawnFactory);
}

void tellValueChanged(QWidget *widget) {
  if (!QAccessible::isActive()) return;  // nothing asked while no reader listens
  DrawnSpeech *speech = speechOf(widget);
  if (!speech) return;
  const DrawnFacts facts = speech->facts();
  const QString before = speech->lastValue;
  const bool valueChanged = facts.value != before;
  const bool descriptionChanged = facts.description != speech->lastDescription;
  speech->lastValue = facts.value;
  speech->lastDescription = facts.description;
  if (valueChanged) {
    // The text update covers the whole text from offset 0, carrying both the old and the new
    // value.
    QAccessibleTextUpdateEvent text(widget, 0, before, facts.value);
    QAccessible::updateAccessibility(&text);
    // Readers get the number when the facts have one, and otherwise the value text.
    QAccessibleValueChangeEvent value(widget, facts.number ? QVariant(*facts.number) : QVariant(facts.value));
    QAccessible::updateAccessibility(&value);
  }
  if (descriptionChanged) {
    QAccessibleEvent described(widget, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&described);
  }
}

void tellNameChanged(QWidget *widget) {
  if (!QAccessible::isActive()) return;
  QAccessibleEvent event(widget, QAccessible::NameChanged);
  QAccessible::updateAccessibility(&event);
}

void tellStateChanged(QWidget *widget, QAccessible::State changed) {
  if (!QAccessible::isActive()) return;
  QAccessibleStateChangeEvent event(widget, changed);
  QAccessible::updateAccessibility(&event);
}
