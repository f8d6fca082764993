#!/usr/bin/env bash
# Runs inside an X server (scripts/bench-startup.sh starts a private Xvfb): times floor_empty,
# floor_widgets and the program with firstpaint, round by round in rotated order, and summarises.
#   measure-rounds.sh --firstpaint F --floor-empty E --floor-widgets W --program P --out DIR
#                     [--rounds N] [--callgrind]
set -euo pipefail

rounds=21
callgrind=0
timeout_s=20
title="Prüfen einer Zahl auf Prim"
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

while (($#)); do
    case $1 in
    --firstpaint) firstpaint=$2; shift 2 ;;
    --floor-empty) floor_empty=$2; shift 2 ;;
    --floor-widgets) floor_widgets=$2; shift 2 ;;
    --program) program=$2; shift 2 ;;
    --out) out=$2; shift 2 ;;
    --rounds) rounds=$2; shift 2 ;;
    --callgrind) callgrind=1; shift ;;
    *) echo "Unbekanntes Argument: $1" >&2; exit 2 ;;
    esac
done

names=(floor_empty floor_widgets primzahl)
declare -A binary=([floor_empty]=$floor_empty [floor_widgets]=$floor_widgets [primzahl]=$program)
mkdir -p "$out"
failed=0

# measure NAME [FIRSTPAINT-OPTION...] -- [WRAPPER...]: one run of program NAME (through WRAPPER,
# e.g. valgrind, if given); prints firstpaint's result line, all other output goes to NAME.log.
measure() {
    local name=$1
    shift
    local options=()
    while (($#)) && [[ $1 != -- ]]; do
        options+=("$1")
        shift
    done
    (($#)) && shift
    local status=0
    "$firstpaint" --title "$title" "${options[@]}" -- "$@" "${binary[$name]}" 2>>"$out/$name.log" || status=$?
    if ((status > 1)); then
        echo "firstpaint endete mit $status" >>"$out/$name.log"
    fi
}

run_rounds() {
    local runs=$out/runs.tsv
    printf 'round\tslot\tprogram\t' >"$runs"
    "$firstpaint" --columns >>"$runs"
    for name in "${names[@]}"; do
        # The first start after the server came up pays for cold caches and font setup: not counted.
        measure "$name" --timeout "$timeout_s" -- >/dev/null
    done
    for ((round = 1; round <= rounds; round++)); do
        for ((slot = 0; slot < 3; slot++)); do
            local name=${names[$(((round + slot) % 3))]}
            local line
            line=$(measure "$name" --timeout "$timeout_s" --)
            [[ -n $line ]] || line="no-result"
            printf '%d\t%d\t%s\t%s\n' "$round" "$slot" "$name" "$line" >>"$runs"
            if [[ ${line%%$'\t'*} != ok ]]; then
                echo "Lauf $round/$name fehlgeschlagen: $line (Ausgabe: $out/$name.log)" >&2
                failed=1
            fi
        done
    done
    awk -F '\t' -f "$here/summarize-rounds.awk" "$runs"
}

# Instruction count of one callgrind output file (its "totals:" line).
instructions() {
    awk '/^totals:/ { print $2; exit }' "$1"
}

run_callgrind() {
    local dir=$out/callgrind
    rm -rf "$dir"
    mkdir -p "$dir"
    local summary=$dir/summary.tsv
    printf 'program\tto_paint\tclose\thelpers\tstatus\n' >"$summary"
    for name in "${names[@]}"; do
        # callgrind_control dumps the counters the moment the window is first painted (file .1); the
        # rest, up to the end after the polite close, lands in the final file. A process Qt forks
        # without exec (the session-bus autolaunch) writes a file of its own, which starts with a
        # copy of the parent's counts up to the fork: such processes are counted, their
        # instructions are not.
        local line
        line=$(measure "$name" --timeout 300 --on-paint 'callgrind_control -d >/dev/null' -- \
            valgrind --tool=callgrind --callgrind-out-file="$dir/$name.%p")
        local status=${line%%$'\t'*}
        local to_paint=- close=- helpers=0
        local part1
        part1=$(find "$dir" -maxdepth 1 -name "$name.*.1" -print -quit)
        if [[ -n $part1 ]]; then
            to_paint=$(instructions "$part1")
            close=$(instructions "${part1%.1}")
        fi
        for file in "$dir/$name".*; do
            [[ -f $file && $file != *.1 && $file != "${part1%.1}" ]] || continue
            helpers=$((helpers + 1))
        done
        printf '%s\t%s\t%s\t%s\t%s\n' "$name" "$to_paint" "$close" "$helpers" "${status:-no-result}" >>"$summary"
        if [[ $status != ok || $to_paint == - ]]; then
            echo "callgrind-Lauf $name fehlgeschlagen: $line" >&2
            failed=1
        fi
    done
    awk -F '\t' -f "$here/summarize-callgrind.awk" "$summary"
}

if ((callgrind)); then
    run_callgrind
else
    run_rounds
fi
exit "$failed"
