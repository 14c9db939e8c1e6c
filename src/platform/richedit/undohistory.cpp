// SPDX-License-Identifier: GPL-3.0-or-later
// Naming and counting of undo steps, apart from the document that holds them.
#include "platform/richedit/undohistory.h"

#include <algorithm>

// Keeps step kinds in one list split by FIndex: those before it can be undone down to FFloor, the
// rest redone. Adding a step cuts the redo part, and the group fields decide whether an edit may
// extend the last step.
int TUndoHistory::SetLimit(int limit) {
  FLimit = std::max(0, limit);
  if (FLimit == 0) {
    FKinds.clear();
    FIndex = 0;
    FFloor = 0;
  } else {
    FFloor = std::max(FFloor, FIndex - FLimit);
  }
  FGroupOpen = false;
  return FLimit;
}

void TUndoHistory::StepAdded(int kind) {
  FKinds.resize(std::max(0, FIndex));
  FKinds.push_back(kind);
  FIndex = int(FKinds.size());
  // With a limit of 3, a fourth step makes FIndex 4 and the floor 1; the oldest kind stays listed
  // until DropOldest.
  if (FLimit > 0 && FIndex - FFloor > FLimit) FFloor = FIndex - FLimit;
}

void TUndoHistory::DropLast() {
  if (FIndex > 0) FKinds.resize(--FIndex);
  FFloor = std::min(FFloor, FIndex);
}

void TUndoHistory::DropOldest(int count) {
  count = std::clamp(count, 0, int(FKinds.size()));
  FKinds.erase(FKinds.begin(), FKinds.begin() + count);
  // Both indexes shift with the erased front to keep denoting the same steps.
  FIndex = std::max(0, FIndex - count);
  FFloor = std::max(0, FFloor - count);
}

void TUndoHistory::Clear() {
  FKinds.clear();
  FIndex = 0;
  FFloor = 0;
  FGroupOpen = false;
}

int TUndoHistory::UndoKind() const { return CanUndo() ? FKinds[FIndex - 1] : 0; }
int TUndoHistory::RedoKind() const { return CanRedo() ? FKinds[FIndex] : 0; }

void TUndoHistory::OpenGroup(int kind, int64_t caret) {
  FGroupOpen = true;
  FGroupKind = kind;
  FGroupCaret = caret;
}

bool TUndoHistory::CanJoin(int kind, int64_t from, int64_t to) const {
  // An index above the floor and at the list's end means the list is not empty, so back() is
  // valid.
  return FGroupOpen && FGroupKind == kind && (from == FGroupCaret || to == FGroupCaret) &&
         FIndex > FFloor && FIndex == int(FKinds.size()) && FKinds.back() == kind;
}

void TUndoHistory::CaretMoved(int64_t selStart, int64_t selEnd) {
  if (FGroupOpen && (selStart != selEnd || selStart != FGroupCaret)) FGroupOpen = false;
}
