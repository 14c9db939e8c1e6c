#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Refreshes the catalogues from the sources: translations/qor.ts (every source text, no
# translations) and translations/qor_<language>.ts for each language named, keeping what is
# translated already. Run from anywhere; the build's target update_translations runs it.
# Usage: scripts/update-translations.sh [LUPDATE] [LANGUAGE...]   (default: Qt's lupdate, de)
set -euo pipefail
cd "$(dirname "$0")/.."
lupdate=${1:-/usr/lib/qt6/bin/lupdate}
shift || true
languages=("$@")
[ ${#languages[@]} -gt 0 ] || languages=(de)
. scripts/translated-folders.sh
# shellcheck disable=SC2086
"$lupdate" -silent -locations none -no-obsolete -source-language en $QOR_TRANSLATED_FOLDERS -ts translations/qor.ts
for language in "${languages[@]}"; do
  # shellcheck disable=SC2086
  "$lupdate" -silent -locations none -no-obsolete -source-language en -target-language "$language" \
    $QOR_TRANSLATED_FOLDERS -ts "translations/qor_$language.ts"
done
