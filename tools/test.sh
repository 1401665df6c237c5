#!/usr/bin/env bash
# Installs what is missing, builds Sealwright with its tests, and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."

tools/install-deps
build=${SEALWRIGHT_BUILD_DIR:-build}
werror=OFF
if [ "${CI:-}" = true ]; then werror=ON; fi
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSEALWRIGHT_WERROR="$werror" >/dev/null
cmake --build "$build" -j"$(nproc)"
ctest --test-dir "$build" --output-on-failure -j"$(nproc)"
