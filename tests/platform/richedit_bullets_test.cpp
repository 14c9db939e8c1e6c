// SPDX-License-Identifier: GPL-3.0-or-later
// Bullets are shown as the document places them: at the hanging indent, with the room of the tab
// after the bullet up to the text, on screen, after a round trip and for bullets set by format.
#include <gtest/gtest.h>

#include <QImage>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextList>

#include <cstring>
#include <iostream>

#include "platform/richedit/richeditcontrol.h"
#include "platform/richedit/textformats.h"
#include "support/temp_files.h"

namespace {

void LoadRtf(TRichEditControl& c, const QByteArray& rtf) {
  qsizetype offset = 0;
  EDITSTREAM es;
  es.pfnCallback = [&](uint8_t* buf, int cb, int* pcb) -> unsigned {
    const int n = int(std::min<qsizetype>(cb, rtf.size() - offset));
    std::memcpy(buf, rtf.constData() + offset, size_t(n));
    offset += n;
    *pcb = n;
    return 0;
  };
  c.StreamIn(SF_RTF, es);
  ASSERT_EQ(es.dwError, 0u);
}

QByteArray SaveRtf(const TRichEditControl& c) {
  QByteArray out;
  EDITSTREAM es;
  es.pfnCallback = [&](uint8_t* buf, int cb, int* pcb) -> unsigned {
    out.append(reinterpret_cast<const char*>(buf), cb);
    *pcb = cb;
    return 0;
  };
  c.StreamOut(SF_RTF, es);
  return out;
}

// The first paragraph of a list.
QTextBlock FirstItem(TRichEditControl& c) {
  for (QTextBlock b = c.document()->begin(); b.isValid(); b = b.next())
    if (b.textList()) return b;
  return c.document()->begin();
}

// The runs of columns with ink in the rows of the first item's first line, left to right.
std::vector<std::pair<int, int>> InkRuns(TRichEditControl& c) {
  const QTextBlock block = FirstItem(c);
  const QTextLine line = block.layout()->lineAt(0);
  const int top = int(block.layout()->position().y() + line.y()) + 1;
  const int bottom = int(top + line.height()) - 2;
  const QImage image = c.viewport()->grab().toImage();
  std::vector<std::pair<int, int>> runs;
  for (int x = 0; x < image.width(); ++x) {
    bool ink = false;
    for (int y = top; y <= bottom && !ink; ++y) ink = qGray(image.pixel(x, y)) < 160;
    if (!ink) continue;
    if (!runs.empty() && runs.back().second >= x - 2) runs.back().second = x;
    else runs.push_back({x, x});
  }
  return runs;
}

// Where the first item's text starts, in the viewport.
int TextLeft(TRichEditControl& c) {
  const QTextBlock block = FirstItem(c);
  return int(block.layout()->position().x() + block.layout()->lineAt(0).naturalTextRect().left());
}

}  // namespace

TEST(RichEditBullets, BulletStandsAtTheHangingIndentWithTheTabBeforeTheText) {
  struct Case { const char* what; QByteArray rtf; int hangingTwips; };
  const Case cases[] = {
      {"list table", ReadFileBytes(QStringLiteral(QOR_CORPUS_DIR "/rtf/bullet_list.rtf")), 360},
      {"paragraph numbering", "{\\rtf1\\pard{\\pntext\\'b7\\tab}{\\*\\pn\\pnlvlblt{\\pntxtb\\'b7}}\\fi-720\\li1440 "
                              "First item\\par}", 720},
  };
  for (const Case& c : cases) {
    if (c.rtf.isEmpty()) {  // the shared sample corpus is not beside this checkout
      std::cout << "[ SKIPPED  ] " << c.what << ": no sample corpus at " QOR_CORPUS_DIR "\n";
      continue;
    }
    TRichEditControl edit;
    edit.resize(500, 200);
    edit.show();
    LoadRtf(edit, c.rtf);
    ASSERT_TRUE(FirstItem(edit).textList()) << c.what;
    const int text = TextLeft(edit);
    const int bullet = text - int(TwipsToLayout(c.hangingTwips));
    const auto runs = InkRuns(edit);
    ASSERT_GE(runs.size(), 2u) << c.what;
    EXPECT_NEAR(runs[0].first, bullet, 2) << c.what << ": the bullet at the hanging indent";
    EXPECT_LT(runs[0].second, bullet + 10) << c.what;
    EXPECT_GE(runs[1].first, text - 1) << c.what << ": nothing between the bullet and the text";

    // Written back with its own hanging indent, and read again the same.
    const QByteArray saved = SaveRtf(edit);
    EXPECT_TRUE(saved.contains("\\fi-" + QByteArray::number(c.hangingTwips))) << saved.constData();
    TRichEditControl again;
    again.resize(500, 200);
    again.show();
    LoadRtf(again, saved);
    EXPECT_NEAR(InkRuns(again)[0].first, TextLeft(again) - int(TwipsToLayout(c.hangingTwips)), 2) << c.what;
  }
}

TEST(RichEditBullets, BulletsSetByFormatAreDrawnAndTakenOffAgain) {
  TRichEditControl edit;
  edit.resize(500, 200);
  edit.show();
  edit.SetText(QStringLiteral("Item"));
  edit.SetSel(0, 0);
  PARAFORMAT2 pf;
  pf.dwMask = PFM_NUMBERING | PFM_STARTINDENT | PFM_OFFSET;
  pf.wNumbering = PFN_BULLET;
  pf.dxStartIndent = 1440;
  pf.dxOffset = 360;
  ASSERT_TRUE(edit.SetParaFormat(pf));
  const QTextBlock block = edit.document()->begin();
  ASSERT_TRUE(block.textList());
  EXPECT_TRUE(DrawsOwnBullet(block));
  const auto runs = InkRuns(edit);
  ASSERT_GE(runs.size(), 2u);
  EXPECT_LT(runs[0].second, TextLeft(edit) - 8) << "room between the bullet and the text";

  pf.dwMask = PFM_NUMBERING;
  pf.wNumbering = 0;
  ASSERT_TRUE(edit.SetParaFormat(pf));
  EXPECT_FALSE(edit.document()->begin().textList());
  EXPECT_FALSE(edit.document()->begin().blockFormat().hasProperty(QTextFormat::ListStyle));
  pf.dwMask = PFM_NUMBERING;
  pf.wNumbering = PFN_ARABIC;
  ASSERT_TRUE(edit.SetParaFormat(pf));
  EXPECT_FALSE(DrawsOwnBullet(edit.document()->begin())) << "numbers are Qt's to draw";
}

// Bullets as the formatting commands give them (the left indent raised to 10 points, then the
// numbering) and then indented to the next stop: the text stands at the left indent with the
// bullet in the hanging indent before it, the file says so, and the reopened paragraph stands
// where it stood.
TEST(RichEditBullets, ScreenFileAndReopenedParagraphAgree) {
  const struct {
    const char* What;
    bool Indent;
    int TextTwips, BulletTwips;
    const char* Saved;
  } cases[] = {
      {"bullet", false, 200, 0, "\\li200\\fi-200"},
      {"bullet, then indent", true, 920, 720, "\\li920\\fi-200"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.What);
    TRichEditControl edit;
    edit.resize(500, 200);
    edit.show();
    edit.SetText(QStringLiteral("Item text"));
    edit.SetSel(0, 0);
    PARAFORMAT2 pf;
    pf.dwMask = PFM_OFFSET;
    pf.dxOffset = 200;
    ASSERT_TRUE(edit.SetParaFormat(pf));
    pf.dwMask = PFM_NUMBERING;
    pf.wNumbering = PFN_BULLET;
    ASSERT_TRUE(edit.SetParaFormat(pf));
    if (c.Indent) {
      pf.dwMask = PFM_STARTINDENT;
      pf.dxStartIndent = 720;
      ASSERT_TRUE(edit.SetParaFormat(pf));
    }
    PARAFORMAT2 read;
    edit.GetParaFormat(read);
    EXPECT_EQ(read.dxStartIndent, c.BulletTwips) << "the bullet stands at the start indent";
    EXPECT_EQ(read.dxOffset, c.TextTwips - c.BulletTwips);

    const int margin = TextLeft(edit) - int(FirstItem(edit).layout()->position().x());
    const int origin = TextLeft(edit) - int(std::lround(TwipsToLayout(c.TextTwips)));
    EXPECT_NEAR(margin, TwipsToLayout(c.TextTwips), 1) << "the first line's text at the left indent";
    const auto runs = InkRuns(edit);
    ASSERT_GE(runs.size(), 2u);
    EXPECT_NEAR(runs[0].first, origin + TwipsToLayout(c.BulletTwips), 2) << "the bullet in the hanging indent";
    EXPECT_LT(runs[0].second, TextLeft(edit) - 4) << "room between the bullet and the text";

    const QByteArray saved = SaveRtf(edit);
    EXPECT_TRUE(saved.contains(c.Saved)) << saved.constData();
    TRichEditControl again;
    again.resize(500, 200);
    again.show();
    LoadRtf(again, saved);
    EXPECT_EQ(TextLeft(again), TextLeft(edit));
    EXPECT_EQ(InkRuns(again)[0], runs[0]);
  }
}

// Paragraphs alike get bullets alike, whatever format their paragraph marks carry: the same
// size, centred the same way above the baseline of their text.
TEST(RichEditBullets, LikeParagraphsHaveLikeBulletsOnTheirBaseline) {
  TRichEditControl edit;
  edit.resize(500, 200);
  edit.show();
  LoadRtf(edit, "{\\rtf1{\\fonttbl{\\f0 Liberation Serif;}}\\f0\\pard{\\pntext\\'b7\\tab}{\\*\\pn\\pnlvlblt"
                "{\\pntxtb\\'b7}}\\fi-360\\li720\\fs24 one\\fs8\\par{\\pntext\\'b7\\tab}\\fs24 two\\fs40\\par"
                "{\\pntext\\'b7\\tab}\\fs24 three\\par}");
  const QImage image = edit.viewport()->grab().toImage();
  // Each bullet's ink box, and its centre's height above the baseline of its line.
  std::vector<QRect> boxes;
  std::vector<qreal> lifts;
  for (QTextBlock b = edit.document()->begin(); b.isValid(); b = b.next()) {
    if (!DrawsOwnBullet(b)) continue;
    const QTextLine line = b.layout()->lineAt(0);
    const QPointF at = b.layout()->position();
    const int textLeft = int(at.x() + line.naturalTextRect().left());
    QRect box;
    for (int y = int(at.y() + line.y()); y < int(at.y() + line.y() + line.height()); ++y)
      for (int x = 0; x < textLeft - 2; ++x)
        if (qGray(image.pixel(x, y)) < 160) box |= QRect(x, y, 1, 1);
    ASSERT_FALSE(box.isNull()) << b.text().toStdString();
    boxes.push_back(box);
    lifts.push_back(at.y() + line.y() + line.ascent() - (box.top() + box.bottom()) / 2.0);
  }
  ASSERT_EQ(boxes.size(), 3u);
  for (size_t i = 1; i < boxes.size(); ++i) {
    EXPECT_EQ(boxes[i].size(), boxes[0].size()) << i;
    EXPECT_NEAR(lifts[i], lifts[0], 1) << i;
  }
  EXPECT_GT(lifts[0], 0) << "above the baseline";
}
