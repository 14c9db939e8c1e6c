// SPDX-License-Identifier: GPL-3.0-or-later
// The Preferences dialog against the configuration record: what each control shows and stores,
// the editing rules of its boxes and option groups, the font buttons; and the Tab Stops dialog.
#include "documents_fixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

#include "documents/preferencesform.h"

namespace {

// Types the text into the box one character at a time, as keys would.
void Type(QLineEdit* box, const QString& text) {
  // Each character goes through insert, which applies the box's validator and length limit as
  // typing does. What the box does not accept drops out, so "1a23" leaves "12" in a box for two
  // digits.
  box->clear();
  for (QChar c : text) box->insert(QString(c));
}

TFont2 Font(const char* name, int size, TFontStyles style = {}) {
  TFont2 f;
  f.SetName(QString::fromLatin1(name));
  f.SetSize(size);
  f.SetStyle(style);
  return f;
}

// A record whose every value the dialog edits differs from the defaults.
void SetUnusual(DEFAULTS& c) {
  // These values lie away from the defaults so that a control which ignores the record is noticed.
  // The toolbar values are chosen as a pair the dialog can show: large icons, and captions that
  // are not below them.
  c.ToolbarVisible = false;
  c.ToolbarFlat = false;
  c.ToolbarHot = true;
  c.ToolbarHints = false;
  c.StatusbarVisible = false;
  c.RememberOpenFiles = true;
  c.MRU.SetMaxCount(7);
  c.ToolbarIcons = true;
  c.ToolbarLargeIcons = true;
  c.ToolbarText = true;
  c.ToolbarTextBelow = false;
  c.OpenState = 1;
  c.TextWordWrapTo = wwtPrinter;
  c.TextTabStops = 3;
  c.TextExt = "asc";
  c.TextFont = Font("Liberation Mono", 11, fsBold);
  c.RtfWordWrapTo = wwtWindow;
  c.RtfTabStops = 12;
  c.RtfExt = "doc";
  c.RtfFont = Font("Liberation Serif", 14, fsItalic | fsUnderline);
  c.DumpExt = "bin";
  c.DumpFont = Font("DejaVu Sans Mono", 8);
}

// Holds a dialog that is already built from Config and shown. The dialog takes its values when it
// is constructed, so a test that has to prepare the record first uses DocumentsTest and builds its
// own form.
class PreferencesTest : public DocumentsTest {
protected:
  PreferencesTest() { Form.show(); }
  void Ok() { Form.OkBtn->click(); }
  TPreferencesForm Form{Config};
};

}  // namespace

TEST(FontDescription, NameSizeAndStylesInTheirOrder) {
  EXPECT_EQ(FontDescription(Font("Courier New", 9)), "Courier New, 9 pt");
  // The flags are given in another order on purpose: the description lists bold, italic, strikeout
  // and underline in a fixed order.
  EXPECT_EQ(FontDescription(Font("Arial", 12, fsUnderline | fsStrikeOut | fsItalic | fsBold)),
            "Arial, 12 pt, bold, italic, strikeout, underline");
}

TEST_F(DocumentsTest, PreferencesShowEveryValueAndOkStoresThemUnchanged) {
  SetUnusual(Config);
  // The copy is taken before the dialog exists, so that whatever OK changes would show in the
  // comparison.
  const DEFAULTS before = Config;
  TPreferencesForm form(Config);
  form.show();
  EXPECT_EQ(form.windowTitle(), "Preferences");
  // Two boxes are worded the other way round from the record: ToolbarVisible and StatusbarVisible
  // are false, so both "Hide" boxes are checked.
  EXPECT_TRUE(form.HideToolbarCB->isChecked());
  EXPECT_FALSE(form.FlatToolbarCB->isChecked());
  EXPECT_TRUE(form.HotButtonsCB->isChecked());
  EXPECT_FALSE(form.ShowHintsCB->isChecked());
  EXPECT_TRUE(form.HideStatusbarCB->isChecked());
  EXPECT_TRUE(form.RememberOpenFilesCB->isChecked());
  EXPECT_EQ(form.ReopenEB->text(), "7");
  // The groups turn several values into one index: large icons give 0, captions not below give 1,
  // and open state 1 gives 2.
  EXPECT_EQ(form.ToolbarIconsRG->ItemIndex(), 0);
  EXPECT_EQ(form.ToolbarCaptionsRG->ItemIndex(), 1);
  EXPECT_EQ(form.OpenStateRG->ItemIndex(), 2);
  EXPECT_EQ(form.TextWordWrapRG->ItemIndex(), 2);
  EXPECT_EQ(form.TextTabsEB->text(), "3");
  EXPECT_EQ(form.TextExtEB->text(), "asc");
  EXPECT_EQ(form.TextFontLbl->text(), "Liberation Mono, 11 pt, bold");
  EXPECT_EQ(form.RtfWordWrapRG->ItemIndex(), 1);
  EXPECT_EQ(form.RtfTabsEB->text(), "12");
  EXPECT_EQ(form.RtfExtEB->text(), "doc");
  EXPECT_EQ(form.RtfFontLbl->text(), "Liberation Serif, 14 pt, italic, underline");
  EXPECT_EQ(form.DumpExtEB->text(), "bin");
  EXPECT_EQ(form.DumpFontLbl->text(), "DejaVu Sans Mono, 8 pt");
  form.OkBtn->click();
  EXPECT_EQ(form.result(), QDialog::Accepted);
  EXPECT_TRUE(Config.EditorDefaults() == before.EditorDefaults());
  EXPECT_TRUE(Config.WindowSettings() == before.WindowSettings());
  // The length of the recent list is checked by itself, next to the two groups of settings
  // compared above.
  EXPECT_EQ(Config.MRU.MaxCount(), 7);
}

TEST_F(PreferencesTest, OkStoresWhatEachControlShows) {
  Form.HideToolbarCB->setChecked(true);
  Form.FlatToolbarCB->setChecked(false);
  Form.HotButtonsCB->setChecked(true);
  Form.ShowHintsCB->setChecked(false);
  Form.HideStatusbarCB->setChecked(true);
  Form.RememberOpenFilesCB->setChecked(true);
  Type(Form.ReopenEB, "42");
  // Item 1 of the wrap groups stands for the window and item 2 for the printer, so the two groups
  // together check both.
  Form.TextWordWrapRG->SetItemIndex(1);
  Type(Form.TextTabsEB, "5");
  Form.TextExtEB->setText("log");
  Form.RtfWordWrapRG->SetItemIndex(2);
  Form.RtfTabsEB->setText("11");
  Form.RtfExtEB->setText("wri");
  Form.DumpExtEB->setText("dmp");
  Ok();
  EXPECT_FALSE(Config.ToolbarVisible);
  EXPECT_FALSE(Config.ToolbarFlat);
  EXPECT_TRUE(Config.ToolbarHot);
  EXPECT_FALSE(Config.ToolbarHints);
  EXPECT_FALSE(Config.StatusbarVisible);
  EXPECT_TRUE(Config.RememberOpenFiles);
  EXPECT_EQ(Config.MRU.MaxCount(), 42);
  EXPECT_EQ(Config.TextWordWrapTo, wwtWindow);
  EXPECT_EQ(Config.TextTabStops, 5);
  EXPECT_EQ(Config.TextExt, "log");
  EXPECT_EQ(Config.RtfWordWrapTo, wwtPrinter);
  EXPECT_EQ(Config.RtfTabStops, 11);
  EXPECT_EQ(Config.RtfExt, "wri");
  EXPECT_EQ(Config.DumpExt, "dmp");
}

// Each group item stands for a pair of values (or one state); stored states other than 1 to 3
// show as "Always Normal".
TEST_F(DocumentsTest, PreferencesGroupItemsMapToTheirValues) {
  // Each row gives an item index and the values OK must store for it. For item 2, icons off, the
  // record also gets Large false. The open state runs backwards: items 0, 1 and 2 store 3, 2 and
  // 1.
  const struct { int Item; bool Icons, Large, Text, Below; quint8 State; } cases[] = {
    {0, true, true, true, true, 3}, {1, true, false, true, false, 2}, {2, false, false, false, false, 1},
  };
  for (const auto& c : cases) {
    TPreferencesForm form(Config);
    form.show();
    form.ToolbarIconsRG->SetItemIndex(c.Item);
    // Icons and captions cannot both be off, so the row that turns the icons off keeps the
    // captions at item 0. Its two caption values are therefore not compared below.
    form.ToolbarCaptionsRG->SetItemIndex(c.Item == 2 ? 0 : c.Item);
    form.OpenStateRG->SetItemIndex(c.Item);
    form.OkBtn->click();
    EXPECT_EQ(Config.ToolbarIcons, c.Icons) << c.Item;
    EXPECT_EQ(Config.ToolbarLargeIcons, c.Large) << c.Item;
    if (c.Item != 2) {
      EXPECT_EQ(Config.ToolbarText, c.Text) << c.Item;
      EXPECT_EQ(Config.ToolbarTextBelow, c.Below) << c.Item;
    }
    EXPECT_EQ(Config.OpenState, c.State) << c.Item;
  }
  // The values 0 and 7 lie outside 1 to 3 and both show as item 3.
  const struct { quint8 Stored; int Item; } states[] = {{3, 0}, {2, 1}, {1, 2}, {0, 3}, {7, 3}};
  for (const auto& s : states) {
    Config.OpenState = s.Stored;
    TPreferencesForm form(Config);
    form.show();
    EXPECT_EQ(form.OpenStateRG->ItemIndex(), s.Item) << int(s.Stored);
  }
}

// A tab-stop box takes its digits as typed and keeps to 2..16 when it is left: "12" and "16" can
// be typed digit by digit, "20" becomes 16 and "1" becomes 2 with a beep, an empty box shows the
// spacing again.
TEST_F(PreferencesTest, TabStopBoxesClampWhenLeftWithABeep) {
  // Shown is the text after the box is left. The rows "" and "x" both end up as an empty box,
  // since the letter is not accepted, and return to 16 without a beep.
  const struct { const char* Typed; const char* Shown; bool Beep; } cases[] = {
    {"20", "16", true}, {"1", "2", true}, {"0", "2", true}, {"9", "9", false}, {"12", "12", false},
    {"16", "16", false}, {"", "16", false}, {"x", "16", false},
  };
  Form.show();
  // Focus changes reach the widgets of the active window, and the limits are applied when the
  // focus leaves the box.
  QApplication::setActiveWindow(&Form);
  for (QLineEdit* box : {Form.TextTabsEB, Form.RtfTabsEB}) {
    Form.PageControl->setCurrentWidget(box->parentWidget());  // a box on a hidden page takes no focus
    box->setFocus();
    for (const auto& c : cases) {
      Dialogs.Beeps.clear();
      Type(box, QString::fromLatin1(c.Typed));
      // Limiting during typing would turn the "1" of "12" into 2 before the second digit arrives.
      EXPECT_TRUE(Dialogs.Beeps.empty()) << "no beep while typing " << c.Typed;
      EXPECT_EQ(box->text(), QString::fromLatin1(c.Typed).remove(QLatin1Char('x')));
      Form.OkBtn->setFocus();  // leaving the box
      EXPECT_EQ(box->text(), c.Shown) << box->objectName().toStdString() << " " << c.Typed;
      EXPECT_EQ(!Dialogs.Beeps.empty(), c.Beep) << c.Typed;
      box->setFocus();
      box->setText("16");  // the next case starts from a spacing of 16
    }
  }
  // Ok with the box still focused applies the value the box ends up showing.
  Form.TextTabsEB->setFocus();
  Type(Form.TextTabsEB, "20");
  Type(Form.RtfTabsEB, "13");
  // A click made by the program does not move the focus, so OK cannot rely on the box having been
  // left: it must itself bring 20 down to 16 before storing it.
  Ok();
  EXPECT_EQ(Form.TextTabsEB->text(), "16");
  EXPECT_EQ(Config.TextTabStops, 16);
  EXPECT_EQ(Config.RtfTabStops, 13);
}

TEST_F(PreferencesTest, ReopenBoxTakesTwoDigitsAndRefillsWhenLeftEmpty) {
  // The letter is refused and the 3 no longer fits after two digits, which leaves "12".
  Type(Form.ReopenEB, "1a23");
  EXPECT_EQ(Form.ReopenEB->text(), "12");
  Type(Form.ReopenEB, "");
  // The event is sent directly, so this test needs no active window. An emptied box fills again
  // with its last number, 12.
  QFocusEvent out(QEvent::FocusOut);
  QCoreApplication::sendEvent(Form.ReopenEB, &out);
  EXPECT_EQ(Form.ReopenEB->text(), "12");
  Form.ReopenUD->UpBtn->click();
  EXPECT_EQ(Form.ReopenEB->text(), "13");
  Type(Form.ReopenEB, "0");
  Form.ReopenUD->DownBtn->click();  // no wrap-around below 0
  EXPECT_EQ(Form.ReopenEB->text(), "0");
}

TEST_F(DocumentsTest, ShorterReopenListKeepsTheMostRecent) {
  // Adding from /f8 down to /f1 makes /f1 the most recent entry, so cutting the list to three
  // keeps /f1 to /f3.
  for (int i = 8; i >= 1; --i) Config.MRU.Add(QStringLiteral("/f%1").arg(i));
  TPreferencesForm form(Config);
  form.show();
  Type(form.ReopenEB, "3");
  form.OkBtn->click();
  EXPECT_EQ(Config.MRU.Strings(), (QStringList{"/f1", "/f2", "/f3"}));
}

TEST_F(PreferencesTest, IconsAndCaptionsAreNeverBothOff) {
  // The buttons are clicked as a user would, since it is the click that makes the other group give
  // way. Captions go off first; turning the icons off then brings the captions back to item 0, and
  // the last click does the same the other way round.
  Form.ToolbarCaptionsRG->Item(2)->click();
  Form.ToolbarIconsRG->Item(2)->click();
  EXPECT_EQ(Form.ToolbarIconsRG->ItemIndex(), 2);
  EXPECT_EQ(Form.ToolbarCaptionsRG->ItemIndex(), 0);
  Form.ToolbarCaptionsRG->Item(2)->click();
  EXPECT_EQ(Form.ToolbarCaptionsRG->ItemIndex(), 2);
  EXPECT_EQ(Form.ToolbarIconsRG->ItemIndex(), 0);
  Ok();
  // The icons came back as item 0, which stands for large icons.
  EXPECT_TRUE(Config.ToolbarIcons && Config.ToolbarLargeIcons);
  EXPECT_FALSE(Config.ToolbarText);
}

TEST_F(DocumentsTest, FontButtonsShowTheChoiceWhichOnlyOkStores) {
  Config.RtfFont = Font("Liberation Serif", 10);
  const TFont2 text = Config.TextFont;
  // Cancel comes first because it must leave the record alone: the second round can then expect
  // the dialog to start from Liberation Serif again.
  const struct { bool Ok; } endings[] = {{false}, {true}};
  for (const auto& ending : endings) {
    TPreferencesForm form(Config);
    form.show();
    Dialogs.FontRequests.clear();
    // The answers are used in the order of the clicks: the rich-text font is accepted and the
    // plain-text font is cancelled.
    Dialogs.FontAnswers.push_back({true, QFont(QStringLiteral("DejaVu Sans"), 16), QColor()});
    Dialogs.FontAnswers.push_back({false, {}, {}});
    form.RtfFontBtn->click();
    form.TextFontBtn->click();  // cancelled
    ASSERT_EQ(Dialogs.FontRequests.size(), 2u);
    EXPECT_EQ(Dialogs.FontRequests[0].Font.family(), "Liberation Serif");
    EXPECT_EQ(Dialogs.FontRequests[1].Font.family(), text.Name());
    EXPECT_EQ(form.RtfFontLbl->text(), "DejaVu Sans, 16 pt");
    EXPECT_EQ(form.TextFontLbl->text(), FontDescription(text));
    // The new font shows in the label, but the record still holds the old one while the dialog is
    // open.
    EXPECT_EQ(Config.RtfFont.Name(), "Liberation Serif");
    ending.Ok ? form.OkBtn->click() : form.CancelBtn->click();
    EXPECT_EQ(Config.RtfFont.Name(), ending.Ok ? "DejaVu Sans" : "Liberation Serif");
    EXPECT_TRUE(Config.TextFont == text);
  }
  EXPECT_EQ(Config.RtfFont.Size(), 16);
  // The answer carried an invalid colour, a default QColor, which must not replace the stored one.
  EXPECT_EQ(Config.RtfFont.Color(), clWindowText);  // the dialog's colour was left alone
}

TEST_F(PreferencesTest, CancelLeavesTheRecordAsItWas) {
  // With five entries in the list, a limit of 1 that was applied in spite of Cancel would cut it
  // short, and the comparison would show that.
  for (int i = 0; i < 5; ++i) Config.MRU.Add(QStringLiteral("/f%1").arg(i));
  const DEFAULTS before = Config;
  Form.HideToolbarCB->setChecked(true);
  Type(Form.ReopenEB, "1");
  Type(Form.TextTabsEB, "9");
  Form.ToolbarIconsRG->Item(2)->click();
  Form.CancelBtn->click();
  EXPECT_EQ(Form.result(), QDialog::Rejected);
  EXPECT_TRUE(Config.WindowSettings() == before.WindowSettings());
  EXPECT_TRUE(Config.EditorDefaults() == before.EditorDefaults());
  EXPECT_EQ(Config.MRU.Strings(), before.MRU.Strings());
  EXPECT_EQ(Config.MRU.MaxCount(), before.MRU.MaxCount());
}

TEST_F(DocumentsTest, TabStopsUpDownStaysWithinTwoToSixteen) {
  TTabStopsForm form;
  EXPECT_EQ(form.windowTitle(), "Tab Stops");
  EXPECT_EQ(form.TabsEB->maxLength(), 2);
  // Each row sets a start position, clicks up or down once at most and gives the result. Starts of
  // 30 and 0 are limited to 16 and 2 without a click, and a click at either end changes nothing.
  const struct { int Start, Steps, Position; } cases[] = {{16, 1, 16}, {2, -1, 2}, {8, 1, 9}, {30, 0, 16}, {0, 0, 2}};
  for (const auto& c : cases) {
    form.TabsUD->SetPosition(c.Start);
    if (c.Steps > 0) form.TabsUD->UpBtn->click();
    if (c.Steps < 0) form.TabsUD->DownBtn->click();
    EXPECT_EQ(form.TabsUD->Position(), c.Position) << c.Start;
    EXPECT_EQ(form.TabsEB->text(), QString::number(c.Position)) << c.Start;
  }
  // Typed digits move the position when in range; others leave it.
  Type(form.TabsEB, "5");
  EXPECT_EQ(form.TabsUD->Position(), 5);
  // The value 40 is out of range, so the position stays at the 5 typed before.
  form.TabsEB->setText("40");
  EXPECT_EQ(form.TabsUD->Position(), 5);
}

// The spacing Ok applies is the one the box shows: a value out of range becomes 16 or 2 first.
TEST_F(DocumentsTest, TabStopsOkAppliesTheSpacingShown) {
  // The row "20" shows why OK must read the box and not the last position. Its first digit is in
  // range and moves the position to 2, the full number is not, and 16 is expected.
  const struct { const char* Typed; int Applied; const char* Shown; } cases[] = {
    {"20", 16, "16"}, {"1", 2, "2"}, {"12", 12, "12"}, {"", 8, "8"},
  };
  for (const auto& c : cases) {
    TTabStopsForm form;
    // The position 8 is what an empty box falls back to.
    form.TabsUD->SetPosition(8);
    Type(form.TabsEB, QString::fromLatin1(c.Typed));
    form.OkBtn->click();
    EXPECT_EQ(form.result(), QDialog::Accepted);
    EXPECT_EQ(form.TabsUD->Position(), c.Applied) << c.Typed;
    EXPECT_EQ(form.TabsEB->text(), c.Shown) << c.Typed;
  }
}
