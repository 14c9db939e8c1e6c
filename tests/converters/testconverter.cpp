// SPDX-License-Identifier: GPL-3.0-or-later
// A converter plug-in for tests. Its format is a file starting "TESTFMT\n" followed by text;
// import gives that text as RTF, export writes "TESTFMT\n", the class, a line feed and the RTF it
// was given. Built as QOR_TESTCONV_MINIMAL it lacks the required conversion entry points.
// QOR_TESTCONV_FAIL_INIT in the environment makes its initialisation fail. A text starting
// "SLOW\n" imports slowly: the converter reports progress every 10 ms for up to a minute, until
// the editor asks it to stop.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

#include "platform/textconverterapi.h"

#define EXPORT extern "C" __attribute__((visibility("default")))

EXPORT int32_t InitConverter32(void*, const char* module) {
  if (std::getenv("QOR_TESTCONV_FAIL_INIT")) return 0;
  return module && *module ? 1 : 0;
}

#ifndef QOR_TESTCONV_MINIMAL

namespace {

const char kMagic[] = "TESTFMT\n";

bool ReadFile(const char* name, std::string& out) {
  FILE* f = std::fopen(name, "rb");
  if (!f) return false;
  char buf[4096];
  size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) out.append(buf, n);
  std::fclose(f);
  return true;
}

}  // namespace

EXPORT void UninitConverter() {}

EXPORT FCE IsFormatCorrect32(const char* file, char* classBlock) {
  std::string data;
  if (!ReadFile(file, data)) return fceOpenInFileErr;
  if (data.compare(0, sizeof kMagic - 1, kMagic) != 0) return 0;
  std::strcpy(classBlock, "TestFormat");
  return 1;
}

EXPORT FCE ForeignToRtf32(const char* file, void*, char* buffer, const char*, const char*, PFN_RTF output) {
  std::string data;
  if (!ReadFile(file, data)) return fceOpenInFileErr;
  if (data.compare(sizeof kMagic - 1, 5, "SLOW\n") == 0)
    for (int step = 0; step < 6000; ++step) {
      if (const int32_t r = output(0, step / 60); r < 0) return FCE(r);
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
  std::string rtf = "{\\rtf1\\ansi ";
  for (char c : data.substr(sizeof kMagic - 1)) {
    if (c == '\\' || c == '{' || c == '}') rtf += '\\';
    if (c == '\n') rtf += "\\par ";
    else rtf += c;
  }
  rtf += "}";
  for (size_t at = 0; at < rtf.size(); at += QOR_CONVERTER_BUFFER_SIZE) {
    const size_t n = std::min<size_t>(QOR_CONVERTER_BUFFER_SIZE, rtf.size() - at);
    std::memcpy(buffer, rtf.data() + at, n);
    if (const int32_t r = output(int32_t(n), 0); r < 0) return FCE(r);
  }
  return fceNoErr;
}

EXPORT FCE RtfToForeign32(const char* file, void*, char* buffer, const char* cls, PFN_RTF input) {
  std::string rtf;
  for (int32_t n; (n = input(0, 0)) != 0;) {
    if (n < 0) return FCE(n);
    rtf.append(buffer, size_t(n));
  }
  FILE* f = std::fopen(file, "wb");
  if (!f) return fceOpenOutFileErr;
  const std::string out = std::string(kMagic) + cls + "\n" + rtf;
  const bool ok = std::fwrite(out.data(), 1, out.size(), f) == out.size();
  return std::fclose(f) == 0 && ok ? fceNoErr : fceWriteErr;
}

EXPORT int32_t CchFetchLpszError(int32_t code, char* text, int32_t size) {
  if (code != fceOpenInFileErr) return 0;
  std::snprintf(text, size_t(size), "Test converter cannot open the file");
  return 1;
}

#endif
