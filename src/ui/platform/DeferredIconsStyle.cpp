#include "ui/platform/DeferredIconsStyle.h"

#include <QIconEngine>
#include <QPainter>
#include <QPointer>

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

}  // namespace

DeferredIconsStyle::DeferredIconsStyle(const QString &baseStyleName) : QProxyStyle(baseStyleName) {}

QIcon DeferredIconsStyle::standardIcon(StandardPixmap which, const QStyleOption *option,
                                       const QWidget *widget) const {
  if (which == SP_ToolBarHorizontalExtensionButton || which == SP_ToolBarVerticalExtensionButton) {
    return QIcon(new DeferredIconEngine(baseStyle(), which));
  }
  return QProxyStyle::standardIcon(which, option, widget);
}
