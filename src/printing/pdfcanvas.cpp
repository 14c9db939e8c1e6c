// SPDX-License-Identifier: GPL-3.0-or-later
// Glyphs drawn as the characters they stand for: each glyph a layout places is paired with the
// character of the text it shows, so the writer can name it by its code in the font's encoding.
#include "printing/pdfcanvas.h"

#include <QGlyphRun>
#include <QTextLayout>

#include "platform/richedit/textbuffer.h"

namespace {

// A character the writer's encoding has, as its code; 0 for any other.
uchar CodeOf(QChar c) {
  const char16_t u = c.unicode();
  // The code is the Unicode value itself, so 0xe9 stays 0xe9, while 0x7f to 0x9f and everything
  // above 0xff give 0, which callers take as "cannot be written".
  return (u >= 0x20 && u < 0x7f) || (u >= 0xa0 && u <= 0xff) ? uchar(u) : 0;
}

bool IsBlank(QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t'); }

}  // namespace

// Remembers the last font asked for, so a row or run in the same font skips the writer. A negative
// number is not reused: it fails the canvas, and the next call asks again.
int TPdfCanvas::FontOf(const QRawFont& font) {
  if (FLastFont >= 0 && font == FLastRaw) return FLastFont;
  FLastFont = FWriter.Font(font);
  FLastRaw = font;
  if (FLastFont < 0) FFailed = true;
  return FLastFont;
}

void TPdfCanvas::Clip(const QRectF& area) {
  FWriter.Clip(FOrigin.x() + area.x() * FScale, FOrigin.y() + area.y() * FScale, area.width() * FScale,
               area.height() * FScale);
}

// FCodes and FXs run in parallel, one x for each code. Both are emptied even when nothing is
// written, so no glyph carries over into the next run.
void TPdfCanvas::Flush(int font, qreal size, qreal y) {
  if (!FCodes.empty() && !FFailed) FWriter.Text(font, size, FColor, y, FCodes.data(), FXs.data(), int(FCodes.size()));
  FCodes.clear();
  FXs.clear();
}

// Expects one glyph and one position for each character of text. The first mismatch returns before
// Flush, so a row is written whole or not at all.
void TPdfCanvas::Row(const QPointF& origin, const QRawFont& raw, const quint32* glyphs, const QPointF* positions,
                     QStringView text) {
  const int font = FontOf(raw);
  if (font < 0) return;
  FCodes.clear();
  FXs.clear();
  for (qsizetype i = 0; i < text.size(); ++i) {
    const uchar code = CodeOf(text[i]);
    if (code == 0 || FWriter.GlyphOf(font, code) != glyphs[i]) {
      FFailed = true;
      return;
    }
    FCodes.push_back(code);
    FXs.push_back(FOrigin.x() + (origin.x() + positions[i].x()) * FScale);
  }
  // The whole row shares the first glyph's baseline: with FOrigin.y 72, origin.y 10, a first
  // position of 12 and scale 0.75, y is 72 + 22 * 0.75 = 88.5.
  const qreal y = FOrigin.y() + (origin.y() + (text.isEmpty() ? 0 : positions[0].y())) * FScale;
  Flush(font, raw.pixelSize() * FScale, y);
}

void TPdfCanvas::Line(const QTextLine& line, QStringView layoutText, const QPointF& offset) {
  if (FFailed) return;
  const QStringView text = layoutText.mid(line.textStart(), line.textLength());
  const QList<QGlyphRun> runs = line.glyphRuns();
  qsizetype k = 0;  // the next character of the line
  for (const QGlyphRun& run : runs) {
    const int font = FontOf(run.rawFont());
    if (font < 0) return;
    const QList<quint32> glyphs = run.glyphIndexes();
    const QList<QPointF> at = run.positions();
    qreal y = 0;
    // Glyphs and characters are matched one to one in order, so a ligature, whose glyph is not
    // that of its first letter, fails the canvas.
    for (qsizetype j = 0; j < glyphs.size(); ++j) {
      // Blanks the layout drew no glyph for are passed over.
      while (k < text.size() && IsBlank(text[k]) && FWriter.GlyphOf(font, CodeOf(text[k])) != glyphs[j] &&
             !(text[k] == QLatin1Char('\t') && glyphs[j] == FWriter.GlyphOf(font, ' ')))
        ++k;
      if (k >= text.size()) {
        FFailed = true;
        return;
      }
      const QChar c = text[k++];
      if (c == QLatin1Char('\t')) continue;  // a tab's glyph shows nothing
      const uchar code = CodeOf(c);
      if (code == 0 || FWriter.GlyphOf(font, code) != glyphs[j]) {
        FFailed = true;
        return;
      }
      FCodes.push_back(code);
      FXs.push_back(FOrigin.x() + (offset.x() + at[j].x()) * FScale);
      y = at[j].y();
    }
    // Each run is written separately because font and size may change between runs; the baseline
    // is that of its last collected glyph.
    Flush(font, run.rawFont().pixelSize() * FScale, FOrigin.y() + (offset.y() + y) * FScale);
  }
  for (; k < text.size(); ++k)
    if (!IsBlank(text[k])) {
      FFailed = true;  // a character the layout drew nothing for
      return;
    }
}

void TPdfCanvas::Layout(const QTextLayout& layout, const QPointF& pos) {
  const QString text = layout.text();
  for (int i = 0; i < layout.lineCount() && !FFailed; ++i) Line(layout.lineAt(i), text, pos + layout.position());
}

// The coordinates are already points, so FOrigin and FScale do not apply and only the shift is
// taken off.
void TPdfCanvas::Border(qreal x1, qreal y1, qreal x2, qreal y2, qreal width) {
  FWriter.Line(x1 - FShift.x(), y1 - FShift.y(), x2 - FShift.x(), y2 - FShift.y(), width, true, Qt::black);
}

bool PdfCanDraw(const TTextBuffer& text, const QFont& font) {
  // Collecting the characters first means the font is asked at most once for each code, however
  // long the text is.
  bool used[256] = {};
  bool ok = true;
  text.Visit(0, text.Length(), [&](QStringView part) {
    if (!ok) return;
    for (const QChar c : part) {
      const char16_t u = c.unicode();
      if (u > 0xff) {
        ok = false;
        return;
      }
      used[u] = true;
    }
  });
  if (!ok) return false;
  const QRawFont raw = QRawFont::fromFont(font);
  if (!raw.isValid() || raw.fontTable("glyf").isEmpty()) return false;
  for (int c = 0; c < 256; ++c) {
    if (!used[c] || c == '\t' || c == '\n' || c == '\r') continue;
    // Control characters other than tab and line breaks have no code, so a form feed (0x0c)
    // rejects the text.
    if (CodeOf(QChar(c)) == 0 || !raw.supportsCharacter(QChar(c))) return false;
  }
  return true;
}
