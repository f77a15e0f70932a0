#pragma once

#include <QProxyStyle>

// The application's style, the desktop's own, except that the tool bars'
// extension arrow is loaded when first painted rather than when asked for:
// every tool bar asks for it when made, and loading it reads the image format
// plugins at start although the arrow shows only on a tool bar too narrow.
// It also keeps the look readable: the selected text stands out from its
// background at 4.5:1 at least, and a push button with the keyboard focus
// shows a focus frame (some styles draw a default button the same with or
// without the focus).
class DeferredIconsStyle : public QProxyStyle {
 public:
  explicit DeferredIconsStyle(const QString &baseStyleName);

  QIcon standardIcon(StandardPixmap which, const QStyleOption *option = nullptr,
                     const QWidget *widget = nullptr) const override;
  void polish(QPalette &palette) override;
  using QProxyStyle::polish;
  void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                   const QWidget *widget = nullptr) const override;
};

// The contrast ratio of two colours as WCAG 2 measures it, from 1 to 21.
double contrastRatio(const QColor &a, const QColor &b);
