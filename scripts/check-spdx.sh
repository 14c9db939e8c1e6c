#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Names every source file of the tree that lacks its licence line and fails when there is one.
# The line is "// SPDX-License-Identifier: GPL-3.0-or-later" in C and C++ files and the same
# after "# " in CMake, shell and Python files; it is the first line, or the second after a "#!"
# line.
#
#   scripts/check-spdx.sh ROOT           names the files without the line; exit 1 when any
#   scripts/check-spdx.sh --list ROOT    prints "STYLE FILE" for each of them (STYLE is // or #)
#
# The files are those git tracks when ROOT is the top of a git work tree, otherwise every file below ROOT
# outside build/ and .git/. Source files are *.c, *.cpp, *.h and C++ templates (*.cpp.in,
# *.h.in), CMakeLists.txt, *.cmake, *.sh, *.py, and any file whose first line starts a shell or
# Python program (./run, ./test, .ci/run).
set -euo pipefail

list=0
if [ "${1:-}" = --list ]; then
  list=1
  shift
fi
if [ $# -ne 1 ]; then
  echo "usage: $0 [--list] ROOT" >&2
  exit 2
fi
cd "$1"

tree_files() {
  if [ "$(git rev-parse --show-toplevel 2>/dev/null)" = "$(pwd -P)" ]; then
    git ls-files -z
  else
    find . \( -path ./build -o -path ./.git \) -prune -o -type f -print0 | sed -z 's|^\./||'
  fi
}

# The comment style of a source file, or nothing for any other file.
style_of() {
  local f=$1 first
  case "$f" in
    *.c | *.cpp | *.h | *.cpp.in | *.h.in) echo //; return ;;
    CMakeLists.txt | */CMakeLists.txt | *.cmake | *.sh | *.py) echo '#'; return ;;
  esac
  [ -f "$f" ] || return 0
  IFS= read -r first <"$f" || true
  case "$first" in
    '#!'*sh* | '#!'*python*) echo '#' ;;
  esac
}

# True when the file carries the line of its style in its place.
has_line() {
  local f=$1 style=$2 first second
  local want="$style SPDX-License-Identifier: GPL-3.0-or-later"
  { IFS= read -r first || true; IFS= read -r second || true; } <"$f"
  [ "$first" = "$want" ] && return 0
  [[ "$first" == '#!'* ]] && [ "$second" = "$want" ]
}

missing=0
while IFS= read -r -d '' f; do
  [ -f "$f" ] || continue
  style=$(style_of "$f")
  [ -n "$style" ] || continue
  has_line "$f" "$style" && continue
  missing=$((missing + 1))
  if [ "$list" -eq 1 ]; then echo "$style $f"; else echo "$f: no SPDX-License-Identifier line"; fi
done < <(tree_files)

if [ "$list" -eq 0 ] && [ "$missing" -ne 0 ]; then
  echo "$missing source file(s) without the licence line; scripts/add-spdx.sh adds it" >&2
  exit 1
fi
exit 0
