// SPDX-License-Identifier: GPL-3.0-or-later
// A small PDF writer for pages of text and straight lines: simple TrueType fonts embedded whole
// with the Windows Latin 1 encoding, each page's content compressed and written to the file as
// soon as the page ends, so memory stays bounded by one page whatever the page count.
#pragma once

#include <QByteArray>
#include <QColor>
#include <QFile>
#include <QRawFont>
#include <QString>

#include <cstdint>
#include <vector>

// Whether a font's licence lets a file carry its outlines, from its OS/2 table's embedding bits
// (fsType): not when it is restricted to no embedding (unless a less restrictive bit is set too,
// as older fonts do) or to bitmaps only.
bool FontMayBeEmbedded(quint16 fsType);

class TPdfWriter {
public:
  TPdfWriter() = default;
  ~TPdfWriter();
  TPdfWriter(const TPdfWriter&) = delete;
  TPdfWriter& operator=(const TPdfWriter&) = delete;

  // Creates the file and writes its header; false (Error() says why) when it cannot.
  bool Open(const QString& path, const QString& title);
  // The index of a font to draw with, added on first use; -1 when it cannot be embedded (not
  // TrueType outlines, a table missing, or a licence that forbids it).
  int Font(const QRawFont& font);
  // Whether the font has a glyph of its own for a character code (Latin 1).
  bool HasCode(int font, uchar code) const;
  // The font's glyph of a code (0: none).
  quint32 GlyphOf(int font, uchar code) const;

  // Page content, in points from the sheet's top-left, y growing downwards.
  void BeginPage(qreal widthPt, qreal heightPt);
  // Clips what follows on the page to a rectangle, until ResetClip.
  void Clip(qreal x, qreal y, qreal w, qreal h);
  void ResetClip();
  // Characters (Latin 1 codes) of one font at sizePt, each with its left end at xs[i] on the
  // baseline at y, filled with color.
  void Text(int font, qreal sizePt, const QColor& color, qreal y, const uchar* codes, const qreal* xs, int count);
  // A straight line of a width; square caps extend it by half the width at both ends.
  void Line(qreal x1, qreal y1, qreal x2, qreal y2, qreal width, bool squareCap, const QColor& color);
  // Compresses the page and writes it out.
  bool EndPage();
  // Writes the fonts, the page tree, the document information and the cross-reference table.
  bool Close();
  // Removes a file not closed yet.
  void Discard();

  QString Error() const { return FError; }
  int PageCount() const { return int(FPages.size()); }

private:
  struct TFont {
    QRawFont Raw;
    QByteArray File;       // the font program, tables as the font has them
    int Widths[256] = {};  // thousandths of the em
    quint32 Glyphs[256] = {};
    int Ascent = 0, Descent = 0, CapHeight = 0;
    int Box[4] = {};
    bool Fixed = false;
    QByteArray Name;
  };
  int NewObject();               // reserves an object number
  void BeginObject(int number);  // records its offset and opens it
  void Write(const QByteArray& bytes);
  void Write(const char* text);
  bool WriteFont(const TFont& font, int number);
  void TextState(int font, qreal sizePt, const QColor& color);

  QFile FFile;
  QString FError;
  bool FFailed = false;
  int64_t FOffset = 0;
  std::vector<int64_t> FOffsets;  // of each object, by number (index 0 unused)
  std::vector<int> FPages;        // page object numbers
  std::vector<TFont> FFonts;
  std::vector<int> FFontObjects;
  int FCatalog = 0, FPageTree = 0, FResources = 0;
  QString FTitle;
  // The page being written.
  QByteArray FContent;
  qreal FWidth = 0, FHeight = 0;
  bool FInText = false, FClipped = false;
  int FCurFont = -1;
  qreal FCurSize = -1, FCurSpacing = 0;
  QColor FCurColor;
  qreal FLineX = 0, FLineY = 0;  // the text line's start, PDF coordinates
};
