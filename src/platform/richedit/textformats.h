// SPDX-License-Identifier: GPL-3.0-or-later
// How the rich edit control keeps rich-text attributes in Qt's text formats. The control, the RTF
// reader and the RTF writer all use these, so a format read from a file is the format the
// control reports and the format written back.
#pragma once

#include <QTextFormat>

class QTextBlockFormat;

// Character properties that Qt's own formats do not carry.
enum TRichCharProperty : int {
  // bool: the text is protected; edits that touch it ask the owner first.
  RichProtected = QTextFormat::UserProperty + 1,
  // bool: hidden text (kept and saved, shown only when hidden text is shown).
  RichHidden,
  // int, a TRichUnderline: the underline kind as RTF names it (Qt's underline style shows it).
  RichUnderlineKind,
  // int: the RTF character set of the face, kept so that a font table round-trips.
  RichCharset,
  // int: the RTF font family/pitch (0 default, 1 variable, 2 fixed).
  RichPitch,
  // int: vertical offset of the baseline in twips (positive raises), as \up / \dn give it.
  RichOffset,
  // int: the CFE_ effect bits Qt cannot show (outline, shadow, emboss, imprint, disabled,
  // revised), kept so that they survive editing and streaming.
  RichExtraEffects,
  // int: the revision author index of revised text.
  RichRevAuthor,
};

// Paragraph properties that Qt's own formats do not carry.
enum TRichBlockProperty : int {
  // int: line spacing rule as RTF gives it: \slN value in twips (negative: exact), 0 = single.
  RichLineSpacingTwips = QTextFormat::UserProperty + 20,
  // bool: \slmultN 1 (the value is a multiple of single spacing, 240 = single).
  RichLineSpacingMultiple,
  // int: PFE_ paragraph effect bits Qt has no property for (keep, keep-next, no line number,
  // no widow control, do not hyphenate, side by side, box, collapsed).
  RichParaEffects,
  // int: first number, style and tab of a numbered paragraph (PARAFORMAT2 wNumbering*).
  RichNumberingStart,
  RichNumberingStyle,
  RichNumberingTab,
  // int: the hanging indent of a bulleted paragraph in twips: its bullet stands that far left of
  // its text, with the tab after the bullet up to the text. Bulleted paragraphs also carry
  // QTextFormat::ListStyle = ListStyleUndefined, which keeps Qt from drawing a bullet of its own
  // against the text; the control draws it (PaintListMarkers).
  RichListHanging,
};

class QPainter;
class QRectF;
class QTextBlock;
class QTextDocument;
class QBrush;

// Whether the block is a paragraph of a bulleted list whose bullet the control draws.
bool DrawsOwnBullet(const QTextBlock& block);
// Marks a block format as a bulleted paragraph or, with bullet false, clears the marks. The
// bullet stands in the paragraph's hanging indent: hangingTwips when above 0, else the first
// line's negative indent, else a default; the first line's text moves to the left indent, as
// the tab after a bullet takes it there. A bulleted format's text indent is the first line's
// indent plus that hanging indent (0 for the usual hanging paragraph).
void SetOwnBullet(QTextBlockFormat& format, bool bullet, int hangingTwips = 0);
// Draws the bullets of the bulleted paragraphs that meet the clip (document coordinates), each
// at its hanging indent left of the paragraph's first line, in the colour of the paragraph mark
// or the given text brush.
void PaintListMarkers(QPainter& painter, const QTextDocument& document, const QRectF& clip, const QBrush& text);

// Image properties.
enum TRichImageProperty : int {
  // bool: the picture stands for content the reader could not show (an unsupported picture
  // kind); it is drawn as a placeholder and written back as its RichPictureRtf (nothing without one).
  RichPlaceholder = QTextFormat::UserProperty + 40,
  // QByteArray: the RTF group of such a picture as it was read, written back unchanged so that
  // a save does not lose a picture the program cannot show.
  RichPictureRtf,
};

enum TRichUnderline : int {
  ruNone = 0, ruSingle, ruWord, ruDouble, ruDotted, ruDash, ruDashDot, ruDashDotDot, ruWave,
  ruThick,
};

// Length conversions between twips (1/1440 inch) and the control's layout units (pixels at the
// one layout resolution of the program, the screen's logical resolution).
double LayoutDpi();
double TwipsToLayout(double twips);
int LayoutToTwips(double layout);
