// SPDX-License-Identifier: GPL-3.0-or-later
// Mouse behaviour of the rich edit control: the selection bar, link notifications and the
// clipboard question on destruction.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QMouseEvent>

#include "platform/richedit/richeditcontrol.h"

namespace {
// Drives the control's mouse handling with hand-made Qt events and then checks the selection, the
// reported links and the clipboard. The probe subclass makes the protected handlers callable,
// records each link report and answers the clipboard question with a value the test sets. Most
// clicks go straight to the handlers in viewport coordinates, while the selection bar click is
// sent to the widget itself. Tests that aim at a character show the widget first and take the
// point from the control's own geometry.
class TProbe : public TRichEditControl {
public:
  using TRichEditControl::mouseMoveEvent;
  using TRichEditControl::mousePressEvent;
  using TRichEditControl::mouseReleaseEvent;
  std::vector<ENLINK> Links;
  int SaveAnswer = 0;
  int SaveAsked = 0;
  // The release has to happen in this body: once the base destructor runs, a virtual call no
  // longer reaches this class's SaveClipboardNotify, and SaveAnswer would have no effect.
  ~TProbe() override { ReleaseClipboard(); }
  void Press(QPoint p, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QMouseEvent e(QEvent::MouseButtonPress, p, viewport()->mapToGlobal(p), Qt::LeftButton, Qt::LeftButton, mods);
    mousePressEvent(&e);
    QMouseEvent r(QEvent::MouseButtonRelease, p, viewport()->mapToGlobal(p), Qt::LeftButton, Qt::NoButton, mods);
    mouseReleaseEvent(&r);
  }
protected:
  // Only a button press is answered with 1, which tells the control that the click is used up;
  // other messages are recorded too but get 0.
  int LinkNotify(const ENLINK& link) override {
    Links.push_back(link);
    return link.msg == WM_LBUTTONDOWN ? 1 : 0;
  }
  int SaveClipboardNotify(int, int chars) override {
    ++SaveAsked;
    EXPECT_EQ(chars, 4);
    return SaveAnswer;
  }
};
}  // namespace

TEST(RichEditMouse, SelectionBarClickSelectsTheLine) {
  TProbe c;
  c.resize(300, 200);
  c.show();
  c.SetText("first line\nsecond line\nthird");
  c.SetOptions(ECOOP_OR, ECO_SELECTIONBAR);
  // "first line" fills positions 0 to 9 and its break is 10, so 11 starts the second line. Only
  // the height of this rectangle is used.
  const QRect second = c.cursorRect([&] { QTextCursor t(c.Document()); t.setPosition(11); return t; }());
  // A click in the bar, left of the view, arrives at the widget itself.
  const QPoint inBar = c.viewport()->mapTo(&c, QPoint(-3, second.center().y()));
  QMouseEvent press(QEvent::MouseButtonPress, inBar, c.mapToGlobal(inBar), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&c, &press);
  QMouseEvent release(QEvent::MouseButtonRelease, inBar, c.mapToGlobal(inBar), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(&c, &release);
  // The second line starts at 11; its eleven characters and the break bring the end to 11 + 11 + 1
  // = 23.
  EXPECT_EQ(c.ExGetSel().cpMin, 11);
  EXPECT_EQ(c.ExGetSel().cpMax, 23);  // the line with its break
  // A click in the text places the caret.
  c.Press(QPoint(2, second.center().y()));
  EXPECT_EQ(c.ExGetSel().cpMin, c.ExGetSel().cpMax);
}

TEST(RichEditMouse, ClickOnALinkIsReportedAndConsumed) {
  for (const bool plain : {false, true}) {
    TProbe c;
    c.SetTextMode(plain ? TM_PLAINTEXT : TM_RICHTEXT);
    c.resize(400, 200);
    c.show();
    c.AutoUrlDetect(true);
    c.SetText("go to https://example.com/x today");
    c.SetEventMask(ENM_LINK);
    const QPoint r = c.PosFromChar(12) + QPoint(0, 6);
    c.SetSel(0, 0);
    c.Press(r + QPoint(3, 0));
    ASSERT_FALSE(c.Links.empty());
    EXPECT_EQ(c.Links.front().msg, unsigned(WM_LBUTTONDOWN));
    // "go to " takes six characters and the address 21, so the link covers 6 up to, but not
    // including, 27.
    EXPECT_EQ(c.Links.front().chrg.cpMin, 6);
    EXPECT_EQ(c.Links.front().chrg.cpMax, 27);
    EXPECT_EQ(c.ExGetSel().cpMin, 0);  // consumed: the caret did not move
    // Outside the link nothing is reported.
    c.Links.clear();
    c.Press(c.PosFromChar(2) + QPoint(1, 6));
    EXPECT_TRUE(c.Links.empty());
  }
}

TEST(RichEditMouse, DestroyingTheOwnerOfTheClipboardAsksWhetherToKeepIt) {
  for (const int answer : {0, 1}) {
    {
      TProbe c;
      c.SaveAnswer = answer;
      c.SetText("copy me");
      c.SetSel(0, 4);
      c.Copy();
      EXPECT_EQ(QGuiApplication::clipboard()->text(), "copy");
    }
    // The probe went out of scope above, so its destructor has already asked: 0 leaves the copied
    // text, 1 empties the clipboard.
    if (answer == 0) EXPECT_EQ(QGuiApplication::clipboard()->text(), "copy");
    else EXPECT_TRUE(QGuiApplication::clipboard()->text().isEmpty());
  }
}

TEST(RichEditMouse, AutomaticWordSelectionGrowsByWholeWords) {
  for (const bool autoWords : {true, false}) {
    TProbe c;
    c.resize(400, 200);
    c.show();
    c.SetText("alpha beta gamma delta");
    if (autoWords) c.SetOptions(ECOOP_OR, ECO_AUTOWORDSELECTION);
    auto at = [&](int pos) {
      QTextCursor t(c.Document());
      t.setPosition(pos);
      return c.cursorRect(t).center();
    };
    // "beta" covers 6 to 10 and "gamma" 11 to 16. The plain drag selects 7 to 13, "eta ga"; with
    // automatic words both ends move outwards to 6 and 16.
    const QPoint from = at(7), to = at(13);  // inside "beta", inside "gamma"
    QMouseEvent press(QEvent::MouseButtonPress, from, c.viewport()->mapToGlobal(from), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    c.mousePressEvent(&press);
    QMouseEvent move(QEvent::MouseMove, to, c.viewport()->mapToGlobal(to), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    c.mouseMoveEvent(&move);
    QMouseEvent release(QEvent::MouseButtonRelease, to, c.viewport()->mapToGlobal(to), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    c.mouseReleaseEvent(&release);
    if (autoWords) {
      EXPECT_EQ(c.GetSelText(), "beta gamma");
    } else {
      EXPECT_EQ(c.GetSelText(), "eta ga");
    }
  }
}
