#!/usr/bin/env bash
# Installs what is missing, then configures and builds primzahl in build/ (or in $1).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build}

"$root/scripts/install-deps.sh"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPRIMZAHL_WERROR=ON >/dev/null
cmake --build "$build" --parallel "$(nproc)"
