#!/usr/bin/env bash
# Installs what is missing, builds Sealwright and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."

tools/install-deps
build=${SEALWRIGHT_BUILD_DIR:-build}
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j"$(nproc)" --target sealwright
exec "$build/sealwright"
