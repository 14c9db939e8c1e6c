// SPDX-License-Identifier: GPL-3.0-or-later
// URL detection of the rich edit control: where links are in a paragraph, and their look.
#include <QRegularExpression>

#include "platform/richedit/richedit_internal.h"

// Finds the links in a paragraph's text and gives them a blue, underlined look, either through a
// syntax highlighter or as a list of layout format ranges. Both take their spans from the same
// search, so they agree on where a link begins and ends.
std::vector<std::pair<int, int>> FindUrls(const QString& text) {
  static const QRegularExpression re(
      QStringLiteral("(?:\\b(?:https?|ftp|file|mailto|news|telnet|gopher|nntp|wais|prospero):|\\bwww\\.)[^\\s<>\"]+"),
      QRegularExpression::CaseInsensitiveOption);
  std::vector<std::pair<int, int>> urls;
  if (!text.contains(QLatin1Char(':')) && !text.contains(QLatin1String("www."), Qt::CaseInsensitive)) return urls;
  for (auto it = re.globalMatch(text); it.hasNext();) {
    const auto m = it.next();
    int start = int(m.capturedStart()), length = int(m.capturedLength());
    while (length > 0 && QStringLiteral(".,;:!?)]}'").contains(text.at(start + length - 1))) --length;
    if (length > 0) urls.emplace_back(start, length);
  }
  return urls;
}

void TUrlHighlighter::highlightBlock(const QString& text) {
  const auto urls = FindUrls(text);
  if (urls.empty()) return;
  QTextCharFormat link;
  link.setForeground(QColor(0, 0, 255));
  link.setFontUnderline(true);
  for (const auto& [start, length] : urls) setFormat(start, length, link);
}

QList<QTextLayout::FormatRange> UrlFormats(const QString& text) {
  QList<QTextLayout::FormatRange> links;
  for (const auto& [start, length] : FindUrls(text)) {
    QTextLayout::FormatRange r;
    r.start = start;
    r.length = length;
    r.format.setForeground(QColor(0, 0, 255));
    r.format.setFontUnderline(true);
    links.append(r);
  }
  return links;
}
