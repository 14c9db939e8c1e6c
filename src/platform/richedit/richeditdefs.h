// SPDX-License-Identifier: GPL-3.0-or-later
// Records and constants of the rich edit control: character and paragraph formats with their
// mask and effect bits, stream, find, word-break, undo and notification codes (classic values).
#pragma once

#include <QString>

#include <cstdint>
#include <functional>

// A colour as the control exchanges it: 0x00BBGGRR.
using COLORREF = uint32_t;
constexpr COLORREF RGB(int r, int g, int b) {
  return COLORREF(r & 0xFF) | (COLORREF(g & 0xFF) << 8) | (COLORREF(b & 0xFF) << 16);
}
constexpr int GetRValue(COLORREF c) { return int(c & 0xFF); }
constexpr int GetGValue(COLORREF c) { return int((c >> 8) & 0xFF); }
constexpr int GetBValue(COLORREF c) { return int((c >> 16) & 0xFF); }

// A character range; cpMax -1 means the end of the text.
struct CHARRANGE {
  int cpMin = 0;
  int cpMax = 0;
};

// ---- character formats ---------------------------------------------------------------------
enum : uint32_t {
  CFM_BOLD = 0x00000001, CFM_ITALIC = 0x00000002, CFM_UNDERLINE = 0x00000004,
  CFM_STRIKEOUT = 0x00000008, CFM_PROTECTED = 0x00000010, CFM_LINK = 0x00000020,
  CFM_SMALLCAPS = 0x00000040, CFM_ALLCAPS = 0x00000080, CFM_HIDDEN = 0x00000100,
  CFM_OUTLINE = 0x00000200, CFM_SHADOW = 0x00000400, CFM_EMBOSS = 0x00000800,
  CFM_IMPRINT = 0x00001000, CFM_DISABLED = 0x00002000, CFM_REVISED = 0x00004000,
  CFM_REVAUTHOR = 0x00008000, CFM_SUBSCRIPT = 0x00030000, CFM_SUPERSCRIPT = 0x00030000,
  CFM_ANIMATION = 0x00040000, CFM_STYLE = 0x00080000, CFM_KERNING = 0x00100000,
  CFM_SPACING = 0x00200000, CFM_WEIGHT = 0x00400000, CFM_UNDERLINETYPE = 0x00800000,
  CFM_LCID = 0x02000000, CFM_BACKCOLOR = 0x04000000, CFM_CHARSET = 0x08000000,
  CFM_OFFSET = 0x10000000, CFM_FACE = 0x20000000, CFM_COLOR = 0x40000000,
  CFM_SIZE = 0x80000000,
  CFM_EFFECTS = 0x4000003F,   // bold, italic, underline, strikeout, protected, link, colour
  CFM_EFFECTS2 = 0x44037FFF,
  CFM_ALL = 0xF800003F,
  CFM_ALL2 = 0xFEFFFFFF,
};
enum : uint32_t {
  CFE_BOLD = 0x0001, CFE_ITALIC = 0x0002, CFE_UNDERLINE = 0x0004, CFE_STRIKEOUT = 0x0008,
  CFE_PROTECTED = 0x0010, CFE_LINK = 0x0020, CFE_SMALLCAPS = 0x0040, CFE_ALLCAPS = 0x0080,
  CFE_HIDDEN = 0x0100, CFE_OUTLINE = 0x0200, CFE_SHADOW = 0x0400, CFE_EMBOSS = 0x0800,
  CFE_IMPRINT = 0x1000, CFE_DISABLED = 0x2000, CFE_REVISED = 0x4000,
  CFE_SUBSCRIPT = 0x00010000, CFE_SUPERSCRIPT = 0x00020000,
  CFE_AUTOBACKCOLOR = 0x04000000, CFE_AUTOCOLOR = 0x40000000,
};
// Underline kinds (bUnderlineType).
enum : uint8_t {
  CFU_UNDERLINENONE = 0, CFU_UNDERLINE = 1, CFU_UNDERLINEWORD = 2, CFU_UNDERLINEDOUBLE = 3,
  CFU_UNDERLINEDOTTED = 4, CFU_UNDERLINEDASH = 5, CFU_UNDERLINEDASHDOT = 6,
  CFU_UNDERLINEDASHDOTDOT = 7, CFU_UNDERLINEWAVE = 8, CFU_UNDERLINETHICK = 9,
};
// Which text a character format applies to.
enum : unsigned { SCF_DEFAULT = 0x0, SCF_SELECTION = 0x1, SCF_WORD = 0x2, SCF_ALL = 0x4 };
// Pitch and family byte, low two bits.
enum : uint8_t { DEFAULT_PITCH = 0, FIXED_PITCH = 1, VARIABLE_PITCH = 2 };

// The extended character format. Lengths in twips; only fields whose mask bit is set count.
struct CHARFORMAT2 {
  unsigned cbSize = 84;
  uint32_t dwMask = 0;
  uint32_t dwEffects = 0;
  int32_t yHeight = 0;           // twips
  int32_t yOffset = 0;           // twips, positive raises
  COLORREF crTextColor = 0;
  uint8_t bCharSet = 0;
  uint8_t bPitchAndFamily = 0;
  QString szFaceName;            // at most 31 characters are kept
  uint16_t wWeight = 0;          // 400 normal, 700 bold
  int16_t sSpacing = 0;          // twips
  COLORREF crBackColor = 0;
  uint32_t lcid = 0;
  uint32_t dwReserved = 0;
  int16_t sStyle = 0;
  uint16_t wKerning = 0;
  uint8_t bUnderlineType = 0;
  uint8_t bAnimation = 0;
  uint8_t bRevAuthor = 0;
  uint8_t bReserved1 = 0;
};

// ---- paragraph formats ---------------------------------------------------------------------
enum : uint32_t {
  PFM_STARTINDENT = 0x00000001, PFM_RIGHTINDENT = 0x00000002, PFM_OFFSET = 0x00000004,
  PFM_ALIGNMENT = 0x00000008, PFM_TABSTOPS = 0x00000010, PFM_NUMBERING = 0x00000020,
  PFM_OFFSETINDENT = 0x80000000, PFM_SPACEBEFORE = 0x00000040, PFM_SPACEAFTER = 0x00000080,
  PFM_LINESPACING = 0x00000100, PFM_STYLE = 0x00000400, PFM_BORDER = 0x00000800,
  PFM_SHADING = 0x00001000, PFM_NUMBERINGSTYLE = 0x00002000, PFM_NUMBERINGTAB = 0x00004000,
  PFM_NUMBERINGSTART = 0x00008000,
  PFM_RTLPARA = 0x00010000, PFM_KEEP = 0x00020000, PFM_KEEPNEXT = 0x00040000,
  PFM_PAGEBREAKBEFORE = 0x00080000, PFM_NOLINENUMBER = 0x00100000,
  PFM_NOWIDOWCONTROL = 0x00200000, PFM_DONOTHYPHEN = 0x00400000, PFM_SIDEBYSIDE = 0x00800000,
  PFM_COLLAPSED = 0x01000000, PFM_OUTLINELEVEL = 0x02000000, PFM_BOX = 0x04000000,
  PFM_TABLE = 0x40000000,
  PFM_ALL = 0x8000003F,
  PFM_ALL2 = 0xC7FFFFFF,
};
// Paragraph effects (wEffects).
enum : uint16_t {
  PFE_RTLPARA = 0x0001, PFE_KEEP = 0x0002, PFE_KEEPNEXT = 0x0004, PFE_PAGEBREAKBEFORE = 0x0008,
  PFE_NOLINENUMBER = 0x0010, PFE_NOWIDOWCONTROL = 0x0020, PFE_DONOTHYPHEN = 0x0040,
  PFE_SIDEBYSIDE = 0x0080, PFE_COLLAPSED = 0x0100, PFE_BOX = 0x0400, PFE_TABLE = 0x4000,
};
enum : uint16_t { PFA_LEFT = 1, PFA_RIGHT = 2, PFA_CENTER = 3, PFA_JUSTIFY = 4 };
enum : uint16_t { PFN_BULLET = 1, PFN_ARABIC = 2, PFN_LCLETTER = 3, PFN_UCLETTER = 4,
                  PFN_LCROMAN = 5, PFN_UCROMAN = 6 };
constexpr int MAX_TAB_STOPS = 32;

// The extended paragraph format. Lengths in twips.
struct PARAFORMAT2 {
  unsigned cbSize = 188;
  uint32_t dwMask = 0;
  uint16_t wNumbering = 0;
  uint16_t wEffects = 0;
  int32_t dxStartIndent = 0;     // first line indent, absolute (PFM_OFFSETINDENT: relative)
  int32_t dxRightIndent = 0;
  int32_t dxOffset = 0;          // indent of the other lines relative to the first
  uint16_t wAlignment = 0;
  int16_t cTabCount = 0;
  int32_t rgxTabs[MAX_TAB_STOPS] = {};
  int32_t dySpaceBefore = 0;
  int32_t dySpaceAfter = 0;
  int32_t dyLineSpacing = 0;
  int16_t sStyle = 0;
  uint8_t bLineSpacingRule = 0;  // 0 single, 1 one and a half, 2 double, 3 at least, 4 exactly, 5 multiple (/20)
  uint8_t bOutlineLevel = 0;
  uint16_t wShadingWeight = 0;
  uint16_t wShadingStyle = 0;
  uint16_t wNumberingStart = 0;
  uint16_t wNumberingStyle = 0;
  uint16_t wNumberingTab = 0;
  uint16_t wBorderSpace = 0;
  uint16_t wBorderWidth = 0;
  uint16_t wBorders = 0;
};

// ---- streams -------------------------------------------------------------------------------
enum : unsigned {
  SF_TEXT = 0x0001, SF_RTF = 0x0002, SF_RTFNOOBJS = 0x0003, SF_TEXTIZED = 0x0004,
  SF_UNICODE = 0x0010,          // text is UTF-16 (little endian)
  SF_USECODEPAGE = 0x0020,      // the code page is in the high word (CP_UTF8 or CP_WINDOWS1252)
  SFF_PLAINRTF = 0x4000, SFF_SELECTION = 0x8000,
};
enum : unsigned { CP_WINDOWS1252 = 1252, CP_UTF8 = 65001 };

// The callback of a stream transfer. Stream-in: fill at most cb bytes of buf and set *pcb to the
// number delivered (0 ends the stream). Stream-out: take cb bytes of buf and set *pcb to the
// number taken. A non-zero answer is an error: the transfer stops and keeps it in dwError.
struct EDITSTREAM {
  std::function<unsigned(uint8_t* buf, int cb, int* pcb)> pfnCallback;
  unsigned dwError = 0;
};

// ---- find and word breaks ------------------------------------------------------------------
enum : unsigned { FR_DOWN = 0x1, FR_WHOLEWORD = 0x2, FR_MATCHCASE = 0x4 };
struct FINDTEXTEX {
  CHARRANGE chrg;       // where to search; searching up goes from cpMin towards cpMax (or 0)
  QString lpstrText;
  CHARRANGE chrgText;   // the match, or (-1, -1)
};
enum : int {
  WB_LEFT = 0, WB_RIGHT = 1, WB_ISDELIMITER = 2, WB_CLASSIFY = 3, WB_MOVEWORDLEFT = 4,
  WB_MOVEWORDRIGHT = 5, WB_LEFTBREAK = 6, WB_RIGHTBREAK = 7,
};
// Character classes answered by WB_CLASSIFY.
enum : int { WBF_CLASS = 0x0F, WBF_ISWHITE = 0x10, WBF_BREAKLINE = 0x20, WBF_BREAKAFTER = 0x40 };

// ---- undo ----------------------------------------------------------------------------------
enum : int { UID_UNKNOWN = 0, UID_TYPING = 1, UID_DELETE = 2, UID_DRAGDROP = 3, UID_CUT = 4,
             UID_PASTE = 5 };
enum : unsigned { TM_PLAINTEXT = 1, TM_RICHTEXT = 2, TM_SINGLELEVELUNDO = 4,
                  TM_MULTILEVELUNDO = 8 };

// ---- options, events and notifications -----------------------------------------------------
enum : unsigned { ECO_AUTOWORDSELECTION = 0x1, ECO_AUTOVSCROLL = 0x40, ECO_AUTOHSCROLL = 0x80,
                  ECO_NOHIDESEL = 0x100, ECO_READONLY = 0x800, ECO_WANTRETURN = 0x1000,
                  ECO_SAVESEL = 0x8000, ECO_SELECTIONBAR = 0x01000000 };
enum : int { ECOOP_SET = 1, ECOOP_OR = 2, ECOOP_AND = 3, ECOOP_XOR = 4 };
enum : uint32_t {
  ENM_NONE = 0, ENM_CHANGE = 0x1, ENM_UPDATE = 0x2, ENM_SCROLL = 0x4, ENM_KEYEVENTS = 0x10000,
  ENM_MOUSEEVENTS = 0x20000, ENM_REQUESTRESIZE = 0x40000, ENM_SELCHANGE = 0x80000,
  ENM_DROPFILES = 0x100000, ENM_PROTECTED = 0x200000, ENM_LINK = 0x04000000,
};
enum : int { EN_PROTECTED = 0x0704, EN_REQUESTRESIZE = 0x0701, EN_SELCHANGE = 0x0702,
             EN_LINK = 0x070B, EN_SAVECLIPBOARD = 0x0708, EN_CHANGE = 0x0300 };
// Mouse messages that a link notification carries.
enum : unsigned { WM_SETCURSOR = 0x0020, WM_MOUSEMOVE = 0x0200, WM_LBUTTONDOWN = 0x0201,
                  WM_LBUTTONUP = 0x0202, WM_LBUTTONDBLCLK = 0x0203, WM_RBUTTONDOWN = 0x0204,
                  WM_RBUTTONUP = 0x0205 };
// What an edit of protected text was going to do.
enum : unsigned { WM_KEYDOWN = 0x0100, WM_CHAR = 0x0102, WM_CUT = 0x0300, WM_PASTE = 0x0302,
                  WM_CLEAR = 0x0303, EM_REPLACESEL = 0x00C2, EM_SETCHARFORMAT = 0x0444,
                  EM_SETPARAFORMAT = 0x0447, EM_STREAMIN = 0x0449, WM_DROP = 0x0233 };

// EN_PROTECTED: an edit is about to change chrg, which holds protected text. Answer 0 to let it
// go through.
struct ENPROTECTED {
  unsigned msg = 0;   // the kind of edit (WM_CHAR, WM_KEYDOWN, WM_CUT, WM_PASTE, EM_REPLACESEL ...)
  CHARRANGE chrg;
};
// EN_LINK: a mouse message over link text.
struct ENLINK {
  unsigned msg = 0;   // WM_MOUSEMOVE, WM_LBUTTONDOWN, WM_LBUTTONUP, WM_SETCURSOR ...
  CHARRANGE chrg;     // the whole link
};
// EN_SELCHANGE.
enum : unsigned { SEL_EMPTY = 0x0, SEL_TEXT = 0x1, SEL_OBJECT = 0x2, SEL_MULTICHAR = 0x4,
                  SEL_MULTIOBJECT = 0x8 };
struct SELCHANGE {
  CHARRANGE chrg;
  unsigned seltyp = 0;
};
// GETTEXTLENGTHEX flags.
enum : unsigned { GTL_DEFAULT = 0, GTL_USECRLF = 1, GTL_PRECISE = 2, GTL_CLOSE = 4,
                  GTL_NUMCHARS = 8, GTL_NUMBYTES = 16 };
