#!/usr/bin/env bash
# Runs inside an X server (scripts/bench-startup.sh starts a private Xvfb): times floor_empty,
# floor_widgets and the program with firstpaint, round by round in rotated order, and summarises.
#   measure-rounds.sh --firstpaint F --floor-empty E --floor-widgets W --program P --out DIR
#                     [--rounds N] [--callgrind] [--font-set NAME=FONTCONFIG_FILE]...
# Each --font-set is a set of fonts the programs run with: NAME=path of a fontconfig configuration,
# or NAME= for the machine's own. Every round runs every program with every set, in rotated order,
# so that the growth from one set to another is paired per round. Without --font-set: the machine's.
set -euo pipefail

rounds=21
callgrind=0
timeout_s=20
title="Prüfen einer Zahl auf Prim"
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
font_sets=()

while (($#)); do
    case $1 in
    --firstpaint) firstpaint=$2; shift 2 ;;
    --floor-empty) floor_empty=$2; shift 2 ;;
    --floor-widgets) floor_widgets=$2; shift 2 ;;
    --program) program=$2; shift 2 ;;
    --out) out=$2; shift 2 ;;
    --rounds) rounds=$2; shift 2 ;;
    --callgrind) callgrind=1; shift ;;
    --font-set) font_sets+=("$2"); shift 2 ;;
    *) echo "Unbekanntes Argument: $1" >&2; exit 2 ;;
    esac
done

names=(floor_empty floor_widgets primzahl)
declare -A binary=([floor_empty]=$floor_empty [floor_widgets]=$floor_widgets [primzahl]=$program)
mkdir -p "$out"
failed=0

((${#font_sets[@]})) || font_sets=(machine=)
sets=()
declare -A font_config=()
for entry in "${font_sets[@]}"; do
    sets+=("${entry%%=*}")
    font_config[${entry%%=*}]=${entry#*=}
done

# The number of fonts fontconfig knows under each set, for the summary.
font_counts() {
    local set
    for set in "${sets[@]}"; do
        local count=?
        if command -v fc-list >/dev/null; then
            count=$(with_fonts "$set" fc-list | wc -l)
        fi
        printf '%s\t%s\n' "$set" "$count"
    done
}

# with_fonts SET COMMAND...: runs COMMAND with the font set's configuration.
with_fonts() {
    local set=$1
    shift
    if [[ -n ${font_config[$set]} ]]; then
        FONTCONFIG_FILE=${font_config[$set]} "$@"
    else
        env -u FONTCONFIG_FILE "$@"
    fi
}

# measure SET NAME [FIRSTPAINT-OPTION...] -- [WRAPPER...]: one run of program NAME with font set
# SET (through WRAPPER, e.g. valgrind, if given); prints firstpaint's result line, all other output
# goes to NAME.log.
measure() {
    local set=$1 name=$2
    shift 2
    local options=()
    while (($#)) && [[ $1 != -- ]]; do
        options+=("$1")
        shift
    done
    (($#)) && shift
    local status=0
    with_fonts "$set" "$firstpaint" --title "$title" "${options[@]}" -- "$@" "${binary[$name]}" \
        2>>"$out/$name.log" || status=$?
    if ((status > 1)); then
        echo "firstpaint endete mit $status" >>"$out/$name.log"
    fi
}

# The first start of each program with each set after the server came up pays for cold caches and
# font setup: not counted.
warm_up() {
    local set name
    for set in "${sets[@]}"; do
        for name in "${names[@]}"; do
            measure "$set" "$name" --timeout "$timeout_s" -- >/dev/null
        done
    done
}

run_rounds() {
    local runs=$out/runs.tsv
    printf 'round\tslot\tfonts\tprogram\t' >"$runs"
    "$firstpaint" --columns >>"$runs"
    warm_up
    local runsPerRound=$((${#sets[@]} * ${#names[@]}))
    for ((round = 1; round <= rounds; round++)); do
        for ((slot = 0; slot < runsPerRound; slot++)); do
            local which=$(((round + slot) % runsPerRound))
            local set=${sets[$((which / ${#names[@]}))]} name=${names[$((which % ${#names[@]}))]}
            local line
            line=$(measure "$set" "$name" --timeout "$timeout_s" --idle 150 --)
            [[ -n $line ]] || line="no-result"
            printf '%d\t%d\t%s\t%s\t%s\n' "$round" "$slot" "$set" "$name" "$line" >>"$runs"
            if [[ ${line%%$'\t'*} != ok ]]; then
                echo "Lauf $round/$set/$name fehlgeschlagen: $line (Ausgabe: $out/$name.log)" >&2
                failed=1
            fi
        done
    done
    font_counts >"$out/font-counts.tsv"
    awk -F '\t' -f "$here/font-sets.awk" -f "$here/summarize-rounds.awk" "$out/font-counts.tsv" "$runs"
}

# Instruction count of one callgrind output file (its "totals:" line).
instructions() {
    awk '/^totals:/ { print $2; exit }' "$1"
}

# callgrind_one SET NAME DIR: counts program NAME's instructions with font set SET, appends a line
# to DIR/summary.tsv.
callgrind_one() {
    local set=$1 name=$2 dir=$3
    local prefix=$set-$name
    # callgrind_control dumps the counters the moment the window is first painted (file .1), and
    # again once the program has used no CPU for a second (file .2): the work it queued behind the
    # paint, up to the idle window. The rest, up to the end after the polite close, lands in the
    # final file. A process Qt forks without exec (the session-bus autolaunch) writes a file of its
    # own, which starts with a copy of the parent's counts up to the fork: such processes are
    # counted, their instructions are not.
    local line
    line=$(measure "$set" "$name" --timeout 300 --on-paint 'callgrind_control -d >/dev/null' \
        --idle 1000 --on-idle 'callgrind_control -d >/dev/null' -- \
        valgrind --tool=callgrind --callgrind-out-file="$dir/$prefix.%p")
    local status=${line%%$'\t'*}
    local to_paint=- to_idle=- close=- helpers=0
    local part1
    part1=$(find "$dir" -maxdepth 1 -name "$prefix.*.1" -print -quit)
    if [[ -n $part1 ]]; then
        to_paint=$(instructions "$part1")
        close=$(instructions "${part1%.1}")
        if [[ -f ${part1%.1}.2 ]]; then
            to_idle=$((to_paint + $(instructions "${part1%.1}.2")))
        fi
    fi
    for file in "$dir/$prefix".*; do
        [[ -f $file && $file != *.1 && $file != *.2 && $file != "${part1%.1}" ]] || continue
        helpers=$((helpers + 1))
    done
    printf '%s\t%s\t%s\t%s\t%s\t%s\t%s\n' "$set" "$name" "$to_paint" "$to_idle" "$close" "$helpers" \
        "${status:-no-result}" >>"$dir/summary.tsv"
    if [[ $status != ok || $to_paint == - || $to_idle == - ]]; then
        echo "callgrind-Lauf $set/$name fehlgeschlagen: $line" >&2
        failed=1
    fi
}

run_callgrind() {
    local dir=$out/callgrind
    rm -rf "$dir"
    mkdir -p "$dir"
    printf 'fonts\tprogram\tto_paint\tto_idle\tclose\thelpers\tstatus\n' >"$dir/summary.tsv"
    # Instruction counts do not depend on warm caches, but fontconfig's cache of a new font folder
    # is written by the first program that finds it missing, which must not be one counted.
    warm_up
    local set name
    for set in "${sets[@]}"; do
        for name in "${names[@]}"; do
            callgrind_one "$set" "$name" "$dir"
        done
    done
    font_counts >"$dir/font-counts.tsv"
    awk -F '\t' -f "$here/font-sets.awk" -f "$here/summarize-callgrind.awk" "$dir/font-counts.tsv" "$dir/summary.tsv"
}

if ((callgrind)); then
    run_callgrind
else
    run_rounds
fi
exit "$failed"
