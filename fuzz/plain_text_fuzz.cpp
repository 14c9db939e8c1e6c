// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target for plain text: any bytes loaded into the editor as a plain-text file and
// saved without an edit must come back byte for byte, held in the editor's document and, with a
// line too long for the document after them, in its own buffer; and the buffer itself, with
// blocks of a few characters, gives back the bytes it read in every encoding that reads them
// without loss. In the fuzz configuration it links
// against qor_richedit like rtf_reader_fuzz against qor_platform; run it with
//   ASAN_OPTIONS=detect_leaks=0 plain_text_fuzz -detect_leaks=0 -max_total_time=1800 WORK_DIR
// (Qt's font set-up leaks by design, so leak checks only report that).
#include "platform/richedit/textbuffer.h"
#include "richedit/ruxrichedit.h"
#include "richedit/ruxricheditstrings.h"

#include <QApplication>
#include <QBuffer>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

// A line this long is never wrapped; a text this large loads in the background.
constexpr int64_t LongLineChars = int64_t(64) << 10;
constexpr int64_t LargeTextBytes = int64_t(8) << 20;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  static int argc = 1;
  static char name[] = "plain_text_fuzz";
  static char* argv[] = {name, nullptr};
  new QApplication(argc, argv);
  return 0;
}

namespace {

void RoundTrip(QByteArray input) {
  TRuxRichEdit edit;
  edit.SetPlainText(true);
  edit.SetUseDefaultFileFont(false);
  TRuxRichEditStrings lines(edit);
  QBuffer in(&input);
  in.open(QIODevice::ReadOnly);
  lines.LoadFromStream(in);
  QByteArray output;
  QBuffer out(&output);
  out.open(QIODevice::WriteOnly);
  lines.SaveToStream(out);
  if (output != input) {
    std::fprintf(stderr, "saved %lld bytes differ from the %lld read\n", static_cast<long long>(output.size()),
                 static_cast<long long>(input.size()));
    if (std::getenv("QOR_FUZZ_VERBOSE"))
      std::fprintf(stderr, "read:  %s\nsaved: %s\n", input.toHex(' ').constData(), output.toHex(' ').constData());
    std::abort();
  }
}

// Blocks of eight characters, the input arriving in pieces of five bytes.
void BufferRoundTrip(const QByteArray& input, TTextEncoding encoding) {
  TTextBuffer buffer(3);
  buffer.BeginLoad(encoding, input.size());
  for (qsizetype i = 0; i < input.size(); i += 5)
    buffer.AppendBytes(input.constData() + i, std::min<qsizetype>(5, input.size() - i));
  const bool clean = buffer.EndLoad();
  if (encoding == TTextEncoding::teUtf8 && !clean) return;
  QByteArray output;
  buffer.Write(encoding, [&](const char* p, int64_t n) {
    output.append(p, qsizetype(n));
    return true;
  });
  if (output != input) {
    std::fprintf(stderr, "the buffer saved %lld bytes in %s that differ from the %lld read\n",
                 static_cast<long long>(output.size()), qPrintable(TextEncodingName(encoding)),
                 static_cast<long long>(input.size()));
    std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QByteArray input(reinterpret_cast<const char*>(data), qsizetype(size));
  RoundTrip(input);
  for (const TTextEncoding encoding : {TTextEncoding::teUtf8, TTextEncoding::teWindows1252, TTextEncoding::teUtf16Le})
    BufferRoundTrip(input, encoding);
  static const QByteArray longLine = "\n" + QByteArray(int(LongLineChars), 'q');
  RoundTrip(input + longLine);
  return 0;
}
