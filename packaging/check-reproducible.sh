#!/usr/bin/env bash
# Builds the Debian package twice from copies of the same source in two different folders, one
# after the other, without SOURCE_DATE_EPOCH in the environment, and checks that the two .deb
# files are byte for byte the same.
# Usage: packaging/check-reproducible.sh
set -euo pipefail
cd "$(dirname "$0")/.."
unset SOURCE_DATE_EPOCH

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# The tracked files and new files not yet committed, as a build from this tree would see them.
build_package() {
  local src=$1
  mkdir -p "$src"
  git ls-files -z --cached --others --exclude-standard | tar --null -T - -cf - | tar -C "$src" -xf -
  cmake -S "$src" -B "$src/build" -DBUILD_TESTING=OFF >/dev/null
  cmake --build "$src/build" -j"$(nproc)" --target package >/dev/null
}

build_package "$scratch/first/sealwright"
build_package "$scratch/second/elsewhere"
first=$(ls "$scratch"/first/sealwright/build/sealwright_*.deb)
second=$(ls "$scratch"/second/elsewhere/build/sealwright_*.deb)
if ! cmp "$first" "$second"; then
  echo "two builds of the same source give different packages:" >&2
  diff <(dpkg-deb -c "$first") <(dpkg-deb -c "$second") >&2 || true
  diff <(dpkg-deb -I "$first") <(dpkg-deb -I "$second") >&2 || true
  exit 1
fi
echo "package: two builds in two folders are byte-identical ($(sha256sum <"$first" | cut -c1-16))"
