// SPDX-License-Identifier: GPL-3.0-or-later
#include "importguard.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QImageReader>
#include <QUrl>

#include <vector>

#include "platform/richedit/rtf/rtfreader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace qorconv {

namespace {

// Reads at most limit bytes of a regular file; false for anything else or a larger file. The
// file is opened without blocking (a FIFO put in place of the file after the checks must not
// stop the import) and its kind and size are taken from what was opened.
bool ReadRegularFile(const QString& path, qint64 limit, QByteArray* data) {
  const int fd = open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat st;
  bool ok = fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size <= limit;
  if (ok) {
    data->resize(qsizetype(st.st_size));
    qsizetype got = 0;
    while (got < data->size()) {
      const ssize_t n = read(fd, data->data() + got, size_t(data->size() - got));
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) break;
      got += n;
    }
    data->resize(got);  // a file cut while it was read gives what it held
  }
  close(fd);
  return ok;
}

// The content of a "data:" address: base64 or percent-encoded after the first comma.
QByteArray DataUrlContent(const QUrl& url) {
  const QByteArray whole = url.toEncoded();
  const qsizetype comma = whole.indexOf(',');
  if (comma < 0) return {};
  const QByteArray header = whole.left(comma).toLower(), payload = whole.mid(comma + 1);
  return header.endsWith(";base64") ? QByteArray::fromBase64(QByteArray::fromPercentEncoding(payload))
                                    : QByteArray::fromPercentEncoding(payload);
}

}  // namespace

TImportDocument::TImportDocument(const QString& folder) : FMissing(MissingPictureBox(32)) {
  FFolder = QFileInfo(folder).canonicalFilePath();
  if (FFolder.endsWith(QLatin1Char('/'))) FFolder.chop(1);  // the root folder
}

QVariant TImportDocument::loadResource(int type, const QUrl& name) {
  if (type != QTextDocument::ImageResource && type != QTextDocument::StyleSheetResource) return QVariant();
  QByteArray data;
  if (name.scheme().compare(QLatin1String("data"), Qt::CaseInsensitive) == 0) {
    // The picture is in the file itself, so within the file's own size limit. Decoded here, not
    // by Qt, which makes a pixmap of it: the import may run on a thread other than the GUI's.
    data = DataUrlContent(name);
    if (type == QTextDocument::StyleSheetResource) return data;
  } else {
    data = ReadPicture(name);
    if (type == QTextDocument::StyleSheetResource) return data.isEmpty() ? QVariant() : QVariant(data);
  }
  QImage image;
  if (!data.isEmpty()) {
    QBuffer buffer(&data);
    QImageReader reader(&buffer);
    image = reader.read();
  }
  if (image.isNull()) {
    ++FLeftOut;
    return FMissing;
  }
  return image;
}

QByteArray TImportDocument::ReadPicture(const QUrl& name) {
  // Only a name relative to the file, on this machine: no other scheme, host or absolute path.
  if (FFolder.isEmpty() || !(name.scheme().isEmpty() || name.scheme() == QLatin1String("file")) ||
      !name.host().isEmpty())
    return {};
  const QString path = name.path(QUrl::FullyDecoded);
  if (path.isEmpty() || QDir::isAbsolutePath(path)) return {};
  // Links resolved first, so that neither ".." nor a link leads out of the folder.
  const QString resolved = QFileInfo(FFolder + QLatin1Char('/') + path).canonicalFilePath();
  if (resolved.isEmpty() || !resolved.startsWith(FFolder + QLatin1Char('/'))) return {};
  const qint64 room = std::min(kMaxPictureBytes, kMaxPicturesBytes - FTotal);
  QByteArray data;
  if (room <= 0 || !ReadRegularFile(resolved, room, &data)) return {};
  FTotal += data.size();
  return data;
}

namespace {

bool IsNameChar(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
}

bool IsVoid(const QByteArray& tag) {
  static const char* const kVoid[] = {"area", "base", "br", "col", "embed", "hr", "img", "input", "link",
                                      "meta", "param", "source", "track", "wbr", "basefont", "frame"};
  for (const char* v : kVoid)
    if (tag == v) return true;
  return false;
}

bool IsOneOf(const QByteArray& tag, std::initializer_list<const char*> names) {
  for (const char* n : names)
    if (tag == n) return true;
  return false;
}

// The tags whose start closes an open one on top of the stack, as HTML parsers do.
bool ClosesOnStart(const QByteArray& open, const QByteArray& starting) {
  if (open == "p")
    return IsOneOf(starting, {"p", "div", "ul", "ol", "dl", "table", "blockquote", "pre", "h1", "h2", "h3", "h4",
                              "h5", "h6", "hr", "li", "dt", "dd", "tr", "td", "th"});
  if (open == "li") return starting == "li";
  if (open == "dt" || open == "dd") return starting == "dt" || starting == "dd";
  if (open == "td" || open == "th") return IsOneOf(starting, {"td", "th", "tr"});
  if (open == "tr") return starting == "tr";
  if (open == "option") return starting == "option";
  return false;
}

}  // namespace

int HtmlNesting(const QByteArray& html) {
  std::vector<QByteArray> stack;
  QHash<QByteArray, int> open;  // how many of each tag the stack holds
  int deepest = 0;
  const qsizetype n = html.size();
  qsizetype i = 0;
  auto pop = [&] {
    --open[stack.back()];
    stack.pop_back();
  };
  while (i < n) {
    const qsizetype lt = html.indexOf('<', i);
    if (lt < 0) break;
    i = lt + 1;
    if (html.mid(lt, 4) == "<!--") {
      const qsizetype end = html.indexOf("-->", lt + 4);
      i = end < 0 ? n : end + 3;
      continue;
    }
    if (i < n && (html[i] == '!' || html[i] == '?')) {
      const qsizetype end = html.indexOf('>', i);
      i = end < 0 ? n : end + 1;
      continue;
    }
    const bool closing = i < n && html[i] == '/';
    if (closing) ++i;
    const qsizetype nameStart = i;
    while (i < n && IsNameChar(html[i])) ++i;
    if (i == nameStart) continue;  // a lone "<" in the text
    if (i < n && (html[i] == ':' || html[i] == '@' || html[i] == '.')) continue;  // an address in angle brackets
    const QByteArray tag = html.mid(nameStart, i - nameStart).toLower();
    // The rest of the tag, with quoted attribute values skipped whole.
    char quote = 0;
    bool selfClosing = false;
    for (; i < n; ++i) {
      const char c = html[i];
      if (quote) {
        if (c == quote) quote = 0;
      } else if (c == '"' || c == '\'') {
        quote = c;
      } else if (c == '>') {
        selfClosing = i > 0 && html[i - 1] == '/';
        ++i;
        break;
      }
    }
    if (closing) {
      if (open.value(tag) == 0) continue;  // nothing to close
      while (stack.back() != tag) pop();
      pop();
      continue;
    }
    if (tag == "script" || tag == "style" || tag == "textarea" || tag == "title") {
      // Their text is no markup.
      const qsizetype end = html.indexOf("</" + tag, i);
      i = end < 0 ? n : end;
    }
    if (selfClosing || IsVoid(tag)) continue;
    while (!stack.empty() && ClosesOnStart(stack.back(), tag)) pop();
    stack.push_back(tag);
    ++open[tag];
    deepest = std::max(deepest, int(stack.size()));
    if (deepest > kMaxNesting) return deepest;  // enough to refuse it
  }
  return deepest;
}

int MarkdownNesting(const QByteArray& markdown) {
  int deepest = 0;
  for (qsizetype start = 0; start < markdown.size();) {
    qsizetype end = markdown.indexOf('\n', start);
    if (end < 0) end = markdown.size();
    qsizetype i = start;
    int indent = 0, depth = 0;
    while (i < end && (markdown[i] == ' ' || markdown[i] == '\t')) indent += markdown[i++] == '\t' ? 4 : 1;
    // Quote marks and list markers, each a level, in any mix.
    for (;;) {
      while (i < end && markdown[i] == ' ') ++i;
      if (i < end && markdown[i] == '>') {
        ++depth, ++i;
        continue;
      }
      qsizetype m = i;
      while (m < end && m - i < 9 && markdown[m] >= '0' && markdown[m] <= '9') ++m;
      const bool numbered = m > i && m < end && (markdown[m] == '.' || markdown[m] == ')');
      const bool bullet = m == i && i < end && (markdown[i] == '-' || markdown[i] == '*' || markdown[i] == '+');
      const qsizetype after = numbered ? m + 1 : i + 1;
      if ((numbered || bullet) && (after == end || markdown[after] == ' ')) {
        ++depth, i = after;
        continue;
      }
      break;
    }
    if (depth > 0) depth += indent / 2;
    deepest = std::max(deepest, depth);
    if (deepest > kMaxNesting) return deepest;
    start = end + 1;
  }
  return std::max(deepest, HtmlNesting(markdown));
}

}  // namespace qorconv
