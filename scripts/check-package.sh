#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks the Debian package that dpkg-buildpackage built from debian/: its control fields, its
# exact file list, hardening of every program file, maintainer scripts, lintian's findings
# (none, not even pedantic or informational ones, beside the overrides in debian/ that carry
# their reasons) and the validators of its desktop entry and metadata. Then, as root on a
# machine that may be changed (CI), installs it, runs the installed qor --version, opens two
# files with xdg-open as a file manager would (the second while the first runs: status 0, both
# files open in the one window), removes it (only the conffile stays) and purges it (nothing
# stays).
#
#   scripts/check-package.sh qor_VERSION_ARCH.changes
set -euo pipefail
if [ $# -ne 1 ]; then
  echo "usage: $0 qor_VERSION_ARCH.changes" >&2
  exit 2
fi
changes=$(realpath "$1")
cd "$(dirname "$0")/.."
. scripts/packages.sh
# shellcheck disable=SC2086
ensure_packages $QOR_PACKAGE_PACKAGES
failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}
section() { printf '\n==== %s\n' "$*"; }

id=$(sed -n 's/^set(QOR_APP_ID "\([^"]*\)".*/\1/p' CMakeLists.txt)
version=$(dpkg-parsechangelog -S Version)
arch=$(dpkg --print-architecture)
deb=$(dirname "$changes")/qor_${version}_$arch.deb
dbgsym=$(dirname "$changes")/qor-dbgsym_${version}_$arch.deb
[ -f "$deb" ] || { echo "no $deb beside $changes" >&2; exit 1; }
[ -f "$dbgsym" ] || fail "no debug symbols package $dbgsym"

conffile=/etc/qor/HKEY_LOCAL_MACHINE.reg
files="/usr/bin/qor $conffile /usr/share/applications/$id.desktop
/usr/share/icons/hicolor/scalable/apps/$id.svg /usr/share/man/man1/qor.1.gz
/usr/share/metainfo/$id.metainfo.xml /usr/lib/qor/qor-qttext.so /usr/lib/qor/qor-office.so
/usr/share/doc/qor/changelog.gz /usr/share/doc/qor/copyright /usr/share/lintian/overrides/qor
/usr/share/qor/translations/qor_de.qm"
for s in 16 24 32 48 64 128 256; do files+=" /usr/share/icons/hicolor/${s}x$s/apps/$id.png"; done

section "dpkg-deb --info"
dpkg-deb --info "$deb"
depends=$(dpkg-deb --field "$deb" Depends)
for lib in libqt6core6 libqt6gui6 libqt6widgets6 libqt6printsupport6 libc6 libstdc++6; do
  tr ',' '\n' <<<"$depends" | awk '{ print $1 }' | grep -qxF "$lib" || fail "Depends lacks $lib: $depends"
done
[ "$(dpkg-deb --field "$deb" Package)" = qor ] || fail "the package is not named qor"
[ "$(dpkg-deb --field "$deb" Section)" = editors ] || fail "the section is not editors"
[ "$(dpkg-deb --info "$deb" conffiles)" = "$conffile" ] || fail "conffiles does not list exactly $conffile"

# Maintainer scripts: the package has no shared library of its own, so none of them runs ldconfig.
tmp=$(mktemp -d)
pid=
trap 'if [ -n "$pid" ]; then kill "$pid" 2>/dev/null || true; fi; rm -rf "$tmp"' EXIT
dpkg-deb --control "$deb" "$tmp/control"
for script in preinst postinst prerm postrm; do
  if [ -f "$tmp/control/$script" ] && grep -q ldconfig "$tmp/control/$script"; then fail "$script runs ldconfig"; fi
done

# The files: exactly the installed layout.
section "dpkg-deb --contents"
contents=$(dpkg-deb --contents "$deb")
echo "$contents"
diff -u <(tr ' ' '\n' <<<"$files" | grep . | sort) \
        <(awk '$1 !~ /^d/ { sub(/^\./, "", $6); print $6 }' <<<"$contents" | sort) >&2 ||
  fail "the package's files differ from the install layout (- expected, + in the package)"

# Hardening: every program file is position independent and bound at load time (BIND_NOW),
# the plug-ins as much as the program.
dpkg-deb --extract "$deb" "$tmp/root"
section "hardening of the ELF files"
for f in /usr/bin/qor /usr/lib/qor/qor-qttext.so /usr/lib/qor/qor-office.so; do
  dynamic=$(readelf -d "$tmp/root$f")
  now=no relro=no
  grep -qE '\(BIND_NOW\)|\(FLAGS_1\).*NOW' <<<"$dynamic" && now=yes
  readelf -lW "$tmp/root$f" | grep -q GNU_RELRO && relro=yes
  echo "$f: BIND_NOW $now, RELRO $relro"
  [ "$now" = yes ] || fail "$f is linked without BIND_NOW"
  [ "$relro" = yes ] || fail "$f is linked without RELRO"
done
readelf -h "$tmp/root/usr/bin/qor" | grep -q 'DYN (' || fail "/usr/bin/qor is not position independent"

section "lintian -I --pedantic $(basename "$changes")"
lintian -I --pedantic "$changes" >"$tmp/lintian" 2>&1 || fail "lintian failed"
findings=$(grep -v '^running with root privileges is not recommended!$' "$tmp/lintian" || true)
echo "${findings:-(no findings)}"
# Any tag at all fails: a tag that is right to keep gets an override with its reason in debian/.
if grep -qE '^[EWIPX]: ' <<<"$findings"; then fail "lintian reports findings"; fi

section "appstreamcli validate --pedantic"
appstreamcli validate --pedantic --no-net --no-color "$tmp/root/usr/share/metainfo/$id.metainfo.xml" 2>&1 ||
  fail "appstreamcli rejects the metadata"
if appstreamcli validate --pedantic --no-net --no-color "$tmp/root/usr/share/metainfo/$id.metainfo.xml" 2>&1 |
  grep -qE '^[EWIP]: '; then fail "appstreamcli has findings"; fi
section "desktop-file-validate"
said=$(desktop-file-validate "$tmp/root/usr/share/applications/$id.desktop" 2>&1) || fail "desktop-file-validate rejects the entry"
echo "${said:-(no findings)}"
[ -z "$said" ] || fail "desktop-file-validate has findings"

if [ "$(id -u)" -ne 0 ]; then
  echo "Installing the package needs root; the install, start and removal checks did not run." >&2
  exit 1
fi
if dpkg-query -W -f='${Status}' qor 2>/dev/null | grep -q installed; then
  echo "qor is installed on this machine already; remove it before this check." >&2
  exit 1
fi

section "dpkg -i"
dpkg -i "$deb"
installed=$(dpkg -L qor)
section "qor --version"
/usr/bin/qor --version || fail "qor --version failed"
section "LANGUAGE=de qor --help"
LANGUAGE=de /usr/bin/qor --help | grep '^Aufruf: qor' || fail "the installed qor does not find its German catalogue"

# Two files opened with xdg-open, as a file manager does, on a virtual display by a user in a
# private home whose default for RTF is the editor: the first start runs (xdg-open waits for
# it), the second hands its file over and both end with 0; the window then holds both files, as
# the configuration it writes on closing tells (the option to remember open files is on).
home=$tmp/home
mkdir -p "$home" "$tmp/config" && mkdir -m 700 "$tmp/runtime"
printf '{\\rtf1 first}\n' >"$tmp/a.rtf"
printf '{\\rtf1 second}\n' >"$tmp/b.rtf"
Xvfb -displayfd 3 -nolisten tcp -screen 0 1024x768x24 3>"$tmp/display" >/dev/null 2>&1 & xvfb=$!
for _ in $(seq 100); do [ -s "$tmp/display" ] && break; sleep 0.1; done
display=:$(cat "$tmp/display")
trap 'if [ -n "$pid" ]; then kill "$pid" 2>/dev/null || true; fi; kill "$xvfb" 2>/dev/null || true; rm -rf "$tmp"' EXIT
private=(env -i PATH=/usr/bin:/bin HOME="$home" XDG_CONFIG_HOME="$tmp/config" XDG_DATA_DIRS=/usr/share
         XDG_RUNTIME_DIR="$tmp/runtime" DISPLAY="$display" QT_QPA_PLATFORM=xcb QOR_SLOT_TRACE="$tmp/trace")
for type in application/rtf text/rtf; do
  "${private[@]}" xdg-mime default "$id.desktop" "$type"
  echo "default for $type: $("${private[@]}" xdg-mime query default "$type")"
done
echo "a.rtf is $("${private[@]}" xdg-mime query filetype "$tmp/a.rtf")"
# A first start ever writes a fresh configuration (and would warn about the missing one).
"${private[@]}" qor & pid=$!
for _ in $(seq 100); do [ -s "$tmp/config/qor/HKEY_CURRENT_USER.reg" ] && break; sleep 0.1; done
kill "$pid" 2>/dev/null || fail "the first start of the installed qor ended by itself"
wait "$pid" || true
pid=
hive=$tmp/config/qor/HKEY_CURRENT_USER.reg
[ -f "$hive" ] || fail "the first start wrote no configuration"
sed -i 's/^"RememberOpenFiles"=dword:00000000$/"RememberOpenFiles"=dword:00000001/' "$hive"
rm -rf "$tmp/runtime/qor"

section "xdg-open a.rtf, then xdg-open b.rtf while it runs"
(cd "$tmp" && exec "${private[@]}" xdg-open a.rtf) & pid=$!
for _ in $(seq 100); do [ -S "$tmp/runtime/qor/RUX_Qor3_MailSlot" ] && break; sleep 0.1; done
sleep 1
if kill -0 "$pid" 2>/dev/null; then
  code=0
  (cd "$tmp" && "${private[@]}" xdg-open b.rtf) || code=$?
  echo "second xdg-open: status $code"
  [ "$code" -eq 0 ] || fail "the second xdg-open ended with $code, not 0"
  # The answer comes once the records are in the running copy's queue; it notes them as its
  # event loop takes them, a moment later.
  for _ in $(seq 50); do grep -qF "$tmp/b.rtf" "$tmp/trace" 2>/dev/null && break; sleep 0.1; done
  grep -qF "$tmp/b.rtf" "$tmp/trace" 2>/dev/null || fail "the running copy did not receive b.rtf"
  sleep 1
  # The editor closes as at a session end and writes its configuration.
  editor=$(pgrep -P "$pid" -x qor || true)
  if [ -n "$editor" ]; then kill -TERM "$editor"; else fail "no editor below the first xdg-open"; fi
  code=0
  wait "$pid" || code=$?
  pid=
  echo "first xdg-open: status $code"
  [ "$code" -eq 0 ] || fail "the first xdg-open ended with $code after the editor closed, not 0"
  open_files=$(grep '^"OpenFilesItem' "$hive" || true)
  printf 'open when it closed:\n%s\n' "$open_files"
  grep -qF a.rtf <<<"$open_files" && grep -qF b.rtf <<<"$open_files" ||
    fail "the window did not hold both files when it closed"
else
  fail "the installed qor started by xdg-open did not stay up"
fi

# Removal keeps only the conffile; purging removes that too.
section "dpkg -r, dpkg -P"
dpkg -r qor
while read -r f; do
  if [ "$f" != "$conffile" ] && { [ -f "$f" ] || [ -L "$f" ]; }; then fail "dpkg -r left $f behind"; fi
done <<<"$installed"
if [ -e /usr/lib/qor ]; then fail "dpkg -r left /usr/lib/qor behind"; fi
[ -f "$conffile" ] || fail "dpkg -r removed the conffile $conffile (it belongs to purge)"
dpkg -P qor
left=$(while read -r f; do [ -e "$f" ] && [ ! -d "$f" ] && echo "$f"; done <<<"$installed"; [ -e /etc/qor ] && echo /etc/qor; true)
echo "left after the purge: ${left:-(nothing)}"
[ -z "$left" ] || fail "dpkg -P left $left behind"
if dpkg-query -W qor >/dev/null 2>&1; then fail "dpkg still knows the package after the purge"; fi

if [ "$failures" -ne 0 ]; then
  echo "$failures package check(s) failed" >&2
  exit 1
fi
echo "package checked: $deb"
