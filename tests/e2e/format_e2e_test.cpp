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

TEST(FormatAsAUser, TypeFormatSaveAndReopen) {
  if (!VirtualDisplayAvailable())
    GTEST_SKIP() << "Xvfb or xdotool is not installed (Debian packages xvfb, xdotool): the run on a "
                    "virtual display is skipped";
  TVirtualDisplay display;
  ASSERT_FALSE(display.Name().isEmpty()) << "Xvfb did not start";
  TQorRun run;
  ASSERT_TRUE(RunOnDisplay(run, display));
  const QString path = run.Dir() + QStringLiteral("/letter.rtf");
  {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("{\\rtf1 }");
  }
  ASSERT_TRUE(run.StartFirst({path}));
  const QString window = WaitForWindow(display, QStringLiteral("Qor3 - letter.rtf"));
  ASSERT_FALSE(window.isEmpty());
  display.Xdo({QStringLiteral("windowfocus"), QStringLiteral("--sync"), window});

  // A bold title, the typing format then switched off; a centred line; a bullet with one word
  // in italics.
  display.Type(QStringLiteral("Bold title"));
  display.Keys({QStringLiteral("shift+Home"), QStringLiteral("ctrl+b"), QStringLiteral("End"), QStringLiteral("Return"),
                QStringLiteral("ctrl+b")});
  display.Type(QStringLiteral("centred"));
  display.Keys({QStringLiteral("ctrl+alt+c"), QStringLiteral("Return"), QStringLiteral("ctrl+alt+l")});
  display.Type(QStringLiteral("a bullet end"));
  display.Keys({QStringLiteral("ctrl+alt+b"), QStringLiteral("shift+ctrl+Left"), QStringLiteral("ctrl+i"),
                QStringLiteral("ctrl+s")});
  ASSERT_TRUE(TQorRun::WaitUntil([&] { return RtfOf(path).contains(QStringLiteral("end")); }))
      << "the document was not saved";
  run.StopFirst();

  // Reopened, the editor shows the document again; the file holds every format.
  ASSERT_TRUE(run.StartFirst({path}));
  EXPECT_FALSE(WaitForWindow(display, QStringLiteral("Qor3 - letter.rtf")).isEmpty());
  run.StopFirst();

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
