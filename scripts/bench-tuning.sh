#!/usr/bin/env bash
# What each piece of the start-up tuning (controls/tuning/) buys: builds the program as run.sh builds
# it, once whole, once without the tuning (PRIMZAHL_STARTUP_TUNING=OFF, the plain start) and once
# without each piece (PRIMZAHL_TUNING_WITHOUT), and runs the start-up benchmark
# (scripts/bench-startup.sh) on each build in turn, with the same options. Each run pairs its build
# round by round with the plain-Qt window (floor_widgets); a piece buys what the build without it
# costs more than the whole one, in those paired ratios.
#   scripts/bench-tuning.sh [--build-dir DIR] [--only VARIANTS] [BENCH-STARTUP OPTIONS...]
#     --build-dir DIR   where the builds go (default build-tuning in the work tree), one folder each
#     --only VARIANTS   comma-separated, of: whole, plain, without-fontconfig, without-icon
#                       (default all of them)
# Everything else goes to bench-startup.sh as it is (--rounds, --callgrind, --fonts, …). Prints each
# build's figures as bench-startup.sh prints them, and keeps each in DIR/<variant>.txt.
set -euo pipefail
repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=$repo/build-tuning
variants=(whole plain without-fontconfig without-icon)
options=()
while (($#)); do
    case $1 in
    --build-dir) build=$2; shift 2 ;;
    --only) IFS=, read -r -a variants <<<"$2"; shift 2 ;;
    -h | --help) awk 'NR > 1 && /^#/ { sub(/^# ?/, ""); print; next } NR > 1 { exit }' "$0"; exit 0 ;;
    *) options+=("$1"); shift ;;
    esac
done
mkdir -p "$build"
build=$(cd "$build" && pwd)

for variant in "${variants[@]}"; do
    settings=(-DPRIMZAHL_STARTUP_TUNING=ON -DPRIMZAHL_TUNING_WITHOUT=)
    case $variant in
    whole) ;;
    plain) settings=(-DPRIMZAHL_STARTUP_TUNING=OFF -DPRIMZAHL_TUNING_WITHOUT=) ;;
    without-fontconfig | without-icon) settings+=(-DPRIMZAHL_TUNING_WITHOUT="${variant#without-}") ;;
    *) echo "Unbekannte Variante: $variant" >&2; exit 2 ;;
    esac
    dir=$build/$variant
    if ! { cmake -S "$repo" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPRIMZAHL_TESTS=OFF \
        -DPRIMZAHL_BENCHMARKS=OFF "${settings[@]}" && cmake --build "$dir" --target primzahl; } >"$dir.build.log" 2>&1; then
        echo "Bauen von $variant fehlgeschlagen, siehe $dir.build.log" >&2
        exit 1
    fi
done
# One build of the benchmark's own programs, for every run.
for variant in "${variants[@]}"; do
    echo "=== $variant"
    "$repo/scripts/bench-startup.sh" --build-dir "$build/bench" "${options[@]}" "$build/$variant/src/primzahl" |
        tee "$build/$variant.txt"
done
