#!/usr/bin/env bash
# Runs the real program under valgrind's memcheck on the current X display and uses it as a person
# would, each step judged by what the window shows:
#   start       the window opens and paints
#   End, Enter  a check of 32767, which is no prime: the red verdict appears
#   Alt+W       "Wiederholen": the verdict is gone
#   Alt+C       "Schließen": the program ends
# Passes when the program ends by itself with exit code 0 and memcheck reports no error: no invalid
# read or write, no use of an uninitialised value, no bad free, and no block definitely lost.
#   memcheck-window.sh VALGRIND PROGRAM [FONTCONFIG_FAULT]
# With FONTCONFIG_FAULT, under that fault of tests/binary/fontconfig-fault.sh: memcheck makes every
# start slow enough for a rescan to come in the middle of it.
set -euo pipefail
(($# == 2 || $# == 3)) || { echo "Aufruf: $0 VALGRIND PROGRAMM [FONTCONFIG-FEHLER]" >&2; exit 2; }
valgrind=$1
program=$2
fault=${3:-}
here=$(dirname "$0")

# Under memcheck the program runs some twenty to fifty times slower; every wait gets room for that.
# The waits still end as soon as the awaited thing has happened.
PRIMZAHL_WAIT=${PRIMZAHL_MEMCHECK_WAIT:-240}
source "$here/../binary/lib.sh"
source "$here/../binary/fontconfig-fault.sh"

primzahl_setup
[[ -z $fault ]] || set_up_fontconfig_fault "$fault"
log="$WORK/memcheck.log"
# memcheck's exit code for "errors found", chosen apart from the program's own codes (0 and 1).
errors_found=99

report_memcheck() {
    echo "--- memcheck ---"
    cat "$log" 2>/dev/null || echo "(kein Protokoll von memcheck)"
}

start_program "$valgrind" --tool=memcheck --error-exitcode=$errors_found \
    --leak-check=full --show-leak-kinds=definite --errors-for-leak-kinds=definite \
    --num-callers=40 --suppressions="$here/valgrind.supp" --log-file="$log" "$program" || { report_memcheck; exit 1; }
focus_window
min=$PRIMZAHL_MIN_VERDICT_PIXELS

# step WHAT CONDITION: waits until the output box satisfies CONDITION, fails naming the step if not.
step() {
    if ! wait_for_output "$2"; then
        report_memcheck
        fail "$1: erwartet $2, gesehen red=$red green=$green im Ausgabefeld."
    fi
    echo "$1: red=$red green=$green"
}

wait_for_painted_window "$WORK/start.png"
step "Beim Start" "red == 0 && green == 0"

press End Return
step "Nach Ende, Eingabe (32767 ist keine Primzahl)" "red > $min && green == 0"

press alt+w
step "Nach Alt+W" "red == 0 && green == 0"

press alt+c
wait_for_exit
grep -E "ERROR SUMMARY|definitely lost" "$log" || true
if ((EXIT_STATUS == errors_found)); then
    report_memcheck
    fail "memcheck hat Fehler gefunden (Exit-Code $errors_found); das Protokoll steht oben."
fi
if ((EXIT_STATUS != 0)); then
    report_memcheck
    cat "$PROGRAM_STDERR" >&2
    fail "Nach Alt+C endete das Programm mit Exit-Code $EXIT_STATUS, erwartet 0 (137 heißt: nach $PRIMZAHL_WAIT s nicht von selbst beendet)."
fi
# The exit code alone would also be 0 if valgrind had not run the program at all.
grep -q "ERROR SUMMARY: 0 errors" "$log" || { report_memcheck; fail "Kein fehlerfreier Bericht von memcheck."; }
echo "Unter memcheck fehlerfrei gelaufen und nach Alt+C mit Exit-Code 0 beendet."
