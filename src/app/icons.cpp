// Icons from the desktop theme with the built-in images as fallback.
#include "app/icons.h"

#include <QHash>
#include <QImage>
#include <QPainter>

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
  if (!theme.isEmpty() && QIcon::hasThemeIcon(theme)) {
    const QPixmap p = QIcon::fromTheme(theme).pixmap(QSize(size, size), qreal(scale));
    if (!p.isNull()) return hot ? p : Muted(p);
  }
  QPixmap p(QStringLiteral(":/qor/icons/%1_%2%3%4.png")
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

QIcon ToolIcon(const QString& name, bool large, bool hotImages) {
  const int size = large ? 24 : 16;
  QIcon icon;
  for (int scale : {1, 2}) {
    icon.addPixmap(ToolImage(name, size, hotImages, scale), QIcon::Normal);
    icon.addPixmap(ToolImage(name, size, true, scale), QIcon::Active);
  }
  return icon;
}

QIcon AppIcon() {
  InitResources();
  QIcon icon;
  for (int size : {16, 24, 32, 48, 64, 128, 256})
    icon.addFile(QStringLiteral(":/qor/appicon/%1.png").arg(size), QSize(size, size));
  return icon;
}
