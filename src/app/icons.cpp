// SPDX-License-Identifier: GPL-3.0-or-later
// Icons from the desktop theme with the built-in images as fallback.
#include "app/icons.h"

#include <QApplication>
#include <QHash>
#include <QIconEngine>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

#include "app/themeprobe.h"

namespace {

// Freedesktop icon names for the built-in images; a name without one always uses the built-in.
const QHash<QString, QString>& ThemeNames() {
  static const QHash<QString, QString> names = {
    {"new", "document-new"}, {"open", "document-open"}, {"save", "document-save"},
    {"print", "document-print"}, {"preview", "document-print-preview"},
    {"pagesetup", "document-page-setup"}, {"close", "document-close"},
    {"cut", "edit-cut"}, {"copy", "edit-copy"}, {"paste", "edit-paste"},
    {"undo", "edit-undo"}, {"redo", "edit-redo"}, {"find", "edit-find"},
    {"replace", "edit-find-replace"}, {"bold", "format-text-bold"},
    {"italic", "format-text-italic"}, {"underline", "format-text-underline"},
    {"alignleft", "format-justify-left"}, {"aligncenter", "format-justify-center"},
    {"alignright", "format-justify-right"}, {"bullets", "format-list-unordered"},
    {"indent", "format-indent-more"}, {"outdent", "format-indent-less"},
  };
  return names;
}

// The plain set of the theme's image: the colours muted toward grey, as the built-in plain set.
QPixmap Muted(const QPixmap& pixmap) {
  QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < image.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      const QRgb c = line[x];
      const int grey = qGray(c);
      line[x] = qRgba((grey * 65 + qRed(c) * 35) / 100, (grey * 65 + qGreen(c) * 35) / 100,
                      (grey * 65 + qBlue(c) * 35) / 100, qAlpha(c));
    }
  }
  return QPixmap::fromImage(image);
}

// One of the built-in images, all PNG; empty when there is none of the name. Read as PNG by
// name: the reader would otherwise load every image format plug-in of the system to ask it
// whether the data is its format, some milliseconds before the first paint.
QPixmap BuiltInImage(const QString& file) {
  QImageReader reader(file, "png");
  reader.setAutoDetectImageFormat(false);
  return QPixmap::fromImage(reader.read());
}

}  // namespace

// The built-in images live in the library's resources, which a static library must register.
static void InitResources() {
  static const bool done = [] {
    Q_INIT_RESOURCE(icons);
    Q_INIT_RESOURCE(appicon);
    return true;
  }();
  (void)done;
}

QPixmap ToolImage(const QString& name, int size, bool hot, int scale) {
  InitResources();
  const QString theme = ThemeNames().value(name);
  if (!theme.isEmpty() && IconThemeMayHaveProbed() && QIcon::hasThemeIcon(theme)) {
    const QPixmap p = QIcon::fromTheme(theme).pixmap(QSize(size, size), qreal(scale));
    if (!p.isNull()) return hot ? p : Muted(p);
  }
  QPixmap p = BuiltInImage(QStringLiteral(":/qor/icons/%1_%2%3%4.png")
                               .arg(name)
                               .arg(size)
                               .arg(hot ? "_hot" : "")
                               .arg(scale == 2 ? "@2x" : ""));
  if (p.isNull()) {  // a name without a drawing: an empty image rather than none
    p = QPixmap(size * scale, size * scale);
    p.fill(Qt::transparent);
  }
  p.setDevicePixelRatio(scale);
  return p;
}

namespace {

// A tool bar icon whose images are made when they are first drawn, at the scale of the screen
// they are drawn on: the window shows a few dozen icons at start, and of each one's variants
// (plain, hot, disabled; one and two device pixels to the pixel) it shows one.
class TToolIconEngine final : public QIconEngine {
public:
  TToolIconEngine(QString name, int size, bool hotImages)
      : FName(std::move(name)), FSize(size), FHotImages(hotImages) {}

  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return ScaledTo(size, mode, 1.0);
  }

  QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override {
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
    // Before 6.8 the size asked for here is in device pixels.
    return ScaledTo(scale > 1.0 ? size / scale : size, mode, scale);
#else
    return ScaledTo(size, mode, scale);
#endif
  }

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    const qreal scale = painter->device() ? painter->device()->devicePixelRatio() : 1.0;
    painter->drawPixmap(rect, ScaledTo(rect.size(), mode, scale));
  }

  QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override {
    const QSize own(FSize, FSize);
    return own.width() <= size.width() && own.height() <= size.height() ? own
                                                                       : own.scaled(size, Qt::KeepAspectRatio);
  }

  QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override { return {QSize(FSize, FSize)}; }
  QIconEngine* clone() const override { return new TToolIconEngine(*this); }
  QString key() const override { return QStringLiteral("TToolIconEngine"); }

private:
  // The image of the mode at the drawings' nearest scale (1 or 2), made smaller when a smaller
  // size is asked for: an icon is never larger than asked.
  QPixmap ScaledTo(const QSize& size, QIcon::Mode mode, qreal scale) {
    const int drawn = scale > 1.0 ? 2 : 1;
    QPixmap p = Image(mode, drawn);
    if (size.isValid() && (size.width() < FSize || size.height() < FSize)) {
      p = p.scaled(size * drawn, Qt::KeepAspectRatio, Qt::SmoothTransformation);
      p.setDevicePixelRatio(drawn);
    }
    return p;
  }

  // Normal shows the plain or the hot images, as the icon was asked for; Active (under the mouse)
  // the hot ones; Disabled and Selected are made from the normal image by the style, as for any
  // icon that has no images of its own for them.
  QPixmap Image(QIcon::Mode mode, int drawn) {
    TCached& cached = FImages[mode == QIcon::Active ? 1 : mode == QIcon::Normal ? 0 : mode == QIcon::Disabled ? 2 : 3]
                             [drawn - 1];
    const qint64 palette = mode == QIcon::Normal || mode == QIcon::Active ? 0 : QGuiApplication::palette().cacheKey();
    if (cached.Pixmap.isNull() || cached.Palette != palette) {
      if (mode == QIcon::Normal || mode == QIcon::Active) {
        cached.Pixmap = ToolImage(FName, FSize, mode == QIcon::Active || FHotImages, drawn);
      } else {
        QStyleOption option(0);
        option.palette = QGuiApplication::palette();
        cached.Pixmap = QApplication::style()->generatedIconPixmap(mode, Image(QIcon::Normal, drawn), &option);
      }
      cached.Palette = palette;
    }
    return cached.Pixmap;
  }

  struct TCached {
    QPixmap Pixmap;
    qint64 Palette = 0;  // the palette a generated image was made with
  };
  QString FName;
  int FSize;
  bool FHotImages;
  TCached FImages[4][2];  // normal, active, disabled, selected; at scales 1 and 2
};

}  // namespace

QIcon ToolIcon(const QString& name, bool large, bool hotImages) {
  // The icons are made while the window is built and drawn at its first paint: until then the
  // probe finds out whether the theme can have any of their images.
  static const bool probing = (StartIconThemeProbe(ThemeNames().values()), true);
  (void)probing;
  return QIcon(new TToolIconEngine(name, large ? 24 : 16, hotImages));
}

QIcon AppIcon() {
  InitResources();
  QIcon icon;
  for (int size : {16, 24, 32, 48, 64, 128, 256})
    icon.addPixmap(BuiltInImage(QStringLiteral(":/qor/appicon/%1.png").arg(size)));
  return icon;
}
