// SPDX-License-Identifier: GPL-3.0-or-later
// Opening links with the desktop: only http, https, ftp, mailto and file URLs are handed on,
// so text in a document can never make the program start an arbitrary handler.
#pragma once

#include <QString>
#include <QUrl>

#include <functional>

// Whether the URL's scheme is one the program opens.
bool IsOpenableUrl(const QUrl& url);
// The URL as typed in text ("www.example.com" becomes an http URL); invalid when it is not one.
QUrl UrlFromText(const QString& text);
// Opens the URL with the desktop's handler; false when refused or when opening failed.
bool OpenUrl(const QUrl& url);
// Replaces the opener (tests record the URLs instead); nullptr restores the desktop's.
void SetUrlOpener(std::function<bool(const QUrl&)> opener);
