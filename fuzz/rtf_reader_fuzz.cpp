// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target for the RTF reader: any bytes must load without a crash, a hang or unbounded
// memory, and what was loaded must survive a write and a second read with the same text.
#include "platform/richedit/rtf/rtfreader.h"
#include "platform/richedit/rtf/rtfwriter.h"

#include <QGuiApplication>
#include <QTextBlock>
#include <QTextDocument>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

QString BlockText(const QTextDocument& doc) {
  QString text;
  for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) text += b.text() + u'\n';
  // Objects stand for pictures; a replacement character typed as text has no picture to write.
  text.remove(QChar::ObjectReplacementCharacter);
  return text;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  static int argc = 1;
  static char name[] = "rtf_reader_fuzz";
  static char* argv[] = {name, nullptr};
  new QGuiApplication(argc, argv);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  QByteArray rtf(reinterpret_cast<const char*>(data), qsizetype(size));
  // Inputs that do not look like RTF are refused at once; give them the header so that the
  // fuzzer spends its time inside the parser.
  if (!rtf.startsWith("{\\rtf")) rtf.prepend("{\\rtf1 ");
  QTextDocument doc;
  QTextCursor cursor(&doc);
  if (!ReadRtf(rtf, cursor)) std::abort();
  const QByteArray written = WriteRtf(doc);
  QTextDocument again;
  QTextCursor cursor2(&again);
  if (!ReadRtf(written, cursor2)) std::abort();
  if (BlockText(doc) != BlockText(again)) {
    std::fprintf(stderr, "round trip changed the text\n");
    if (std::getenv("QOR_FUZZ_VERBOSE"))
      std::fprintf(stderr, "first:  %s\nsecond: %s\nwritten: %s\n", qPrintable(BlockText(doc)),
                   qPrintable(BlockText(again)), written.constData());
    std::abort();
  }
  return 0;
}
