// SPDX-License-Identifier: GPL-3.0-or-later
// The plain-text buffer: loading in blocks, the piece table with its line index, undo steps,
// writing with each line's own break, search and word breaks.
#include "platform/richedit/textbuffer.h"

#include <QStringDecoder>
#include <QStringEncoder>

#include <algorithm>
#include <climits>
#include <cstring>

#include "platform/richedit/richedit_internal.h"
#include "platform/richedit/richeditdefs.h"
#include "platform/richedit/textsearch.h"

namespace {

// Input is decoded a window at a time into scratch room that stays in the cache, then packed into
// the blocks: the room is half a MiB whatever the size of the text.
constexpr int64_t DecodeWindow = int64_t(1) << 18;

// How many characters from the start of text fit in one byte each: checked in strides the
// compiler vectorises, so that a Latin text goes fast and a wide character ends the scan soon.
int64_t NarrowPrefix(const char16_t* text, int64_t size) {
  constexpr int64_t Stride = 64;
  int64_t n = 0;
  for (; n + Stride <= size; n += Stride) {
    char16_t any = 0;
    for (int64_t i = 0; i < Stride; ++i) any |= text[n + i];
    if (any > 0xFF) break;
  }
  while (n < size && text[n] <= 0xFF) ++n;
  return n;
}

}  // namespace

TTextBuffer::TTextBuffer(int blockShift) : FBlockShift(std::clamp(blockShift, 2, 30)) { Clear(); }
TTextBuffer::~TTextBuffer() = default;

void TTextBuffer::Clear() {
  std::vector<TBlock>().swap(FBlocks);
  FOrigLen = 0;
  std::vector<char16_t>().swap(FScratch);
  FAdd.clear();
  FAdd.shrink_to_fit();
  FPieces.clear();
  FLines.Clear();
  FLines.Push(0);
  FLastChange = {0, FLength, 0};
  FLength = 0;
  ++FVersion;
  FDefaultBreak = TLineBreak::lbLf;
  FDefaultFromText = false;
  FLoading = false;
  FHeldCr = false;
  FDecoder.reset();
  FWide.reset();
  FLossless = true;
  FTail.clear();
  EmptyUndo();
  FBaseId = FNextId++;  // a text of its own
  FHintPiece = 0;
  FHintStart = 0;
}

// ---- loading ------------------------------------------------------------------------------------

char16_t* TTextBuffer::Scratch(int64_t units) {
  if (int64_t(FScratch.size()) < units) FScratch.resize(size_t(units));
  return FScratch.data();
}

void TTextBuffer::AppendOrig(const char16_t* text, int64_t size) {
  const int64_t blockChars = int64_t(1) << FBlockShift;
  while (size > 0) {
    const int64_t at = FOrigLen & (blockChars - 1);
    const int64_t take = std::min(size, blockChars - at);
    // Only a new block or one still of bytes asks how much fits in bytes.
    int64_t narrow = at == 0 || FBlocks.back().Narrow ? NarrowPrefix(text, take) : 0;
    if (at == 0) {
      // A new block takes the kind of what comes first into it.
      FBlocks.emplace_back();
      if (narrow == take)
        FBlocks.back().Narrow.reset(new unsigned char[size_t(blockChars)]);
      else
        FBlocks.back().Wide.reset(new char16_t[size_t(blockChars)]);
    }
    TBlock& block = FBlocks.back();
    if (block.Narrow) {
      // What fits in bytes is packed; a wider character turns the block into UTF-16 from there on.
      unsigned char* out = block.Narrow.get() + at;
      for (int64_t i = 0; i < narrow; ++i) out[i] = static_cast<unsigned char>(text[i]);
      if (narrow < take) {
        block.Wide.reset(new char16_t[size_t(blockChars)]);
        std::copy(block.Narrow.get(), block.Narrow.get() + at + narrow, block.Wide.get());
        block.Narrow.reset();
      }
    } else {
      narrow = 0;  // a new block of UTF-16 takes everything as it is
    }
    if (block.Wide)
      std::memcpy(block.Wide.get() + at + narrow, text + narrow, size_t(take - narrow) * sizeof(char16_t));
    FOrigLen += take;
    text += take;
    size -= take;
  }
}

void TTextBuffer::BeginLoad(QStringConverter::Encoding encoding, int64_t bytes) {
  Clear();
  FLoading = true;
  FDecoder = std::make_unique<QStringDecoder>(encoding, QStringConverter::Flag::ConvertInitialBom);
  FUtf8 = encoding == QStringConverter::Utf8;
  // A byte never decodes to more than one character in the encodings read here.
  ReserveFor(bytes);
}

void TTextBuffer::ReserveFor(int64_t units) {
  if (units <= 0) return;
  FBlocks.reserve(size_t(units >> FBlockShift) + 1);
  // Room for lines of 32 characters on average: growing a line index of millions of entries
  // copies it, which would hold up the window between two blocks (untouched room costs no
  // memory).
  FLines.Reserve(size_t(std::min<int64_t>(units / 32, int64_t(1) << 32)) + 1);
}

void TTextBuffer::BeginLoad(TTextEncoding encoding, int64_t bytes) {
  if (TextEncodingUnitBytes(encoding) > 1) {
    Clear();
    FLoading = true;
    FWide = std::make_unique<TWideDecoder>(encoding);
    ReserveFor(bytes > 0 ? TWideDecoder::MaxUnits(bytes) : 0);
    return;
  }
  if (encoding != TTextEncoding::teWindows1252) {
    BeginLoad(QStringConverter::Utf8, bytes);
    return;
  }
  Clear();
  FLoading = true;
  ReserveFor(bytes);
}

void TTextBuffer::AppendBytes(const char* data, int64_t size) {
  if (!FLoading || size <= 0) return;
  for (int64_t done = 0; done < size; done += DecodeWindow) {
    const char* part = data + done;
    const int64_t n = std::min(DecodeWindow, size - done);
    if (FWide) {
      char16_t* buf = Scratch(TWideDecoder::MaxUnits(n));
      TakeLoaded(buf, FWide->Decode(part, n, buf));
    } else if (!FDecoder) {
      char16_t* buf = Scratch(n);
      for (int64_t i = 0; i < n; ++i) buf[i] = Windows1252Char(static_cast<unsigned char>(part[i]));
      TakeLoaded(buf, n);
    } else {
      char16_t* buf = Scratch(int64_t(FDecoder->requiredSpace(qsizetype(n))) + 1);
      QChar* start = reinterpret_cast<QChar*>(buf);
      QChar* end = FDecoder->appendToBuffer(start, QByteArrayView(part, qsizetype(n)));
      TakeLoaded(buf, end - start);
    }
  }
}

void TTextBuffer::TakeLoaded(char16_t* buf, int64_t end) {
  // The window is put into the text's form in place (it is small enough to stay in the cache),
  // then packed into the blocks in one go. Positions in buf become positions in the text past
  // what it holds already.
  const int64_t base = FOrigLen;
  int64_t r = 0, w = 0;
  auto addBreak = [&](TLineBreak kind) {
    FLines.Push(TLineIndex::Entry(base + w, kind));
    if (!FDefaultFromText) {
      FDefaultBreak = kind;
      FDefaultFromText = true;
    }
  };
  if (FHeldCr && r < end) {
    // The CR that ended the last window was taken as a break of its own; an LF now makes it one
    // CR LF break.
    FHeldCr = false;
    if (buf[r] == u'\n') {
      ++r;
      FLines.SetKind(FLines.Size() - 1, TLineBreak::lbCrLf);
      if (FLines.Size() == 2) FDefaultBreak = TLineBreak::lbCrLf;
    }
  }
  while (r < end) {
    // Most characters are neither CR nor LF: copy runs (nothing moves until the first CR LF).
    int64_t k = r;
    while (k < end && (buf[k] > u'\r' || (buf[k] != u'\r' && buf[k] != u'\n'))) ++k;
    if (w != r) std::memmove(buf + w, buf + r, size_t(k - r) * sizeof(char16_t));
    w += k - r;
    r = k;
    if (r == end) break;
    TLineBreak kind = TLineBreak::lbLf;
    if (buf[r] == u'\r') {
      kind = TLineBreak::lbCr;
      if (r + 1 < end && buf[r + 1] == u'\n') {
        kind = TLineBreak::lbCrLf;
        ++r;
      } else if (r + 1 == end) {
        FHeldCr = true;
      }
    }
    ++r;
    buf[w++] = u'\n';
    addBreak(kind);
  }
  AppendOrig(buf, w);
  FLastChange = {base, 0, w};
  FLength = FOrigLen;
  ++FVersion;
  FPieces.assign(1, TPiece{false, 0, FOrigLen});
  if (FOrigLen == 0) FPieces.clear();
  FHintPiece = 0;
  FHintStart = 0;
}

bool TTextBuffer::EndLoad() {
  if (!FLoading) return true;
  if (FDecoder && FUtf8) {
    // A sequence cut off at the end of the input waits in the decoder for bytes that never
    // come: one NUL more gives it out (as U+FFFD, marking the text unclean); the NUL, when it
    // comes out too, is dropped.
    char16_t* buf = Scratch(int64_t(FDecoder->requiredSpace(1)) + 1);
    QChar* start = reinterpret_cast<QChar*>(buf);
    QChar* end = FDecoder->appendToBuffer(start, QByteArrayView("\0", 1));
    if (end > start && end[-1] == QChar(0)) --end;
    if (end > start) TakeLoaded(buf, end - start);
  }
  bool clean = !FDecoder || !FDecoder->hasError();
  FLossless = clean;
  if (FWide) {
    FWide->Finish();
    FTail = FWide->Tail();
    clean = FWide->Clean();
    FLossless = FWide->Lossless();
  }
  FDecoder.reset();
  FWide.reset();
  FLoading = false;
  FHeldCr = false;
  std::vector<char16_t>().swap(FScratch);
  // The last block gives back the room it did not fill.
  if (const int64_t used = FOrigLen & ((int64_t(1) << FBlockShift) - 1); used > 0) {
    TBlock& last = FBlocks.back();
    if (last.Narrow) {
      std::unique_ptr<unsigned char[]> fit(new unsigned char[size_t(used)]);
      std::memcpy(fit.get(), last.Narrow.get(), size_t(used));
      last.Narrow = std::move(fit);
    } else {
      std::unique_ptr<char16_t[]> fit(new char16_t[size_t(used)]);
      std::memcpy(fit.get(), last.Wide.get(), size_t(used) * sizeof(char16_t));
      last.Wide = std::move(fit);
    }
  }
  FBlocks.shrink_to_fit();
  return clean;
}

void TTextBuffer::SetText(QStringView text) {
  Clear();
  FLoading = true;
  ReserveFor(text.size());
  for (qsizetype done = 0; done < text.size(); done += DecodeWindow) {
    const qsizetype n = std::min<qsizetype>(DecodeWindow, text.size() - done);
    char16_t* buf = Scratch(n);
    std::memcpy(buf, text.utf16() + done, size_t(n) * sizeof(char16_t));
    TakeLoaded(buf, n);
  }
  EndLoad();
}

// ---- reading ------------------------------------------------------------------------------------

int64_t TTextBuffer::LineOf(int64_t pos) const { return int64_t(FLines.After(std::max<int64_t>(pos, 0))) - 1; }

int64_t TTextBuffer::LineLength(int64_t line) const {
  const int64_t start = LineStart(line);
  return line + 1 < LineCount() ? LineStart(line + 1) - 1 - start : FLength - start;
}

TLineBreak TTextBuffer::BreakOf(int64_t line) const {
  if (line + 1 < LineCount()) return FLines.Kind(size_t(line + 1));
  return FDefaultBreak;
}

TTextChunk TTextBuffer::OrigChunk(int64_t pos, int64_t max) const {
  const int64_t blockChars = int64_t(1) << FBlockShift;
  const TBlock& block = FBlocks[size_t(pos >> FBlockShift)];
  const int64_t at = pos & (blockChars - 1);
  const int64_t n = std::min(max, blockChars - at);
  if (block.Wide) return TTextChunk(block.Wide.get() + at, n);
  return TTextChunk(reinterpret_cast<const char*>(block.Narrow.get()) + at, n);
}

size_t TTextBuffer::PieceAt(int64_t pos, int64_t& pieceStart) const {
  size_t i = 0;
  int64_t start = 0;
  if (FHintPiece < FPieces.size() && pos >= FHintStart) {
    i = FHintPiece;
    start = FHintStart;
  }
  while (i < FPieces.size() && start + FPieces[i].Len <= pos) start += FPieces[i++].Len;
  if (i < FPieces.size()) {
    FHintPiece = i;
    FHintStart = start;
  }
  pieceStart = start;
  return i;
}

QChar TTextBuffer::CharAt(int64_t pos) const {
  if (pos < 0 || pos >= FLength) return QChar();
  int64_t start = 0;
  const TPiece& p = FPieces[PieceAt(pos, start)];
  const int64_t at = p.Start + (pos - start);
  return QChar(p.Added ? FAdd[size_t(at)] : OrigChunk(at, 1)[0]);
}

void TTextBuffer::VisitChunks(int64_t from, int64_t to, const std::function<bool(const TTextChunk&)>& visit) const {
  from = std::clamp<int64_t>(from, 0, FLength);
  to = std::clamp<int64_t>(to, 0, FLength);
  if (to <= from) return;
  int64_t start = 0;
  for (size_t i = PieceAt(from, start); i < FPieces.size() && start < to; start += FPieces[i++].Len) {
    const TPiece& p = FPieces[i];
    int64_t a = std::max(from, start) - start;
    const int64_t b = std::min(to, start + p.Len) - start;
    if (p.Added) {
      if (a < b && !visit(TTextChunk(FAdd.data() + p.Start + a, b - a))) return;
      continue;
    }
    // A piece of the loaded text may span blocks of both kinds.
    while (a < b) {
      const TTextChunk chunk = OrigChunk(p.Start + a, b - a);
      if (!visit(chunk)) return;
      a += chunk.Size;
    }
  }
}

void TTextBuffer::Visit(int64_t from, int64_t to, const std::function<void(QStringView)>& visit) const {
  VisitChunks(from, to, [&](const TTextChunk& chunk) {
    if (chunk.Wide) {
      visit(QStringView(static_cast<const char16_t*>(chunk.Data), qsizetype(chunk.Size)));
      return true;
    }
    // Bytes are widened a little at a time, so that no reader needs room for a whole block.
    constexpr int64_t Room = 2048;
    char16_t wide[Room];
    const auto* bytes = static_cast<const unsigned char*>(chunk.Data);
    for (int64_t done = 0; done < chunk.Size; done += Room) {
      const int64_t n = std::min(Room, chunk.Size - done);
      for (int64_t i = 0; i < n; ++i) wide[i] = bytes[done + i];
      visit(QStringView(wide, qsizetype(n)));
    }
    return true;
  });
}

QString TTextBuffer::Text(int64_t from, int64_t to) const {
  QString s;
  from = std::clamp<int64_t>(from, 0, FLength);
  to = std::clamp<int64_t>(to, 0, FLength);
  if (to <= from) return s;
  s.reserve(qsizetype(to - from));
  VisitChunks(from, to, [&](const TTextChunk& chunk) {
    if (chunk.Wide)
      s.append(QStringView(static_cast<const char16_t*>(chunk.Data), qsizetype(chunk.Size)));
    else
      s.append(QLatin1StringView(static_cast<const char*>(chunk.Data), qsizetype(chunk.Size)));
    return true;
  });
  return s;
}

// ---- writing ------------------------------------------------------------------------------------

namespace {

TTextChunk SubChunk(const TTextChunk& chunk, int64_t at, int64_t n) {
  if (chunk.Wide) return TTextChunk(static_cast<const char16_t*>(chunk.Data) + at, n);
  return TTextChunk(static_cast<const char*>(chunk.Data) + at, n);
}

// Where the next '\n' of the chunk lies from at on (its size: none).
int64_t NextBreak(const TTextChunk& chunk, int64_t at) {
  if (chunk.Wide) {
    const QStringView text(static_cast<const char16_t*>(chunk.Data), qsizetype(chunk.Size));
    const qsizetype nl = text.indexOf(u'\n', qsizetype(at));
    return nl < 0 ? chunk.Size : nl;
  }
  const auto* p = static_cast<const char*>(chunk.Data);
  const void* nl = std::memchr(p + at, '\n', size_t(chunk.Size - at));
  return nl ? static_cast<const char*>(nl) - p : chunk.Size;
}

QStringView WideView(const TTextChunk& chunk) {
  return QStringView(static_cast<const char16_t*>(chunk.Data), qsizetype(chunk.Size));
}

QByteArrayView BreakBytes(TLineBreak kind) {
  switch (kind) {
    case TLineBreak::lbCrLf: return "\r\n";
    case TLineBreak::lbCr: return "\r";
    default: return "\n";
  }
}

// Whether every byte is ASCII; whether none is in 0x80..0x9F (the bytes Windows-1252 gives other
// characters). In strides the compiler vectorises.
bool AllAscii(const unsigned char* p, int64_t n) {
  unsigned char any = 0;
  for (int64_t i = 0; i < n; ++i) any |= p[i];
  return any < 0x80;
}
bool NoneC1(const unsigned char* p, int64_t n) {
  bool c1 = false;
  for (int64_t i = 0; i < n; ++i) c1 |= (p[i] & 0xE0) == 0x80;
  return !c1;
}

// Gathers encoded bytes into blocks of some 64 KiB for the writer.
class TByteSink {
public:
  static constexpr qsizetype Block = qsizetype(1) << 16;
  explicit TByteSink(const std::function<bool(const char*, int64_t)>& write)
      : Write(write), Buf(new char[size_t(Room)]) {}
  // Room for at most 3 * Block + 64 more bytes (the sink is spilled after each Block or less):
  // a block of characters in UTF-8, whatever they are. Used tells where the caller's bytes end.
  char* Grow() { return Buf.get() + Size; }
  void Used(const char* end) { Size = end - Buf.get(); }
  void Append(QByteArrayView bytes) {
    if (Size + bytes.size() > Room) {
      Flush();
      if (bytes.size() > Room) {
        Ok = Ok && Write(bytes.data(), bytes.size());
        return;
      }
    }
    std::memcpy(Buf.get() + Size, bytes.data(), size_t(bytes.size()));
    Size += bytes.size();
  }
  // Hands a full block on; false once the writer has failed.
  bool Spill() { return Size < Block ? Ok : Flush(); }
  bool Flush() {
    if (Size > 0) Ok = Ok && Write(Buf.get(), Size);
    Size = 0;
    return Ok;
  }

private:
  static constexpr qsizetype Room = 4 * Block + 64;
  const std::function<bool(const char*, int64_t)>& Write;
  std::unique_ptr<char[]> Buf;
  qsizetype Size = 0;
  bool Ok = true;
};

}  // namespace

template <class Run, class Break>
bool TTextBuffer::WriteRuns(Run&& run, Break&& brk) const {
  size_t line = 0;
  bool ok = true;
  VisitChunks(0, FLength, [&](const TTextChunk& chunk) {
    for (int64_t at = 0; at < chunk.Size;) {
      const int64_t nl = NextBreak(chunk, at);
      if (nl > at && !run(SubChunk(chunk, at, nl - at))) return ok = false;
      if (nl == chunk.Size) break;
      if (!brk(FLines.Kind(++line))) return ok = false;
      at = nl + 1;
    }
    return true;
  });
  return ok;
}

bool TTextBuffer::WriteText(const std::function<bool(QStringView)>& sink) const {
  constexpr int64_t chunkSize = 1 << 16;
  std::vector<char16_t> chunk(size_t(chunkSize + 2));  // a break after a run fits
  int64_t used = 0;
  auto flush = [&] {
    const bool ok = used == 0 || sink(QStringView(chunk.data(), qsizetype(used)));
    used = 0;
    return ok;
  };
  const bool ok = WriteRuns(
      [&](const TTextChunk& run) {
        for (int64_t at = 0; at < run.Size;) {
          const int64_t n = std::min(run.Size - at, chunkSize - used);
          char16_t* out = chunk.data() + used;
          if (run.Wide) {
            std::memcpy(out, static_cast<const char16_t*>(run.Data) + at, size_t(n) * sizeof(char16_t));
          } else {
            const auto* bytes = static_cast<const unsigned char*>(run.Data) + at;
            for (int64_t i = 0; i < n; ++i) out[i] = bytes[i];
          }
          used += n;
          at += n;
          if (used >= chunkSize && !flush()) return false;
        }
        return true;
      },
      [&](TLineBreak kind) {
        for (const char c : BreakBytes(kind)) chunk[size_t(used++)] = char16_t(c);
        return used < chunkSize || flush();
      });
  return ok && flush();
}

bool TTextBuffer::Write(QStringConverter::Encoding encoding,
                        const std::function<bool(const char*, int64_t)>& write) const {
  QStringEncoder encoder(encoding);  // stateful: a surrogate pair may straddle two blocks
  if (encoding != QStringConverter::Utf8 && encoding != QStringConverter::Latin1) {
    return WriteText([&](QStringView text) {
      const QByteArray bytes = encoder.encode(text);
      return bytes.isEmpty() || write(bytes.constData(), bytes.size());
    });
  }
  // Characters stored one byte each are encoded here; UTF-16 goes through the encoder. A high
  // surrogate that ends a UTF-16 run waits in the encoder for its pair: what follows it goes
  // through the encoder too until it has been given out.
  const bool utf8 = encoding == QStringConverter::Utf8;
  TByteSink out(write);
  bool held = false;
  auto encode = [&](QStringView text) {
    const QByteArray bytes = encoder.encode(text);
    out.Append(bytes);
    held = utf8 && text.back().isHighSurrogate();
  };
  const bool ok = WriteRuns(
      [&](const TTextChunk& run) {
        if (run.Wide) {
          // Straight into the sink, a block at a time (the encoder keeps a pair cut between two).
          for (int64_t at = 0; at < run.Size;) {
            const int64_t n = std::min<int64_t>(run.Size - at, TByteSink::Block);
            const QStringView piece = WideView(SubChunk(run, at, n));
            out.Used(encoder.appendToBuffer(out.Grow(), piece));
            held = utf8 && piece.back().isHighSurrogate();
            at += n;
            if (!out.Spill()) return false;
          }
          return true;
        }
        const auto* bytes = static_cast<const unsigned char*>(run.Data);
        int64_t at = 0;
        if (held) {
          const char16_t first = bytes[at++];
          encode(QStringView(&first, 1));
        }
        while (at < run.Size) {
          const int64_t n = std::min<int64_t>(run.Size - at, TByteSink::Block);
          char* p = out.Grow();
          if (!utf8 || AllAscii(bytes + at, n)) {
            std::memcpy(p, bytes + at, size_t(n));
            p += n;
          } else {
            for (int64_t i = 0; i < n; ++i) {
              const unsigned char c = bytes[at + i];
              if (c < 0x80) {
                *p++ = char(c);
              } else {
                *p++ = char(0xC0 | (c >> 6));
                *p++ = char(0x80 | (c & 0x3F));
              }
            }
          }
          out.Used(p);
          at += n;
          if (!out.Spill()) return false;
        }
        return true;
      },
      [&](TLineBreak kind) {
        if (held)
          encode(QString::fromLatin1(BreakBytes(kind)));
        else
          out.Append(BreakBytes(kind));
        return out.Spill();
      });
  // A high surrogate that ends the text waits in the encoder for a pair that never comes; it is
  // written as the replacement character, as a lone one within the text is.
  if (ok && held) out.Append(QByteArrayLiteral("\xEF\xBF\xBD"));
  return ok && out.Flush();
}

bool TTextBuffer::Write(TTextEncoding encoding, const std::function<bool(const char*, int64_t)>& write) const {
  if (TextEncodingUnitBytes(encoding) > 1) {
    const QByteArray mark = TextEncodingBom(encoding);
    if (!mark.isEmpty() && !write(mark.constData(), mark.size())) return false;
    TWideEncoder encoder(encoding);
    QByteArray bytes;
    const bool ok = WriteText([&](QStringView text) {
      encoder.Encode(text, &bytes);
      return bytes.isEmpty() || write(bytes.constData(), bytes.size());
    });
    if (!ok) return false;
    encoder.Flush(&bytes);
    if (!bytes.isEmpty() && !write(bytes.constData(), bytes.size())) return false;
    return FTail.isEmpty() || write(FTail.constData(), FTail.size());
  }
  if (encoding != TTextEncoding::teWindows1252) return Write(QStringConverter::Utf8, write);
  bool complete = true;
  TByteSink out(write);
  QByteArray bytes;
  const bool ok = WriteRuns(
      [&](const TTextChunk& run) {
        if (run.Wide) {
          complete = EncodeWindows1252(WideView(run), &bytes) && complete;
          out.Append(bytes);
          return out.Spill();
        }
        // Most bytes stand for themselves; those of U+0080..U+009F are the code page's question.
        const auto* chars = static_cast<const unsigned char*>(run.Data);
        for (int64_t at = 0; at < run.Size;) {
          const int64_t n = std::min<int64_t>(run.Size - at, TByteSink::Block);
          char* p = out.Grow();
          std::memcpy(p, chars + at, size_t(n));
          if (!NoneC1(chars + at, n)) {
            for (int64_t i = 0; i < n; ++i) {
              const unsigned char c = chars[at + i];
              if ((c & 0xE0) != 0x80) continue;
              int b = Windows1252Byte(c);
              if (b < 0) {
                complete = false;
                b = '?';
              }
              p[i] = char(b);
            }
          }
          out.Used(p + n);
          at += n;
          if (!out.Spill()) return false;
        }
        return true;
      },
      [&](TLineBreak kind) {
        out.Append(BreakBytes(kind));
        return out.Spill();
      });
  return ok && out.Flush() && complete;
}

// ---- edits --------------------------------------------------------------------------------------

TTextBuffer::TChange TTextBuffer::Splice(int64_t pos, int64_t len, std::vector<TPiece> pieces,
                                         std::vector<uint64_t> lines) {
  TChange old;
  old.Pos = pos;
  // Split the pieces at both ends of the range, then swap what lies between.
  auto splitAt = [this](int64_t at) {
    int64_t start = 0;
    const size_t i = PieceAt(at, start);
    if (i == FPieces.size() || start == at) return i;
    TPiece& p = FPieces[i];
    const TPiece tail{p.Added, p.Start + (at - start), p.Len - (at - start)};
    p.Len = at - start;
    FPieces.insert(FPieces.begin() + ptrdiff_t(i) + 1, tail);
    return i + 1;
  };
  const size_t first = splitAt(pos);
  const size_t last = splitAt(pos + len);
  old.Pieces.assign(FPieces.begin() + ptrdiff_t(first), FPieces.begin() + ptrdiff_t(last));
  int64_t added = 0;
  for (const TPiece& p : pieces) added += p.Len;
  FPieces.erase(FPieces.begin() + ptrdiff_t(first), FPieces.begin() + ptrdiff_t(last));
  FPieces.insert(FPieces.begin() + ptrdiff_t(first), pieces.begin(), pieces.end());
  // Pieces that continue each other become one again (typing grows one piece).
  auto mergeAt = [this](size_t i) {  // i and i + 1
    if (i + 1 >= FPieces.size()) return;
    TPiece& a = FPieces[i];
    const TPiece& b = FPieces[i + 1];
    if (a.Added == b.Added && a.Start + a.Len == b.Start) {
      a.Len += b.Len;
      FPieces.erase(FPieces.begin() + ptrdiff_t(i) + 1);
    }
  };
  if (first + pieces.size() > 0) mergeAt(first + pieces.size() - 1);
  if (first > 0) mergeAt(first - 1);
  FHintPiece = 0;
  FHintStart = 0;

  // The line index: entries of breaks inside the range go, those of the new text come, and
  // the rest move by the change in length.
  const size_t lo = FLines.After(pos);
  const size_t hi = FLines.After(pos + len);
  old.Lines.reserve(hi - lo);
  for (size_t k = lo; k < hi; ++k) old.Lines.push_back(FLines.EntryAt(k) - uint64_t(pos));
  for (uint64_t& e : lines) e += uint64_t(pos);
  FLines.Replace(lo, hi, lines, added - len);
  FLength += added - len;
  ++FVersion;
  FLastChange = {pos, len, added};
  old.Len = added;
  return old;
}

bool TTextBuffer::Replace(int64_t from, int64_t to, QStringView text, bool join, int kind) {
  if (FLoading) return false;
  from = std::clamp<int64_t>(from, 0, FLength);
  to = std::clamp<int64_t>(to, 0, FLength);
  if (to < from) std::swap(from, to);
  if (from == to && text.isEmpty()) return true;
  const TLineBreak style = NewBreakStyle(from, to);
  const int64_t addStart = int64_t(FAdd.size());
  std::vector<int64_t> offsets;
  const int64_t n = AppendAdded(text, offsets);
  std::vector<uint64_t> lines;
  lines.reserve(offsets.size());
  for (const int64_t off : offsets) lines.push_back(uint64_t(off + 1) | (uint64_t(style) << KindShift));
  std::vector<TPiece> pieces;
  if (n > 0) pieces.push_back(TPiece{true, addStart, n});
  Record(Splice(from, to - from, std::move(pieces), std::move(lines)), join, kind);
  return true;
}

TLineBreak TTextBuffer::NewBreakStyle(int64_t from, int64_t to) const {
  // A new break takes the style of the break that will end its line.
  const int64_t endLine = LineOf(to);
  if (endLine + 1 < LineCount()) return BreakOf(endLine);
  if (const int64_t fromLine = LineOf(from); fromLine > 0) return FLines.Kind(size_t(fromLine));
  return FDefaultBreak;
}

int64_t TTextBuffer::AppendAdded(QStringView text, std::vector<int64_t>& breaks) {
  const int64_t start = int64_t(FAdd.size());
  for (qsizetype i = 0; i < text.size(); ++i) {
    const char16_t c = text[i].unicode();
    if (c == u'\r' || c == u'\n') {
      if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') ++i;
      breaks.push_back(int64_t(FAdd.size()) - start);
      FAdd.push_back(u'\n');
    } else {
      FAdd.push_back(c);
    }
  }
  return int64_t(FAdd.size()) - start;
}

bool TTextBuffer::ReplaceRanges(const std::vector<int64_t>& starts, int64_t length, QStringView text, int kind) {
  if (FLoading) return false;
  if (starts.empty()) return true;
  // The new breaks' styles come from the old index, as Replace takes them.
  std::vector<TLineBreak> styles;
  if (text.contains(u'\r') || text.contains(u'\n')) {
    styles.reserve(starts.size());
    for (const int64_t s : starts) styles.push_back(NewBreakStyle(s, s + length));
  }
  // The replacement once in the added text, and where its breaks fall in it.
  const int64_t addStart = int64_t(FAdd.size());
  std::vector<int64_t> offsets;
  const int64_t n = AppendAdded(text, offsets);

  // The new pieces: the old text between the ranges, and the replacement in each.
  std::vector<TPiece> pieces;
  pieces.reserve(FPieces.size() + 2 * starts.size() + 1);
  size_t pi = 0;
  int64_t pieceStart = 0;
  auto copy = [&](int64_t from, int64_t to) {
    while (from < to) {
      while (pieceStart + FPieces[pi].Len <= from) pieceStart += FPieces[pi++].Len;
      const TPiece& p = FPieces[pi];
      const int64_t a = from - pieceStart, b = std::min(to - pieceStart, p.Len);
      pieces.push_back(TPiece{p.Added, p.Start + a, b - a});
      from = pieceStart + b;
    }
  };
  int64_t cursor = 0;
  for (const int64_t s : starts) {
    copy(cursor, s);
    if (n > 0) pieces.push_back(TPiece{true, addStart, n});
    cursor = s + length;
  }
  copy(cursor, FLength);

  // The new line index: entries of breaks inside the ranges go, those of the replacement come,
  // the rest move by the change in length before them.
  TLineIndex lines;
  lines.Reserve(FLines.Size() + offsets.size() * starts.size());
  lines.Push(FLines.EntryAt(0));
  size_t li = 1;
  int64_t delta = 0;
  for (size_t k = 0; k < starts.size(); ++k) {
    const int64_t s = starts[k];
    for (; li < FLines.Size() && FLines.Start(li) <= s; ++li) lines.Push(FLines.EntryAt(li) + uint64_t(delta));
    for (; li < FLines.Size() && FLines.Start(li) <= s + length; ++li) {}
    for (const int64_t off : offsets) lines.Push(TLineIndex::Entry(s + delta + off + 1, styles[k]));
    delta += n - length;
  }
  for (; li < FLines.Size(); ++li) lines.Push(FLines.EntryAt(li) + uint64_t(delta));

  // One step that gives back the whole old text (its pieces and index) in one splice.
  TChange change;
  change.Pos = 0;
  change.Pieces = std::move(FPieces);
  change.Lines.reserve(FLines.Size() - 1);
  for (size_t k = 1; k < FLines.Size(); ++k) change.Lines.push_back(FLines.EntryAt(k));
  change.Len = FLength + delta;
  const int64_t first = starts.front(), lastEnd = starts.back() + length;
  FPieces = std::move(pieces);
  FLines = std::move(lines);
  FLength += delta;
  ++FVersion;
  FLastChange = {first, lastEnd - first, lastEnd + delta - first};
  FHintPiece = 0;
  FHintStart = 0;
  Record(std::move(change), false, kind);
  return true;
}

// ---- undo ---------------------------------------------------------------------------------------

void TTextBuffer::Record(TChange change, bool join, int kind) {
  if (FHistory.Limit() == 0) {
    FBaseId = FNextId++;  // no step to tell this text by
    return;
  }
  const size_t done = size_t(FHistory.Index());
  const bool intoLast = done > 0 && done == FSteps.size() &&
                        ((FStepDepth > 0 && FStepOpen) || (FStepDepth == 0 && join));
  if (!intoLast) {
    FSteps.resize(done);  // what could have been redone goes
    FSteps.emplace_back();
    FHistory.StepAdded(kind);
    if (FStepDepth > 0) FStepOpen = true;
  }
  std::vector<TChange>& changes = FSteps.back().Changes;
  // An insert right after the previous insert (typing) widens it.
  if (!changes.empty() && change.Pieces.empty() && changes.back().Pos + changes.back().Len == change.Pos &&
      changes.back().Pieces.empty() && change.Lines.empty()) {
    changes.back().Len += change.Len;
  } else {
    changes.push_back(std::move(change));
  }
  FSteps.back().Id = FNextId++;  // a step that grew names a new text too
  DropBelowFloor();
}

void TTextBuffer::DropBelowFloor() {
  // Steps below the floor can no longer be taken back: their record goes.
  const int drop = std::min(FHistory.Floor(), int(FSteps.size()));
  if (drop <= 0) return;
  FBaseId = FHistory.Index() <= drop ? StateId() : FSteps[size_t(drop) - 1].Id;
  FSteps.erase(FSteps.begin(), FSteps.begin() + drop);
  FHistory.DropOldest(drop);
}

void TTextBuffer::BeginStep() {
  if (FStepDepth++ == 0) FStepOpen = false;
}

void TTextBuffer::EndStep() {
  if (FStepDepth > 0) --FStepDepth;
}

void TTextBuffer::Apply(TStep& step, bool undo, int64_t* caret) {
  // Each change swaps what it holds with what stands in the text, so undoing and redoing are the
  // same walk in opposite orders.
  const size_t n = step.Changes.size();
  for (size_t k = 0; k < n; ++k) {
    TChange& c = step.Changes[undo ? n - 1 - k : k];
    TChange back = Splice(c.Pos, c.Len, std::move(c.Pieces), std::move(c.Lines));
    if (caret) *caret = c.Pos + back.Len;
    c = std::move(back);
  }
}

bool TTextBuffer::Undo(int64_t* caret) {
  if (FLoading || !FHistory.CanUndo()) return false;
  Apply(FSteps[size_t(FHistory.Index()) - 1], true, caret);
  FHistory.Undone();
  return true;
}

bool TTextBuffer::Redo(int64_t* caret) {
  if (FLoading || !FHistory.CanRedo()) return false;
  Apply(FSteps[size_t(FHistory.Index())], false, caret);
  FHistory.Redone();
  return true;
}

void TTextBuffer::EmptyUndo() {
  FBaseId = StateId();
  FSteps.clear();
  FHistory.Clear();
  FStepOpen = false;
}

void TTextBuffer::SetUndoLimit(size_t limit) {
  if (limit == 0) {
    EmptyUndo();
    FHistory.SetLimit(0);
    return;
  }
  FHistory.SetLimit(int(std::min<size_t>(limit, INT_MAX)));
  DropBelowFloor();
}

// ---- search and words ---------------------------------------------------------------------------

namespace {

// The buffer's text as the search reads it, in chunks as they are stored (the search stops the
// walk once it has its match).
class TBufferReader final : public TChunkReader {
public:
  explicit TBufferReader(const TTextBuffer& buffer) : Buf(buffer) {}
  int64_t Length() const override { return Buf.Length(); }
  void Read(int64_t from, int64_t to, const std::function<bool(const TTextChunk&)>& visit) const override {
    Buf.VisitChunks(from, to, visit);
  }
  char16_t At(int64_t pos) const override { return Buf.CharAt(pos).unicode(); }

private:
  const TTextBuffer& Buf;
};

unsigned SearchFlags(Qt::CaseSensitivity cs, bool wholeWord) {
  return (cs == Qt::CaseSensitive ? unsigned(sfMatchCase) : 0u) | (wholeWord ? unsigned(sfWholeWord) : 0u);
}

}  // namespace

int64_t TTextBuffer::Find(QStringView needle, int64_t lo, int64_t hi, bool down, Qt::CaseSensitivity cs,
                          bool wholeWord) const {
  return SearchText(TBufferReader(*this), SearchNeedle(needle), lo, hi, down, SearchFlags(cs, wholeWord));
}

std::vector<int64_t> TTextBuffer::FindAll(QStringView needle, int64_t lo, int64_t hi, Qt::CaseSensitivity cs,
                                          const std::function<bool(int64_t)>& accept, bool wholeWord) const {
  return SearchAll(TBufferReader(*this), SearchNeedle(needle), lo, hi, SearchFlags(cs, wholeWord), accept);
}

int64_t TTextBuffer::WordBreak(int code, int64_t pos) const {
  pos = std::clamp<int64_t>(pos, 0, FLength);
  return WordBreakWalk(code, pos, FLength, [this](int64_t p) {
    if (p < 0 || p >= FLength) return 3;
    const QChar c = CharAt(p);
    return WordBreakClassOf(c == QLatin1Char('\n') ? QChar(QChar::ParagraphSeparator) : c);
  });
}
