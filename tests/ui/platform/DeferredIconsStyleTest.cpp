#include <gtest/gtest.h>

#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QStyleFactory>
#include <memory>

#include "ui/platform/DeferredIconsStyle.h"

namespace {

// The extension arrow, asked for at once and drawn later, is the base style's.
TEST(DeferredIconsStyle, TheToolBarArrowIsTheBaseStylesOnceDrawn) {
  const DeferredIconsStyle style(QStringLiteral("Fusion"));
  const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
  for (const QStyle::StandardPixmap which :
       {QStyle::SP_ToolBarHorizontalExtensionButton, QStyle::SP_ToolBarVerticalExtensionButton}) {
    const QIcon deferred = style.standardIcon(which);
    const QImage drawn = deferred.pixmap(QSize(16, 16)).toImage();
    ASSERT_FALSE(drawn.isNull());
    EXPECT_EQ(drawn, fusion->standardIcon(which).pixmap(QSize(16, 16)).toImage());
    EXPECT_FALSE(deferred.availableSizes().isEmpty());
  }
  // The others come as the base style gives them.
  EXPECT_FALSE(style.standardIcon(QStyle::SP_DialogOkButton).isNull());
}

}  // namespace
