// SPDX-License-Identifier: GPL-3.0-or-later
// The character and paragraph attribute objects of the editor: thin views on the rich edit
// control that read the format of the selection (or the default format) and write only the fields
// of the property set, so that every other attribute of the text stays as it is.
#pragma once

#include <QString>

#include <cstdint>

#include "platform/richedit/richeditdefs.h"
#include "richedit/font2.h"
#include "richedit/ruxtypes.h"

class TRichEditControl;

// Which format a character attribute object works on.
enum TAttributeType : quint8 { atSelected = 0, atDefaultText = 1 };

// Sets as bit masks: member m is the bit 1 << m.
enum TConsistentAttribute : quint8 {
  caBold, caColor, caFace, caItalic, caSize, caStrikeOut, caUnderline, caProtected,
};
using TConsistentAttributes = unsigned;
enum TConsistentAttribute2 : quint8 {
  ca2Animation, ca2BackColor, ca2Charset, ca2Color, ca2Face, ca2Kerning, ca2Lcid, ca2Offset,
  ca2RevAuthor, ca2Size, ca2Spacing, ca2Style, ca2UnderlineType, ca2Weight, ca2AllCaps, ca2Bold,
  ca2Disabled, ca2Emboss, ca2Hidden, ca2Imprint, ca2Italic, ca2Link, ca2Outline, ca2Protected,
  ca2Revised, ca2Shadow, ca2SmallCaps, ca2StrikeOut, ca2SubScript, ca2SuperScript, ca2Underline,
};
using TConsistentAttributes2 = uint32_t;
constexpr uint32_t SetBit(unsigned member) { return 1u << member; }
// The CFM_ mask bit that tells whether each TConsistentAttribute2 member is consistent.
uint32_t ConsistentAttribute2Mask(TConsistentAttribute2 member);

enum TNumberingStyle : quint8 { nsNone = 0, nsBullet = 1 };
enum TNumberingType2 : quint16 {
  nt2None = 0, nt2Bullet = 1, nt2Arabic = 2, nt2LcLetter = 3, nt2UcLetter = 4, nt2LcRoman = 5,
  nt2UcRoman = 6, nt2SpecialSequence = 7,
};
enum TLineSpacingRule : quint8 { lsSingle = 0, lsOnePointFive = 1, lsDouble = 2 };
using TLineSpacingRuleEx = quint8;   // 0 single, 1 one and a half, 2 double, 3 at least, 4 exactly, 5 multiple
enum TAlignment : quint8 { taLeftJustify = 0, taRightJustify = 1, taCenter = 2 };
using TAlignment2 = quint16;         // PFA_LEFT, PFA_RIGHT, PFA_CENTER, PFA_JUSTIFY
using TUnderlineType = quint8;       // CFU_ values
using TNumberingStyle2 = quint16;
// The PFM_ flags whose values are the same over all paragraphs of the selection.
using TParaConsistentAttributes = uint32_t;

// The tab grid of a paragraph without stops, and the step where the stops give none.
constexpr int DefaultTabTwips = 720;

// Character attributes of the selection (atSelected) or of the control's default format.
class TRuxTextAttributes {
public:
  TRuxTextAttributes(TRichEditControl& control, TAttributeType type) : FControl(control), FType(type) {}
  virtual ~TRuxTextAttributes() = default;
  TRuxTextAttributes(const TRuxTextAttributes&) = delete;
  TRuxTextAttributes& operator=(const TRuxTextAttributes&) = delete;

  TAttributeType AttributeType() const { return FType; }

  quint8 Charset() const;
  void SetCharset(quint8 charset);
  // clWindowText is the automatic colour: the text follows the system's window-text colour.
  TColor Color() const;
  void SetColor(TColor color);
  TConsistentAttributes ConsistentAttributes() const;  // empty for the default format
  QString Name() const;
  void SetName(const QString& name);
  // The pitch goes to the control together with a face name only; alone it changes nothing.
  TFontPitch Pitch() const;
  void SetPitch(TFontPitch pitch);
  bool Protected() const;
  void SetProtected(bool on);
  int Size() const;            // points: the height in twips / 20, rounded down
  void SetSize(int points);
  TFontStyles Style() const;
  void SetStyle(TFontStyles style);
  int Height() const;          // pixels at the screen's resolution
  void SetHeight(int pixels);

  // From a font: colour, name, character set, style, size and pitch. From another attribute
  // object: the same without the size.
  virtual void Assign(const TFont& font);
  virtual void Assign(const TRuxTextAttributes& source);
  // Gives a font (or another attribute object) this object's attributes.
  virtual void AssignTo(TFont& font) const;
  virtual void AssignTo(TRuxTextAttributes& target) const;

protected:
  unsigned Scf() const { return FType == atSelected ? SCF_SELECTION : SCF_DEFAULT; }
  CHARFORMAT2 Read() const;
  void Write(const CHARFORMAT2& format);
  // The face with its pitch bits, as the control carries them.
  void SetNameAndPitch(const QString& name, TFontPitch pitch);

  TRichEditControl& FControl;
  TAttributeType FType;
};

// The extended character attributes: background colour, the extra effects, underline kinds and
// three-state answers for a selection that mixes values.
class TRuxTextAttributes2 : public TRuxTextAttributes {
public:
  using TRuxTextAttributes::TRuxTextAttributes;

  // clWindow is the automatic background.
  TColor BackColor() const;
  void SetBackColor(TColor color);
  TFontStyles2 Style2() const;
  void SetStyle2(TFontStyles2 set);
  TUnderlineType UnderlineType() const;
  void SetUnderlineType(TUnderlineType type);
  // tsMaybe when the selection mixes both states; writing tsMaybe changes nothing.
  TThreeState Bold2() const { return GetThree(CFE_BOLD, CFM_BOLD); }
  void SetBold2(TThreeState v) { SetThree(v, CFE_BOLD, CFM_BOLD); }
  TThreeState Italic2() const { return GetThree(CFE_ITALIC, CFM_ITALIC); }
  void SetItalic2(TThreeState v) { SetThree(v, CFE_ITALIC, CFM_ITALIC); }
  TThreeState Underline2() const { return GetThree(CFE_UNDERLINE, CFM_UNDERLINE); }
  void SetUnderline2(TThreeState v) { SetThree(v, CFE_UNDERLINE, CFM_UNDERLINE); }
  TThreeState StrikeOut2() const { return GetThree(CFE_STRIKEOUT, CFM_STRIKEOUT); }
  void SetStrikeOut2(TThreeState v) { SetThree(v, CFE_STRIKEOUT, CFM_STRIKEOUT); }
  // Writing tsNo to either script property removes both scripts.
  TThreeState SuperScript() const { return GetThree(CFE_SUPERSCRIPT, CFM_SUPERSCRIPT); }
  void SetSuperScript(TThreeState v) { SetThree(v, CFE_SUPERSCRIPT, CFM_SUPERSCRIPT); }
  TThreeState SubScript() const { return GetThree(CFE_SUBSCRIPT, CFM_SUBSCRIPT); }
  void SetSubScript(TThreeState v) { SetThree(v, CFE_SUBSCRIPT, CFM_SUBSCRIPT); }
  TThreeState Link() const { return GetThree(CFE_LINK, CFM_LINK); }
  void SetLink(TThreeState v) { SetThree(v, CFE_LINK, CFM_LINK); }
  TThreeState Protected2() const { return GetThree(CFE_PROTECTED, CFM_PROTECTED); }
  void SetProtected2(TThreeState v) { SetThree(v, CFE_PROTECTED, CFM_PROTECTED); }
  TConsistentAttributes2 GetConsistentAttributes2() const;  // empty for the default format

  // The classic assignment, then background colour and extra effects (and the link state
  // between two extended objects).
  void Assign(const TFont& font) override;
  void Assign(const TRuxTextAttributes& source) override;
  void AssignTo(TFont& font) const override;
  void AssignTo(TRuxTextAttributes& target) const override;

private:
  TThreeState GetThree(uint32_t effect, uint32_t mask) const;
  void SetThree(TThreeState value, uint32_t effect, uint32_t mask);
};

// Paragraph attributes of the paragraphs the selection touches, in points.
class TRuxParaAttributes {
public:
  explicit TRuxParaAttributes(TRichEditControl& control) : FControl(control) {}
  virtual ~TRuxParaAttributes() = default;
  TRuxParaAttributes(const TRuxParaAttributes&) = delete;
  TRuxParaAttributes& operator=(const TRuxParaAttributes&) = delete;

  TAlignment Alignment() const;
  void SetAlignment(TAlignment alignment);
  int FirstIndent() const;     // points
  void SetFirstIndent(int points);
  int LeftIndent() const;      // points, the other lines relative to the first
  void SetLeftIndent(int points);
  int RightIndent() const;
  void SetRightIndent(int points);
  // Bullets on raise the left indent to 10 points when it is less; bullets off set it to 0.
  TNumberingStyle Numbering() const;
  void SetNumbering(TNumberingStyle numbering);
  int Tab(int index) const;    // points; 0 for an index out of range
  // Sets one stop; the count grows to index + 1 when it was lower.
  void SetTab(int index, int points);
  int TabCount() const;
  void SetTabCount(int count);

  // Alignment, indents, numbering (with its indent rule) and the tab stops of the source.
  void Assign(const TRuxParaAttributes& source);

protected:
  PARAFORMAT2 Read() const;
  void Write(const PARAFORMAT2& format);

  TRichEditControl& FControl;
};

// The extended paragraph attributes: raw platform values, lengths in twips.
class TRuxParaAttributes2 : public TRuxParaAttributes {
public:
  using TRuxParaAttributes::TRuxParaAttributes;

  TAlignment2 Alignment2() const;
  void SetAlignment2(TAlignment2 alignment);
  TNumberingType2 Numbering2() const;
  void SetNumbering2(TNumberingType2 numbering);
  int SpaceBefore() const;     // 0 when the paragraphs differ
  void SetSpaceBefore(int twips);
  int SpaceAfter() const;
  void SetSpaceAfter(int twips);
  TLineSpacingRule LineSpacing() const;  // the rule byte
  void SetLineSpacing(TLineSpacingRule rule);
  void GetLineSpacingEx(TLineSpacingRuleEx& rule, int& value) const;
  void SetLineSpacingEx(TLineSpacingRuleEx rule, int value);
  int FirstIndent2() const;
  void SetFirstIndent2(int twips);
  int LeftIndent2() const;
  void SetLeftIndent2(int twips);
  int RightIndent2() const;
  void SetRightIndent2(int twips);
  bool PageBreakBefore() const;
  void SetPageBreakBefore(bool on);
  int NumberingStart() const;
  void SetNumberingStart(int start);
  TNumberingStyle2 NumberingStyle() const;
  void SetNumberingStyle(TNumberingStyle2 style);  // sends the current numbering type with it
  bool SkipNumbering() const;
  void SetSkipNumbering(bool on);
  TParaConsistentAttributes GetConsistentAttributes() const;

  // The first stop after position and the last one before it (twips). Past the last stop the
  // grid of the last interval goes on; with fewer than two stops the first stop is the step. A
  // paragraph without stops, or a step that is not positive, uses the 720-twip default grid.
  int NextTab(int position) const;
  int PriorTab(int position) const;
};

