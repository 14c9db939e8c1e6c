#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the built editor into a temporary DESTDIR for several prefixes and checks the layout:
# exactly the expected files, the machine hive where the machine configuration folder of that
# prefix is, and a desktop entry, icons, AppStream metadata and manual page that their own
# validators accept and that agree with one another. Then starts the installed editor through
# the desktop entry's Exec line twice and checks that the files of both starts reach one copy.
#
#   tests/install/check-install.sh BUILD_DIR WORK_DIR APP_ID VERSION
set -euo pipefail

if [ $# -ne 4 ]; then
  echo "usage: $0 BUILD_DIR WORK_DIR APP_ID VERSION" >&2
  exit 2
fi
build=$1
work=$2
id=$3
version=$4
failures=0

fail() {
  echo "FAIL [$case_name]: $*" >&2
  failures=$((failures + 1))
}

for tool in desktop-file-validate appstreamcli man mandoc; do
  command -v "$tool" >/dev/null || { echo "$tool is missing (scripts/packages.sh lists its package)" >&2; exit 1; }
done

# Width and height of a PNG file from its IHDR chunk, as "W H".
png_size() {
  od -An -tu1 -j16 -N8 "$1" | awk '{ print $1*16777216 + $2*65536 + $3*256 + $4, $5*16777216 + $6*65536 + $7*256 + $8 }'
}

# The value of KEY in the [Desktop Entry] group of a desktop file.
desktop_value() {
  awk -F= -v key="$2" '/^\[/ { group = $0 } group == "[Desktop Entry]" && $1 == key { sub(/^[^=]*=/, ""); print; exit }' "$1"
}

icon_sizes="16 24 32 48 64 128 256"

check_prefix() {
  local prefix=$1 etc=$2
  case_name="prefix $prefix"
  local root=$work/root$(echo "$prefix" | tr / _)
  rm -rf "$root"
  mkdir -p "$root"
  if ! DESTDIR=$root cmake --install "$build" --prefix "$prefix" >"$root.log" 2>&1; then
    fail "cmake --install failed:"; cat "$root.log" >&2
    return
  fi
  local p=$root$prefix

  # Exactly these files, with the converter plug-ins in their folder.
  local expected=$work/expected.txt actual=$work/actual.txt
  {
    echo "$prefix/bin/qor"
    echo "$prefix/lib/qor/qor-office.so"
    echo "$prefix/lib/qor/qor-qttext.so"
    echo "$etc/HKEY_LOCAL_MACHINE.reg"
    echo "$prefix/share/applications/$id.desktop"
    for s in $icon_sizes; do echo "$prefix/share/icons/hicolor/${s}x$s/apps/$id.png"; done
    echo "$prefix/share/icons/hicolor/scalable/apps/$id.svg"
    echo "$prefix/share/man/man1/qor.1.gz"
    echo "$prefix/share/metainfo/$id.metainfo.xml"
    echo "$prefix/share/qor/translations/qor_de.qm"
  } | sort >"$expected"
  (cd "$root" && find . -type f -o -type l) | sed 's|^\.||' | sort >"$actual"
  if ! diff -u "$expected" "$actual" >&2; then fail "installed files differ from the expected list (- expected, + installed)"; fi
  [ -d "$p/lib/qor" ] || fail "no converter folder $prefix/lib/qor"
  # The program finds its catalogue from where it is, wherever the prefix put it.
  if [ -x "$p/bin/qor" ]; then
    LANGUAGE=de "$p/bin/qor" --help 2>&1 | grep -q '^Aufruf: qor' ||
      fail "the installed qor --help under LANGUAGE=de is not German"
    LANGUAGE=C "$p/bin/qor" --help 2>&1 | grep -q '^Usage: qor' || fail "qor --help under LANGUAGE=C is not English"
  fi
  [ -x "$p/bin/qor" ] || fail "$prefix/bin/qor is not executable"

  # The machine hive: a whole hive (header line, last line complete) naming this prefix's converters.
  local hive=$root$etc/HKEY_LOCAL_MACHINE.reg
  if [ -f "$hive" ]; then
    [ "$(head -n1 "$hive")" = "; Qor registry hive" ] || fail "the machine hive lacks its header line"
    [ "$(tail -c1 "$hive" | od -An -tx1 | tr -d ' ')" = "0a" ] || fail "the machine hive's last line is cut off"
    grep -qF "$prefix/lib/qor" "$hive" || fail "the machine hive does not name $prefix/lib/qor"
  fi

  # The desktop entry: valid, starts the installed program with all chosen files, names the
  # installed icon and the types it edits (not every file: "Open With" offers it for those).
  local desktop=$p/share/applications/$id.desktop
  if [ -f "$desktop" ]; then
    local said
    said=$(desktop-file-validate "$desktop" 2>&1) || fail "desktop-file-validate rejects $id.desktop"
    [ -z "$said" ] || fail "desktop-file-validate: $said"
    local exec
    exec=$(desktop_value "$desktop" Exec)
    [ "$exec" = "qor %F" ] || fail "Exec is '$exec', not 'qor %F'"
    [ -x "$p/bin/$(desktop_value "$desktop" TryExec)" ] || fail "TryExec does not name the installed program"
    [ "$(desktop_value "$desktop" Icon)" = "$id" ] || fail "Icon is not $id"
    local mime
    mime=$(desktop_value "$desktop" MimeType)
    [ "$mime" = "text/plain;application/rtf;text/rtf;" ] || fail "MimeType is '$mime'"
  fi

  for s in $icon_sizes; do
    local png=$p/share/icons/hicolor/${s}x$s/apps/$id.png
    [ -f "$png" ] || continue
    [ "$(png_size "$png")" = "$s $s" ] || fail "${s}x$s icon is $(png_size "$png")"
  done
  local svg=$p/share/icons/hicolor/scalable/apps/$id.svg
  [ -f "$svg" ] && { grep -q '<svg ' "$svg" || fail "qor.svg holds no <svg> element"; }

  # AppStream: valid offline with not even a pedantic finding, with this version's release.
  local metainfo=$p/share/metainfo/$id.metainfo.xml
  if [ -f "$metainfo" ]; then
    local findings
    findings=$(appstreamcli validate --pedantic --no-net --no-color "$metainfo" 2>&1) ||
      fail "appstreamcli rejects $id.metainfo.xml: $findings"
    if grep -qE '^[EWIP]: ' <<<"$findings"; then fail "appstreamcli --pedantic: $findings"; fi
    grep -qF "<id>$id</id>" "$metainfo" || fail "the metadata's id is not $id"
    grep -qF "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" ||
      fail "the metadata does not launch $id.desktop"
    grep -qE "<release version=\"$version\" date=\"[0-9]{4}-[0-9]{2}-[0-9]{2}\"/>" "$metainfo" ||
      fail "the metadata has no release $version"
    grep -qE '<image>https://[^<]+</image>' "$metainfo" || fail "the metadata has no screenshot"
  fi

  # The manual page: formats without warnings from either formatter, has a date, names this
  # prefix's converter folder and tells the options and the exit codes.
  local page=$p/share/man/man1/qor.1.gz
  if [ -f "$page" ]; then
    local warnings text
    warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$page" 2>&1 >/dev/null) || true
    [ -z "$warnings" ] || fail "the manual page formats with warnings: $warnings"
    warnings=$(mandoc -Tlint -W warning "$page" 2>&1) || fail "mandoc -Tlint: $warnings"
    [ -z "$warnings" ] || fail "mandoc -Tlint: $warnings"
    zcat "$page" | grep -qE '^\.TH QOR 1 [0-9]{4}-[0-9]{2}-[0-9]{2} ' || fail "the manual page has no date"
    text=$(LC_ALL=C.UTF-8 MANWIDTH=200 man -l "$page" 2>/dev/null)
    for want in "qor [--help|--version] [--] [file...]" "EXIT STATUS" "$prefix/lib/qor/" "HKEY_CURRENT_USER.reg" \
                "/etc/qor/HKEY_LOCAL_MACHINE.reg"; do
      grep -qF -- "$want" <<<"$text" || fail "the manual page lacks '$want'"
    done
  fi
  rm -rf "$root" "$root.log"
}

# Waits up to ten seconds for a command to succeed.
wait_for() {
  local i
  for i in $(seq 100); do
    "$@" && return 0
    sleep 0.1
  done
  return 1
}

# Starts the installed editor through the desktop entry's Exec line, as a launcher does (%F
# becomes the chosen files): once with one file, then again with two while the first runs. The
# second start hands both files to the first and ends with 0 once the first has them; the first
# ends with 0 on SIGTERM.
check_desktop_start() {
  local prefix=$1
  case_name="desktop entry start, prefix $prefix"
  local root=$work/start
  rm -rf "$root"
  mkdir -p "$root/config" "$root/docs" && mkdir -m 700 "$root/runtime"
  if ! DESTDIR=$root/dest cmake --install "$build" --prefix "$prefix" >"$root/install.log" 2>&1; then
    fail "cmake --install failed"; cat "$root/install.log" >&2
    return
  fi
  local exec
  exec=$(desktop_value "$root/dest$prefix/share/applications/$id.desktop" Exec)
  printf 'one\n' >"$root/docs/one.txt"
  printf 'two\n' >"$root/docs/two.txt"
  printf 'three\n' >"$root/docs/three.txt"
  # Runs the Exec line with %F replaced by the given files, the installed bin/ first on PATH.
  # It ends in exec, so that a background launch's $! is the program itself; a launch in the
  # foreground runs in a subshell.
  launch() {
    local -a words=()
    local w
    for w in $exec; do
      if [ "$w" = %F ]; then words+=("$@"); else words+=("$w"); fi
    done
    exec env PATH="$root/dest$prefix/bin:$PATH" XDG_CONFIG_HOME="$root/config" XDG_RUNTIME_DIR="$root/runtime" \
      QOR_SYSTEM_CONFIG_DIR="$root/dest/etc/qor" QT_QPA_PLATFORM=offscreen QOR_SLOT_TRACE="$root/trace" \
      "${words[@]}"
  }
  # A first start ever writes a fresh configuration and then warns in a message box; that run
  # only prepares the configuration.
  launch & local pid=$!
  wait_for test -s "$root/config/qor/HKEY_CURRENT_USER.reg" || fail "the first start wrote no configuration"
  kill -KILL "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  rm -rf "$root/runtime/qor"

  launch "$root/docs/one.txt" & pid=$!
  if ! wait_for test -S "$root/runtime/qor/RUX_Qor3_MailSlot"; then
    fail "the first start did not open its slot"
    kill -KILL "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    return
  fi
  local code=0
  (launch "$root/docs/two.txt" "$root/docs/three.txt") || code=$?
  [ "$code" -eq 0 ] || fail "the second start ended with $code, not 0 (handed over)"
  wait_for grep -qF "$root/docs/three.txt" "$root/trace" 2>/dev/null ||
    fail "the running copy did not receive the second start's files"
  local f
  for f in two.txt three.txt; do
    grep -qF "$root/docs/$f" "$root/trace" 2>/dev/null || fail "$f did not arrive at the running copy"
  done
  kill -TERM "$pid" 2>/dev/null || true
  code=0
  wait "$pid" || code=$?
  [ "$code" -eq 0 ] || fail "the first start ended with $code after SIGTERM, not 0"
  rm -rf "$root"
}

rm -rf "$work"
mkdir -p "$work"
# prefix and the machine configuration folder it installs to
while read -r prefix etc; do
  check_prefix "$prefix" "$etc"
done <<'TABLE'
/usr /etc/qor
/usr/local /usr/local/etc/qor
/opt/qor /etc/opt/qor/qor
/home/someone/.local /home/someone/.local/etc/qor
TABLE
check_desktop_start /usr

if [ "$failures" -ne 0 ]; then
  echo "$failures check(s) failed" >&2
  exit 1
fi
echo "install layout checked"
