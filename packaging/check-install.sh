#!/usr/bin/env bash
# Checks the installed tree and the Debian package of a configured and built build directory:
# the desktop entry and AppStream metainfo validate, the icons and images are in place, and the
# installed program, started from an unrelated directory under Xvfb, maps its window and ends
# with status 0 when the window is closed. As root it also installs the .deb with apt, starts
# /usr/bin/sealwright the same way and purges the package again.
# Usage: packaging/check-install.sh [build-dir]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
id=org.tarnvale.Sealwright
title="Sealwright - Tarnvale"
xwindow=$PWD/tools/xwindow.py

scratch=$(mktemp -d)
cleanup() {
  rm -rf "$scratch"
  if [ -n "${deb_installed:-}" ]; then
    apt-get purge -y -qq sealwright >/dev/null || true
  fi
}
trap cleanup EXIT

# Starts a program from an empty working directory on a private X server; it must show the
# window with the program's title within 10 s and end with status 0 once that window is closed.
start_and_close() {
  local workdir
  workdir=$(mktemp -d -p "$scratch")
  xvfb-run -a "$xwindow" --timeout 10 --title "$title" --close window --cwd "$workdir" -- "$1"
}

echo "-- cmake --install into a staging directory"
stage=$scratch/stage
DESTDIR=$stage cmake --install "$build" --prefix /usr >/dev/null
usr=$stage/usr

desktop-file-validate "$usr/share/applications/$id.desktop"
appstreamcli validate --no-net "$usr/share/metainfo/$id.metainfo.xml"

missing=0
for f in bin/sealwright share/sealwright/res/icon.ico share/sealwright/res/logo.png \
  share/sealwright/res/icon.png share/icons/hicolor/48x48/apps/$id.png \
  share/icons/hicolor/128x128/apps/$id.png share/icons/hicolor/256x256/apps/$id.png \
  share/icons/hicolor/scalable/apps/$id.svg; do
  if [ ! -s "$usr/$f" ]; then
    echo "missing from the installed tree: $f" >&2
    missing=1
  fi
done
[ "$missing" -eq 0 ]
echo "installed files: complete"

echo "-- installed program under Xvfb"
start_and_close "$usr/bin/sealwright"

echo "-- Debian package"
rm -f "$build"/sealwright_*.deb
cmake --build "$build" --target package >/dev/null
deb=$(ls "$build"/sealwright_*.deb)
dpkg-deb -I "$deb"
contents=$(dpkg-deb -c "$deb")
for f in ./usr/bin/sealwright ./usr/share/applications/$id.desktop \
  ./usr/share/metainfo/$id.metainfo.xml ./usr/share/sealwright/res/icon.ico \
  ./usr/share/icons/hicolor/256x256/apps/$id.png; do
  grep -q " $f\$" <<<"$contents" || {
    echo "missing from $deb: $f" >&2
    exit 1
  }
done
depends=$(dpkg-deb -f "$deb" Depends)
for lib in libqt6widgets6 libssl3; do
  grep -q "$lib" <<<"$depends" || {
    echo "$deb does not depend on $lib (Depends: $depends)" >&2
    exit 1
  }
done
echo "package contents and dependencies: complete"

if [ "$(id -u)" -eq 0 ] && command -v apt-get >/dev/null; then
  echo "-- apt-get install of the package"
  deb_installed=yes
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "$(realpath "$deb")" >/dev/null
  start_and_close /usr/bin/sealwright
fi
