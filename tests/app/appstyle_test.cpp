// SPDX-License-Identifier: GPL-3.0-or-later
// The application's style: the extension buttons' images, read when first drawn, are the
// wrapped style's own, in either direction; every other image is the wrapped style's.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QStyleFactory>
#include <QStyleOption>

#include <memory>

#include "app/appstyle.h"

namespace {

QImage ImageOf(const QIcon& icon, int size) { return icon.pixmap(size, size).toImage(); }

TEST(AppStyleTest, ExtensionImagesAreTheWrappedStylesOwn) {
  const QString name = QApplication::style()->name();
  const std::unique_ptr<QStyle> plain(QStyleFactory::create(name));
  TAppStyle style(QStyleFactory::create(name));
  for (const QStyle::StandardPixmap image :
       {QStyle::SP_ToolBarHorizontalExtensionButton, QStyle::SP_ToolBarVerticalExtensionButton})
    for (const Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
      SCOPED_TRACE(testing::Message() << "image " << image << ", direction " << direction);
      QStyleOption option;
      option.direction = direction;
      const QIcon own = plain->standardIcon(image, &option);
      const QIcon deferred = style.standardIcon(image, &option);
      ASSERT_FALSE(own.isNull());
      EXPECT_FALSE(deferred.isNull());
      EXPECT_EQ(deferred.availableSizes(), own.availableSizes());
      for (const int size : {8, 16, 32}) EXPECT_EQ(ImageOf(deferred, size), ImageOf(own, size)) << size;
    }
  EXPECT_EQ(ImageOf(style.standardIcon(QStyle::SP_DialogOkButton), 16),
            ImageOf(plain->standardIcon(QStyle::SP_DialogOkButton), 16));
}

// The icons on the right-to-left side differ from the left-to-right ones, or the table above
// could not tell a lost direction.
TEST(AppStyleTest, TheDirectionChangesTheImage) {
  TAppStyle style(QStyleFactory::create(QApplication::style()->name()));
  QStyleOption leftToRight, rightToLeft;
  leftToRight.direction = Qt::LeftToRight;
  rightToLeft.direction = Qt::RightToLeft;
  EXPECT_NE(ImageOf(style.standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton, &leftToRight), 16),
            ImageOf(style.standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton, &rightToLeft), 16));
}

}  // namespace
