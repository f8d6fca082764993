#!/usr/bin/env bash
# Sets everything up on a fresh Debian 13 or 12 machine and starts the program.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/build.sh" "$root/build" run
exec "$root/build/src/primzahl"
