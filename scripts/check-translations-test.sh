#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The catalogue check on a small planted tree: it passes for a tree whose catalogues are
# current and translated, and fails, naming the text, for a new text missing from them and for a
# text left unfinished.
# Usage: scripts/check-translations-test.sh LUPDATE ROOT WORKDIR
set -euo pipefail
lupdate=$1 root=$2 work=$3
check=$root/scripts/check-translations.py
rm -rf "$work"
mkdir -p "$work/scripts" "$work/src" "$work/converters" "$work/translations"
cp "$root/scripts/translated-folders.sh" "$root/scripts/update-translations.sh" "$work/scripts/"
cat >"$work/src/form.cpp" <<'CPP'
#include <QCoreApplication>
QString Kept() { return QCoreApplication::translate("TForm", "Kept text"); }
CPP
"$work/scripts/update-translations.sh" "$lupdate" de 2>/dev/null
sed -i 's|<translation type="unfinished"></translation>|<translation>Behaltener Text</translation>|' \
  "$work/translations/qor_de.ts"
failures=0
expect() {  # expect STATUS PATTERN WHAT
  local status=0 output
  output=$(python3 "$check" "$lupdate" "$work" de 2>&1) || status=$?
  if [ "$status" -ne "$1" ] || ! grep -qE -- "$2" <<<"$output"; then
    echo "FAIL: $3 (status $status):"; echo "$output"
    failures=$((failures + 1))
  fi
}
expect 0 "^1 texts" "a current, translated tree passes"

echo 'QString Planted() { return QCoreApplication::translate("TForm", "Planted text"); }' >>"$work/src/form.cpp"
expect 1 'qor.ts lacks TForm: "Planted text"' "a new text missing from qor.ts is named"
expect 1 'qor_de.ts: missing: TForm: "Planted text"' "a new text missing from qor_de.ts is named"

"$work/scripts/update-translations.sh" "$lupdate" de 2>/dev/null
expect 1 'qor_de.ts: unfinished: TForm: "Planted text"' "a text left unfinished is named"
if grep -q "lacks" <<<"$(python3 "$check" "$lupdate" "$work" de 2>&1)"; then
  echo "FAIL: after the refresh qor.ts still lacks a text"; failures=$((failures + 1))
fi

sed -i '/Planted/d' "$work/src/form.cpp"
expect 1 'holds a text the sources no longer have: TForm: "Planted text"' "a stale text in qor.ts is named"
[ "$failures" -eq 0 ] && echo "catalogue check: all cases behave"
exit $((failures > 0))
