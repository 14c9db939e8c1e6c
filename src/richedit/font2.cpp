// SPDX-License-Identifier: GPL-3.0-or-later
// The font value classes and their conversion to and from Qt fonts.
#include "richedit/font2.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPalette>

#include <cmath>
#include <cstdlib>

#include "platform/richedit/textformats.h"
#include "platform/trace.h"

namespace {

int ScreenPixelsPerInch() { return int(std::lround(LayoutDpi())); }

// Effect bit of each TFontStyle2 member, by bit number.
constexpr quint32 kEffects[11] = {0x80, 0x2000, 0x800, 0x100, 0x1000, 0x200,
                                  0x4000, 0x400, 0x40, 0x10000, 0x20000};

}  // namespace

int MulDiv(int a, int b, int c) {
  // A zero divisor yields -1 instead of a division fault.
  if (c == 0) return -1;
  // The product is formed in 64 bits because two ints can overflow 32.
  const long long p = static_cast<long long>(a) * b;
  const long long ac = std::llabs(static_cast<long long>(c));
  // Works on magnitudes and doubles both sides, which adds one half before the truncating
  // division. For 8 * 96 / 72 this is (1536 + 72) / 144 = 11. The sign goes back on afterwards, so
  // -2.5 becomes -3, just as 2.5 becomes 3.
  const long long r = (std::llabs(p) * 2 + ac) / (ac * 2);
  return static_cast<int>(((p < 0) != (c < 0)) ? -r : r);
}

QColor ColorToQColor(TColor c) {
  // Red sits in the lowest byte, so 0x0000FF is red and 0xFF0000 is blue.
  if (!IsSystemColor(c)) return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
  // The palette is read on each call, so a changed theme shows the next time a system colour is
  // resolved.
  const QPalette pal = QGuiApplication::palette();
  switch (c & 0xFF) {
    case 2: return pal.color(QPalette::Highlight);                  // active caption
    case 3: return pal.color(QPalette::Mid);                        // inactive caption
    case 4: return pal.color(QPalette::Window);                     // menu
    case 5: return pal.color(QPalette::Base);                       // window
    case 6: return pal.color(QPalette::Shadow);                     // window frame
    case 7: return pal.color(QPalette::WindowText);                 // menu text
    case 8: return pal.color(QPalette::Text);                       // window text
    case 9: return pal.color(QPalette::HighlightedText);            // caption text
    case 13: return pal.color(QPalette::Highlight);
    case 14: return pal.color(QPalette::HighlightedText);
    case 15: return pal.color(QPalette::Button);                    // button face
    case 16: return pal.color(QPalette::Dark);                      // button shadow
    case 17: return pal.color(QPalette::Disabled, QPalette::Text);  // grey text
    case 18: return pal.color(QPalette::ButtonText);
    case 20: return pal.color(QPalette::Light);                     // button highlight
    case 23: return pal.color(QPalette::ToolTipText);
    case 24: return pal.color(QPalette::ToolTipBase);
    // Indexes without a role of their own, such as 0 and 1, fall back to the window colour.
    default: return pal.color(QPalette::Window);
  }
}

// The result is always a plain colour with the high bit clear: a system colour that went through
// ColorToQColor does not come back as one, and alpha is dropped.
TColor ColorFromQColor(const QColor& c) {
  const QColor rgb = c.toRgb();
  return TColor(rgb.red() | (rgb.green() << 8) | (rgb.blue() << 16));
}

// The table is indexed by member number, so its order must follow TFontStyle2: fs2Hidden is bit 3
// and gives 0x100. Bits above the eleventh are ignored.
quint32 Style2ToEffects(TFontStyles2 set) {
  quint32 effects = 0;
  for (int i = 0; i < 11; ++i)
    if (set & (1u << i)) effects |= kEffects[i];
  return effects;
}

// Effect bits that are not in the table are dropped, so converting to the set and back does not
// preserve them.
TFontStyles2 EffectsToStyle2(quint32 effects) {
  TFontStyles2 set = 0;
  for (int i = 0; i < 11; ++i)
    if (effects & kEffects[i]) set |= TFontStyles2(1u << i);
  return set;
}

TFont::TFont() : FName(QStringLiteral("Arial")), FPixelsPerInch(ScreenPixelsPerInch()) {
  // Needs the resolution set in the initialiser list: at 96 pixels per inch 8 points are 10.67
  // pixels, stored as -11.
  FHeight = -MulDiv(8, FPixelsPerInch, 72);
}

// The resolution travels with the height, since the height is counted in it.
TFont::TFont(const TFont& o)
    : FName(o.FName), FHeight(o.FHeight), FStyle(o.FStyle), FPitch(o.FPitch), FColor(o.FColor),
      FCharset(o.FCharset), FPixelsPerInch(o.FPixelsPerInch) {}

// Writes the fields directly rather than through the setters, so that a handler runs once and sees
// the complete new font.
void TFont::Assign(const TFont& s) {
  TraceClass trace(tlOperation, "TFont::Assign");
  FName = s.FName;
  FHeight = s.FHeight;
  FPixelsPerInch = s.FPixelsPerInch;
  FStyle = s.FStyle;
  FPitch = s.FPitch;
  FColor = s.FColor;
  FCharset = s.FCharset;
  Changed();
}

// The resolution is not compared, so fonts of equal height match even where their sizes in points
// differ. TFont2's equality builds on this.
bool TFont::SameAttributes(const TFont& o) const {
  TraceClass trace(tlOperation, "TFont::SameAttributes");
  return FName == o.FName && FHeight == o.FHeight && FStyle == o.FStyle && FPitch == o.FPitch &&
         FColor == o.FColor && FCharset == o.FCharset;
}

// The setters call this without comparing old and new values, so assigning the same value also
// fires. A handler that sets a property of the sender re-enters here.
void TFont::Changed() {
  if (OnChange) OnChange(*this);
}

void TFont::SetName(const QString& name) {
  TraceClass trace(tlWrite, "TFont::SetName", [&] { return QStringLiteral("name = ") + name.left(TraceTextLimit); });
  FName = name;
  Changed();
}

void TFont::SetHeight(int height) {
  TraceClass trace(tlWrite, "TFont::SetHeight", "height = %i", height);
  FHeight = height;
  Changed();
}

int TFont::Size() const {
  TraceClass trace(tlRead, "TFont::Size");
  // A height of -12 at 96 pixels per inch gives 9 points. A positive cell height gives a negative
  // size. SetPixelsPerInch keeps the divisor above zero.
  return -MulDiv(FHeight, 72, FPixelsPerInch);
}

void TFont::SetSize(int points) {
  TraceClass trace(tlWrite, "TFont::SetSize", "points = %i", points);
  // Going through SetHeight fires a single change. 10 points at 96 pixels per inch are 13.33
  // pixels, stored as -13.
  SetHeight(-MulDiv(points, FPixelsPerInch, 72));
}

void TFont::SetStyle(TFontStyles style) {
  TraceClass trace(tlWrite, "TFont::SetStyle", "style = %u", unsigned(style));
  FStyle = style;
  Changed();
}

void TFont::SetPitch(TFontPitch pitch) {
  TraceClass trace(tlWrite, "TFont::SetPitch", "pitch = %i", int(pitch));
  FPitch = pitch;
  Changed();
}

void TFont::SetColor(TColor color) {
  TraceClass trace(tlWrite, "TFont::SetColor", "color = %u", unsigned(color));
  FColor = color;
  Changed();
}

void TFont::SetCharset(quint8 charset) {
  TraceClass trace(tlWrite, "TFont::SetCharset");
  FCharset = charset;
  Changed();
}

QFont TFont::ToQFont() const {
  TraceClass trace(tlOperation, "TFont::ToQFont");
  QFont f(FName);
  // The size stays fractional here: -11 at 96 pixels per inch becomes 8.25 points, where Size
  // reports 8. A height of 0 matches neither branch and leaves Qt's default size.
  if (FHeight < 0) {
    f.setPointSizeF(-double(FHeight) * 72.0 / FPixelsPerInch);
  } else if (FHeight > 0) {
    // A cell height: scale the em size until ascent plus descent fill the cell.
    f.setPointSizeF(FHeight * 72.0 / FPixelsPerInch);
    // The trial size set above is needed to measure the face. If a height of 20 measures 25, the
    // size is scaled by 20 / 25.
    const qreal cell = QFontMetricsF(f).height();
    if (cell > 0) f.setPointSizeF(f.pointSizeF() * FHeight / cell);
  }
  f.setBold(FStyle.testFlag(fsBold));
  f.setItalic(FStyle.testFlag(fsItalic));
  f.setUnderline(FStyle.testFlag(fsUnderline));
  f.setStrikeOut(FStyle.testFlag(fsStrikeOut));
  // With fpDefault neither call is made, so the Qt font's pitch stays unresolved and AssignQFont
  // can read it back as fpDefault. The style hint steers Qt to a typewriter face if the named one
  // has to be substituted.
  if (FPitch == fpFixed) {
    f.setFixedPitch(true);
    f.setStyleHint(QFont::TypeWriter);
  } else if (FPitch == fpVariable) {
    f.setFixedPitch(false);
  }
  return f;
}

void TFont::AssignQFont(const QFont& f) {
  TraceClass trace(tlOperation, "TFont::AssignQFont");
  const QStringList families = f.families();
  FName = families.isEmpty() ? f.family() : families.first();
  // A Qt font is sized in points or in pixels, and the unused measure reads -1. Either way the
  // result is a negative character height: 12 points at 96 pixels per inch give -16.
  if (f.pointSizeF() > 0)
    FHeight = -int(std::lround(f.pointSizeF() * FPixelsPerInch / 72.0));
  else if (f.pixelSize() > 0)
    FHeight = -f.pixelSize();
  TFontStyles style;
  // Weights collapse to bold or not, so a demi-bold font comes back from ToQFont as plain bold.
  if (f.weight() >= QFont::DemiBold) style |= fsBold;
  if (f.italic()) style |= fsItalic;
  if (f.underline()) style |= fsUnderline;
  if (f.strikeOut()) style |= fsStrikeOut;
  FStyle = style;
  // fixedPitch() is also false when nobody set it; the resolve mask separates that case from an
  // explicit variable pitch.
  if (f.resolveMask() & QFont::FixedPitchResolved)
    FPitch = f.fixedPitch() ? fpFixed : fpVariable;
  else
    FPitch = fpDefault;
  Changed();
}

TFont2::TFont2() = default;

void TFont2::Assign(const TFont& source) {
  TraceClass trace(tlOperation, "TFont2::Assign");
  // Fires the first change while BackColor and Style2 still hold their old values, so a handler
  // can see a mixture until the last setter has run.
  TFont::Assign(source);
  // The parameter is a plain TFont reference, so the run-time type decides whether there are extra
  // attributes to take.
  if (const auto* f2 = dynamic_cast<const TFont2*>(&source)) {
    SetBackColor(f2->FBackColor);
    SetStyle2(f2->FStyle2);
  }
}

void TFont2::SetBackColor(TColor color) {
  TraceClass trace(tlWrite, "TFont2::SetBackColor", "color = %u", unsigned(color));
  FBackColor = color;
  Changed();
}

void TFont2::SetStyle2(TFontStyles2 set) {
  TraceClass trace(tlWrite, "TFont2::SetStyle2", "set = %u", unsigned(set));
  FStyle2 = set;
  Changed();
}

// The absolute value covers cell heights, whose size is negative. Both arguments go into one arg
// call, so a "%2" inside a face name is not taken for a placeholder.
QString FontDescription(const TFont& font) {
  //: %1 is the font's face, %2 its size in points.
  QString text =
      QCoreApplication::translate("TFont", "%1, %2 pt").arg(font.Name(), QString::number(std::abs(font.Size())));
  const TFontStyles style = font.Style();
  //: Each style follows the face and size, after a comma.
  if (style & fsBold) text += QCoreApplication::translate("TFont", ", bold");
  if (style & fsItalic) text += QCoreApplication::translate("TFont", ", italic");
  if (style & fsStrikeOut) text += QCoreApplication::translate("TFont", ", strikeout");
  if (style & fsUnderline) text += QCoreApplication::translate("TFont", ", underline");
  return text;
}
