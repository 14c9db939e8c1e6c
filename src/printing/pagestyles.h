// SPDX-License-Identifier: GPL-3.0-or-later
// Page styles: named style sheets for printed pages (header and footer texts with their fonts,
// border lines, border width, inside margin, a different first page), the list the program
// keeps them in, and their registry form.
#pragma once

#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

#include "richedit/font2.h"

class TRegistry;

enum TRuxBorderLine : quint8 {
  blHeaderLeft, blHeaderTop, blHeaderRight, blHeaderBottom,
  blBodyLeft, blBodyTop, blBodyRight, blBodyBottom,
  blFooterLeft, blFooterTop, blFooterRight, blFooterBottom,
};
// A set of border lines: member n is bit n.
using TRuxBorderLines = quint16;
constexpr TRuxBorderLines BorderBit(TRuxBorderLine line) { return TRuxBorderLines(1u << line); }
constexpr TRuxBorderLines AllBorderLines = 0x0FFF;

// The lines of a list as one text, each line followed by CR LF; and back, splitting at CR, LF or
// CR LF (a final line break adds no empty line).
QString ListText(const QStringList& lines);
QStringList SplitListText(const QString& text);

// One header or footer: left, centre and right lines, and the font they print in.
class TRuxHeaderText {
public:
  TRuxHeaderText();  // no lines; Arial 10 points bold

  QStringList Left, Center, Right;
  TFont Font;

  // The one-string form "left|center|right": each part is its list's text with every "|" written
  // as "\|"; a backslash and the character after it are copied as they are.
  QString Text() const;
  // Splits at the first two "|" not protected by a backslash (a backslash protects whatever
  // follows it); a third part keeps any further "|". Backslashes are kept as they stand.
  void SetText(const QString& text);

  bool operator==(const TRuxHeaderText& o) const {
    return Left == o.Left && Center == o.Center && Right == o.Right && Font.SameAttributes(o.Font);
  }

  // Values prefix + "Left", "Center", "Right" (list texts) and the font group prefix + "Font".
  void LoadFromRegistry(TRegistry& registry, const QString& prefix);
  void SaveToRegistry(TRegistry& registry, const QString& prefix) const;
};

class TRuxPageStyle {
public:
  QString Name;  // identity within the list; compares case-sensitively
  TRuxHeaderText FirstPageHeader, FirstPageFooter;  // registry "Header1", "Footer1"
  TRuxHeaderText Header, Footer;                    // other pages: "Header0", "Footer0"
  TRuxBorderLines Borders = 0;
  int BorderWidth = 10;    // thousandths of an inch
  int InsideMargin = 100;  // thousandths of an inch between a border line and the text
  bool DifferentFirstPage = false;

  bool operator==(const TRuxPageStyle&) const = default;

  // Every value must exist: a missing one raises "No such value (" + name + ")" and the read
  // stops there.
  void LoadFromRegistry(TRegistry& registry, const QString& prefix);
  void SaveToRegistry(TRegistry& registry, const QString& prefix) const;
  // Deletes each value SaveToRegistry writes under the prefix that exists.
  void RemoveFromRegistry(TRegistry& registry, const QString& prefix) const;
};

// The built-in "Default Style".
TRuxPageStyle DefaultPageStyle();

// The styles in insertion order and the current style's name (empty, or the name of a style of
// the list unless a caller deleted that style). Copies are deep.
class TRuxPageStyleList {
public:
  TRuxPageStyleList() = default;
  TRuxPageStyleList(const TRuxPageStyleList& other);
  TRuxPageStyleList& operator=(const TRuxPageStyleList& other);
  // The same current name and equal styles in the same order.
  bool operator==(const TRuxPageStyleList& other) const;

  // Appends a copy; into an empty list, the copy's name becomes current.
  void Add(const TRuxPageStyle& style);
  TRuxPageStyle* Find(const QString& name);
  const TRuxPageStyle* Find(const QString& name) const;
  // Overwrites the style of that name in place, or adds it.
  void Change(const TRuxPageStyle& style);
  // Removes the first style of that name; the current name is left as it is.
  void Delete(const QString& name);
  bool StyleExists(const QString& name) const { return Find(name) != nullptr; }
  int Count() const { return int(FStyles.size()); }
  QString StyleName(int index) const;  // empty when index is out of range
  TRuxPageStyle* Style(int index);     // nullptr when index is out of range
  QString CurrentStyleName() const { return FCurrentStyleName; }
  // Ignored unless name is not empty and names a style of the list.
  void SetCurrentStyleName(const QString& name);
  TRuxPageStyle* GetCurrentStyle() { return Find(FCurrentStyleName); }
  const TRuxPageStyle* GetCurrentStyle() const { return Find(FCurrentStyleName); }
  void Clear();

  // Values prefix + "Count", prefix + "CurrentStyle" and prefix + n + the style's values. Loading
  // appends; a missing value raises and stops it.
  void LoadFromRegistry(TRegistry& registry, const QString& prefix);
  // Also removes the values of styles stored beyond the new count.
  void SaveToRegistry(TRegistry& registry, const QString& prefix) const;

private:
  QString FCurrentStyleName;
  std::vector<std::unique_ptr<TRuxPageStyle>> FStyles;
};
