// The line-break normaliser and the break style of plain text.
#include "richedit/linebreaks.h"

#include "platform/trace.h"

// Turns the CR, LF and CR LF breaks of a byte stream into one target sequence, and writes '\n'
// text back out in a chosen style. Bytes pass block by block through TLineBreakNormalizer::Feed,
// then Finish once at the end; FHeldCr carries a CR at the end of one block over to the next call.
// Breaks are tallied by Count as they are written, and Dominant reads those tallies to name the
// prevailing style.
QByteArrayView LineBreakBytes(TLineBreak style) {
  switch (style) {
    case TLineBreak::lbCrLf: return "\r\n";
    case TLineBreak::lbCr: return "\r";
    case TLineBreak::lbLf: break;
  }
  return "\n";
}

TLineBreak TLineBreakCounts::Dominant(TLineBreak fallback) const {
  TraceClass trace(tlOperation, "TLineBreakCounts::Dominant", "fallback = %i", int(fallback));
  if (!any()) return fallback;
  auto count = [&](TLineBreak s) {
    return s == TLineBreak::lbLf ? lf : s == TLineBreak::lbCrLf ? crlf : cr;
  };
  TLineBreak best = first;
  // Only a strictly larger count replaces the first style met: with lf = 2, crlf = 2 and first =
  // lbCrLf the result stays lbCrLf.
  for (TLineBreak s : {TLineBreak::lbLf, TLineBreak::lbCrLf, TLineBreak::lbCr})
    if (count(s) > count(best)) best = s;
  return best;
}

void TLineBreakNormalizer::Count(TLineBreak kind) {
  // Has to run before the increment below, because any() is false only until one break has been
  // counted.
  if (!FCounts.any()) FCounts.first = kind;
  switch (kind) {
    case TLineBreak::lbLf: ++FCounts.lf; break;
    case TLineBreak::lbCrLf: ++FCounts.crlf; break;
    case TLineBreak::lbCr: ++FCounts.cr; break;
  }
}

qsizetype TLineBreakNormalizer::Feed(QByteArrayView block, QByteArray& out) {
  TraceClass trace(tlOperation, "TLineBreakNormalizer::Feed");
  const qsizetype before = out.size();
  qsizetype i = 0;
  // An empty block leaves the CR pending, as it shows nothing about what follows. Otherwise the
  // break is due now, and an LF at the start belongs to it: "a\r" then "\nb" makes one CR LF
  // break.
  if (FHeldCr && !block.isEmpty()) {
    FHeldCr = false;
    out += FTarget;
    if (block[0] == '\n') {
      Count(TLineBreak::lbCrLf);
      i = 1;
    } else {
      Count(TLineBreak::lbCr);
    }
  }
  const qsizetype n = block.size();
  qsizetype runStart = i;
  for (; i < n; ++i) {
    const char c = block[i];
    if (c != '\r' && c != '\n') continue;
    out.append(block.data() + runStart, i - runStart);
    if (c == '\n') {
      out += FTarget;
      Count(TLineBreak::lbLf);
    } else if (i + 1 < n) {
      out += FTarget;
      if (block[i + 1] == '\n') {
        Count(TLineBreak::lbCrLf);
        // Steps over the LF of the pair, which would otherwise count as a second break.
        ++i;
      } else {
        Count(TLineBreak::lbCr);
      }
    } else {
      FHeldCr = true;  // the block ends in CR: the next block decides
    }
    runStart = i + 1;
  }
  if (runStart < n) out.append(block.data() + runStart, n - runStart);
  // Includes the break written for a CR held back from the previous block.
  return out.size() - before;
}

qsizetype TLineBreakNormalizer::Finish(QByteArray& out) {
  TraceClass trace(tlOperation, "TLineBreakNormalizer::Finish");
  if (!FHeldCr) return 0;
  // Cleared so that a second Finish adds nothing.
  FHeldCr = false;
  out += FTarget;
  Count(TLineBreak::lbCr);
  return FTarget.size();
}

QByteArray NormalizeLineBreaks(QByteArrayView input, QByteArrayView target, TLineBreakCounts* counts) {
  TraceClass trace(tlOperation, "NormalizeLineBreaks");
  TLineBreakNormalizer normalizer(target);
  QByteArray out;
  out.reserve(input.size());
  normalizer.Feed(input, out);
  normalizer.Finish(out);
  if (counts) *counts = normalizer.Counts();
  return out;
}

QString ApplyLineBreaks(QStringView text, TLineBreak style) {
  TraceClass trace(tlOperation, "ApplyLineBreaks");
  if (style == TLineBreak::lbLf) return text.toString();
  const QString breakText = style == TLineBreak::lbCrLf ? QStringLiteral("\r\n") : QStringLiteral("\r");
  QString out;
  out.reserve(text.size() + text.size() / 16);
  qsizetype start = 0;
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (text[i] != u'\n') continue;
    out.append(text.mid(start, i - start));
    out += breakText;
    start = i + 1;
  }
  out.append(text.mid(start));
  return out;
}
