// SPDX-License-Identifier: GPL-3.0-or-later
// What an imported HTML or Markdown file may make the converter read or build: the pictures it
// names come only from regular files in its own folder or below, within a size limit, and a
// structure nested deeper than the text engine can lay out in good time is refused.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QTextDocument>

namespace qorconv {

// One picture may have this many bytes, all pictures of one import together this many.
constexpr qint64 kMaxPictureBytes = 64ll << 20;
constexpr qint64 kMaxPicturesBytes = 256ll << 20;
// The deepest nesting of elements (or of Markdown quotes and lists) an import accepts. The text
// engine's time grows with the square of the depth: 2000 levels take a tenth of a second,
// 100,000 several minutes.
constexpr int kMaxNesting = 2000;

// A document that loads the pictures an imported file names under the rules above; a picture
// refused or unreadable shows as the missing-picture box, and is counted.
class TImportDocument final : public QTextDocument {
public:
  // folder: the imported file's folder.
  explicit TImportDocument(const QString& folder);

  // How many pictures were left out.
  int LeftOut() const { return FLeftOut; }

protected:
  QVariant loadResource(int type, const QUrl& name) override;

private:
  // The picture file's bytes; empty when it may not or cannot be read.
  QByteArray ReadPicture(const QUrl& name);

  QString FFolder;  // canonical, without a final slash; empty when it cannot be resolved
  qint64 FTotal = 0;
  int FLeftOut = 0;
  QImage FMissing;
};

// The deepest nesting of elements in HTML text: tags the parser closes by themselves (an open
// paragraph or list item before the next one) do not add up.
int HtmlNesting(const QByteArray& html);
// The deepest nesting of Markdown text: block quotes and list indentation, and the HTML in it.
int MarkdownNesting(const QByteArray& markdown);

}  // namespace qorconv
