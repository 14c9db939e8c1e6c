// Reading and writing the registry hive text format.
#include "platform/hivefile.h"

#include <QStringDecoder>

namespace {

const QByteArray kHeader = "; Qor registry hive";

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Reads a quoted, escaped string starting at line[pos] == '"'; leaves pos after the closing quote.
bool ParseQuoted(const QByteArray& line, int& pos, QString& out) {
  if (pos >= line.size() || line[pos] != '"') return false;
  ++pos;
  QByteArray raw;
  while (pos < line.size()) {
    const char c = line[pos++];
    if (c == '"') {
      auto decode = QStringDecoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
      out = decode(raw);
      return !decode.hasError();
    }
    if (c != '\\') {
      raw += c;
      continue;
    }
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
        raw += char(hi * 16 + lo);
        pos += 2;
        break;
      }
      default: return false;
    }
  }
  return false;  // no closing quote
}

bool ParseValueData(const QByteArray& data, THiveValue& value) {
  if (data.startsWith('"')) {
    int pos = 0;
    QString text;
    if (!ParseQuoted(data, pos, text) || pos != data.size()) return false;
    value = THiveValue::String(text);
    return true;
  }
  if (data.startsWith("dword:")) {
    const QByteArray digits = data.mid(6);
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
    const QByteArray list = data.mid(4);
    QByteArray bytes;
    if (!list.isEmpty()) {
      for (const QByteArray& pair : list.split(',')) {
        if (pair.size() != 2) return false;
        const int hi = HexDigit(pair[0]), lo = HexDigit(pair[1]);
        if (hi < 0 || lo < 0) return false;
        bytes += char(hi * 16 + lo);
      }
    }
    value = THiveValue::Binary(bytes);
    return true;
  }
  return false;
}

bool ValidKeyPath(const QString& path) {
  if (path.isEmpty()) return true;
  for (const QString& part : path.split(QLatin1Char('\\')))
    if (part.isEmpty()) return false;
  return true;
}

}  // namespace

bool THiveValue::operator==(const THiveValue& o) const {
  if (Kind != o.Kind) return false;
  switch (Kind) {
    case hvString: return Text == o.Text;
    case hvDword: return Dword == o.Dword;
    case hvBinary: return Bytes == o.Bytes;
  }
  return false;
}

const THiveValue* THiveKey::Find(const QString& name) const {
  for (const auto& [n, v] : Values)
    if (n == name) return &v;
  return nullptr;
}

void THiveKey::Set(const QString& name, const THiveValue& value) {
  for (auto& [n, v] : Values)
    if (n == name) {
      v = value;
      return;
    }
  Values.emplace_back(name, value);
}

bool THiveKey::Remove(const QString& name) {
  for (auto it = Values.begin(); it != Values.end(); ++it)
    if (it->first == name) {
      Values.erase(it);
      return true;
    }
  return false;
}

THiveKey* THive::FindKey(const QString& path) {
  for (auto& k : Keys)
    if (k.Path == path) return &k;
  return nullptr;
}

const THiveKey* THive::FindKey(const QString& path) const {
  for (const auto& k : Keys)
    if (k.Path == path) return &k;
  return nullptr;
}

THiveKey& THive::AddKey(const QString& path) {
  if (auto* k = FindKey(path)) return *k;
  Keys.push_back(THiveKey{path, {}});
  return Keys.back();
}

bool THive::KeyExists(const QString& path) const {
  if (path.isEmpty()) return true;
  const QString below = path + QLatin1Char('\\');
  for (const auto& k : Keys)
    if (k.Path == path || k.Path.startsWith(below)) return true;
  return false;
}

QStringList THive::SubKeyNames(const QString& path) const {
  const QString below = path.isEmpty() ? QString() : path + QLatin1Char('\\');
  QStringList names;
  for (const auto& k : Keys) {
    if (k.Path.isEmpty() || !k.Path.startsWith(below) || k.Path.size() == below.size()) continue;
    const QString rest = k.Path.mid(below.size());
    const QString name = rest.section(QLatin1Char('\\'), 0, 0);
    if (!names.contains(name)) names << name;
  }
  return names;
}

std::optional<THive> ParseHive(const QByteArray& text, const QString& rootName, QString* error) {
  auto fail = [&](int lineNo, const char* what) -> std::optional<THive> {
    if (error) *error = QStringLiteral("line %1: %2").arg(lineNo).arg(QLatin1String(what));
    return std::nullopt;
  };
  if (!text.isEmpty() && !text.endsWith('\n')) return fail(int(text.count('\n')) + 1, "the file is cut off");
  QList<QByteArray> lines = text.split('\n');
  lines.removeLast();  // the empty piece after the final line feed
  if (lines.isEmpty()) return fail(1, "the file is empty");
  THive hive(rootName);
  THiveKey* current = nullptr;
  for (int i = 0; i < lines.size(); ++i) {
    QByteArray line = lines[i];
    if (line.endsWith('\r')) line.chop(1);
    if (i == 0) {
      if (line != kHeader) return fail(1, "the header line is missing");
      continue;
    }
    if (line.isEmpty() || line.startsWith(';')) continue;
    if (line.startsWith('[')) {
      if (!line.endsWith(']')) return fail(i + 1, "a section line does not end in ']'");
      auto decode = QStringDecoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
      const QString name = decode(line.mid(1, line.size() - 2));
      if (decode.hasError()) return fail(i + 1, "the section name is not UTF-8");
      QString path;
      if (name == rootName) {
        path.clear();
      } else if (name.startsWith(rootName + QLatin1Char('\\'))) {
        path = name.mid(rootName.size() + 1);
      } else {
        return fail(i + 1, "the section belongs to another root");
      }
      if (!ValidKeyPath(path)) return fail(i + 1, "the key path has an empty part");
      current = &hive.AddKey(path);
      continue;
    }
    if (!line.startsWith('"')) return fail(i + 1, "the line is neither a section nor a value");
    if (!current) return fail(i + 1, "a value comes before any section");
    int pos = 0;
    QString valueName;
    if (!ParseQuoted(line, pos, valueName)) return fail(i + 1, "the value name does not parse");
    if (pos >= line.size() || line[pos] != '=') return fail(i + 1, "'=' is missing after the value name");
    THiveValue value;
    if (!ParseValueData(line.mid(pos + 1), value)) return fail(i + 1, "the value data does not parse");
    current->Set(valueName, value);
  }
  return hive;
}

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
          out += QByteArray::number(value.Dword, 16).rightJustified(8, '0');
          break;
        case THiveValue::hvBinary:
          out += "hex:";
          for (qsizetype i = 0; i < value.Bytes.size(); ++i) {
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
  return out;
}
