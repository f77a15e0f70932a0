/*
 * A proxy style that changes three things about the desktop style. standardIcon hands out the tool
 * bar extension icons as a DeferredIconEngine, which asks the base style only when the icon is
 * first painted or measured. polish pushes the Highlight colour of the active and inactive groups
 * away from its text until the two reach kReadableContrast. drawControl adds a focus frame to push
 * buttons focused by keyboard, and the colour maths uses WCAG 2 relative luminance.
 */
#include "ui/platform/DeferredIconsStyle.h"

#include <QIconEngine>
#include <QPainter>
#include <QPointer>
#include <QStyleOptionFocusRect>
#include <cmath>

namespace {

// Asks the style for its icon at the first use, then draws that.
class DeferredIconEngine final : public QIconEngine {
 public:
  DeferredIconEngine(QStyle *style, QStyle::StandardPixmap which) : m_style(style), m_which(which) {}

  void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override {
    icon().paint(painter, rect, Qt::AlignCenter, mode, state);
  }
  QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override {
    return icon().pixmap(size, mode, state);
  }
  QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override {
    return icon().actualSize(size, mode, state);
  }
  QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
    return icon().availableSizes(mode, state);
  }
  bool isNull() override { return icon().isNull(); }
  QString key() const override { return QStringLiteral("ondrevo-deferred"); }
  QIconEngine *clone() const override { return new DeferredIconEngine(*this); }

 private:
  // The first call fixes the icon. m_loaded is set even when the QPointer has turned null because
  // the style was destroyed, and the icon then stays empty for good. A clone copies the loaded
  // state and the icon.
  const QIcon &icon() {
    if (!m_loaded && m_style) m_icon = m_style->standardIcon(m_which);
    m_loaded = true;
    return m_icon;
  }

  QPointer<QStyle> m_style;
  QStyle::StandardPixmap m_which;
  QIcon m_icon;
  bool m_loaded = false;
};

double relativeLuminance(const QColor &colour) {
  // Turns an sRGB channel in 0..1 into linear light; for example, 1.0 stays 1.0 and 0.02 becomes
  // about 0.0015, so white weighs 1 and black 0.
  const auto linear = [](float channel) {
    return channel <= 0.04045F ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) + 0.0722 * linear(colour.blueF());
}

constexpr double kReadableContrast = 4.5;  // normal text

// The background moved away from the text's lightness until they read apart.
QColor readableBehind(const QColor &text, QColor background) {
  // For example, white text (1.0) on a background of luminance 0.2 gives (1.05)/(0.25) = 4.2,
  // below 4.5, so the background is darkened by 5% per step. The 40-step cap ends the loop when
  // the colour can move no further, as with black, which darker leaves black.
  const bool lightText = relativeLuminance(text) > 0.5;
  for (int step = 0; step < 40 && contrastRatio(text, background) < kReadableContrast; ++step)
    background = lightText ? background.darker(105) : background.lighter(105);
  return background;
}

}  // namespace

double contrastRatio(const QColor &a, const QColor &b) {
  const double la = relativeLuminance(a);
  const double lb = relativeLuminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

DeferredIconsStyle::DeferredIconsStyle(const QString &baseStyleName) : QProxyStyle(baseStyleName) {}

QIcon DeferredIconsStyle::standardIcon(StandardPixmap which, const QStyleOption *option,
                                       const QWidget *widget) const {
  if (which == SP_ToolBarHorizontalExtensionButton || which == SP_ToolBarVerticalExtensionButton) {
    return QIcon(new DeferredIconEngine(baseStyle(), which));
  }
  return QProxyStyle::standardIcon(which, option, widget);
}

void DeferredIconsStyle::polish(QPalette &palette) {
  QProxyStyle::polish(palette);
  // The Disabled group keeps the base style's colours.
  for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
    palette.setColor(group, QPalette::Highlight,
                     readableBehind(palette.color(group, QPalette::HighlightedText),
                                    palette.color(group, QPalette::Highlight)));
  }
}

void DeferredIconsStyle::drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                                     const QWidget *widget) const {
  QProxyStyle::drawControl(element, option, painter, widget);
  if (element != CE_PushButton || !(option->state & State_HasFocus) ||
      !(option->state & State_KeyboardFocusChange))
    return;
  QStyleOptionFocusRect focus;
  // Copies only the base QStyleOption part (state, palette, rect); the rect is then replaced by
  // the button's focus area.
  focus.QStyleOption::operator=(*option);
  focus.rect = subElementRect(SE_PushButtonFocusRect, option, widget);
  focus.backgroundColor = option->palette.color(QPalette::Button);
  drawPrimitive(PE_FrameFocusRect, &focus, painter, widget);
}
