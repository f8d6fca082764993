#!/usr/bin/env bash
# Builds primzahl without the start-up tuning (PRIMZAHL_STARTUP_TUNING=OFF: the plain start on plain
# toolkit and fontconfig calls) and runs the tests of the live window and of the real program in that
# build: the window must be the same with and without the tuning, and the build without it must not
# rot unseen.
#   scripts/test-plain-start.sh [BUILD_DIR]      (default: build-plain/ beside the sources)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build-plain}

"$root/scripts/install-deps.sh"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPRIMZAHL_WERROR=ON \
    -DPRIMZAHL_TESTS=ON -DPRIMZAHL_BENCHMARKS=OFF -DPRIMZAHL_STARTUP_TUNING=OFF >/dev/null
cmake --build "$build" --parallel "$(nproc)"
ctest --test-dir "$build" --output-on-failure --no-tests=error --label-regex '^(window|xvfb|startup|builder)$' \
    --parallel "$(nproc)"
