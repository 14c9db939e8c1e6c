// SPDX-License-Identifier: GPL-3.0-or-later
// The font dialog: its controls, what it starts with and what Ok hands back.
#include "platform/fontdialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The sixteen colours of the classic palette, in its order.
const struct {
  const char* Name;
  QRgb Rgb;
} kColors[] = {
    {QT_TRANSLATE_NOOP("TFontDialog", "Black"), 0x000000},  {QT_TRANSLATE_NOOP("TFontDialog", "Maroon"), 0x800000},
    {QT_TRANSLATE_NOOP("TFontDialog", "Green"), 0x008000},  {QT_TRANSLATE_NOOP("TFontDialog", "Olive"), 0x808000},
    {QT_TRANSLATE_NOOP("TFontDialog", "Navy"), 0x000080},   {QT_TRANSLATE_NOOP("TFontDialog", "Purple"), 0x800080},
    {QT_TRANSLATE_NOOP("TFontDialog", "Teal"), 0x008080},   {QT_TRANSLATE_NOOP("TFontDialog", "Gray"), 0x808080},
    {QT_TRANSLATE_NOOP("TFontDialog", "Silver"), 0xC0C0C0}, {QT_TRANSLATE_NOOP("TFontDialog", "Red"), 0xFF0000},
    {QT_TRANSLATE_NOOP("TFontDialog", "Lime"), 0x00FF00},   {QT_TRANSLATE_NOOP("TFontDialog", "Yellow"), 0xFFFF00},
    {QT_TRANSLATE_NOOP("TFontDialog", "Blue"), 0x0000FF},   {QT_TRANSLATE_NOOP("TFontDialog", "Fuchsia"), 0xFF00FF},
    {QT_TRANSLATE_NOOP("TFontDialog", "Aqua"), 0x00FFFF},   {QT_TRANSLATE_NOOP("TFontDialog", "White"), 0xFFFFFF},
};

const int kSizes[] = {8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 36, 48, 72};

// An invalid colour gives a fully transparent icon of the same size, so the entry's text lines up
// with the others. The fill is needed in both cases, as a new pixmap's content is undefined.
QIcon Swatch(const QColor& color) {
  QPixmap pixmap(16, 12);
  pixmap.fill(color.isValid() ? color : QColor(Qt::transparent));
  return QIcon(pixmap);
}

// Bold counts 2 and italic 1, which matches the order of the entries in StyleCB: bold italic gives
// 3, the last one. SelectedFont decodes the same numbers, so the three must change together.
int StyleIndex(const QFont& font) { return (font.bold() ? 2 : 0) + (font.italic() ? 1 : 0); }

// A font sized in pixels has a point size of -1 and gives an empty text, which SelectedFont reads
// as "leave the size alone".
QString SizeText(const QFont& font) {
  const qreal points = font.pointSizeF();
  return points > 0 ? QString::number(points) : QString();
}

}  // namespace

// Fills each box from the starting font and colour, lays them out, and only then connects them to
// the sample.
TFontDialog::TFontDialog(const QFont& font, const QColor& color, QWidget* parent)
    : QDialog(parent), FStart(font), FStartStyle(StyleIndex(font)) {
  setObjectName(QStringLiteral("FontDialog"));
  setWindowTitle(tr("Font"));
  FontCB = new QComboBox(this);
  FontCB->setObjectName(QStringLiteral("FontCB"));
  FontCB->setEditable(true);
  FontCB->setInsertPolicy(QComboBox::NoInsert);
  FontCB->addItems(QFontDatabase::families());
  // The face the text names, listed or not: it stays the text's face unless another is chosen.
  FontCB->setCurrentIndex(FontCB->findText(font.family(), Qt::MatchFixedString | Qt::MatchCaseSensitive));
  // Has to follow setCurrentIndex: a face that is not installed gives index -1, which clears the
  // edit text.
  FontCB->setEditText(font.family());
  FontCB->setMinimumWidth(200);

  StyleCB = new QComboBox(this);
  StyleCB->setObjectName(QStringLiteral("StyleCB"));
  StyleCB->addItems({tr("Regular"), tr("Italic"), tr("Bold"), tr("Bold Italic")});
  StyleCB->setCurrentIndex(FStartStyle);

  SizeCB = new QComboBox(this);
  SizeCB->setObjectName(QStringLiteral("SizeCB"));
  SizeCB->setEditable(true);
  SizeCB->setInsertPolicy(QComboBox::NoInsert);
  for (int size : kSizes) SizeCB->addItem(QString::number(size));
  // The text need not be in the list: 10.5 is shown as it is. SelectedFont therefore reads the
  // text and not the current index.
  SizeCB->setEditText(SizeText(font));
  SizeCB->setMinimumWidth(60);

  auto* effects = new QGroupBox(tr("Effects"), this);
  StrikeOutCB = new QCheckBox(tr("Stri&keout"), effects);
  StrikeOutCB->setObjectName(QStringLiteral("StrikeOutCB"));
  StrikeOutCB->setChecked(font.strikeOut());
  UnderlineCB = new QCheckBox(tr("&Underline"), effects);
  UnderlineCB->setObjectName(QStringLiteral("UnderlineCB"));
  UnderlineCB->setChecked(font.underline());
  ColorCB = new QComboBox(effects);
  ColorCB->setObjectName(QStringLiteral("ColorCB"));
  // The entry is offered only when no colour was set at the start; a text that has a colour cannot
  // be put back to automatic here.
  if (!color.isValid()) ColorCB->addItem(Swatch(QColor()), tr("Automatic"), QColor());
  for (const auto& c : kColors) ColorCB->addItem(Swatch(QColor(c.Rgb)), tr(c.Name), QColor(c.Rgb));
  // A colour outside the palette gets an entry of its own at the end, so that Ok hands it back
  // unchanged. With the sixteen palette colours at 0 to 15, it lands at 16.
  int at = ColorCB->findData(color);
  if (color.isValid() && at < 0) {
    ColorCB->addItem(Swatch(color), tr("Custom"), color);
    at = ColorCB->count() - 1;
  }
  // Still -1 only when an invalid colour was not found; 0 is then the "Automatic" entry added
  // first.
  ColorCB->setCurrentIndex(std::max(at, 0));
  auto* colorLabel = new QLabel(tr("&Color:"), effects);
  colorLabel->setBuddy(ColorCB);
  auto* effectsLayout = new QVBoxLayout(effects);
  effectsLayout->addWidget(StrikeOutCB);
  effectsLayout->addWidget(UnderlineCB);
  effectsLayout->addWidget(colorLabel);
  effectsLayout->addWidget(ColorCB);

  auto* sample = new QGroupBox(tr("Sample"), this);
  SampleLbl = new QLabel(QStringLiteral("AaBbYyZz"), sample);
  SampleLbl->setObjectName(QStringLiteral("SampleLbl"));
  SampleLbl->setAlignment(Qt::AlignCenter);
  SampleLbl->setMinimumSize(160, 60);
  auto* sampleLayout = new QVBoxLayout(sample);
  sampleLayout->addWidget(SampleLbl);

  auto* grid = new QGridLayout;
  const struct {
    const char* Caption;
    QWidget* Box;
  } columns[] = {{QT_TR_NOOP("&Font:"), FontCB}, {QT_TR_NOOP("Font st&yle:"), StyleCB}, {QT_TR_NOOP("&Size:"), SizeCB}};
  for (int i = 0; i < 3; ++i) {
    auto* label = new QLabel(tr(columns[i].Caption), this);
    label->setBuddy(columns[i].Box);
    grid->addWidget(label, 0, i);
    grid->addWidget(columns[i].Box, 1, i, Qt::AlignTop);
  }
  grid->addWidget(effects, 2, 0);
  grid->addWidget(sample, 2, 1, 1, 2);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(grid);
  layout->addWidget(buttons);
  // Ties the dialog to the size its layout asks for, so the user cannot resize it.
  layout->setSizeConstraint(QLayout::SetFixedSize);

  // UpdateSample reads all the boxes, so the connections wait until each is made and filled; the
  // call after them draws the first sample.
  connect(FontCB, &QComboBox::editTextChanged, this, [this] { UpdateSample(); });
  connect(StyleCB, &QComboBox::currentIndexChanged, this, [this] { UpdateSample(); });
  connect(SizeCB, &QComboBox::editTextChanged, this, [this] { UpdateSample(); });
  connect(StrikeOutCB, &QCheckBox::toggled, this, [this] { UpdateSample(); });
  connect(UnderlineCB, &QCheckBox::toggled, this, [this] { UpdateSample(); });
  connect(ColorCB, &QComboBox::currentIndexChanged, this, [this] { UpdateSample(); });
  UpdateSample();
  FontCB->setFocus();
}

// Only what the user changed differs from the starting font: its exact weight, a size in
// fractions of a point and the face's name stay as they were otherwise.
QFont TFontDialog::SelectedFont() const {
  QFont font = FStart;
  const QString family = FontCB->currentText().trimmed();
  // An emptied name box keeps the starting face.
  if (!family.isEmpty() && family != FStart.family()) font.setFamily(family);
  const int style = StyleCB->currentIndex();
  // Setting bold again would flatten the weight: a demi-bold font shows as Bold (2), and
  // setBold(true) would turn its 600 into 700. Hence no call unless the style entry changed.
  if (style != FStartStyle) {
    font.setBold(style >= 2);
    font.setItalic(style % 2 == 1);
  }
  bool ok = false;
  const qreal points = SizeCB->currentText().trimmed().toDouble(&ok);
  // The texts are compared, not the numbers: SizeText rounds to six significant digits, so
  // 10.12345678 shows as 10.1235 and would lose its exact size if it were read back. Text that is
  // no number, zero or negative leaves the starting size.
  if (ok && points > 0 && SizeCB->currentText() != SizeText(FStart)) font.setPointSizeF(points);
  font.setStrikeOut(StrikeOutCB->isChecked());
  font.setUnderline(UnderlineCB->isChecked());
  return font;
}

// Invalid when "Automatic" is chosen, the same convention as the constructor's colour.
QColor TFontDialog::SelectedColor() const { return ColorCB->currentData().value<QColor>(); }

void TFontDialog::UpdateSample() {
  QFont shown = SelectedFont();
  // A 72 point choice is sampled at 36; only this copy is changed, not what SelectedFont returns.
  shown.setPointSizeF(std::clamp<qreal>(shown.pointSizeF(), 1, 36));  // the box keeps its size
  SampleLbl->setFont(shown);
  QPalette palette = SampleLbl->palette();
  const QColor color = SelectedColor();
  // The fallback comes from the Text role because WindowText in this palette may still hold the
  // colour of an earlier call.
  palette.setColor(QPalette::WindowText, color.isValid() ? color : palette.color(QPalette::Text));
  SampleLbl->setPalette(palette);
}

// After Cancel, font and color keep the caller's values.
bool RunFontDialog(QWidget* parent, QFont& font, QColor& color) {
  TFontDialog dialog(font, color, parent);
  if (dialog.exec() != QDialog::Accepted) return false;
  font = dialog.SelectedFont();
  color = dialog.SelectedColor();
  return true;
}
