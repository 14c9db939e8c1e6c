#!/usr/bin/env bash
# Checks the Debian package built by scripts/build-deb.sh: its control fields, its exact file
# list and lintian's findings; then, as root on a machine that may be changed (CI), installs it
# with dpkg -i, starts the installed editor offscreen (a second start hands its file over to the
# first), removes it with dpkg -r (only the conffile stays) and purges it (nothing stays).
#
#   scripts/check-package.sh PACKAGE.deb
set -euo pipefail
if [ $# -ne 1 ]; then
  echo "usage: $0 PACKAGE.deb" >&2
  exit 2
fi
deb=$(realpath "$1")
cd "$(dirname "$0")/.."
. scripts/packages.sh
# shellcheck disable=SC2086
ensure_packages $QOR_PACKAGE_PACKAGES
failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

conffile=/etc/qor/HKEY_LOCAL_MACHINE.reg
files="/usr/bin/qor $conffile /usr/share/applications/qor.desktop
/usr/share/icons/hicolor/scalable/apps/qor.svg /usr/share/man/man1/qor.1.gz
/usr/share/metainfo/qor.metainfo.xml /usr/lib/qor/qor-qttext.so /usr/lib/qor/qor-office.so"
for s in 16 24 32 48 64 128 256; do files+=" /usr/share/icons/hicolor/${s}x$s/apps/qor.png"; done

# Control fields: the Qt 6 libraries come from dpkg-shlibdeps.
info=$(dpkg-deb --info "$deb")
echo "$info"
depends=$(dpkg-deb --field "$deb" Depends)
for lib in libqt6core6 libqt6gui6 libqt6widgets6 libqt6printsupport6 libc6 libstdc++6; do
  tr ',' '\n' <<<"$depends" | awk '{ print $1 }' | grep -qxF "$lib" || fail "Depends lacks $lib: $depends"
done
[ "$(dpkg-deb --field "$deb" Package)" = qor ] || fail "the package is not named qor"
[ "$(dpkg-deb --field "$deb" Section)" = editors ] || fail "the section is not editors"
[ "$(dpkg-deb --info "$deb" conffiles)" = "$conffile" ] || fail "conffiles does not list exactly $conffile"

# The files: exactly the installed layout, with the converter plug-ins in their folder.
contents=$(dpkg-deb --contents "$deb")
echo "$contents"
diff -u <(tr ' ' '\n' <<<"$files" | grep . | sort) \
        <(awk '$1 !~ /^d/ { sub(/^\./, "", $6); print $6 }' <<<"$contents" | sort) >&2 ||
  fail "the package's files differ from the install layout (- expected, + in the package)"
grep -qE ' \./usr/lib/qor/$' <<<"$contents" || fail "the package has no /usr/lib/qor/ folder"

if command -v lintian >/dev/null; then
  echo "lintian:"
  # Open until the project states its licence and keeps release notes: the copyright file and
  # the changelog under /usr/share/doc/qor/.
  lintian --info --suppress-tags no-copyright-file,no-changelog "$deb" || fail "lintian reports errors"
fi

if [ "$(id -u)" -ne 0 ]; then
  echo "Installing the package needs root; the install, start and removal checks did not run." >&2
  exit 1
fi
if dpkg-query -W -f='${Status}' qor 2>/dev/null | grep -q installed; then
  echo "qor is installed on this machine already; remove it before this check." >&2
  exit 1
fi

dpkg -i "$deb"
installed=$(dpkg -L qor)
[ -x /usr/bin/qor ] || fail "/usr/bin/qor is not installed"

# A start as a user would, in a private home: the first copy stays up, a second start hands
# its file to the first and ends with exit code 1, and the first closes on SIGTERM.
tmp=$(mktemp -d)
pid=
trap 'if [ -n "$pid" ]; then kill "$pid" 2>/dev/null || true; fi; rm -rf "$tmp"' EXIT
mkdir -p "$tmp/home" "$tmp/config" && mkdir -m 700 "$tmp/runtime"
printf 'first\n' >"$tmp/a.txt"
printf 'second\n' >"$tmp/b.txt"
# The private environment; the program is started through env, so a background start's $! is
# the program itself.
private=(env -i PATH=/usr/bin:/bin HOME="$tmp/home" XDG_CONFIG_HOME="$tmp/config"
         XDG_RUNTIME_DIR="$tmp/runtime" QT_QPA_PLATFORM=offscreen QOR_SLOT_TRACE="$tmp/trace")
# A first start ever writes a fresh configuration and warns about the missing one; the next
# start reads it.
"${private[@]}" qor & pid=$!
sleep 3
kill "$pid" 2>/dev/null || fail "the first start of the installed qor ended by itself"
wait "$pid" || true
[ -f "$tmp/config/qor/HKEY_CURRENT_USER.reg" ] || fail "the first start wrote no configuration"
"${private[@]}" qor "$tmp/a.txt" & pid=$!
sleep 3
if kill -0 "$pid" 2>/dev/null; then
  code=0
  "${private[@]}" qor "$tmp/b.txt" || code=$?
  [ "$code" -eq 1 ] || fail "a second start ended with $code, not 1 (handed over)"
  for _ in $(seq 100); do
    grep -qF "$tmp/b.txt" "$tmp/trace" 2>/dev/null && break
    sleep 0.1
  done
  grep -qF "$tmp/b.txt" "$tmp/trace" 2>/dev/null || fail "the running copy did not receive b.txt"
  kill -TERM "$pid"
  code=0
  wait "$pid" || code=$?
  [ "$code" -eq 0 ] || fail "the installed qor ended with $code after SIGTERM, not 0"
else
  fail "the installed qor did not stay up"
fi

# Removal keeps only the conffile; purging removes that too.
dpkg -r qor
while read -r f; do
  if [ "$f" != "$conffile" ] && { [ -f "$f" ] || [ -L "$f" ]; }; then fail "dpkg -r left $f behind"; fi
done <<<"$installed"
if [ -e /usr/lib/qor ]; then fail "dpkg -r left /usr/lib/qor behind"; fi
[ -f "$conffile" ] || fail "dpkg -r removed the conffile $conffile (it belongs to purge)"
dpkg -P qor
if [ -e /etc/qor ]; then fail "dpkg -P left /etc/qor behind"; fi
if dpkg-query -W qor >/dev/null 2>&1; then fail "dpkg still knows the package after the purge"; fi

if [ "$failures" -ne 0 ]; then
  echo "$failures package check(s) failed" >&2
  exit 1
fi
echo "package checked: $deb"
