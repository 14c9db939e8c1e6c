// SPDX-License-Identifier: GPL-3.0-or-later
// Formatting as a user does it: the real qor on a virtual X display, driven by real key presses,
// then the saved file read back.
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>

#include <memory>

#include "qor_run.h"
#include "virtual_display.h"
#include "richedit/ruxrichedit.h"

namespace {

QString RtfOf(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll()) : QString();
}

}  // namespace

using FormatAsAUser = OnVirtualDisplay;

TEST_F(FormatAsAUser, TypeFormatSaveAndReopen) {
  const QString path = Run.Dir() + QStringLiteral("/letter.rtf");
  {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("{\\rtf1 }");
  }
  ASSERT_TRUE(Run.StartFirst({path}));
  const QString window = WaitForWindow(Display, QStringLiteral("Qor3 - letter.rtf"));
  ASSERT_FALSE(window.isEmpty());
  Display.Xdo({QStringLiteral("windowfocus"), QStringLiteral("--sync"), window});

  // A bold title, the typing format then switched off; a centred line; a bullet with one word
  // in italics.
  Display.Type(QStringLiteral("Bold title"));
  Display.Keys({QStringLiteral("shift+Home"), QStringLiteral("ctrl+b"), QStringLiteral("End"), QStringLiteral("Return"),
                QStringLiteral("ctrl+b")});
  Display.Type(QStringLiteral("centred"));
  Display.Keys({QStringLiteral("ctrl+alt+c"), QStringLiteral("Return"), QStringLiteral("ctrl+alt+l")});
  Display.Type(QStringLiteral("a bullet end"));
  Display.Keys({QStringLiteral("ctrl+alt+b"), QStringLiteral("shift+ctrl+Left"), QStringLiteral("ctrl+i"),
                QStringLiteral("ctrl+s")});
  ASSERT_TRUE(TQorRun::WaitUntil([&] { return RtfOf(path).contains(QStringLiteral("end")); }))
      << "the document was not saved";
  Run.StopFirst();

  // Reopened, the editor shows the document again; the file holds every format.
  ASSERT_TRUE(Run.StartFirst({path}));
  EXPECT_FALSE(WaitForWindow(Display, QStringLiteral("Qor3 - letter.rtf")).isEmpty());
  Run.StopFirst();

  TRuxRichEdit e;
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  e.PasteFromStream(file, false, false, false);
  ASSERT_EQ(e.GetText(QStringLiteral("\r")), QStringLiteral("Bold title\rcentred\ra bullet end"));
  TRuxTextAttributes2& a = e.SelAttributes();
  TRuxParaAttributes2& p = e.Paragraph();
  e.SetSel(0, 10);
  EXPECT_EQ(a.Bold2(), tsYes);
  EXPECT_EQ(p.Alignment(), taLeftJustify);
  e.SetSel(11, 18);
  EXPECT_EQ(a.Bold2(), tsNo);
  EXPECT_EQ(p.Alignment(), taCenter);
  EXPECT_EQ(p.Numbering(), nsNone);
  e.SetSel(19, 28);
  EXPECT_EQ(a.Italic2(), tsNo);
  EXPECT_EQ(p.Numbering(), nsBullet);
  EXPECT_EQ(p.Alignment(), taLeftJustify);
  e.SetSel(28, 31);
  EXPECT_EQ(a.Italic2(), tsYes);
}
