// SPDX-License-Identifier: GPL-3.0-or-later
// The Document Properties dialog: a read-only summary of one document and of its file.
#pragma once

#include <QDateTime>
#include <QDialog>
#include <QString>

#include <cstdint>

class QLabel;
class QPushButton;
class TFileTabSheet;
class TFont;

// "1 byte", "0 bytes", "1,234,567 bytes": the count with the user's thousands separators.
QString FormatByteCount(uint64_t count);
// The user's short date and long time; only the date at exactly midnight.
QString FormatFileTime(const QDateTime& time);

// Draws a path in its rectangle, with the middle of the path given up to an ellipsis when the
// whole does not fit.
class TPathPaintBox : public QWidget {
  Q_OBJECT
public:
  explicit TPathPaintBox(QWidget* parent = nullptr);
  void SetPath(const QString& path);
  QString Path() const { return FPath; }
  // The text drawn at the box's current width.
  QString DisplayedText() const;
  QSize sizeHint() const override;

protected:
  void paintEvent(QPaintEvent* event) override;

private:
  QString FPath;
};

class TDocPropertiesForm : public QDialog {
  Q_OBJECT
public:
  explicit TDocPropertiesForm(QWidget* parent = nullptr);

  // Fills the document's part (title, path, memory size, modified, view, font, tabs) and the
  // file's part, read from its directory entry now: "(unsaved)" for a never-saved document,
  // "(unknown)" when the entry cannot be read.
  void SetDocument(const TFileTabSheet& doc);
  void SetPath(const QString& path);
  void FormShow();

  QLabel* TitleLbl;
  TPathPaintBox* PathPaintBox;
  QLabel* ShortNameLbl;
  QLabel* CreatedOnLbl;
  QLabel* ModifiedOnLbl;
  QLabel* TabsLbl;
  QLabel* FontLbl;
  QLabel* TypeLbl;
  QLabel* EncodingLbl;  // beside TypeLbl: the encoding a plain text is read and saved in
  QLabel* SizeMemLbl;
  QLabel* SizeDiskLbl;
  QLabel* ModifiedLbl;
  QPushButton* CloseBtn;

private:
  QString FPath;
};
