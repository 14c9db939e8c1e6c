// SPDX-License-Identifier: GPL-3.0-or-later
// Reading and writing the registry hive text format.
#include "platform/hivefile.h"

#include <QSet>
#include <QStringDecoder>

namespace {

// The header of the current form; the earlier form's header is the same without the number.
// A complete hive of the current form always ends with the end line, so that a file cut at a
// line end is told from a whole one.
const QByteArray kHeader = "; Qor registry hive 2";
// A prefix of the current header, so ParseHive has to compare whole lines; a startsWith test would
// take either form for this one.
const QByteArray kEarlierHeader = "; Qor registry hive";
// It starts with ';' like a comment, so ParseHive must test for it before it skips comments.
const QByteArray kEndLine = "; end of hive";
const QByteArray kByteOrderMark = "\xEF\xBB\xBF";

// The digit's value, 0 to 15, or -1 for any other character; callers test for the negative.
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// UTF-8 text into out; false when it is not UTF-8. Plain ASCII, the common case, skips the
// decoder.
bool DecodeUtf8(QByteArrayView bytes, QString& out) {
  bool ascii = true;
  for (char c : bytes)
    if (static_cast<unsigned char>(c) >= 0x80) {
      ascii = false;
      break;
    }
  if (ascii) {
    out = QString::fromLatin1(bytes);
    return true;
  }
  auto decode = QStringDecoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  out = decode(bytes);
  return !decode.hasError();
}

// Reads a quoted, escaped string starting at line[pos] == '"'; leaves pos after the closing quote.
bool ParseQuoted(QByteArrayView line, qsizetype& pos, QString& out) {
  if (pos >= line.size() || line[pos] != '"') return false;
  ++pos;
  QByteArray raw;
  while (pos < line.size()) {
    // The run up to the next quote or escape goes over at once.
    qsizetype end = pos;
    while (end < line.size() && line[end] != '"' && line[end] != '\\') ++end;
    if (end >= line.size()) return false;  // no closing quote
    // Each escape adds a byte to raw, so an empty raw means none has been met, and the text can be
    // decoded straight from the line without a copy.
    if (line[end] == '"' && raw.isEmpty()) {
      const bool ok = DecodeUtf8(line.sliced(pos, end - pos), out);
      pos = end + 1;
      return ok;
    }
    raw.append(line.sliced(pos, end - pos));
    pos = end;
    // Either the closing quote or a backslash, since the run stopped at one of them.
    const char c = line[pos++];
    if (c == '"') return DecodeUtf8(raw, out);
    if (pos >= line.size()) return false;
    const char e = line[pos++];
    switch (e) {
      case '\\': raw += '\\'; break;
      case '"': raw += '"'; break;
      case 'r': raw += '\r'; break;
      case 'n': raw += '\n'; break;
      case 't': raw += '\t'; break;
      case 'x': {
        if (pos + 2 > line.size()) return false;
        const int hi = HexDigit(line[pos]), lo = HexDigit(line[pos + 1]);
        if (hi < 0 || lo < 0) return false;
        // Gives a byte, not a character: the bytes are decoded together at the closing quote.
        // "\xc3\xa9" thus becomes one letter, while a lone "\xff" makes the string fail.
        raw += char(hi * 16 + lo);
        pos += 2;
        break;
      }
      default: return false;
    }
  }
  return false;  // no closing quote
}

// The prefix decides the kind, and the data must be used up to its last character, so trailing
// blanks or text after a value fail.
bool ParseValueData(QByteArrayView data, THiveValue& value) {
  if (data.startsWith('"')) {
    qsizetype pos = 0;
    value.Kind = THiveValue::hvString;
    return ParseQuoted(data, pos, value.Text) && pos == data.size();
  }
  if (data.startsWith("dword:")) {
    const QByteArrayView digits = data.sliced(6);
    // Exactly eight digits fill 32 bits, so the sum below cannot overflow.
    if (digits.size() != 8) return false;
    quint32 n = 0;
    for (char c : digits) {
      const int d = HexDigit(c);
      if (d < 0) return false;
      n = n * 16 + quint32(d);
    }
    value = THiveValue::Number(n);
    return true;
  }
  if (data.startsWith("hex:")) {
    // Pairs of hex digits separated by commas: "hex:" alone is no bytes.
    const QByteArrayView list = data.sliced(4);
    // n bytes take 2n digits and n - 1 commas, 3n - 1 characters: "0a,ff" has 5, and 5 % 3 is 2.
    // The test also guarantees that list[i + 1] exists in the loop.
    if (!list.isEmpty() && list.size() % 3 != 2) return false;
    QByteArray bytes;
    bytes.reserve((list.size() + 1) / 3);
    for (qsizetype i = 0; i < list.size(); i += 3) {
      const int hi = HexDigit(list[i]), lo = HexDigit(list[i + 1]);
      if (hi < 0 || lo < 0 || (i + 2 < list.size() && list[i + 2] != ',')) return false;
      bytes += char(hi * 16 + lo);
    }
    value = THiveValue::Binary(bytes);
    return true;
  }
  return false;
}

// The empty path is the root key. Elsewhere a backslash at either end, or two in a row, would mean
// a key without a name.
bool ValidKeyPath(const QString& path) {
  if (path.isEmpty()) return true;
  return !path.startsWith(QLatin1Char('\\')) && !path.endsWith(QLatin1Char('\\')) &&
         !path.contains(QLatin1String("\\\\"));
}

}  // namespace

// Only the member that belongs to the kind counts; leftovers in the other two do not make values
// differ.
bool THiveValue::operator==(const THiveValue& o) const {
  if (Kind != o.Kind) return false;
  switch (Kind) {
    case hvString: return Text == o.Text;
    case hvDword: return Dword == o.Dword;
    case hvBinary: return Bytes == o.Bytes;
  }
  return false;
}

// A few values are searched in order; more get an index by name.
constexpr size_t kIndexedValues = 8;

// The index counts as current while it has as many entries as Values. Names must therefore be
// unique and not be replaced in place, as neither shows in the count in the way an added or
// removed value does.
qsizetype THiveKey::IndexOf(const QString& name) const {
  if (Values.size() <= kIndexedValues) {
    for (size_t i = 0; i < Values.size(); ++i)
      if (Values[i].first == name) return qsizetype(i);
    return -1;
  }
  if (FIndex.size() != qsizetype(Values.size())) {
    FIndex.clear();
    FIndex.reserve(qsizetype(Values.size()));
    for (size_t i = 0; i < Values.size(); ++i) FIndex.insert(Values[i].first, qsizetype(i));
  }
  return FIndex.value(name, -1);
}

// The result points into Values, so it must not be kept across a Set or Remove; null when there is
// no such name.
const THiveValue* THiveKey::Find(const QString& name) const {
  const qsizetype i = IndexOf(name);
  return i < 0 ? nullptr : &Values[size_t(i)].second;
}

void THiveKey::Set(const QString& name, const THiveValue& value) {
  const qsizetype i = IndexOf(name);
  if (i >= 0) {
    Values[size_t(i)].second = value;
    return;
  }
  // Asked before the value is added, because afterwards the sizes differ by one. An index that is
  // missing or out of date is left to IndexOf: at nine values it is built whole, and from then on
  // each new name is inserted here.
  const bool indexed = !FIndex.isEmpty() && FIndex.size() == qsizetype(Values.size());
  Values.emplace_back(name, value);
  if (indexed) FIndex.insert(name, qsizetype(Values.size()) - 1);
}

bool THiveKey::Remove(const QString& name) {
  const qsizetype i = IndexOf(name);
  if (i < 0) return false;
  // Erasing in place, not swapping with the last one, keeps the order in which FormatHive writes
  // the values.
  Values.erase(Values.begin() + i);
  FIndex.clear();  // the positions after it moved; rebuilt on the next use
  return true;
}

// Serves both forms of FindKey. The index follows the same size rule as in THiveKey, so it may be
// rebuilt even in a const call; key paths must stay unique.
const THiveKey* THive::Lookup(const QString& path) const {
  if (FIndex.size() != qsizetype(Keys.size())) {
    FIndex.clear();
    FIndex.reserve(qsizetype(Keys.size()));
    for (size_t i = 0; i < Keys.size(); ++i) FIndex.insert(Keys[i].Path, qsizetype(i));
  }
  const qsizetype i = FIndex.value(path, -1);
  return i < 0 ? nullptr : &Keys[size_t(i)];
}

THiveKey* THive::FindKey(const QString& path) { return const_cast<THiveKey*>(Lookup(path)); }

const THiveKey* THive::FindKey(const QString& path) const { return Lookup(path); }

// FindKey has brought the index up to date, so one insertion keeps it so. Don't hold the reference
// across another AddKey, since Keys may move its elements as it grows.
THiveKey& THive::AddKey(const QString& path) {
  if (auto* k = FindKey(path)) return *k;
  Keys.push_back(THiveKey{path, {}});
  FIndex.insert(path, qsizetype(Keys.size()) - 1);
  return Keys.back();
}

// A key exists also when only keys below it are listed: "A\B" makes "A" exist. The backslash in
// the prefix keeps "AB" from doing the same. The root always exists.
bool THive::KeyExists(const QString& path) const {
  if (path.isEmpty()) return true;
  const QString below = path + QLatin1Char('\\');
  for (const auto& k : Keys)
    if (k.Path == path || k.Path.startsWith(below)) return true;
  return false;
}

// Names one level down, in order of first appearance. With "A\B\C", "A\B" and "A\D" listed, "A"
// gives B and D; B counts once, and needs no entry of its own.
QStringList THive::SubKeyNames(const QString& path) const {
  const QString below = path.isEmpty() ? QString() : path + QLatin1Char('\\');
  QStringList names;
  QSet<QString> seen;
  for (const auto& k : Keys) {
    if (k.Path.isEmpty() || !k.Path.startsWith(below) || k.Path.size() == below.size()) continue;
    const QString rest = k.Path.mid(below.size());
    const QString name = rest.section(QLatin1Char('\\'), 0, 0);
    if (!seen.contains(name)) {
      seen.insert(name);
      names << name;
    }
  }
  return names;
}

// Reads line by line, with current as the key that values go into. The first bad line ends the
// reading with no hive at all, and its number goes into error when the caller passed one.
std::optional<THive> ParseHive(const QByteArray& whole, const QString& rootName, QString* error,
                               bool* earlierForm) {
  auto fail = [&](qsizetype lineNo, const char* what) -> std::optional<THive> {
    if (error) *error = QStringLiteral("line %1: %2").arg(lineNo).arg(QLatin1String(what));
    return std::nullopt;
  };
  if (earlierForm) *earlierForm = false;
  const QByteArrayView text =
      QByteArrayView(whole).startsWith(kByteOrderMark) ? QByteArrayView(whole).sliced(3) : QByteArrayView(whole);
  if (!text.isEmpty() && !text.endsWith('\n')) return fail(text.count('\n') + 1, "the file is cut off");
  if (text.isEmpty()) return fail(1, "the file is empty");
  THive hive(rootName);
  const QByteArray rootBytes = rootName.toUtf8();
  THiveKey* current = nullptr;
  bool earlier = false, ended = false;
  qsizetype lineNo = 0;
  for (qsizetype start = 0; start < text.size();) {
    const qsizetype end = text.indexOf('\n', start);
    QByteArrayView line = text.sliced(start, end - start);
    start = end + 1;
    const qsizetype i = lineNo++;
    // Files with CR LF line ends are accepted too.
    if (line.endsWith('\r')) line.chop(1);
    if (i == 0) {
      if (line == kEarlierHeader) earlier = true;
      else if (line != kHeader) return fail(1, "the header line is missing");
      continue;
    }
    // Even an empty line or a comment is refused here.
    if (ended) return fail(i + 1, "text follows the end line");
    if (line == kEndLine) {
      ended = true;
      continue;
    }
    if (line.isEmpty() || line.startsWith(';')) continue;
    if (line.startsWith('[')) {
      if (!line.endsWith(']')) return fail(i + 1, "a section line does not end in ']'");
      const QByteArrayView name = line.sliced(1, line.size() - 2);
      QString path;
      // Root "R" takes "[R]" as the root key and "[R\A]" as key "A"; "[RA]" fails for want of the
      // backslash.
      if (name == rootBytes) {
        path.clear();
      } else if (name.size() > rootBytes.size() && name.startsWith(rootBytes) && name[rootBytes.size()] == '\\') {
        if (!DecodeUtf8(name.sliced(rootBytes.size() + 1), path)) return fail(i + 1, "the section name is not UTF-8");
      } else {
        return fail(i + 1, "the section belongs to another root");
      }
      if (!ValidKeyPath(path)) return fail(i + 1, "the key path has an empty part");
      // A section that appears twice goes on filling the same key.
      current = &hive.AddKey(path);
      continue;
    }
    if (!line.startsWith('"')) return fail(i + 1, "the line is neither a section nor a value");
    if (!current) return fail(i + 1, "a value comes before any section");
    qsizetype pos = 0;
    QString valueName;
    if (!ParseQuoted(line, pos, valueName)) return fail(i + 1, "the value name does not parse");
    if (pos >= line.size() || line[pos] != '=') return fail(i + 1, "'=' is missing after the value name");
    THiveValue value;
    if (!ParseValueData(line.sliced(pos + 1), value)) return fail(i + 1, "the value data does not parse");
    // A repeated name overwrites the earlier value but keeps its place in the order.
    current->Set(valueName, value);
  }
  // The earlier form had no end line; a file of the current form without one was cut off.
  if (!ended && !earlier) return fail(lineNo, "the file is cut off (no end line)");
  // An earlier header together with an end line is not reported as the earlier form. A failed
  // reading leaves the false set at the start.
  if (earlierForm) *earlierForm = earlier && !ended;
  return hive;
}

// The reverse of ParseQuoted. No line feed survives unescaped, which keeps each value on one line
// as ParseHive needs; byte 0x1b becomes "\x1b", and UTF-8 bytes from 0x80 up pass as they are.
QByteArray EscapeHiveString(const QString& text) {
  const QByteArray utf8 = text.toUtf8();
  QByteArray out;
  out.reserve(utf8.size() + 8);
  static const char hex[] = "0123456789abcdef";
  for (char c : utf8) {
    switch (c) {
      case '\\': out += "\\\\"; break;
      case '"': out += "\\\""; break;
      case '\r': out += "\\r"; break;
      case '\n': out += "\\n"; break;
      case '\t': out += "\\t"; break;
      default:
        // Without the cast, a signed char would make those bytes negative and send them into the
        // escape branch.
        if (static_cast<unsigned char>(c) < 0x20) {
          out += "\\x";
          out += hex[(static_cast<unsigned char>(c) >> 4) & 0xF];
          out += hex[static_cast<unsigned char>(c) & 0xF];
        } else {
          out += c;
        }
    }
  }
  return out;
}

// Writes the current form, keys and values in their stored order, so that ParseHive with the same
// root name can read it.
QByteArray FormatHive(const THive& hive) {
  static const char hex[] = "0123456789abcdef";
  QByteArray out = kHeader + '\n';
  for (const auto& key : hive.Keys) {
    out += "\n[";
    out += hive.RootName.toUtf8();
    if (!key.Path.isEmpty()) out += '\\' + key.Path.toUtf8();
    out += "]\n";
    for (const auto& [name, value] : key.Values) {
      out += '"';
      out += EscapeHiveString(name);
      out += "\"=";
      switch (value.Kind) {
        case THiveValue::hvString:
          out += '"';
          out += EscapeHiveString(value.Text);
          out += '"';
          break;
        case THiveValue::hvDword:
          out += "dword:";
          // ParseValueData insists on eight digits: 255 is written as 000000ff.
          out += QByteArray::number(value.Dword, 16).rightJustified(8, '0');
          break;
        case THiveValue::hvBinary:
          out += "hex:";
          for (qsizetype i = 0; i < value.Bytes.size(); ++i) {
            // Commas go between bytes only; no bytes at all leave a bare "hex:", which reads back
            // as empty.
            if (i) out += ',';
            const auto b = static_cast<unsigned char>(value.Bytes[i]);
            out += hex[b >> 4];
            out += hex[b & 0xF];
          }
          break;
      }
      out += '\n';
    }
  }
  // Goes last, since ParseHive takes a current file without it as cut off.
  out += '\n' + kEndLine + '\n';
  return out;
}
