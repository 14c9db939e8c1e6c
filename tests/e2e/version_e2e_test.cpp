// SPDX-License-Identifier: GPL-3.0-or-later
// The built qor executable carries its version block, with the version the build was made as, and
// says so on its command line.
#include <gtest/gtest.h>

#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>

#include "platform/exeversion.h"
#include "qor_run.h"

namespace {

// Reads the binary's version fields through an object and again through a static lookup, comparing
// them with fixed values except where any non-empty text will do.
TEST(Version, QorCarriesItsVersionBlock) {
  const TExeVersion50 v(QStringLiteral(QOR_BINARY_DIR "/qor"));
  EXPECT_EQ(v.GetCompanyName(), QStringLiteral("Marrowick"));
  EXPECT_EQ(v.GetProductName(), QStringLiteral("Qor"));
  EXPECT_EQ(v.GetProductVersion(), QStringLiteral("3.0"));
  EXPECT_TRUE(QRegularExpression(QStringLiteral("^3\\.0\\.0\\.\\d+$")).match(v.GetFileVersion()).hasMatch())
      << v.GetFileVersion().toStdString();
  EXPECT_FALSE(v.GetLegalCopyright().isEmpty());
  EXPECT_FALSE(v.GetComments().isEmpty());
  uint32_t packed = 0;
  char buffer[64];
  EXPECT_GT(TExeVersion50::GetFileVersionField(QStringLiteral(QOR_BINARY_DIR "/qor"), "FileVersion", &packed,
                                               sizeof buffer, buffer), 0);
  // The shift drops the low byte, so 0x03000007 gives 0x030000 and passes.
  EXPECT_EQ(packed >> 8, 0x030000u);
}

// --help and --version print their text on standard output and end with 0, before any slot or
// window: nothing is handed to a running copy and no slot is made when none runs.
TEST(Version, HelpAndVersionPrintWithoutWindowOrSlot) {
  TQorRun run;
  struct Case {
    QStringList arguments;
    QByteArray text;
  };
  const Case cases[] = {
      {{"--version"}, "qor 3.0.0\nQt " + QByteArray(qVersion()) + "\n"},
      {{"a.txt", "--help"}, ""},
  };
  for (const Case& c : cases) {
    QProcess p;
    p.setProcessEnvironment(run.Env());
    p.start(TQorRun::Binary(), c.arguments);
    ASSERT_TRUE(p.waitForFinished(10000)) << c.arguments.join(' ').toStdString();
    EXPECT_EQ(p.exitCode(), 0);
    const QByteArray out = p.readAllStandardOutput();
    if (!c.text.isEmpty())
      EXPECT_EQ(out, c.text);
    else
      EXPECT_TRUE(out.startsWith("Usage: qor [--help | --version] [--] [FILE...]\n")) << out.toStdString();
    EXPECT_EQ(p.readAllStandardError(), QByteArray());
  }
  EXPECT_FALSE(QFileInfo::exists(run.SocketFile())) << "no slot was made";
  ASSERT_TRUE(run.StartFirst());
  const std::size_t before = run.Records().size();
  EXPECT_EQ(run.RunSecond({"--version"}, run.Dir()), 0);
  EXPECT_EQ(run.RunSecond({"--", "x.txt"}, run.Dir()), 0);
  ASSERT_TRUE(run.WaitForRecords(before + 4));
  EXPECT_EQ(run.Records()[before + 2], (TTraceRecord{2, run.Dir() + "/x.txt"}))
      << "only the start with a file handed over";
}

}  // namespace
