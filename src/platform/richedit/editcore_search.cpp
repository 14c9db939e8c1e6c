// SPDX-License-Identifier: GPL-3.0-or-later
// Search, word breaks and the protected-text test of the document core.
#include <QTextBlock>
#include <QTextDocument>

#include <algorithm>

#include "platform/richedit/editcore.h"
#include "platform/richedit/richedit_internal.h"
#include "platform/richedit/textformats.h"
#include "platform/richedit/textsearch.h"
#include "platform/trace.h"

namespace {

// The document's text as the search reads it: each block's text and its break.
class TDocumentReader final : public TChunkReader {
public:
  explicit TDocumentReader(const QTextDocument& doc) : Doc(doc), Len(doc.characterCount() - 1) {}
  int64_t Length() const override { return Len; }
  void Read(int64_t from, int64_t to, const std::function<bool(const TTextChunk&)>& visit) const override {
    // A block's text is a copy anyway; gathering blocks into larger chunks spares the search
    // a step at every short paragraph.
    constexpr qsizetype ChunkSize = 1 << 16;
    QString chunk;
    auto flush = [&] {
      const bool go = visit(TTextChunk(reinterpret_cast<const char16_t*>(chunk.constData()), chunk.size()));
      chunk.truncate(0);
      return go;
    };
    for (QTextBlock b = Doc.findBlock(int(from)); b.isValid() && b.position() < to; b = b.next()) {
      const int64_t base = b.position();
      const QString text = b.text();
      const int64_t end = base + text.size();  // where its break stands
      const int64_t s = std::max(from, base), e = std::min(to, end);
      if (s < e) chunk.append(QStringView(text).sliced(qsizetype(s - base), qsizetype(e - s)));
      if (end >= from && end < to) chunk.append(QLatin1Char('\n'));
      if (chunk.size() >= ChunkSize && !flush()) return;
    }
    if (!chunk.isEmpty()) flush();
  }
  char16_t At(int64_t pos) const override {
    if (pos < 0 || pos >= Len) return 0;
    const QChar c = Doc.characterAt(int(pos));
    // A paragraph ends in a break, or in the mark of a frame's start or end.
    if (c == QChar::ParagraphSeparator || c == QChar(0xFDD0) || c == QChar(0xFDD1)) return u'\n';
    return c.unicode();
  }

private:
  const QTextDocument& Doc;
  int64_t Len;
};

}  // namespace

int TEditCore::FindText(unsigned flags, FINDTEXTEX& find) const {
  TraceClass trace(tlOperation, "TEditCore::FindText");
  find.chrgText = {-1, -1};
  const QString needle = SearchNeedle(NormaliseBreaks(find.lpstrText));
  if (needle.isEmpty()) return -1;
  const int len = TextLength();
  int lo, hi;  // the match must lie within [lo, hi)
  if (flags & FR_DOWN) {
    lo = std::clamp(find.chrg.cpMin, 0, len);
    hi = find.chrg.cpMax < 0 ? len : std::clamp(find.chrg.cpMax, 0, len);
  } else {
    hi = find.chrg.cpMin < 0 ? len : std::clamp(find.chrg.cpMin, 0, len);
    lo = find.chrg.cpMax < 0 ? 0 : std::clamp(find.chrg.cpMax, 0, len);
    if (lo > hi) std::swap(lo, hi);
  }
  const int64_t at = SearchText(TDocumentReader(*FDoc), needle, lo, hi, flags & FR_DOWN, flags);
  if (at < 0) return -1;
  find.chrgText = {int(at), int(at + needle.size())};
  return int(at);
}

int TEditCore::WordBreakClass(int pos) const {
  // Positions outside the text class as breaks, so both ends of the document stop a word.
  if (pos < 0 || pos >= TextLength()) return 3;
  return WordBreakClassOf(FDoc->characterAt(pos));
}

int TEditCore::FindWordBreak(int code, int pos) const {
  TraceClass trace(tlOperation, "TEditCore::FindWordBreak", "code = %i, pos = %i", code, pos);
  const int len = TextLength();
  pos = std::clamp(pos, 0, len);
  return int(WordBreakWalk(code, int64_t(pos), int64_t(len),
                           [this](int64_t p) { return WordBreakClass(int(p)); }));
}

bool TEditCore::IsProtected(int from, int to) const {
  TraceClass trace(tlRead, "TEditCore::IsProtected", "from = %i, to = %i", from, to);
  // Most documents have no protected text at all; the format table tells quickly.
  bool any = false;
  // A hit here proves nothing about the range; it only makes the scan below necessary.
  for (const QTextFormat& f : FDoc->allFormats())
    if (f.isCharFormat() && f.boolProperty(RichProtected)) { any = true; break; }
  if (!any) return false;
  auto protectedAt = [this](int pos) {
    if (pos < 0 || pos >= TextLength()) return false;
    const QTextBlock b = FDoc->findBlock(pos);
    // For a block at 10 of length 5 the break is at 14, and 13 is tested instead; an empty
    // paragraph's break is never protected.
    if (pos == b.position() + b.length() - 1) {
      // The paragraph break: protected when the character before it is.
      if (pos == b.position()) return false;
      pos -= 1;
    }
    for (auto it = b.begin(); !it.atEnd(); ++it) {
      const QTextFragment f = it.fragment();
      if (pos >= f.position() && pos < f.position() + f.length()) return f.charFormat().boolProperty(RichProtected);
    }
    return false;
  };
  // Both neighbours must be protected, so inserting at either edge of a protected run, or at the
  // start or end of the text, is allowed.
  if (from == to) return protectedAt(from - 1) && protectedAt(from);
  for (QTextBlock b = FDoc->findBlock(from); b.isValid() && b.position() < to; b = b.next()) {
    for (auto it = b.begin(); !it.atEnd(); ++it) {
      const QTextFragment f = it.fragment();
      if (f.position() + f.length() <= from || f.position() >= to) continue;
      if (f.charFormat().boolProperty(RichProtected)) return true;
    }
  }
  return false;
}
