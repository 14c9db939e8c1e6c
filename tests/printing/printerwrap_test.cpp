// SPDX-License-Identifier: GPL-3.0-or-later
// Wrapping to the printer: the lines the editor shows are the lines the printed pages hold, for
// plain and rich text, several fonts and body widths.
#include <gtest/gtest.h>

#include <algorithm>

#include "printed_editor.h"
#include "support/fake_printer.h"

namespace {

// Twelve paragraphs that grow from 25 to 102 words. The step of 7 shares no factor with the 15
// words, so 15 in a row use each word once, and p shifts the start: paragraph 0 begins "a",
// "where", "0123456789".
QString SampleText() {
  QString text;
  const QStringList words = {"a", "wrapping", "to", "the", "printer,", "lines", "end", "where",
                             "print", "ends", "them;", "WWWWWWWW", "iiiiii", "tab\there", "0123456789"};
  for (int p = 0; p < 12; ++p) {
    for (int w = 0; w < 25 + p * 7; ++w) text += words[(w * 7 + p) % words.size()] + QLatin1Char(' ');
    // A word without a break must be cut inside: in Courier New 12 its 68 letters need 68 × 144 =
    // 9792 twips, more than the two wider margins below leave.
    if (p == 5) text += QStringLiteral("averyveryveryverylongwordwithoutanyplacetobreakitanywhereatallreally");
    text += QLatin1Char('\n');
  }
  return text;
}

// The printed lines: text runs grouped by sheet and baseline, joined left to right.
QStringList PrintedLines(const TRecordedJob& job) {
  QStringList lines;
  for (const TRecordedSheet& sheet : job.Sheets) {
    // Collected sheet by sheet, so runs at the same height on different sheets are not joined.
    std::vector<const TDrawnText*> runs;
    for (const TDrawnText& t : sheet.Texts) runs.push_back(&t);
    // The grouping below needs ascending heights: it closes a line at the first run 2 or more
    // units below the line's first run.
    std::stable_sort(runs.begin(), runs.end(), [](auto* a, auto* b) { return a->Pos.y() < b->Pos.y(); });
    for (size_t i = 0; i < runs.size();) {
      size_t j = i;
      while (j < runs.size() && runs[j]->Pos.y() - runs[i]->Pos.y() < 2) ++j;  // one baseline
      std::sort(runs.begin() + i, runs.begin() + j, [](auto* a, auto* b) { return a->Pos.x() < b->Pos.x(); });
      QString line;
      for (size_t k = i; k < j; ++k) line += runs[k]->Text;
      lines << line;
      i = j;
    }
  }
  return lines;
}

// Without tabs (a tab is a gap between printed runs) and trailing blanks.
QString Trimmed(QString s) {
  s.remove(QLatin1Char('\t'));
  while (!s.isEmpty() && (s.back().isSpace() || s.back() == QLatin1Char('\r'))) s.chop(1);
  return s;
}

}  // namespace

TEST(PrinterWrap, EveryLineOnScreenEndsWhereThePrintedLineEnds) {
  TFakePrinter printer;
  struct Font { const char* name; int points; };
  const Font fonts[] = {{"Arial", 10}, {"Courier New", 12}, {"Times New Roman", 11}};
  // On a sheet 12240 twips wide these leave 10800, 8240 and 6040 twips between the margins.
  const int margins[] = {720, 2000, 3100};
  for (bool plain : {true, false}) {
    for (const Font& font : fonts) {
      for (int margin : margins) {
        TPrintedEditor printed;
        TRuxRichEdit& editor = printed.Editor;
        TRuxRichEditAdvPrint* print = printed.Print;
        editor.SetPlainText(plain);
        TFont2 f;
        f.SetName(QString::fromUtf8(font.name));
        f.SetSize(font.points);
        editor.SetFont2(f);
        editor.SetTextValue(SampleText());
        print->SetMargins(QMargins(margin, 1440, margin, 1440));
        // The margins come first because the wrap takes its width from the page. Without a printer
        // the mode would fall back to wwtNone, which the next check catches.
        editor.SetWordWrapTo(wwtPrinter);
        ASSERT_EQ(editor.GetWordWrap(), wwtPrinter);
        EXPECT_EQ(editor.TargetLineWidth(), print->RendRect(1).Width());

        QStringList screen;
        for (int l = 0; l < editor.GetLineCount(); ++l) {
          const QString line = Trimmed(editor.GetLine(l));
          if (!line.isEmpty()) screen << line;  // the empty last paragraph prints nothing
        }
        // False means the job ran to its end; a cancelled or refused job returns true.
        ASSERT_FALSE(print->PrintToPrinter(QStringLiteral("wrap"), 1, TRuxRichEditPrint::AllPages, 1, false));
        QStringList paper;
        for (const QString& line : PrintedLines(printer.LastJob())) paper << Trimmed(line);
        const std::string where = std::string(plain ? "plain " : "rich ") + font.name + " margin " + std::to_string(margin);
        // The sample has twelve paragraphs, so twelve lines would mean that none of them wrapped.
        ASSERT_GT(screen.size(), 12) << where;  // it did wrap
        // The first line that differs, readably.
        int i = 0;
        while (i < screen.size() && i < paper.size() && screen[i] == paper[i]) ++i;
        // Both lists must end together, or a missing tail would pass. value() gives an empty
        // string outside the list, so i - 1 and i + 1 need no range checks.
        EXPECT_TRUE(i == screen.size() && i == paper.size())
            << where << ": line " << i << " of " << screen.size() << "/" << paper.size() << "\n screen: "
            << screen.value(i).toStdString() << "\n paper:  " << paper.value(i).toStdString()
            << "\n screen-1: " << screen.value(i - 1).toStdString() << "\n paper-1:  " << paper.value(i - 1).toStdString()
            << "\n screen+1: " << screen.value(i + 1).toStdString() << "\n paper+1:  " << paper.value(i + 1).toStdString();
      }
    }
  }
}
