// SPDX-License-Identifier: GPL-3.0-or-later
// The character and paragraph attribute objects on a real editor: three-state reads of mixed
// selections, writes that touch only their own fields, unit conversions, bullets, tab stops,
// line spacing, the next and prior tab stop, and assignments to and from fonts.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/richedit/textformats.h"
#include "richedit_test_util.h"
#include "richedit/ruxrichedit.h"

namespace {

// Drives the character and paragraph attribute objects of a live editor, then reads the outcome
// back through the same objects or as raw CHARFORMAT2 and PARAFORMAT2 records. Each test starts
// with a fresh editor of three paragraphs. The two attribute references act on whatever is
// selected when they are called, so the selection is the state that every step shares. Reading a
// raw character format moves that selection, and the tests therefore select again before they go
// on with the attribute objects.
constexpr TColor kYellow = 0x00FFFF;

class AttributesTest : public ::testing::Test {
protected:
  // Offsets the tests count on: "bold plain" is 0 to 9 with its break at 10, "second line" starts
  // at 11, and "third" at 23. A selection 0..14 thus touches two paragraphs, and a caret at 12 is
  // in the second.
  AttributesTest() {
    E.SetText(QStringLiteral("bold plain\rsecond line\rthird"));
  }
  // Only effects whose bit is in mask change; a bit in mask but not in effects is switched off.
  // The range stays selected afterwards.
  void Char(int from, int to, uint32_t mask, uint32_t effects) {
    CHARFORMAT2 f;
    f.dwMask = mask;
    f.dwEffects = effects;
    E.SetSel(from, to);
    E.SetCharFormat(SCF_SELECTION, f);
  }
  // One character cannot be mixed, so the effects and sizes returned are definite values. The
  // character stays selected, so a caller must call SetSel before using Sel on a longer range.
  CHARFORMAT2 FormatAt(int pos) {
    E.SetSel(pos, pos + 1);
    CHARFORMAT2 f;
    E.GetCharFormat(SCF_SELECTION, f);
    return f;
  }
  // Positions are in twips, and the mask confines the write to the tab stops of the selected
  // paragraphs. The list must fit into rgxTabs.
  void Stops(std::initializer_list<int> twips) {
    PARAFORMAT2 p;
    p.dwMask = PFM_TABSTOPS;
    p.cTabCount = int16_t(twips.size());
    int i = 0;
    for (int t : twips) p.rgxTabs[i++] = t;
    E.SetParaFormat(p);
  }
  TRuxRichEdit E;
  // Both references are taken from E during construction, so E has to be declared before them.
  TRuxTextAttributes2& Sel = E.SelAttributes();
  TRuxParaAttributes2& Para = E.Paragraph();
};

}  // namespace

TEST_F(AttributesTest, ThreeStateReadsAndWrites) {
  Char(0, 4, CFM_BOLD | CFM_SUPERSCRIPT, CFE_BOLD | CFE_SUPERSCRIPT);
  // Covers the bold superscript "bold" and the unformatted " plain", which gives tsMaybe for both
  // effects. Italic is off throughout, which is a definite tsNo.
  E.SetSel(0, 10);
  EXPECT_EQ(Sel.Bold2(), tsMaybe);
  EXPECT_EQ(Sel.SuperScript(), tsMaybe);
  EXPECT_EQ(Sel.Italic2(), tsNo);
  // A consistency bit is set when the whole selection has one value for that attribute, whichever
  // value it is: italic counts as consistent although it is off.
  EXPECT_EQ(Sel.GetConsistentAttributes2() & SetBit(ca2Bold), 0u);
  EXPECT_NE(Sel.GetConsistentAttributes2() & SetBit(ca2Italic), 0u);
  EXPECT_EQ(Sel.ConsistentAttributes() & SetBit(caBold), 0u);

  // tsMaybe sends nothing: the mix stays.
  Sel.SetBold2(tsMaybe);
  Sel.SetItalic2(tsMaybe);
  EXPECT_EQ(Sel.Bold2(), tsMaybe);
  EXPECT_EQ(FormatAt(0).dwEffects & CFE_BOLD, CFE_BOLD);
  EXPECT_EQ(FormatAt(6).dwEffects & CFE_BOLD, 0u);

  // The last FormatAt left only character 6 selected.
  E.SetSel(0, 10);
  Sel.SetBold2(tsYes);
  EXPECT_EQ(Sel.Bold2(), tsYes);
  Sel.SetBold2(tsNo);
  EXPECT_EQ(Sel.Bold2(), tsNo);
  // Writing tsNo to the subscript removes the superscript too; other effects are left alone.
  Char(0, 4, CFM_ITALIC, CFE_ITALIC);
  E.SetSel(0, 4);
  Sel.SetSubScript(tsNo);
  EXPECT_EQ(Sel.SuperScript(), tsNo);
  EXPECT_EQ(Sel.Italic2(), tsYes);
  Sel.SetSubScript(tsYes);
  EXPECT_EQ(Sel.SubScript(), tsYes);
  EXPECT_EQ(Sel.SuperScript(), tsNo);
}

TEST_F(AttributesTest, WritesTouchOnlyTheirOwnFields) {
  CHARFORMAT2 f;
  // The mask stays the same for both writes, so the second one, with dwEffects at 0, clears italic
  // on 5..10 while the first leaves it on at 0..4. The two words differ in face, size and italic
  // but share the blue colour.
  f.dwMask = CFM_FACE | CFM_SIZE | CFM_COLOR | CFM_ITALIC;
  f.szFaceName = QStringLiteral("Courier New");
  f.yHeight = 280;
  f.crTextColor = RGB(0, 0, 255);
  f.dwEffects = CFE_ITALIC;
  E.SetSel(0, 4);
  E.SetCharFormat(SCF_SELECTION, f);
  f.szFaceName = QStringLiteral("Liberation Serif");
  f.yHeight = 360;
  f.dwEffects = 0;
  E.SetSel(5, 10);
  E.SetCharFormat(SCF_SELECTION, f);

  E.SetSel(0, 10);
  Sel.SetStyle(fsBold);       // bold on, italic, underline and strike-out off
  Sel.SetColor(clRed);
  const CHARFORMAT2 a = FormatAt(0), b = FormatAt(6);
  EXPECT_EQ(a.szFaceName, QStringLiteral("Courier New"));
  EXPECT_EQ(b.szFaceName, QStringLiteral("Liberation Serif"));
  EXPECT_EQ(a.yHeight, 280);
  EXPECT_EQ(b.yHeight, 360);
  // Testing both bits against CFE_BOLD alone also proves that the italic set on 0..4 is gone.
  EXPECT_EQ(a.dwEffects & (CFE_BOLD | CFE_ITALIC), CFE_BOLD);
  EXPECT_EQ(a.crTextColor, RGB(255, 0, 0));
  // Select the mixed range again: its faces and sizes still differ, so those bits are clear, while
  // the one colour written over all of it is consistent.
  E.SetSel(0, 10);
  EXPECT_EQ(Sel.ConsistentAttributes() & (SetBit(caFace) | SetBit(caSize)), 0u);
  EXPECT_EQ(Sel.ConsistentAttributes() & SetBit(caColor), SetBit(caColor));
  // The default format has no consistency to report.
  EXPECT_EQ(E.DefAttributes().ConsistentAttributes(), 0u);
  EXPECT_EQ(E.DefAttributes().GetConsistentAttributes2(), 0u);
}

TEST_F(AttributesTest, SizeAndHeightConversions) {
  E.SetSel(0, 4);
  // Sizes are points and yHeight is twips, 20 to the point: 11 * 20 = 220.
  Sel.SetSize(11);
  EXPECT_EQ(FormatAt(0).yHeight, 220);
  CHARFORMAT2 f;
  f.dwMask = CFM_SIZE;
  // 215 twips are 10.75 points, a height that SetSize cannot produce from whole points.
  f.yHeight = 215;
  E.SetSel(0, 4);
  E.SetCharFormat(SCF_SELECTION, f);
  EXPECT_EQ(Sel.Size(), 10);  // rounded down
  // Height is measured in pixels at the layout resolution, so the expected values are computed
  // from it. At 96 dpi, 12 points would be 12 * 96 / 72 = 16 pixels, and 18 points 24.
  const int ppi = int(std::lround(LayoutDpi()));
  Sel.SetSize(12);
  EXPECT_EQ(Sel.Height(), MulDiv(12, ppi, 72));
  Sel.SetHeight(MulDiv(18, ppi, 72));
  EXPECT_EQ(Sel.Size(), 18);
}

TEST_F(AttributesTest, AutomaticColoursRoundTrip) {
  E.SetSel(0, 4);
  Sel.SetColor(clBlue);
  EXPECT_EQ(Sel.Color(), clBlue);
  Sel.SetColor(clWindowText);
  EXPECT_NE(FormatAt(0).dwEffects & CFE_AUTOCOLOR, 0u);  // follows the system colour
  // Reading the colour back has to turn the automatic flag into clWindowText again, not into a
  // fixed RGB value.
  E.SetSel(0, 4);
  EXPECT_EQ(Sel.Color(), clWindowText);
  Sel.SetBackColor(kYellow);
  EXPECT_EQ(Sel.BackColor(), kYellow);
  // The background works the same way with its own flag: clWindow is stored as CFE_AUTOBACKCOLOR
  // and read back as clWindow.
  Sel.SetBackColor(clWindow);
  EXPECT_NE(FormatAt(0).dwEffects & CFE_AUTOBACKCOLOR, 0u);
  E.SetSel(0, 4);
  EXPECT_EQ(Sel.BackColor(), clWindow);
}

TEST_F(AttributesTest, NamePitchCharsetProtectedAndExtraEffects) {
  E.SetSel(0, 4);
  Sel.SetName(QStringLiteral("A face name that is much longer than thirty-one characters"));
  // szFaceName has room for 32 characters including the terminator, so a longer name is cut to 31.
  EXPECT_EQ(Sel.Name().size(), 31);
  Sel.SetName(QStringLiteral("Liberation Mono"));
  Sel.SetPitch(fpFixed);  // alone it changes nothing
  EXPECT_EQ(Sel.Pitch(), fpDefault);
  Sel.SetCharset(SYMBOL_CHARSET);
  EXPECT_EQ(Sel.Charset(), SYMBOL_CHARSET);
  Sel.SetStyle2(Style2Bit(fs2SmallCaps) | Style2Bit(fs2Hidden));
  EXPECT_EQ(Sel.Style2(), Style2Bit(fs2SmallCaps) | Style2Bit(fs2Hidden));
  Sel.SetUnderlineType(CFU_UNDERLINEDOUBLE);
  EXPECT_EQ(Sel.UnderlineType(), CFU_UNDERLINEDOUBLE);
  Sel.SetProtected(true);
  EXPECT_TRUE(Sel.Protected());
  EXPECT_EQ(Sel.Protected2(), tsYes);
  // Takes in protected characters 2 and 3 and unprotected ones from 4 on.
  E.SetSel(2, 7);
  EXPECT_EQ(Sel.Protected2(), tsMaybe);
}

TEST_F(AttributesTest, FontAssignments) {
  TFont2 font;
  font.SetName(QStringLiteral("Liberation Mono"));
  font.SetSize(14);
  font.SetStyle(fsItalic | fsUnderline);
  font.SetColor(clGreen);
  font.SetPitch(fpFixed);
  font.SetBackColor(kYellow);
  font.SetStyle2(Style2Bit(fs2AllCaps));
  E.SetSel(0, 4);
  Sel.Assign(font);
  TFont2 back;
  Sel.AssignTo(back);
  EXPECT_EQ(back.Name(), QStringLiteral("Liberation Mono"));
  EXPECT_EQ(back.Size(), 14);
  EXPECT_EQ(back.Style(), fsItalic | fsUnderline);
  EXPECT_EQ(back.Color(), clGreen);
  EXPECT_EQ(back.Pitch(), fpFixed);  // the pitch travels with the face
  EXPECT_EQ(back.BackColor(), kYellow);
  EXPECT_EQ(back.Style2(), Style2Bit(fs2AllCaps));

  // Between attribute objects the size stays; a plain font carries no background.
  E.SetSel(5, 10);
  Sel.SetSize(20);
  TFont plain;
  plain.SetName(QStringLiteral("Liberation Serif"));
  Sel.Assign(plain);
  EXPECT_EQ(Sel.BackColor(), clWindow);
  TRuxRichEdit other;
  other.SetText(QStringLiteral("x"));
  other.SetSel(0, 1);
  // The target gets its own size first, so that a single assignment shows the face arriving and
  // the 8 points staying.
  other.SelAttributes().SetSize(8);
  other.SelAttributes().Assign(Sel);
  EXPECT_EQ(other.SelAttributes().Name(), QStringLiteral("Liberation Serif"));
  EXPECT_EQ(other.SelAttributes().Size(), 8);
}

TEST_F(AttributesTest, BulletsRaiseTheIndentAndClearingSetsZero) {
  E.SetSel(0, 0);
  // 4 points is below the bullet's minimum of 10, so SetNumbering raises it to 10 points, or 200
  // twips. Removing the bullet then gives 0, not the earlier 4.
  Para.SetLeftIndent(4);
  Para.SetNumbering(nsBullet);
  EXPECT_EQ(Para.Numbering(), nsBullet);
  EXPECT_EQ(Para.LeftIndent(), 10);
  EXPECT_EQ(Para.LeftIndent2(), 200);
  Para.SetNumbering(nsNone);
  EXPECT_EQ(Para.Numbering(), nsNone);
  EXPECT_EQ(Para.LeftIndent(), 0);
  // A wider indent than 10 points stays.
  Para.SetLeftIndent(30);
  Para.SetNumbering(nsBullet);
  EXPECT_EQ(Para.LeftIndent(), 30);
  EXPECT_EQ(Para.Numbering2(), nt2Bullet);
}

TEST_F(AttributesTest, SingleTabStopsAndTheirCount) {
  E.SetSel(0, 0);
  ASSERT_EQ(Para.TabCount(), 0);
  // Tab positions are points here and twips in the record: 36 * 20 = 720. Writing at an index
  // equal to the count adds a stop.
  Para.SetTab(0, 36);
  EXPECT_EQ(Para.TabCount(), 1);
  EXPECT_EQ(Para.Tab(0), 36);
  PARAFORMAT2 p;
  E.GetParaFormat(p);
  EXPECT_EQ(p.rgxTabs[0], 720);
  // Writing past the end raises the count to index + 1, so slot 1 is counted before it has been
  // given a position.
  Para.SetTab(2, 108);
  EXPECT_EQ(Para.TabCount(), 3);
  Para.SetTab(1, 72);  // below the count: the count stays
  EXPECT_EQ(Para.TabCount(), 3);
  EXPECT_EQ(Para.Tab(1), 72);
  Para.SetTabCount(1);
  EXPECT_EQ(Para.TabCount(), 1);

  // Paragraph assignment copies the stops exactly, without empty slots as stops at 0.
  E.SetSel(12, 12);
  Para.SetAlignment(taCenter);
  Para.SetFirstIndent(18);
  // In points these are 18 and 54, hence the 54 expected from Tab(1) of the copy.
  Stops({360, 1080});
  E.SetSel(0, 0);
  TRuxRichEdit copy;
  copy.SetText(QStringLiteral("x"));
  // Assign reads the paragraph selected at that moment, so the caret must be back in the second
  // one.
  E.SetSel(12, 12);
  copy.Paragraph().Assign(Para);
  EXPECT_EQ(copy.Paragraph().Alignment(), taCenter);
  EXPECT_EQ(copy.Paragraph().FirstIndent(), 18);
  EXPECT_EQ(copy.Paragraph().TabCount(), 2);
  EXPECT_EQ(copy.Paragraph().Tab(1), 54);
}

TEST_F(AttributesTest, AlignmentAndParagraphConsistency) {
  E.SetSel(0, 0);
  Para.SetAlignment(taRightJustify);
  EXPECT_EQ(Para.Alignment2(), PFA_RIGHT);
  EXPECT_EQ(Para.Alignment(), taRightJustify);
  Para.SetAlignment2(PFA_JUSTIFY);
  EXPECT_EQ(Para.Alignment2(), PFA_JUSTIFY);
  E.SetSel(0, 14);  // two paragraphs, one justified and one left
  EXPECT_EQ(Para.GetConsistentAttributes() & PFM_ALIGNMENT, 0u);
  EXPECT_NE(Para.GetConsistentAttributes() & PFM_NUMBERING, 0u);
  Para.SetAlignment(taCenter);  // the write reaches every touched paragraph
  EXPECT_NE(Para.GetConsistentAttributes() & PFM_ALIGNMENT, 0u);
  EXPECT_EQ(Para.Alignment(), taCenter);
}

TEST_F(AttributesTest, LineSpacingSpacesAndEffects) {
  E.SetSel(0, 0);
  Para.SetLineSpacing(lsDouble);
  EXPECT_EQ(Para.LineSpacing(), lsDouble);
  Para.SetLineSpacingEx(4, 300);
  TLineSpacingRuleEx rule = 0;
  int value = 0;
  Para.GetLineSpacingEx(rule, value);
  EXPECT_EQ(rule, 4);
  EXPECT_EQ(value, 300);
  // Both the rule and the value must be reset; the variables still hold 4 and 300 from the
  // previous read, so the zeros have to come from this one.
  Para.SetLineSpacing(lsSingle);  // leaves an exact spacing behind
  Para.GetLineSpacingEx(rule, value);
  EXPECT_EQ(rule, 0);
  EXPECT_EQ(value, 0);

  Para.SetSpaceBefore(120);
  Para.SetSpaceAfter(60);
  EXPECT_EQ(Para.SpaceBefore(), 120);
  EXPECT_EQ(Para.SpaceAfter(), 60);
  E.SetSel(0, 14);  // mixed: reads as 0
  EXPECT_EQ(Para.SpaceBefore(), 0);
  // Both paragraphs are still selected, so this and the writes up to the next SetSel reach both
  // and read back as one value.
  Para.SetPageBreakBefore(true);
  EXPECT_TRUE(Para.PageBreakBefore());
  Para.SetSkipNumbering(true);
  EXPECT_TRUE(Para.SkipNumbering());
  Para.SetNumbering2(nt2Arabic);
  Para.SetNumberingStyle(0x200);
  EXPECT_EQ(Para.Numbering2(), nt2Arabic);  // kept by the style write
  EXPECT_EQ(Para.NumberingStyle(), 0x200);
  Para.SetNumberingStart(3);
  EXPECT_EQ(Para.NumberingStart(), 3);
  E.SetSel(0, 0);
  // Indents ending in 2 are twips, the others points: 400 / 20 = 20 and 300 / 20 = 15.
  Para.SetFirstIndent2(400);
  Para.SetRightIndent2(300);
  EXPECT_EQ(Para.FirstIndent2(), 400);
  EXPECT_EQ(Para.RightIndent2(), 300);
  EXPECT_EQ(Para.FirstIndent(), 20);
  EXPECT_EQ(Para.RightIndent(), 15);
}

TEST_F(AttributesTest, NextAndPriorTabStops) {
  // The search is strict: from 720 the next stop is 1440 and the prior one 0, never 720 itself.
  // Past the last stop the last interval repeats, so 720, 1440, 2160 goes on at 2880, and 500, 800
  // at 800 + 300 = 1100. PriorTab does not go below 0.
  const struct {
    std::vector<int> stops;
    bool next;
    int position;
    int expected;
  } rows[] = {
    {{720, 1440, 2160}, true, 0, 720},     {{720, 1440, 2160}, true, 720, 1440},
    {{720, 1440, 2160}, true, 2160, 2880}, {{720, 1440, 2160}, true, 2500, 2880},
    {{720, 1440, 2160}, false, 720, 0},    {{720, 1440, 2160}, false, 1000, 720},
    {{720, 1440, 2160}, false, 2900, 2880}, {{720, 1440, 2160}, false, 0, 0},
    {{720}, true, 100, 720},               {{720}, false, 1440, 720},
    // An uneven last interval goes on as the grid past the last stop.
    {{500, 800}, true, 900, 1100},         {{500, 800}, false, 1300, 1100},
    // No stops: the default 720-twip grid.
    {{}, true, 0, 720},                    {{}, true, 1000, 1440},
    {{}, false, 1440, 720},                {{}, false, 1441, 1440},
    // Equal last stops give no step: the default grid goes on from the last stop.
    {{360, 360}, true, 400, 1080},         {{360, 360}, false, 1000, 360},
  };
  E.SetSel(0, 0);
  for (const auto& r : rows) {
    PARAFORMAT2 p;
    // Each row replaces the stops of the row before; a count of 0 clears them, which the rows
    // without stops depend on.
    p.dwMask = PFM_TABSTOPS;
    p.cTabCount = int16_t(r.stops.size());
    for (size_t i = 0; i < r.stops.size(); ++i) p.rgxTabs[i] = r.stops[i];
    E.SetParaFormat(p);
    const int got = r.next ? Para.NextTab(r.position) : Para.PriorTab(r.position);
    EXPECT_EQ(got, r.expected) << (r.next ? "NextTab(" : "PriorTab(") << r.position << ") with "
                               << r.stops.size() << " stops";
  }
}
