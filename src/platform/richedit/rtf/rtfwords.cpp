// SPDX-License-Identifier: GPL-3.0-or-later
// Name table of the RTF control words the reader knows.
#include "platform/richedit/rtf/rtfwords.h"

#include <string_view>
#include <unordered_map>

namespace {

using TTable = std::unordered_map<std::string_view, TRtfWord>;

// Built on the first call and kept until the program ends; C++ runs the initialisation of a local
// static once, even when threads race to it. The keys are views of string literals, which live as
// long as the program, so the map holds no copies of the names. A key made from a temporary string
// would dangle, so new rows must use literals too.
const TTable& Table() {
  // Names stand without the backslash and without the number, so \fs24 is found under fs. Several
  // names share one value, and the result then no longer tells which was read: li and lin both
  // give rwLi, cell and nestcell give rwCell, pncard and pnord count as rwPnDec. Telling such a
  // pair apart takes a new value in TRtfWord as well as a changed row here. The map keeps a single
  // entry per key, so a second row for the same name adds nothing and gives no warning.
  static const TTable table = {
      {"rtf", rwRtf}, {"ansi", rwAnsi}, {"mac", rwMac}, {"pc", rwPc}, {"pca", rwPca},
      {"ansicpg", rwAnsiCpg}, {"deff", rwDeff}, {"uc", rwUc}, {"u", rwU},
      {"fonttbl", rwFontTbl}, {"colortbl", rwColorTbl}, {"pict", rwPict}, {"field", rwField},
      {"fldinst", rwFldInst}, {"fldrslt", rwFldRslt}, {"listtext", rwListText},
      {"pntext", rwPnText}, {"pn", rwPn}, {"pntxtb", rwPnTxtB}, {"pntxta", rwPnTxtA},
      {"shppict", rwShpPict},
      // Groups whose content is shown as it stands.
      {"upr", rwNoOp}, {"ud", rwNoOp}, {"object", rwNoOp}, {"result", rwNoOp},
      {"shprslt", rwNoOp}, {"shp", rwNoOp},
      // Destinations whose text is not part of the document body.
      {"stylesheet", rwSkipDest}, {"info", rwSkipDest}, {"filetbl", rwSkipDest},
      {"revtbl", rwSkipDest}, {"rsidtbl", rwSkipDest}, {"listtable", rwSkipDest},
      {"listoverridetable", rwSkipDest}, {"header", rwSkipDest}, {"headerl", rwSkipDest},
      {"headerr", rwSkipDest}, {"headerf", rwSkipDest}, {"footer", rwSkipDest},
      {"footerl", rwSkipDest}, {"footerr", rwSkipDest}, {"footerf", rwSkipDest},
      {"footnote", rwSkipDest}, {"annotation", rwSkipDest}, {"atnid", rwSkipDest},
      {"atnauthor", rwSkipDest}, {"xe", rwSkipDest}, {"tc", rwSkipDest}, {"txe", rwSkipDest},
      {"rxe", rwSkipDest}, {"pgdsctbl", rwSkipDest}, {"nonshppict", rwSkipDest},
      {"objdata", rwSkipDest}, {"objclass", rwSkipDest}, {"objname", rwSkipDest},
      {"template", rwSkipDest}, {"comment", rwSkipDest}, {"private", rwSkipDest},
      {"ftnsep", rwSkipDest}, {"ftnsepc", rwSkipDest}, {"aftnsep", rwSkipDest},
      {"aftnsepc", rwSkipDest}, {"ftncn", rwSkipDest}, {"aftncn", rwSkipDest},
      {"pnseclvl", rwSkipDest}, {"fchars", rwSkipDest}, {"lchars", rwSkipDest},
      {"shpinst", rwSkipDest}, {"shptxt", rwSkipDest}, {"do", rwSkipDest},
      {"background", rwSkipDest}, {"themedata", rwSkipDest}, {"datastore", rwSkipDest},
      {"latentstyles", rwSkipDest}, {"colorschememapping", rwSkipDest},
      {"xmlnstbl", rwSkipDest}, {"mmathPr", rwSkipDest}, {"generator", rwSkipDest},
      {"author", rwSkipDest}, {"operator", rwSkipDest}, {"title", rwSkipDest},
      {"subject", rwSkipDest}, {"keywords", rwSkipDest}, {"doccomm", rwSkipDest},
      {"creatim", rwSkipDest}, {"revtim", rwSkipDest}, {"printim", rwSkipDest},
      {"buptim", rwSkipDest}, {"bkmkstart", rwSkipDest}, {"bkmkend", rwSkipDest},
      {"f", rwF}, {"fcharset", rwFCharset}, {"fprq", rwFPrq}, {"red", rwRed},
      {"green", rwGreen}, {"blue", rwBlue},
      {"plain", rwPlain}, {"b", rwB}, {"i", rwI}, {"ul", rwUl}, {"ulnone", rwUlNone},
      {"ulw", rwUlW}, {"uldb", rwUlDb}, {"uld", rwUlD}, {"uldash", rwUlDash},
      {"uldashd", rwUlDashD}, {"uldashdd", rwUlDashDD}, {"ulwave", rwUlWave},
      {"ulhwave", rwUlWave}, {"ululdbwave", rwUlWave}, {"ulth", rwUlTh}, {"ulthd", rwUlTh},
      {"ulthdash", rwUlTh}, {"ulthdashd", rwUlTh}, {"ulthdashdd", rwUlTh}, {"ulldash", rwUlDash},
      {"ulthldash", rwUlTh}, {"strike", rwStrike}, {"striked", rwStrikeD}, {"fs", rwFs},
      {"cf", rwCf}, {"cb", rwCb}, {"chcbpat", rwCb}, {"highlight", rwHighlight},
      {"super", rwSuper}, {"sub", rwSub}, {"nosupersub", rwNoSuperSub}, {"v", rwV},
      {"caps", rwCaps}, {"scaps", rwScaps}, {"protect", rwProtect}, {"up", rwUp}, {"dn", rwDn},
      {"outl", rwOutl}, {"shad", rwShad}, {"embo", rwEmbo}, {"impr", rwImpr},
      {"revised", rwRevised}, {"revauth", rwRevAuth},
      {"keep", rwKeep}, {"keepn", rwKeepN}, {"noline", rwNoLine}, {"nowidctlpar", rwNoWidCtlPar},
      {"widctlpar", rwWidCtlPar}, {"hyphpar", rwHyphPar}, {"sbys", rwSbys}, {"rtlpar", rwRtlPar},
      {"ltrpar", rwLtrPar}, {"pnstart", rwPnStart},
      {"pard", rwPard}, {"par", rwPar}, {"ql", rwQl}, {"qr", rwQr}, {"qc", rwQc}, {"qj", rwQj},
      {"qd", rwQj}, {"li", rwLi}, {"lin", rwLi}, {"ri", rwRi}, {"rin", rwRi}, {"fi", rwFi},
      {"sb", rwSb}, {"sa", rwSa}, {"sl", rwSl}, {"slmult", rwSlMult}, {"tx", rwTx}, {"tb", rwTb},
      {"tqr", rwTqr}, {"tqc", rwTqc}, {"tqdec", rwTqDec}, {"ls", rwLs}, {"ilvl", rwIlvl},
      {"pagebb", rwPageBb}, {"page", rwPage}, {"sect", rwSect}, {"column", rwSect},
      {"cell", rwCell}, {"nestcell", rwCell}, {"row", rwRow}, {"nestrow", rwRow},
      {"pnlvlblt", rwPnLvlBlt}, {"pnlvlbody", rwPnLvlBody}, {"pnlvlcont", rwPnLvlCont},
      {"pnlvl", rwPnLvl}, {"pndec", rwPnDec}, {"pncard", rwPnDec}, {"pnord", rwPnDec},
      {"pnordt", rwPnDec}, {"pnucltr", rwPnUcLtr}, {"pnlcltr", rwPnLcLtr},
      {"pnucrm", rwPnUcRm}, {"pnlcrm", rwPnLcRm},
      {"line", rwLine}, {"lbr", rwLine}, {"tab", rwTab}, {"emdash", rwEmDash},
      {"endash", rwEnDash}, {"bullet", rwBullet}, {"lquote", rwLQuote}, {"rquote", rwRQuote},
      {"ldblquote", rwLDblQuote}, {"rdblquote", rwRDblQuote}, {"emspace", rwEmSpace},
      {"enspace", rwEnSpace}, {"qmspace", rwQmSpace}, {"zwj", rwZwj}, {"zwnj", rwZwnj},
      {"ltrmark", rwLtrMark}, {"rtlmark", rwRtlMark},
      {"pngblip", rwPngBlip}, {"jpegblip", rwJpegBlip}, {"emfblip", rwOtherPict},
      {"wmetafile", rwOtherPict}, {"dibitmap", rwOtherPict}, {"wbitmap", rwOtherPict},
      {"macpict", rwOtherPict}, {"pmmetafile", rwOtherPict}, {"picw", rwPicW}, {"pich", rwPicH},
      {"picwgoal", rwPicWGoal}, {"pichgoal", rwPicHGoal}, {"picscalex", rwPicScaleX},
      {"picscaley", rwPicScaleY},
  };
  return table;
}

}  // namespace

// Takes the bare letters of a control word, as TRtfToken::word holds them for tkWord, and matches
// them exactly, case included: mmathPr is found, mmathpr is not. An empty name matches no row and
// gives rwUnknown. The result is a plain value, so nothing refers to the name's bytes after the
// call.
TRtfWord LookupRtfWord(QByteArrayView name) {
  const auto& table = Table();
  // The length goes along with the pointer because a QByteArrayView may point into the middle of a
  // larger input, with no terminating zero to stop at. Read as a C string, the name would run on
  // into whatever follows the word.
  const auto it = table.find(std::string_view(name.data(), size_t(name.size())));
  // A missing name is an ordinary result, not an error. rwUnknown is 0 and differs from rwNoOp and
  // rwSkipDest, which stand for names that are in the table, so a caller can tell a strange word
  // from a known one.
  return it == table.end() ? rwUnknown : it->second;
}
