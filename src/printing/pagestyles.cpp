// SPDX-License-Identifier: GPL-3.0-or-later
// Page styles, their list, the default style and their registry form.
#include "printing/pagestyles.h"

#include "platform/registry.h"
#include "richedit/ruxregistry.h"

namespace {

// Converts page styles between objects in a list that owns them, header texts with "|" between
// left, centre and right, and flat registry values named by prefix, style number and suffix.
// Loading and saving go from the list to each style, then to its four header and footer texts and
// their fonts. The suffix tables serve loading, saving and removal alike, so the three agree on
// the names. The list remembers its current style by name, not by pointer, so a copied list needs
// no pointer adjusted.
const char* const kBorderNames[12] = {
    "HeaderLeft", "HeaderTop", "HeaderRight", "HeaderBottom", "BodyLeft",   "BodyTop",
    "BodyRight",  "BodyBottom", "FooterLeft", "FooterTop",    "FooterRight", "FooterBottom",
};
const char* const kFontSuffixes[8] = {"Name", "Height", "Bold", "Italic", "Underline", "StrikeOut", "Pitch", "Color"};

// The texts of a style in registry order with their value-name suffixes.
struct THeaderSlot {
  const char* Suffix;
  TRuxHeaderText TRuxPageStyle::*Member;
};
const THeaderSlot kHeaders[4] = {
    {"Header1", &TRuxPageStyle::FirstPageHeader},
    {"Footer1", &TRuxPageStyle::FirstPageFooter},
    {"Header0", &TRuxPageStyle::Header},
    {"Footer0", &TRuxPageStyle::Footer},
};

QString S(const char* s) { return QString::fromLatin1(s); }

// Copies a part, writing every unprotected "|" as "\|" and backslash pairs unchanged.
QString EscapePart(const QString& part) {
  QString out;
  out.reserve(part.size() + 4);
  for (qsizetype i = 0; i < part.size(); ++i) {
    const QChar c = part[i];
    // A backslash and the character after it are copied as a pair, so "a|b" becomes "a\|b" and a
    // second pass leaves that unchanged.
    if (c == QLatin1Char('\\')) {
      out += c;
      if (i + 1 < part.size()) out += part[++i];
    } else if (c == QLatin1Char('|')) {
      out += QLatin1String("\\|");
    } else {
      out += c;
    }
  }
  return out;
}

// The position of the first "|" at or after from that no backslash protects, or -1.
qsizetype FindSeparator(const QString& text, qsizetype from) {
  for (qsizetype i = from; i < text.size(); ++i) {
    // Skips the same pairs as EscapePart: in "a\|b|c" the bar at 2 is passed over and 4 is
    // returned.
    if (text[i] == QLatin1Char('\\'))
      ++i;
    else if (text[i] == QLatin1Char('|'))
      return i;
  }
  return -1;
}

TRuxHeaderText HeaderText(const QString& text, int points) {
  TRuxHeaderText h;
  h.SetText(text);
  h.Font.SetSize(points);
  return h;
}

}  // namespace

QString ListText(const QStringList& lines) {
  QString text;
  // The last line gets a break too, so no lines give an empty text while one empty line gives
  // "\r\n", and SplitListText can tell them apart.
  for (const QString& line : lines) text += line + QLatin1String("\r\n");
  return text;
}

QStringList SplitListText(const QString& text) {
  QStringList lines;
  qsizetype i = 0;
  while (i < text.size()) {
    const qsizetype start = i;
    while (i < text.size() && text[i] != QLatin1Char('\r') && text[i] != QLatin1Char('\n')) ++i;
    lines << text.mid(start, i - start);
    // Takes "\r\n" as one break, and a lone "\r" or "\n" likewise. A break at the end starts no
    // further line: "a\r\n" gives one line, "a\r\n\r\n" gives "a" and an empty one.
    if (i < text.size() && text[i] == QLatin1Char('\r')) ++i;
    if (i < text.size() && text[i] == QLatin1Char('\n')) ++i;
  }
  return lines;
}

TRuxHeaderText::TRuxHeaderText() {
  Font.SetName(QStringLiteral("Arial"));
  Font.SetSize(10);
  Font.SetStyle(fsBold);
}

QString TRuxHeaderText::Text() const {
  // Since ListText ends each line with a break, a backslash closing a line pairs with the "\r" and
  // cannot protect the separator that follows.
  return EscapePart(ListText(Left)) + QLatin1Char('|') + EscapePart(ListText(Center)) + QLatin1Char('|') +
         EscapePart(ListText(Right));
}

// Protecting backslashes stay in the stored lines; Text() copies those pairs unchanged. Parts the
// text does not reach are left empty.
void TRuxHeaderText::SetText(const QString& text) {
  Left.clear();
  Center.clear();
  Right.clear();
  const qsizetype first = FindSeparator(text, 0);
  if (first < 0) {
    Left = SplitListText(text);
    return;
  }
  Left = SplitListText(text.left(first));
  const qsizetype second = FindSeparator(text, first + 1);
  if (second < 0) {
    Center = SplitListText(text.mid(first + 1));
    return;
  }
  Center = SplitListText(text.mid(first + 1, second - first - 1));
  // Further bars belong to the right part: "a|b|c|d" gives "c|d" here, which Text() writes with
  // the bar escaped.
  Right = SplitListText(text.mid(second + 1));
}

void TRuxHeaderText::LoadFromRegistry(TRegistry& registry, const QString& prefix) {
  // Each part has its own value, so bars need no escaping here, unlike in Text().
  Left = SplitListText(RequireString(registry, prefix + S("Left")));
  Center = SplitListText(RequireString(registry, prefix + S("Center")));
  Right = SplitListText(RequireString(registry, prefix + S("Right")));
  ReadFont(registry, prefix + S("Font"), Font);
}

void TRuxHeaderText::SaveToRegistry(TRegistry& registry, const QString& prefix) const {
  registry.WriteString(prefix + S("Left"), ListText(Left));
  registry.WriteString(prefix + S("Center"), ListText(Center));
  registry.WriteString(prefix + S("Right"), ListText(Right));
  WriteFont(registry, prefix + S("Font"), Font);
}

void TRuxPageStyle::LoadFromRegistry(TRegistry& registry, const QString& p) {
  Name = RequireString(registry, p + S("Name"));
  for (const auto& h : kHeaders) (this->*h.Member).LoadFromRegistry(registry, p + S(h.Suffix));
  BorderWidth = RequireInteger(registry, p + S("BorderWidth"));
  // Cleared first because the loop only sets bits. Bit i belongs to kBorderNames[i], so "BodyLeft"
  // at index 4 is 16; saving uses the same index, so the table's order is fixed by the bits.
  Borders = 0;
  for (int i = 0; i < 12; ++i)
    if (RequireBool(registry, p + S(kBorderNames[i]))) Borders |= TRuxBorderLines(1u << i);
  InsideMargin = RequireInteger(registry, p + S("InsideMargin"));
  DifferentFirstPage = RequireBool(registry, p + S("Different"));
}

void TRuxPageStyle::SaveToRegistry(TRegistry& registry, const QString& p) const {
  registry.WriteString(p + S("Name"), Name);
  for (const auto& h : kHeaders) (this->*h.Member).SaveToRegistry(registry, p + S(h.Suffix));
  registry.WriteInteger(p + S("BorderWidth"), BorderWidth);
  for (int i = 0; i < 12; ++i) registry.WriteBool(p + S(kBorderNames[i]), (Borders >> i) & 1);
  registry.WriteInteger(p + S("InsideMargin"), InsideMargin);
  registry.WriteBool(p + S("Different"), DifferentFirstPage);
}

// Works from the prefix alone and reads none of the style's members, so a blank style can remove
// any stored one.
void TRuxPageStyle::RemoveFromRegistry(TRegistry& registry, const QString& p) const {
  QStringList names{p + S("Name")};
  for (const auto& h : kHeaders) {
    const QString hp = p + S(h.Suffix);
    names << hp + S("Left") << hp + S("Center") << hp + S("Right");
    for (const char* f : kFontSuffixes) names << hp + S("Font") + S(f);
  }
  names << p + S("BorderWidth");
  for (const char* b : kBorderNames) names << p + S(b);
  names << p + S("InsideMargin") << p + S("Different");
  for (const QString& n : names)
    if (registry.ValueExists(n)) registry.DeleteValue(n);
}

TRuxPageStyle DefaultPageStyle() {
  TRuxPageStyle s;
  s.Name = QStringLiteral("Default Style");
  // The doubled bar leaves the centre empty; left and right get two lines each.
  s.FirstPageHeader = HeaderText(QStringLiteral("Title: {Title}\r\nPrinted By {user}||Page {page} of {pages}\r\n{today} {now}"), 9);
  s.FirstPageFooter = HeaderText(QString(), 6);
  s.Header = HeaderText(QStringLiteral("Title: {Title}||Page {page} of {pages}"), 9);
  s.Footer = HeaderText(QString(), 6);
  s.Borders = AllBorderLines;
  s.BorderWidth = 10;
  s.InsideMargin = 100;
  s.DifferentFirstPage = true;
  return s;
}

TRuxPageStyleList::TRuxPageStyleList(const TRuxPageStyleList& other) { *this = other; }

TRuxPageStyleList& TRuxPageStyleList::operator=(const TRuxPageStyleList& other) {
  // Without this check, assigning a list to itself would clear the styles before they are copied.
  if (this == &other) return *this;
  FStyles.clear();
  for (const auto& s : other.FStyles) FStyles.push_back(std::make_unique<TRuxPageStyle>(*s));
  FCurrentStyleName = other.FCurrentStyleName;
  return *this;
}

bool TRuxPageStyleList::operator==(const TRuxPageStyleList& other) const {
  if (FCurrentStyleName != other.FCurrentStyleName || FStyles.size() != other.FStyles.size()) return false;
  for (size_t i = 0; i < FStyles.size(); ++i)
    if (!(*FStyles[i] == *other.FStyles[i])) return false;
  return true;
}

void TRuxPageStyleList::Add(const TRuxPageStyle& style) {
  const bool wasEmpty = FStyles.empty();
  FStyles.push_back(std::make_unique<TRuxPageStyle>(style));
  // The first style added to an empty list becomes current. Names are not checked for duplicates;
  // Find returns the earliest match.
  if (wasEmpty) FCurrentStyleName = style.Name;
}

TRuxPageStyle* TRuxPageStyleList::Find(const QString& name) {
  for (auto& s : FStyles)
    if (s->Name == name) return s.get();
  return nullptr;
}

const TRuxPageStyle* TRuxPageStyleList::Find(const QString& name) const {
  return const_cast<TRuxPageStyleList*>(this)->Find(name);
}

void TRuxPageStyleList::Change(const TRuxPageStyle& style) {
  if (TRuxPageStyle* s = Find(style.Name))
    *s = style;
  else
    Add(style);
}

void TRuxPageStyleList::Delete(const QString& name) {
  for (auto it = FStyles.begin(); it != FStyles.end(); ++it)
    if ((*it)->Name == name) {
      FStyles.erase(it);
      return;
    }
}

QString TRuxPageStyleList::StyleName(int index) const {
  return index >= 0 && index < Count() ? FStyles[size_t(index)]->Name : QString();
}

TRuxPageStyle* TRuxPageStyleList::Style(int index) {
  return index >= 0 && index < Count() ? FStyles[size_t(index)].get() : nullptr;
}

void TRuxPageStyleList::SetCurrentStyleName(const QString& name) {
  // An empty or unknown name leaves the current style as it was.
  if (!name.isEmpty() && Find(name)) FCurrentStyleName = name;
}

void TRuxPageStyleList::Clear() {
  FStyles.clear();
  FCurrentStyleName.clear();
}

void TRuxPageStyleList::LoadFromRegistry(TRegistry& registry, const QString& prefix) {
  const int count = RequireInteger(registry, prefix + S("Count"));
  for (int n = 0; n < count; ++n) {
    // Each style is read in full before it is added, so an exception part way leaves no half-read
    // style in the list. Styles already present stay, and the loaded ones follow them.
    TRuxPageStyle scratch;
    scratch.LoadFromRegistry(registry, prefix + QString::number(n));
    Add(scratch);
  }
  SetCurrentStyleName(RequireString(registry, prefix + S("CurrentStyle")));
}

void TRuxPageStyleList::SaveToRegistry(TRegistry& registry, const QString& prefix) const {
  for (int n = 0; n < Count(); ++n) FStyles[size_t(n)]->SaveToRegistry(registry, prefix + QString::number(n));
  // The stored count must be read before the new one overwrites it. With a limit of 5 and three
  // styles now, the values of styles 3 and 4 are removed.
  const int oldCount = StaleLimit(registry, prefix, StoredCount(registry, prefix + S("Count")));
  const TRuxPageStyle blank;
  for (int n = Count(); n < oldCount; ++n) blank.RemoveFromRegistry(registry, prefix + QString::number(n));
  registry.WriteInteger(prefix + S("Count"), Count());
  registry.WriteString(prefix + S("CurrentStyle"), FCurrentStyleName);
}
