// SPDX-License-Identifier: GPL-3.0-or-later
// A file dump shown over its file: the caret and the offset by keyboard, copy, find, Save As,
// files far beyond int positions, and files that change on disk while shown.
#include "documents_fixture.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QKeyEvent>
#include <QScrollBar>

#include "documents/dumpsource.h"
#include "documents/filedump.h"
#include "documents/loadfiledump.h"
#include "platform/shellpaths.h"
#include "richedit/ruxrichedit.h"

#include <cstdio>

namespace {

QByteArray Pattern(int size) {
  QByteArray b(size, Qt::Uninitialized);
  for (int i = 0; i < size; ++i) b[i] = char((i * 7 + i / 251) & 0xFF);
  b[0] = '\0';  // binary: opens as a dump
  return b;
}

// Line `line` of the dump text of bytes, without its CR LF.
QByteArray DumpLine(const QByteArray& bytes, int line) {
  return BuildFileDump(bytes).mid(qsizetype(line) * DumpLineSize, DumpLineWidth);
}

// Lets the paints run, then what they posted (a change is told after the paint that saw it).
void Settle() {
  for (int i = 0; i < 3; ++i) QApplication::processEvents();
}

void Press(QWidget* w, int key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
  QKeyEvent press(QEvent::KeyPress, key, mods);
  QApplication::sendEvent(w, &press);
  QKeyEvent release(QEvent::KeyRelease, key, mods);
  QApplication::sendEvent(w, &release);
}

class DumpViewTest : public DocumentsTest {
protected:
  TRuxRichEdit* Open(const QString& path) {
    Pages.resize(900, 600);
    Pages.show();
    if (!Pages.OpenDocument(path, false)) return nullptr;
    Settle();  // the first paint
    return Pages.ActiveEditor();
  }
};

}  // namespace

TEST_F(DumpViewTest, KeyboardWalksFromTheFirstByteToTheLastWithTheOffset) {
  const QByteArray bytes = Pattern(100);  // lines 1-4; bytes 96-99 on line 4
  TRuxRichEdit* e = Open(File("tool.exe", bytes));
  ASSERT_TRUE(e);
  struct Step {
    int key;
    Qt::KeyboardModifiers mods;
    int times;
    int line, column;
    int64_t offset;
    int selected;  // characters selected afterwards
  };
  const Qt::KeyboardModifiers none = Qt::NoModifier, shift = Qt::ShiftModifier, ctrl = Qt::ControlModifier;
  // Line, column and offset are those of the selection's start, as the status bar shows them.
  const Step steps[] = {
      {Qt::Key_End, ctrl, 1, 5, 0, -1, 0},           // the empty line after the last break
      {Qt::Key_Home, ctrl, 1, 0, 0, -1, 0},
      {Qt::Key_Down, none, 1, 1, 0, -1, 0},          // the offset label
      {Qt::Key_Right, none, 12, 1, 12, 0, 0},        // the first byte's high digit
      {Qt::Key_Right, none, 1, 1, 13, 0, 0},
      {Qt::Key_Right, none, 1, 1, 14, 1, 0},
      {Qt::Key_Down, none, 3, 4, 14, 97, 0},         // the column stays
      {Qt::Key_End, none, 1, 4, DumpLineWidth, -1, 0},
      {Qt::Key_Home, none, 1, 4, 0, -1, 0},
      {Qt::Key_Right, none, DumpCharColumn + 3, 4, DumpCharColumn + 3, 99, 0},  // the last byte
      {Qt::Key_Right, none, 1, 4, DumpCharColumn + 4, -1, 0},  // past the end: padding
      {Qt::Key_Left, shift, 4, 4, DumpCharColumn, 96, 4},
      {Qt::Key_Up, shift, 1, 3, DumpCharColumn, 64, DumpLineWidth + 1 + 4},
      {Qt::Key_Home, ctrl | shift, 1, 0, 0, -1, 4 * (DumpLineWidth + 1) + DumpCharColumn + 4},
      {Qt::Key_Right, none, 1, 4, DumpCharColumn + 4, -1, 0},  // Right ends the selection at its end
      {Qt::Key_End, ctrl | shift, 1, 4, DumpCharColumn + 4, -1, DumpLineWidth + 1 - (DumpCharColumn + 4)},
  };
  for (const Step& s : steps) {
    for (int i = 0; i < s.times; ++i) Press(e, s.key, s.mods);
    const QString where = QStringLiteral("key %1 mods %2 -> %3:%4")
                              .arg(s.key, 0, 16).arg(int(s.mods), 0, 16).arg(s.line).arg(s.column);
    EXPECT_EQ(Pages.ActiveTab()->GetLine(), s.line) << qPrintable(where);
    EXPECT_EQ(Pages.ActiveTab()->GetColumn(), s.column) << qPrintable(where);
    EXPECT_EQ(Pages.ActiveTab()->GetDumpOffset(), s.offset) << qPrintable(where);
    EXPECT_EQ(e->SelEnd64() - e->SelStart64(), s.selected) << qPrintable(where);
  }
}

TEST_F(DumpViewTest, TheMousePlacesTheCaretAndSelects) {
  const QByteArray bytes = Pattern(300);
  TRuxRichEdit* e = Open(File("tool.exe", bytes));
  ASSERT_TRUE(e);
  const int64_t stride = DumpLineWidth + 1;
  // The middle of the character cell that starts at pos.
  auto at = [&](int64_t pos) {
    const QPoint here = e->PosFromChar(int(pos)), next = e->PosFromChar(int(pos + 1));
    return QPointF((here.x() + next.x()) / 2.0 - 0.4, here.y() + 3);
  };
  auto mouse = [&](QEvent::Type type, QPointF p, Qt::MouseButtons buttons, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QMouseEvent m(type, p, e->viewport()->mapToGlobal(p), type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                  buttons, mods);
    QApplication::sendEvent(e->viewport(), &m);
  };
  const int64_t byte5 = 2 * stride + DumpHexColumn + 2 * 5;  // line 2: bytes 32-63
  mouse(QEvent::MouseButtonPress, at(byte5), Qt::LeftButton);
  mouse(QEvent::MouseButtonRelease, at(byte5), Qt::NoButton);
  EXPECT_EQ(e->SelStart64(), byte5);
  EXPECT_EQ(Pages.ActiveTab()->GetDumpOffset(), 37);
  mouse(QEvent::MouseButtonPress, at(3 * stride + 4), Qt::LeftButton, Qt::ShiftModifier);
  mouse(QEvent::MouseButtonRelease, at(3 * stride + 4), Qt::NoButton, Qt::ShiftModifier);
  EXPECT_EQ(e->SelStart64(), byte5) << "Shift+click extends from the caret";
  EXPECT_EQ(e->SelEnd64(), 3 * stride + 4);
  // A drag from the first line's label to the fourth line.
  mouse(QEvent::MouseButtonPress, at(stride + 1), Qt::LeftButton);
  mouse(QEvent::MouseMove, at(4 * stride + 20), Qt::LeftButton);
  mouse(QEvent::MouseButtonRelease, at(4 * stride + 20), Qt::NoButton);
  EXPECT_EQ(e->SelStart64(), stride + 1);
  EXPECT_EQ(e->SelEnd64(), 4 * stride + 20);
  // A double click takes the word: the run of hexadecimal digits.
  mouse(QEvent::MouseButtonPress, at(byte5), Qt::LeftButton);
  mouse(QEvent::MouseButtonRelease, at(byte5), Qt::NoButton);
  mouse(QEvent::MouseButtonDblClick, at(byte5), Qt::LeftButton);
  mouse(QEvent::MouseButtonRelease, at(byte5), Qt::NoButton);
  EXPECT_EQ(e->SelStart64(), 2 * stride + DumpHexColumn);
  EXPECT_EQ(e->SelEnd64(), 2 * stride + DumpHexColumn + 64);
}

TEST_F(DumpViewTest, PageKeysMoveTheCaretAndTheViewByAScreen) {
  TRuxRichEdit* e = Open(File("big.bin", Pattern(64 * 1024)));
  ASSERT_TRUE(e);
  const int page = e->verticalScrollBar()->pageStep();
  ASSERT_GT(page, 3);
  Press(e, Qt::Key_PageDown);
  EXPECT_EQ(Pages.ActiveTab()->GetLine(), page);
  EXPECT_EQ(e->verticalScrollBar()->value(), page);
  Press(e, Qt::Key_PageDown, Qt::ShiftModifier);
  EXPECT_EQ(e->SelEnd64() - e->SelStart64(), int64_t(page) * (DumpLineWidth + 1));
  Press(e, Qt::Key_PageUp);
  EXPECT_EQ(Pages.ActiveTab()->GetLine(), page);
  Press(e, Qt::Key_End, Qt::ControlModifier);
  EXPECT_EQ(Pages.ActiveTab()->GetLine(), 1 + 64 * 1024 / 32);
  EXPECT_EQ(e->verticalScrollBar()->value(), e->verticalScrollBar()->maximum()) << "the end is in view";
}

TEST_F(DumpViewTest, CopyPutsTheDumpTextOfTheSelectionOnTheClipboard) {
  const QByteArray bytes = Pattern(200);
  TRuxRichEdit* e = Open(File("tool.exe", bytes));
  ASSERT_TRUE(e);
  QByteArray dump = BuildFileDump(bytes);
  dump.replace("\r\n", "\n");  // the clipboard's text has the control's breaks
  const int64_t stride = DumpLineWidth + 1;
  struct Case {
    const char* what;
    int64_t from, to;
  };
  const Case cases[] = {
      {"within a line", stride + 12, stride + 40},
      {"across lines", stride + 70, 3 * stride + 5},
      {"whole lines with their breaks", 2 * stride, 4 * stride},
      {"everything", 0, e->TextLength64()},
  };
  for (const Case& c : cases) {
    e->SetSel64(c.from, c.to);
    Pages.ActiveTab()->CopyToClipboard();
    EXPECT_EQ(QGuiApplication::clipboard()->text().toLatin1(), dump.mid(c.from, c.to - c.from)) << c.what;
  }
  // By keyboard: Shift+Down from a line start selects that line and its break.
  Pages.ActiveTab()->GoToPosition(2, 0);
  Press(e, Qt::Key_Down, Qt::ShiftModifier);
  Press(e, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QGuiApplication::clipboard()->text().toLatin1(), DumpLine(bytes, 2) + "\n");
  Pages.ActiveTab()->SelectAll();
  EXPECT_EQ(e->SelEnd64() - e->SelStart64(), e->TextLength64());
}

TEST_F(DumpViewTest, FindSearchesTheDumpTextBothWays) {
  QByteArray bytes(100, 'A');
  bytes[0] = '\0';
  TRuxRichEdit* e = Open(File("tool.exe", bytes));
  ASSERT_TRUE(e);
  const int stride = DumpLineWidth + 1;
  struct Case {
    const char* what;
    QString text;
    int start;
    TFindOptions options;
    int found;  // -1: none
  };
  const Case cases[] = {
      {"a label", "[0000:0020]", 0, frDown, 2 * stride},
      {"from past it", "[0000:0020]", 2 * stride + 1, frDown, -1},
      {"backwards from the end", "4141", -1, 0, 4 * stride + DumpHexColumn + 2 * 2},
      {"backwards from within", "[0000:00", 3 * stride, 0, 2 * stride},
      {"over a line break", QStringLiteral("A\r\n[0000:0020]"), 0, frDown, 2 * stride - 2},
      {"case ignored", "aaaa", 0, frDown, stride + DumpCharColumn + 1},  // byte 0 shows as _
      {"case matched", "aaaa", 0, frDown | frMatchCase, -1},
      {"whole word", "4141", 0, frDown | frWholeWord, -1},
      {"missing", "zzz", 0, frDown, -1},
  };
  for (const Case& c : cases) {
    int at = -7, length = -7;
    const int start = c.start < 0 ? e->GetTextLen() : c.start;
    const bool found = e->FindTextEx(c.text, start, c.options, at, length);
    EXPECT_EQ(found ? at : -1, c.found) << c.what;
    if (found) {
      QString normal = c.text;
      normal.replace("\r\n", "\r");
      EXPECT_EQ(length, normal.size()) << c.what;
      EXPECT_EQ(e->TextRange64(at, at + length).compare(normal, Qt::CaseInsensitive), 0) << c.what;
    }
  }
}

TEST_F(DumpViewTest, SaveAsWritesTheDumpTextStreamedFromTheFile) {
  // More than one write block, and a short last line.
  const QByteArray bytes = Pattern((1 << 20) + 45);
  ASSERT_TRUE(Open(File("tool.exe", bytes)));
  const QString hex = Dir.filePath("tool.hex");
  Dialogs.SaveAnswer(Chosen({hex}));
  ASSERT_TRUE(Pages.SaveDocument(Pages.ActiveTab()));
  EXPECT_EQ(ReadFileBytes(hex), BuildFileDump(bytes));
  EXPECT_EQ(Captions(), QStringList{"tool.hex"});
  EXPECT_TRUE(Pages.ActiveTab()->GetReadOnly()) << "the dump stays a view of the file";
}

TEST_F(DumpViewTest, SavingOverTheDumpedFileItselfWritesItsDumpAndRaisesNoAlarm) {
  const QByteArray bytes = Pattern(3000);
  const QString path = File("tool.exe", bytes);
  ASSERT_TRUE(Open(path));
  Dialogs.SaveAnswer(Chosen({path}));
  Dialogs.Answer(IDYES);  // "opened as Read-Only ... save to the original file anyway?"
  ASSERT_TRUE(Pages.SaveDocument(Pages.ActiveTab()));
  EXPECT_EQ(ReadFileBytes(path), BuildFileDump(bytes));
  TRuxRichEdit* e = Pages.ActiveEditor();
  Press(e, Qt::Key_End, Qt::ControlModifier);
  Settle();
  EXPECT_EQ(e->GetLine(Pages.ActiveTab()->GetLine() - 1).toLatin1(), DumpLine(bytes, Pages.ActiveTab()->GetLine() - 1) + "\r")
      << "the view still reads the file that was opened";
  EXPECT_EQ(Dialogs.Messages.size(), 1u) << "only the read-only question";
}

TEST_F(DumpViewTest, AFileTruncatedWhileShownIsReportedOnceAndShowsBlankLines) {
  const QByteArray bytes = Pattern(600 * 1024);  // more blocks than the cache keeps
  const QString path = File("tool.exe", bytes);
  TRuxRichEdit* e = Open(path);
  ASSERT_TRUE(e);
  ASSERT_TRUE(QFile::resize(path, 1000));
  Dialogs.Answer(IDOK);
  Press(e, Qt::Key_End, Qt::ControlModifier);
  Settle();  // the paint of the end, then the message
  ASSERT_EQ(Dialogs.Messages.size(), 1u);
  EXPECT_EQ(Dialogs.Messages[0].Text, DumpChangedMessage(LongPathName(path)));
  EXPECT_EQ(Dialogs.Messages[0].Caption, "Qor3 - File Dump");
  const int last = Pages.ActiveTab()->GetLine() - 1;
  EXPECT_EQ(e->GetLine(last), QString(DumpLineWidth, ' ') + "\r") << "past the new end";
  EXPECT_EQ(e->GetLine(1).toLatin1(), DumpLine(bytes, 1) + "\r") << "what is still there";
  EXPECT_EQ(e->GetLine(32).toLatin1(), DumpLine(bytes.left(1000), 32) + "\r") << "the new last bytes";
  // Everything still works, and nothing is said twice.
  Press(e, Qt::Key_Home, Qt::ControlModifier);
  Pages.ActiveTab()->SelectAll();
  Settle();
  int at = 0, length = 0;
  EXPECT_FALSE(e->FindTextEx("no such text", 0, frDown, at, length));
  EXPECT_EQ(Dialogs.Messages.size(), 1u);
  // Its dump can no longer be saved whole.
  Dialogs.SaveAnswer(Chosen({Dir.filePath("tool.hex")}));
  Dialogs.Answer(IDOK);
  EXPECT_FALSE(Pages.SaveDocumentAs(Pages.ActiveTab()));
  EXPECT_TRUE(Dialogs.Messages.back().Text.startsWith("Unable to save document as "));
  EXPECT_FALSE(QFile::exists(Dir.filePath("tool.hex")));
}

TEST_F(DumpViewTest, AFileReplacedWhileShownIsReportedOnceAndTheOpenedOneStaysShown) {
  const QByteArray bytes = Pattern(600 * 1024);
  const QString path = File("tool.exe", bytes);
  TRuxRichEdit* e = Open(path);
  ASSERT_TRUE(e);
  // Replaced the way editors and compilers do it: a new file renamed over the name.
  const QString fresh = File("tool.new", QByteArray(10, 'x'));
  ASSERT_EQ(::rename(QFile::encodeName(fresh).constData(), QFile::encodeName(path).constData()), 0);
  Dialogs.Answer(IDOK);
  Press(e, Qt::Key_End, Qt::ControlModifier);
  Settle();
  ASSERT_EQ(Dialogs.Messages.size(), 1u);
  EXPECT_EQ(Dialogs.Messages[0].Text, DumpChangedMessage(LongPathName(path)));
  const int last = Pages.ActiveTab()->GetLine() - 1;
  EXPECT_EQ(e->GetLine(last).toLatin1(), DumpLine(bytes, last) + "\r");
  Press(e, Qt::Key_Up, Qt::ControlModifier);
  Settle();
  EXPECT_EQ(Dialogs.Messages.size(), 1u);
  // The opened file is still whole: its dump can be saved.
  const QString hex = Dir.filePath("tool.hex");
  Dialogs.SaveAnswer(Chosen({hex}));
  ASSERT_TRUE(Pages.SaveDocumentAs(Pages.ActiveTab()));
  EXPECT_EQ(ReadFileBytes(hex), BuildFileDump(bytes));
}

TEST_F(DumpViewTest, AFileOfNearly4GiBOpensAndShowsItsLastLine) {
  // A sparse file: its dump has about 13.6 G characters, far beyond int positions.
  const QString path = Dir.filePath("huge.bin");
  const int64_t size = int64_t(3900) << 20;
  {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    if (!f.resize(size)) GTEST_SKIP() << "no sparse files here";
  }
  TRuxRichEdit* e = Open(path);
  ASSERT_TRUE(e);
  const int64_t lines = 1 + size / 32;
  EXPECT_EQ(e->TextLength64(), lines * (DumpLineWidth + 1));
  EXPECT_EQ(e->GetTextLen(), INT_MAX) << "the int length says as much as it can";
  Press(e, Qt::Key_End, Qt::ControlModifier);
  Press(e, Qt::Key_Up);
  Pages.ActiveTab()->GoToPosition(int(lines - 1), DumpCharColumn + 31);
  EXPECT_EQ(Pages.ActiveTab()->GetLine(), lines - 1);
  EXPECT_EQ(Pages.ActiveTab()->GetDumpOffset(), size - 1);
  Settle();
  EXPECT_EQ(e->verticalScrollBar()->value(), e->verticalScrollBar()->maximum());
  const QString last = e->GetLine(int(lines - 1));
  EXPECT_TRUE(last.startsWith("[f3bf:ffe0] 0000")) << qPrintable(last);
  int at = 0, length = 0;
  EXPECT_FALSE(e->FindTextEx("[f3bf:ffe0]", INT_MAX - 1000, frDown, at, length))
      << "beyond what int positions name";
  EXPECT_EQ(e->FindText64(FR_DOWN | FR_MATCHCASE, "[f3bf:ffe0]", e->TextLength64() - 3 * (DumpLineWidth + 1), -1),
            (lines - 1) * (DumpLineWidth + 1));
}

