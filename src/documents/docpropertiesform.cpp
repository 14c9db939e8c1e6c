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

#include <climits>

#include "documents/filetabsheet.h"
#include "platform/filedata.h"
#include "platform/textcodec.h"
#include "richedit/ruxrichedit.h"
#include "richedit/ruxricheditstrings.h"

namespace {
// The count that picks a size's plural form. Plural rules look at the last digits and at
// whether a number is large, so a size past what the translation system takes keeps both.
int PluralCount(uint64_t count) { return count <= INT_MAX ? int(count) : int(count % 1000000 + 1000000); }
}  // namespace

// The digits come from the full 64-bit count, while PluralCount only helps to pick the plural
// form. For 3000000021 bytes the form is that of 21 + 1000000 = 1000021, yet all ten digits are
// shown. A count of 1 has its own string, so the text also reads right when no translation is
// loaded.
QString FormatByteCount(uint64_t count) {
  const QString number = QLocale().toString(qulonglong(count));
  //: %1 is the size with the user's thousands separators
  if (count == 1) return TDocPropertiesForm::tr("%1 byte").arg(number);
  //: %1 is the size with the user's thousands separators
  return TDocPropertiesForm::tr("%1 bytes", nullptr, PluralCount(count)).arg(number);
}

QString FormatFileTime(const QDateTime& time) {
  const QLocale locale;
  const QString date = locale.toString(time.date(), QLocale::ShortFormat);
  // QTime compares to the millisecond, so a time even one millisecond past midnight is written out
  // in full.
  if (time.time() == QTime(0, 0)) return date;
  return date + QLatin1Char(' ') + locale.toString(time.time(), QLocale::LongFormat);
}

// ---- the path box

TPathPaintBox::TPathPaintBox(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("PathPaintBox"));
  // The box takes whatever width the form row gives it, but its height stays at the one text line
  // that sizeHint asks for.
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  setMinimumWidth(260);
}

void TPathPaintBox::SetPath(const QString& path) {
  FPath = path;
  // The tooltip holds the whole path, since the drawn text may have lost its middle.
  setToolTip(path);
  update();
}

// Worked out anew from the current width on each call, so a resize leaves no stale text behind.
// Cutting the middle keeps both the start of the path and the file name readable.
QString TPathPaintBox::DisplayedText() const { return fontMetrics().elidedText(FPath, Qt::ElideMiddle, width()); }

// The path's length is left out of the hint on purpose of layout: the dialog is sized from its
// hints, and a long path would otherwise widen it.
QSize TPathPaintBox::sizeHint() const { return {minimumWidth(), fontMetrics().height()}; }

void TPathPaintBox::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setPen(palette().color(QPalette::WindowText));
  p.drawText(rect(), Qt::AlignLeft | Qt::AlignVCenter, DisplayedText());
}

// ---- the form

namespace {

// Makes one value label, owned by its parent. The text can be selected with the mouse, so that a
// user can copy it out of the dialog.
QLabel* Value(QWidget* parent, const char* name) {
  auto* label = new QLabel(parent);
  label->setObjectName(QString::fromLatin1(name));
  label->setTextInteractionFlags(Qt::TextSelectableByMouse);
  return label;
}

}  // namespace

TDocPropertiesForm::TDocPropertiesForm(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("DocPropertiesForm"));
  setWindowTitle(tr("Document Properties"));
  setWindowFlag(Qt::WindowContextHelpButtonHint, false);

  auto* document = new QGroupBox(tr("Document"), this);
  auto* documentRows = new QFormLayout(document);
  TitleLbl = Value(document, "TitleLbl");
  PathPaintBox = new TPathPaintBox(document);
  documentRows->addRow(tr("Title:"), TitleLbl);
  documentRows->addRow(tr("Path:"), PathPaintBox);

  auto* details = new QGroupBox(tr("Details"), this);
  auto* detailRows = new QFormLayout(details);
  // Each row pairs a caption with the address of the member that receives its label. QT_TR_NOOP
  // only marks the caption for translation; the tr call in the loop below translates it.
  const std::pair<const char*, QLabel**> rows[] = {
      {QT_TR_NOOP("Short Name:"), &ShortNameLbl},   {QT_TR_NOOP("Created On:"), &CreatedOnLbl},
      {QT_TR_NOOP("Modified On:"), &ModifiedOnLbl}, {QT_TR_NOOP("Default Tabs:"), &TabsLbl},
      {QT_TR_NOOP("Default Font:"), &FontLbl},      {QT_TR_NOOP("Viewing As:"), &TypeLbl},
      {QT_TR_NOOP("Size (memory):"), &SizeMemLbl},  {QT_TR_NOOP("Size (disk):"), &SizeDiskLbl},
      {QT_TR_NOOP("Modified:"), &ModifiedLbl},
  };
  // Object names in the same order as rows: names[i] goes to the label of rows[i], so an entry
  // added to or moved in one table needs the same change in the other.
  const char* names[] = {"ShortNameLbl", "CreatedOnLbl", "ModifiedOnLbl", "TabsLbl", "FontLbl",
                         "TypeLbl", "SizeMemLbl", "SizeDiskLbl", "ModifiedLbl"};
  // Made ahead of the loop because it has no row of its own: the loop places it in the row of
  // TypeLbl.
  EncodingLbl = Value(details, "EncodingLbl");
  for (size_t i = 0; i < std::size(rows); ++i) {
    *rows[i].second = Value(details, names[i]);
    if (*rows[i].second == TypeLbl) {
      // The view and, for plain text, the encoding in one row.
      auto* viewing = new QHBoxLayout;
      viewing->addWidget(TypeLbl);
      viewing->addWidget(EncodingLbl);
      // The stretch takes the spare width, which keeps the encoding right next to the view type.
      viewing->addStretch();
      detailRows->addRow(tr(rows[i].first), viewing);
      continue;
    }
    detailRows->addRow(tr(rows[i].first), *rows[i].second);
  }

  CloseBtn = new QPushButton(tr("Close"), this);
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
  // The dialog follows its layout's size hint: it adapts when the labels get longer texts, and the
  // user cannot resize it.
  layout->setSizeConstraint(QLayout::SetFixedSize);
}

// Only stores the path. The path box and the file's rows change at the next FormShow.
void TDocPropertiesForm::SetPath(const QString& path) { FPath = path; }

void TDocPropertiesForm::SetDocument(const TFileTabSheet& doc) {
  TitleLbl->setText(doc.GetTitle());
  SetPath(doc.GetFileName());
  // A negative length is raised to 0 first, because the cast to unsigned would turn -1 into
  // 18446744073709551615 bytes.
  SizeMemLbl->setText(FormatByteCount(uint64_t(std::max(doc.GetTextLength(), 0))));
  ModifiedLbl->setText(doc.GetModified() ? tr("Yes") : tr("No"));
  const TViewType view = doc.GetViewType();
  TypeLbl->setText(view == vtPlainText ? tr("Plain Text") : view == vtRichText ? tr("Rich Text") : tr("File Dump"));
  //: %1 is the name of the encoding a plain text is read and saved in
  EncodingLbl->setText(view == vtPlainText ? tr("(%1)").arg(TextEncodingName(doc.FEditor->Lines().Encoding()))
                                           : QString());
  EncodingLbl->setVisible(view == vtPlainText);
  FontLbl->setText(FontDescription(doc.FEditor->GetFont()));
  // With %Ln the number of tab stops both picks the plural form and is written in the user's
  // locale.
  TabsLbl->setText(tr("%Ln characters", nullptr, doc.GetTabStops()));
  // Comes last because it reads the path that SetPath stored above.
  FormShow();
}

void TDocPropertiesForm::FormShow() {
  // The labels whose values come from the file; they are filled, or replaced by a placeholder, as
  // a group.
  QLabel* fileFacts[] = {ShortNameLbl, CreatedOnLbl, ModifiedOnLbl, SizeDiskLbl};
  if (FPath.isEmpty()) {
    const QString unsaved = tr("(unsaved)");
    PathPaintBox->SetPath(unsaved);
    for (QLabel* l : fileFacts) l->setText(unsaved);
    return;
  }
  PathPaintBox->SetPath(FPath);
  // The labels are set one after another, so a failure may come when some already hold values. The
  // handler overwrites all four, so facts that were read never stand beside unknown ones. The path
  // itself stays visible.
  try {
    const TW95FileData data(FPath);
    // The file system keeps no short names.
    ShortNameLbl->setText(data.ShortFileName().isEmpty() ? tr("(none)") : data.ShortFileName());
    // A creation time may be missing even when the rest of the entry can be read, so it alone is
    // checked and gets its own placeholder.
    const QDateTime created = data.CreationTime();
    CreatedOnLbl->setText(created.isValid() ? FormatFileTime(created) : tr("(unknown)"));
    ModifiedOnLbl->setText(FormatFileTime(data.LastWriteTime()));
    SizeDiskLbl->setText(FormatByteCount(data.FileBytes()));
  } catch (const EFileDataError&) {
    for (QLabel* l : fileFacts) l->setText(tr("(unknown)"));
  }
}
