// SPDX-License-Identifier: GPL-3.0-or-later
// The application's style with the extension buttons' images read when first drawn.
#include "app/appstyle.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPointer>
#include <QStyleOption>
#include <QWidget>

#include <functional>
#include <optional>

namespace {

// An icon that is made the first time anything of it is asked for.
class TDeferredIconEngine final : public QIconEngine {
public:
  explicit TDeferredIconEngine(std::function<QIcon()> make) : FMake(std::move(make)) {}

  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return Icon().pixmap(size, mode, state);
  }
  QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override {
    return Icon().pixmap(size, scale, mode, state);
  }
  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    Icon().paint(painter, rect, Qt::AlignCenter, mode, state);
  }
  QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return Icon().actualSize(size, mode, state);
  }
  QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
    return Icon().availableSizes(mode, state);
  }
  // Asked when the icon is set, which is why it is deferred: the style's image is never empty.
  bool isNull() override { return FMake ? false : FIcon.isNull(); }
  QIconEngine* clone() const override { return new TDeferredIconEngine(*this); }
  QString key() const override { return QStringLiteral("TDeferredIconEngine"); }

private:
  const QIcon& Icon() {
    if (FMake) {
      FIcon = FMake();
      FMake = nullptr;
    }
    return FIcon;
  }

  std::function<QIcon()> FMake;
  QIcon FIcon;
};

}  // namespace

TAppStyle::TAppStyle(QStyle* base) : QProxyStyle(base) {}

QIcon TAppStyle::standardIcon(StandardPixmap standardIcon, const QStyleOption* option, const QWidget* widget) const {
  if (standardIcon != SP_ToolBarHorizontalExtensionButton && standardIcon != SP_ToolBarVerticalExtensionButton)
    return QProxyStyle::standardIcon(standardIcon, option, widget);
  // The image depends on the direction the option gives (it points away from the bar's start);
  // the option is the caller's and gone by the time the image is read, so it is copied.
  const std::optional<QStyleOption> copied = option ? std::optional<QStyleOption>(*option) : std::nullopt;
  const QPointer<const QWidget> button(widget);
  const QPointer<QStyle> base(baseStyle());
  return QIcon(new TDeferredIconEngine([base, button, standardIcon, copied] {
    return base ? base->standardIcon(standardIcon, copied ? &*copied : nullptr, button.data()) : QIcon();
  }));
}

void InstallAppStyle() {
  // The proxy takes the application's own style as its base, and with it the ownership: the
  // application deletes a replaced style only while it is the style's owner.
  QApplication::setStyle(new TAppStyle(QApplication::style()));
}
