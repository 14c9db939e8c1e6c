// SPDX-License-Identifier: GPL-3.0-or-later
// The attribute objects: each property read asks the control for the format of the selection (or
// the default format), each write sends a format with only that property's mask bits set.
#include "richedit/ruxattributes.h"

#include <algorithm>
#include <cmath>

#include "platform/richedit/richeditcontrol.h"
#include "platform/richedit/textformats.h"

namespace {

// Height and SetHeight both convert through this value, so pixel and point sizes are always
// related by the same resolution.
int ScreenPixelsPerInch() { return int(std::lround(LayoutDpi())); }

// A colour as the control takes it: system colours resolve through the palette.
COLORREF ToColorRef(TColor color) {
  // A system colour is an index rather than an RGB value, so it goes through QColor and back to
  // become a plain colour before the control sees it.
  if (IsSystemColor(color)) return COLORREF(ColorFromQColor(ColorToQColor(color)));
  // Only the 24 colour bits may reach the control, so a value such as 0x02123456 is sent as
  // 0x123456.
  return COLORREF(color) & 0x00FFFFFFu;
}

// The mask bit of each TConsistentAttribute2 member, in member order.
constexpr uint32_t kConsistent2Masks[31] = {
  CFM_ANIMATION, CFM_BACKCOLOR, CFM_CHARSET, CFM_COLOR, CFM_FACE, CFM_KERNING, CFM_LCID,
  CFM_OFFSET, CFM_REVAUTHOR, CFM_SIZE, CFM_SPACING, CFM_STYLE, CFM_UNDERLINETYPE, CFM_WEIGHT,
  CFM_ALLCAPS, CFM_BOLD, CFM_DISABLED, CFM_EMBOSS, CFM_HIDDEN, CFM_IMPRINT, CFM_ITALIC, CFM_LINK,
  CFM_OUTLINE, CFM_PROTECTED, CFM_REVISED, CFM_SHADOW, CFM_SMALLCAPS, CFM_STRIKEOUT,
  CFM_SUBSCRIPT, CFM_SUPERSCRIPT, CFM_UNDERLINE,
};

// The paragraph flags that GetConsistentAttributes reports.
constexpr uint32_t kParaConsistentFlags =
    PFM_ALIGNMENT | PFM_BORDER | PFM_LINESPACING | PFM_NUMBERING | PFM_NUMBERINGSTART |
    PFM_NUMBERINGSTYLE | PFM_NUMBERINGTAB | PFM_OFFSET | PFM_OFFSETINDENT | PFM_RIGHTINDENT |
    PFM_SHADING | PFM_SPACEAFTER | PFM_SPACEBEFORE | PFM_STARTINDENT | PFM_STYLE | PFM_TABSTOPS |
    PFM_DONOTHYPHEN | PFM_KEEP | PFM_KEEPNEXT | PFM_NOLINENUMBER | PFM_NOWIDOWCONTROL |
    PFM_PAGEBREAKBEFORE | PFM_RTLPARA | PFM_SIDEBYSIDE | PFM_TABLE | PFM_BOX | PFM_COLLAPSED |
    PFM_OUTLINELEVEL;

// SetStyle2 changes only effects inside this mask. It has no bit in common with kStyleMask, so
// writing one style set leaves the other alone, and it does not cover CFM_LINK or CFM_PROTECTED,
// which need writes of their own.
constexpr uint32_t kStyle2Mask = 0x37FC0;
// Style and SetStyle move these four bits without converting them, so the TFontStyles bits must
// keep the same values as the control's bold, italic, underline and strikeout effects.
constexpr uint32_t kStyleMask = CFM_BOLD | CFM_ITALIC | CFM_UNDERLINE | CFM_STRIKEOUT;

// Tab stops keep their alignment in the high byte; positions are the low 24 bits.
int StopAt(const PARAFORMAT2& pf, int i) { return pf.rgxTabs[i] & 0x00FFFFFF; }

// The step of the grid that goes on past the last stop; the default grid where the stops give
// none (no stops, a first stop at 0, equal or unsorted last stops).
int GridStep(const PARAFORMAT2& pf, int n) {
  // A single stop serves as its own step, and with two or more the last gap is repeated: stops at
  // 720 and 1800 give 1080, one stop at 500 gives 500.
  const int step = n < 2 ? (n == 1 ? StopAt(pf, 0) : 0) : StopAt(pf, n - 1) - StopAt(pf, n - 2);
  // NextTab and PriorTab divide by this result, so a zero or negative gap must never get through.
  return step > 0 ? step : DefaultTabTwips;
}

// The count bounds every walk over rgxTabs, so it is forced into the array's range before use.
int TabCountOf(const PARAFORMAT2& pf) { return std::clamp<int>(pf.cTabCount, 0, MAX_TAB_STOPS); }

}  // namespace

uint32_t ConsistentAttribute2Mask(TConsistentAttribute2 member) {
  // The bound must stay equal to the length of the table; a member past the end yields an empty
  // mask instead of a read outside it.
  return member < 31 ? kConsistent2Masks[member] : 0;
}

// ---- character attributes ---------------------------------------------------------------------

CHARFORMAT2 TRuxTextAttributes::Read() const {
  // Besides the values, the control hands back dwMask, which the consistency queries and GetThree
  // read as the set of attributes that are uniform over the range.
  CHARFORMAT2 f;
  FControl.GetCharFormat(Scf(), f);
  return f;
}

void TRuxTextAttributes::Write(const CHARFORMAT2& format) { FControl.SetCharFormat(Scf(), format); }

quint8 TRuxTextAttributes::Charset() const { return Read().bCharSet; }

void TRuxTextAttributes::SetCharset(quint8 charset) {
  CHARFORMAT2 f;
  f.dwMask = CFM_CHARSET;
  f.bCharSet = charset;
  Write(f);
}

TColor TRuxTextAttributes::Color() const {
  const CHARFORMAT2 f = Read();
  // With the automatic flag set, crTextColor carries no meaning, so the flag is tested first and
  // reported as clWindowText, the value that SetColor turns back into the flag.
  if (f.dwEffects & CFE_AUTOCOLOR) return clWindowText;
  return TColor(f.crTextColor & 0x00FFFFFFu);
}

void TRuxTextAttributes::SetColor(TColor color) {
  CHARFORMAT2 f;
  f.dwMask = CFM_COLOR;
  // Sending the flag instead of a resolved RGB keeps the text automatic, so Color reads back
  // clWindowText and not a fixed colour.
  if (color == clWindowText) f.dwEffects = CFE_AUTOCOLOR;
  else f.crTextColor = ToColorRef(color);
  Write(f);
}

TConsistentAttributes TRuxTextAttributes::ConsistentAttributes() const {
  // Consistency is a question about a selection; the default format has no range that could be
  // mixed, so its set is empty.
  if (FType != atSelected) return 0;
  const uint32_t m = Read().dwMask;
  TConsistentAttributes set = 0;
  const std::pair<uint32_t, TConsistentAttribute> bits[] = {
    {CFM_BOLD, caBold}, {CFM_COLOR, caColor}, {CFM_FACE, caFace}, {CFM_ITALIC, caItalic},
    {CFM_SIZE, caSize}, {CFM_STRIKEOUT, caStrikeOut}, {CFM_UNDERLINE, caUnderline},
    {CFM_PROTECTED, caProtected},
  };
  for (auto [mask, member] : bits)
    if (m & mask) set |= SetBit(member);
  return set;
}

QString TRuxTextAttributes::Name() const { return Read().szFaceName; }

void TRuxTextAttributes::SetName(const QString& name) {
  CHARFORMAT2 f;
  f.dwMask = CFM_FACE;
  // The control's face name field has room for 32 characters including the terminator, so longer
  // names are cut to 31.
  f.szFaceName = name.left(31);
  Write(f);
}

TFontPitch TRuxTextAttributes::Pitch() const {
  // The pitch is in the low two bits; the font family sits above them and has to be masked off
  // before comparing.
  switch (Read().bPitchAndFamily & 0x3) {
    case FIXED_PITCH: return fpFixed;
    case VARIABLE_PITCH: return fpVariable;
    default: return fpDefault;
  }
}

namespace {
uint8_t PitchBits(TFontPitch pitch) {
  if (pitch == fpVariable) return VARIABLE_PITCH;
  return pitch == fpFixed ? uint8_t(FIXED_PITCH) : uint8_t(DEFAULT_PITCH);
}
}  // namespace

void TRuxTextAttributes::SetPitch(TFontPitch pitch) {
  // No field is marked valid: the control keeps the text's pitch (it takes one with a face).
  CHARFORMAT2 f;
  f.bPitchAndFamily = PitchBits(pitch);
  Write(f);
}

// Name and pitch travel in one write because the pitch is taken only together with a face. Both
// Assign overloads rely on this, as SetName followed by SetPitch would lose the pitch.
void TRuxTextAttributes::SetNameAndPitch(const QString& name, TFontPitch pitch) {
  CHARFORMAT2 f;
  f.dwMask = CFM_FACE;
  f.szFaceName = name.left(31);
  f.bPitchAndFamily = PitchBits(pitch);
  Write(f);
}

bool TRuxTextAttributes::Protected() const { return (Read().dwEffects & CFE_PROTECTED) != 0; }

void TRuxTextAttributes::SetProtected(bool on) {
  CHARFORMAT2 f;
  f.dwMask = CFM_PROTECTED;
  f.dwEffects = on ? unsigned(CFE_PROTECTED) : 0u;
  Write(f);
}

int TRuxTextAttributes::Size() const { return Read().yHeight / 20; }

void TRuxTextAttributes::SetSize(int points) {
  CHARFORMAT2 f;
  f.dwMask = CFM_SIZE;
  f.yHeight = points * 20;
  Write(f);
}

TFontStyles TRuxTextAttributes::Style() const {
  return TFontStyles(int(Read().dwEffects & kStyleMask));
}

void TRuxTextAttributes::SetStyle(TFontStyles style) {
  CHARFORMAT2 f;
  f.dwMask = kStyleMask;
  f.dwEffects = uint32_t(style.toInt()) & kStyleMask;
  Write(f);
}

// The height is derived from whole points, so it need not return the pixels that were set: at 96
// dpi, SetHeight(14) computes 10.5, stores 11 points, and Height then gives 15.
int TRuxTextAttributes::Height() const { return MulDiv(Size(), ScreenPixelsPerInch(), 72); }
void TRuxTextAttributes::SetHeight(int pixels) { SetSize(MulDiv(pixels, 72, ScreenPixelsPerInch())); }

void TRuxTextAttributes::Assign(const TFont& font) {
  SetColor(font.Color());
  SetNameAndPitch(font.Name(), font.Pitch());
  SetCharset(font.Charset());
  SetStyle(font.Style());
  SetSize(font.Size());
}

void TRuxTextAttributes::Assign(const TRuxTextAttributes& source) {
  SetColor(source.Color());
  SetNameAndPitch(source.Name(), source.Pitch());
  SetCharset(source.Charset());
  SetStyle(source.Style());
}

void TRuxTextAttributes::AssignTo(TFont& font) const {
  font.SetColor(Color());
  font.SetName(Name());
  font.SetCharset(Charset());
  font.SetStyle(Style());
  font.SetSize(Size());
  font.SetPitch(Pitch());
}

// The copy is expressed as the target's Assign, so the list of copied attributes is kept in one
// place.
void TRuxTextAttributes::AssignTo(TRuxTextAttributes& target) const { target.Assign(*this); }

// ---- extended character attributes -------------------------------------------------------------

TColor TRuxTextAttributes2::BackColor() const {
  const CHARFORMAT2 f = Read();
  if (f.dwEffects & CFE_AUTOBACKCOLOR) return clWindow;
  return TColor(f.crBackColor & 0x00FFFFFFu);
}

void TRuxTextAttributes2::SetBackColor(TColor color) {
  CHARFORMAT2 f;
  f.dwMask = CFM_BACKCOLOR;
  f.crBackColor = ToColorRef(color);
  // The colour field is filled in either case, but with this flag the control uses its automatic
  // background, and BackColor reports clWindow again.
  if (color == clWindow) f.dwEffects = CFE_AUTOBACKCOLOR;
  Write(f);
}

TFontStyles2 TRuxTextAttributes2::Style2() const { return EffectsToStyle2(Read().dwEffects); }

void TRuxTextAttributes2::SetStyle2(TFontStyles2 set) {
  CHARFORMAT2 f;
  f.dwMask = kStyle2Mask;
  f.dwEffects = Style2ToEffects(set);
  Write(f);
}

TUnderlineType TRuxTextAttributes2::UnderlineType() const { return Read().bUnderlineType; }

void TRuxTextAttributes2::SetUnderlineType(TUnderlineType type) {
  CHARFORMAT2 f;
  f.dwMask = CFM_UNDERLINETYPE;
  f.bUnderlineType = type;
  Write(f);
}

TThreeState TRuxTextAttributes2::GetThree(uint32_t effect, uint32_t mask) const {
  const CHARFORMAT2 f = Read();
  // Every bit of the mask must be reported as uniform; if one is missing the selection is mixed
  // and the effect bits say nothing reliable.
  if ((f.dwMask & mask) != mask) return tsMaybe;
  return (f.dwEffects & effect) ? tsYes : tsNo;
}

void TRuxTextAttributes2::SetThree(TThreeState value, uint32_t effect, uint32_t mask) {
  // tsMaybe describes a mixed selection and cannot be applied as a format, so a mixed value from
  // GetThree can be passed back without flattening the text.
  if (value == tsMaybe) return;
  CHARFORMAT2 f;
  f.dwMask = mask;
  f.dwEffects = value == tsYes ? effect : 0;
  Write(f);
}

TConsistentAttributes2 TRuxTextAttributes2::GetConsistentAttributes2() const {
  if (FType != atSelected) return 0;
  const uint32_t m = Read().dwMask;
  TConsistentAttributes2 set = 0;
  // Some masks span more than one bit: CFM_SUBSCRIPT and CFM_SUPERSCRIPT each cover both effects,
  // so the whole mask is compared and those two members are reported together. The limit must
  // match the table's length.
  for (unsigned i = 0; i < 31; ++i)
    if ((m & kConsistent2Masks[i]) == kConsistent2Masks[i]) set |= SetBit(i);
  return set;
}

void TRuxTextAttributes2::Assign(const TFont& font) {
  TRuxTextAttributes::Assign(font);
  // A plain TFont has no background or extended styles to offer, so in that case the text keeps
  // its own.
  if (const auto* font2 = dynamic_cast<const TFont2*>(&font)) {
    SetBackColor(font2->BackColor());
    SetStyle2(font2->Style2());
  }
}

void TRuxTextAttributes2::Assign(const TRuxTextAttributes& source) {
  TRuxTextAttributes::Assign(source);
  if (const auto* source2 = dynamic_cast<const TRuxTextAttributes2*>(&source)) {
    SetBackColor(source2->BackColor());
    SetStyle2(source2->Style2());
    // The link effect lies outside kStyle2Mask, so SetStyle2 does not carry it and it has to be
    // copied separately.
    SetLink(source2->Link());
  }
}

void TRuxTextAttributes2::AssignTo(TFont& font) const {
  TRuxTextAttributes::AssignTo(font);
  if (auto* font2 = dynamic_cast<TFont2*>(&font)) {
    font2->SetBackColor(BackColor());
    font2->SetStyle2(Style2());
  }
}

void TRuxTextAttributes2::AssignTo(TRuxTextAttributes& target) const { target.Assign(*this); }

// ---- paragraph attributes ----------------------------------------------------------------------

PARAFORMAT2 TRuxParaAttributes::Read() const {
  PARAFORMAT2 f;
  FControl.GetParaFormat(f);
  return f;
}

void TRuxParaAttributes::Write(const PARAFORMAT2& format) { FControl.SetParaFormat(format); }

TAlignment TRuxParaAttributes::Alignment() const {
  // Any alignment without a TAlignment counterpart, such as justified, reads as left; Alignment2
  // returns the control's value unchanged.
  switch (Read().wAlignment) {
    case PFA_RIGHT: return taRightJustify;
    case PFA_CENTER: return taCenter;
    default: return taLeftJustify;
  }
}

void TRuxParaAttributes::SetAlignment(TAlignment alignment) {
  PARAFORMAT2 f;
  f.dwMask = PFM_ALIGNMENT;
  // TAlignment runs left, right, center from 0 while the control's codes run in the same order
  // from 1, so taCenter (2) becomes PFA_CENTER (3).
  f.wAlignment = uint16_t(alignment + 1);
  Write(f);
}

int TRuxParaAttributes::FirstIndent() const { return Read().dxStartIndent / 20; }

void TRuxParaAttributes::SetFirstIndent(int points) {
  PARAFORMAT2 f;
  f.dwMask = PFM_STARTINDENT;
  f.dxStartIndent = points * 20;
  Write(f);
}

// dxOffset is measured from the first line's indent, not from the margin: a positive value pushes
// the following lines further right than the first.
int TRuxParaAttributes::LeftIndent() const { return Read().dxOffset / 20; }

void TRuxParaAttributes::SetLeftIndent(int points) {
  PARAFORMAT2 f;
  f.dwMask = PFM_OFFSET;
  f.dxOffset = points * 20;
  Write(f);
}

int TRuxParaAttributes::RightIndent() const { return Read().dxRightIndent / 20; }

void TRuxParaAttributes::SetRightIndent(int points) {
  PARAFORMAT2 f;
  f.dwMask = PFM_RIGHTINDENT;
  f.dxRightIndent = points * 20;
  Write(f);
}

TNumberingStyle TRuxParaAttributes::Numbering() const {
  // Only bullets are recognised here; numbered or lettered paragraphs read as nsNone, and
  // Numbering2 tells them apart.
  return Read().wNumbering == PFN_BULLET ? nsBullet : nsNone;
}

void TRuxParaAttributes::SetNumbering(TNumberingStyle numbering) {
  // The indent is adjusted along with the bullet: removing it sets the offset to 0, adding it
  // ensures at least 10 points of room. An offset of 4 becomes 10, while 25 stays.
  if (numbering == nsNone) SetLeftIndent(0);
  else if (LeftIndent() < 10) SetLeftIndent(10);
  PARAFORMAT2 f;
  f.dwMask = PFM_NUMBERING;
  f.wNumbering = numbering == nsBullet ? unsigned(PFN_BULLET) : 0u;
  Write(f);
}

int TRuxParaAttributes::Tab(int index) const {
  const PARAFORMAT2 f = Read();
  if (index < 0 || index >= MAX_TAB_STOPS) return 0;
  return StopAt(f, index) / 20;
}

void TRuxParaAttributes::SetTab(int index, int points) {
  if (index < 0 || index >= MAX_TAB_STOPS) return;
  // PFM_TABSTOPS replaces the whole set of stops, so the current ones are read first and sent back
  // with a single slot changed. Narrowing the mask afterwards keeps the other paragraph settings
  // out of the write.
  PARAFORMAT2 f = Read();
  f.rgxTabs[index] = points * 20;
  f.dwMask = PFM_TABSTOPS;
  // Writing past the end extends the set: index 3 with one stop present raises the count to 4, and
  // slots 1 and 2 become stops with whatever positions they held.
  if (f.cTabCount < index + 1) f.cTabCount = int16_t(index + 1);
  Write(f);
}

int TRuxParaAttributes::TabCount() const { return TabCountOf(Read()); }

void TRuxParaAttributes::SetTabCount(int count) {
  PARAFORMAT2 f = Read();
  f.dwMask = PFM_TABSTOPS;
  f.cTabCount = int16_t(std::clamp(count, 0, MAX_TAB_STOPS));
  Write(f);
}

void TRuxParaAttributes::Assign(const TRuxParaAttributes& source) {
  SetAlignment(source.Alignment());
  SetFirstIndent(source.FirstIndent());
  SetLeftIndent(source.LeftIndent());
  SetRightIndent(source.RightIndent());
  SetNumbering(source.Numbering());
  // The source's stops exactly: copying all 32 slots one by one would leave the unused ones
  // behind as stops at position 0.
  const PARAFORMAT2 from = source.Read();
  PARAFORMAT2 f;
  f.dwMask = PFM_TABSTOPS;
  f.cTabCount = int16_t(TabCountOf(from));
  // Positions are cut to whole points, as a copy through Tab and SetTab would do: 725 twips arrive
  // as 720. StopAt also leaves the alignment byte behind.
  for (int i = 0; i < f.cTabCount; ++i) f.rgxTabs[i] = (StopAt(from, i) / 20) * 20;
  Write(f);
}

// ---- extended paragraph attributes -------------------------------------------------------------

TAlignment2 TRuxParaAttributes2::Alignment2() const { return Read().wAlignment; }

void TRuxParaAttributes2::SetAlignment2(TAlignment2 alignment) {
  PARAFORMAT2 f;
  f.dwMask = PFM_ALIGNMENT;
  // No offset is added as in SetAlignment, because TAlignment2 values are already the control's
  // own codes.
  f.wAlignment = alignment;
  Write(f);
}

TNumberingType2 TRuxParaAttributes2::Numbering2() const { return TNumberingType2(Read().wNumbering); }

void TRuxParaAttributes2::SetNumbering2(TNumberingType2 numbering) {
  PARAFORMAT2 f;
  f.dwMask = PFM_NUMBERING;
  f.wNumbering = numbering;
  Write(f);
}

int TRuxParaAttributes2::SpaceBefore() const {
  const PARAFORMAT2 f = Read();
  // Without the mask bit the selected paragraphs differ, and 0 is returned instead of one
  // paragraph's spacing.
  return (f.dwMask & PFM_SPACEBEFORE) ? f.dySpaceBefore : 0;
}

void TRuxParaAttributes2::SetSpaceBefore(int twips) {
  PARAFORMAT2 f;
  f.dwMask = PFM_SPACEBEFORE;
  f.dySpaceBefore = twips;
  Write(f);
}

int TRuxParaAttributes2::SpaceAfter() const {
  const PARAFORMAT2 f = Read();
  return (f.dwMask & PFM_SPACEAFTER) ? f.dySpaceAfter : 0;
}

void TRuxParaAttributes2::SetSpaceAfter(int twips) {
  PARAFORMAT2 f;
  f.dwMask = PFM_SPACEAFTER;
  f.dySpaceAfter = twips;
  Write(f);
}

TLineSpacingRule TRuxParaAttributes2::LineSpacing() const { return TLineSpacingRule(Read().bLineSpacingRule); }

void TRuxParaAttributes2::SetLineSpacing(TLineSpacingRule rule) {
  if (rule == lsSingle) {
    // A multiple of one first, so that a control holding an exact spacing lets it go.
    SetLineSpacingEx(5, 20);
    // The second write then leaves the control on the plain single rule, so LineSpacing reads back
    // lsSingle rather than the multiple.
    SetLineSpacingEx(0, 0);
  } else {
    // Rule 2 is double and 1 is one and a half; any rule other than lsSingle and lsDouble ends up
    // as the latter.
    SetLineSpacingEx(rule == lsDouble ? 2 : 1, 0);
  }
}

// Rule and value belong together: the value is in twips for an exact or minimum spacing, but in
// twentieths of a line for a multiple, where 20 means one line.
void TRuxParaAttributes2::GetLineSpacingEx(TLineSpacingRuleEx& rule, int& value) const {
  const PARAFORMAT2 f = Read();
  rule = f.bLineSpacingRule;
  value = f.dyLineSpacing;
}

void TRuxParaAttributes2::SetLineSpacingEx(TLineSpacingRuleEx rule, int value) {
  PARAFORMAT2 f;
  f.dwMask = PFM_LINESPACING;
  f.bLineSpacingRule = rule;
  f.dyLineSpacing = value;
  Write(f);
}

int TRuxParaAttributes2::FirstIndent2() const { return Read().dxStartIndent; }

void TRuxParaAttributes2::SetFirstIndent2(int twips) {
  PARAFORMAT2 f;
  f.dwMask = PFM_STARTINDENT;
  f.dxStartIndent = twips;
  Write(f);
}

int TRuxParaAttributes2::LeftIndent2() const { return Read().dxOffset; }

void TRuxParaAttributes2::SetLeftIndent2(int twips) {
  PARAFORMAT2 f;
  f.dwMask = PFM_OFFSET;
  f.dxOffset = twips;
  Write(f);
}

int TRuxParaAttributes2::RightIndent2() const { return Read().dxRightIndent; }

void TRuxParaAttributes2::SetRightIndent2(int twips) {
  PARAFORMAT2 f;
  f.dwMask = PFM_RIGHTINDENT;
  f.dxRightIndent = twips;
  Write(f);
}

bool TRuxParaAttributes2::PageBreakBefore() const { return (Read().wEffects & PFE_PAGEBREAKBEFORE) != 0; }

void TRuxParaAttributes2::SetPageBreakBefore(bool on) {
  PARAFORMAT2 f;
  // Paragraph effect bits are the mask bits shifted down by 16, so the PFM_ and PFE_ constants
  // cannot stand in for each other.
  f.dwMask = PFM_PAGEBREAKBEFORE;
  f.wEffects = on ? unsigned(PFE_PAGEBREAKBEFORE) : 0u;
  Write(f);
}

int TRuxParaAttributes2::NumberingStart() const { return Read().wNumberingStart; }

void TRuxParaAttributes2::SetNumberingStart(int start) {
  PARAFORMAT2 f;
  f.dwMask = PFM_NUMBERINGSTART;
  // The field is 16 bits wide, so the start number has to lie between 0 and 65535.
  f.wNumberingStart = uint16_t(start);
  Write(f);
}

TNumberingStyle2 TRuxParaAttributes2::NumberingStyle() const { return Read().wNumberingStyle; }

void TRuxParaAttributes2::SetNumberingStyle(TNumberingStyle2 style) {
  PARAFORMAT2 f;
  f.dwMask = PFM_NUMBERINGSTYLE | PFM_NUMBERING;
  // The mask also marks the numbering type as valid, so the current type is read and sent along;
  // otherwise setting a style would overwrite it.
  f.wNumbering = Read().wNumbering;
  f.wNumberingStyle = style;
  Write(f);
}

bool TRuxParaAttributes2::SkipNumbering() const {
  const PARAFORMAT2 f = Read();
  // A mixed selection counts as not skipped, since the flag is believed only when it is uniform.
  return (f.dwMask & PFM_NOLINENUMBER) && (f.wEffects & PFE_NOLINENUMBER);
}

void TRuxParaAttributes2::SetSkipNumbering(bool on) {
  PARAFORMAT2 f;
  f.dwMask = PFM_NOLINENUMBER;
  f.wEffects = on ? unsigned(PFE_NOLINENUMBER) : 0u;
  Write(f);
}

TParaConsistentAttributes TRuxParaAttributes2::GetConsistentAttributes() const {
  return Read().dwMask & kParaConsistentFlags;
}

int TRuxParaAttributes2::NextTab(int p) const {
  const PARAFORMAT2 f = Read();
  const int n = TabCountOf(f);
  if (n < 2) {
    const int s = GridStep(f, n);
    // The result is always a grid point beyond a non-negative p, even when p is on the grid: with
    // one stop at 500, 499 gives 500 and 500 gives 1000.
    return ((p + s) / s) * s;
  }
  const int last = StopAt(f, n - 1);
  if (p >= last) {
    const int s = GridStep(f, n);
    // The grid is anchored at the last stop, not at 0. With stops at 720 and 1800 the step is
    // 1080, so both 1800 and 2000 lead to 2880.
    return last + ((p - last + s) / s) * s;
  }
  // The first match is the nearest stop only if the stops ascend; the strict comparison moves on
  // from a stop that p is exactly on.
  for (int i = 0; i < n; ++i)
    if (StopAt(f, i) > p) return StopAt(f, i);
  return last;  // not reached: the last stop is above p
}

int TRuxParaAttributes2::PriorTab(int p) const {
  if (p < 1) return 0;
  const PARAFORMAT2 f = Read();
  const int n = TabCountOf(f);
  if (n < 2) {
    const int s = GridStep(f, n);
    // Subtracting 1 makes the result strictly smaller than p: with one stop at 500, 500 goes back
    // to 0 and 501 to 500.
    return ((p - 1) / s) * s;
  }
  const int last = StopAt(f, n - 1);
  if (last < p) {
    const int s = GridStep(f, n);
    // This mirrors NextTab past the last stop: with stops at 720 and 1800, 2881 goes back to 2880,
    // and 2880 goes back to 1800 itself.
    return last + ((p - last - 1) / s) * s;
  }
  int result = 0;
  // The walk keeps the last stop below p and ends at the first one that is not, so 1800 gives 720,
  // and a p at or before the first stop gives 0.
  for (int i = 0; i < n && StopAt(f, i) < p; ++i) result = StopAt(f, i);
  return result;
}
