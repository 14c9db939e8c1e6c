// SPDX-License-Identifier: GPL-3.0-or-later
// The formatting commands of the main window on a real rich text document: the Format menu, the
// formatting bar's buttons and boxes, the font dialog, and the undo step each of them makes.
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include "documents/colorpopup.h"
#include "platform/richedit/richeditdefs.h"
#include "richedit/ruxrichedit.h"
#include "mainform_fixture.h"

namespace {

class FormatCommandsTest : public MainFormTest {
protected:
  FormatCommandsTest() : Doc(Docs->Add(vtRichText)), E(*Doc.FEditor) {
    // Two paragraphs: "bold" bold in the first, a 14-point face in the second.
    Doc.InsertText(QStringLiteral("bold plain\rsecond line"));
    Char(0, 4, CFM_BOLD, CFE_BOLD);
    CHARFORMAT2 f;
    f.dwMask = CFM_FACE | CFM_SIZE;
    f.szFaceName = QStringLiteral("Liberation Serif");
    f.yHeight = 280;
    E.SetSel(11, 17);
    E.SetCharFormat(SCF_SELECTION, f);
    E.EmptyUndoBuffer();
  }
  void Char(int from, int to, uint32_t mask, uint32_t effects) {
    CHARFORMAT2 f;
    f.dwMask = mask;
    f.dwEffects = effects;
    E.SetSel(from, to);
    E.SetCharFormat(SCF_SELECTION, f);
  }
  CHARFORMAT2 At(int pos) {
    const CHARRANGE keep = E.ExGetSel();
    E.SetSel(pos, pos + 1);
    CHARFORMAT2 f;
    E.GetCharFormat(SCF_SELECTION, f);
    E.ExSetSel(keep);
    return f;
  }
  TFileTabSheet& Doc;
  TRuxRichEdit& E;
};

}  // namespace

TEST_F(FormatCommandsTest, PartlyBoldShowsIndeterminateAndBoldItemClearsIt) {
  Doc.SetSelection(0, 10);
  Form->AppIdle();
  EXPECT_TRUE(Button("BoldBtn")->property("Indeterminate").toBool());
  EXPECT_FALSE(Button("BoldBtn")->isChecked());
  Item("BoldItem")->trigger();
  EXPECT_EQ(At(0).dwEffects & CFE_BOLD, 0u);
  EXPECT_EQ(E.SelAttributes().Bold2(), tsNo);
  Form->AppIdle();
  EXPECT_FALSE(Button("BoldBtn")->property("Indeterminate").toBool());
  // Not bold anywhere: the item makes all of it bold; the button follows its own state.
  Item("BoldItem")->trigger();
  EXPECT_EQ(E.SelAttributes().Bold2(), tsYes);
  Form->AppIdle();
  EXPECT_TRUE(Button("BoldBtn")->isChecked());
  Button("BoldBtn")->trigger();  // the button goes up: bold off
  EXPECT_EQ(E.SelAttributes().Bold2(), tsNo);
}

// Every formatting command over a selection is one undo step named as the editor names format
// changes, and one Undo brings back the formats exactly as they were.
TEST_F(FormatCommandsTest, EachCommandIsOneUndoStepThatRestoresTheFormats) {
  Dialogs.AllowUnscripted = false;
  const struct {
    const char* Name;
    std::function<void()> Run;
  } commands[] = {
    {"BoldItem", [&] { Item("BoldItem")->trigger(); }},
    {"ItalicsItem", [&] { Item("ItalicsItem")->trigger(); }},
    {"UnderlineItem", [&] { Item("UnderlineItem")->trigger(); }},
    {"UnderscoreBtn", [&] { Button("UnderscoreBtn")->trigger(); }},
    {"FontColorPopup", [&] { Form->ColorButtonClick(false, clRed); }},
    {"FontColorBtn", [&] { Button("FontColorBtn")->trigger(); }},  // red again, as picked last
    {"BkgColorPopup", [&] { Form->ColorButtonClick(true, 0x00FFFF); }},
    {"BkgColorBtn", [&] { Button("BkgColorBtn")->trigger(); }},
    {"FormatAlignCenterItem", [&] { Item("FormatAlignCenterItem")->trigger(); }},
    {"ParagraphRightBtn", [&] { Button("ParagraphRightBtn")->trigger(); }},
    {"FormatBulletItem", [&] { Item("FormatBulletItem")->trigger(); }},
    {"IndentBtn", [&] { Button("IndentBtn")->trigger(); }},
    {"FontNameCB", [&] { emit Form->FontNameCB->textActivated(QStringLiteral("Liberation Mono")); }},
    {"FontSizeCB", [&] {
       Form->FontSizeCB->setEditText(QString());
       QTest::keyClicks(Form->FontSizeCB->lineEdit(), "20");
       QTest::keyClick(Form->FontSizeCB->lineEdit(), Qt::Key_Return);
     }},
    {"FormatFontItem", [&] {
       QFont font(QStringLiteral("Liberation Sans"));
       font.setPointSize(16);
       font.setItalic(true);
       Dialogs.FontAnswers.push_back({true, font, QColor(Qt::blue)});
       Item("FormatFontItem")->trigger();
     }},
  };
  for (const auto& c : commands) {
    SCOPED_TRACE(c.Name);
    Doc.SetSelection(2, 14);
    Form->AppIdle();
    const QByteArray before = E.GetRtf(false);
    c.Run();
    EXPECT_NE(E.GetRtf(false), before);
    EXPECT_TRUE(Doc.CanUndo());
    EXPECT_EQ(Doc.GetUndoName(), QStringLiteral("Undo"));
    Doc.Undo();
    EXPECT_EQ(E.GetRtf(false), before);
    EXPECT_FALSE(Doc.CanUndo());  // it was one step
    E.EmptyUndoBuffer();
  }
}

TEST_F(FormatCommandsTest, SizeBoxKeys) {
  QLineEdit* edit = Form->FontSizeCB->lineEdit();
  Doc.SetSelection(0, 4);
  Form->AppIdle();
  Form->FontSizeCB->setEditText(QString());
  const int height = At(0).yHeight;
  QTest::keyClicks(edit, "1a2");  // the letter is swallowed
  EXPECT_EQ(edit->text(), QStringLiteral("12"));
  EXPECT_EQ(At(0).yHeight, height);  // nothing applied before Enter
  QTest::keyClick(edit, Qt::Key_Return);
  EXPECT_EQ(At(0).yHeight, 240);
  EXPECT_EQ(edit->selectedText(), QStringLiteral("12"));
  QTest::keyClick(edit, Qt::Key_Backspace);
  EXPECT_EQ(edit->text(), QString());
  QTest::keyClick(edit, Qt::Key_Return);  // an empty box applies nothing
  EXPECT_EQ(At(0).yHeight, 240);

  // Picking an entry of the list applies it at once.
  Form->FontSizeCB->setCurrentIndex(Form->FontSizeCB->findText(QStringLiteral("11")));
  QTest::keyClick(Form->FontSizeCB, Qt::Key_Down);
  EXPECT_EQ(Form->FontSizeCB->currentText(), QStringLiteral("12"));
  Doc.SetSelection(5, 10);
  QTest::keyClick(Form->FontSizeCB, Qt::Key_Down);
  EXPECT_EQ(At(6).yHeight, 280);

  // A text that is no number (pasted, say) is reported and changes nothing; so is a size no
  // format can carry.
  const struct { const char* Text; const char* Message; } bad[] = {
    {"1x", "'1x' is not a valid integer value"},
    {"0", "The font size must be between 1 and 1638 points."},
    {"99999", "The font size must be between 1 and 1638 points."},
  };
  for (const auto& b : bad) {
    Dialogs.Answer(IDOK);
    edit->setText(QString::fromLatin1(b.Text));
    QTest::keyClick(edit, Qt::Key_Return);
    ASSERT_FALSE(Dialogs.Messages.empty());
    EXPECT_EQ(Dialogs.Messages.back().Text, QString::fromLatin1(b.Message));
    EXPECT_EQ(Dialogs.Messages.back().Flags, unsigned(MB_OK | MB_ICONERROR));
    EXPECT_EQ(At(6).yHeight, 280);
  }
}

TEST_F(FormatCommandsTest, SizeBoxAppliesWhenItLosesTheFocus) {
  Form->show();
  Form->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(Form.get()));
  Doc.SetSelection(0, 4);
  Form->FontSizeCB->setFocus();
  QApplication::processEvents();
  Form->FontSizeCB->setEditText(QString());
  QTest::keyClicks(Form->FontSizeCB->lineEdit(), "18");
  E.setFocus();
  QApplication::processEvents();
  EXPECT_EQ(At(0).yHeight, 360);
}

TEST_F(FormatCommandsTest, ColourButtonsApplyTheLastChosenColour) {
  Doc.SetSelection(0, 4);
  Button("FontColorBtn")->trigger();  // nothing chosen yet: black, as the pop-up starts
  EXPECT_EQ(E.SelAttributes().Color(), clBlack);
  // Chosen from the pop-ups: Red (entry 12) for the text, Light Green (entry 7) behind it.
  Form->FontColorPopup->MenuClick(12);
  Form->BkgColorPopup->MenuClick(7);
  EXPECT_EQ(E.SelAttributes().Color(), clRed);
  Doc.SetSelection(5, 10);
  Button("FontColorBtn")->trigger();
  Button("BkgColorBtn")->trigger();
  EXPECT_EQ(E.SelAttributes().Color(), clRed);
  EXPECT_EQ(E.SelAttributes().BackColor(), clLime);
}

TEST_F(FormatCommandsTest, FontDialogOpensWithTheSelectionAndAppliesItsChoice) {
  Doc.SetSelection(11, 17);
  E.SelAttributes().SetColor(clNavy);
  Dialogs.FontAnswers.push_back({false, QFont(), QColor()});
  const QByteArray before = E.GetRtf(false);
  Item("FormatFontItem")->trigger();  // cancelled: nothing changes
  ASSERT_EQ(Dialogs.FontRequests.size(), 1u);
  EXPECT_EQ(Dialogs.FontRequests[0].Font.family(), QStringLiteral("Liberation Serif"));
  EXPECT_EQ(Dialogs.FontRequests[0].Font.pointSize(), 14);
  EXPECT_EQ(Dialogs.FontRequests[0].Color, QColor(0, 0, 0x80));
  EXPECT_EQ(E.GetRtf(false), before);

  QFont chosen(QStringLiteral("Liberation Mono"));
  chosen.setPointSize(9);
  chosen.setBold(true);
  chosen.setStrikeOut(true);
  Dialogs.FontAnswers.push_back({true, chosen, QColor(0, 0, 0x80)});  // the colour left alone
  Item("FormatFontItem")->trigger();
  EXPECT_EQ(E.SelAttributes().Name(), QStringLiteral("Liberation Mono"));
  EXPECT_EQ(E.SelAttributes().Size(), 9);
  EXPECT_EQ(E.SelAttributes().Style(), fsBold | fsStrikeOut);
  EXPECT_EQ(E.SelAttributes().Color(), clNavy);
}

TEST_F(FormatCommandsTest, ParagraphCommands) {
  Doc.SetSelection(0, 14);  // both paragraphs
  Button("ParagraphCenterBtn")->trigger();
  Form->AppIdle();
  EXPECT_TRUE(Button("ParagraphCenterBtn")->isChecked());
  Item("FormatAlignLeftItem")->trigger();
  Form->AppIdle();
  EXPECT_TRUE(Button("ParagraphLeftBtn")->isChecked());
  EXPECT_FALSE(Button("ParagraphCenterBtn")->isChecked());

  // Bullet Style flips the button and runs its action; bullets bring the 10-point indent.
  Item("FormatBulletItem")->trigger();
  EXPECT_EQ(E.Paragraph().Numbering(), nsBullet);
  EXPECT_EQ(E.Paragraph().LeftIndent(), 10);
  Form->AppIdle();
  EXPECT_TRUE(Button("ParagraphBulletBtn")->isChecked());
  EXPECT_TRUE(Item("FormatBulletItem")->isChecked());
  Button("ParagraphBulletBtn")->trigger();  // up: bullets off, indent 0
  EXPECT_EQ(E.Paragraph().Numbering(), nsNone);
  EXPECT_EQ(E.Paragraph().LeftIndent(), 0);

  // Indent and outdent walk the default grid of a paragraph without stops, and the stops of
  // one that has them.
  E.Paragraph().SetTabCount(0);
  Item("FormatIndentItem")->trigger();
  EXPECT_EQ(E.Paragraph().FirstIndent2(), 720);
  Button("IndentBtn")->trigger();
  EXPECT_EQ(E.Paragraph().FirstIndent2(), 1440);
  Button("OutdentBtn")->trigger();
  Item("FormatOutdentItem")->trigger();
  EXPECT_EQ(E.Paragraph().FirstIndent2(), 0);
  Item("FormatOutdentItem")->trigger();
  EXPECT_EQ(E.Paragraph().FirstIndent2(), 0);
  E.Paragraph().SetTab(0, 18);
  E.Paragraph().SetTab(1, 54);
  for (int expected : {360, 1080, 1800}) {
    Button("IndentBtn")->trigger();
    EXPECT_EQ(E.Paragraph().FirstIndent2(), expected);
  }
  Button("OutdentBtn")->trigger();
  EXPECT_EQ(E.Paragraph().FirstIndent2(), 1080);
}

TEST_F(FormatCommandsTest, PlainTextDocumentsAreNotFormatted) {
  TFileTabSheet& plain = Docs->Add(vtPlainText);
  plain.InsertText(QStringLiteral("plain"));
  plain.SelectAll();
  plain.FEditor->EmptyUndoBuffer();
  Item("BoldItem")->trigger();
  Form->ColorButtonClick(false, clRed);
  Item("FormatIndentItem")->trigger();
  EXPECT_EQ(plain.FEditor->SelAttributes().Bold2(), tsNo);
  EXPECT_FALSE(plain.CanUndo());
  EXPECT_EQ(plain.FEditor->Paragraph().FirstIndent2(), 0);
}

TEST_F(FormatCommandsTest, AtAnEmptySelectionTheCommandsSetWhatIsTypedNext) {
  Doc.SetSelection(10, 10);
  Item("BoldItem")->trigger();
  Form->ColorButtonClick(false, clRed);
  EXPECT_FALSE(Doc.CanUndo());  // no text changed format
  QTest::keyClicks(&E, "xy");
  E.SetSel(10, 12);
  EXPECT_EQ(E.GetSelText(), QStringLiteral("xy"));
  EXPECT_EQ(E.SelAttributes().Bold2(), tsYes);
  EXPECT_EQ(E.SelAttributes().Color(), clRed);
  EXPECT_EQ(At(9).dwEffects & CFE_BOLD, 0u);
}

TEST_F(FormatCommandsTest, SizeBoxShowsWholePointsRoundedDown) {
  CHARFORMAT2 f;
  f.dwMask = CFM_SIZE;
  f.yHeight = 215;
  E.SetSel(0, 4);
  E.SetCharFormat(SCF_SELECTION, f);
  Form->AppIdle();
  EXPECT_EQ(Form->FontSizeCB->currentText(), QStringLiteral("10"));
}
