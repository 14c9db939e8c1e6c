// SPDX-License-Identifier: GPL-3.0-or-later
// The undo history of a text: the kind of every step, the depth limit, the floor below which
// steps may no longer be taken back, and the typing group that the next key may continue.
// It holds no text: the document core and the plain-text buffer keep the steps themselves, this
// class names and counts them for both.
#pragma once

#include <cstdint>
#include <vector>

class TUndoHistory {
public:
  // Returns the depth granted (0: no undo). Lowering the limit raises the floor.
  int SetLimit(int limit);
  int Limit() const { return FLimit; }

  // A finished step of the given kind; it drops what could have been redone.
  void StepAdded(int kind);
  void Undone() { --FIndex; }
  void Redone() { ++FIndex; }
  // The last step was taken back and must not be redone (an edit that failed half-way).
  void DropLast();
  // Forgets the oldest steps (those below the floor, whose record a text lets go of).
  void DropOldest(int count);
  void Clear();

  int Count() const { return int(FKinds.size()); }
  int Index() const { return FIndex; }   // steps that can be taken back, the floor's included
  int Floor() const { return FFloor; }

  bool CanUndo() const { return FLimit > 0 && FIndex > FFloor; }
  bool CanRedo() const { return FLimit > 0 && FIndex < int(FKinds.size()); }
  int UndoKind() const;  // the kind of the next step to undo; 0 (unknown) when none
  int RedoKind() const;

  // Typing groups: a groupable edit of the same kind at the caret joins the last step.
  void OpenGroup(int kind, int64_t caret);
  void CloseGroup() { FGroupOpen = false; }
  bool GroupOpen() const { return FGroupOpen; }
  // Whether an edit of this kind touching `at` may join the open group.
  bool CanJoin(int kind, int64_t from, int64_t to) const;
  // The selection moved: a group survives only an empty selection at its caret.
  void CaretMoved(int64_t selStart, int64_t selEnd);

private:
  std::vector<int> FKinds;
  int FLimit = 100;
  int FIndex = 0;   // steps that can be undone (kinds beyond it can be redone)
  int FFloor = 0;   // steps below this index may no longer be undone
  bool FGroupOpen = false;
  int FGroupKind = 0;
  int64_t FGroupCaret = -1;
};
