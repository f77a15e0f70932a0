/*
 * Builds the top stub's row: two text lines, a height spin box of 0 to 20 mm tied to the
 * HauteurSouche setting, a help button, and two arrows that write SoucheHaute. Visibility comes
 * from showState, which combines the included flag with whether the front face is on show. An
 * event filter on the lines and the spin box turns Enter and the Up and Down keys into focus
 * moves, between the stub's lines and to the window's amount and beneficiary fields. It also plays
 * a typing sound for keys that produce text.
 */
#include "ui/print/StubPanel.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QToolButton>
#include <algorithm>

#include "base/Prompts.h"
#include "base/Sounds.h"
#include "settings/AppSettings.h"

namespace {

constexpr int kMinHeight = 0;
constexpr int kMaxHeight = 20;

bool isEnter(const QKeyEvent *event) {
  return event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
}

// Tolerates null, since the hook fields may be left empty.
void focus(QWidget *widget) {
  if (widget) widget->setFocus(Qt::OtherFocusReason);
}

// Created without a parent; adding it to the layout gives it one.
QLineEdit *stubLine(const char *name) {
  auto *edit = new QLineEdit;
  edit->setObjectName(QString::fromLatin1(name));
  return edit;
}

QToolButton *arrow(const char *name, Qt::ArrowType type, const QString &hint, QWidget *parent) {
  auto *button = new QToolButton(parent);
  button->setObjectName(QString::fromLatin1(name));
  button->setArrowType(type);
  button->setToolTip(hint);
  button->setAccessibleName(hint);
  button->setAutoRaise(true);
  return button;
}

}  // namespace

StubPanel::StubPanel(AppSettings &settings, Prompts &prompts, Sounds &sounds, Hooks hooks, QWidget *parent)
    : QFrame(parent), m_settings(settings), m_prompts(prompts), m_sounds(sounds), m_hooks(std::move(hooks)) {
  setObjectName(QStringLiteral("PanelSouche"));
  auto *layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  m_stubLine1Edit = stubLine("EditSouche1");
  m_stubLine2Edit = stubLine("EditSouche2");
  m_stubLine1Edit->setAccessibleName(tr("Souche, ligne 1"));
  m_stubLine2Edit->setAccessibleName(tr("Souche, ligne 2"));
  m_stubHeightSpin = new QSpinBox;
  m_stubHeightSpin->setObjectName(QStringLiteral("EditHauteurSouche"));
  m_stubHeightSpin->setRange(kMinHeight, kMaxHeight);
  // Shown as stored; a stored text the field cannot show is brought into its
  // range, and the setting follows what is shown.
  m_stubHeightSpin->setValue(std::clamp(settings.integer(Key::HauteurSouche), kMinHeight, kMaxHeight));
  m_settings.setText(Key::HauteurSouche, m_stubHeightSpin->cleanText());
  // Every text the field shows, an empty one included.
  connect(m_stubHeightSpin->findChild<QLineEdit *>(), &QLineEdit::textChanged, this,
          [this] { m_settings.setText(Key::HauteurSouche, m_stubHeightSpin->cleanText()); });
  m_stubHelpButton = new QToolButton;
  m_stubHelpButton->setObjectName(QStringLiteral("BtnAideSouche"));
  m_stubHelpButton->setText(QStringLiteral("?"));
  m_stubHelpButton->setAccessibleName(tr("Aide sur la souche"));
  connect(m_stubHelpButton, &QToolButton::clicked, this, &StubPanel::showHelp);
  layout->addWidget(m_stubLine1Edit, 1);
  layout->addWidget(m_stubLine2Edit, 1);
  auto *heightCaption = new QLabel(tr("Hauteur (mm) :"));
  heightCaption->setBuddy(m_stubHeightSpin);
  layout->addWidget(heightCaption);
  layout->addWidget(m_stubHeightSpin);
  layout->addWidget(m_stubHelpButton);
  for (QWidget *w : {static_cast<QWidget *>(m_stubLine1Edit), static_cast<QWidget *>(m_stubLine2Edit),
                     static_cast<QWidget *>(m_stubHeightSpin)}) {
    // Key presses on these three widgets pass through eventFilter before the widgets see them.
    w->installEventFilter(this);
  }

  m_includeStubButton = arrow("BtnInclureSouche", Qt::DownArrow, tr("Inclure la souche supérieure"), this);
  m_excludeStubButton = arrow("BtnExclureSouche", Qt::UpArrow, tr("Exclure la souche supérieure"), this);
  layout->addWidget(m_includeStubButton);
  layout->addWidget(m_excludeStubButton);
  connect(m_includeStubButton, &QToolButton::clicked, this, [this] { setStubIncluded(true); });
  connect(m_excludeStubButton, &QToolButton::clicked, this, [this] { setStubIncluded(false); });

  // Read after the arrows exist, because showState sets their visibility.
  m_included = settings.boolean(Key::SoucheHaute);
  showState();
}

QString StubPanel::line1() const {
  return m_stubLine1Edit->text();
}
QString StubPanel::line2() const {
  return m_stubLine2Edit->text();
}

void StubPanel::clearLines() {
  m_stubLine1Edit->clear();
  m_stubLine2Edit->clear();
}

void StubPanel::moveArrowsTo(QBoxLayout *band) {
  // Both go to index 0, so include ends up first and exclude second.
  band->insertWidget(0, m_excludeStubButton);
  band->insertWidget(0, m_includeStubButton);
}

void StubPanel::setStubIncluded(bool included) {
  // The setting is written on every call, but stubChanged fires only on an actual change.
  const bool changed = included != m_included;
  m_included = included;
  m_settings.setBoolean(Key::SoucheHaute, included);
  showState();
  if (included && m_frontShown) focus(m_stubLine1Edit);
  if (changed && m_hooks.stubChanged) m_hooks.stubChanged(included);
}

void StubPanel::setFrontShown(bool shown) {
  m_frontShown = shown;
  showState();
}

void StubPanel::showState() {
  // A panel without a parent is never shown, so that it cannot open as a window.
  if (!(m_included && m_frontShown)) {
    hide();
  } else if (parentWidget()) {
    show();
  }
  // Only one arrow is visible at a time: include while the stub is excluded, exclude while it is
  // included.
  m_includeStubButton->setVisible(!m_included);
  m_excludeStubButton->setVisible(m_included);
}

void StubPanel::showHelp() {
  m_prompts.information(QStringLiteral("Ondrevo"),
                        tr(" PERMETTRE DE\r\n\r\n"
                           "-  Régler et mémoriser la hauteur de la souche supérieure entre\r\n"
                           "    14 et 20 millimètres.\r\n\r\n"
                           "-  Décaler les champs d'impression du chèque, inhérents à\r\n"
                           "    cette souche.\r\n\r\n"
                           "-  Possibilité d'éditer en cette souche ; jusqu'à deux lignes de texte..."));
}

bool StubPanel::eventFilter(QObject *watched, QEvent *event) {
  if (event->type() == QEvent::KeyPress) {
    auto *key = static_cast<QKeyEvent *>(event);
    // Only key presses on the two lines and the spin box are handled here. A true result means the
    // key is consumed.
    if (watched == m_stubLine1Edit || watched == m_stubLine2Edit)
      return lineKey(static_cast<QLineEdit *>(watched), key);
    if (watched == m_stubHeightSpin) return heightKey(key);
  }
  return QFrame::eventFilter(watched, event);
}

bool StubPanel::lineKey(QLineEdit *line, QKeyEvent *event) {
  const bool first = line == m_stubLine1Edit;
  if (isEnter(event)) {
    if (first) {
      focus(m_stubLine2Edit);
    } else {
      focusNextAfter(m_stubLine2Edit);
    }
    return true;
  }
  switch (event->key()) {
    case Qt::Key_Up:
      focus(first ? m_hooks.amountField : m_stubLine1Edit);
      return true;
    case Qt::Key_Down:
      focus(first ? m_stubLine2Edit : m_hooks.beneficiaryField);
      return true;
    default:
      break;
  }
  // Keys that produce text play Son007, subject to the Wav setting. Returning false still lets the
  // line take the key.
  if (!event->text().isEmpty()) playUnlessMuted(m_sounds, m_settings.boolean(Key::Wav), Sound::Son007);
  return false;
}

bool StubPanel::heightKey(QKeyEvent *event) {
  if (!isEnter(event)) return false;
  focus(m_hooks.amountField);
  return true;
}

// The next field in the window's tab order, as the Tab key would give it.
void StubPanel::focusNextAfter(QWidget *widget) {
  // Walks the focus chain once around, stopping when it is back at the start. It takes the first
  // widget that accepts Tab focus, is visible and enabled and has no focus proxy, and does nothing
  // when no widget qualifies.
  for (QWidget *next = widget->nextInFocusChain(); next && next != widget; next = next->nextInFocusChain()) {
    if ((next->focusPolicy() & Qt::TabFocus) == Qt::TabFocus && next->isVisible() && next->isEnabled() &&
        !next->focusProxy()) {
      next->setFocus(Qt::TabFocusReason);
      return;
    }
  }
}
