// SPDX-License-Identifier: GPL-3.0-or-later
// The About box and the editor control's version report.
#include "app/aboutbox.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "app/icons.h"
#include "config/configuration.h"
#include "platform/dialogs.h"
#include "richedit/ruxrichedit.h"

namespace {

// The licence in short; the whole text is in the LICENSE file of the source and in the
// distribution's copy of the GPL.
const char* const kTermsOfUse = QT_TRANSLATE_NOOP(
    "TAboutBox",
    "Qor is free software: you can redistribute it and/or modify it under the terms of the GNU "
    "General Public License as published by the Free Software Foundation, either version 3 of the "
    "License, or (at your option) any later version.\n\n"
    "Qor is distributed in the hope that it will be useful, but WITHOUT ANY WARRANTY; without even "
    "the implied warranty of MERCHANTABILITY or FITNESS FOR A PARTICULAR PURPOSE. See the GNU General "
    "Public License for more details.\n\n"
    "You should have received a copy of the GNU General Public License along with Qor. If not, see "
    "<https://www.gnu.org/licenses/>.");

// The parent owns the label, so callers only keep the pointer. The font is given by family alone:
// its size stays the application's default, and Qt substitutes another face where Arial is
// missing.
QLabel* BoldLabel(const QString& name, QWidget* parent) {
  auto* label = new QLabel(parent);
  label->setObjectName(name);
  QFont font(QStringLiteral("Arial"));
  font.setBold(true);
  label->setFont(font);
  return label;
}

}  // namespace

// VersionInfo is built in the initializer list, before the body runs, because the texts at the end
// of the constructor are all read from it. The widgets come first, then the layouts that place
// them, then the texts.
TAboutBox::TAboutBox(QWidget* parent, const QString& versionFile) : QDialog(parent), VersionInfo(versionFile) {
  setObjectName(QStringLiteral("AboutBox"));
  //: %1 is the program's title.
  setWindowTitle(tr("About %1").arg(Configuration().AppTitle));
  // With the size fixed, long terms cannot stretch the box; they scroll inside Comments, which
  // takes the height the other rows leave.
  setFixedSize(399, 280);

  ProgramIcon = new QLabel(this);
  ProgramIcon->setObjectName(QStringLiteral("ProgramIcon"));
  ProgramIcon->setAlignment(Qt::AlignCenter);
  ProgramIcon->setFixedSize(64, 64);
  // The image is asked for at 32 by 32 and centred in a 64 by 64 label, which leaves a margin of
  // at least 16 pixels on each side.
  ProgramIcon->setPixmap(AppIcon().pixmap(32, 32));
  ProductName = BoldLabel(QStringLiteral("ProductName"), this);
  ProductVersion = BoldLabel(QStringLiteral("ProductVersion"), this);
  Copyright = BoldLabel(QStringLiteral("Copyright"), this);
  Copyright->setAlignment(Qt::AlignCenter);
  RichEditVersion = new QLabel(this);
  RichEditVersion->setObjectName(QStringLiteral("RichEditVersion"));
  // This label is never added to a layout. It only stores text, and InfoBtnClick shows whatever it
  // holds at the moment of the click.
  RichEditVersion->hide();
  Comments = new QPlainTextEdit(this);
  Comments->setObjectName(QStringLiteral("Comments"));
  Comments->setReadOnly(true);
  Comments->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  OKButton = new QPushButton(tr("&Close"), this);
  OKButton->setObjectName(QStringLiteral("OKButton"));
  OKButton->setDefault(true);
  InfoBtn = new QPushButton(tr("&DLL Info"), this);
  InfoBtn->setObjectName(QStringLiteral("InfoBtn"));
  connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);
  connect(InfoBtn, &QPushButton::clicked, this, &TAboutBox::InfoBtnClick);

  auto* names = new QVBoxLayout;
  names->addWidget(ProductName);
  names->addWidget(ProductVersion);
  names->addStretch();
  auto* top = new QHBoxLayout;
  top->addWidget(ProgramIcon);
  top->addLayout(names, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(InfoBtn);
  buttons->addStretch();
  buttons->addWidget(OKButton);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addWidget(Copyright);
  layout->addWidget(Comments, 1);
  layout->addLayout(buttons);

  // Company "A", product "B" and version "1.2" give "A B v1.2".
  ProductName->setText(VersionInfo.GetCompanyName() + QLatin1Char(' ') + VersionInfo.GetProductName() +
                       QStringLiteral(" v") + VersionInfo.GetProductVersion());
  ProductVersion->setText(tr("Build %1").arg(VersionInfo.GetFileVersion()));
  Copyright->setText(VersionInfo.GetLegalCopyright());
  // The constant is only marked for translation where it is defined; the lookup happens here. The
  // context named there must stay TAboutBox, the one tr() searches in this class, or the terms
  // would appear untranslated.
  Comments->setPlainText(tr(kTermsOfUse));
}

void TAboutBox::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Subtracting half the box from the screen's centre gives the top left corner. For an available
  // area of 1920 by 1080 at the origin, (959, 539) minus (199, 139) moves the box to (760, 400).
  if (QScreen* s = screen()) move(s->availableGeometry().center() - rect().center());
}

void TAboutBox::InfoBtnClick() {
  Dialogs().MessageBox(RichEditVersion->text(), Configuration().AppTitle, MB_OK | MB_ICONINFORMATION);
}

// Each arg() fills the lowest numbered placeholder still left, so the calls must keep the order %1
// to %5, while a translation may place them freely.
QString RichEditReport(int richEditVersion, const TDllVersion& version) {
  //: Keep the line breaks (\r\n) and the " = " of each line.
  return QCoreApplication::translate("TAboutBox",
                                     "Loaded RichEdit DLL version %1\r\n\r\nMajor Version = %2\r\n"
                                     "Minor Version = %3\r\nRelease Version = %4\r\nBuild Version = %5")
      .arg(richEditVersion)
      .arg(version.Major)
      .arg(version.Minor)
      .arg(version.Release)
      .arg(version.Build);
}
