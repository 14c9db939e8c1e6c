// One document tab.
#include "documents/filetabsheet.h"

#include "richedit/ruxrichedit.h"

TFileTabSheet::TFileTabSheet(QWidget* parent) : QWidget(parent) { setFocusPolicy(Qt::NoFocus); }

TFileTabSheet::~TFileTabSheet() = default;

void TFileTabSheet::SetFocus() {
  if (FEditor) FEditor->setFocus();
}
