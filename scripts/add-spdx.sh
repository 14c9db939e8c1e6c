#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Gives every source file of the tree that lacks it the licence line, as scripts/check-spdx.sh
# finds them: a new first line, or a new second line after a "#!" line. File modes are kept.
#
#   scripts/add-spdx.sh [ROOT]     ROOT defaults to the tree this script belongs to
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
root=${1:-$here/..}
cd "$root"

count=0
while read -r style f; do
  line="$style SPDX-License-Identifier: GPL-3.0-or-later"
  IFS= read -r first <"$f" || true
  tmp=$(mktemp "$f.spdx.XXXXXX")
  if [[ "$first" == '#!'* ]]; then
    { printf '%s\n%s\n' "$first" "$line"; tail -n +2 -- "$f"; } >"$tmp"
  else
    { printf '%s\n' "$line"; cat -- "$f"; } >"$tmp"
  fi
  chmod --reference="$f" "$tmp"
  mv -f -- "$tmp" "$f"
  count=$((count + 1))
done < <("$here/check-spdx.sh" --list .)
echo "licence line added to $count file(s)"
