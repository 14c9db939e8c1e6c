// SPDX-License-Identifier: GPL-3.0-or-later
// Opening links through the desktop services.
#include "platform/urlopener.h"

#include <QDesktopServices>

namespace {
// Holds one process-wide replaceable opener that is empty until set. OpenUrl checks the scheme
// before choosing between it and the desktop, so a replacement too receives only URLs that pass
// IsOpenableUrl.
std::function<bool(const QUrl&)>& Opener() {
  static std::function<bool(const QUrl&)> opener;
  return opener;
}
}  // namespace

bool IsOpenableUrl(const QUrl& url) {
  if (!url.isValid()) return false;
  const QString scheme = url.scheme().toLower();
  return scheme == QLatin1String("http") || scheme == QLatin1String("https") || scheme == QLatin1String("ftp") ||
         scheme == QLatin1String("mailto") || scheme == QLatin1String("file");
}

QUrl UrlFromText(const QString& text) {
  const QString t = text.trimmed();
  if (t.isEmpty()) return QUrl();
  if (t.startsWith(QLatin1String("www."), Qt::CaseInsensitive)) return QUrl(QStringLiteral("http://") + t, QUrl::StrictMode);
  return QUrl(t, QUrl::StrictMode);
}

bool OpenUrl(const QUrl& url) {
  if (!IsOpenableUrl(url)) return false;
  if (Opener()) return Opener()(url);
  return QDesktopServices::openUrl(url);
}

void SetUrlOpener(std::function<bool(const QUrl&)> opener) { Opener() = std::move(opener); }
