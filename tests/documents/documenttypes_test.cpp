// SPDX-License-Identifier: GPL-3.0-or-later
// The Document Types dialog and its edit dialog, driven through their real controls offscreen.
#include <gtest/gtest.h>

#include <QApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTimer>

#include <functional>

#include "config/filters.h"
#include "documents/documenttypeseditform.h"
#include "documents/documenttypesform.h"

namespace {

// Builds a fresh list on every call, so a test can change its own. The tests count on six entries,
// with rich text at index 2.
TFilters Defaults() {
  TFilters f;
  AddDefaultFilters(f);
  return f;
}

// The descriptions stand in for whole entries when the tests check their order.
QStringList Descriptions(const TFilters& f) {
  QStringList d;
  for (int i = 0; i < f.Count(); ++i) d << f.GetDescription(i);
  return d;
}

// Runs answer on the edit dialog once it is shown modally; answer must close it.
void WhenEditShows(std::function<void(TDocumentTypesEditForm&)> answer) {
  // The timer fires only once an event loop runs, here the one of the modal dialog. So this must
  // be called before the click that opens the dialog, and answer is captured by value because this
  // function has returned by then.
  QTimer::singleShot(0, [answer] {
    // The cast gives null both when no modal dialog is up and when it is a different one, so a
    // wrong dialog fails the test instead of crashing it.
    auto* edit = qobject_cast<TDocumentTypesEditForm*>(QApplication::activeModalWidget());
    if (!edit) {
      ADD_FAILURE() << "the edit dialog is not shown";
      return;
    }
    answer(*edit);
    // A dialog left open would keep its modal loop, and with it the test, waiting forever.
    if (edit->isVisible()) edit->reject();
  });
}

struct TButtons {
  bool up, down, remove;
};

TButtons States(const TDocumentTypesForm& form) {
  // The values fill TButtons by position, so they must keep the order up, down, remove.
  return {form.MoveUpBtn->isEnabled(), form.MoveDownBtn->isEnabled(), form.RemoveBtn->isEnabled()};
}

}  // namespace

TEST(DocumentTypesForm, ShowsTheListAndEnablesTheButtonsByRow) {
  TFilters list = Defaults();
  TDocumentTypesForm form(list);
  form.show();
  EXPECT_EQ(form.windowTitle(), "Document Types");
  ASSERT_EQ(form.TypesSG->rowCount(), 6);
  EXPECT_EQ(form.TypesSG->horizontalHeaderItem(2)->text(), "View Type");
  EXPECT_EQ(form.TypesSG->item(2, 0)->text(), "Rich Text Files (*.rtf)");
  EXPECT_EQ(form.TypesSG->item(2, 1)->text(), "*.rtf");
  EXPECT_EQ(form.TypesSG->item(2, 2)->text(), "Rich Text");
  EXPECT_EQ(form.TypesSG->columnWidth(2), 76);
  // The two text columns get equal widths, whatever the form's size, beside the fixed 76 of the
  // view type.
  EXPECT_EQ(form.TypesSG->columnWidth(0), form.TypesSG->columnWidth(1));

  struct Case {
    int row;
    bool up, down;
  };
  // Rows count from 1 here and in Row(), but grid cells count from 0, hence the c.row - 1 below.
  // Row 1 cannot move up and row 6 cannot move down.
  for (Case c : {Case{1, false, true}, Case{2, true, true}, Case{6, true, false}}) {
    form.TypesSG->setCurrentCell(c.row - 1, 1);  // as a click on the row does
    const TButtons b = States(form);
    EXPECT_EQ(b.up, c.up) << "row " << c.row;
    EXPECT_EQ(b.down, c.down) << "row " << c.row;
    EXPECT_TRUE(b.remove) << "row " << c.row;
  }
}

TEST(DocumentTypesForm, MoveAndRemoveWorkOnTheCopy) {
  TFilters list = Defaults();
  const QStringList d = Descriptions(list);
  TDocumentTypesForm form(list);
  form.show();

  form.TypesSG->setCurrentCell(2, 0);  // row 3
  // Swaps d[2] with d[1]. The selection follows the moved entry from row 3 to row 2, so the next
  // click acts on the same entry.
  form.MoveUpBtn->click();
  EXPECT_EQ(Descriptions(form.Working()), (QStringList{d[0], d[2], d[1], d[3], d[4], d[5]}));
  EXPECT_EQ(form.Row(), 2);
  form.MoveDownBtn->click();
  // The first move down restores the original order, and this second one takes d[2] past d[3] to
  // row 4.
  form.MoveDownBtn->click();
  EXPECT_EQ(Descriptions(form.Working()), (QStringList{d[0], d[1], d[3], d[2], d[4], d[5]}));
  EXPECT_EQ(form.Row(), 4);

  form.TypesSG->setCurrentCell(5, 0);  // the last row
  form.RemoveBtn->click();
  EXPECT_EQ(form.Working().Count(), 5);
  EXPECT_EQ(form.Row(), 5) << "removing the last row selects the new last row";
  // Cell row 1 holds d[1] again after the moves. Removing it leaves d[0], d[3], d[2], d[4], and
  // the selection stays on row 2, now d[3].
  form.TypesSG->setCurrentCell(1, 0);
  form.RemoveBtn->click();
  EXPECT_EQ(Descriptions(form.Working()), (QStringList{d[0], d[3], d[2], d[4]}));
  EXPECT_EQ(form.Row(), 2);
  EXPECT_EQ(Descriptions(list), d) << "the program's list is untouched until Ok";
  EXPECT_EQ(form.TypesSG->item(2, 0)->text(), d[2]) << "the grid shows the copy";
}

TEST(DocumentTypesForm, TheLastEntryCannotBeRemoved) {
  TFilters list;
  list.Add("All Files (*.*)", "*.*", vtPlainText);
  TDocumentTypesForm form(list);
  form.show();
  // A single entry is both first and last, so neither move applies, and the list may not become
  // empty.
  EXPECT_FALSE(form.RemoveBtn->isEnabled());
  EXPECT_FALSE(form.MoveUpBtn->isEnabled());
  EXPECT_FALSE(form.MoveDownBtn->isEnabled());
  // In Qt, click() on a disabled button does nothing, so the entry must still be there.
  form.RemoveBtn->click();
  EXPECT_EQ(form.Working().Count(), 1);
}

TEST(DocumentTypesForm, AddAndEditThroughTheEditDialog) {
  TFilters list = Defaults();
  TDocumentTypesForm form(list);
  form.show();

  // Set up before AddBtn is clicked, because that click returns only after the edit dialog has
  // closed.
  WhenEditShows([](TDocumentTypesEditForm& edit) {
    EXPECT_TRUE(edit.DescriptionEB->text().isEmpty());
    EXPECT_EQ(edit.ViewTypeIndex(), 0) << "a new entry starts as plain text";
    EXPECT_FALSE(edit.OkBtn->isEnabled());
    edit.DescriptionEB->setText("Dumps (*.bin)");
    edit.FilterEB->setText("*.bin");
    // The index stands for the view type: 0 is vtPlainText, 1 is vtRichText and 2 is vtFileDump.
    edit.SetViewTypeIndex(2);
    edit.OkBtn->click();
  });
  form.AddBtn->click();
  // The new entry goes to the end, at index 6. The test stops on a wrong count because that index
  // is read next.
  ASSERT_EQ(form.Working().Count(), 7);
  EXPECT_EQ(form.Working()[6], (TFilter{"Dumps (*.bin)", "*.bin", vtFileDump}));
  EXPECT_EQ(form.TypesSG->rowCount(), 7);
  EXPECT_EQ(form.TypesSG->item(6, 2)->text(), "File Dump");

  form.TypesSG->setCurrentCell(1, 0);
  WhenEditShows([](TDocumentTypesEditForm& edit) {
    EXPECT_EQ(edit.DescriptionEB->text(), "Text Files (*.txt;*.bat;*.doc)");
    EXPECT_EQ(edit.FilterEB->text(), "*.txt;*.bat;*.doc");
    edit.FilterEB->setText("*.txt");
    edit.SetViewTypeIndex(1);
    edit.OkBtn->click();
  });
  form.EditBtn->click();
  // The description keeps its old patterns: it is free text and does not follow the filter.
  EXPECT_EQ(form.Working()[1], (TFilter{"Text Files (*.txt;*.bat;*.doc)", "*.txt", vtRichText}));
  EXPECT_EQ(form.TypesSG->item(1, 1)->text(), "*.txt");

  WhenEditShows([](TDocumentTypesEditForm& edit) {
    edit.FilterEB->setText("changed");
    edit.CancelBtn->click();
  });
  // The same row is still current, so this opens the entry that was just edited, with "*.txt" as
  // its filter.
  form.EditBtn->click();
  EXPECT_EQ(form.Working()[1].Filter, "*.txt") << "Cancel in the edit dialog keeps the entry";
}

TEST(DocumentTypesForm, OkAssignsAndCancelDiscards) {
  const TFilters defaults = Defaults();
  TFilters list = defaults;
  {
    TDocumentTypesForm form(list);
    form.show();
    // No row was chosen, so this acts on the first one, which the form selects by itself. The
    // second block shows it: the old entry 1 ends up at index 0.
    form.RemoveBtn->click();
    form.CancelBtn->click();
    EXPECT_EQ(form.result(), QDialog::Rejected);
    EXPECT_EQ(list, defaults);
    EXPECT_EQ(form.Working().Count(), 0) << "closing clears the working copy";
  }
  {
    // Starts again from the full list, which holds only because Cancel above left it unchanged.
    TDocumentTypesForm form(list);
    form.show();
    form.RemoveBtn->click();
    form.OkBtn->click();
    EXPECT_EQ(form.result(), QDialog::Accepted);
    EXPECT_EQ(list.Count(), 5);
    EXPECT_EQ(list.GetDescription(0), defaults.GetDescription(1));
  }
}

TEST(DocumentTypesEditForm, OkNeedsTextAndKeepsItAsTyped) {
  TDocumentTypesEditForm edit;
  edit.SetEntry({"Old", "*.old", vtRichText});
  edit.show();
  EXPECT_EQ(edit.windowTitle(), "Document Types");
  EXPECT_EQ(edit.ViewTypeRG->title(), "View Type");
  EXPECT_EQ(edit.ViewTypeIndex(), 1);
  EXPECT_TRUE(edit.OkBtn->isEnabled());
  struct Case {
    const char* description;
    const char* filter;
    bool ok;
  };
  // Both fields need something other than white space. The last case must stay last and valid: its
  // text is still in the fields when OkBtn is clicked after the loop.
  for (Case c : {Case{"", "*.x", false}, Case{"   ", "*.x", false}, Case{"X", " \t", false},
                 Case{"X", "*.x", true}, Case{"  X ", " *.x", true}}) {
    edit.DescriptionEB->setText(c.description);
    edit.FilterEB->setText(c.filter);
    EXPECT_EQ(edit.OkBtn->isEnabled(), c.ok) << '"' << c.description << "\" \"" << c.filter << '"';
  }
  edit.SetViewTypeIndex(0);
  edit.OkBtn->click();
  EXPECT_EQ(edit.result(), QDialog::Accepted);
  // Surrounding spaces do not count when the button is enabled, but they are kept in the entry.
  // The view type is the one set last, not the rich text given to SetEntry.
  EXPECT_EQ(edit.Entry(), (TFilter{"  X ", " *.x", vtPlainText}));
}
