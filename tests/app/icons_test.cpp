// SPDX-License-Identifier: GPL-3.0-or-later
// The tool bars' images on a screen scaled by 2: every button's icon has an image of twice the
// pixels there, which the screen shows as it is; without one, the small image is blown up.
#include "mainform_fixture.h"

#include <QImage>
#include <QToolBar>

#include "app/icons.h"

namespace {

// Pixels that are not fully transparent.
int Inked(const QPixmap& p) {
  const QImage image = p.toImage().convertToFormat(QImage::Format_ARGB32);
  int n = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) n += qAlpha(image.pixel(x, y)) > 0;
  return n;
}

TEST_F(MainFormTest, EveryButtonImageHasItsOwnDrawingAtScaleTwo) {
  int images = 0;
  for (QToolBar* bar : {Form->StandardTB, Form->FormatTB})
    for (QAction* a : bar->actions()) {
      const QString image = a->property("Image").toString();
      if (image.isEmpty()) continue;
      ++images;
      for (const bool large : {false, true}) {
        SCOPED_TRACE((image + (large ? " large" : " small")).toStdString());
        const int size = large ? 24 : 16;
        const QIcon icon = ToolIcon(image, large, false);
        for (const QIcon::Mode mode : {QIcon::Normal, QIcon::Active}) {
          const QPixmap one = icon.pixmap(QSize(size, size), 1.0, mode);
          const QPixmap two = icon.pixmap(QSize(size, size), 2.0, mode);
          EXPECT_EQ(one.size(), QSize(size, size));
          ASSERT_EQ(two.size(), QSize(2 * size, 2 * size));
          EXPECT_EQ(two.devicePixelRatio(), 2.0);
          EXPECT_GT(Inked(two), 0);
        }
      }
    }
  EXPECT_GT(images, 25);
}

}  // namespace
