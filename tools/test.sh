#!/usr/bin/env bash
# Installs what is missing, builds Sealwright with its tests, runs every test, then the checks
# of formatting, includes and translations that CI runs beside the tests.
set -euo pipefail
cd "$(dirname "$0")/.."

tools/install-deps test
build=${SEALWRIGHT_BUILD_DIR:-build}
werror=OFF
if [ "${CI:-}" = true ]; then werror=ON; fi
# The benchmarks are built too, so that they keep compiling; they are not run here.
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=ON \
  -DSEALWRIGHT_WERROR="$werror" -DSEALWRIGHT_BENCH=ON >/dev/null
cmake --build "$build" -j"$(nproc)"
ctest --test-dir "$build" --output-on-failure -j"$(nproc)"
# The format and translation checks list the project's files through git: in a copy that is no
# git checkout (an unpacked archive) they are left out, with a line that says so.
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  tools/check-format
  tools/check-translations
else
  echo "test.sh: not a git checkout, so the format and translation checks were not run" >&2
fi
