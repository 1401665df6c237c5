#!/usr/bin/env bash
# Installs what is missing, builds Sealwright and starts it in the directory this command was
# run from, where its key file crypter.key is read and written. It prints the program's process
# id first, and how to end it.
set -euo pipefail
here=$PWD
cd "$(dirname "$0")/.."

tools/install-deps run
build=$(realpath -m "${SEALWRIGHT_BUILD_DIR:-build}")
# Without the tests, whose libraries only tools/test.sh installs.
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF >/dev/null
cmake --build "$build" -j"$(nproc)" --target sealwright
cd "$here"
# exec keeps this shell's process id, so that it is the program's own.
echo "sealwright runs as process $$; to end it from another terminal: kill $$"
exec "$build/sealwright"
