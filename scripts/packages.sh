# SPDX-License-Identifier: GPL-3.0-or-later
# Shared by ./run, ./test and the package scripts: the Debian packages the editor needs, and
# their installation.
# ensure_packages PKG... installs what is missing (as root) or prints the one line to run.
QOR_BUILD_PACKAGES="build-essential cmake ninja-build qt6-base-dev libgl-dev libglx-dev libfontconfig-dev fonts-liberation"
# The catalogues: Qt's translation tools (lupdate, lrelease) and their CMake support.
QOR_BUILD_PACKAGES="$QOR_BUILD_PACKAGES qt6-tools-dev qt6-l10n-tools"
QOR_TEST_PACKAGES="libgtest-dev libgmock-dev libbenchmark-dev xxd pandoc xvfb xdotool desktop-file-utils appstream man-db python3 poppler-utils qpdf fonts-droid-fallback"
# Qt's own catalogues, which the German tests of Qt's dialogs read (the package recommends them).
QOR_TEST_PACKAGES="$QOR_TEST_PACKAGES qt6-translations-l10n"
# The manual page's checker, for the install layout test.
QOR_TEST_PACKAGES="$QOR_TEST_PACKAGES mandoc"
# What the Debian package's build and check need besides the build dependencies in debian/control
# (scripts/check-package.sh: lintian, the validators, xdg-open through the desktop entry on a
# virtual display, which finds the type with file and the editor with pgrep).
QOR_PACKAGE_PACKAGES="dpkg-dev debhelper lintian appstream desktop-file-utils xdg-utils file procps xvfb"
# For CI's converter tests of Word and OpenDocument files (they are skipped without these): the
# office program the office converter runs, an OpenDocument reader and the file-type reader.
QOR_CONVERTER_TEST_PACKAGES="libreoffice-writer-nogui odt2txt file"

ensure_packages() {
  local missing=()
  local p
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  if [ "$(id -u)" -eq 0 ]; then
    export DEBIAN_FRONTEND=noninteractive
    apt-get update && apt-get install -y "${missing[@]}"
  else
    echo "Missing packages. Install them with:" >&2
    echo "  sudo apt-get install -y ${missing[*]}" >&2
    return 1
  fi
}
