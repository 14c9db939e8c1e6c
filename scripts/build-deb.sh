#!/usr/bin/env bash
# Builds the Debian package: a Release build laid out for /usr in build/deb, packed by cpack
# (its dependencies found by dpkg-shlibdeps). The last line printed is the package's path.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/packages.sh
# shellcheck disable=SC2086
ensure_packages $QOR_BUILD_PACKAGES
# The distribution's build flags with every hardening option, as a Debian package build has them.
flag() { DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --get "$1"; }
cmake -S . -B build/deb -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr -DQOR_TESTS=OFF \
  -DCMAKE_CXX_FLAGS="$(flag CPPFLAGS) $(flag CXXFLAGS)" -DCMAKE_C_FLAGS="$(flag CPPFLAGS) $(flag CFLAGS)" \
  -DCMAKE_EXE_LINKER_FLAGS="$(flag LDFLAGS)" >/dev/null
cmake --build build/deb >&2
rm -f build/deb/qor_*.deb
(cd build/deb && cpack -G DEB >&2)
ls "$PWD"/build/deb/qor_*.deb
