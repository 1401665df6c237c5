#!/usr/bin/env bash
# Checks the installed tree and the Debian package of a configured and built build directory:
# the desktop entry and AppStream metainfo validate without a single remark, the icons, images
# and manual page are in place, the program is hardened, and the installed program, started
# from an unrelated directory, shows its window and ends with status 0 when the window is
# closed, both under Xvfb and natively on a headless Wayland compositor (Weston). The package
# must pass lintian with no error, warning or hardening tag. As root it also installs the .deb
# with apt, starts /usr/bin/sealwright the same ways and purges the package again.
# Usage: packaging/check-install.sh [build-dir]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
id=org.tarnvale.Sealwright
component=org.tarnvale.sealwright
title="Sealwright - Tarnvale"
xwindow=$PWD/tools/xwindow.py
wayland_window=$PWD/tools/wayland_window.py

scratch=$(mktemp -d)
cleanup() {
  rm -rf "$scratch"
  if [ -n "${deb_installed:-}" ]; then
    apt-get purge -y -qq sealwright >/dev/null || true
  fi
}
trap cleanup EXIT

# Starts a program from an empty working directory on a private X server, then on a headless
# Weston; each time it must show the window with the program's title (and, on Wayland, its app
# id) painted within 10 s and end with status 0 once that window is closed.
start_and_close() {
  local workdir
  workdir=$(mktemp -d -p "$scratch")
  xvfb-run -a "$xwindow" --timeout 10 --title "$title" --close window --cwd "$workdir" -- "$1"
  "$wayland_window" --timeout 10 --title "$title" --app-id "$id" --cwd "$workdir" -- "$1"
}

# desktop-file-validate must print nothing, not even a hint. Releases before 0.27 (Debian 12
# has 0.26) know the Desktop Entry specification only up to 1.4 and reject Version=1.5 and its
# key SingleMainWindow; with such a release the entry is validated as a 1.4 entry without that
# key, which the lines below then check on their own.
validate_desktop_entry() {
  local entry=$1 probe=$scratch/probe/probe.desktop checked=$scratch/entry/${1##*/} out
  mkdir -p "${probe%/*}" "${checked%/*}"
  printf '[Desktop Entry]\nVersion=1.5\nType=Application\nName=Probe\nExec=probe\nSingleMainWindow=true\n' \
    >"$probe"
  if [ -n "$(desktop-file-validate "$probe" 2>&1)" ]; then
    grep -qx 'Version=1.5' "$entry" && grep -qx 'SingleMainWindow=true' "$entry" || {
      echo "$entry: expected Version=1.5 and SingleMainWindow=true" >&2
      return 1
    }
    sed -e 's/^Version=1\.5$/Version=1.4/' -e '/^SingleMainWindow=true$/d' "$entry" >"$checked"
  else
    cp "$entry" "$checked"
  fi
  out=$(desktop-file-validate "$checked" 2>&1) || true
  if [ -n "$out" ]; then
    echo "$out" >&2
    return 1
  fi
  echo "desktop entry: valid, no hints"
}

# appstreamcli must report nothing, pedantic remarks included. The metainfo names its developer
# in AppStream 1.0's form (<developer id=...><name>); releases before 1.0 (Debian 12 has 0.16)
# don't know that tag yet and say so in one remark, which is the only one let through.
# validate-tree indents its remarks under the file's name.
metainfo_remarks() {
  local out status=0 version
  out=$(appstreamcli "$@" 2>&1) || status=$?
  version=$(appstreamcli --version | grep -oE '[0-9]+(\.[0-9]+)+' | head -1)
  if [ "${version%%.*}" -lt 1 ]; then
    out=$(grep -vE "^\s*I: $component:[0-9]+: unknown-tag developer\$" <<<"$out" || true)
    # That remark alone makes no failure: the validator's status was 0 then.
  fi
  if [ "$status" -ne 0 ] || grep -qE '^\s*[EWIP]: ' <<<"$out"; then
    echo "$out" >&2
    return 1
  fi
}
validate_metainfo() {
  metainfo_remarks validate --pedantic --no-net "$1"
  # With the desktop entry beside it: the launchable must name an entry that is there.
  metainfo_remarks validate-tree --pedantic --no-net "$2"
  echo "metainfo: valid, nothing to report"
}

# The hardening that Debian's own packages get, checked in the binary with devscripts'
# hardening-check (PIE, stack protector, fortified calls, RELRO, BIND_NOW). Control-flow
# protection is the exception: the linked program carries the IBT and SHSTK marks only when
# every object in it has them, and Debian 12's C start files (crt1.o, crti.o) have none, so
# hardening-check can't see it there; instead every object of the program's own code, as
# compiled in the build tree, must carry the marks of -fcf-protection.
# From devscripts 2.25 on, hardening-check also asks for AArch64's branch protection (BTI and
# PAC), which no other processor has; older releases don't know the option that skips it.
hardening_options=(--nocfprotection)
if [ "$(uname -m)" != aarch64 ] &&
  grep -q -- --nobranchprotection <<<"$(hardening-check --help 2>&1 || true)"; then
  hardening_options+=(--nobranchprotection)
fi
check_hardening() {
  hardening-check "${hardening_options[@]}" "$1"
  if [ "$(uname -m)" = x86_64 ]; then
    local objects o unmarked=0
    mapfile -t objects < <(find "$build" -name '*.o' -path '*/CMakeFiles/sealwright*.dir/*' \
      -not -path '*/tests/*' -not -path '*/bench/*')
    [ "${#objects[@]}" -gt 0 ] || {
      echo "no object files of the program in $build" >&2
      return 1
    }
    for o in "${objects[@]}"; do
      if ! readelf -n "$o" | grep -q 'x86 feature: IBT, SHSTK'; then
        echo "not compiled with -fcf-protection: $o" >&2
        unmarked=1
      fi
    done
    [ "$unmarked" -eq 0 ]
    echo " Control flow protection: yes, in all ${#objects[@]} objects of the program"
  fi
}

echo "-- cmake --install into a staging directory"
stage=$scratch/stage
DESTDIR=$stage cmake --install "$build" --prefix /usr >/dev/null
usr=$stage/usr

validate_desktop_entry "$usr/share/applications/$id.desktop"
validate_metainfo "$usr/share/metainfo/$component.metainfo.xml" "$stage"

# The window's translations, one for each .ts file in the tree.
translations=()
for ts in window/translations/sealwright_*.ts; do
  translations+=("share/sealwright/res/$(basename "${ts%.ts}").qm")
done

missing=0
for f in "${translations[@]}" bin/sealwright share/sealwright/res/icon.ico share/sealwright/res/logo.png \
  share/sealwright/res/icon.png share/sealwright/words/common-words.txt \
  share/sealwright/words/COPYING share/icons/hicolor/48x48/apps/$id.png \
  share/icons/hicolor/128x128/apps/$id.png share/icons/hicolor/256x256/apps/$id.png \
  share/icons/hicolor/scalable/apps/$id.svg share/man/man1/sealwright.1.gz \
  share/doc/sealwright/changelog.Debian.gz share/doc/sealwright/copyright; do
  if [ ! -s "$usr/$f" ]; then
    echo "missing from the installed tree: $f" >&2
    missing=1
  fi
done
[ "$missing" -eq 0 ]
# The strength hint's word list, a data file of its own, as the build unpacked it.
cmp "$build/words/common-words.txt" "$usr/share/sealwright/words/common-words.txt"
echo "installed files: complete"

echo "-- hardening of the installed program"
check_hardening "$usr/bin/sealwright"

echo "-- installed program under Xvfb and on Wayland"
start_and_close "$usr/bin/sealwright"

echo "-- Debian package"
rm -f "$build"/sealwright_*.deb
cmake --build "$build" --target package >/dev/null
deb=$(ls "$build"/sealwright_*.deb)
dpkg-deb -I "$deb"
contents=$(dpkg-deb -c "$deb")
for f in "${translations[@]/#/./usr/}" ./usr/bin/sealwright ./usr/share/applications/$id.desktop \
  ./usr/share/metainfo/$component.metainfo.xml ./usr/share/sealwright/res/icon.ico \
  ./usr/share/icons/hicolor/256x256/apps/$id.png ./usr/share/man/man1/sealwright.1.gz \
  ./usr/share/doc/sealwright/changelog.Debian.gz; do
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
recommends=$(dpkg-deb -f "$deb" Recommends)
for package in qt6-wayland qt6-translations-l10n; do
  grep -qw "$package" <<<"$recommends" || {
    echo "$deb does not recommend $package (Recommends: $recommends)" >&2
    exit 1
  }
done
echo "package contents and dependencies: complete"

echo "-- the packaged program: stripped, no .comment, hardened"
unpacked=$scratch/unpacked
dpkg-deb -x "$deb" "$unpacked"
sections=$(readelf -SW "$unpacked/usr/bin/sealwright")
if grep -qE '\.(symtab|debug_info|comment) ' <<<"$sections"; then
  echo "the packaged program keeps a symbol table, debug information or a .comment section" >&2
  exit 1
fi
hardening-check "${hardening_options[@]}" "$unpacked/usr/bin/sealwright"

echo "-- lintian"
# -I adds the informational tags; any error, warning or hardening tag fails.
lintian_status=0
lintian -I --fail-on error,warning "$deb" >"$scratch/lintian" 2>&1 || lintian_status=$?
grep -v '^running with root privileges' "$scratch/lintian" || true
if [ "$lintian_status" -ne 0 ] || grep -q 'hardening-' "$scratch/lintian"; then
  echo "lintian found errors, warnings or missing hardening in $deb" >&2
  exit 1
fi
echo "lintian: no error, warning or hardening tag"

if [ "$(id -u)" -eq 0 ] && command -v apt-get >/dev/null; then
  echo "-- apt-get install of the package"
  deb_installed=yes
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "$(realpath "$deb")" >/dev/null
  start_and_close /usr/bin/sealwright
fi
