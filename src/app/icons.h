// SPDX-License-Identifier: GPL-3.0-or-later
// Tool bar and window icons: the desktop's icon theme where it has the image, otherwise the
// images built into the program, in a small (16) and a large (24) set, plain and hot.
#pragma once

#include <QIcon>
#include <QString>

// A button image of the built-in name ("new", "open", "bold", ...) at 16 or 24 pixels. The hot
// image is the full-colour one shown under the mouse; the plain one is muted. Scale 2 gives the
// image for a screen scaled by 2: twice the pixels, drawn at that size, device pixel ratio 2.
QPixmap ToolImage(const QString& name, int size, bool hot, int scale = 1);
// The icon a tool bar button shows: its images list (hot or plain) normally and the hot list
// under the mouse, as a flat tool bar with hot images does; each at scales 1 and 2. The images
// are made when the icon is first drawn at that scale and in that mode.
QIcon ToolIcon(const QString& name, bool large, bool hotImages);
// The program's window icon, in every size of the desktop's icon for it (16 to 256 pixels).
QIcon AppIcon();
