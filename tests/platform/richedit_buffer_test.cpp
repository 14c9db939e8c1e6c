// SPDX-License-Identifier: GPL-3.0-or-later
// The rich edit control with plain text in its own buffer: the same keys at every size, editing and
// undo through the keyboard and the control's operations, saving byte for byte, loading a file
// in the background (with the second reading as Windows-1252 and the byte order mark), and a
// line far too long for the document's layout shown, painted and scrolled to its end.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QFontMetricsF>
#include <QImage>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QUrl>
#include <QPainter>
#include <QScrollBar>
#include <QTemporaryDir>

#include <cstring>

#include "platform/richedit/richeditcontrol.h"
#include "platform/richedit/textformats.h"

// A line this long is never wrapped; a text this large loads in the background.
constexpr int64_t LongLineChars = int64_t(64) << 10;
constexpr int64_t LargeTextBytes = int64_t(8) << 20;

namespace {

int StreamIn(TRichEditControl& edit, const QByteArray& bytes, unsigned format = SF_TEXT) {
  qsizetype at = 0;
  EDITSTREAM es;
  es.pfnCallback = [&](uint8_t* buf, int cb, int* pcb) -> unsigned {
    const qsizetype n = std::min<qsizetype>(cb, bytes.size() - at);
    std::memcpy(buf, bytes.constData() + at, size_t(n));
    at += n;
    *pcb = int(n);
    return 0;
  };
  return edit.StreamIn(format, es);
}

QByteArray Written(TRichEditControl& edit, TTextEncoding encoding) {
  QByteArray out;
  EXPECT_TRUE(edit.WritePlainText(encoding, [&](const char* data, int64_t n) {
    out.append(data, qsizetype(n));
    return true;
  }));
  return out;
}

class TChangeCounter final : public TRichEditControl {
public:
  int Changes = 0;
  bool Finished = false;
  bool FinishedOk = false;
  std::vector<std::pair<unsigned, CHARRANGE>> Links;

protected:
  void ChangeNotify() override { ++Changes; }
  void PlainLoadFinished(bool ok, const QString&) override {
    Finished = true;
    FinishedOk = ok;
  }
  int LinkNotify(const ENLINK& link) override {
    Links.push_back({link.msg, link.chrg});
    return link.msg == WM_LBUTTONDOWN ? 1 : 0;
  }
};

// A text that goes to the buffer for its long first line, then lines with every break style.
QByteArray LongLineText() {
  return QByteArray(int(LongLineChars) + 10, 'a') + "\r\nb\nc\rd\r\n\r\ne";
}

void Key(QWidget& w, int key, Qt::KeyboardModifiers mods = Qt::NoModifier, const QString& text = QString()) {
  QKeyEvent press(QEvent::KeyPress, key, mods, text);
  QApplication::sendEvent(&w, &press);
}

void Type(QWidget& w, const QString& text) {
  for (QChar c : text) Key(w, c.toUpper().unicode(), Qt::NoModifier, QString(c));
}

}  // namespace

// Plain text of every size is one text: the same bytes read the same, whatever their size or
// line lengths.
TEST(RichEditBuffer, PlainTextOfEverySizeReadsTheSame) {
  const struct {
    const char* name;
    QByteArray bytes;
  } cases[] = {
      {"small", "a\r\nb\n"},
      {"a long line", QByteArray(int(LongLineChars), 'x') + "\n"},
      {"many short lines", QByteArray("0123456789abcd\n").repeated(int(LargeTextBytes / 15) + 1)},
  };
  for (const auto& c : cases) {
    TRichEditControl edit;
    edit.SetTextMode(TM_PLAINTEXT);
    StreamIn(edit, c.bytes);
    EXPECT_EQ(edit.TextLength64(), c.bytes.size() - (c.bytes.count("\r\n"))) << c.name;
    EXPECT_EQ(Written(edit, TTextEncoding::teUtf8), c.bytes) << c.name;
  }
}

TEST(RichEditBuffer, UnchangedTextIsWrittenByteForByteAndNewLinesTakeTheirNeighboursBreak) {
  TRichEditControl edit;
  edit.SetTextMode(TM_PLAINTEXT);
  const QByteArray bytes = LongLineText() + QByteArray("\x00z\xE2\x80\xA8y\xEF\xBB\xBF", 9);
  StreamIn(edit, bytes);
  EXPECT_EQ(edit.LastCodePage(), unsigned(CP_UTF8));
  EXPECT_FALSE(edit.GetModify());
  EXPECT_EQ(Written(edit, TTextEncoding::teUtf8), bytes);
  edit.SetTargetDevice(nullptr, -1);  // lines, not rows: a line separator starts a row when wrapped
  EXPECT_EQ(edit.GetLineCount(), 6);
  EXPECT_EQ(edit.GetLine(2), "c\r");
  // A break typed at the end of "b" (an LF line) is an LF; one typed after "c" (a CR line) a CR.
  const int64_t afterB = edit.LineIndex64(1) + 1;
  edit.SetSel64(afterB, afterB);
  edit.ReplaceSel("\n");
  const int64_t afterC = edit.LineIndex64(3) + 1;
  edit.SetSel64(afterC, afterC);
  edit.ReplaceSel("\r\n");
  QByteArray expected = bytes;
  expected.replace("\r\nb\nc\rd", "\r\nb\n\nc\r\rd");
  EXPECT_EQ(Written(edit, TTextEncoding::teUtf8), expected);
  EXPECT_TRUE(edit.GetModify());
}

TEST(RichEditBuffer, TypingDeletingAndUndoWorkAsInTheDocument) {
  TChangeCounter edit;
  edit.SetTextMode(TM_PLAINTEXT);
  edit.resize(400, 300);
  edit.show();
  StreamIn(edit, LongLineText());
  const int64_t lineB = edit.LineIndex64(1);
  edit.SetSel64(lineB, lineB);
  edit.SetEventMask(ENM_CHANGE);
  edit.Changes = 0;
  Type(edit, "xyz");
  EXPECT_EQ(edit.TextRange64(lineB, lineB + 5), "xyzb\r");
  EXPECT_EQ(edit.Changes, 3);
  EXPECT_EQ(edit.GetUndoName(), UID_TYPING);
  Key(edit, Qt::Key_Backspace);
  Key(edit, Qt::Key_Delete);
  EXPECT_EQ(edit.TextRange64(lineB, lineB + 3), "xy\r") << "Backspace took the z, Delete the b";
  EXPECT_EQ(edit.GetUndoName(), UID_DELETE);
  // One step for the typing, one for the deleting: two Undos give the text back.
  EXPECT_TRUE(edit.Undo());
  EXPECT_EQ(edit.TextRange64(lineB, lineB + 5), "xyzb\r");
  EXPECT_EQ(edit.GetRedoName(), UID_DELETE);
  Key(edit, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(edit.TextRange64(lineB, lineB + 2), "b\r");
  EXPECT_EQ(edit.SelStart64(), lineB);
  EXPECT_FALSE(edit.CanUndo());
  EXPECT_FALSE(edit.GetModify()) << "undone back to the text as it was read";
  EXPECT_TRUE(edit.Redo());
  EXPECT_EQ(edit.TextRange64(lineB, lineB + 5), "xyzb\r");
  EXPECT_TRUE(edit.GetModify());
  edit.SetModify(false);  // saved here
  EXPECT_TRUE(edit.Redo());
  EXPECT_TRUE(edit.GetModify());
  EXPECT_TRUE(edit.Undo());
  EXPECT_FALSE(edit.GetModify()) << "back to the text as saved";

  // Moving the caret ends the typing group.
  edit.SetSel64(lineB + 3, lineB + 3);
  Type(edit, "1");
  edit.SetSel64(lineB, lineB);
  Type(edit, "2");
  EXPECT_TRUE(edit.Undo());
  EXPECT_EQ(edit.TextRange64(lineB, lineB + 6), "xyz1b\r");

  // Overwrite replaces the characters of the line, never its break.
  edit.SetOverwrite(true);
  edit.SetSel64(lineB + 4, lineB + 4);
  Type(edit, "QRS");
  EXPECT_EQ(edit.TextRange64(lineB, lineB + 8), "xyz1QRS\r");
  edit.SetOverwrite(false);

  // What an input method commits is typed into the buffer.
  edit.SetSel64(lineB, lineB);
  QInputMethodEvent ime;
  ime.setCommitString(QString::fromUtf8("\xE6\x97\xA5"));
  QApplication::sendEvent(&edit, &ime);
  EXPECT_EQ(edit.TextRange64(lineB, lineB + 2), QString::fromUtf8("\xE6\x97\xA5x"));
  EXPECT_EQ(edit.GetUndoName(), UID_TYPING);
  EXPECT_TRUE(edit.Undo());
  // What it composes shows at the caret without entering the text, and its window goes there.
  QInputMethodEvent composing(QStringLiteral("ni"), {});
  QApplication::sendEvent(&edit, &composing);
  EXPECT_EQ(edit.TextRange64(lineB, lineB + 2), "xy");
  const QRect caret = edit.inputMethodQuery(Qt::ImCursorRectangle).toRect();
  EXPECT_GT(caret.x(), edit.PosFromChar(int(lineB)).x()) << "after the composed text";
  EXPECT_EQ(caret.y(), edit.PosFromChar(int(lineB)).y());
  EXPECT_EQ(edit.inputMethodQuery(Qt::ImSurroundingText).toString().left(3), "xyz");
  EXPECT_TRUE(edit.inputMethodQuery(Qt::ImEnabled).toBool());
  QInputMethodEvent done;
  done.setCommitString(QStringLiteral("N"));
  QApplication::sendEvent(&edit, &done);
  EXPECT_EQ(edit.TextRange64(lineB, lineB + 2), "Nx");
  EXPECT_TRUE(edit.Undo());

  // Read-only: nothing types.
  edit.setReadOnly(true);
  Type(edit, "no");
  EXPECT_EQ(edit.TextRange64(lineB, lineB + 8), "xyz1QRS\r");
}

TEST(RichEditBuffer, FindAndTheLimitOnTheBuffer) {
  TRichEditControl edit;
  edit.SetTextMode(TM_PLAINTEXT);
  StreamIn(edit, LongLineText() + "\nNeedle needle");
  const int64_t len = edit.TextLength64();
  EXPECT_EQ(edit.FindText64(FR_DOWN | FR_MATCHCASE, "needle", 0, -1), len - 6);
  EXPECT_EQ(edit.FindText64(FR_DOWN, "needle", 0, -1), len - 13);
  EXPECT_EQ(edit.FindText64(FR_DOWN, "d\r\re", 0, -1), int64_t(LongLineChars) + 10 + 5)
      << "a break in the needle matches any break";
  EXPECT_EQ(edit.FindText64(0, "a", len, 0), int64_t(LongLineChars) + 9);
  // The text limit cuts what does not fit.
  edit.ExLimitText(int(len + 2));
  edit.SetSel64(len, len);
  edit.ReplaceSel("12345");
  EXPECT_EQ(edit.TextLength64(), len + 2);
  EXPECT_EQ(edit.TextRange64(len, len + 2), "12");
}

TEST(RichEditBuffer, AFileLoadsInTheBackgroundAndComesBackWhole) {
  QTemporaryDir dir;
  struct Case {
    const char* name;
    QByteArray bytes;
    TTextEncoding encoding;
  };
  QByteArray body = QByteArray("line \xC3\xA9 one\r\nline two\n").repeated(int(LargeTextBytes / 24) + 1);
  const Case cases[] = {
      {"utf-8", body, TTextEncoding::teUtf8},
      {"utf-8 with a byte order mark", "\xEF\xBB\xBF" + body, TTextEncoding::teUtf8Bom},
      // One byte at the very end that is no UTF-8: read once more as Windows-1252.
      {"windows-1252", body + "\xE9", TTextEncoding::teWindows1252},
  };
  for (const Case& c : cases) {
    const QString path = dir.filePath(QString::fromLatin1(c.name));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(c.bytes);
    f.close();
    TChangeCounter edit;
    edit.SetTextMode(TM_PLAINTEXT);
    edit.resize(400, 300);
    edit.show();
    QString error;
    ASSERT_TRUE(edit.LoadPlainFile(path, nullptr, &error)) << c.name;
    EXPECT_TRUE(edit.PlainLoading()) << c.name << ": the first block shows, the rest follows";
    EXPECT_GT(edit.TextLength64(), 0) << c.name;
    if (c.encoding != TTextEncoding::teWindows1252) {
      const QString mark = c.encoding == TTextEncoding::teUtf8Bom ? QString(QChar(QChar::ByteOrderMark)) : QString();
      EXPECT_EQ(edit.GetLine(0), mark + QString::fromUtf8("line \xC3\xA9 one\r")) << c.name;
    }
    for (int i = 0; i < 10000 && !edit.Finished; ++i) QApplication::processEvents(QEventLoop::AllEvents, 10);
    ASSERT_TRUE(edit.Finished) << c.name;
    EXPECT_TRUE(edit.FinishedOk) << c.name;
    EXPECT_EQ(edit.PlainEncoding(), c.encoding) << c.name;
    EXPECT_EQ(edit.GetTextRange(0, 4), "line") << c.name << ": no byte order mark in the text";
    EXPECT_FALSE(edit.GetModify()) << c.name;
    EXPECT_FALSE(edit.CanUndo()) << c.name;
    EXPECT_EQ(Written(edit, c.encoding), c.bytes) << c.name;
  }
  // A file that does not open leaves the text as it was.
  TRichEditControl edit;
  edit.SetTextMode(TM_PLAINTEXT);
  edit.SetText("kept");
  QString error;
  EXPECT_FALSE(edit.LoadPlainFile(dir.filePath("missing"), nullptr, &error));
  EXPECT_FALSE(error.isEmpty());
  EXPECT_EQ(edit.GetText(), "kept");
}

TEST(RichEditBuffer, AnEditOrASearchDuringTheLoadWaitsForTheRest) {
  QTemporaryDir dir;
  const QString path = dir.filePath("big.txt");
  const QByteArray bytes = QByteArray("0123456789\n").repeated(int(LargeTextBytes / 11) + 2) + "end";
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(bytes);
  f.close();
  TChangeCounter edit;
  edit.SetTextMode(TM_PLAINTEXT);
  ASSERT_TRUE(edit.LoadPlainFile(path, nullptr, nullptr));
  ASSERT_TRUE(edit.PlainLoading());
  EXPECT_EQ(edit.FindText64(FR_DOWN, "end", 0, -1), bytes.size() - 3) << "the search reads the rest first";
  EXPECT_FALSE(edit.PlainLoading());
  ASSERT_TRUE(edit.LoadPlainFile(path, nullptr, nullptr));
  ASSERT_TRUE(edit.PlainLoading());
  edit.SetSel(0, 0);
  edit.ReplaceSel("x");
  EXPECT_FALSE(edit.PlainLoading());
  EXPECT_TRUE(edit.Finished);
  EXPECT_EQ(edit.TextLength64(), bytes.size() + 1);
  EXPECT_EQ(Written(edit, TTextEncoding::teUtf8), "x" + bytes);
}

TEST(RichEditBuffer, AVeryLongLinePaintsAndScrollsToItsEnd) {
  // Far past the 2^25 pixels where the document's layout places glyphs on top of each other.
  const int64_t length = int64_t(24) << 20;
  QByteArray bytes(qsizetype(length), 'm');
  bytes += "\nlast";
  TRichEditControl edit;
  edit.SetTextMode(TM_PLAINTEXT);
  edit.resize(400, 200);
  edit.show();
  StreamIn(edit, bytes);
  edit.setFocus();
  // In a large font the line is wider than the horizontal bar counts in pixels.
  for (const int pixels : {0, 150}) {
    SCOPED_TRACE(pixels);
    if (pixels > 0) {
      QFont font = edit.Document()->defaultFont();
      font.setPixelSize(pixels);
      edit.Document()->setDefaultFont(font);
      edit.resize(900, 400);
    }
    edit.SetSel64(0, 0);
    edit.SetSel64(length - 1, length - 1);
    // The caret's place is on screen, and the position there is the caret's.
    const QPoint at = edit.PosFromChar(int(length - 1));
    EXPECT_TRUE(edit.viewport()->rect().contains(at)) << at.x() << "," << at.y();
    EXPECT_EQ(edit.CharFromPos(at + QPoint(pixels / 10 + 1, 2)), int(length - 1));
    // What is painted there is text: dark pixels left of the caret.
    QImage shot(edit.viewport()->size(), QImage::Format_RGB32);
    edit.viewport()->render(&shot);
    int dark = 0;
    for (int y = 0; y < shot.height(); ++y)
      for (int x = 0; x < at.x(); ++x) dark += qGray(shot.pixel(x, y)) < 128;
    EXPECT_GT(dark, 50);
  }
  // Ctrl+End goes to the last line.
  Key(edit, Qt::Key_End, Qt::ControlModifier);
  EXPECT_EQ(edit.SelStart64(), length + 5);
  EXPECT_EQ(edit.LineFromChar64(edit.SelStart64()), 1);
}

TEST(RichEditBuffer, RangeFormattingPrintsTheBufferPageByPage) {
  TRichEditControl edit;
  edit.SetTextMode(TM_PLAINTEXT);
  QByteArray words;
  while (words.size() < LongLineChars + 100) words += "lorem ipsum dolor ";
  StreamIn(edit, words + "\nshort\n\nlast line");
  QImage page(850, 1100, QImage::Format_RGB32);
  page.fill(Qt::white);
  QPainter painter(&page);
  FORMATRANGE fr;
  fr.hdc = &painter;
  fr.rc = QRect(720, 720, 1440 * 5, 1440 * 8);  // 5 by 8 inches, an inch in
  fr.rcPage = QRect(0, 0, 1440 * 17 / 2, 1440 * 11);
  fr.chrg = {0, -1};
  const int len = edit.TextLength();
  int pages = 0;
  for (int start = 0; start < len; ++pages) {
    fr.chrg.cpMin = start;
    const int next = edit.FormatRange(&fr, pages == 0);
    ASSERT_GT(next, start) << "page " << pages;
    start = next;
  }
  EXPECT_GT(pages, 10);
  EXPECT_LT(pages, 1000);
  edit.FormatRange(nullptr, false);
  painter.end();
  int dark = 0;
  for (int y = 0; y < page.height(); y += 2)
    for (int x = 0; x < page.width(); x += 2) dark += qGray(page.pixel(x, y)) < 128;
  EXPECT_GT(dark, 1000) << "the first page was drawn";
}

TEST(RichEditBuffer, PositionsAfterATabAreWhereItIsDrawn) {
  TRichEditControl edit;
  edit.SetTextMode(TM_PLAINTEXT);
  edit.resize(600, 200);
  edit.show();
  StreamIn(edit, "a\tb\tc\n" + QByteArray(int(LongLineChars), 'q'));
  const qreal tab = edit.Document()->defaultTextOption().tabStopDistance();
  const QPoint a = edit.PosFromChar(0), b = edit.PosFromChar(2), c = edit.PosFromChar(4);
  EXPECT_NEAR(b.x() - a.x(), tab, 1.5) << "b stands at the first tab stop";
  EXPECT_NEAR(c.x() - a.x(), 2 * tab, 1.5);
  for (const int pos : {1, 2, 3, 4, 5})
    EXPECT_EQ(edit.CharFromPos(edit.PosFromChar(pos) + QPoint(1, 2)), pos) << pos;
}

TEST(RichEditBuffer, WrappedLinesTakeRowsAndTheCaretMovesByRows) {
  TRichEditControl edit;
  edit.SetTextMode(TM_PLAINTEXT);
  edit.resize(400, 300);
  edit.show();
  QByteArray words = "see http://example.com/page ";
  for (int i = 0; i < 300; ++i) words += "word" + QByteArray::number(1000 + i) + ' ';
  StreamIn(edit, words + "\nshort\n" + QByteArray(int(LongLineChars), 'q'));
  edit.setFocus();
  edit.SetTargetDevice(nullptr, 0);  // wrap to the window
  const int lh = edit.PosFromChar(int(words.size()) + 1).y() - edit.PosFromChar(0).y();
  ASSERT_GT(lh, 100) << "the first line takes many rows";
  // Every position is where the view puts it, and the position there is it.
  for (const int pos : {0, 7, 100, 501, 1500, int(words.size()) - 1, int(words.size()) + 2})
    EXPECT_EQ(edit.CharFromPos(edit.PosFromChar(pos) + QPoint(1, 2)), pos) << pos;
  // Down goes to the next row of the same line; End to the end of the row.
  edit.SetSel(0, 0);
  Key(edit, Qt::Key_Down);
  const int second = edit.ExGetSel().cpMin;
  EXPECT_GT(second, 0);
  EXPECT_LT(second, 60);
  EXPECT_GT(edit.PosFromChar(second).y(), edit.PosFromChar(0).y());
  Key(edit, Qt::Key_Home);
  const int rowStart = edit.ExGetSel().cpMin;
  EXPECT_GT(rowStart, 0);
  EXPECT_EQ(edit.PosFromChar(rowStart).y(), edit.PosFromChar(second).y());
  Key(edit, Qt::Key_End);
  const int rowEnd = edit.ExGetSel().cpMin;
  EXPECT_EQ(edit.PosFromChar(rowEnd).y(), edit.PosFromChar(second).y()) << "the end of the same row";
  EXPECT_LT(rowEnd, int(words.size()) - 1);
  // Ctrl+Down scrolls one row: the text moves up by a row while the bar stays on the line.
  const int before = edit.PosFromChar(0).y();
  Key(edit, Qt::Key_Down, Qt::ControlModifier);
  EXPECT_EQ(edit.verticalScrollBar()->value(), 0);
  EXPECT_LT(edit.PosFromChar(0).y(), before);
  // The caret deep in the line is brought into view.
  edit.SetSel(int(words.size()) - 1, int(words.size()) - 1);
  EXPECT_TRUE(edit.viewport()->rect().contains(edit.PosFromChar(int(words.size()) - 1)));
  // Drawn within the window: nothing off to the right.
  EXPECT_EQ(edit.horizontalScrollBar()->maximum(), 0);
  // Links show in wrapped rows too.
  edit.AutoUrlDetect(true);
  edit.SetSel(0, 0);
  QImage shot(edit.viewport()->size(), QImage::Format_RGB32);
  edit.viewport()->render(&shot);
  int blue = 0;
  for (int y = 0; y < shot.height(); ++y)
    for (int x = 0; x < shot.width(); ++x) {
      const QColor c = shot.pixelColor(x, y);
      blue += c.blue() > 180 && c.red() < 90 && c.green() < 90;
    }
  EXPECT_GT(blue, 20);
  edit.AutoUrlDetect(false);
  // Wrapped at a printer's width (two inches), the rows follow it, not the window.
  QImage printer(10, 10, QImage::Format_RGB32);
  const int windowRows = int(edit.LineIndex64(1));  // a position to compare rows by
  const int yWindow = edit.PosFromChar(windowRows - 1).y() - edit.PosFromChar(0).y();
  edit.SetSel(0, 0);
  edit.SetTargetDevice(&printer, 2 * 1440);
  EXPECT_GT(edit.PosFromChar(windowRows - 1).y() - edit.PosFromChar(0).y(), yWindow) << "narrower rows, more of them";
  // Without wrapping, Down goes to the next line.
  edit.SetTargetDevice(nullptr, -1);
  edit.SetSel(0, 0);
  Key(edit, Qt::Key_Down);
  EXPECT_EQ(edit.ExGetSel().cpMin, int(edit.LineIndex64(1)));
}

TEST(RichEditBuffer, ALinkInTheBufferIsReportedWhenClicked) {
  TChangeCounter edit;
  edit.SetTextMode(TM_PLAINTEXT);
  edit.resize(500, 200);
  edit.show();
  StreamIn(edit, "go to https://example.com/x now\n" + QByteArray(int(LongLineChars), 'q'));
  edit.AutoUrlDetect(true);
  edit.SetEventMask(ENM_LINK);
  EXPECT_EQ(edit.LinkAt(10).cpMin, 6);
  EXPECT_EQ(edit.LinkAt(10).cpMax, 27);
  EXPECT_EQ(edit.LinkAt(2).cpMin, -1);
  const QPoint at = edit.PosFromChar(10) + QPoint(2, 3);
  QMouseEvent press(QEvent::MouseButtonPress, QPointF(at), edit.viewport()->mapToGlobal(QPointF(at)), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(edit.viewport(), &press);
  ASSERT_EQ(edit.Links.size(), 1u);
  EXPECT_EQ(edit.Links[0].first, unsigned(WM_LBUTTONDOWN));
  EXPECT_EQ(edit.Links[0].second.cpMin, 6);
  EXPECT_EQ(edit.SelStart64(), 0) << "a link taken is no click into the text";
  // Without detection there is no link.
  edit.AutoUrlDetect(false);
  EXPECT_EQ(edit.LinkAt(10).cpMin, -1);
}

TEST(RichEditBuffer, TextDroppedOnTheBufferGoesInWhereItIsDropped) {
  // Drops come to the view as the window system delivers them, to its viewport's event handler.
  struct TDropTarget : TRichEditControl {
    using TRichEditControl::viewportEvent;
  } edit;
  edit.SetTextMode(TM_PLAINTEXT);
  edit.resize(500, 200);
  edit.show();
  StreamIn(edit, "first line\nsecond\n" + QByteArray(int(LongLineChars), 'q'));
  const QPoint at = edit.PosFromChar(5) + QPoint(1, 3);
  auto drop = [&](QMimeData& data) {
    QDragEnterEvent enter(at, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    enter.ignore();
    edit.viewportEvent(&enter);
    if (!enter.isAccepted()) return false;
    QDropEvent event(QPointF(at), Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    event.ignore();
    edit.viewportEvent(&event);
    return event.isAccepted();
  };
  QMimeData text;
  text.setText("DROPPED ");
  EXPECT_TRUE(drop(text));
  EXPECT_EQ(edit.GetTextRange(0, 19), "firstDROPPED  line\r");
  EXPECT_EQ(edit.GetUndoName(), UID_DRAGDROP);
  // A file is the window's to open; a read-only text takes nothing.
  QMimeData file;
  file.setUrls({QUrl::fromLocalFile("/tmp/x.txt")});
  EXPECT_FALSE(drop(file));
  edit.setReadOnly(true);
  EXPECT_FALSE(drop(text));
  EXPECT_EQ(edit.GetTextRange(0, 19), "firstDROPPED  line\r");
}

// The same keys give the same result on a short text and on a 10 MB one with the same first
// lines: word moves and deletes over apostrophes, hyphens and digits, whole-word Replace All,
// Down and Up through wrapped rows, and the names of the undo steps.
TEST(RichEditBuffer, TheSameKeysDoTheSameAtEverySize) {
  const QByteArray head = "the cat's well-known 42nd trick\n"
                          "cat cats cat's catalogue cat\n" +
                          QByteArray("a row of words that wraps in a narrow window ").repeated(6) + "\n";
  const QByteArray small = head + QByteArray("short line\n").repeated(97);
  const QByteArray large = head + QByteArray("filler line of text\n").repeated(int(10'000'000 / 20));
  struct TSeen {
    std::vector<int64_t> moves;
    QString afterDeletes;
    std::vector<int> undoNames;
    int64_t replaced = 0;
    QString replacedLine;
    std::vector<int64_t> rows;
  };
  auto run = [&](const QByteArray& bytes) {
    TSeen seen;
    TRichEditControl edit;
    edit.SetTextMode(TM_PLAINTEXT);
    edit.resize(300, 300);
    edit.show();
    StreamIn(edit, bytes);
    edit.setFocus();
    edit.SetTargetDevice(nullptr, 0);
    // Word moves along the first line, selecting and not.
    edit.SetSel(0, 0);
    for (int i = 0; i < 6; ++i) {
      Key(edit, Qt::Key_Right, Qt::ControlModifier);
      seen.moves.push_back(edit.SelStart64());
    }
    for (int i = 0; i < 3; ++i) {
      Key(edit, Qt::Key_Left, Qt::ControlModifier | Qt::ShiftModifier);
      seen.moves.push_back(edit.SelStart64());
    }
    // Word deletes, then typing: three named steps.
    edit.SetSel(4, 4);
    Key(edit, Qt::Key_Delete, Qt::ControlModifier);
    Key(edit, Qt::Key_Delete, Qt::ControlModifier);
    edit.SetSel(20, 20);
    Key(edit, Qt::Key_Backspace, Qt::ControlModifier);
    Type(edit, "xy");
    seen.afterDeletes = edit.GetTextRange(0, int(edit.LineIndex64(1)));
    for (int i = 0; i < 3 && edit.CanUndo(); ++i) {
      seen.undoNames.push_back(edit.GetUndoName());
      edit.Undo();
    }
    // Whole words: "cat" alone, never in "cat's", "cats" or "catalogue".
    int64_t to = edit.TextLength64() < 1000 ? edit.TextLength64() : int64_t(head.size()), caret = 0;
    seen.replaced = edit.ReplaceAll("cat", "dog", FR_WHOLEWORD, 0, to, caret);
    seen.replacedLine = edit.GetTextRange(int(head.indexOf('\n')) + 1, int(head.indexOf('\n', head.indexOf('\n') + 1)));
    // Down and Up through the rows of the wrapping third line.
    edit.SetSel(int(head.indexOf("a row")), int(head.indexOf("a row")));
    for (const int key : {Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Up}) {
      Key(edit, key);
      seen.rows.push_back(edit.SelStart64());
      seen.rows.push_back(edit.ExLineFromChar(-1));
    }
    return seen;
  };
  const TSeen a = run(small), b = run(large);
  EXPECT_EQ(a.moves, b.moves);
  EXPECT_EQ(a.moves[1], 10) << "an apostrophe joins the word: the move passes \"cat's \"";
  EXPECT_EQ(a.afterDeletes, b.afterDeletes);
  EXPECT_EQ(a.undoNames, b.undoNames);
  EXPECT_EQ(a.undoNames, (std::vector<int>{UID_TYPING, UID_DELETE, UID_DELETE}));
  EXPECT_EQ(a.replaced, 2);
  EXPECT_EQ(b.replaced, 2);
  EXPECT_EQ(a.replacedLine, "dog cats cat's catalogue dog");
  EXPECT_EQ(b.replacedLine, a.replacedLine);
  EXPECT_EQ(a.rows, b.rows);
}

// Wrapping a large plain text to the printer settles: the view alone wraps its rows, and nothing
// resizes the window again and again (the window froze once, wrapping without end).
TEST(RichEditBuffer, WrapToThePrinterOnALargeTextSettles) {
  TRichEditControl edit;
  edit.SetTextMode(TM_PLAINTEXT);
  edit.resize(400, 300);
  edit.show();
  StreamIn(edit, QByteArray("a line of plain text that is long enough to wrap at two inches wide\n")
                     .repeated(int(LargeTextBytes / 60)));
  struct TResizes final : QObject {
    int Count = 0;
    bool eventFilter(QObject*, QEvent* e) override {
      Count += e->type() == QEvent::Resize;
      return false;
    }
  } resizes;
  edit.viewport()->installEventFilter(&resizes);
  QImage printer(10, 10, QImage::Format_RGB32);
  edit.SetTargetDevice(&printer, 2 * 1440);
  for (int i = 0; i < 20; ++i) QApplication::processEvents(QEventLoop::AllEvents, 20);
  EXPECT_LT(resizes.Count, 5);
  EXPECT_GT(edit.PosFromChar(60).y(), edit.PosFromChar(0).y()) << "the first line takes two rows";
}

// A tab that ends its text a fraction short of a stop (stops are measured in whole pixels) is
// no sliver: it goes on to the next stop, on screen and so on paper.
TEST(RichEditBuffer, ATabJustShortOfAStopGoesToTheNext) {
  TRichEditControl edit;
  edit.SetTextMode(TM_PLAINTEXT);
  edit.resize(500, 200);
  edit.show();
  edit.SetText("col1\tcol2\nab\tcd");
  const QFontMetricsF metrics(edit.Document()->defaultFont());
  const qreal stop = metrics.horizontalAdvance(QStringLiteral("col1")) + 0.25;
  PARAFORMAT2 pf;
  pf.dwMask = PFM_TABSTOPS;
  pf.cTabCount = 32;
  for (int i = 0; i < 32; ++i) pf.rgxTabs[i] = int(std::lround((i + 1) * stop * 1440 / LayoutDpi()));
  edit.SetParaFormat(pf);
  const qreal tab = edit.PosFromChar(5).x() - edit.PosFromChar(4).x();
  EXPECT_GT(tab, stop / 2) << "the tab after \"col1\" reaches the second stop";
  EXPECT_NEAR(edit.PosFromChar(5).x() - edit.PosFromChar(0).x(), 2 * stop, 1.5);
  // A tab with room before its stop goes to it.
  EXPECT_NEAR(edit.PosFromChar(int(edit.LineIndex64(1)) + 3).x() - edit.PosFromChar(int(edit.LineIndex64(1))).x(), stop, 1.5);
}

// Wrapped, the vertical bar spans what the rows need: none for a text that fits, and at its end
// the last row stands in the window.
TEST(RichEditBuffer, TheBarOfAWrappedTextEndsAtItsLastRow) {
  TRichEditControl edit;
  edit.SetTextMode(TM_PLAINTEXT);
  edit.resize(300, 200);
  edit.show();
  edit.SetTargetDevice(nullptr, 0);
  edit.SetText("one\ntwo words that wrap in a window this narrow, and on\nthree");
  EXPECT_EQ(edit.verticalScrollBar()->maximum(), 0);
  QString many;
  for (int i = 0; i < 60; ++i) many += QStringLiteral("line %1 with words enough to take two rows here\n").arg(i);
  edit.SetText(many + "last");
  ASSERT_GT(edit.verticalScrollBar()->maximum(), 0);
  edit.verticalScrollBar()->setValue(edit.verticalScrollBar()->maximum());
  const int end = edit.GetTextLengthEx();
  EXPECT_LT(edit.PosFromChar(end).y(), edit.viewport()->height());
  EXPECT_GE(edit.PosFromChar(end).y(), edit.viewport()->height() / 2) << "the end, not far above it";
}
