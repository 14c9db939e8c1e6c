// SPDX-License-Identifier: GPL-3.0-or-later
// Embedded pictures and the clipboard: pictures pasted, inserted, resized and kept through RTF;
// Paste Special over the clipboard's formats; the drag flags; object support switched off.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QTemporaryDir>

#include "richedit/ruxrichedit.h"
#include "richedit/ruxricheditstrings.h"
#include "richedit_test_util.h"
#include "support/scripted_dialogs.h"
#include "support/temp_files.h"

namespace {

// Runs embedded pictures through the real application clipboard, files, dialogs and mouse events,
// and checks both the text and the picture that result. A picture is one object character in the
// text, so tests find, select and count it by position. Dialogs are replaced by scripted ones: an
// answer has to be queued before the call that asks for it, and the requests are recorded for
// checking. The clipboard is shared by the whole process, so each test that pastes first puts its
// own content there. Pictures of a single colour let one pixel identify them.
QImage Filled(int w, int h, QColor color) {
  QImage image(w, h, QImage::Format_RGB32);
  image.fill(color);
  return image;
}

// A clipboard holding only a picture, as an image program offers one.
void ClipboardPicture(const QImage& image) {
  // The clipboard takes ownership of the object passed to setMimeData, so it must be allocated
  // with new and not deleted here.
  auto* data = new QMimeData;
  data->setImageData(image);
  QApplication::clipboard()->setMimeData(data);
}

// A rich text editor that is sized and shown, so that mouse positions and cursor rectangles have a
// real viewport to refer to. It also makes dropEvent callable from a test.
struct TRichEditor : TRuxRichEdit {
  TRichEditor() {
    SetPlainText(false);
    resize(400, 300);
    show();
  }
  using TRichEditControl::dropEvent;
  // Selects the first picture of the text.
  void SelectPicture() {
    const int at = Text().indexOf(QChar::ObjectReplacementCharacter);
    // A failed ASSERT leaves only this helper; the calling test carries on with its old selection.
    ASSERT_GE(at, 0) << "no picture";
    SetSel(at, at + 1);
  }
};

}  // namespace

TEST(RuxOle, PastedPictureSurvivesSavingAsRtfAndReopening) {
  QTemporaryDir dir;
  const QString file = dir.filePath("picture.rtf");
  {
    // The inner scope destroys this editor before the file is opened again, so the second editor
    // has nothing but the file to work from.
    TRichEditor e;
    e.SetTextValue("before after");
    // Offset 7 is just after "before ", which puts the picture between the two words.
    e.SetSel(7, 7);
    ClipboardPicture(Filled(40, 30, Qt::red));
    ASSERT_TRUE(e.CanPasteFormat(0));
    e.Paste();
    EXPECT_EQ(e.GetUndoTypeString(), "Undo Paste");
    e.SelectPicture();
    EXPECT_EQ(e.SelectedPictureSize(), QSize(40, 30));
    // Shown larger: the new size is kept in the file, the picture itself too.
    EXPECT_TRUE(e.ResizeSelectedPicture(80, 60));
    e.Lines().SaveToFile(file);
  }
  EXPECT_TRUE(ReadFileBytes(file).contains("\\pict"));
  TRichEditor reopened;
  reopened.Lines().LoadFromFile(file);
  EXPECT_TRUE(reopened.Text().startsWith("before "));
  reopened.SelectPicture();
  // The shown size and the picture's own pixels are separate: the file must bring back 80 x 60 for
  // the first and 40 x 30 for the second.
  EXPECT_EQ(reopened.SelectedPictureSize(), QSize(80, 60));
  const QImage picture = reopened.SelectedPicture();
  ASSERT_EQ(picture.size(), QSize(40, 30));
  EXPECT_EQ(picture.pixelColor(20, 15), QColor(Qt::red));

  // Copying the picture offers it as a picture to other programs.
  reopened.Copy();
  const QMimeData* copied = QApplication::clipboard()->mimeData();
  ASSERT_TRUE(copied && copied->hasImage());
  // The copy carries the picture at its own size, not at the enlarged one.
  EXPECT_EQ(qvariant_cast<QImage>(copied->imageData()).size(), QSize(40, 30));
}

TEST(RuxOle, PasteSpecialOffersTheClipboardsFormatsAndPastesOneAsOneStep) {
  TRichEditor source;
  source.SetTextValue("bold plain");
  source.SetSel(0, 4);
  // Just "bold" is selected, so the copied text is bold throughout and any loss of formatting
  // shows in a single character.
  source.SelAttributes().SetBold2(tsYes);
  source.Copy();

  TScriptedDialogs dialogs;
  // Choice is the index into the offered entries: 0 is RTF, 1 is HTML, 2 is unformatted text. Only
  // the last loses the bold. The one Copy above serves all three rounds.
  const struct { int Choice; bool Bold; } cases[] = {{0, true}, {1, true}, {2, false}};
  for (const auto& c : cases) {
    TRichEditor e;
    dialogs.PasteSpecialAnswers.push_back(c.Choice);
    EXPECT_TRUE(e.PasteSpecial());
    ASSERT_EQ(dialogs.PasteSpecialRequests.size(), 1u);
    QStringList names;
    for (const TPasteSpecialEntry& entry : dialogs.PasteSpecialRequests[0]) names << entry.FormatName;
    EXPECT_EQ(names, QStringList({"Formatted Text (RTF)", "Formatted Text (HTML)", "Unformatted Text"}));
    // Cleared in each round so that the check for exactly one request holds in the next one.
    dialogs.PasteSpecialRequests.clear();
    // Trimming disregards white space around the pasted word.
    EXPECT_EQ(e.Text().trimmed(), "bold") << c.Choice;
    // One character in the middle of the word gives a definite tsYes or tsNo, never tsMaybe.
    e.SetSel(1, 2);
    EXPECT_EQ(e.SelAttributes().Bold2(), c.Bold ? tsYes : tsNo) << c.Choice;
    EXPECT_EQ(e.GetUndoTypeString(), "Undo Paste");
    e.Undo();
    EXPECT_EQ(e.Text(), "") << "one undo step takes the whole paste back";
  }

  // A picture on the clipboard is the one entry a rich text document takes; plain text none.
  ClipboardPicture(Filled(10, 10, Qt::blue));
  TRichEditor e;
  dialogs.PasteSpecialAnswers.push_back(0);
  EXPECT_TRUE(e.PasteSpecial());
  EXPECT_EQ(e.Text(), QString(QChar::ObjectReplacementCharacter));
  ASSERT_EQ(dialogs.PasteSpecialRequests.back().size(), 1);
  EXPECT_EQ(dialogs.PasteSpecialRequests.back()[0].FormatName, "Bitmap");
  TRuxRichEdit plain;
  plain.SetPlainText(true);
  // The bitmap is still on the clipboard, so the empty list comes from the plain text mode.
  EXPECT_TRUE(plain.PasteSpecialEntries().isEmpty());

  // Cancel pastes nothing and is no failure.
  dialogs.PasteSpecialAnswers.push_back(-1);
  TRichEditor cancelled;
  EXPECT_FALSE(cancelled.PasteSpecial());
  EXPECT_EQ(cancelled.Text(), "");
}

TEST(RuxOle, PlainTextTakesOnlyText) {
  TRichEditor source;
  source.SetTextValue("some text");
  // An end of -1 selects to the end of the text.
  source.SetSel(0, -1);
  source.Copy();
  TRuxRichEdit plain;
  plain.SetPlainText(true);
  // The clipboard does hold copied text, so these refusals come from the plain text mode. Even
  // CF_UNICODETEXT is refused; CF_TEXT is the one format accepted.
  for (unsigned format : {0u, unsigned(CF_RTF), unsigned(CF_HTML), unsigned(CF_BITMAP), unsigned(CF_UNICODETEXT)})
    EXPECT_FALSE(plain.CanPasteFormat(format)) << format;
  EXPECT_TRUE(plain.CanPasteFormat(CF_TEXT));
  // The request for RTF still ends in a paste of the bare text.
  plain.PasteSpecialFromClipboard(CF_RTF);
  EXPECT_EQ(plain.Text(), "some text");
}

TEST(RuxOle, InsertObjectMakesPicturesFromFilesAndNewOnes) {
  QTemporaryDir dir;
  Filled(24, 16, Qt::green).save(dir.filePath("green.png"));
  WriteFileBytes(dir.filePath("notes.txt"), "not a picture");
  TScriptedDialogs dialogs;
  // An invalid Size marks the rows where the file's icon and name are expected; those are compared
  // by size with what FilePicture makes of the same file. The other rows name the exact size and
  // the colour at the centre.
  const struct { bool New; QString File; bool AsIcon; QColor Centre; QSize Size; } cases[] = {
      {true, QString(), false, Qt::white, QSize(200, 150)},
      {false, dir.filePath("green.png"), false, Qt::green, QSize(24, 16)},
      {false, dir.filePath("green.png"), true, QColor(), QSize()},  // its icon and name
      {false, dir.filePath("notes.txt"), false, QColor(), QSize()},  // no picture: its icon and name
  };
  for (const auto& c : cases) {
    TRichEditor e;
    e.SetTextValue("ab");
    // The caret between the two letters shows that the object goes in at the caret and takes
    // exactly one position, 1..2.
    e.SetSel(1, 1);
    dialogs.InsertObjectAnswers.push_back({true, c.New, c.File, c.AsIcon});
    EXPECT_TRUE(e.InsertObject()) << c.File.toStdString();
    EXPECT_EQ(e.Text(), QStringLiteral("a\uFFFCb"));
    e.SetSel(1, 2);
    const QImage picture = e.SelectedPicture();
    ASSERT_FALSE(picture.isNull());
    if (c.Size.isValid()) {
      EXPECT_EQ(picture.size(), c.Size);
      EXPECT_EQ(picture.pixelColor(picture.width() / 2, picture.height() / 2), c.Centre);
    } else {
      EXPECT_EQ(picture.size(), TRichEditControl::FilePicture(c.File).size());
    }
    e.Undo();
    EXPECT_EQ(e.Text(), "ab") << "one undo step";
  }

  TRichEditor e;
  dialogs.InsertObjectAnswers.push_back({true, false, dir.filePath("missing.png"), false});
  // An accepted dialog naming a file that does not exist is an error and throws, leaving the text
  // unchanged; the default answer queued below just returns false.
  EXPECT_THROW(e.InsertObject(), EOleError);
  EXPECT_EQ(e.Text(), "");
  dialogs.InsertObjectAnswers.push_back({});
  EXPECT_FALSE(e.InsertObject());
}

TEST(RuxOle, WithoutObjectSupportEveryOperationAnswersFalse) {
  TScriptedDialogs dialogs;  // any dialog would fail the test
  TRichEditor e;
  e.SetOleSupport(false);
  EXPECT_FALSE(e.InsertObject());
  EXPECT_FALSE(e.PasteSpecial());
  EXPECT_FALSE(e.InsertBitmap(Filled(4, 4, Qt::red)));
  EXPECT_FALSE(e.CloseActiveOleObjects(true));
  // No answers were queued and no requests recorded: the calls give up before asking the user.
  EXPECT_EQ(dialogs.InsertObjectRequests, 0);
  EXPECT_TRUE(dialogs.PasteSpecialRequests.empty());
}

TEST(RuxOle, DragFlagsRuleDropsAndTextDragging) {
  // The drop event keeps only a pointer to this data, so it has to outlive every event made from
  // it.
  QMimeData data;
  data.setText("dropped ");
  auto drop = [&](TRichEditor& e) {
    QDropEvent event(QPointF(5, 8), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    e.dropEvent(&event);
  };
  // Accept counts only while object support is on. With support off the text is dropped even
  // though Accept is false, because the editor's ordinary text drop applies.
  const struct { bool Support, Accept; bool Dropped; } cases[] = {
      {true, false, false}, {true, true, true}, {false, false, true}};
  for (const auto& c : cases) {
    TRichEditor e;
    e.SetOleSupport(c.Support);
    e.SetOleAcceptDrop(c.Accept);
    EXPECT_EQ(e.GetOleAcceptDrop(), c.Accept);
    e.SetTextValue("target");
    drop(e);
    EXPECT_EQ(e.Text(), c.Dropped ? "dropped target" : "target") << c.Support << c.Accept;
  }
  // A refused drop's data still pastes.
  TRichEditor e;
  e.SetTextValue("target");
  QApplication::clipboard()->setText("pasted ");
  e.SetSel(0, 0);
  e.Paste();
  EXPECT_EQ(e.Text(), "pasted target");

  // Without text dragging a press inside the selection places the caret, as no drag can start.
  for (bool allow : {false, true}) {
    TRichEditor d;
    d.SetOleAllowTextDrag(allow);
    d.SetTextValue("drag this text");
    d.SetSel(0, 9);
    // The caret stands at the end of "drag this", so a point 20 pixels to its left lies inside the
    // selection.
    const QRect r = d.cursorRect(d.textCursor());
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(r.left() - 20, r.center().y()), d.viewport()->mapToGlobal(QPointF(r.left() - 20, r.center().y())),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(d.viewport(), &press);
    int start = 0, end = 0;
    d.GetExSel(start, end);
    // With dragging allowed the press must keep the selection, since a drag may follow; otherwise
    // the selection collapses to the caret.
    EXPECT_EQ(start != end, allow) << allow;
  }
}

TEST(RuxOle, DraggingTheHandleOfASelectedPictureResizesIt) {
  TRichEditor e;
  e.SetTextValue("x");
  e.SetSel(1, 1);
  ASSERT_TRUE(e.InsertBitmap(Filled(40, 30, Qt::red)));
  e.SelectPicture();
  ASSERT_EQ(e.SelectedPictureSize(), QSize(40, 30));
  const QPoint handle = e.PictureHandleRect().center();
  ASSERT_EQ(handle, e.SelectedPictureRect().bottomRight());
  // The buttons argument is the state after the event, which is why the release passes NoButton
  // while the press and the move pass the left button.
  auto send = [&](QEvent::Type type, QPoint at, Qt::MouseButtons buttons) {
    QMouseEvent event(type, QPointF(at), e.viewport()->mapToGlobal(QPointF(at)), Qt::LeftButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(e.viewport(), &event);
  };
  send(QEvent::MouseButtonPress, handle, Qt::LeftButton);
  send(QEvent::MouseMove, handle + QPoint(20, 10), Qt::LeftButton);
  send(QEvent::MouseButtonRelease, handle + QPoint(20, 10), Qt::NoButton);
  // The size follows the mouse on each axis separately: 40 + 20 by 30 + 10, without keeping the
  // 4:3 proportion.
  EXPECT_EQ(e.SelectedPictureSize(), QSize(60, 40));
  EXPECT_EQ(e.SelectedPicture().size(), QSize(40, 30)) << "the picture itself is kept";
  e.Undo();
  // Select the picture again, so that the size is read from it whatever the undo did to the
  // selection.
  e.SelectPicture();
  EXPECT_EQ(e.SelectedPictureSize(), QSize(40, 30));
}
