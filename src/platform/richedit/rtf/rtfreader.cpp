// SPDX-License-Identifier: GPL-3.0-or-later
// The RTF reader: a group-state machine over the tokenizer that builds text, formats, lists,
// links and pictures through a text cursor. Bad input is bounded everywhere: group depth, table
// sizes, numbers and lengths are capped, and whatever is not understood is skipped.
#include "platform/richedit/rtf/rtfreader.h"

#include "platform/richedit/rtf/rtfcodepages.h"
#include "platform/richedit/rtf/rtftokenizer.h"
#include "platform/richedit/rtf/rtfwords.h"
#include "platform/richedit/textformats.h"

#include <QColor>
#include <QCoreApplication>
#include <QImage>
#include <QPainter>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextList>
#include <QUrl>

#include <algorithm>
#include <atomic>
#include <map>
#include <vector>

namespace {

// Reads RTF into a text document at a cursor. ReadRtf checks the signature, then TRtfReader::Run
// takes token after token over a stack of group states: an opening brace copies the top state, a
// closing brace drops it and hands gathered results to the parent. Control words change the top
// state, while text collects in one run until the character state changes and FlushRun inserts it.
// A paragraph's format is applied at its end, when its control words are all known. Gathered bytes
// must be decoded before characters join the run, and the run inserted before a block or table
// changes.
constexpr int kMaxGroupDepth = 256;
constexpr int kMaxFonts = 4096;
constexpr int kMaxColors = 4096;
constexpr int kMaxTabs = 64;
constexpr int kMaxFontNameBytes = 256;
constexpr int kMaxFieldInstruction = 4096;
constexpr int kMaxMarkerText = 64;
constexpr int kMaxTwips = 31680;       // 22 inches: wider than any page
constexpr int kMaxHalfPoints = 3276;   // 1638 points
constexpr int kMaxPlaceholderPixels = 512;

int Clamp(int v, int lo, int hi) { return std::min(std::max(v, lo), hi); }

// Where the text of a group goes. Nested groups inherit it with the copied state. dNormal feeds
// the document and dSkip drops all; text directly inside dPn is dropped too, since only its words
// and its two text groups count.
enum TDest {
  dNormal,
  dSkip,
  dFontTable,
  dColorTable,
  dFieldInst,
  dPict,
  dPn,
  dPnTextBefore,
  dPnTextAfter,
  dMarker,
};

enum TPnKind { pnNone, pnBullet, pnDecimal, pnUpperAlpha, pnLowerAlpha, pnUpperRoman, pnLowerRoman };

// Compared as a whole: PrepareRun starts a new run when any field differs, and CharFormatOf reuses
// its last format when none does. A new field is covered by the defaulted comparison but also has
// to be turned into a format in CharFormatOf.
struct TCharState {
  int font = -1;  // -1: the document's default font
  int halfPoints = 0;
  int underline = ruNone;
  int fg = 0;     // colour table indexes; 0 is "automatic"
  int bg = 0;
  int valign = 0;  // 1 superscript, 2 subscript
  int caps = 0;    // 1 all capitals, 2 small capitals
  int offset = 0;  // baseline offset in twips, positive raises
  int effects = 0; // CFE_ bits Qt cannot show (outline, shadow, emboss, imprint, revised)
  int revAuthor = 0;
  bool bold = false, italic = false, strike = false, hidden = false, protect = false;
  QString link;

  bool operator==(const TCharState&) const = default;
};

struct TTab {
  int twips;
  int kind;  // QTextOption::TabType
  bool operator==(const TTab&) const = default;
};

// Lengths are twips as read. A negative fi is a hanging indent. sl is an exact height when
// negative, a minimum when positive, and a multiple of 240 when slMult is set.
struct TParaState {
  int align = 0;  // 0 left, 1 right, 2 centre, 3 justified
  int li = 0, ri = 0, fi = 0, sb = 0, sa = 0, sl = 0;
  bool slMult = false;
  bool pageBreakBefore = false;
  QList<TTab> tabs;
  int tabKind = QTextOption::LeftTab;  // the kind of the next \tx
  int ls = 0, ilvl = 0;
  int pnKind = pnNone, pnLevel = 0, pnStart = 0;
  int effects = 0;  // PFE_ bits Qt has no property for
  bool rtl = false;
  QString pnBefore, pnAfter;
};

struct TGroup {
  TCharState ch;
  TParaState para;
  TDest dest = dNormal;
  int uc = 1;
  // Set in the group that read \pict and cleared in the groups nested in it, so that a picture is
  // finished once, when its own group closes.
  bool pictRoot = false;
  QString collected;  // text of a destination that gathers it (field instruction, list text)
};

// The name is kept as raw bytes until FinishFont, because the code page to decode it with depends
// on \fcharset. Once `complete` is set, further text is ignored.
struct TFontEntry {
  QString name;
  QByteArray nameBytes;
  int charset = 0;
  int pitch = 0;
  bool hasCharset = false, hasPitch = false, complete = false;
};

struct TPicture {
  int kind = 0;  // rwPngBlip, rwJpegBlip, rwOtherPict or 0
  QByteArray kindWord;  // the control word of the kind, with its number
  int picw = 0, pich = 0, goalw = 0, goalh = 0, scalex = 100, scaley = 100;
  QByteArray data;
  // The first half of a pair of hex digits, or -1. It lives here because a pair can be split
  // between two text tokens.
  int nibble = -1;
};

// The counter is shared by the whole process and atomic, so two reads never give the same name,
// even on different threads.
QString NewResourceName(const char* kind) {
  static std::atomic<quint64> counter{0};
  return QStringLiteral("qor-rtf-%1:%2").arg(QLatin1String(kind)).arg(++counter);
}

// The link target of a field instruction, or empty for fields other than HYPERLINK.
QString HyperlinkOf(const QString& instruction) {
  // Quotes hold an argument with spaces together and are dropped; an unclosed one runs to the end.
  // HYPERLINK "a.htm" \l "top" splits into four arguments and gives a.htm#top.
  QStringList args;
  const QString s = instruction.trimmed();
  qsizetype i = 0;
  while (i < s.size()) {
    while (i < s.size() && s[i].isSpace()) ++i;
    if (i >= s.size()) break;
    QString arg;
    if (s[i] == u'"') {
      ++i;
      while (i < s.size() && s[i] != u'"') arg += s[i++];
      ++i;
    } else {
      while (i < s.size() && !s[i].isSpace()) arg += s[i++];
    }
    args << arg;
  }
  if (args.isEmpty() || args[0].compare(QLatin1String("HYPERLINK"), Qt::CaseInsensitive) != 0) return {};
  QString url, anchor;
  for (int k = 1; k < args.size(); ++k) {
    if (args[k] == QLatin1String("\\l") && k + 1 < args.size()) {
      anchor = args[++k];
    } else if (args[k].startsWith(u'\\')) {
      // A backslash with one letter takes the next argument along, so that a tip or target name is
      // not mistaken for the address. \m and \n stand alone, and what follows them can still be
      // the address.
      if (args[k].size() == 2 && k + 1 < args.size() && args[k] != QLatin1String("\\m") &&
          args[k] != QLatin1String("\\n"))
        ++k;  // a switch with an argument (\o tip, \t target)
    } else if (url.isEmpty()) {
      url = args[k];
    }
  }
  // With an anchor and no address the result is just "#top", a place in the same document.
  if (!anchor.isEmpty()) url += u'#' + anchor;
  return url;
}

// Works out a list style from the text of a marker, with the punctuation around it removed: "iv)"
// becomes "iv" and lower Roman, "2.3" becomes "3" and decimal. What fits no number style is taken
// for a bullet.
QTextListFormat::Style StyleOfMarker(QString marker) {
  marker = marker.trimmed();
  // At least one character is left, so that a bullet that is itself punctuation survives.
  while (!marker.isEmpty() && (marker.back().isPunct() || marker.back().isSpace()) &&
         !marker.back().isLetterOrNumber() && marker.size() > 1)
    marker.chop(1);
  while (marker.size() > 1 && marker.front().isPunct()) marker.remove(0, 1);
  // Outline numbers ("1.2", "a.iii"): the last part is this level's own.
  if (const qsizetype dot = marker.lastIndexOf(u'.'); dot > 0 && dot + 1 < marker.size()) marker = marker.mid(dot + 1);
  // This must come before the tests below: all_of holds for an empty string, which would make it a
  // decimal list.
  if (marker.isEmpty()) return QTextListFormat::ListDisc;
  auto all = [&](auto pred) { return std::all_of(marker.begin(), marker.end(), pred); };
  if (all([](QChar c) { return c.isDigit(); })) return QTextListFormat::ListDecimal;
  const QString lowerRoman = QStringLiteral("ivxlcdm");
  const QString upperRoman = QStringLiteral("IVXLCDM");
  // Roman comes before alphabetic, and a single letter counts as Roman only if it is "i". So "ii"
  // is Roman, while "c" or "v" alone continues an alphabetic list.
  if (all([&](QChar c) { return lowerRoman.contains(c); }) && (marker.size() > 1 || marker == u"i"))
    return QTextListFormat::ListLowerRoman;
  if (all([&](QChar c) { return upperRoman.contains(c); }) && (marker.size() > 1 || marker == u"I"))
    return QTextListFormat::ListUpperRoman;
  if (marker.size() <= 3 && all([](QChar c) { return c >= u'a' && c <= u'z'; }) && marker != u"o")
    return QTextListFormat::ListLowerAlpha;
  if (marker.size() <= 3 && all([](QChar c) { return c >= u'A' && c <= u'Z'; }))
    return QTextListFormat::ListUpperAlpha;
  const QChar c = marker.front();
  if (c == u'o' || c == u'\u25E6' || c == u'\u25CB') return QTextListFormat::ListCircle;
  if (c == u'\u00A7' || c == u'\u25AA' || c == u'\u25A0' || c == u'n' || c == u'\uF0A7')
    return QTextListFormat::ListSquare;
  return QTextListFormat::ListDisc;
}

// The state of a single read. Nothing resets the tables, lists and flags, so each object is good
// for one call of Run. The cursor is borrowed and has to outlive the reader.
class TRtfReader {
 public:
  TRtfReader(const QByteArray& data, QTextCursor& cursor)
      : FTokens(data), FCursor(cursor), FDocument(cursor.document()) {}

  void Run();

 private:
  // Valid once Run has pushed the base state, which OnGroupClose never pops.
  TGroup& Top() { return FGroups.back(); }

  void OnWord(const TRtfToken& t, bool starred);
  void OnSymbol(char c);
  void OnText(QByteArrayView bytes);
  void OnHex(int byte);
  void OnBinary(QByteArrayView bytes);
  void OnGroupClose();

  int CodePage() const;
  bool ConsumeSkip();
  void EmitBytes(QByteArrayView bytes);
  void EmitChar(char16_t c);
  void EmitUnicode(int value);
  void CollectBytes(QByteArrayView bytes);
  void PrepareRun();
  void FlushBytes();
  void FlushRun();
  void EndParagraph(bool newBlock);
  void ApplyBlock(const TParaState& p);
  void FinishFont();
  // Text gathered so far is formatted with the tables as they stand before a table changes.
  void TablesChange() {
    FlushRun();
    // The cached format is matched by TCharState, which holds only font and colour numbers, so a
    // change in the tables behind them would go unnoticed.
    FHaveFormat = false;
  }
  void FinishPicture();
  void InsertImage(QTextImageFormat format);

  QTextCharFormat CharFormatOf(const TCharState& s);
  QTextBlockFormat BlockFormatOf(const TParaState& p, bool inList, int level);

  TRtfTokenizer FTokens;
  QTextCursor& FCursor;
  QTextDocument* FDocument;
  TCodePageDecoder FDecoder;

  std::vector<TGroup> FGroups;
  // Groups opened beyond the depth cap get no state of their own: their text goes into the
  // deepest kept group, whose state is put back as each of them closes, and a destination
  // among them is skipped whole.
  int FOverflow = 0;       // groups open beyond the cap
  int FOverflowSkip = 0;   // the overflow level of a destination being skipped, or 0
  TGroup FOverflowBase;    // the deepest kept group as the first overflow group opened
  int FSkipNest = 0;    // groups opened inside a skipped destination
  // Set by \* and good for the next token alone: Run takes and clears it before that token is
  // handled.
  bool FStar = false;
  int FSkipChars = 0;   // fallback characters still to drop after \u
  char16_t FHighSurrogate = 0;

  int FAnsiCodePage = 1252;
  int FDefaultFont = -1;
  std::map<int, TFontEntry> FFonts;
  int FCurrentFont = -1;
  std::vector<QColor> FColors;
  int FRed = 0, FGreen = 0, FBlue = 0;
  bool FColorSet = false;
  TPicture FPicture;

  // The text run being gathered and the state it is drawn with.
  QString FRun;
  // Bytes in FRunCodePage that belong after FRun and are not decoded yet. They wait together so
  // that a double-byte character split between tokens decodes as one. Whatever is appended to FRun
  // must call FlushBytes first, or the order is lost.
  QByteArray FRunBytes;
  int FRunCodePage = 1252;
  TCharState FRunState;
  bool FHaveFormat = false;
  TCharState FFormatState;
  QTextCharFormat FFormat;

  QTextBlockFormat FOriginalBlockFormat;
  bool FWholeBlock = false;   // the insertion fills a block of its own
  bool FParaHasContent = false;
  bool FParaTouched = false;  // paragraph formatting given since the last paragraph end
  bool FCellPending = false;  // a table cell ended: the next text starts with a tab
  bool FPageBreakPending = false;
  QString FMarker;            // the last \listtext or \pntext
  // The open lists by \ls number and level. A later paragraph with the same pair joins the list
  // and continues its numbering.
  std::map<std::pair<int, int>, QTextList*> FLsLists;
  std::map<int, QTextList*> FPnLists;
  QString FPlaceholderName;
  TParaState FFinalPara;      // paragraph state when the document's group closed
  QTextBlockFormat FAppliedFormat;  // the format the last paragraph mark gave its block
  QTextBlockFormat FGuessFormat;    // the format the current block was created with
  bool FBlockHasGuess = false;      // the current block was created by a paragraph mark
};

// A font's own character set wins over the document's code page. A font without \fcharset, or one
// missing from the table, leaves the document's page; 0 means symbol characters.
int TRtfReader::CodePage() const {
  const TCharState& s = FGroups.back().ch;
  const int font = s.font >= 0 ? s.font : FDefaultFont;
  if (font >= 0) {
    const auto it = FFonts.find(font);
    if (it != FFonts.end() && it->second.hasCharset) return CodePageOfCharset(it->second.charset, FAnsiCodePage);
  }
  return FAnsiCodePage;
}

// Sets a property only where the state departs from plain text, so the document's defaults show
// through elsewhere. The last result is kept with its state, which saves rebuilding it for a run
// with the same look.
QTextCharFormat TRtfReader::CharFormatOf(const TCharState& s) {
  if (FHaveFormat && s == FFormatState) return FFormat;
  QTextCharFormat f;
  const int font = s.font >= 0 ? s.font : FDefaultFont;
  if (font >= 0) {
    const auto it = FFonts.find(font);
    if (it != FFonts.end() && !it->second.name.isEmpty()) {
      f.setFontFamilies(QStringList{it->second.name});
      if (it->second.hasCharset) f.setProperty(RichCharset, it->second.charset);
      if (it->second.hasPitch) f.setProperty(RichPitch, it->second.pitch);
    }
  }
  // \fs24 is 12 points; 0 leaves the size to the document.
  if (s.halfPoints > 0) f.setFontPointSize(s.halfPoints / 2.0);
  if (s.bold) f.setFontWeight(QFont::Bold);
  if (s.italic) f.setFontItalic(true);
  if (s.strike) f.setFontStrikeOut(true);
  if (s.underline != ruNone) {
    // The exact kind is stored as well, because word, double and thick underlines have no style
    // below and are drawn as a single line.
    f.setProperty(RichUnderlineKind, s.underline);
    QTextCharFormat::UnderlineStyle style = QTextCharFormat::SingleUnderline;
    switch (s.underline) {
      case ruDotted: style = QTextCharFormat::DotLine; break;
      case ruDash: style = QTextCharFormat::DashUnderline; break;
      case ruDashDot: style = QTextCharFormat::DashDotLine; break;
      case ruDashDotDot: style = QTextCharFormat::DashDotDotLine; break;
      case ruWave: style = QTextCharFormat::WaveUnderline; break;
      default: break;
    }
    f.setUnderlineStyle(style);
  }
  auto colour = [&](int index) {
    // Index 0 is the automatic colour and an index past the table has none. Both give an invalid
    // colour, and the format is left without one.
    return index > 0 && index < int(FColors.size()) ? FColors[index] : QColor();
  };
  if (const QColor c = colour(s.fg); c.isValid()) f.setForeground(c);
  if (const QColor c = colour(s.bg); c.isValid()) f.setBackground(c);
  if (s.valign == 1) f.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
  if (s.valign == 2) f.setVerticalAlignment(QTextCharFormat::AlignSubScript);
  if (s.caps == 1) f.setFontCapitalization(QFont::AllUppercase);
  if (s.caps == 2) f.setFontCapitalization(QFont::SmallCaps);
  if (s.hidden) f.setProperty(RichHidden, true);
  if (s.offset) f.setProperty(RichOffset, s.offset);
  if (s.effects) f.setProperty(RichExtraEffects, s.effects);
  if (s.revAuthor) f.setProperty(RichRevAuthor, s.revAuthor);
  if (s.protect) f.setProperty(RichProtected, true);
  if (!s.link.isEmpty()) {
    f.setAnchor(true);
    f.setAnchorHref(s.link);
  }
  FHaveFormat = true;
  FFormatState = s;
  FFormat = f;
  return f;
}

// Turns the paragraph state into a block format. `inList` is true only for lists whose indentation
// Qt adds itself; ApplyBlock passes false for bullets that stand in the paragraph's own indents.
QTextBlockFormat TRtfReader::BlockFormatOf(const TParaState& p, bool inList, int level) {
  QTextBlockFormat b;
  switch (p.align) {
    case 1: b.setAlignment(Qt::AlignRight); break;
    case 2: b.setAlignment(Qt::AlignHCenter); break;
    case 3: b.setAlignment(Qt::AlignJustify); break;
    default: break;
  }
  int li = p.li, fi = p.fi;
  if (inList) {
    // The list supplies the room for its marker: the hanging indent that makes that room in
    // RTF is dropped and the list's own indentation taken off the left indent.
    if (fi < 0) fi = 0;
    // Takes off what the list adds: ApplyBlock gives it an indent of level + 1, each step being
    // indentWidth wide. A left indent smaller than that ends at 0 instead of going negative.
    li = std::max(0, li - LayoutToTwips((level + 1) * FDocument->indentWidth()));
  }
  if (li) b.setLeftMargin(TwipsToLayout(li));
  if (p.ri) b.setRightMargin(TwipsToLayout(p.ri));
  if (fi) b.setTextIndent(TwipsToLayout(fi));
  if (p.sb) b.setTopMargin(TwipsToLayout(p.sb));
  if (p.sa) b.setBottomMargin(TwipsToLayout(p.sa));
  if (p.sl) {
    // The raw number and flag are stored next to the height Qt uses. \sl360 with \slmult1 is 360 *
    // 100 / 240 = 150 percent; \sl-240 is a fixed height of 240 twips, and \sl240 without \slmult
    // a minimum of 240.
    b.setProperty(RichLineSpacingTwips, p.sl);
    b.setProperty(RichLineSpacingMultiple, p.slMult);
    if (p.slMult && p.sl > 0)
      b.setLineHeight(p.sl * 100.0 / 240.0, QTextBlockFormat::ProportionalHeight);
    else if (p.sl < 0)
      b.setLineHeight(TwipsToLayout(-p.sl), QTextBlockFormat::FixedHeight);
    else
      b.setLineHeight(TwipsToLayout(p.sl), QTextBlockFormat::MinimumHeight);
  }
  if (!p.tabs.isEmpty()) {
    QList<QTextOption::Tab> tabs;
    for (const TTab& t : p.tabs) {
      QTextOption::Tab tab(TwipsToLayout(t.twips), QTextOption::TabType(t.kind));
      if (t.kind == QTextOption::DelimiterTab) tab.delimiter = u'.';
      tabs << tab;
    }
    b.setTabPositions(tabs);
  }
  // FPageBreakPending comes from a \page before this paragraph; ApplyBlock clears it once this
  // format is made.
  if (p.pageBreakBefore || FPageBreakPending) b.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
  if (p.effects) b.setProperty(RichParaEffects, p.effects);
  if (p.rtl) b.setLayoutDirection(Qt::RightToLeft);
  if (inList && p.pnStart > 1) b.setProperty(RichNumberingStart, p.pnStart);
  return b;
}

// Has to run before anything joins FRun. It inserts the gathered run if the character state has
// changed, then adds the tab owed by an ended cell. The tab waits for following text so that the
// last cell of a row leaves none behind: two cells "a" and "b" give "a", a tab and "b".
void TRtfReader::PrepareRun() {
  const TCharState& s = Top().ch;
  if (!(s == FRunState)) {
    FlushRun();
    FRunState = s;
  }
  if (FCellPending) {
    FCellPending = false;
    FlushBytes();
    FRun += u'\t';
  }
}

void TRtfReader::FlushBytes() {
  if (FRunBytes.isEmpty()) return;
  FDecoder.Append(FRunCodePage, FRunBytes, FRun);
  FRunBytes.clear();
}

// Inserts the run with FRunState, not with the top group's state, which may have moved on since
// the text was gathered. An empty run leaves FParaHasContent alone, and EndParagraph relies on
// that to recognise an empty paragraph.
void TRtfReader::FlushRun() {
  FlushBytes();
  if (FHighSurrogate) {
    FRun += QChar(QChar::ReplacementCharacter);
    FHighSurrogate = 0;
  }
  if (FRun.isEmpty()) return;
  FCursor.insertText(FRun, CharFormatOf(FRunState));
  FRun.clear();
  FParaHasContent = true;
}

bool TRtfReader::ConsumeSkip() {
  if (FSkipChars <= 0) return false;
  --FSkipChars;
  return true;
}

void TRtfReader::EmitBytes(QByteArrayView bytes) {
  PrepareRun();
  const int cp = CodePage();
  // The bytes gathered so far belong to the old page and must be decoded before the number
  // changes.
  if (cp != FRunCodePage) {
    FlushBytes();
    FRunCodePage = cp;
  }
  // FRunBytes is empty here, because the call that stored the surrogate had decoded it, so the
  // replacement character lands before the new bytes.
  if (FHighSurrogate) {
    FRun += QChar(QChar::ReplacementCharacter);
    FHighSurrogate = 0;
  }
  FRunBytes.append(bytes.data(), bytes.size());
}

void TRtfReader::EmitChar(char16_t c) {
  PrepareRun();
  FlushBytes();
  if (FHighSurrogate) {
    FRun += QChar(QChar::ReplacementCharacter);
    FHighSurrogate = 0;
  }
  FRun += QChar(c);
}

void TRtfReader::EmitUnicode(int value) {
  // \uN is a signed 16-bit number (negative values stand for 32768..65535); anything outside
  // that range is not a character.
  if (value < -32768 || value > 0xFFFF) value = QChar::ReplacementCharacter;
  if (value < 0) value += 65536;
  char16_t c = char16_t(value);
  // Symbol fonts put their characters in the private area at U+F020..U+F0FF.
  if (c >= 0xF020 && c <= 0xF0FF && CodePage() == 0) c = SymbolFontChar(uchar(c & 0xFF));
  // Outside the body the character joins the group's gathered text, or is dropped if the
  // destination gathers none.
  if (Top().dest != dNormal) {
    if (Top().dest == dFieldInst || Top().dest == dMarker || Top().dest == dPnTextBefore ||
        Top().dest == dPnTextAfter)
      if (!QChar::isSurrogate(c)) Top().collected += QChar(c);
    return;
  }
  if (QChar::isHighSurrogate(c)) {
    // EmitChar starts a new run if needed, adds an owed tab, decodes waiting bytes and settles an
    // earlier lone surrogate. Only its own character is then taken off again.
    EmitChar(QChar::ReplacementCharacter);  // makes sure the run is ready
    FRun.chop(1);
    FHighSurrogate = c;
    return;
  }
  if (QChar::isLowSurrogate(c)) {
    // If the character state changed between the halves, this inserts the old run and replaces the
    // waiting half, so the second half below stands alone as well.
    PrepareRun();
    FlushBytes();
    if (FHighSurrogate) {
      FRun += QChar(FHighSurrogate);
      FRun += QChar(c);
      FHighSurrogate = 0;
    } else {
      FRun += QChar(QChar::ReplacementCharacter);
    }
    return;
  }
  EmitChar(c);
}

// Gathers marker or field text in the current font's code page. The piece is cut to the limit as
// well, so one long token cannot swell the text.
void TRtfReader::CollectBytes(QByteArrayView bytes) {
  TGroup& g = Top();
  const int limit = g.dest == dFieldInst ? kMaxFieldInstruction : kMaxMarkerText;
  if (g.collected.size() >= limit) return;
  FDecoder.Append(CodePage(), bytes.first(std::min<qsizetype>(bytes.size(), limit)), g.collected);
}

void TRtfReader::OnText(QByteArrayView bytes) {
  TGroup& g = Top();
  if (FSkipChars > 0) {
    const qsizetype drop = std::min<qsizetype>(FSkipChars, bytes.size());
    FSkipChars -= int(drop);
    bytes = bytes.sliced(drop);
    if (bytes.isEmpty()) return;
  }
  switch (g.dest) {
    case dNormal:
      EmitBytes(bytes);
      break;
    case dFontTable: {
      // Text before the first \f in the table names no font.
      if (FCurrentFont < 0) break;
      TFontEntry& e = FFonts[FCurrentFont];
      if (e.complete) break;
      // A name can come in several tokens. The semicolon ends it, and what follows in the same
      // token is ignored.
      const qsizetype semi = bytes.indexOf(';');
      const QByteArrayView part = semi < 0 ? bytes : bytes.first(semi);
      if (e.nameBytes.size() < kMaxFontNameBytes)
        e.nameBytes.append(part.first(std::min<qsizetype>(part.size(), kMaxFontNameBytes)));
      if (semi >= 0) FinishFont();
      break;
    }
    // Each semicolon closes one entry. An entry without a colour word is stored as an invalid
    // colour: in ";\red255\green0\blue0;" index 0 is automatic and index 1 is red.
    case dColorTable:
      for (char c : bytes) {
        if (c != ';') continue;
        if (FColors.size() < size_t(kMaxColors))
          FColors.push_back(FColorSet ? QColor(FRed, FGreen, FBlue) : QColor());
        FRed = FGreen = FBlue = 0;
        FColorSet = false;
      }
      break;
    case dPict:
      for (char c : bytes) {
        int v = -1;
        if (c >= '0' && c <= '9') v = c - '0';
        else if (c >= 'a' && c <= 'f') v = c - 'a' + 10;
        else if (c >= 'A' && c <= 'F') v = c - 'A' + 10;
        // Line breaks and spaces between the digits are passed over. "8" and then "9" make the
        // byte 8 * 16 + 9 = 0x89.
        if (v < 0) continue;
        if (FPicture.nibble < 0) {
          FPicture.nibble = v;
        } else {
          FPicture.data.append(char(FPicture.nibble * 16 + v));
          FPicture.nibble = -1;
        }
      }
      break;
    case dFieldInst:
    case dMarker:
    case dPnTextBefore:
    case dPnTextAfter:
      CollectBytes(bytes);
      break;
    default:
      break;
  }
}

// The byte joins the run as a byte, not as a character, so that \'82\'a0 in a font of page 932 is
// decoded as the one character U+3042.
void TRtfReader::OnHex(int byte) {
  if (ConsumeSkip()) return;
  const char c = char(byte);
  TGroup& g = Top();
  if (g.dest == dNormal) {
    EmitBytes(QByteArrayView(&c, 1));
  } else if (g.dest == dFontTable) {
    if (FCurrentFont >= 0) {
      TFontEntry& e = FFonts[FCurrentFont];
      if (!e.complete && e.nameBytes.size() < kMaxFontNameBytes) e.nameBytes.append(c);
    }
  } else if (g.dest == dPict) {
    FPicture.data.append(c);
  } else if (g.dest == dFieldInst || g.dest == dMarker || g.dest == dPnTextBefore ||
             g.dest == dPnTextAfter) {
    CollectBytes(QByteArrayView(&c, 1));
  }
}

void TRtfReader::OnBinary(QByteArrayView bytes) {
  if (ConsumeSkip()) return;
  if (Top().dest == dPict) FPicture.data.append(bytes.data(), bytes.size());
  // Binary data anywhere else carries nothing the document shows.
}

void TRtfReader::OnSymbol(char c) {
  // Handled before the skip count, so \* does not use up a fallback character.
  if (c == '*') {
    FStar = true;
    return;
  }
  if (ConsumeSkip()) return;
  TGroup& g = Top();
  switch (c) {
    case '\\':
    case '{':
    case '}': {
      // Outside the body an escaped brace or backslash goes through OnText, so that a font name or
      // field instruction gathers it like any other text.
      if (g.dest == dNormal) {
        EmitChar(char16_t(c));
      } else {
        const char b = c;
        OnText(QByteArrayView(&b, 1));
      }
      return;
    }
    // A backslash before a line break means the same as \par.
    case '\n':
      if (g.dest == dNormal) EndParagraph(true);
      return;
    case '\t':
      if (g.dest == dNormal) EmitChar(u'\t');
      return;
    case '~':
      if (g.dest == dNormal) EmitChar(u'\u00A0');
      return;
    case '-':
      if (g.dest == dNormal) EmitChar(u'\u00AD');
      return;
    case '_':
      if (g.dest == dNormal) EmitChar(u'\u2011');
      return;
    default:
      return;  // \: \| and unknown symbols
  }
}

// Reached from the semicolon, from the next \f and from the closing brace, so a name without a
// semicolon is finished too. `complete` makes the later calls do nothing.
void TRtfReader::FinishFont() {
  if (FCurrentFont < 0) return;
  TFontEntry& e = FFonts[FCurrentFont];
  if (e.complete) return;
  e.complete = true;
  const int cp = e.hasCharset ? CodePageOfCharset(e.charset, FAnsiCodePage) : FAnsiCodePage;
  QString name;
  // The name of a symbol font is ordinary text. Decoded with page 0, the "S" of "Symbol" would
  // become a Greek sigma.
  FDecoder.Append(cp == 0 ? 1252 : cp, e.nameBytes, name);
  e.name = name.trimmed();
  e.nameBytes.clear();
}

void TRtfReader::InsertImage(QTextImageFormat format) {
  FlushRun();
  // The tab owed by a cell has to be inserted now, or it would follow the picture.
  if (FCellPending) PrepareRun(), FlushRun();
  FCursor.insertImage(format);
  FParaHasContent = true;
}

// Runs after the picture's group was popped, so Top() is the group around it and the picture takes
// that group's character format.
void TRtfReader::FinishPicture() {
  TPicture pict = std::move(FPicture);
  // The moved-from record is replaced with a fresh one, so no size or leftover half byte reaches
  // the next picture.
  FPicture = TPicture();
  QTextImageFormat format;
  format.merge(CharFormatOf(Top().ch));
  const double sx = Clamp(pict.scalex, 1, 1000) / 100.0;
  const double sy = Clamp(pict.scaley, 1, 1000) / 100.0;
  double width = 0, height = 0;
  // The goal size is in twips and scaled in percent: \picwgoal1440 with \picscalex50 is 720 twips
  // wide. Without both goals an image that loads keeps its natural size.
  if (pict.goalw > 0 && pict.goalh > 0) {
    width = TwipsToLayout(Clamp(pict.goalw, 1, kMaxTwips) * sx);
    height = TwipsToLayout(Clamp(pict.goalh, 1, kMaxTwips) * sy);
  }
  QImage image;
  if (pict.kind == rwPngBlip || pict.kind == rwJpegBlip)
    image.loadFromData(pict.data, pict.kind == rwPngBlip ? "PNG" : "JPEG");
  if (!image.isNull()) {
    const QString name = NewResourceName("image");
    FDocument->addResource(QTextDocument::ImageResource, QUrl(name), image);
    format.setName(name);
    if (width > 0) {
      format.setWidth(width);
      format.setHeight(height);
    }
    InsertImage(format);
    return;
  }
  // A kind that cannot be shown (or a damaged picture): a placeholder of the picture's size
  // that keeps the original group, so that saving writes the picture back.
  if (width <= 0) {
    // Without a goal size, \picw and \pich serve as the size in pixels, except for rwOtherPict.
    // Without usable numbers the box is 32 by 32.
    width = pict.picw > 0 && pict.pich > 0 && pict.kind != rwOtherPict ? Clamp(pict.picw, 1, 4096) : 32;
    height = pict.picw > 0 && pict.pich > 0 && pict.kind != rwOtherPict ? Clamp(pict.pich, 1, 4096) : 32;
  }
  // One 64 by 64 box serves all placeholders of a read; each gets its size from its own format.
  if (FPlaceholderName.isEmpty()) {
    FPlaceholderName = NewResourceName("placeholder");
    FDocument->addResource(QTextDocument::ImageResource, QUrl(FPlaceholderName),
                           MissingPictureBox(kMaxPlaceholderPixels / 8));
  }
  format.setName(FPlaceholderName);
  format.setWidth(width);
  format.setHeight(height);
  format.setProperty(RichPlaceholder, true);
  // The picture rebuilt from what was read, not copied from the input, so that what is written
  // back is always one well-formed picture group.
  QByteArray group = "{\\pict";
  if (!pict.kindWord.isEmpty()) group += "\\" + pict.kindWord;
  // A value equal to `omit` stands for the default and is not written, for instance a scale of
  // 100.
  auto number = [&](const char* word, int value, int omit) {
    if (value != omit) group += QByteArray("\\") + word + QByteArray::number(value);
  };
  number("picw", pict.picw, 0);
  number("pich", pict.pich, 0);
  number("picwgoal", pict.goalw, 0);
  number("pichgoal", pict.goalh, 0);
  number("picscalex", pict.scalex, 100);
  number("picscaley", pict.scaley, 100);
  group += '\n';
  group += pict.data.toHex();
  group += '}';
  format.setProperty(RichPictureRtf, group);
  InsertImage(format);
}

// Sets the format of the cursor's block and puts the block into its list, creating the list at its
// first item. An \ls number wins over \pn numbering; with neither, the paragraph is in no list.
// The list is joined last, because a block format set afterwards would take the block out again.
void TRtfReader::ApplyBlock(const TParaState& p) {
  int level = 0;
  QTextListFormat::Style style = QTextListFormat::ListDisc;
  QTextList** slot = nullptr;
  QString prefix, suffix;
  if (p.ls > 0) {
    level = Clamp(p.ilvl, 0, 8);
    // The marker written out before the paragraph's text decides the style: "1." makes a decimal
    // list, a dot a bullet.
    style = StyleOfMarker(FMarker);
    // An item of a higher level ends the numbering of the levels below it.
    for (auto it = FLsLists.upper_bound({p.ls, level}); it != FLsLists.end() && it->first.first == p.ls;)
      it = FLsLists.erase(it);
    // Null when this pair is new. References to map elements stay valid, so the list created at
    // the end can be stored through the pointer.
    slot = &FLsLists[{p.ls, level}];
    FPnLists.clear();
  } else if (p.pnKind != pnNone) {
    level = Clamp(p.pnLevel, 0, 8);
    switch (p.pnKind) {
      case pnBullet: style = StyleOfMarker(p.pnBefore.isEmpty() ? FMarker : p.pnBefore); break;
      case pnDecimal: style = QTextListFormat::ListDecimal; break;
      case pnUpperAlpha: style = QTextListFormat::ListUpperAlpha; break;
      case pnLowerAlpha: style = QTextListFormat::ListLowerAlpha; break;
      case pnUpperRoman: style = QTextListFormat::ListUpperRoman; break;
      case pnLowerRoman: style = QTextListFormat::ListLowerRoman; break;
      default: break;
    }
    // Text around a number belongs to the list format; for a bullet, pnBefore was the bullet
    // itself.
    if (p.pnKind != pnBullet) {
      prefix = p.pnBefore;
      suffix = p.pnAfter;
    }
    // The kinds stay below 16, so level and kind never mix: level 1 with pnDecimal gives 18.
    slot = &FPnLists[level * 16 + p.pnKind];
  } else {
    // A paragraph outside a list ends \pn numbering, and the next numbered one begins a new list.
    // The \ls lists stay open, since their number identifies them.
    FPnLists.clear();
  }
  // A bullet stands at the paragraph's hanging indent, the tab after it up to the text, which
  // starts at the left indent: the paragraph keeps its indents as the file gives them, and the
  // list adds no indentation of its own, so that the text stands where other readers show it.
  const bool ownBullet = slot &&
                         (style == QTextListFormat::ListDisc || style == QTextListFormat::ListCircle ||
                          style == QTextListFormat::ListSquare) &&
                         (p.ls > 0 || p.pnKind == pnBullet);
  FAppliedFormat = BlockFormatOf(p, slot != nullptr && !ownBullet, level);
  // The distance from bullet to text is the hanging indent made positive: \fi-360 gives 360, and
  // an indent that does not hang gives 0.
  if (ownBullet) SetOwnBullet(FAppliedFormat, true, p.fi < 0 ? -p.fi : 0);
  // A new block starts with the format of the one before (most paragraphs share it), so the
  // format is set only where it differs.
  if (!FBlockHasGuess || !(FAppliedFormat == FGuessFormat)) FCursor.setBlockFormat(FAppliedFormat);
  FPageBreakPending = false;
  if (!slot) return;
  if (*slot) {
    (*slot)->add(FCursor.block());
    return;
  }
  QTextListFormat format;
  format.setStyle(style);
  // Has to match what BlockFormatOf took off the left indent: nothing for such a bullet, level + 1
  // steps for the others.
  format.setIndent(ownBullet ? 0 : level + 1);
  if (!prefix.isEmpty()) format.setNumberPrefix(prefix);
  if (!suffix.isEmpty()) format.setNumberSuffix(suffix);
  *slot = FCursor.createList(format);
}

// Closes the current paragraph. The text must be inserted first: that sets FParaHasContent, and
// the block is still the one the text belongs to.
void TRtfReader::EndParagraph(bool newBlock) {
  FlushRun();
  ApplyBlock(Top().para);
  // An empty paragraph keeps the character format its mark was given.
  if (!FParaHasContent) FCursor.setBlockCharFormat(CharFormatOf(Top().ch));
  // The marker belongs to this paragraph alone; kept, it would decide the style of the next one.
  FMarker.clear();
  FCellPending = false;
  FParaHasContent = false;
  FParaTouched = false;
  if (newBlock) {
    // The new block starts with the same format but not in the list, as FAppliedFormat was made
    // before the list was joined. It enters a list when its own end is reached.
    FCursor.insertBlock(FAppliedFormat, CharFormatOf(Top().ch));
    FGuessFormat = FAppliedFormat;
    FBlockHasGuess = true;
  }
}

// Undoes an opening brace in the order in which Run counts them: groups beyond the cap first, then
// groups inside a skipped one, and only then a state on the stack.
void TRtfReader::OnGroupClose() {
  if (FOverflow > 0) {
    --FOverflow;
    // A skip begun at overflow level 3 ends when the count falls to 2.
    if (FOverflowSkip > FOverflow) FOverflowSkip = 0;
    // Formatting set inside the closed group does not outlive it; gathered text stays.
    TGroup& g = Top();
    g.ch = FOverflowBase.ch;
    g.para = FOverflowBase.para;
    g.uc = FOverflowBase.uc;
    return;
  }
  if (FSkipNest > 0) {
    --FSkipNest;
    return;
  }
  // Fallback characters do not reach beyond their group.
  FSkipChars = 0;
  if (FGroups.size() <= 1) return;  // a stray closing brace
  // The document's own group is the second on the stack. Its paragraph state is saved for a last
  // paragraph without \par, which Run formats after this group is gone.
  if (FGroups.size() == 2) FFinalPara = FGroups.back().para;
  TGroup closed = std::move(FGroups.back());
  FGroups.pop_back();
  TGroup& parent = FGroups.back();
  // Formats cached while the table was being read may lack its fonts or colours.
  if ((closed.dest == dFontTable || closed.dest == dColorTable) && parent.dest != closed.dest) FHaveFormat = false;
  switch (closed.dest) {
    case dFontTable:
      if (parent.dest != dFontTable) {
        FinishFont();
        FCurrentFont = -1;
      } else {
        FinishFont();
      }
      break;
    case dFieldInst:
      // The field's group keeps the instruction. When \fldrslt opens as the next group, it gets
      // the text with the copied state and reads the link from its own `collected`.
      if (parent.dest == dFieldInst) parent.collected += closed.collected;
      else parent.collected = closed.collected;
      break;
    case dMarker:
      if (parent.dest == dMarker) parent.collected += closed.collected;
      else FMarker = closed.collected;
      break;
    case dPnTextBefore:
      // The group holding the text closes before its \pn group, so the text is handed up one step
      // at a time.
      if (parent.dest == dPn) parent.para.pnBefore = closed.collected;
      break;
    case dPnTextAfter:
      if (parent.dest == dPn) parent.para.pnAfter = closed.collected;
      break;
    case dPn:
      // The numbering was read into a copy of the paragraph state and would be lost with the
      // group. Only the numbering fields go up, so other paragraph words inside \pn leave the
      // paragraph as it was.
      if (parent.dest != dPn) {
        parent.para.pnKind = closed.para.pnKind;
        parent.para.pnLevel = closed.para.pnLevel;
        parent.para.pnBefore = closed.para.pnBefore;
        parent.para.pnAfter = closed.para.pnAfter;
        parent.para.pnStart = closed.para.pnStart;
        FParaTouched = true;
      } else {
        parent.para = closed.para;
      }
      break;
    case dPict:
      if (closed.pictRoot) FinishPicture();
      break;
    default:
      break;
  }
}

// Applies one control word to the top group. Words that select a destination come first, then the
// words special to a table, picture or \pn group, then formatting, and last the words that insert
// text, which count in the body alone.
void TRtfReader::OnWord(const TRtfToken& t, bool starred) {
  const TRtfWord word = LookupRtfWord(t.word);
  TGroup& g = Top();
  if (starred) {
    // \* marks a destination that a reader may ignore. One not listed here is skipped with
    // everything in it.
    switch (word) {
      case rwFldInst: case rwPn: case rwShpPict: case rwNoOp: case rwListText: case rwPnText:
      case rwPict: case rwFontTbl: case rwColorTbl: case rwField: case rwFldRslt:
        break;
      default:
        g.dest = dSkip;
        return;
    }
  }
  if (word != rwU && ConsumeSkip()) return;
  const int p = t.param;
  // \b and \b1 switch on, \b0 switches off.
  const bool on = !t.hasParam || p != 0;
  TCharState& ch = g.ch;
  TParaState& para = g.para;
  const TDest dest = g.dest;
  const bool body = dest == dNormal;
  auto twips = [&](int lo = -kMaxTwips) { return Clamp(p, lo, kMaxTwips); };
  auto touch = [&] { FParaTouched = true; };

  switch (word) {
    case rwUnknown: case rwRtf: case rwNoOp: case rwShpPict:
      return;
    case rwSkipDest:
      g.dest = dSkip;
      return;
    case rwAnsi: FAnsiCodePage = 1252; return;
    case rwMac: FAnsiCodePage = 10000; return;
    case rwPc: FAnsiCodePage = 437; return;
    case rwPca: FAnsiCodePage = 850; return;
    case rwAnsiCpg:
      // IsKnownCodePage accepts 0 for the symbol set, which cannot be the page of a whole
      // document.
      if (IsKnownCodePage(p) && p != 0) FAnsiCodePage = p;
      return;
    case rwDeff: TablesChange(); FDefaultFont = std::max(p, 0); return;
    case rwUc: g.uc = Clamp(p, 0, 16); return;
    case rwU: {
      EmitUnicode(p);
      FSkipChars = g.uc;
      return;
    }
    case rwFontTbl: TablesChange(); g.dest = dFontTable; FCurrentFont = -1; return;
    case rwColorTbl: TablesChange(); g.dest = dColorTable; FColors.clear(); FColorSet = false; return;
    case rwPict:
      if (dest == dPict) return;
      if (dest != dNormal) {
        g.dest = dSkip;
        return;
      }
      g.dest = dPict;
      g.pictRoot = true;
      FPicture = TPicture();
      return;
    case rwField:
      // The state copied from an enclosing field may still hold that field's instruction.
      if (body) g.collected.clear();
      return;
    case rwFldInst:
      if (body) {
        g.dest = dFieldInst;
        g.collected.clear();
      } else {
        g.dest = dSkip;
      }
      return;
    case rwFldRslt:
      if (body) {
        const QString link = HyperlinkOf(g.collected);
        // The link sits in the group's character state, so nested groups inherit it and it ends
        // when the result group closes.
        if (!link.isEmpty()) ch.link = link;
      }
      return;
    case rwListText: case rwPnText:
      if (body) {
        g.dest = dMarker;
        g.collected.clear();
      } else {
        g.dest = dSkip;
      }
      return;
    case rwPn:
      if (body) {
        g.dest = dPn;
        // Numbering counts as decimal until a word inside the group names another kind.
        para.pnKind = pnDecimal;
        para.pnLevel = 0;
        para.pnBefore.clear();
        para.pnAfter.clear();
      } else {
        g.dest = dSkip;
      }
      return;
    case rwPnTxtB: case rwPnTxtA:
      if (dest == dPn) {
        g.dest = word == rwPnTxtB ? dPnTextBefore : dPnTextAfter;
        g.collected.clear();
      } else {
        g.dest = dSkip;
      }
      return;
    default:
      break;
  }

  if (dest == dFontTable) {
    switch (word) {
      case rwF: {
        // The next \f also ends an entry that had no semicolon.
        FinishFont();
        const int index = std::max(p, 0);
        // With the table full, a known number can still be defined again. A new one sets
        // FCurrentFont to -1, and its name and words are ignored.
        if (FFonts.count(index) || FFonts.size() < size_t(kMaxFonts)) {
          FCurrentFont = index;
          FFonts[index] = TFontEntry();
        } else {
          FCurrentFont = -1;
        }
        return;
      }
      case rwFCharset:
        if (FCurrentFont >= 0) FFonts[FCurrentFont].charset = Clamp(p, 0, 255), FFonts[FCurrentFont].hasCharset = true;
        return;
      case rwFPrq:
        if (FCurrentFont >= 0) FFonts[FCurrentFont].pitch = Clamp(p, 0, 2), FFonts[FCurrentFont].hasPitch = true;
        return;
      default:
        return;
    }
  }
  if (dest == dColorTable) {
    switch (word) {
      // Any of the three makes the colour explicit, so \red0\green0\blue0 is black and not
      // automatic.
      case rwRed: FRed = Clamp(p, 0, 255); FColorSet = true; return;
      case rwGreen: FGreen = Clamp(p, 0, 255); FColorSet = true; return;
      case rwBlue: FBlue = Clamp(p, 0, 255); FColorSet = true; return;
      default: return;
    }
  }
  if (dest == dPict) {
    switch (word) {
      case rwPngBlip: case rwJpegBlip: case rwOtherPict:
        FPicture.kind = word;
        // Kept with its number so that a placeholder's group can name the same kind again.
        FPicture.kindWord = t.word.toByteArray();
        if (t.hasParam) FPicture.kindWord += QByteArray::number(p);
        return;
      case rwPicW: FPicture.picw = p; return;
      case rwPicH: FPicture.pich = p; return;
      case rwPicWGoal: FPicture.goalw = p; return;
      case rwPicHGoal: FPicture.goalh = p; return;
      case rwPicScaleX: FPicture.scalex = p; return;
      case rwPicScaleY: FPicture.scaley = p; return;
      default: return;
    }
  }
  if (dest == dPn) {
    switch (word) {
      case rwPnLvlBlt: para.pnKind = pnBullet; return;
      case rwPnLvlBody: if (para.pnKind == pnBullet) para.pnKind = pnDecimal; return;
      case rwPnLvlCont: para.pnKind = pnNone; return;
      // \pnlvl counts from 1, the levels here from 0.
      case rwPnLvl: para.pnLevel = Clamp(p - 1, 0, 8); return;
      case rwPnDec: para.pnKind = pnDecimal; return;
      case rwPnUcLtr: para.pnKind = pnUpperAlpha; return;
      case rwPnLcLtr: para.pnKind = pnLowerAlpha; return;
      case rwPnUcRm: para.pnKind = pnUpperRoman; return;
      case rwPnLcRm: para.pnKind = pnLowerRoman; return;
      case rwPnStart: para.pnStart = Clamp(p, 0, 32767); return;
      default: return;
    }
  }

  switch (word) {
    // character formatting, kept in every destination so that collected text decodes right
    case rwPlain: {
      // The link comes from the field around the text and not from formatting, so \plain must not
      // end it.
      const QString link = ch.link;
      ch = TCharState();
      ch.link = link;
      return;
    }
    case rwF: ch.font = std::max(p, 0); return;
    case rwFs: ch.halfPoints = t.hasParam && p > 0 ? std::min(p, kMaxHalfPoints) : 0; return;
    case rwB: ch.bold = on; return;
    case rwI: ch.italic = on; return;
    case rwStrike: case rwStrikeD: ch.strike = on; return;
    case rwUl: ch.underline = on ? ruSingle : ruNone; return;
    case rwUlNone: ch.underline = ruNone; return;
    case rwUlW: ch.underline = on ? ruWord : ruNone; return;
    case rwUlDb: ch.underline = on ? ruDouble : ruNone; return;
    case rwUlD: ch.underline = on ? ruDotted : ruNone; return;
    case rwUlDash: ch.underline = on ? ruDash : ruNone; return;
    case rwUlDashD: ch.underline = on ? ruDashDot : ruNone; return;
    case rwUlDashDD: ch.underline = on ? ruDashDotDot : ruNone; return;
    case rwUlWave: ch.underline = on ? ruWave : ruNone; return;
    case rwUlTh: ch.underline = on ? ruThick : ruNone; return;
    // An index past the end of the table is kept and shows as automatic.
    case rwCf: ch.fg = Clamp(p, 0, kMaxColors); return;
    case rwCb: case rwHighlight: ch.bg = Clamp(p, 0, kMaxColors); return;
    case rwSuper: ch.valign = on ? 1 : 0; return;
    case rwSub: ch.valign = on ? 2 : 0; return;
    case rwNoSuperSub: ch.valign = 0; return;
    case rwV: ch.hidden = on; return;
    // Switching off clears only its own kind: \caps0 leaves small capitals in force, as \scaps0
    // leaves all capitals.
    case rwCaps: ch.caps = on ? 1 : (ch.caps == 1 ? 0 : ch.caps); return;
    case rwScaps: ch.caps = on ? 2 : (ch.caps == 2 ? 0 : ch.caps); return;
    case rwProtect: ch.protect = on; return;
    case rwUp: ch.offset = Clamp(t.hasParam ? p : 6, 0, kMaxHalfPoints) * 10; return;
    case rwDn: ch.offset = -Clamp(t.hasParam ? p : 6, 0, kMaxHalfPoints) * 10; return;
    case rwOutl: case rwShad: case rwEmbo: case rwImpr: case rwRevised: {
      // The bits equal the CFE_ values for outline, shadow, emboss, imprint and revised, so they
      // can be stored in a format as they are.
      const int bit = word == rwOutl ? 0x0200 : word == rwShad ? 0x0400 : word == rwEmbo ? 0x0800
                    : word == rwImpr ? 0x1000 : 0x4000;
      ch.effects = on ? ch.effects | bit : ch.effects & ~bit;
      return;
    }
    case rwRevAuth: ch.revAuthor = Clamp(p, 0, 255); return;
    case rwKeep: case rwKeepN: case rwNoLine: case rwNoWidCtlPar: case rwSbys: {
      // The same values as the PFE_ bits for these effects. 0x0020 means no widow control, which
      // is why \widctlpar clears it.
      const int bit = word == rwKeep ? 0x0002 : word == rwKeepN ? 0x0004 : word == rwNoLine ? 0x0010
                    : word == rwNoWidCtlPar ? 0x0020 : 0x0080;
      para.effects = on ? para.effects | bit : para.effects & ~bit;
      touch();
      return;
    }
    case rwWidCtlPar: para.effects &= ~0x0020; touch(); return;
    case rwHyphPar:  // \hyphpar0: do not hyphenate
      para.effects = on ? para.effects & ~0x0040 : para.effects | 0x0040;
      touch();
      return;
    case rwRtlPar: para.rtl = true; touch(); return;
    case rwLtrPar: para.rtl = false; touch(); return;
    // paragraph formatting
    case rwPard: {
      // Drops the tabs, the list number and the \pn numbering too, so a list paragraph has to name
      // its list again after \pard.
      para = TParaState();
      touch();
      return;
    }
    case rwQl: para.align = 0; touch(); return;
    case rwQr: para.align = 1; touch(); return;
    case rwQc: para.align = 2; touch(); return;
    case rwQj: para.align = 3; touch(); return;
    case rwLi: para.li = twips(); touch(); return;
    case rwRi: para.ri = twips(); touch(); return;
    case rwFi: para.fi = twips(); touch(); return;
    case rwSb: para.sb = twips(0); touch(); return;
    case rwSa: para.sa = twips(0); touch(); return;
    case rwSl: para.sl = twips(); touch(); return;
    case rwSlMult: para.slMult = on; touch(); return;
    case rwTqr: para.tabKind = QTextOption::RightTab; return;
    case rwTqc: para.tabKind = QTextOption::CenterTab; return;
    case rwTqDec: para.tabKind = QTextOption::DelimiterTab; return;
    case rwTx: case rwTb:
      // The kind holds for one tab: \tqr\tx5000\tx6000 sets a right tab at 5000 and a left tab at
      // 6000. Tabs beyond the cap are dropped.
      if (para.tabs.size() < kMaxTabs) para.tabs.append({twips(0), word == rwTb ? int(QTextOption::LeftTab) : para.tabKind});
      para.tabKind = QTextOption::LeftTab;
      touch();
      return;
    case rwLs: para.ls = Clamp(p, 0, 32767); touch(); return;
    case rwIlvl: para.ilvl = Clamp(p, 0, 8); touch(); return;
    case rwPageBb: para.pageBreakBefore = on; touch(); return;
    default:
      break;
  }
  if (!body) return;
  switch (word) {
    case rwPar: case rwSect: EndParagraph(true); return;
    // The flag is set after EndParagraph, because ApplyBlock clears it; the break belongs to the
    // paragraph that follows.
    case rwPage: EndParagraph(true); FPageBreakPending = true; return;
    // The row ends here, so the tab owed by its last cell is dropped.
    case rwRow: FCellPending = false; EndParagraph(true); return;
    case rwCell:
      FlushRun();
      FCellPending = true;
      return;
    case rwLine: EmitChar(QChar::LineSeparator); return;
    case rwTab: EmitChar(u'\t'); return;
    case rwEmDash: EmitChar(u'\u2014'); return;
    case rwEnDash: EmitChar(u'\u2013'); return;
    case rwBullet: EmitChar(u'\u2022'); return;
    case rwLQuote: EmitChar(u'\u2018'); return;
    case rwRQuote: EmitChar(u'\u2019'); return;
    case rwLDblQuote: EmitChar(u'\u201C'); return;
    case rwRDblQuote: EmitChar(u'\u201D'); return;
    case rwEmSpace: EmitChar(u'\u2003'); return;
    case rwEnSpace: EmitChar(u'\u2002'); return;
    case rwQmSpace: EmitChar(u'\u2005'); return;
    case rwZwj: EmitChar(u'\u200D'); return;
    case rwZwnj: EmitChar(u'\u200C'); return;
    case rwLtrMark: EmitChar(u'\u200E'); return;
    case rwRtlMark: EmitChar(u'\u200F'); return;
    default: return;
  }
}

void TRtfReader::Run() {
  // The whole read becomes one undo step.
  FCursor.beginEditBlock();
  if (FCursor.hasSelection()) FCursor.removeSelectedText();
  // Taken before anything is inserted, since text after the last paragraph mark may have to return
  // to this format.
  FOriginalBlockFormat = FCursor.blockFormat();
  // The length includes the block's separator, so 1 means an empty block.
  FWholeBlock = FCursor.block().length() <= 1;
  FGroups.reserve(64);
  FGroups.emplace_back();  // the state outside the outermost group

  bool started = false;
  for (;;) {
    const TRtfToken t = FTokens.Next();
    if (t.kind == TRtfToken::tkEnd) break;
    const bool starred = FStar;
    FStar = false;
    if (t.kind == TRtfToken::tkGroupOpen) {
      FSkipChars = 0;
      if (FOverflow > 0 || FGroups.size() > size_t(kMaxGroupDepth)) {
        // Saved once, as the first group goes over the cap. OnGroupClose restores the character
        // and paragraph state from it.
        if (FOverflow == 0) FOverflowBase = FGroups.back();
        ++FOverflow;
      } else if (FGroups.back().dest == dSkip) {
        // Groups inside a skipped one are only counted; they need no state, just a matching close.
        ++FSkipNest;
      } else {
        FGroups.push_back(FGroups.back());
        FGroups.back().pictRoot = false;
        // A nested group's text is appended to the parent's when it closes, so a copy that still
        // held the parent's text would double it.
        if (FGroups.back().dest == dFieldInst || FGroups.back().dest == dMarker) FGroups.back().collected.clear();
      }
      started = true;
      continue;
    }
    if (t.kind == TRtfToken::tkGroupClose) {
      OnGroupClose();
      // The document ends with its outermost group; whatever follows is not part of it.
      if (started && FGroups.size() == 1 && FOverflow == 0 && FSkipNest == 0) break;
      continue;
    }
    if (FOverflowSkip > 0 || FSkipNest > 0 || FGroups.back().dest == dSkip) continue;
    if (FGroups.size() == 1) continue;  // nothing outside the document's group counts
    const TDest dest = FGroups.back().dest;
    switch (t.kind) {
      case TRtfToken::tkWord: OnWord(t, starred); break;
      case TRtfToken::tkSymbol: OnSymbol(t.symbol); break;
      case TRtfToken::tkText: OnText(t.word); break;
      case TRtfToken::tkHex: OnHex(t.param); break;
      case TRtfToken::tkBinary: OnBinary(t.word); break;
      default: break;
    }
    if (FOverflow > 0 && FGroups.back().dest != dest) {
      // A destination opened beyond the cap has no group to end it: skip it to its close.
      FGroups.back().dest = dest;
      // Remembers the level so that OnGroupClose can tell which brace ends the skip. The kept
      // group has its own destination back by then.
      FOverflowSkip = FOverflow;
    }
  }
  // An unfinished picture at the end of damaged input is still shown as far as it came.
  FOverflow = 0;
  // With the counters at zero, each OnGroupClose below pops a real state, so the loop comes to an
  // end.
  FOverflowSkip = 0;
  FSkipNest = 0;
  while (FGroups.size() > 1) OnGroupClose();
  FlushRun();
  // Text that began in an empty block owns its last paragraph too, even without a closing \par,
  // and gives it the file's format. Otherwise the last block belongs to what stood there before,
  // and gets the old format back if a paragraph mark had created it.
  if (FWholeBlock && (FParaHasContent || FParaTouched)) {
    ApplyBlock(FFinalPara);
  } else if (FBlockHasGuess) {
    // The text after the last paragraph mark keeps the format of the block it went into.
    FCursor.setBlockFormat(FOriginalBlockFormat);
  }
  FCursor.endEditBlock();
}

}  // namespace

// False means that the signature or the cursor was refused and the document is untouched. Past
// these checks the answer is true, even if the input turns out damaged, and the cursor's selection
// is replaced.
bool ReadRtf(const QByteArray& rtf, QTextCursor& cursor, QString* error) {
  qsizetype start = 0;
  // A UTF-8 byte order mark and blank space before the first brace are tolerated.
  if (rtf.startsWith("\xEF\xBB\xBF")) start = 3;
  while (start < rtf.size() && (rtf[start] == ' ' || rtf[start] == '\t' || rtf[start] == '\r' || rtf[start] == '\n'))
    ++start;
  if (!QByteArrayView(rtf).sliced(start).startsWith("{\\rtf")) {
    if (error) *error = QCoreApplication::translate("TRtfReader", "The data is not in the rich text format.");
    return false;
  }
  if (cursor.isNull() || !cursor.document()) {
    if (error) *error = QCoreApplication::translate("TRtfReader", "No document to read into.");
    return false;
  }
  TRtfReader reader(rtf, cursor);
  reader.Run();
  return true;
}

QImage MissingPictureBox(int side) {
  QImage box(side, side, QImage::Format_RGB32);
  box.fill(QColor(224, 224, 224));
  QPainter painter(&box);
  painter.setPen(QColor(128, 128, 128));
  // A one pixel pen draws the right and bottom edges at x + width and y + height, so the sides are
  // one less to stay inside the image.
  painter.drawRect(0, 0, box.width() - 1, box.height() - 1);
  painter.drawLine(0, 0, box.width() - 1, box.height() - 1);
  painter.drawLine(0, box.height() - 1, box.width() - 1, 0);
  return box;
}
