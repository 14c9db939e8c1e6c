// SPDX-License-Identifier: GPL-3.0-or-later
// Page styles: the one-string header form, the default style, the list's naming rules and the
// registry form with its shrinking.
#include <gtest/gtest.h>

#include "platform/registry.h"
#include "printing/pagestyles.h"
#include "support/private_registry.h"

namespace {

// Builds page styles that can be told apart by a marker number and follows them through the header
// text form, the named list and the registry. A style's name is its key in the list, while its
// index in the list goes into the names of its registry values. The registry test works on one key
// throughout: five styles are saved and read back, two are saved over them, and then single values
// are damaged to see how reading copes.
TRuxPageStyle Named(const QString& name, int marker = 0) {
  TRuxPageStyle s;
  s.Name = name;
  s.FirstPageHeader.SetText(QString("first %1||right").arg(marker));
  s.Footer.Center = {"c1", "c2"};
  s.Footer.Font.SetName("Courier New");
  s.Footer.Font.SetStyle(fsItalic);
  s.Borders = BorderBit(blBodyTop) | BorderBit(blFooterBottom);
  // The width gives the marker away: a style made with marker 2 has width 22, which the list tests
  // use to see which style they got.
  s.BorderWidth = 20 + marker;
  s.InsideMargin = 50;
  s.DifferentFirstPage = marker % 2;
  return s;
}

}  // namespace

TEST(HeaderText, TextEscapesBarsAndSplitsAtUnprotectedOnes) {
  TRuxHeaderText h;
  EXPECT_EQ(h.Text(), "||");
  EXPECT_EQ(h.Font.Name(), "Arial");
  EXPECT_EQ(h.Font.Size(), 10);
  EXPECT_EQ(h.Font.Style(), TFontStyles(fsBold));

  struct Case { const char* text; QStringList left, center, right; };
  // The first two unprotected bars separate left, center and right; missing parts stay empty. CR
  // LF, CR and LF each end a line, and a break at the end of a part adds no empty line.
  const Case cases[] = {
      {"Title: {Title}||Page {page} of {pages}", {"Title: {Title}"}, {}, {"Page {page} of {pages}"}},
      {"only left", {"only left"}, {}, {}},
      {"l|c", {"l"}, {"c"}, {}},
      {"a|b|c|d", {"a"}, {"b"}, {"c|d"}},                       // further bars belong to the right
      {"a\\|b|c", {"a\\|b"}, {"c"}, {}},                         // a protected bar, backslash kept
      {"a\\\\|b", {"a\\\\"}, {"b"}, {}},                         // an escaped backslash protects nothing
      {"x\r\ny\rz\n|", {"x", "y", "z"}, {}, {}},
      {"trailing\\", {"trailing\\"}, {}, {}},
  };
  for (const auto& c : cases) {
    h.SetText(c.text);
    EXPECT_EQ(h.Left, c.left) << c.text;
    EXPECT_EQ(h.Center, c.center) << c.text;
    EXPECT_EQ(h.Right, c.right) << c.text;
  }

  TRuxHeaderText w;
  w.Left = {"a|b", "c\\d"};
  w.Center = {"end\\"};
  w.Right = {"\\|x"};
  // Every line is followed by CR LF, even the last of a part. That keeps the backslash of "end\"
  // away from the separating bar, which it would otherwise protect. The bar in "a|b" gains a
  // backslash, while the one in "\|x" already has its own and gets no second.
  EXPECT_EQ(w.Text(), "a\\|b\r\nc\\d\r\n|end\\\r\n|\\|x\r\n");
  TRuxHeaderText back;
  back.SetText(w.Text());
  EXPECT_EQ(back.Left, (QStringList{"a\\|b", "c\\d"}));  // backslashes are kept as they stand
  EXPECT_EQ(back.Center, QStringList{"end\\"});
  EXPECT_EQ(back.Right, QStringList{"\\|x"});
}

TEST(PageStyle, DefaultStyle) {
  const TRuxPageStyle s = DefaultPageStyle();
  EXPECT_EQ(s.Name, "Default Style");
  EXPECT_EQ(s.FirstPageHeader.Left, (QStringList{"Title: {Title}", "Printed By {user}"}));
  EXPECT_TRUE(s.FirstPageHeader.Center.isEmpty());
  EXPECT_EQ(s.FirstPageHeader.Right, (QStringList{"Page {page} of {pages}", "{today} {now}"}));
  EXPECT_EQ(s.Header.Left, QStringList{"Title: {Title}"});
  EXPECT_EQ(s.Header.Right, QStringList{"Page {page} of {pages}"});
  EXPECT_EQ(s.FirstPageFooter.Text(), "||");
  EXPECT_EQ(s.Footer.Text(), "||");
  EXPECT_EQ(s.FirstPageHeader.Font.Size(), 9);
  EXPECT_EQ(s.Header.Font.Size(), 9);
  EXPECT_EQ(s.Footer.Font.Size(), 6);
  EXPECT_EQ(s.FirstPageFooter.Font.Size(), 6);
  EXPECT_EQ(s.Footer.Font.Style(), TFontStyles(fsBold));
  EXPECT_EQ(s.Borders, AllBorderLines);
  EXPECT_EQ(s.BorderWidth, 10);
  EXPECT_EQ(s.InsideMargin, 100);
  EXPECT_TRUE(s.DifferentFirstPage);
}

TEST(PageStyleList, NamesAreCaseSensitiveAndTheCurrentNameStaysValid) {
  TRuxPageStyleList list;
  EXPECT_FALSE(list.StyleExists("Draft"));
  list.Add(Named("Draft", 1));
  EXPECT_EQ(list.CurrentStyleName(), "Draft");  // the first style added becomes current
  list.Add(Named("draft", 2));
  EXPECT_EQ(list.Count(), 2);
  EXPECT_EQ(list.Find("draft")->BorderWidth, 22);
  EXPECT_EQ(list.CurrentStyleName(), "Draft");
  list.SetCurrentStyleName("DRAFT");  // unknown
  list.SetCurrentStyleName("");
  EXPECT_EQ(list.CurrentStyleName(), "Draft");
  list.SetCurrentStyleName("draft");
  EXPECT_EQ(list.GetCurrentStyle()->BorderWidth, 22);

  list.Change(Named("Draft", 5));  // overwrites in place
  EXPECT_EQ(list.StyleName(0), "Draft");
  EXPECT_EQ(list.Find("Draft")->BorderWidth, 25);
  list.Change(Named("New", 3));  // appends
  EXPECT_EQ(list.StyleName(2), "New");
  // An index outside the list gives an empty name, not an error; with three styles, 3 is the first
  // one past the end.
  EXPECT_EQ(list.StyleName(3), "");
  EXPECT_EQ(list.StyleName(-1), "");

  TRuxPageStyleList copy = list;  // deep
  // Find gives access to the stored style itself, so a copy that shared its styles would change
  // the original here too.
  copy.Find("New")->BorderWidth = 99;
  EXPECT_EQ(list.Find("New")->BorderWidth, 23);

  list.Delete("draft");
  EXPECT_EQ(list.CurrentStyleName(), "draft");  // the caller picks another
  // Between deleting the current style and choosing another there is no current style, so callers
  // must be ready for a null pointer.
  EXPECT_EQ(list.GetCurrentStyle(), nullptr);
  list.Clear();
  EXPECT_EQ(list.Count(), 0);
  EXPECT_EQ(list.CurrentStyleName(), "");
}

TEST(PageStyleList, RegistryRoundTripAndShrinkFromFiveToTwo) {
  // Declared before every TRegistry in the test, so it is destroyed after all of them.
  TPrivateRegistry hives;
  TRuxPageStyleList five;
  for (int i = 0; i < 5; ++i) five.Add(Named(QString("S%1").arg(i), i));
  five.SetCurrentStyleName("S3");
  {
    TRegistry r;
    ASSERT_TRUE(r.OpenKey("\\K", true));
    five.SaveToRegistry(r, "Styles");
    // Header1 and Footer1 hold the first page's texts, Header0 and Footer0 those of the other
    // pages: "right" was set on FirstPageHeader, c1 and c2 on Footer.
    EXPECT_EQ(r.ReadString("Styles0Header1Right"), "right\r\n");
    EXPECT_EQ(r.ReadString("Styles0Footer0Center"), "c1\r\nc2\r\n");
    EXPECT_EQ(r.ReadString("Styles0Footer0Left"), "");
    EXPECT_EQ(r.ReadString("Styles0Footer0FontName"), "Courier New");
    // The border set is stored as one boolean for each line, so lines that are off are written as
    // well.
    EXPECT_TRUE(r.ReadBool("Styles0BodyTop"));
    EXPECT_FALSE(r.ReadBool("Styles0BodyLeft"));
  }
  {
    TRegistry r;
    ASSERT_TRUE(r.OpenKey("\\K", false));
    TRuxPageStyleList back;
    back.LoadFromRegistry(r, "Styles");
    // Has to stop the test on failure, because the loop below dereferences all five styles.
    ASSERT_EQ(back.Count(), 5);
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(*back.Style(i) == *five.Style(i)) << i;
    EXPECT_EQ(back.CurrentStyleName(), "S3");
  }
  TRuxPageStyleList two;
  two.Add(Named("A"));
  two.Add(Named("B"));
  {
    TRegistry r;
    ASSERT_TRUE(r.OpenKey("\\K", false));
    const int before = int(r.GetValueNames().size());
    two.SaveToRegistry(r, "Styles");
    for (const QString& name : r.GetValueNames()) {
      EXPECT_FALSE(name.startsWith("Styles2") || name.startsWith("Styles3") || name.startsWith("Styles4")) << name.toStdString();
    }
    EXPECT_EQ(r.ReadInteger("StylesCount"), 2);
    // Every style writes the same number of values, so the division is exact. If a style took 40
    // values, before would be 202 and the result 2 + 200 * 2 / 5 = 82. Anything left over from
    // styles 2 to 4 would raise the count.
    EXPECT_EQ(r.GetValueNames().size(), 2 + (before - 2) * 2 / 5);  // two styles' values and the two list values
    // Reading a list whose current name is not among its styles leaves the first one current.
    r.WriteString("StylesCurrentStyle", "Gone");
    TRuxPageStyleList back;
    back.LoadFromRegistry(r, "Styles");
    EXPECT_EQ(back.CurrentStyleName(), "A");
    // A missing value stops the read with its name.
    r.DeleteValue("Styles1Footer1FontColor");
    TRuxPageStyleList broken;
    // Caught by hand because the message is checked too: it must give the full value name, with
    // style index and footer number.
    try {
      broken.LoadFromRegistry(r, "Styles");
      ADD_FAILURE() << "no exception";
    } catch (const ERegistryException& e) {
      EXPECT_EQ(e.Message(), "No such value (Styles1Footer1FontColor)");
    }
  }
}
