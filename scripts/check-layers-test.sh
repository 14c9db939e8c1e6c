#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Test of scripts/check-layers.sh: on a copy of src/ and tests/ it passes; with includes from
# higher layers planted into the copy it fails and names exactly the planted lines, while the
# allowed includes planted beside them stay quiet.
#
#   scripts/check-layers-test.sh ROOT WORKDIR LAYER_FOLDER...
set -euo pipefail

if [ $# -lt 3 ]; then
  echo "usage: $0 ROOT WORKDIR LAYER_FOLDER..." >&2
  exit 2
fi
root=$(cd "$1" && pwd)
work=$2
shift 2
check=$root/scripts/check-layers.sh
failures=0

fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

rm -rf "$work"
mkdir -p "$work"
cp -R "$root/src" "$root/tests" "$work/"
cd "$work"

if ! out=$("$check" "$work" "$@" 2>&1); then
  fail "the unchanged copy of the tree fails the check:"
  echo "$out" >&2
fi

# Plants "$2" as a new last line of file $1; a line of kind "higher" must be named, as
# FILE:LINE: #include NAME.
expected=()
plant() {
  local file=$1 line=$2 kind=$3
  mkdir -p "$(dirname "$file")"
  [ -e "$file" ] || echo "// A file planted by the include check's test." > "$file"
  echo "$line" >> "$file"
  local spelled
  spelled=$(grep -oE '["<][^">]*[">]' <<<"$line")
  local at="$file:$(wc -l < "$file"): #include $spelled"
  if [ "$kind" = higher ]; then expected+=("$at"); fi
}

# An existing platform unit and an existing header of each higher layer.
platform_unit=$(cd src/platform && ls -- *.cpp | head -n 1)
app_header=$(cd src/app && ls -- *.h | head -n 1)
config_header=$(cd src/config && ls -- *.h | head -n 1)
richedit_header=$(cd src/richedit && ls -- *.h | head -n 1)
control_header=$(cd src/platform/richedit && ls -- *.h | head -n 1)
app_test_header=$(cd tests/app && ls -- *.h | head -n 1)

plant "src/platform/$platform_unit" '#include "documents/filetabsheet.h"' higher
plant "src/platform/$platform_unit" '#include "platform/dialogs.h"' allowed
plant "src/platform/planted.h" "#include \"platform/richedit/$control_header\"" higher
plant "src/platform/richedit/planted.cpp" '#include "platform/dialogs.h"' allowed
plant "src/richedit/planted.cpp" "#include \"../app/$app_header\"" higher
plant "src/richedit/planted.cpp" "#include \"../platform/richedit/$control_header\"" allowed
plant "src/printing/planted.cpp" "#  include <config/$config_header>" higher
plant "src/printing/planted.cpp" '#include <QString>' allowed
plant "src/printing/planted.cpp" "// #include \"app/$app_header\"" allowed
plant "src/documents/planted.cpp" "#include \"config/$config_header\"" allowed
plant "src/documents/planted.cpp" '#include "documents/no_such_header.h"' allowed
plant "src/documents/planted.cpp" '#include "app/no_such_header.h"' higher
plant "tests/platform/planted_test.cpp" "#include \"richedit/$richedit_header\"" higher
plant "tests/platform/planted_test.cpp" "#include \"platform/richedit/$control_header\"" allowed
plant "tests/platform/planted_test.cpp" '#include "support/scripted_dialogs.h"' allowed
plant "tests/support/planted.h" "#include \"config/$config_header\"" higher
plant "tests/documents/planted_test.cpp" "#include \"../app/$app_test_header\"" higher
plant "tests/app/planted_test.cpp" "#include \"$app_test_header\"" allowed
plant "tests/e2e/planted_test.cpp" "#include \"app/$app_header\"" allowed

status=0
out=$("$check" "$work" "$@" 2>&1) || status=$?
if [ "$status" -ne 1 ]; then
  fail "the check exited with $status on planted includes, not 1"
fi
for at in "${expected[@]}"; do
  grep -qF -- "$at" <<<"$out" || fail "not named: $at"
done
named=$(grep -c ': #include ' <<<"$out" || true)
if [ "$named" -ne "${#expected[@]}" ]; then
  fail "named $named includes, planted ${#expected[@]} from higher layers"
fi

if [ "$failures" -ne 0 ]; then
  echo "--- check output on the planted tree:" >&2
  echo "$out" >&2
  exit 1
fi
rm -rf "$work"
echo "check-layers: the copy passes and all ${#expected[@]} planted includes are named"
