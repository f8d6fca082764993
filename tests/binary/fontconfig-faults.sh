#!/usr/bin/env bash
# The program starts and works under each fontconfig fault a user's machine has (the cases of
# fontconfig-fault.sh): the window appears with its texts, a check shows its verdict, Alt+C ends the
# program with exit code 0, and nothing is reported on standard error by the sanitizers of the
# build that runs it.
#   fontconfig-faults.sh PROGRAM CASE
set -euo pipefail
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/fontconfig-fault.sh"
(($# == 2)) || { echo "Aufruf: $0 PROGRAMM FALL" >&2; exit 2; }
program=$1
case_name=$2

primzahl_setup
set_up_fontconfig_fault "$case_name"

for ((start = 1; start <= FAULT_STARTS; start++)); do
    start_program "$program"
    focus_window
    shot="$WORK/start$start.png"
    # The heading is painted in maroon as soon as the window shows its texts.
    deadline=$((SECONDS + PRIMZAHL_WAIT))
    while :; do
        screenshot "$shot"
        maroon=$(count_colours "$shot" "${PRIMZAHL_HEADING_BOX[@]}" "$PRIMZAHL_MAROON")
        ((maroon >= PRIMZAHL_MIN_VERDICT_PIXELS)) && break
        ((SECONDS < deadline)) || fail "Start $start ($case_name): keine Überschrift im Fenster ($maroon Pixel in Weinrot)."
        sleep 0.1
    done
    # End, then Enter: 32767 is checked, and its verdict shows in red.
    press End Return
    deadline=$((SECONDS + PRIMZAHL_WAIT))
    while :; do
        screenshot "$shot"
        red=$(count_colours "$shot" "${PRIMZAHL_OUTPUT_BOX[@]}" "$PRIMZAHL_RED")
        ((red >= PRIMZAHL_MIN_VERDICT_PIXELS)) && break
        ((SECONDS < deadline)) || fail "Start $start ($case_name): kein rotes Urteil nach End und Enter ($red Pixel)."
        sleep 0.1
    done
    press alt+c
    expect_exit_zero "Alt+C (Start $start, $case_name)"
    if grep -E 'Sanitizer|runtime error|double free|corrupt' "$PROGRAM_STDERR" >&2; then
        fail "Start $start ($case_name): Meldung auf der Standardfehlerausgabe (oben)."
    fi
done
echo "Unter „$case_name“: $FAULT_STARTS Start(s) mit Überschrift und Urteil, Alt+C mit Exit-Code 0, keine Meldung der Sanitizer."
