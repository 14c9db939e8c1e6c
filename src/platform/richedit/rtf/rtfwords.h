// SPDX-License-Identifier: GPL-3.0-or-later
// The RTF control words the reader acts on, looked up by name.
#pragma once

#include <QByteArrayView>

// Gives RTF control words integer values, so that code can switch on a number instead of comparing
// names. LookupRtfWord is the step from the name to the value. Apart from rwUnknown, the values
// follow from their order in the list (rwRtf is 1, rwAnsi is 2), so a word put in the middle
// shifts those after it.
enum TRtfWord : int {
  rwUnknown = 0,
  // header
  rwRtf, rwAnsi, rwMac, rwPc, rwPca, rwAnsiCpg, rwDeff, rwUc, rwU,
  // destinations
  rwFontTbl, rwColorTbl, rwPict, rwField, rwFldInst, rwFldRslt, rwListText, rwPnText, rwPn,
  rwPnTxtB, rwPnTxtA, rwShpPict, rwNoOp, rwSkipDest,
  // font and colour tables
  rwF, rwFCharset, rwFPrq, rwRed, rwGreen, rwBlue,
  // character formatting
  rwPlain, rwB, rwI, rwUl, rwUlNone, rwUlW, rwUlDb, rwUlD, rwUlDash, rwUlDashD, rwUlDashDD,
  rwUlWave, rwUlTh, rwStrike, rwStrikeD, rwFs, rwCf, rwCb, rwHighlight, rwSuper, rwSub,
  rwNoSuperSub, rwV, rwCaps, rwScaps, rwProtect, rwUp, rwDn, rwOutl, rwShad, rwEmbo, rwImpr,
  rwRevised, rwRevAuth,
  // paragraph formatting
  rwPard, rwPar, rwQl, rwQr, rwQc, rwQj, rwLi, rwRi, rwFi, rwSb, rwSa, rwSl, rwSlMult, rwTx, rwTb,
  rwTqr, rwTqc, rwTqDec, rwLs, rwIlvl, rwPageBb, rwPage, rwSect, rwCell, rwRow, rwKeep, rwKeepN,
  rwNoLine, rwNoWidCtlPar, rwWidCtlPar, rwHyphPar, rwSbys, rwRtlPar, rwLtrPar,
  // numbering (\pn)
  rwPnLvlBlt, rwPnLvlBody, rwPnLvlCont, rwPnLvl, rwPnDec, rwPnUcLtr, rwPnLcLtr, rwPnUcRm,
  rwPnLcRm, rwPnStart,
  // special characters
  rwLine, rwTab, rwEmDash, rwEnDash, rwBullet, rwLQuote, rwRQuote, rwLDblQuote, rwRDblQuote,
  rwEmSpace, rwEnSpace, rwQmSpace, rwZwj, rwZwnj, rwLtrMark, rwRtlMark,
  // pictures
  rwPngBlip, rwJpegBlip, rwOtherPict, rwPicW, rwPicH, rwPicWGoal, rwPicHGoal, rwPicScaleX,
  rwPicScaleY,
};

// The view carries its own length, so the name needs no ending NUL and can point straight into a
// larger buffer.
TRtfWord LookupRtfWord(QByteArrayView name);
