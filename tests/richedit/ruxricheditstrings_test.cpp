// SPDX-License-Identifier: GPL-3.0-or-later
// The editor's line list and stream operations through a real control: files open and save
// byte for byte, line access edge cases, converters, the RTF fall-back, failing transfers, and
// RTF round trips through the control's formats.
#include <gtest/gtest.h>

#include "platform/richedit/rtf/rtfreader.h"
#include "../platform/rtf_describe.h"
#include "richedit/font2.h"
#include "richedit/ruxricheditstrings.h"
#include "richedit/ruxrichedit.h"
#include "support/temp_files.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QKeyEvent>
#include <QStringEncoder>
#include <QTemporaryDir>

#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

// A line this long is never wrapped; a text this large loads in the background.
constexpr int64_t LongLineChars = int64_t(64) << 10;
constexpr int64_t LargeTextBytes = int64_t(8) << 20;

namespace {

struct TEditor {
  TRuxRichEdit edit;
  TRuxRichEditStrings lines{edit};
  explicit TEditor(bool plain) {
    edit.SetPlainText(plain);
    edit.SetUseDefaultFileFont(false);
  }
  QString Text() const {
    return edit.GetPlainText() ? edit.GetText(QStringLiteral("\n")) : DocumentText(*edit.Document());
  }
};

// Other exception types pass through and fail the test. When nothing is raised, the returned
// marker differs from every expected message, so the comparison in the caller reports it.
template <typename F>
QString RaisedMessage(F&& f) {
  try {
    f();
  } catch (const EOutOfResources& e) {
    return e.Message();
  }
  return QStringLiteral("<nothing raised>");
}

TEST(RuxRichEditStrings, PlainFilesSaveByteForByteAsTheyWereRead) {
  // A final break ends the last line and does not open another, so "one\ntwo" and "one\ntwo\n"
  // both count two lines, while three bare breaks count three empty ones.
  struct TCase {
    const char* name;
    QByteArray bytes;
    QStringList lines;
    TTextEncoding encoding;
  };
  // A byte E9 that does not form valid UTF-8 makes the file Windows-1252. Bytes 81 and 9D have no
  // character in that page and must come through as U+0081 and U+009D, so that they can be written
  // back. The zero-byte case gives its length, since the literal would otherwise end at the zero.
  const TCase cases[] = {
      {"utf-8 with lf", "caf\xC3\xA9\nline two\n", {"café", "line two"}, TTextEncoding::teUtf8},
      {"utf-8 with cr lf", "one\r\ntwo\r\n", {"one", "two"}, TTextEncoding::teUtf8},
      {"cr only", "one\rtwo\r", {"one", "two"}, TTextEncoding::teUtf8},
      {"no final break", "one\ntwo", {"one", "two"}, TTextEncoding::teUtf8},
      {"windows-1252", "caf\xE9 \x80\r\n\x81\x9D\r\n", {"café €", QString::fromUtf16(u"\u0081\u009D")},
       TTextEncoding::teWindows1252},
      {"utf-8 with a byte-order mark", "\xEF\xBB\xBFmark\n", {"mark"}, TTextEncoding::teUtf8Bom},
      {"empty", "", {}, TTextEncoding::teUtf8},
      {"blank lines", "\n\n\n", {"", "", ""}, TTextEncoding::teUtf8},
      {"zero byte kept", QByteArray("a\0b\n", 4), {QString::fromUtf16(u"a\u0000b", 3)}, TTextEncoding::teUtf8},
  };
  QTemporaryDir dir;
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    const QString path = dir.filePath("file.txt");
    WriteFileBytes(path, c.bytes);
    TEditor e(true);
    e.lines.LoadFromFile(path);
    EXPECT_EQ(e.lines.Encoding(), c.encoding);
    QStringList got;
    for (int i = 0; i < e.lines.GetCount(); ++i) got << e.lines.Get(i);
    EXPECT_EQ(got, c.lines);
    const QString copy = dir.filePath("copy.txt");
    // Saving under another name makes the comparison depend on what was written, not on an
    // original left untouched.
    e.lines.SaveToFile(copy);
    EXPECT_EQ(ReadFileBytes(copy), c.bytes);
  }
}

// Every line keeps the break it was read with, and every character of the file survives, so an
// unedited file saves byte for byte whatever mixture of breaks and special characters it has. A
// line separator or an object replacement character in a plain-text file is the file's own
// character, not a soft break or a picture.
TEST(RuxRichEditStrings, UneditedPlainTextSavesByteForByte) {
  const QByteArray cases[] = {
      "a\r\nb\nc\r\n",
      "a\nb\rc\nd\n",
      "a\r\r\nb",
      "\r\n\n\r\r\n\r",
      "\xEF\xBB\xBF\xEF\xBB\xBFtwo marks\n",
      "\xEF\xBB\xBFx\xEF\xBB\xBFy",
      "a\xE2\x80\xA9"
      "b\n",
      "a\xE2\x80\xA8"
      "b\xEF\xB7\x90"
      "c\xEF\xB7\x91"
      "d\xEF\xBF\xBC"
      "e\n",
      "\xEF\xB7\x90\xEF\xB7\x91\xE2\x80\xA9\r\n",
      "caf\xE9\r\nx\n\x85\r",  // Windows-1252
      "a\xE2\x80\xA8"
      "b\n",
      "x\xEF\xBF\xBCy\n",
      "v\vt\n",
      // UTF-16 that does not decode cleanly: a surrogate alone on either side, a cut last unit.
      QByteArray("\xFF\xFE\x61\0\x3D\xD8\r\0\n\0\x62", 9),
      QByteArray("\xFE\xFF\xDC\x00\0\r", 6),
      // UTF-32 with a unit past U+10FFFF after the first bytes: read as Windows-1252.
      QByteArray("\xFF\xFE\0\0", 4) + QByteArray("a\0\0\0", 4).repeated(3000) + QByteArray("\0\0\x11\0", 4),
  };
  QTemporaryDir dir;
  // Each also with a line too long to wrap after it.
  const QByteArray longLine = "\n" + QByteArray(int(LongLineChars), 'q');
  for (const QByteArray& tail : {QByteArray(), longLine})
  for (const QByteArray& original : cases) {
    const QByteArray bytes = original + tail;
    SCOPED_TRACE(original.toHex().toStdString() + (tail.isEmpty() ? "" : " and a long line"));
    const QString path = dir.filePath("file.txt");
    WriteFileBytes(path, bytes);
    TEditor e(true);
    e.lines.LoadFromFile(path);
    const QString copy = dir.filePath("copy.txt");
    e.lines.SaveToFile(copy);
    EXPECT_EQ(ReadFileBytes(copy) == bytes, true);
    // The same through streams, which take the bytes in one piece.
    TEditor s(true);
    QByteArray input = bytes, output;
    QBuffer in(&input), out(&output);
    in.open(QIODevice::ReadOnly);
    out.open(QIODevice::WriteOnly);
    s.lines.LoadFromStream(in);
    s.lines.SaveToStream(out);
    EXPECT_EQ(output == bytes, true) << "through a stream";
  }
}

// A file of the size the control keeps in its buffer is read from the file in blocks and
// written back in pieces: unedited byte for byte in each encoding, edited with the encoding
// rules of smaller files.
TEST(RuxRichEditStrings, LargePlainFilesLoadInTheBackgroundAndSaveByteForByte) {
  const QByteArray lines = "caf\xC3\xA9 one\r\nline two\nthree\r";
  const QByteArray body = lines.repeated(int(LargeTextBytes / lines.size()) + 1);
  struct TCase {
    const char* name;
    QByteArray bytes;
    TTextEncoding encoding;
  };
  const TCase cases[] = {
      {"utf-8", body, TTextEncoding::teUtf8},
      {"utf-8 with a byte order mark", "\xEF\xBB\xBF" + body, TTextEncoding::teUtf8Bom},
      {"windows-1252", body + "\xE9", TTextEncoding::teWindows1252},
  };
  QTemporaryDir dir;
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    const QString path = dir.filePath("big.txt");
    WriteFileBytes(path, c.bytes);
    TEditor e(true);
    e.lines.LoadFromFile(path);
    for (int i = 0; i < 20000 && e.edit.PlainLoading(); ++i) QApplication::processEvents(QEventLoop::AllEvents, 10);
    EXPECT_EQ(e.lines.Encoding(), c.encoding);
    const QString copy = dir.filePath("copy.txt");
    e.lines.SaveToFile(copy);
    EXPECT_EQ(ReadFileBytes(copy) == c.bytes, true);
  }
  // Saved before the load has ended: the rest is read first.
  const QString path = dir.filePath("early.txt");
  WriteFileBytes(path, body);
  TEditor e(true);
  e.lines.LoadFromFile(path);
  ASSERT_TRUE(e.edit.PlainLoading());
  const QString copy = dir.filePath("early-copy.txt");
  e.lines.SaveToFile(copy);
  EXPECT_EQ(ReadFileBytes(copy) == body, true);
  // Windows-1252 text that gains a character the page lacks becomes UTF-8.
  WriteFileBytes(path, body + "\xE9");
  TEditor legacy(true);
  legacy.lines.LoadFromFile(path);
  legacy.edit.FinishPlainLoad();
  ASSERT_EQ(legacy.lines.Encoding(), TTextEncoding::teWindows1252);
  legacy.edit.SetSel(0, 0);
  legacy.edit.ReplaceSel(QString::fromUtf16(u"\u65E5"));
  legacy.lines.SaveToFile(copy);
  EXPECT_TRUE(legacy.lines.EncodingChangedOnSave());
  EXPECT_EQ(ReadFileBytes(copy) == "\xE6\x97\xA5" + QString::fromLatin1(body + "\xE9").toUtf8(), true);
}

// Every form a text file comes in, at a size read at once and one read in the background:
// unedited it saves byte for byte; one character typed at its end is saved in the same form
// after the original bytes, mark and breaks kept.
TEST(RuxRichEditStrings, EveryEncodingSavesInKind) {
  struct TForm {
    const char* name;
    QStringConverter::Encoding codec;
    QByteArray mark;
    TTextEncoding encoding;
  };
  const TForm forms[] = {
      {"utf-8", QStringConverter::Utf8, "", TTextEncoding::teUtf8},
      {"utf-8 with bom", QStringConverter::Utf8, "\xEF\xBB\xBF", TTextEncoding::teUtf8Bom},
      {"utf-16 le with bom", QStringConverter::Utf16LE, "\xFF\xFE", TTextEncoding::teUtf16LeBom},
      {"utf-16 be with bom", QStringConverter::Utf16BE, "\xFE\xFF", TTextEncoding::teUtf16BeBom},
      {"utf-16 le", QStringConverter::Utf16LE, "", TTextEncoding::teUtf16Le},
      {"utf-16 be", QStringConverter::Utf16BE, "", TTextEncoding::teUtf16Be},
      {"utf-32 le with bom", QStringConverter::Utf32LE, QByteArray("\xFF\xFE\0\0", 4), TTextEncoding::teUtf32LeBom},
      {"utf-32 be with bom", QStringConverter::Utf32BE, QByteArray("\0\0\xFE\xFF", 4), TTextEncoding::teUtf32BeBom},
  };
  // Every break style, a character outside the BMP, and no break at the end.
  const QString lines = QString::fromUtf8("Grüße, 世界\r\nline 😀 two\nthree\rfour ");
  const QString small = lines.repeated(3);
  const QString large = lines.repeated(int(LargeTextBytes / lines.size()) + 1);
  QTemporaryDir dir;
  for (const TForm& f : forms) {
    for (const QString* text : {&small, &large}) {
      SCOPED_TRACE(std::string(f.name) + (text == &large ? ", large" : ", small"));
      QStringEncoder encode(f.codec);
      const QByteArray bytes = f.mark + QByteArray(encode(*text));
      const QString path = dir.filePath("in.txt");
      WriteFileBytes(path, bytes);
      TEditor e(true);
      e.lines.LoadFromFile(path);
      EXPECT_EQ(e.edit.PlainLoading(), text == &large);
      e.edit.FinishPlainLoad();
      EXPECT_EQ(e.lines.Encoding(), f.encoding);
      EXPECT_EQ(e.edit.GetTextLen(), text->size() - text->count(u"\r\n"));  // the mark is no character
      const QString copy = dir.filePath("copy.txt");
      e.lines.SaveToFile(copy);
      EXPECT_TRUE(ReadFileBytes(copy) == bytes) << "unedited";

      e.edit.SetSel(e.edit.GetTextLen(), e.edit.GetTextLen());
      QKeyEvent key(QEvent::KeyPress, Qt::Key_X, Qt::ShiftModifier, QStringLiteral("X"));
      QApplication::sendEvent(&e.edit, &key);
      e.lines.SaveToFile(copy);
      EXPECT_TRUE(ReadFileBytes(copy) == bytes + QByteArray(encode(u"X"))) << "one character typed";
    }
  }
}

// A line that is split takes the break of the line above; a new document uses LF.
TEST(RuxRichEditStrings, NewLinesTakeTheBreakOfTheLineAbove) {
  QTemporaryDir dir;
  const QString path = dir.filePath("mixed.txt");
  WriteFileBytes(path, "one\r\ntwo\nthree");
  TEditor e(true);
  e.lines.LoadFromFile(path);
  EXPECT_EQ(e.Text(), "one\ntwo\nthree");
  e.edit.SetSel(2, 2);  // inside "one", whose break is CR LF
  e.edit.ReplaceSel("\r");
  // The offset is taken from the text as it stands after the first split, with each break counted
  // as one character: 2 + 1 + 1 + 1 + 2 = 7.
  const int inTwo = int(QString("on\ne\ntw").size());
  e.edit.SetSel(inTwo, inTwo);  // inside "two", whose break is LF
  e.edit.ReplaceSel("\r");
  e.lines.SaveToFile(path);
  // The new break after "on" is CR LF and the one after "tw" is LF, while "e" and "o" keep the
  // breaks that "one" and "two" had.
  EXPECT_EQ(ReadFileBytes(path), "on\r\ne\r\ntw\no\nthree");
  TEditor fresh(true);
  // Nothing was read from a file here, so there is no line above to copy a break from, and the
  // inserted CR is saved as LF.
  fresh.edit.ReplaceSel("a\rb");
  fresh.lines.SaveToFile(path);
  EXPECT_EQ(ReadFileBytes(path), "a\nb");
}

// A converter that hands out one byte per read, so that every CR LF pair is split across blocks.
class TOneByteConversion : public TConversion {
public:
  // The cap is a minimum, so a request for zero bytes stays at zero. The base class still does the
  // reading.
  qint64 ConvertReadStream(QIODevice& stream, char* buffer, qint64 size) override {
    return TConversion::ConvertReadStream(stream, buffer, std::min<qint64>(size, 1));
  }
};

TEST(RuxRichEditStrings, RegisteredConverterAndBreaksSplitAcrossBlocks) {
  // The registry is static and keeps the entry after this test, so the extension is one that no
  // other test here uses.
  TRuxRichEditStrings::RegisterConversionFormat(
      "onebyte", {"TOneByteConversion", [] { return std::make_unique<TOneByteConversion>(); }});
  QTemporaryDir dir;
  const QString path = dir.filePath("split.onebyte");
  WriteFileBytes(path, "a\r\nb\r\rc\r");
  TEditor e(true);
  e.lines.LoadFromFile(path);
  // The default converter could give the same text, so the type is checked to prove that the
  // registered one did the work.
  ASSERT_NE(dynamic_cast<TOneByteConversion*>(e.lines.Converter()), nullptr);
  EXPECT_EQ(e.Text(), "a\nb\n\nc\n");  // CR LF, CR, CR, and the lone CR at the end
}

TEST(RuxRichEditStrings, ExtensionLookup) {
  TRuxRichEditStrings::RegisterConversionFormat("abc", {"First", [] { return std::make_unique<TConversion>(); }});
  TRuxRichEditStrings::RegisterConversionFormat("abc", {"Later", [] { return std::make_unique<TConversion>(); }});
  EXPECT_EQ(TRuxRichEditStrings::ConversionFormatFor("x.ABC").ClassName, "Later");  // lower-cased, last wins
  EXPECT_EQ(TRuxRichEditStrings::ConversionFormatFor("x.TXT").ClassName, "TConversion");
  // An extension without an entry and a name without an extension both fall back to the plain
  // converter.
  EXPECT_EQ(TRuxRichEditStrings::ConversionFormatFor("x.unknown").ClassName, "TConversion");
  EXPECT_EQ(TRuxRichEditStrings::ConversionFormatFor("noextension").ClassName, "TConversion");
  // The editor offers the same registry.
  TRuxRichEdit::RegisterConversionFormat("abc", {"ThroughTheEditor", [] { return std::make_unique<TConversion>(); }});
  EXPECT_EQ(TRuxRichEditStrings::ConversionFormatFor("y.abc").ClassName, "ThroughTheEditor");
}

TEST(RuxRichEditStrings, FailuresRaiseTheirMessages) {
  QTemporaryDir dir;
  TEditor e(true);
  EXPECT_EQ(RaisedMessage([&] { e.lines.LoadFromFile(dir.filePath("missing.txt")); }), "Load Failure");
  // A failed transfer must not leave a converter behind; the same holds for the failed save below.
  EXPECT_EQ(e.lines.Converter(), nullptr);
  EXPECT_EQ(RaisedMessage([&] { e.lines.SaveToFile(dir.filePath("no/such/folder/x.txt")); }), "Save failure");
  EXPECT_EQ(e.lines.Converter(), nullptr);
  TRuxRichEditStrings::RegisterConversionFormat("broken", {"Broken", [] { return std::unique_ptr<TConversion>(); }});
  // The file exists and can be read, so the null that the factory returns is the only reason for
  // the failure.
  WriteFileBytes(dir.filePath("x.broken"), "x");
  EXPECT_EQ(RaisedMessage([&] { e.lines.LoadFromFile(dir.filePath("x.broken")); }), "CreateDynamicInstance() failure.");
  // A format with no creator function raises the same message as a creator that returns null.
  EXPECT_EQ(RaisedMessage([&] { CreateDynamicInstance({"None", nullptr}); }), "CreateDynamicInstance() failure.");
}

TEST(RuxRichEditStrings, FailedSaveLeavesTheOldFile) {
  QTemporaryDir dir;
  const QString path = dir.filePath("keep.txt");
  WriteFileBytes(path, "old\n");
  TEditor e(true);
  e.lines.LoadFromFile(path);
  // The edit makes the editor's text differ from the file on disk, so a write to the old path
  // would show in the last check.
  e.lines.Add("more");
  // The target is a folder now: the save must fail and report it.
  const QString folder = dir.filePath("folder.txt");
  QDir().mkpath(folder);
  EXPECT_EQ(RaisedMessage([&] { e.lines.SaveToFile(folder); }), "Save failure");
  EXPECT_EQ(ReadFileBytes(path), "old\n");
}

TEST(RuxRichEditStrings, SaveOnAFullDiskRaisesAndKeepsTheOldFile) {
  QTemporaryDir dir;
  const QByteArray small = QFile::encodeName(dir.filePath("small"));
  QDir().mkpath(dir.filePath("small"));
  // Mounting needs rights that an ordinary user often lacks, so the test is skipped in that case
  // instead of failing.
  if (mount("tmpfs", small.constData(), "tmpfs", 0, "size=32k") != 0) GTEST_SKIP() << "cannot mount a small file system";
  // The destructor detaches the file system on every way out of the test. It is declared after the
  // temporary folder and so runs before it, which lets the folder be removed. The detach works
  // even while the mount is busy.
  struct TUnmount {
    QByteArray at;
    ~TUnmount() { umount2(at.constData(), MNT_DETACH); }
  } unmount{small};
  const QString path = dir.filePath("small/doc.txt");
  WriteFileBytes(path, "old\n");
  TEditor e(true);
  e.lines.LoadFromFile(path);
  // The text needs 102400 bytes and the file system holds 32768, so the write cannot complete.
  e.lines.SetTextStr(QString(100 * 1024, u'x'));
  EXPECT_EQ(RaisedMessage([&] { e.lines.SaveToFile(path); }), "Save failure");
  EXPECT_EQ(ReadFileBytes(path), "old\n");
  // Hidden files are listed too, so a partly written temporary file left behind would be found
  // even if its name begins with a dot.
  EXPECT_EQ(QDir(dir.filePath("small")).entryList(QDir::Files | QDir::Hidden), QStringList{"doc.txt"});
}

TEST(RuxRichEditStrings, SaveKeepsLinksModeAndHardLinks) {
  QTemporaryDir dir;
  const QString target = dir.filePath("target.txt"), link = dir.filePath("link.txt"), other = dir.filePath("other.txt");
  WriteFileBytes(target, "old\n");
  chmod(QFile::encodeName(target).constData(), 0640);
  // The link's target is relative and is resolved against the link's own folder.
  ASSERT_EQ(symlink("target.txt", QFile::encodeName(link).constData()), 0);
  // Both names share one file. A save that put a new file in place of the target would leave the
  // old text under the second name, which the last check would catch.
  ASSERT_EQ(::link(QFile::encodeName(target).constData(), QFile::encodeName(other).constData()), 0);
  TEditor e(true);
  e.lines.LoadFromFile(link);
  e.lines.Put(0, "new");
  e.lines.SaveToFile(link);
  struct stat st {};
  // lstat looks at the link itself, where stat would follow it. The save must have gone through
  // the link and not replaced it with a regular file.
  lstat(QFile::encodeName(link).constData(), &st);
  EXPECT_TRUE(S_ISLNK(st.st_mode));
  stat(QFile::encodeName(target).constData(), &st);
  // The mask strips the file type and leaves the permission bits.
  EXPECT_EQ(st.st_mode & 07777, 0640u);
  EXPECT_EQ(ReadFileBytes(target), "new\n");
  EXPECT_EQ(ReadFileBytes(other), "new\n");
}

TEST(RuxRichEditStrings, Windows1252TextThatNoLongerFitsIsSavedAsUtf8) {
  QTemporaryDir dir;
  const QString path = dir.filePath("legacy.txt");
  WriteFileBytes(path, "caf\xE9\n");
  TEditor e(true);
  e.lines.LoadFromFile(path);
  ASSERT_EQ(e.lines.Encoding(), TTextEncoding::teWindows1252);
  // One character outside the page turns the whole file into UTF-8, so the é that was the single
  // byte E9 is written as C3 A9. The line keeps its LF.
  e.lines.Put(0, QString::fromUtf16(u"caf\u00E9 \u65E5"));
  e.lines.SaveToFile(path);
  EXPECT_TRUE(e.lines.EncodingChangedOnSave());
  EXPECT_EQ(ReadFileBytes(path), "caf\xC3\xA9 \xE6\x97\xA5\n");
}

TEST(RuxRichEditStrings, FilesTakeTheDefaultFontOfTheirKind) {
  // The editor's own default file fonts, changed from their defaults.
  auto setFonts = [](TRuxRichEdit& edit) {
    edit.DefaultTextFileFont.SetName("Courier New");
    edit.DefaultTextFileFont.SetSize(12);
    edit.DefaultTextFileFont.SetStyle(fsBold);
    edit.DefaultTextFileFont.SetPitch(fpFixed);
    edit.DefaultRtfFileFont.SetName("Times New Roman");
    edit.DefaultRtfFileFont.SetSize(14);
    edit.DefaultRtfFileFont.SetStyle(fsItalic);
  };
  QTemporaryDir dir;
  WriteFileBytes(dir.filePath("a.txt"), "text");
  WriteFileBytes(dir.filePath("b.rtf"), "{\\rtf1 rich}");
  struct TCase {
    const char* file;
    const char* face;
    int twips;
    uint32_t effect;
  };
  // Sizes are set in points but read back in twips, 20 to the point: 12 gives 240 and 14 gives
  // 280.
  for (const TCase c : {TCase{"a.txt", "Courier New", 240, CFE_BOLD}, TCase{"b.rtf", "Times New Roman", 280, CFE_ITALIC}}) {
    SCOPED_TRACE(c.file);
    TEditor e(false);
    setFonts(e.edit);
    // The constructor of TEditor switched this off. The fonts and the switch must be set before
    // the load, which is when they take effect.
    e.edit.SetUseDefaultFileFont(true);
    e.lines.LoadFromFile(dir.filePath(c.file));
    CHARFORMAT2 cf;
    e.edit.GetCharFormat(SCF_DEFAULT, cf);
    EXPECT_EQ(cf.szFaceName, c.face);
    EXPECT_EQ(cf.yHeight, c.twips);
    // Only the expected bit is tested, because other effects may be set alongside it.
    EXPECT_TRUE(cf.dwEffects & c.effect);
  }
  // Off: the control's own default stays.
  TEditor off(false);
  setFonts(off.edit);
  off.edit.SetUseDefaultFileFont(false);
  CHARFORMAT2 before, after;
  off.edit.GetCharFormat(SCF_DEFAULT, before);
  off.lines.LoadFromFile(dir.filePath("a.txt"));
  off.edit.GetCharFormat(SCF_DEFAULT, after);
  // The face must match the one read before the load, not "Courier New", which is set but not in
  // use.
  EXPECT_EQ(after.szFaceName, before.szFaceName);
}

TEST(RuxRichEditStrings, RtfStreamThatIsNotRtfLoadsAsText) {
  TEditor e(false);
  QByteArray bytes = "just text\r\nsecond";
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::ReadOnly);
  e.lines.LoadFromStream(buffer);
  EXPECT_EQ(e.Text(), "just text\nsecond");
  // RTF loads as RTF, from the stream's position.
  QByteArray rtf = "skip{\\rtf1 {\\b bold}}";
  QBuffer rtfBuffer(&rtf);
  rtfBuffer.open(QIODevice::ReadOnly);
  // The position is moved past "skip". Read from the start, the bytes would not begin as RTF and
  // would load as plain text.
  rtfBuffer.seek(4);
  e.lines.LoadFromStream(rtfBuffer);
  EXPECT_EQ(e.Text(), "bold");
  // The bold mark shows that the RTF was interpreted and its formatting kept.
  EXPECT_TRUE(DescribeCharAt(*e.edit.Document(), 0).contains(",b"));
}

TEST(RuxRichEditStrings, LineAccessEdgeCases) {
  TEditor e(true);
  // An empty document has no lines, and a break at the end does not add one. A read past the last
  // line gives an empty string.
  EXPECT_EQ(e.lines.GetCount(), 0);
  e.edit.SetTextValue("abc");
  EXPECT_EQ(e.lines.GetCount(), 1);
  e.edit.SetTextValue("abc\r\n");
  EXPECT_EQ(e.lines.GetCount(), 1);
  EXPECT_EQ(e.lines.Get(0), "abc");
  EXPECT_EQ(e.lines.Get(5), "");

  e.edit.SetTextValue("one\r\ntwo");
  // An index below zero is ignored, while an index equal to the count appends. Put and Delete
  // likewise ignore indexes outside the list.
  e.lines.Insert(-1, "never");
  e.lines.Insert(e.lines.GetCount(), "three");  // appends after the last non-empty line
  EXPECT_EQ(e.Text(), "one\ntwo\nthree");
  e.lines.Insert(0, "zero");
  EXPECT_EQ(e.Text(), "zero\none\ntwo\nthree");
  e.lines.Put(1, "ONE");
  e.lines.Put(9, "nowhere");
  e.lines.Put(-1, "nowhere");
  EXPECT_EQ(e.Text(), "zero\nONE\ntwo\nthree");
  e.lines.Delete(1);
  EXPECT_EQ(e.Text(), "zero\ntwo\nthree");
  e.lines.Delete(e.lines.GetCount() - 1);  // the last line's text goes, the break before it stays
  EXPECT_EQ(e.Text(), "zero\ntwo\n");
  e.lines.Delete(7);
  e.lines.Delete(-1);
  EXPECT_EQ(e.lines.GetCount(), 2);

  const QString longLine(40000, u'x');
  e.edit.SetTextValue(longLine);
  // A line is handed out up to 32767 characters, so the rest of these 40000 is cut off.
  EXPECT_EQ(e.lines.Get(0).size(), 32767);

  // The name and the modified flag are set first so that the checks show Clear resetting them
  // along with the text.
  e.edit.SetFileName("/tmp/named.txt");
  e.edit.SetModified(true);
  e.lines.Clear();
  EXPECT_EQ(e.Text(), "");
  EXPECT_EQ(e.edit.GetFileName(), "(untitled)");
  EXPECT_FALSE(e.edit.GetModified());
}

TEST(RuxRichEditStrings, BulkAssignmentKeepsEmptyLinesAndRestoresEvents) {
  TEditor e(true);
  int changes = 0, selections = 0;
  e.edit.OnChange = [&](TRuxRichEdit*) { ++changes; };
  e.edit.OnSelectionChange = [&](TRuxRichEdit*) { ++selections; };
  e.edit.SetEventMask(e.edit.GetEventMask() | ENM_CHANGE | ENM_SELCHANGE);
  // The mask is taken after both events are enabled, so a bulk change that restored only some of
  // the bits would be noticed.
  const uint32_t mask = e.edit.GetEventMask();
  e.lines.SetTextStr("a\r\n\r\nb\nc");
  // Each line ends with a break after the assignment, including the last one, which had none in
  // the source. AddStrings therefore starts on a fresh line, and its empty entry becomes an empty
  // line.
  EXPECT_EQ(e.Text(), "a\n\nb\nc\n");
  EXPECT_EQ(e.edit.GetEventMask(), mask);
  e.lines.AddStrings({"d", "", "e"});
  EXPECT_EQ(e.Text(), "a\n\nb\nc\nd\n\ne\n");
  // The handler must still be attached after the bulk changes.
  EXPECT_TRUE(e.edit.OnSelectionChange != nullptr);
  EXPECT_EQ(e.lines.GetTextStr(), "a\r\n\r\nb\r\nc\r\nd\r\n\r\ne\r\n");
  e.lines.EnableChange(false);
  EXPECT_EQ(e.edit.GetEventMask() & ENM_CHANGE, 0u);
  e.lines.EnableChange(true);
  EXPECT_EQ(e.edit.GetEventMask(), mask);
}

// The sample combines paragraph and character formats, a link, a bullet and a picture, so that one
// document exercises many parts of the reader and writer. The picture measures 300 twips, or 15
// points, each way.
const QByteArray kRichRtf =
    "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}{\\f1\\fcharset2 Symbol;}}{\\colortbl;\\red200\\green0\\blue0;}"
    "\\pard\\qc {\\b bold} {\\i\\cf1 red italic} {\\ul under}\\par"
    "\\pard\\li720\\sa120 {\\field{\\*\\fldinst HYPERLINK \"http://example.com/\"}{\\fldrslt link}} "
    "{\\super x}{\\sub y}\\par"
    "\\pard{\\pntext\\f1\\'b7\\tab}{\\*\\pn\\pnlvlblt\\pnf1{\\pntxtb\\'b7}}item\\par"
    "\\pard{\\pict\\pngblip\\picwgoal300\\pichgoal300 "
    "89504e470d0a1a0a0000000d4948445200000001000000010802000000907753de0000000c49444154789c63f8cfc00000"
    "03010100c9fe92ef0000000049454e44ae426082}"
    " end}";

// The document the RTF gives, with the control's default font.
QString Described(const QByteArray& rtf) {
  QTextDocument doc;
  // Taking the font from a control keeps a difference in defaults from showing up as a difference
  // in content. The temporary control lives until the end of the statement, long enough for its
  // font to be copied.
  doc.setDefaultFont(TRuxRichEdit().Document()->defaultFont());
  QTextCursor cursor(&doc);
  // A fatal assertion needs a function that returns nothing, so this one reports the failure and
  // goes on.
  EXPECT_TRUE(ReadRtf(rtf, cursor));
  return DescribeDocument(doc);
}

TEST(RuxRichEditStrings, RtfFileRoundTripThroughTheControl) {
  QTemporaryDir dir;
  const QString path = dir.filePath("doc.rtf");
  WriteFileBytes(path, kRichRtf);
  TEditor e(false);
  e.lines.LoadFromFile(path);
  const QString loaded = DescribeDocument(*e.edit.Document());
  // The first comparison checks loading against the reader used directly. The second, after the
  // save, checks that writing loses nothing that loading had found.
  EXPECT_EQ(loaded.toStdString(), Described(kRichRtf).toStdString());
  e.lines.SaveToFile(path);
  TEditor again(false);
  again.lines.LoadFromFile(path);
  EXPECT_EQ(DescribeDocument(*again.edit.Document()).toStdString(), loaded.toStdString());
}

TEST(RuxRichEditStrings, PutRtfThenGetRtfOfTheSelection) {
  TEditor e(false);
  e.edit.SetTextValue("before after");
  e.edit.SetSel(7, 7);
  e.edit.PutRtf("{\\rtf1 {\\b bold} and {\\i\\ul under}}", true);
  EXPECT_EQ(e.Text(), "before bold and underafter");
  // "before " is 7 characters long and the inserted text 14, so the selection runs from 7 to 21,
  // and character i of the exported text matches character 7 + i in the editor.
  e.edit.SetSel(7, 21);
  const QByteArray selected = e.edit.GetRtf(true);
  EXPECT_EQ(e.edit.SelTextRtf(), selected);
  QTextDocument doc;
  QTextCursor cursor(&doc);
  ASSERT_TRUE(ReadRtf(selected, cursor));
  EXPECT_EQ(DocumentText(doc), "bold and under");
  for (int i = 0; i < 14; ++i) EXPECT_EQ(DescribeCharAt(doc, i), DescribeCharAt(*e.edit.Document(), 7 + i)) << i;

  // The selection's RTF pasted into another control over its selection.
  TEditor target(false);
  target.edit.SetTextValue("[]");
  // The empty selection between the brackets makes the paste insert and leaves both brackets in
  // place.
  target.edit.SetSel(1, 1);
  e.edit.CopyRtfTo(target.edit, true, true);
  EXPECT_EQ(target.Text(), "[bold and under]");
  EXPECT_EQ(target.edit.Lines().Get(0), "[bold and under]");  // the editor's own line list
  EXPECT_EQ(DescribeCharAt(*target.edit.Document(), 1), DescribeCharAt(*e.edit.Document(), 7));

  // The whole content, pictures and lists included.
  TEditor whole(false);
  whole.edit.PutRtf(kRichRtf, false);
  TEditor copy(false);
  whole.edit.CopyRtfTo(copy.edit, false, false);
  EXPECT_EQ(DescribeDocument(*copy.edit.Document()).toStdString(), Described(kRichRtf).toStdString());
}

TEST(RuxRichEditStrings, StreamOperationsReportFailures) {
  TEditor e(false);
  e.edit.SetTextValue("text");
  // The buffer is never opened, so it can be neither read nor written, and both directions have to
  // report it.
  QBuffer closed;
  EXPECT_EQ(RaisedMessage([&] { CopyToStream(e.edit, closed, false, false, false, false); }), "Failed to save stream.");
  EXPECT_EQ(RaisedMessage([&] { PasteFromStream(e.edit, closed, false, false, false); }), "Failed to load stream.");
  EXPECT_EQ(RaisedMessage([&] { PutRtf(e.edit, "not rtf", false); }), "Failed to load stream.");
  // The failed loads must not have emptied or changed the text.
  EXPECT_EQ(e.Text(), "text");
  // As text, with and without objects.
  QByteArray bytes;
  QBuffer out(&bytes);
  out.open(QIODevice::WriteOnly);
  CopyToStream(e.edit, out, false, true, true, false);
  EXPECT_EQ(bytes, "text");
}

}  // namespace
