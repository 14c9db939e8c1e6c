// SPDX-License-Identifier: GPL-3.0-or-later
// Fonts as values: TFont (face, height, style, pitch, colour, character set, change event) and
// TFont2, which adds a background colour and the extra character effects of rich text.
#pragma once

#include <QColor>
#include <QFlags>
#include <QFont>
#include <QString>

#include <functional>

// A colour as 0x00BBGGRR, or a system colour: the high bit set and the system colour's index
// in the low byte (clWindow is the window background, clWindowText its text).
using TColor = qint32;
constexpr TColor clSystemColor = TColor(0x80000000u);
constexpr TColor clScrollBar = clSystemColor | 0, clBackground = clSystemColor | 1,
                 clActiveCaption = clSystemColor | 2, clInactiveCaption = clSystemColor | 3,
                 clMenu = clSystemColor | 4, clWindow = clSystemColor | 5,
                 clWindowFrame = clSystemColor | 6, clMenuText = clSystemColor | 7,
                 clWindowText = clSystemColor | 8, clCaptionText = clSystemColor | 9,
                 clHighlight = clSystemColor | 13, clHighlightText = clSystemColor | 14,
                 clBtnFace = clSystemColor | 15, clBtnShadow = clSystemColor | 16,
                 clGrayText = clSystemColor | 17, clBtnText = clSystemColor | 18,
                 clBtnHighlight = clSystemColor | 20, clInfoText = clSystemColor | 23,
                 clInfoBk = clSystemColor | 24;
constexpr TColor clBlack = 0x000000, clMaroon = 0x000080, clGreen = 0x008000, clNavy = 0x800000,
                 clRed = 0x0000FF, clLime = 0x00FF00, clBlue = 0xFF0000, clWhite = 0xFFFFFF;

inline bool IsSystemColor(TColor c) { return (quint32(c) & 0x80000000u) != 0; }
// System colours resolve through the application's palette.
QColor ColorToQColor(TColor c);
TColor ColorFromQColor(const QColor& c);

enum TFontPitch : quint8 { fpDefault = 0, fpVariable = 1, fpFixed = 2 };
enum TFontStyle : quint8 { fsBold = 1, fsItalic = 2, fsUnderline = 4, fsStrikeOut = 8 };
Q_DECLARE_FLAGS(TFontStyles, TFontStyle)
Q_DECLARE_OPERATORS_FOR_FLAGS(TFontStyles)
constexpr quint8 ANSI_CHARSET = 0, DEFAULT_CHARSET = 1, SYMBOL_CHARSET = 2;

// Rounds a * b / c to the nearest integer, halves away from zero.
int MulDiv(int a, int b, int c);

// The base font. Height follows the class library's convention at the screen's logical
// resolution: negative, the character height in pixels (9 points at 96 dpi is -12); positive, the
// cell height. Every change of a property calls Changed, which fires OnChange.
class TFont {
public:
  TFont();  // "Arial", 8 points, no style, default pitch, clWindowText, DEFAULT_CHARSET
  TFont(const TFont& other);  // the attributes; the change event is not copied
  TFont& operator=(const TFont& other) {
    Assign(other);
    return *this;
  }
  virtual ~TFont() = default;

  // Takes every base attribute of the source, then fires one change.
  virtual void Assign(const TFont& source);
  bool SameAttributes(const TFont& other) const;

  QString Name() const { return FName; }
  void SetName(const QString& name);
  int Height() const { return FHeight; }
  void SetHeight(int height);
  int Size() const;  // points: -Height * 72 / PixelsPerInch, rounded
  void SetSize(int points);
  TFontStyles Style() const { return FStyle; }
  void SetStyle(TFontStyles style);
  TFontPitch Pitch() const { return FPitch; }
  void SetPitch(TFontPitch pitch);
  TColor Color() const { return FColor; }
  void SetColor(TColor color);
  quint8 Charset() const { return FCharset; }
  void SetCharset(quint8 charset);
  // The resolution heights are counted in: the screen's logical pixels per inch.
  int PixelsPerInch() const { return FPixelsPerInch; }
  void SetPixelsPerInch(int ppi) { FPixelsPerInch = ppi > 0 ? ppi : 96; }

  // The Qt font of this face, size, style and pitch (colour and character set are not part of it).
  QFont ToQFont() const;
  // Takes face, height, style and pitch from a Qt font; colour and character set stay.
  void AssignQFont(const QFont& font);

  std::function<void(TFont& sender)> OnChange;

protected:
  virtual void Changed();

private:
  QString FName;
  int FHeight;
  TFontStyles FStyle;
  TFontPitch FPitch = fpDefault;
  TColor FColor = clWindowText;
  quint8 FCharset = DEFAULT_CHARSET;
  int FPixelsPerInch;
};

// Extra character effects; member n is bit n of the two-byte set.
enum TFontStyle2 : quint8 {
  fs2AllCaps, fs2Disabled, fs2Emboss, fs2Hidden, fs2Imprint, fs2Outline, fs2Revised, fs2Shadow,
  fs2SmallCaps, fs2SubScript, fs2SuperScript,
};
using TFontStyles2 = quint16;
constexpr TFontStyles2 Style2Bit(TFontStyle2 member) { return TFontStyles2(1u << member); }
// Conversions between the set and the effect bits of the extended character format.
quint32 Style2ToEffects(TFontStyles2 set);
TFontStyles2 EffectsToStyle2(quint32 effects);

class TFont2 : public TFont {
public:
  TFont2();  // the base defaults, BackColor clWindow, Style2 empty
  TFont2(const TFont2& other) = default;
  TFont2& operator=(const TFont2& other) {
    Assign(other);
    return *this;
  }

  // From a TFont2: the base assignment, then SetBackColor and SetStyle2 (a change each). From a
  // plain TFont: the base assignment only; BackColor and Style2 stay.
  void Assign(const TFont& source) override;
  bool operator==(const TFont2& other) const {
    return SameAttributes(other) && FBackColor == other.FBackColor && FStyle2 == other.FStyle2;
  }

  TColor BackColor() const { return FBackColor; }
  void SetBackColor(TColor color);
  TFontStyles2 Style2() const { return FStyle2; }
  TFontStyles2 GetStyle2() const { return FStyle2; }
  void SetStyle2(TFontStyles2 set);

private:
  TColor FBackColor = clWindow;
  TFontStyles2 FStyle2 = 0;
};

// The font as dialogs describe it: "Courier New, 9 pt", then ", bold", ", italic",
// ", strikeout", ", underline" as they apply.
QString FontDescription(const TFont& font);
