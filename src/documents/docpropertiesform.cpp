// SPDX-License-Identifier: GPL-3.0-or-later
// The Document Properties dialog.
#include "documents/docpropertiesform.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include "documents/filetabsheet.h"
#include "platform/filedata.h"
#include "platform/textcodec.h"
#include "richedit/ruxrichedit.h"
#include "richedit/ruxricheditstrings.h"

QString FormatByteCount(uint64_t count) {
  return QLocale().toString(qulonglong(count)) + (count == 1 ? QStringLiteral(" byte") : QStringLiteral(" bytes"));
}

QString FormatFileTime(const QDateTime& time) {
  const QLocale locale;
  const QString date = locale.toString(time.date(), QLocale::ShortFormat);
  if (time.time() == QTime(0, 0)) return date;
  return date + QLatin1Char(' ') + locale.toString(time.time(), QLocale::LongFormat);
}

// ---- the path box

TPathPaintBox::TPathPaintBox(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("PathPaintBox"));
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  setMinimumWidth(260);
}

void TPathPaintBox::SetPath(const QString& path) {
  FPath = path;
  setToolTip(path);
  update();
}

QString TPathPaintBox::DisplayedText() const { return fontMetrics().elidedText(FPath, Qt::ElideMiddle, width()); }

QSize TPathPaintBox::sizeHint() const { return {minimumWidth(), fontMetrics().height()}; }

void TPathPaintBox::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setPen(palette().color(QPalette::WindowText));
  p.drawText(rect(), Qt::AlignLeft | Qt::AlignVCenter, DisplayedText());
}

// ---- the form

namespace {

QLabel* Value(QWidget* parent, const char* name) {
  auto* label = new QLabel(parent);
  label->setObjectName(QString::fromLatin1(name));
  label->setTextInteractionFlags(Qt::TextSelectableByMouse);
  return label;
}

}  // namespace

TDocPropertiesForm::TDocPropertiesForm(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("DocPropertiesForm"));
  setWindowTitle(QStringLiteral("Document Properties"));
  setWindowFlag(Qt::WindowContextHelpButtonHint, false);

  auto* document = new QGroupBox(QStringLiteral("Document"), this);
  auto* documentRows = new QFormLayout(document);
  TitleLbl = Value(document, "TitleLbl");
  PathPaintBox = new TPathPaintBox(document);
  documentRows->addRow(QStringLiteral("Title:"), TitleLbl);
  documentRows->addRow(QStringLiteral("Path:"), PathPaintBox);

  auto* details = new QGroupBox(QStringLiteral("Details"), this);
  auto* detailRows = new QFormLayout(details);
  const std::pair<const char*, QLabel**> rows[] = {
    {"Short Name:", &ShortNameLbl}, {"Created On:", &CreatedOnLbl}, {"Modified On:", &ModifiedOnLbl},
    {"Default Tabs:", &TabsLbl},    {"Default Font:", &FontLbl},    {"Viewing As:", &TypeLbl},
    {"Size (memory):", &SizeMemLbl}, {"Size (disk):", &SizeDiskLbl}, {"Modified:", &ModifiedLbl},
  };
  const char* names[] = {"ShortNameLbl", "CreatedOnLbl", "ModifiedOnLbl", "TabsLbl", "FontLbl",
                         "TypeLbl", "SizeMemLbl", "SizeDiskLbl", "ModifiedLbl"};
  EncodingLbl = Value(details, "EncodingLbl");
  for (size_t i = 0; i < std::size(rows); ++i) {
    *rows[i].second = Value(details, names[i]);
    if (*rows[i].second == TypeLbl) {
      // The view and, for plain text, the encoding in one row.
      auto* viewing = new QHBoxLayout;
      viewing->addWidget(TypeLbl);
      viewing->addWidget(EncodingLbl);
      viewing->addStretch();
      detailRows->addRow(QString::fromLatin1(rows[i].first), viewing);
      continue;
    }
    detailRows->addRow(QString::fromLatin1(rows[i].first), *rows[i].second);
  }

  CloseBtn = new QPushButton(QStringLiteral("Close"), this);
  CloseBtn->setObjectName(QStringLiteral("CloseBtn"));
  CloseBtn->setDefault(true);
  connect(CloseBtn, &QPushButton::clicked, this, &QDialog::reject);  // Escape closes it too
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(CloseBtn);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(document);
  layout->addWidget(details);
  layout->addLayout(buttons);
  layout->setSizeConstraint(QLayout::SetFixedSize);
}

void TDocPropertiesForm::SetPath(const QString& path) { FPath = path; }

void TDocPropertiesForm::SetDocument(const TFileTabSheet& doc) {
  TitleLbl->setText(doc.GetTitle());
  SetPath(doc.GetFileName());
  SizeMemLbl->setText(FormatByteCount(uint64_t(std::max(doc.GetTextLength(), 0))));
  ModifiedLbl->setText(doc.GetModified() ? QStringLiteral("Yes") : QStringLiteral("No"));
  const TViewType view = doc.GetViewType();
  TypeLbl->setText(view == vtPlainText ? QStringLiteral("Plain Text")
                   : view == vtRichText ? QStringLiteral("Rich Text")
                                        : QStringLiteral("File Dump"));
  EncodingLbl->setText(view == vtPlainText ? QStringLiteral("(") + TextEncodingName(doc.FEditor->Lines().Encoding()) +
                                                 QStringLiteral(")")
                                           : QString());
  EncodingLbl->setVisible(view == vtPlainText);
  FontLbl->setText(FontDescription(doc.FEditor->GetFont()));
  TabsLbl->setText(QString::number(doc.GetTabStops()) + QStringLiteral(" characters"));
  FormShow();
}

void TDocPropertiesForm::FormShow() {
  QLabel* fileFacts[] = {ShortNameLbl, CreatedOnLbl, ModifiedOnLbl, SizeDiskLbl};
  if (FPath.isEmpty()) {
    PathPaintBox->SetPath(QStringLiteral("(unsaved)"));
    for (QLabel* l : fileFacts) l->setText(QStringLiteral("(unsaved)"));
    return;
  }
  PathPaintBox->SetPath(FPath);
  try {
    const TW95FileData data(FPath);
    // The file system keeps no short names.
    ShortNameLbl->setText(data.ShortFileName().isEmpty() ? QStringLiteral("(none)") : data.ShortFileName());
    const QDateTime created = data.CreationTime();
    CreatedOnLbl->setText(created.isValid() ? FormatFileTime(created) : QStringLiteral("(unknown)"));
    ModifiedOnLbl->setText(FormatFileTime(data.LastWriteTime()));
    SizeDiskLbl->setText(FormatByteCount(data.FileBytes()));
  } catch (const EFileDataError&) {
    for (QLabel* l : fileFacts) l->setText(QStringLiteral("(unknown)"));
  }
}
