// SPDX-License-Identifier: GPL-3.0-or-later
// Character and paragraph formats of the rich edit control: conversions between Qt's formats and
// CHARFORMAT2/PARAFORMAT2, reading a selection (with the mask bits of mixed fields cleared) and
// writing only the masked fields.
#include <QApplication>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>

#include <cmath>
#include <map>

#include "platform/richedit/richedit_internal.h"
#include "platform/richedit/richedit_lineview.h"
#include "platform/richedit/richeditcontrol.h"
#include "platform/richedit/textformats.h"
#include "platform/trace.h"

namespace {
// Translates text and paragraph formatting between the Windows structures and Qt's format objects,
// then uses those translations to read and change the control's selection. Reading turns the
// formats in the range into structures, compares them with the first one and drops the mask bits
// of fields that differ. Writing starts from a copy of each existing format, overlays the masked
// fields and puts the whole format back. Values that Qt has no property for travel as custom Rich
// properties on the same format objects. In plain mode character changes go to the default format,
// and tab stops belong to the document.
constexpr uint32_t ExtraEffectBits = CFE_OUTLINE | CFE_SHADOW | CFE_EMBOSS | CFE_IMPRINT | CFE_DISABLED | CFE_REVISED;
// These paragraph effects are kept together in RichParaEffects. Page break before and
// right-to-left are absent because Qt has properties of its own for them, which BlockFormatToPf
// and ApplyPf handle separately.
constexpr uint16_t ParaEffectBits = PFE_KEEP | PFE_KEEPNEXT | PFE_NOLINENUMBER | PFE_NOWIDOWCONTROL |
                                    PFE_DONOTHYPHEN | PFE_SIDEBYSIDE | PFE_COLLAPSED | PFE_BOX | PFE_TABLE;

// A COLORREF holds red in its lowest byte, so red 255, green 128, blue 0 becomes 0x000080FF. Alpha
// has no place in it and is dropped.
COLORREF ToColorRef(const QColor& c) { return RGB(c.red(), c.green(), c.blue()); }
QColor FromColorRef(COLORREF c) { return QColor(GetRValue(c), GetGValue(c), GetBValue(c)); }

// A property of the text's own format, else of the fallback.
QVariant Prop(const QTextCharFormat& f, const QTextCharFormat& fb, int id) {
  // Presence decides, not the value: an explicit false or zero on the text still beats the
  // fallback. If neither format has the property the result is an invalid QVariant, which reads as
  // false or 0, so callers whose default is something else test isValid first.
  if (f.hasProperty(id)) return f.property(id);
  return fb.property(id);
}

int ToTwips(qreal layout) { return LayoutToTwips(layout); }

// Finds the CFU_ kind in two steps: first whether there is an underline at all, then which one.
// The stored RichUnderlineKind comes before Qt's style because it can name kinds that QtUnderline
// can only show as a single line.
uint8_t UnderlineKindOf(const QTextCharFormat& f, const QTextCharFormat& fb) {
  const QVariant kind = Prop(f, fb, RichUnderlineKind);
  const QVariant style = Prop(f, fb, QTextFormat::TextUnderlineStyle);
  // Either property is enough. A dotted or wavy style need not come with FontUnderline, and a
  // format filled from a QFont has FontUnderline without a style.
  const bool underline = Prop(f, fb, QTextFormat::FontUnderline).toBool() ||
                         (style.isValid() && style.toInt() != QTextCharFormat::NoUnderline);
  if (!underline) return CFU_UNDERLINENONE;
  if (kind.isValid() && kind.toInt() != ruNone) return uint8_t(kind.toInt());
  // With FontUnderline alone there is no style to read, so it counts as single.
  switch (style.isValid() ? style.toInt() : int(QTextCharFormat::SingleUnderline)) {
    case QTextCharFormat::DotLine: return CFU_UNDERLINEDOTTED;
    case QTextCharFormat::DashUnderline: return CFU_UNDERLINEDASH;
    case QTextCharFormat::DashDotLine: return CFU_UNDERLINEDASHDOT;
    case QTextCharFormat::DashDotDotLine: return CFU_UNDERLINEDASHDOTDOT;
    case QTextCharFormat::WaveUnderline: return CFU_UNDERLINEWAVE;
    default: return CFU_UNDERLINE;
  }
}

// The reverse of the switch in UnderlineKindOf, but not lossless: kinds without a Qt counterpart
// are drawn as a single line. ApplyCf therefore stores the exact kind beside the style.
QTextCharFormat::UnderlineStyle QtUnderline(uint8_t kind) {
  switch (kind) {
    case CFU_UNDERLINENONE: return QTextCharFormat::NoUnderline;
    case CFU_UNDERLINEDOTTED: return QTextCharFormat::DotLine;
    case CFU_UNDERLINEDASH: return QTextCharFormat::DashUnderline;
    case CFU_UNDERLINEDASHDOT: return QTextCharFormat::DashDotLine;
    case CFU_UNDERLINEDASHDOTDOT: return QTextCharFormat::DashDotDotLine;
    case CFU_UNDERLINEWAVE: return QTextCharFormat::WaveUnderline;
    default: return QTextCharFormat::SingleUnderline;
  }
}
}  // namespace

// Fills a complete structure with every mask bit set, taking each property from f and, where f
// lacks it, from fb. GetCharFormat narrows the mask afterwards when the range is mixed.
CHARFORMAT2 CharFormatToCf(const QTextCharFormat& f, const QTextCharFormat& fb) {
  CHARFORMAT2 cf;
  cf.dwMask = CFM_ALL2;
  const QVariant families = Prop(f, fb, QTextFormat::FontFamilies);
  QString face;
  if (families.isValid() && !families.toStringList().isEmpty()) face = families.toStringList().first();
  // The Windows face name field has 32 characters including the terminator, which leaves 31 for
  // the name. Only the first family of Qt's list is reported.
  cf.szFaceName = face.left(31);
  const QVariant pt = Prop(f, fb, QTextFormat::FontPointSize);
  // yHeight is in twips, 20 to a point: 10.5 points gives 210. Without a size the text counts as
  // 10 points, or 200.
  cf.yHeight = int(std::lround((pt.isValid() ? pt.toDouble() : 10.0) * 20));
  const QVariant weight = Prop(f, fb, QTextFormat::FontWeight);
  cf.wWeight = uint16_t(weight.isValid() ? weight.toInt() : 400);
  // The exact weight stays in wWeight, while the bold flag is on from 600 up, so semi-bold text
  // reports as bold too.
  if (cf.wWeight >= 600) cf.dwEffects |= CFE_BOLD;
  if (Prop(f, fb, QTextFormat::FontItalic).toBool()) cf.dwEffects |= CFE_ITALIC;
  cf.bUnderlineType = UnderlineKindOf(f, fb);
  if (cf.bUnderlineType != CFU_UNDERLINENONE) cf.dwEffects |= CFE_UNDERLINE;
  if (Prop(f, fb, QTextFormat::FontStrikeOut).toBool()) cf.dwEffects |= CFE_STRIKEOUT;
  if (Prop(f, fb, RichProtected).toBool()) cf.dwEffects |= CFE_PROTECTED;
  // Looks at f alone, unlike its neighbours, so a fallback format cannot turn ordinary text into a
  // link.
  if (f.isAnchor()) cf.dwEffects |= CFE_LINK;
  const QVariant caps = Prop(f, fb, QTextFormat::FontCapitalization);
  if (caps.isValid() && caps.toInt() == QFont::SmallCaps) cf.dwEffects |= CFE_SMALLCAPS;
  if (caps.isValid() && caps.toInt() == QFont::AllUppercase) cf.dwEffects |= CFE_ALLCAPS;
  if (Prop(f, fb, RichHidden).toBool()) cf.dwEffects |= CFE_HIDDEN;
  // The mask keeps stray bits of the stored integer from switching on effects that have their own
  // properties above. A missing property reads as 0 and adds nothing.
  cf.dwEffects |= uint32_t(Prop(f, fb, RichExtraEffects).toInt()) & ExtraEffectBits;
  const QVariant valign = Prop(f, fb, QTextFormat::TextVerticalAlignment);
  if (valign.isValid() && valign.toInt() == QTextCharFormat::AlignSuperScript) cf.dwEffects |= CFE_SUPERSCRIPT;
  if (valign.isValid() && valign.toInt() == QTextCharFormat::AlignSubScript) cf.dwEffects |= CFE_SUBSCRIPT;
  const QVariant fg = Prop(f, fb, QTextFormat::ForegroundBrush);
  // No brush means the automatic colour. The flag is then what counts, and CfDifference ignores
  // crTextColor when both sides have it.
  if (!fg.isValid() || fg.value<QBrush>().style() == Qt::NoBrush) cf.dwEffects |= CFE_AUTOCOLOR;
  else cf.crTextColor = ToColorRef(fg.value<QBrush>().color());
  const QVariant bg = Prop(f, fb, QTextFormat::BackgroundBrush);
  if (!bg.isValid() || bg.value<QBrush>().style() == Qt::NoBrush) cf.dwEffects |= CFE_AUTOBACKCOLOR;
  else cf.crBackColor = ToColorRef(bg.value<QBrush>().color());
  cf.yOffset = Prop(f, fb, RichOffset).toInt();
  cf.bCharSet = uint8_t(Prop(f, fb, RichCharset).toInt());
  cf.bPitchAndFamily = uint8_t(Prop(f, fb, RichPitch).toInt());
  const QVariant spacing = Prop(f, fb, QTextFormat::FontLetterSpacing);
  const QVariant spacingType = Prop(f, fb, QTextFormat::FontLetterSpacingType);
  // sSpacing is a distance in twips, so only absolute spacing can be expressed. Qt's percentage
  // spacing is not converted and leaves the field at its initial value.
  if (spacing.isValid() && spacingType.isValid() && spacingType.toInt() == QFont::AbsoluteSpacing)
    cf.sSpacing = int16_t(ToTwips(spacing.toDouble()));
  const QVariant kerning = Prop(f, fb, QTextFormat::FontKerning);
  cf.wKerning = uint16_t(kerning.isValid() && !kerning.toBool() ? 0 : 0);
  cf.bRevAuthor = uint8_t(Prop(f, fb, RichRevAuthor).toInt());
  return cf;
}

// Overlays the masked fields of cf on f and leaves the rest alone, so f must already hold the
// text's present format. Several switches are turned off by clearing the property instead of
// storing false, after which Prop looks to the fallback again. The order of the steps matters
// where two mask bits act on the same property, as with weight and bold or underline type and
// underline.
void ApplyCf(QTextCharFormat& f, const CHARFORMAT2& cf) {
  const uint32_t m = cf.dwMask;
  const uint32_t e = cf.dwEffects;
  if (m & CFM_FACE) f.setFontFamilies(QStringList{cf.szFaceName.left(31)});
  // Qt expects a point size above zero, so a height of 0 or less is raised to 1 twip, which is
  // 0.05 point.
  if (m & CFM_SIZE) f.setFontPointSize(std::max(1, cf.yHeight) / 20.0);
  if (m & CFM_WEIGHT) f.setFontWeight(cf.wWeight ? cf.wWeight : 400);
  // Runs after the weight, so with both mask bits set the bold flag decides and the result is
  // QFont::Bold or QFont::Normal.
  if (m & CFM_BOLD) f.setFontWeight((e & CFE_BOLD) ? QFont::Bold : QFont::Normal);
  if (m & CFM_ITALIC) f.setFontItalic(e & CFE_ITALIC);
  // Must come before the CFM_UNDERLINE step, which may remove this underline again or keep the
  // kind stored here.
  if (m & CFM_UNDERLINETYPE) {
    f.setProperty(RichUnderlineKind, int(cf.bUnderlineType));
    f.setUnderlineStyle(QtUnderline(cf.bUnderlineType));
  }
  // The flag switches the underline without necessarily naming a kind. Off removes both the style
  // and the stored kind. On with a real type in the same call leaves the work of the step above as
  // it is. On without one brings back the stored kind, or makes a single underline if there is
  // none.
  if (m & CFM_UNDERLINE) {
    if (!(e & CFE_UNDERLINE)) {
      f.setUnderlineStyle(QTextCharFormat::NoUnderline);
      f.clearProperty(RichUnderlineKind);
    } else if (!(m & CFM_UNDERLINETYPE) || cf.bUnderlineType == CFU_UNDERLINENONE) {
      const int kind = f.hasProperty(RichUnderlineKind) ? f.intProperty(RichUnderlineKind) : ruNone;
      f.setUnderlineStyle(kind == ruNone ? QTextCharFormat::SingleUnderline : QtUnderline(uint8_t(kind)));
      if (kind == ruNone) f.setProperty(RichUnderlineKind, int(ruSingle));
    }
  }
  if (m & CFM_STRIKEOUT) f.setFontStrikeOut(e & CFE_STRIKEOUT);
  if (m & CFM_PROTECTED) {
    if (e & CFE_PROTECTED) f.setProperty(RichProtected, true); else f.clearProperty(RichProtected);
  }
  if (m & CFM_LINK) {
    if (e & CFE_LINK) {
      f.setAnchor(true);
    } else {
      // The target goes along with the anchor flag, otherwise the text would keep an address after
      // it stopped being a link.
      f.setAnchor(false);
      f.clearProperty(QTextFormat::AnchorHref);
    }
  }
  // Qt has one capitalization property where the structure has two flags, so the old value is the
  // starting point and each flag may undo only its own. Small caps text with CFM_ALLCAPS masked
  // and its effect off stays small caps. With both effects on, all caps wins because it is handled
  // last.
  if (m & (CFM_SMALLCAPS | CFM_ALLCAPS)) {
    QFont::Capitalization caps = QFont::MixedCase;
    const QVariant old = f.property(QTextFormat::FontCapitalization);
    if (old.isValid()) caps = QFont::Capitalization(old.toInt());
    if (m & CFM_SMALLCAPS) {
      if (e & CFE_SMALLCAPS) caps = QFont::SmallCaps;
      else if (caps == QFont::SmallCaps) caps = QFont::MixedCase;
    }
    if (m & CFM_ALLCAPS) {
      if (e & CFE_ALLCAPS) caps = QFont::AllUppercase;
      else if (caps == QFont::AllUppercase) caps = QFont::MixedCase;
    }
    if (caps == QFont::MixedCase) f.clearProperty(QTextFormat::FontCapitalization);
    else f.setFontCapitalization(caps);
  }
  if (m & CFM_HIDDEN) {
    if (e & CFE_HIDDEN) f.setProperty(RichHidden, true); else f.clearProperty(RichHidden);
  }
  {
    const uint32_t extraMask = m & ExtraEffectBits;  // the mask bits equal the effect bits here
    if (extraMask) {
      // Replaces the masked bits and keeps the others. With outline and shadow stored, a mask of
      // shadow alone and no effects leaves outline. When nothing remains the property is removed.
      const uint32_t bits = (uint32_t(f.intProperty(RichExtraEffects)) & ~extraMask) | (e & extraMask);
      if (bits) f.setProperty(RichExtraEffects, int(bits)); else f.clearProperty(RichExtraEffects);
    }
  }
  // Superscript and subscript exclude each other and share one mask, so either effect, or neither,
  // settles the whole alignment.
  if (m & CFM_SUPERSCRIPT) {
    if (e & CFE_SUPERSCRIPT) f.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
    else if (e & CFE_SUBSCRIPT) f.setVerticalAlignment(QTextCharFormat::AlignSubScript);
    else f.clearProperty(QTextFormat::TextVerticalAlignment);
  }
  if (m & CFM_COLOR) {
    if (e & CFE_AUTOCOLOR) f.clearForeground(); else f.setForeground(FromColorRef(cf.crTextColor));
  }
  if (m & CFM_BACKCOLOR) {
    if (e & CFE_AUTOBACKCOLOR) f.clearBackground(); else f.setBackground(FromColorRef(cf.crBackColor));
  }
  if (m & CFM_OFFSET) {
    if (cf.yOffset) f.setProperty(RichOffset, cf.yOffset); else f.clearProperty(RichOffset);
  }
  if (m & CFM_CHARSET) f.setProperty(RichCharset, int(cf.bCharSet));
  // The pitch travels with the face name and has no mask bit of its own. Only the two low bits,
  // the pitch itself, are kept; the font family bits above them are dropped.
  if (m & CFM_FACE) f.setProperty(RichPitch, int(cf.bPitchAndFamily & 0x3));
  if (m & CFM_SPACING) {
    // Type and amount are written or cleared together, since CharFormatToCf reports spacing only
    // when both are there and the type is absolute.
    if (cf.sSpacing) f.setFontLetterSpacingType(QFont::AbsoluteSpacing), f.setFontLetterSpacing(TwipsToLayout(cf.sSpacing));
    else f.clearProperty(QTextFormat::FontLetterSpacing), f.clearProperty(QTextFormat::FontLetterSpacingType);
  }
  if (m & CFM_REVAUTHOR) f.setProperty(RichRevAuthor, int(cf.bRevAuthor));
}

// Returns the mask bits of the fields in which two formats differ, ready to be taken out of a
// mask. Both arguments should be complete structures from CharFormatToCf, because their own masks
// are not looked at.
uint32_t CfDifference(const CHARFORMAT2& a, const CHARFORMAT2& b) {
  uint32_t d = 0;
  // Effect bits share their values with their mask bits.
  const uint32_t effects = a.dwEffects ^ b.dwEffects;
  d |= effects & (CFM_BOLD | CFM_ITALIC | CFM_UNDERLINE | CFM_STRIKEOUT | CFM_PROTECTED | CFM_LINK |
                  CFM_SMALLCAPS | CFM_ALLCAPS | CFM_HIDDEN | CFM_OUTLINE | CFM_SHADOW | CFM_EMBOSS |
                  CFM_IMPRINT | CFM_DISABLED | CFM_REVISED);
  // Two effect bits stand behind one mask bit, so a difference in either marks the field as mixed.
  if (effects & (CFE_SUBSCRIPT | CFE_SUPERSCRIPT)) d |= CFM_SUPERSCRIPT;
  // If one side is automatic and the other is not, that alone is a difference. The colours are
  // compared only when both are explicit, as crTextColor means nothing beside the automatic flag.
  if ((effects & CFE_AUTOCOLOR) || (!(a.dwEffects & CFE_AUTOCOLOR) && a.crTextColor != b.crTextColor)) d |= CFM_COLOR;
  if ((effects & CFE_AUTOBACKCOLOR) || (!(a.dwEffects & CFE_AUTOBACKCOLOR) && a.crBackColor != b.crBackColor)) d |= CFM_BACKCOLOR;
  if (a.szFaceName != b.szFaceName) d |= CFM_FACE;
  if (a.yHeight != b.yHeight) d |= CFM_SIZE;
  if (a.yOffset != b.yOffset) d |= CFM_OFFSET;
  if (a.bCharSet != b.bCharSet) d |= CFM_CHARSET;
  if (a.wWeight != b.wWeight) d |= CFM_WEIGHT;
  if (a.sSpacing != b.sSpacing) d |= CFM_SPACING;
  if (a.bUnderlineType != b.bUnderlineType) d |= CFM_UNDERLINETYPE;
  if (a.bRevAuthor != b.bRevAuthor) d |= CFM_REVAUTHOR;
  return d;
}

namespace {
// The three bullet shapes and every style without a case all read as PFN_BULLET. ListStyleOf gives
// a disc for that value, so a circle read and written back becomes a disc. A paragraph outside any
// list gives 0.
uint16_t NumberingOf(const QTextBlock& block) {
  const QTextList* list = block.textList();
  if (!list) return 0;
  switch (list->format().style()) {
    case QTextListFormat::ListDisc:
    case QTextListFormat::ListCircle:
    case QTextListFormat::ListSquare: return PFN_BULLET;
    case QTextListFormat::ListDecimal: return PFN_ARABIC;
    case QTextListFormat::ListLowerAlpha: return PFN_LCLETTER;
    case QTextListFormat::ListUpperAlpha: return PFN_UCLETTER;
    case QTextListFormat::ListLowerRoman: return PFN_LCROMAN;
    case QTextListFormat::ListUpperRoman: return PFN_UCROMAN;
    default: return PFN_BULLET;
  }
}

// Unknown values become a disc, and so does 0, so SetParaFormat checks for 0 before it creates a
// list.
QTextListFormat::Style ListStyleOf(uint16_t numbering) {
  switch (numbering) {
    case PFN_ARABIC: return QTextListFormat::ListDecimal;
    case PFN_LCLETTER: return QTextListFormat::ListLowerAlpha;
    case PFN_UCLETTER: return QTextListFormat::ListUpperAlpha;
    case PFN_LCROMAN: return QTextListFormat::ListLowerRoman;
    case PFN_UCROMAN: return QTextListFormat::ListUpperRoman;
    default: return QTextListFormat::ListDisc;
  }
}
}  // namespace

// Fills a complete paragraph structure with all mask bits set. Numbering is passed in because it
// belongs to the block's list and cannot be read from the block format.
PARAFORMAT2 BlockFormatToPf(const QTextBlockFormat& f, int numbering, qreal defaultTab) {
  PARAFORMAT2 pf;
  pf.dwMask = PFM_ALL2;
  pf.wNumbering = uint16_t(numbering);
  // The vertical bits are removed first, and left is the result when none of the other three is
  // set.
  const Qt::Alignment a = f.alignment() & Qt::AlignHorizontal_Mask;
  pf.wAlignment = (a & Qt::AlignRight) ? PFA_RIGHT : (a & Qt::AlignHCenter) ? PFA_CENTER
                : (a & Qt::AlignJustify) ? PFA_JUSTIFY : PFA_LEFT;
  const int left = ToTwips(f.leftMargin());
  // A bullet's room is the paragraph's hanging indent: the bullet stands at the start indent.
  const int indent = ToTwips(f.textIndent()) - (f.hasProperty(RichListHanging) ? f.intProperty(RichListHanging) : 0);
  // Qt measures the first line from the left margin, while here the start indent is the first line
  // and dxOffset is how far the later lines stand from it. With a left margin of 720 twips and a
  // text indent of -360, the start is 360 and the offset 360. A bullet paragraph with text indent
  // 0 and a hanging room of 360 gives the same pair.
  pf.dxStartIndent = left + indent;
  pf.dxOffset = -indent;
  pf.dxRightIndent = ToTwips(f.rightMargin());
  const auto tabs = f.tabPositions();
  // Stops beyond the capacity of rgxTabs are left out. Only positions are copied, not the kind of
  // tab.
  pf.cTabCount = int16_t(std::min<qsizetype>(tabs.size(), MAX_TAB_STOPS));
  for (int i = 0; i < pf.cTabCount; ++i) pf.rgxTabs[i] = ToTwips(tabs[i].position);
  (void)defaultTab;
  pf.dySpaceBefore = ToTwips(f.topMargin());
  pf.dySpaceAfter = ToTwips(f.bottomMargin());
  // A multiple is stored with 240 units to the line, so 240, 360 and 480 are rules 0, 1 and 2.
  // Rule 5 counts twentieths of a line: 276 becomes 23, or 1.15 lines. For distances in twips the
  // sign tells them apart: positive is a minimum (rule 3), negative an exact height (rule 4).
  if (f.hasProperty(RichLineSpacingTwips)) {
    const int sl = f.intProperty(RichLineSpacingTwips);
    if (f.boolProperty(RichLineSpacingMultiple)) {
      if (sl == 240 || sl == 0) pf.bLineSpacingRule = 0;
      else if (sl == 360) pf.bLineSpacingRule = 1;
      else if (sl == 480) pf.bLineSpacingRule = 2;
      else { pf.bLineSpacingRule = 5; pf.dyLineSpacing = sl / 12; }
    } else if (sl > 0) { pf.bLineSpacingRule = 3; pf.dyLineSpacing = sl; }
    else if (sl < 0) { pf.bLineSpacingRule = 4; pf.dyLineSpacing = -sl; }
  }
  uint16_t effects = uint16_t(f.intProperty(RichParaEffects)) & ParaEffectBits;
  // These two effects are rebuilt from Qt's own properties, so a page break or direction set
  // through Qt directly is reported as well.
  if (f.pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore) effects |= PFE_PAGEBREAKBEFORE;
  if (f.layoutDirection() == Qt::RightToLeft) effects |= PFE_RTLPARA;
  pf.wEffects = effects;
  pf.wNumberingStart = uint16_t(f.intProperty(RichNumberingStart));
  pf.wNumberingStyle = uint16_t(f.intProperty(RichNumberingStyle));
  pf.wNumberingTab = uint16_t(f.intProperty(RichNumberingTab));
  return pf;
}

// Overlays the masked fields of pf on f. The current format supplies the values that a partial
// change depends on, such as the start indent when only the offset is given. Numbering is passed
// as 0 because it is not applied here: SetParaFormat changes the lists itself.
void ApplyPf(QTextBlockFormat& f, const PARAFORMAT2& pf, const QTextBlockFormat& current) {
  const uint32_t m = pf.dwMask;
  const PARAFORMAT2 cur = BlockFormatToPf(current, 0, 0);
  if (m & PFM_ALIGNMENT) {
    Qt::Alignment a = Qt::AlignLeft;
    switch (pf.wAlignment) {
      case PFA_RIGHT: a = Qt::AlignRight; break;
      case PFA_CENTER: a = Qt::AlignHCenter; break;
      case PFA_JUSTIFY: a = Qt::AlignJustify; break;
      default: a = Qt::AlignLeft; break;
    }
    f.setAlignment(a);
  }
  // Unmasked parts keep their present value, because Qt's margin depends on both. With start 360
  // and offset 360, a lone new offset of 720 keeps the first line at 360 and moves the others: the
  // left margin becomes 1080 and the text indent -720.
  int start = cur.dxStartIndent, offset = cur.dxOffset;
  if (m & PFM_STARTINDENT) start = pf.dxStartIndent;
  // Here dxStartIndent is a distance added to the paragraph's present start, not a position.
  if (m & PFM_OFFSETINDENT) start = cur.dxStartIndent + pf.dxStartIndent;
  if (m & PFM_OFFSET) offset = pf.dxOffset;
  if (m & (PFM_STARTINDENT | PFM_OFFSETINDENT | PFM_OFFSET)) {
    // The later lines define Qt's left margin, so start and offset are added. A sum below zero is
    // held at the page edge.
    f.setLeftMargin(TwipsToLayout(std::max(0, start + offset)));
    if (f.hasProperty(RichListHanging)) {
      // A bulleted paragraph: a hanging indent is the bullet's room; the first line's text stays
      // at the left indent.
      if (offset > 0) f.setProperty(RichListHanging, offset);
      // Undoes the subtraction in BlockFormatToPf. With a positive offset the room was just set to
      // that same value, so the text indent is 0. With a zero or negative offset the old room
      // stays and the difference goes into the text indent.
      f.setTextIndent(TwipsToLayout(f.intProperty(RichListHanging) - offset));
    } else {
      f.setTextIndent(TwipsToLayout(-offset));
    }
  }
  if (m & PFM_RIGHTINDENT) f.setRightMargin(TwipsToLayout(pf.dxRightIndent));
  if (m & PFM_TABSTOPS) {
    QList<QTextOption::Tab> tabs;
    const int n = std::clamp<int>(pf.cTabCount, 0, MAX_TAB_STOPS);
    // The upper eight bits of a stop hold its alignment and leader, so they are masked off:
    // 0x010002D0 is position 720. Every stop is stored as a left tab.
    for (int i = 0; i < n; ++i) tabs.append(QTextOption::Tab(TwipsToLayout(pf.rgxTabs[i] & 0x00FFFFFF), QTextOption::LeftTab));
    f.setTabPositions(tabs);
  }
  if (m & PFM_SPACEBEFORE) f.setTopMargin(TwipsToLayout(pf.dySpaceBefore));
  if (m & PFM_SPACEAFTER) f.setBottomMargin(TwipsToLayout(pf.dySpaceAfter));
  if (m & PFM_LINESPACING) {
    int sl = 0;
    bool mult = false;
    // Brings the rules back to the stored form that BlockFormatToPf reads: multiples in 240ths of
    // a line, a minimum as a positive distance, an exact height as a negative one. Rule 0 and
    // unknown rules leave 0, which means single spacing.
    switch (pf.bLineSpacingRule) {
      case 1: sl = 360; mult = true; break;
      case 2: sl = 480; mult = true; break;
      case 3: sl = pf.dyLineSpacing; break;
      case 4: sl = -pf.dyLineSpacing; break;
      case 5: sl = pf.dyLineSpacing * 12; mult = true; break;
      default: break;
    }
    // Single spacing is stored as the absence of both properties, so rule 5 with a value of 20,
    // which makes 240, ends up the same as rule 0.
    if (sl == 0 || (mult && sl == 240)) {
      f.clearProperty(RichLineSpacingTwips);
      f.clearProperty(RichLineSpacingMultiple);
      f.setLineHeight(0, QTextBlockFormat::SingleHeight);
    } else {
      f.setProperty(RichLineSpacingTwips, sl);
      f.setProperty(RichLineSpacingMultiple, mult);
      // The properties keep the exact value for reading back, and setLineHeight is what affects
      // the layout. A multiple becomes a percentage: 360 gives 150.
      if (mult) f.setLineHeight(sl * 100.0 / 240.0, QTextBlockFormat::ProportionalHeight);
      else if (sl > 0) f.setLineHeight(TwipsToLayout(sl), QTextBlockFormat::MinimumHeight);
      else f.setLineHeight(TwipsToLayout(-sl), QTextBlockFormat::FixedHeight);
    }
  }
  // wEffects: each PFM_ flag names its PFE_ bit (PFM = PFE << 16).
  const uint16_t effectMask = uint16_t(m >> 16);
  if (effectMask) {
    // Starts from the paragraph's present effects, so bits outside the mask survive. These include
    // the page break and direction bits, which are then written to Qt's properties only if masked
    // and are left out of RichParaEffects.
    const uint16_t bits = uint16_t((cur.wEffects & ~effectMask) | (pf.wEffects & effectMask));
    if (effectMask & PFE_PAGEBREAKBEFORE)
      f.setPageBreakPolicy((bits & PFE_PAGEBREAKBEFORE) ? QTextFormat::PageBreak_AlwaysBefore : QTextFormat::PageBreak_Auto);
    if (effectMask & PFE_RTLPARA) f.setLayoutDirection((bits & PFE_RTLPARA) ? Qt::RightToLeft : Qt::LeftToRight);
    const uint16_t kept = bits & ParaEffectBits;
    if (kept) f.setProperty(RichParaEffects, int(kept)); else f.clearProperty(RichParaEffects);
  }
  // These three are only remembered for reading back; they do not change the list that
  // SetParaFormat creates.
  if (m & PFM_NUMBERINGSTART) f.setProperty(RichNumberingStart, int(pf.wNumberingStart));
  if (m & PFM_NUMBERINGSTYLE) f.setProperty(RichNumberingStyle, int(pf.wNumberingStyle));
  if (m & PFM_NUMBERINGTAB) f.setProperty(RichNumberingTab, int(pf.wNumberingTab));
}

// The paragraph counterpart of CfDifference: gives the mask bits of every field that differs
// between two complete structures.
uint32_t PfDifference(const PARAFORMAT2& a, const PARAFORMAT2& b) {
  uint32_t d = 0;
  if (a.wAlignment != b.wAlignment) d |= PFM_ALIGNMENT;
  if (a.wNumbering != b.wNumbering) d |= PFM_NUMBERING;
  if (a.dxStartIndent != b.dxStartIndent) d |= PFM_STARTINDENT | PFM_OFFSETINDENT;
  if (a.dxOffset != b.dxOffset) d |= PFM_OFFSET;
  if (a.dxRightIndent != b.dxRightIndent) d |= PFM_RIGHTINDENT;
  bool tabs = a.cTabCount != b.cTabCount;
  // Stops are compared only while the counts agree, and the first mismatch ends the loop.
  for (int i = 0; !tabs && i < a.cTabCount; ++i) tabs = a.rgxTabs[i] != b.rgxTabs[i];
  if (tabs) d |= PFM_TABSTOPS;
  if (a.dySpaceBefore != b.dySpaceBefore) d |= PFM_SPACEBEFORE;
  if (a.dySpaceAfter != b.dySpaceAfter) d |= PFM_SPACEAFTER;
  if (a.bLineSpacingRule != b.bLineSpacingRule || a.dyLineSpacing != b.dyLineSpacing) d |= PFM_LINESPACING;
  // The effect bits are moved up 16 places to become their mask bits, the opposite of the shift in
  // ApplyPf.
  d |= uint32_t(uint16_t(a.wEffects ^ b.wEffects)) << 16;
  if (a.wNumberingStart != b.wNumberingStart) d |= PFM_NUMBERINGSTART;
  if (a.wNumberingStyle != b.wNumberingStyle) d |= PFM_NUMBERINGSTYLE;
  if (a.wNumberingTab != b.wNumberingTab) d |= PFM_NUMBERINGTAB;
  return d;
}

// ---- the control's format operations --------------------------------------------------------

namespace {
// Builds the fallback for Prop: the control's default format, completed from the document's font.
// Properties already in the defaults win, so the font counts only for those that SetCharFormat has
// removed from there or that were never set.
QTextCharFormat DefaultFallback(const QTextDocument* doc, const QTextCharFormat& defaults) {
  QTextCharFormat fb = defaults;
  const QFont font = doc->defaultFont();
  if (!fb.hasProperty(QTextFormat::FontFamilies)) fb.setFontFamilies(QStringList{font.family()});
  // QFont reports a negative point size when it was set in pixels, and 10 points stands in for it.
  if (!fb.hasProperty(QTextFormat::FontPointSize))
    fb.setFontPointSize(font.pointSizeF() > 0 ? font.pointSizeF() : 10.0);
  if (!fb.hasProperty(QTextFormat::FontWeight)) fb.setFontWeight(font.weight());
  if (!fb.hasProperty(QTextFormat::FontItalic)) fb.setFontItalic(font.italic());
  if (!fb.hasProperty(QTextFormat::FontUnderline)) fb.setFontUnderline(font.underline());
  if (!fb.hasProperty(QTextFormat::FontStrikeOut)) fb.setFontStrikeOut(font.strikeOut());
  return fb;
}
}  // namespace

// Reads the default format, the caret's format or the merged format of a range, depending on scf
// and the selection. The mask is returned as well as stored; a cleared bit means the field is
// mixed, and its value in the structure is then just that of the first run.
uint32_t TRichEditControl::GetCharFormat(unsigned scf, CHARFORMAT2& format) const {
  TraceClass trace(tlRead, "TRichEditControl::GetCharFormat");
  const QTextCharFormat fb = DefaultFallback(Doc, DefaultFormat);
  if (!(scf & (SCF_SELECTION | SCF_ALL))) {
    format = CharFormatToCf(QTextCharFormat(), fb);
    format.dwEffects &= ~CFE_LINK;
    return format.dwMask;
  }
  // SCF_ALL takes precedence over the selection when both flags are given.
  CHARRANGE s = (scf & SCF_ALL) ? CHARRANGE{0, TextLength()} : ExGetSel();
  if (s.cpMin == s.cpMax || PlainMode) {
    // Plain text has one format throughout, so any selection reads as the caret's.
    format = CharFormatToCf(textCursor().charFormat(), fb);
    format.dwMask = CFM_ALL2;
    return format.dwMask;
  }
  // Every distinct format of the range once; fields that differ lose their mask bits.
  std::map<int, bool> seen;
  bool first = true;
  uint32_t differ = 0;
  CHARFORMAT2 result;
  for (QTextBlock b = Doc->findBlock(s.cpMin); b.isValid() && b.position() < s.cpMax; b = b.next()) {
    for (auto it = b.begin(); !it.atEnd(); ++it) {
      const QTextFragment f = it.fragment();
      // Both ranges exclude their end, so a fragment that only touches the selection does not
      // count. For a selection of 5 to 8, a fragment of 0 to 5 is skipped.
      if (f.position() + f.length() <= s.cpMin || f.position() >= s.cpMax) continue;
      // Fragments with the same index share one format, so a long text with few formats needs few
      // conversions.
      if (seen.count(f.charFormatIndex())) continue;
      seen[f.charFormatIndex()] = true;
      const CHARFORMAT2 cf = CharFormatToCf(f.charFormat(), fb);
      // Comparing with the first format is enough: if two later ones differ from each other, at
      // least one of them differs from the first.
      if (first) { result = cf; first = false; }
      else differ |= CfDifference(result, cf);
    }
  }
  // No fragment was found, for instance when the selection holds only the break between two empty
  // paragraphs. The caret's format then stands for the range.
  if (first) result = CharFormatToCf(textCursor().charFormat(), fb);
  result.dwMask = CFM_ALL2 & ~differ;
  format = result;
  return result.dwMask;
}

// Applies the masked fields to the default format, to the next typed text or to a range. Returns
// false only when CheckProtected refuses; changing the default format does not ask it.
bool TRichEditControl::SetCharFormat(unsigned scf, const CHARFORMAT2& format) {
  TraceClass trace(tlWrite, "TRichEditControl::SetCharFormat");
  // Plain text has one character format, the default: every change goes there.
  if (!(scf & (SCF_SELECTION | SCF_ALL)) || PlainMode) {
    // The default format: the document's font and the format of unformatted text.
    ApplyCf(DefaultFormat, format);
    QFont font = Doc->defaultFont();
    const uint32_t m = format.dwMask;
    if (m & CFM_FACE) font.setFamilies(QStringList{format.szFaceName.left(31)});
    if (m & CFM_SIZE) font.setPointSizeF(std::max(1, format.yHeight) / 20.0);
    if (m & CFM_BOLD) font.setBold(format.dwEffects & CFE_BOLD);
    if (m & CFM_ITALIC) font.setItalic(format.dwEffects & CFE_ITALIC);
    if (m & CFM_UNDERLINE) font.setUnderline(format.dwEffects & CFE_UNDERLINE);
    if (m & CFM_STRIKEOUT) font.setStrikeOut(format.dwEffects & CFE_STRIKEOUT);
    // The font now carries these settings. DefaultFallback takes a property from the font only if
    // DefaultFormat lacks it, so copies left here would hide later changes of the document's font.
    DefaultFormat.clearProperty(QTextFormat::FontFamilies);
    DefaultFormat.clearProperty(QTextFormat::FontPointSize);
    DefaultFormat.clearProperty(QTextFormat::FontWeight);
    DefaultFormat.clearProperty(QTextFormat::FontItalic);
    DefaultFormat.clearProperty(QTextFormat::FontUnderline);
    DefaultFormat.clearProperty(QTextFormat::TextUnderlineStyle);
    DefaultFormat.clearProperty(QTextFormat::FontStrikeOut);
    Doc->setDefaultFont(font);
    setFont(font);
    if (m & CFM_COLOR) {
      QPalette p = palette();
      // Automatic colour returns to the application's palette for this widget, not to the
      // control's own palette, which may still hold an earlier explicit colour.
      const QColor text = (format.dwEffects & CFE_AUTOCOLOR)
                              ? QApplication::palette(this).color(QPalette::Text)
                              : QColor(GetRValue(format.crTextColor), GetGValue(format.crTextColor), GetBValue(format.crTextColor));
      p.setColor(QPalette::Text, text);
      setPalette(p);
    }
    viewport()->update();
    return true;
  }
  CHARRANGE s = (scf & SCF_ALL) ? CHARRANGE{0, TextLength()} : ExGetSel();
  if ((scf & SCF_WORD) && s.cpMin == s.cpMax) {
    // With no selection the word at the caret is used. The search to the left starts one position
    // further on, limited to the text's end, so that with the caret at the start of a word, say at
    // 5, it begins at 6 and can stop at 5.
    s = {FindWordBreak(WB_MOVEWORDLEFT, std::min(TextLength(), s.cpMin + 1)), FindWordBreak(WB_RIGHTBREAK, s.cpMin)};
  }
  // A change of nothing but the protection flag skips this check; otherwise protection could not
  // be taken off text that has it.
  if ((format.dwMask & ~CFM_PROTECTED) && !CheckProtected(s.cpMin, s.cpMax, EM_SETCHARFORMAT)) return false;
  if (s.cpMin == s.cpMax) {
    // The format of what is typed next.
    QTextCursor c = textCursor();
    QTextCharFormat f = c.charFormat();
    ApplyCf(f, format);
    // No text changes here. The format is given to the cursor and to the control, so that typing
    // at this place picks it up.
    c.setCharFormat(f);
    setTextCursor(c);
    setCurrentCharFormat(f);
    return true;
  }
  // Created after the early returns, so a refused change or one at a bare caret opens no group.
  TUndoGroup group(*Core, UID_UNKNOWN);
  QTextCursor c(Doc);
  // Fragment by fragment, so that fields outside the mask stay as they are.
  struct Run { int from, to; QTextCharFormat format; };
  // All new formats are worked out before any is applied, because setCharFormat can split and join
  // the fragments that the loops are walking through.
  std::vector<Run> runs;
  for (QTextBlock b = Doc->findBlock(s.cpMin); b.isValid() && b.position() <= s.cpMax; b = b.next()) {
    for (auto it = b.begin(); !it.atEnd(); ++it) {
      const QTextFragment f = it.fragment();
      // Clips the fragment to the selection: for 3 to 8, a fragment of 0 to 5 gives a run of 3 to
      // 5. Fragments outside give an empty range and are skipped.
      const int from = std::max(s.cpMin, f.position());
      const int to = std::min(s.cpMax, f.position() + f.length());
      if (from >= to) continue;
      QTextCharFormat nf = f.charFormat();
      ApplyCf(nf, format);
      // Neighbouring pieces that end up with equal formats become one run, which saves separate
      // edits.
      if (!runs.empty() && runs.back().to == from && runs.back().format == nf) runs.back().to = to;
      else runs.push_back({from, to, nf});
    }
    // The paragraph break carries the format of the paragraph's end.
    const int brk = b.position() + b.length() - 1;
    // A block's length includes its break: a block at 10 with length 6 has text at 10 to 14 and
    // the break at 15. The last block is left out because no paragraph follows its end.
    if (brk >= s.cpMin && brk < s.cpMax && b.next().isValid()) {
      QTextCharFormat nf = b.charFormat();
      QTextCursor bc(b);
      bc.movePosition(QTextCursor::EndOfBlock);
      bc.movePosition(QTextCursor::NextCharacter, QTextCursor::KeepAnchor);
      nf = bc.charFormat();
      ApplyCf(nf, format);
      if (!runs.empty() && runs.back().to == brk && runs.back().format == nf) runs.back().to = brk + 1;
      else runs.push_back({brk, brk + 1, nf});
    }
  }
  for (const Run& r : runs) {
    c.setPosition(r.from);
    c.setPosition(r.to, QTextCursor::KeepAnchor);
    // This replaces the whole format of the run, which is why each run carries a full format with
    // the unmasked fields copied in.
    c.setCharFormat(r.format);
  }
  return true;
}

// Merges the formats of all paragraphs the selection touches in the same way as GetCharFormat. The
// paragraph containing the end position counts too, even if the selection stops at its very
// beginning.
uint32_t TRichEditControl::GetParaFormat(PARAFORMAT2& format) const {
  TraceClass trace(tlRead, "TRichEditControl::GetParaFormat");
  const CHARRANGE s = ExGetSel();
  const qreal defaultTab = Doc->defaultTextOption().tabStopDistance();
  bool first = true;
  uint32_t differ = 0;
  PARAFORMAT2 result;
  // Plain text has one paragraph format, kept by the document beside the buffer's text.
  const QTextBlock last = PlainMode ? Doc->begin() : Doc->findBlock(s.cpMax);
  for (QTextBlock b = PlainMode ? Doc->begin() : Doc->findBlock(s.cpMin); b.isValid(); b = b.next()) {
    QTextBlockFormat bf = b.blockFormat();
    // In plain mode SetParaFormat keeps the tab stops in the document's text option, so they are
    // filled in here unless the paragraph has stops of its own.
    if (PlainMode && bf.tabPositions().isEmpty()) bf.setTabPositions(Doc->defaultTextOption().tabs());
    const PARAFORMAT2 pf = BlockFormatToPf(bf, NumberingOf(b), defaultTab);
    if (first) { result = pf; first = false; }
    else differ |= PfDifference(result, pf);
    // The test stands after the merge so that the last paragraph is included, and a bare caret
    // still reads one.
    if (b == last) break;
  }
  result.dwMask = PFM_ALL2 & ~differ;
  format = result;
  return result.dwMask;
}

// Applies the masked fields to every paragraph the selection touches, then rebuilds the lists if
// numbering is masked. Returns false, with nothing changed, when CheckProtected refuses.
bool TRichEditControl::SetParaFormat(const PARAFORMAT2& format) {
  TraceClass trace(tlWrite, "TRichEditControl::SetParaFormat");
  CHARRANGE s = ExGetSel();
  const QTextBlock firstBlock = Doc->findBlock(s.cpMin);
  const QTextBlock lastBlock = Doc->findBlock(s.cpMax);
  const int from = firstBlock.position();
  // Paragraph formats affect whole paragraphs, so protection is checked from the start of the
  // first to the end of the last, not just over the selected characters. The final break is left
  // out.
  const int to = lastBlock.position() + lastBlock.length() - 1;
  if (!CheckProtected(from, std::max(from, to), EM_SETPARAFORMAT)) return false;
  // Plain text has one paragraph format: its tab stops are the document's, whatever is selected.
  // Lines are laid out with one distance between stops: the first stop's.
  if (PlainMode && (format.dwMask & PFM_TABSTOPS)) {
    QTextOption option = Doc->defaultTextOption();
    QList<QTextOption::Tab> tabs;
    const int count = std::clamp<int>(format.cTabCount, 0, MAX_TAB_STOPS);
    for (int i = 0; i < count; ++i)
      tabs.append(QTextOption::Tab(TwipsToLayout(format.rgxTabs[i] & 0x00FFFFFF), QTextOption::LeftTab));
    option.setTabs(tabs);
    // Without a usable first stop the distance is 720 twips, half an inch.
    option.setTabStopDistance(count > 0 && tabs.front().position > 0 ? tabs.front().position : TwipsToLayout(720));
    Doc->setDefaultTextOption(option);
    if (LineView) LineView->AdjustScrollBars();  // the view measures with the new stops at once
    viewport()->update();
    PARAFORMAT2 rest = format;
    rest.dwMask &= ~PFM_TABSTOPS;
    // Paragraphs with stops of their own follow the document again.
    rest.dwMask |= PFM_TABSTOPS;
    rest.cTabCount = 0;
    bool any = false;
    for (QTextBlock b = Doc->begin(); b.isValid() && !any; b = b.next()) any = !b.blockFormat().tabPositions().isEmpty();
    if (!any) rest.dwMask &= ~PFM_TABSTOPS;
    if (rest.dwMask == 0) return true;
    return SetParaFormat(rest);
  }
  TUndoGroup group(*Core, UID_UNKNOWN);
  QTextCursor c(Doc);
  for (QTextBlock b = firstBlock; b.isValid(); b = b.next()) {
    QTextBlockFormat nf = b.blockFormat();
    ApplyPf(nf, format, b.blockFormat());
    // Paragraphs that already look as asked are not written, which spares an edit and a new
    // layout.
    if (!(nf == b.blockFormat())) {
      QTextCursor bc(b);
      bc.setBlockFormat(nf);
    }
    if (b == lastBlock) break;
  }
  if (format.dwMask & PFM_NUMBERING) {
    for (QTextBlock b = firstBlock; b.isValid(); b = b.next()) {
      // Every paragraph leaves its old list first. This alone does the job for a numbering of 0,
      // and otherwise lets the whole range join one new list.
      if (QTextList* list = b.textList()) list->remove(b);
      if (b == lastBlock) break;
    }
    if (format.wNumbering != 0) {
      QTextCursor lc(Doc);
      lc.setPosition(from);
      lc.setPosition(std::max(from, to), QTextCursor::KeepAnchor);
      QTextListFormat lf;
      lf.setStyle(ListStyleOf(format.wNumbering));
      // A new QTextListFormat has an indent of 1, which would shift the paragraphs on top of the
      // margins that ApplyPf has set.
      lf.setIndent(0);
      lc.createList(lf);
    }
    // Bullets are drawn at the hanging indent (the offset given, or the default); other
    // numbering and none take the marks off.
    const bool bullet = format.wNumbering != 0 && ListStyleOf(format.wNumbering) == QTextListFormat::ListDisc;
    // Only a positive offset given in this call is passed on; 0 tells SetOwnBullet that there is
    // none.
    const int hanging = (format.dwMask & PFM_OFFSET) && format.dxOffset > 0 ? format.dxOffset : 0;
    for (QTextBlock b = firstBlock; b.isValid(); b = b.next()) {
      // Read afresh from the document, because the first loop and the list changes may have
      // altered the block's format since.
      QTextBlockFormat nf = b.blockFormat();
      SetOwnBullet(nf, bullet, hanging);
      if (!(nf == b.blockFormat())) QTextCursor(b).setBlockFormat(nf);
      if (b == lastBlock) break;
    }
  }
  return true;
}
