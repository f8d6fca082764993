#!/usr/bin/env bash
# Builds the check's benchmark in Release and measures the time per division of the check beside a bare
# 16-bit remainder loop, both in one run, so that the ratio is not skewed by the load of the moment.
#   scripts/bench-check.sh [BUILD_DIR]        (default: build-bench in the repository)
# Repetitions run in random interleaved order; medians are reported. Goal: check <= 1.05 x reference.
# BENCH_REPETITIONS changes the number of repetitions (default 10). PRIMZAHL_SOURCE_DIR configures another
# top level than the repository's, e.g. one that builds only the check.
set -euo pipefail

repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${1:-$repo/build-bench}
source_dir=${PRIMZAHL_SOURCE_DIR:-$repo}
repetitions=${BENCH_REPETITIONS:-10}

cmake -S "$source_dir" -B "$build" -DCMAKE_BUILD_TYPE=Release -DPRIMZAHL_TESTS=OFF -DPRIMZAHL_BENCHMARKS=ON >/dev/null
cmake --build "$build" --target bench_check -j "$(nproc)" >/dev/null

results=$(mktemp)
trap 'rm -f "$results"' EXIT
"$build/bench/check/bench_check" \
    --benchmark_repetitions="$repetitions" \
    --benchmark_report_aggregates_only=true \
    --benchmark_enable_random_interleaving=true \
    --benchmark_out="$results" --benchmark_out_format=json

python3 - "$results" <<'PYTHON'
import json
import sys

GOAL = 1.05
with open(sys.argv[1], encoding="utf-8") as f:
    runs = json.load(f)["benchmarks"]

# Median seconds per division, keyed by (benchmark, n).
median = {}
for run in runs:
    if run.get("run_type") == "aggregate" and run.get("aggregate_name") == "median":
        name, n = run["run_name"].split("/")
        median[(name, int(n))] = run["per_division"]

sizes = sorted(n for (name, n) in median if name == "BM_TrialDivision")
if not sizes:
    sys.exit("Keine Medianwerte in der Ausgabe von bench_check gefunden.")
print()
print(f"{'n':>7}  {'Prüfung ns/Division':>20}  {'Referenz ns/Division':>21}  {'Verhältnis':>10}")
for n in sizes:
    check = median[("BM_TrialDivision", n)]
    reference = median[("BM_ReferenceRemainderLoop", n)]
    print(f"{n:>7}  {check * 1e9:>20.3f}  {reference * 1e9:>21.3f}  {check / reference:>10.3f}")

ratio = median[("BM_TrialDivision", 32767)] / median[("BM_ReferenceRemainderLoop", 32767)]
verdict = "erreicht" if ratio <= GOAL else "verfehlt"
print(f"\nMedian Prüfung/Referenz bei n = 32767: {ratio:.3f} (Ziel <= {GOAL}: {verdict})")
PYTHON
