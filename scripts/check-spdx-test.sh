#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Test of scripts/check-spdx.sh and scripts/add-spdx.sh on a small planted tree: the check names
# exactly the source files without the licence line; the script adds it in the right place and
# style (after a "#!" line, keeping the file's mode) and touches nothing else; then the check
# passes.
#
#   scripts/check-spdx-test.sh ROOT WORKDIR
set -euo pipefail

if [ $# -ne 2 ]; then
  echo "usage: $0 ROOT WORKDIR" >&2
  exit 2
fi
root=$(cd "$1" && pwd)
work=$2
failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

rm -rf "$work"
mkdir -p "$work/tree/src/sub" "$work/tree/scripts" "$work/tree/build" "$work/tree/docs"
cd "$work/tree"
cxx='// SPDX-License-Identifier: GPL-3.0-or-later'
hash='# SPDX-License-Identifier: GPL-3.0-or-later'

# The files without the line, each planted with the first lines the script must leave after it.
printf 'int a;\n' >src/a.cpp
printf '#pragma once\n' >src/sub/b.h
printf '// a template\n' >src/v.cpp.in
printf 'project(x)\n' >CMakeLists.txt
printf 'set(x 1)\n' >src/sub/t.cmake
printf '#!/usr/bin/env bash\necho run\n' >run
chmod 755 run
printf '#!/usr/bin/env python3\nprint(1)\n' >scripts/draw.py
printf 'echo sourced\n' >scripts/lib.sh
# The line in a wrong place or style counts as missing.
printf 'int c;\n%s\n' "$cxx" >src/late.cpp
printf '%s\nint d;\n' "$hash" >src/wrongstyle.cpp
# Files that are fine or are no source: never named, never changed.
printf '%s\nint ok;\n' "$cxx" >src/ok.cpp
printf '#!/bin/sh\n%s\necho ok\n' "$hash" >ok-tool
printf '# Notes\n' >docs/notes.md
printf 'int built;\n' >build/generated.cpp
printf 'plain data\n' >data.txt
untouched="src/ok.cpp ok-tool docs/notes.md build/generated.cpp data.txt"
mkdir -p "$work/before"
for f in $untouched; do mkdir -p "$work/before/$(dirname "$f")"; cp -p "$f" "$work/before/$f"; done

expected="CMakeLists.txt run scripts/draw.py scripts/lib.sh src/a.cpp src/late.cpp src/sub/b.h
src/sub/t.cmake src/v.cpp.in src/wrongstyle.cpp"
status=0
out=$("$root/scripts/check-spdx.sh" . 2>/dev/null) || status=$?
[ "$status" -eq 1 ] || fail "the check exited with $status on missing lines, not 1"
diff -u <(tr ' ' '\n' <<<"$expected" | grep . | sort) <(sed 's/: no SPDX.*//' <<<"$out" | sort) >&2 ||
  fail "the check names other files than those without the line (- expected, + named)"

"$root/scripts/add-spdx.sh" . >/dev/null

# The planted file, its expected first lines after the script.
while read -r f want; do
  got=$(head -c 200 "$f" | tr '\n' '|')
  [ "$got" = "$want" ] || fail "$f begins '$got', not '$want'"
done <<TABLE
src/a.cpp $cxx|int a;|
src/sub/b.h $cxx|#pragma once|
src/v.cpp.in $cxx|// a template|
CMakeLists.txt $hash|project(x)|
src/sub/t.cmake $hash|set(x 1)|
run #!/usr/bin/env bash|$hash|echo run|
scripts/draw.py #!/usr/bin/env python3|$hash|print(1)|
scripts/lib.sh $hash|echo sourced|
src/late.cpp $cxx|int c;|$cxx|
src/wrongstyle.cpp $cxx|$hash|int d;|
TABLE
[ "$(stat -c %a run)" = 755 ] || fail "run lost its mode: $(stat -c %a run)"
for f in $untouched; do cmp -s "$f" "$work/before/$f" || fail "$f was changed"; done
[ -z "$(find . -name '*.spdx.*')" ] || fail "temporary files were left behind"

out=$("$root/scripts/check-spdx.sh" . 2>&1) || fail "the check still fails after the script: $out"

if [ "$failures" -ne 0 ]; then exit 1; fi
rm -rf "$work"
echo "spdx: the check names the planted files and the script fixes exactly them"
