// Line breaks of plain text: every CR, LF and CR LF of a file becomes one break, wherever the
// blocks it is read in happen to split it, and the style the file used is remembered.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

enum class TLineBreak { lbLf, lbCrLf, lbCr };

// The bytes of a break style.
QByteArrayView LineBreakBytes(TLineBreak style);

// How many breaks of each kind a text had.
struct TLineBreakCounts {
  qint64 lf = 0, crlf = 0, cr = 0;
  // The style most breaks used; ties go to the style met first; `fallback` when there were none.
  TLineBreak Dominant(TLineBreak fallback) const;
  TLineBreak first = TLineBreak::lbLf;
  bool any() const { return lf + crlf + cr > 0; }
};

// Normalises breaks block by block. A CR that ends a block is held back until the next block
// (or Finish) shows whether an LF follows it.
class TLineBreakNormalizer {
 public:
  explicit TLineBreakNormalizer(QByteArrayView target = "\n") : FTarget(target.toByteArray()) {}

  // Appends the normalised bytes of one block to `out` and returns how many were appended.
  qsizetype Feed(QByteArrayView block, QByteArray& out);
  // Ends the input: a held-back CR becomes a break.
  qsizetype Finish(QByteArray& out);
  const TLineBreakCounts& Counts() const { return FCounts; }

 private:
  void Count(TLineBreak kind);

  QByteArray FTarget;
  bool FHeldCr = false;
  TLineBreakCounts FCounts;
};

// The whole input in one call: every break becomes `target`.
QByteArray NormalizeLineBreaks(QByteArrayView input, QByteArrayView target = "\n",
                               TLineBreakCounts* counts = nullptr);

// Text with '\n' breaks (as the editor holds it) written with the given style.
QString ApplyLineBreaks(QStringView text, TLineBreak style);
