#pragma once

#include <QProxyStyle>

// The application's style, the desktop's own, except that the tool bars'
// extension arrow is loaded when first painted rather than when asked for:
// every tool bar asks for it when made, and loading it reads the image format
// plugins at start although the arrow shows only on a tool bar too narrow.
class DeferredIconsStyle : public QProxyStyle {
 public:
  explicit DeferredIconsStyle(const QString &baseStyleName);

  QIcon standardIcon(StandardPixmap which, const QStyleOption *option = nullptr,
                     const QWidget *widget = nullptr) const override;
};
