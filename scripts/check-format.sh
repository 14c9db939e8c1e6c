#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks that the C and C++ lines a change touches are laid out as .clang-format says, and shows
# the layout it wants for those that are not. Lines the change leaves alone are not checked, so
# older code is reformatted only where it is edited.
#
#   scripts/check-format.sh [BASE]
#
# The change is what lies between BASE and the checked-out commit (HEAD), plus what is not
# committed yet. BASE defaults to the first parent of HEAD: on a clean clone of main that is the
# last commit, or, when the last commit is a merge, the whole branch it merged.
set -euo pipefail
cd "$(dirname "$0")/.."

base=${1:-HEAD^1}
if ! git rev-parse --verify --quiet "$base^{commit}" >/dev/null; then
  echo "check-format: no commit $base to compare with (a shallow clone needs --depth 2 or more)" >&2
  exit 2
fi
diff_tool=$(command -v clang-format-diff || command -v clang-format-diff-14 || true)
if [ -z "$diff_tool" ]; then
  echo "check-format: clang-format-diff is missing (Debian package clang-format)" >&2
  exit 2
fi

wanted=$(git diff -U0 --no-color --relative "$base" -- '*.c' '*.cpp' '*.h' | "$diff_tool" -p1 -style=file)
if [ -n "$wanted" ]; then
  echo "$wanted"
  echo "check-format: the lines above, changed since $(git rev-parse --short "$base"), are not laid out as .clang-format says" >&2
  exit 1
fi
echo "check-format: the changed lines since $(git rev-parse --short "$base") are laid out as .clang-format says"
