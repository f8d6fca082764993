#!/usr/bin/env bash
# Runs every benchmark and prints its figures and ratios; none of them is part of the test run.
#   scripts/bench.sh [BUILD_DIR]      (default: build-bench, always a Release build)
# 1. the check: time per division beside a bare 16-bit remainder loop (goal: at most 1.05 ×);
# 2. start-up and memory: exec to first complete paint and peak memory against two floors under a
#    private Xvfb (goals: at most 1.00 × and 1.05 × the plain-widgets floor), then instruction counts;
# 3. latency: a click on "Prüfen" to the painted verdict for 32767 (goal: median at most 2 ms).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build-bench}

"$root/scripts/install-deps.sh"
echo "== Prüfung"
"$root/scripts/bench-check.sh" "$build"
echo
echo "== Start und Speicher"
"$root/scripts/bench-startup.sh" --build-dir "$build"
"$root/scripts/bench-startup.sh" --build-dir "$build" --callgrind
echo
echo "== Klick bis Ergebnis"
cmake --build "$build" --target bench_latency >/dev/null
QT_QPA_PLATFORM=offscreen "$build/bench/latency/bench_latency" 2>/dev/null
