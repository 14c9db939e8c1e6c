// Formatting as a user does it: the real qor on a virtual X display, driven by real key presses,
// then the saved file read back.
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>

#include <memory>

#include "qor_run.h"
#include "richedit/ruxrichedit.h"

namespace {

// A private X server for the test; Xvfb picks a free display itself.
class TVirtualDisplay {
public:
  TVirtualDisplay() {
    const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    if (xvfb.isEmpty()) return;
    FServer.start(xvfb, {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                         QStringLiteral("0"), QStringLiteral("1280x900x24"), QStringLiteral("-nolisten"),
                         QStringLiteral("tcp")});
    if (!FServer.waitForStarted(10000)) return;
    QByteArray number;
    while (!number.contains('\n') && FServer.waitForReadyRead(20000)) number += FServer.readAllStandardOutput();
    if (number.trimmed().isEmpty()) return;
    FName = QStringLiteral(":") + QString::fromLatin1(number.trimmed());
  }
  ~TVirtualDisplay() {
    if (FServer.state() == QProcess::NotRunning) return;
    FServer.terminate();
    if (!FServer.waitForFinished(5000)) FServer.kill(), FServer.waitForFinished(2000);
  }
  QString Name() const { return FName; }  // empty when no server runs

  // Runs xdotool on this display; its standard output.
  QString Xdo(const QStringList& arguments) const {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), FName);
    p.setProcessEnvironment(env);
    p.start(QStringLiteral("xdotool"), arguments);
    p.waitForFinished(30000);
    return QString::fromLocal8Bit(p.readAllStandardOutput()).trimmed();
  }
  void Keys(const QStringList& keys) const { Xdo(QStringList{QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("60")} + keys); }
  void Type(const QString& text) const { Xdo({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("40"), text}); }

private:
  QProcess FServer;
  QString FName;
};

QString RtfOf(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll()) : QString();
}

}  // namespace

TEST(FormatAsAUser, TypeFormatSaveAndReopen) {
  if (QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty() ||
      QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
    GTEST_SKIP() << "Xvfb or xdotool is not installed (Debian packages xvfb, xdotool): the run on a "
                    "virtual display is skipped";
  TVirtualDisplay display;
  ASSERT_FALSE(display.Name().isEmpty()) << "Xvfb did not start";
  TQorRun run;
  run.Env().insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
  run.Env().insert(QStringLiteral("DISPLAY"), display.Name());
  // The X platform's session bus connection keeps a buffer until exit: not the program's leak.
  const QString suppressions = run.Dir() + QStringLiteral("/lsan.supp");
  {
    QFile f(suppressions);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("leak:libdbus-1.so\n");
  }
  run.Env().insert(QStringLiteral("LSAN_OPTIONS"), QStringLiteral("suppressions=") + suppressions);
  const QString path = run.Dir() + QStringLiteral("/letter.rtf");
  {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("{\\rtf1 }");
  }
  ASSERT_TRUE(run.StartFirst({path}));
  const QString window =
      display.Xdo({QStringLiteral("search"), QStringLiteral("--sync"), QStringLiteral("--onlyvisible"),
                   QStringLiteral("--name"), QStringLiteral("Qor3 - letter.rtf")})
          .section(QLatin1Char('\n'), 0, 0);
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
  EXPECT_FALSE(display.Xdo({QStringLiteral("search"), QStringLiteral("--sync"), QStringLiteral("--onlyvisible"),
                            QStringLiteral("--name"), QStringLiteral("Qor3 - letter.rtf")})
                   .isEmpty());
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
