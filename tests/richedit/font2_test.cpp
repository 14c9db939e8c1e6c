// SPDX-License-Identifier: GPL-3.0-or-later
// TFont2: the height convention, conversion to and from Qt fonts, system colours, assignment and
// change events, and the registry font group.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QPalette>

#include <limits>

#include "richedit/font2.h"
#include "richedit/ruxregistry.h"
#include "support/private_registry.h"

// The expected heights are minus points * ppi / 72, rounded: 10 points at 96 give 13.33 and so
// -13, and 9 points at 120 give -15. The minus sign marks a character height, as opposed to the
// positive cell height tried further down.
TEST(Font2, HeightsFollowTheLogicalResolution) {
  struct Case { int ppi, points, height, sizeBack; };
  const Case cases[] = {
      {96, 9, -12, 9}, {96, 10, -13, 10}, {96, 6, -8, 6}, {120, 9, -15, 9}, {144, 9, -18, 9}, {72, 9, -9, 9},
  };
  for (const auto& c : cases) {
    TFont2 f;
    // The resolution is set before the size because the height expected for a size depends on it.
    f.SetPixelsPerInch(c.ppi);
    f.SetSize(c.points);
    EXPECT_EQ(f.Height(), c.height) << c.points << " pt at " << c.ppi;
    EXPECT_EQ(f.Size(), c.sizeBack);
  }
  TFont2 f;
  f.SetPixelsPerInch(96);
  f.SetHeight(-13);
  EXPECT_EQ(f.Size(), 10);  // 9.75 points round to 10
  f.SetHeight(16);          // a positive height is a cell height
  EXPECT_EQ(f.Size(), -12);
  EXPECT_EQ(MulDiv(-3, 1, 2), -2);  // halves round away from zero
  EXPECT_EQ(MulDiv(3, 1, 2), 2);
}

// The registry test at the end relies on these defaults: a font read back there must still show
// clWindow and an empty Style2.
TEST(Font2, NewFontDefaults) {
  TFont2 f;
  EXPECT_EQ(f.BackColor(), clWindow);
  EXPECT_EQ(f.Style2(), 0);
  EXPECT_EQ(f.Color(), clWindowText);
  EXPECT_EQ(f.Pitch(), fpDefault);
  EXPECT_EQ(f.Charset(), DEFAULT_CHARSET);
  EXPECT_EQ(f.Style(), TFontStyles());
}

TEST(Font2, ConvertsToAndFromQtFonts) {
  TFont2 f;
  f.SetPixelsPerInch(96);
  f.SetName("Courier New");
  f.SetSize(9);
  f.SetStyle(fsBold | fsItalic | fsUnderline | fsStrikeOut);
  f.SetPitch(fpFixed);
  f.SetColor(clRed);
  const QFont q = f.ToQFont();
  EXPECT_EQ(q.family(), "Courier New");
  EXPECT_DOUBLE_EQ(q.pointSizeF(), 9.0);
  EXPECT_TRUE(q.bold() && q.italic() && q.underline() && q.strikeOut());
  EXPECT_TRUE(q.fixedPitch());

  // The second font gets the same resolution, so the 9 points carried by the Qt font come back as
  // height -12.
  TFont2 back;
  back.SetPixelsPerInch(96);
  // Blue differs both from the red of f and from the default, so a colour that was overwritten or
  // reset would show.
  back.SetColor(clBlue);
  back.AssignQFont(q);
  EXPECT_EQ(back.Name(), "Courier New");
  EXPECT_EQ(back.Height(), -12);
  EXPECT_EQ(back.Style(), f.Style());
  EXPECT_EQ(back.Pitch(), fpFixed);
  EXPECT_EQ(back.Color(), clBlue);  // a Qt font has no colour: it stays

  QFont variable("Arial");
  // A size in pixels is taken over as the height directly, with only the sign changed and no use
  // of the resolution.
  variable.setPixelSize(15);
  // Saying "not fixed" explicitly gives fpVariable, while the font further down that never
  // mentions pitch gives fpDefault.
  variable.setFixedPitch(false);
  back.AssignQFont(variable);
  EXPECT_EQ(back.Height(), -15);
  EXPECT_EQ(back.Pitch(), fpVariable);
  back.AssignQFont(QFont("Arial", 12));
  EXPECT_EQ(back.Pitch(), fpDefault);
  // 12 points at 96 per inch are 12 * 96 / 72 = 16 pixels.
  EXPECT_EQ(back.Height(), -16);

  // A damaged stored height of -2^31 converts without overflow.
  f.SetHeight(std::numeric_limits<int>::min());
  // Negating -2^31 does not fit in an int, so the conversion has to get its positive size another
  // way.
  EXPECT_GT(f.ToQFont().pointSizeF(), 0.0);
}

TEST(Font2, SystemColoursResolveThroughThePalette) {
  EXPECT_TRUE(IsSystemColor(clWindow));
  EXPECT_FALSE(IsSystemColor(clWhite));
  // The expected colours come from the running application's palette, so the test holds under any
  // theme.
  const QPalette pal = QGuiApplication::palette();
  EXPECT_EQ(ColorToQColor(clWindow), pal.color(QPalette::Base));
  EXPECT_EQ(ColorToQColor(clWindowText), pal.color(QPalette::Text));
  EXPECT_EQ(ColorToQColor(clHighlight), pal.color(QPalette::Highlight));
  EXPECT_EQ(ColorToQColor(0x00336699), QColor(0x99, 0x66, 0x33));  // 0x00BBGGRR
  // The way back packs red into the lowest byte: 0x99 red, 0x66 green and 0x33 blue give
  // 0x00336699.
  EXPECT_EQ(ColorFromQColor(QColor(0x99, 0x66, 0x33)), 0x00336699);
}

TEST(Font2, AssignmentKeepsExtrasFromPlainFontsAndNotifiesEachStep) {
  TFont2 target;
  target.SetBackColor(clRed);
  target.SetStyle2(Style2Bit(fs2Hidden));
  TFont plain;
  plain.SetName("Plain");
  int changes = 0;
  target.OnChange = [&](TFont&) { ++changes; };
  // A plain TFont has neither back colour nor Style2, so the target keeps its own and reports one
  // change.
  target.Assign(plain);
  EXPECT_EQ(target.Name(), "Plain");
  EXPECT_EQ(target.BackColor(), clRed);
  EXPECT_EQ(target.Style2(), Style2Bit(fs2Hidden));
  EXPECT_EQ(changes, 1);

  TFont2 source;
  source.SetBackColor(clLime);
  source.SetStyle2(Style2Bit(fs2SubScript) | Style2Bit(fs2AllCaps));
  changes = 0;
  target = source;
  // The target has a listener and the source has none, so equality covers the attributes and not
  // OnChange.
  EXPECT_TRUE(target == source);
  EXPECT_EQ(changes, 3);  // the base assignment, the colour, the set
  EXPECT_TRUE(bool(target.OnChange));  // assignment keeps the target's listener

  EXPECT_EQ(Style2ToEffects(Style2Bit(fs2SubScript) | Style2Bit(fs2AllCaps)), 0x10000u | 0x80u);
  // Bit 0x1 has no counterpart in Style2 and drops out of the result.
  EXPECT_EQ(EffectsToStyle2(0x20000 | 0x2000 | 0x1), Style2Bit(fs2SuperScript) | Style2Bit(fs2Disabled));
}

TEST(FontGroup, RoundTripsThroughTheRegistryWithoutTheExtras) {
  TPrivateRegistry hives;
  TFont2 f;
  f.SetName("Courier New");
  f.SetHeight(-12);
  f.SetStyle(fsItalic | fsStrikeOut);
  f.SetPitch(fpFixed);
  f.SetColor(clHighlight);
  f.SetBackColor(clRed);
  f.SetStyle2(Style2Bit(fs2Shadow));
  {
    // The block ends the writing TRegistry before another one opens the key, so the values read
    // below do not come from the writer's own state.
    TRegistry r;
    ASSERT_TRUE(r.OpenKey("\\K", true));
    WriteFont(r, "TextFont", f);
    // The group's name is the prefix of each value. Back colour and Style2 are not among the
    // values, which is why the font read back has the defaults for both.
    EXPECT_EQ(r.GetValueNames(), (QStringList{"TextFontName", "TextFontHeight", "TextFontBold", "TextFontItalic",
                                              "TextFontUnderline", "TextFontStrikeOut", "TextFontPitch", "TextFontColor"}));
    // The cast lets the stored integer be compared as unsigned, since a system colour has its top
    // bit set.
    EXPECT_EQ(quint32(r.ReadInteger("TextFontColor")), 0x8000000Du);  // the high bit survives
    EXPECT_EQ(r.ReadInteger("TextFontHeight"), -12);
  }
  TRegistry r;
  ASSERT_TRUE(r.OpenKey("\\K", false));
  TFont2 back;
  ReadFont(r, "TextFont", back);
  // SameAttributes is used here because f has a red back colour and a shadow that the registry
  // never held, so == would not fit.
  EXPECT_TRUE(back.SameAttributes(f));
  EXPECT_EQ(back.BackColor(), clWindow);
  EXPECT_EQ(back.Style2(), 0);

  // Each value is required; a failed read leaves the font as it was.
  ASSERT_TRUE(r.OpenKey("\\K", false));
  // Pitch comes late in the group, after name, height and the four styles. A reader that filled
  // the font as it went along would leave it half changed, which the last check would catch.
  r.DeleteValue("TextFontPitch");
  TFont2 untouched;
  try {
    ReadFont(r, "TextFont", untouched);
    ADD_FAILURE() << "no exception";
  } catch (const ERegistryException& e) {
    EXPECT_EQ(e.Message(), "No such value (TextFontPitch)");
  }
  EXPECT_TRUE(untouched == TFont2());
}
