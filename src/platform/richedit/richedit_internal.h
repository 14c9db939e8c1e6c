// Helpers shared by the parts of the rich edit control (not for use outside it).
#pragma once

#include <QSyntaxHighlighter>
#include <QTextCharFormat>
#include <QTextBlockFormat>

#include <utility>
#include <vector>

#include "platform/richedit/richeditdefs.h"

class QTextDocument;

// URLs in a paragraph's text as (start, length): scheme URLs (http, https, ftp, file, mailto,
// news, telnet, gopher, nntp, wais, prospero) and "www." names, without trailing punctuation.
std::vector<std::pair<int, int>> FindUrls(const QString& text);

// Shows detected URLs as links without changing the document (no undo step, nothing saved).
class TUrlHighlighter final : public QSyntaxHighlighter {
public:
  explicit TUrlHighlighter(QTextDocument* doc) : QSyntaxHighlighter(doc) {}
protected:
  void highlightBlock(const QString& text) override;
};

// Character format conversions. `fallback` supplies what the text does not set itself (the
// document's default font and format).
CHARFORMAT2 CharFormatToCf(const QTextCharFormat& format, const QTextCharFormat& fallback);
// Applies the masked fields of cf to format (setting or clearing properties).
void ApplyCf(QTextCharFormat& format, const CHARFORMAT2& cf);
// The mask bits of the fields in which a and b differ.
uint32_t CfDifference(const CHARFORMAT2& a, const CHARFORMAT2& b);

PARAFORMAT2 BlockFormatToPf(const QTextBlockFormat& format, int numbering, qreal defaultTab);
void ApplyPf(QTextBlockFormat& format, const PARAFORMAT2& pf, const QTextBlockFormat& current);
uint32_t PfDifference(const PARAFORMAT2& a, const PARAFORMAT2& b);

