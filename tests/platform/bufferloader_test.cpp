// SPDX-License-Identifier: GPL-3.0-or-later
// Loading a file into the plain-text buffer from the event loop: the first block is readable at
// once, the rest arrives in blocks, the first bytes choose UTF-16 or UTF-32, text that is not
// UTF-8 is read again as Windows-1252, and a cancelled load leaves an editable buffer.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QStringEncoder>
#include <QTemporaryDir>

#include "platform/richedit/bufferloader.h"
#include "platform/richedit/textbuffer.h"
#include "support/temp_files.h"

namespace {

QByteArray Save(const TTextBuffer& buffer, TTextEncoding encoding) {
  QByteArray out;
  buffer.Write(encoding, [&](const char* p, int64_t n) {
    out.append(p, qsizetype(n));
    return true;
  });
  return out;
}

// Runs the event loop until the loader has finished; returns its result.
bool WaitFinished(bool& finished, bool& result) {
  while (!finished) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
  return result;
}

}  // namespace

TEST(BufferLoader, LoadsInBlocksAndChoosesTheEncoding) {
  QTemporaryDir dir;
  struct Case {
    const char* name;
    QByteArray bytes;
    TTextEncoding expected;
    bool clean = true;
  };
  QByteArray lines;
  for (int i = 0; i < 200; ++i) lines += "line " + QByteArray::number(i) + (i % 3 ? "\r\n" : "\n");
  auto wide = [&](QStringConverter::Encoding codec, int times = 1) {
    return QByteArray(QStringEncoder(codec)(QString::fromLatin1(lines.repeated(times))));
  };
  const Case cases[] = {
      {"UTF-8", lines + "caf\xC3\xA9", TTextEncoding::teUtf8},
      {"UTF-8 with a BOM", "\xEF\xBB\xBF" + lines, TTextEncoding::teUtf8Bom},
      // Valid for several blocks, then a byte that UTF-8 cannot have.
      {"Windows-1252 late in the file", lines + "caf\xE9\r\n", TTextEncoding::teWindows1252},
      {"empty", "", TTextEncoding::teUtf8},
      {"UTF-16 BE without a mark", wide(QStringConverter::Utf16BE), TTextEncoding::teUtf16Be},
      // Kept as they are, so that the file saves as it was read.
      {"UTF-16 with a surrogate alone and a cut last unit",
       "\xFF\xFE" + wide(QStringConverter::Utf16LE) + QByteArray("\x3D\xD8\x61\0\x62", 5), TTextEncoding::teUtf16LeBom,
       false},
      // A unit that is no code point, after the first bytes that chose UTF-32: read again, byte
      // for byte, as Windows-1252.
      {"UTF-32 with a unit past U+10FFFF",
       QByteArray("\xFF\xFE\0\0", 4) + wide(QStringConverter::Utf32LE, 2) + QByteArray("\0\0\x11\0", 4),
       TTextEncoding::teWindows1252},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const QString path = dir.filePath(QStringLiteral("in.txt"));
    WriteFileBytes(path, c.bytes);
    TTextBuffer buffer;
    TBufferLoader loader(buffer);
    bool finished = false, result = false;
    int blocks = 0;
    QObject::connect(&loader, &TBufferLoader::Finished, [&](bool ok) {
      finished = true;
      result = ok;
    });
    QObject::connect(&loader, &TBufferLoader::Progress, [&](int64_t, int64_t) { ++blocks; });
    ASSERT_TRUE(loader.Start(path, nullptr, 100));
    if (c.bytes.size() > 100) {
      EXPECT_TRUE(buffer.Loading());
      EXPECT_EQ(buffer.LineText(0), c.expected == TTextEncoding::teUtf8Bom ? QStringLiteral("\uFEFFline 0")
                                                                          : QStringLiteral("line 0"));
    }
    EXPECT_TRUE(WaitFinished(finished, result));
    EXPECT_FALSE(buffer.Loading());
    EXPECT_EQ(loader.Encoding(), c.expected);
    EXPECT_EQ(loader.Clean(), c.clean);
    EXPECT_GE(blocks, int(c.bytes.size() / 100));
    EXPECT_EQ(Save(buffer, loader.Encoding()), c.bytes);
  }
}

TEST(BufferLoader, MissingFileAndCancel) {
  QTemporaryDir dir;
  TTextBuffer buffer;
  buffer.SetText(u"kept");
  TBufferLoader loader(buffer);
  EXPECT_FALSE(loader.Start(dir.filePath(QStringLiteral("missing.txt"))));
  EXPECT_FALSE(loader.Error().isEmpty());
  EXPECT_EQ(buffer.Text(0, buffer.Length()), "kept");

  const QString path = dir.filePath(QStringLiteral("in.txt"));
  WriteFileBytes(path, QByteArray(10000, 'a'));
  const TTextEncoding utf8 = TTextEncoding::teUtf8;
  ASSERT_TRUE(loader.Start(path, &utf8, 1000));
  EXPECT_TRUE(loader.Running());
  loader.Cancel();
  EXPECT_FALSE(loader.Running());
  EXPECT_FALSE(buffer.Loading());
  EXPECT_EQ(buffer.Length(), 1000);
  EXPECT_TRUE(buffer.Replace(0, 0, u"x"));
}
