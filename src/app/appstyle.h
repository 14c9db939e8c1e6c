// SPDX-License-Identifier: GPL-3.0-or-later
// The application's style: the desktop's own, with the images of the extension buttons read
// when they are first drawn.
#pragma once

#include <QProxyStyle>

// The menu bar and each tool bar make a button for the entries that do not fit, hidden while
// all fit, and ask the style for its image when they are made. The desktop's style reads that
// image from files whose format is found from the data, which loads every image format plug-in
// of the system: several milliseconds of the start on a desktop with many, for a button rarely
// seen. This style gives an icon that reads the image when the button is first drawn; everything
// else is the wrapped style's.
class TAppStyle final : public QProxyStyle {
public:
  explicit TAppStyle(QStyle* base);
  QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption* option = nullptr,
                     const QWidget* widget = nullptr) const override;
};

// Wraps the application's style (the desktop's, or the one QT_STYLE_OVERRIDE names) in a
// TAppStyle.
void InstallAppStyle();
