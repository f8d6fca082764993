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
    # The heading shows in maroon once the window has painted its texts.
    wait_for_painted_window "$WORK/start$start.png"
    # End, then Enter: 32767 is checked, and its verdict shows in red.
    press End Return
    wait_for_output "red >= PRIMZAHL_MIN_VERDICT_PIXELS && green == 0" ||
        fail "Start $start ($case_name): kein rotes Urteil nach End und Enter (red=$red green=$green)."
    press alt+c
    expect_exit_zero "Alt+C (Start $start, $case_name)"
    if grep -E 'Sanitizer|runtime error|double free|corrupt' "$PROGRAM_STDERR" >&2; then
        fail "Start $start ($case_name): Meldung auf der Standardfehlerausgabe (oben)."
    fi
done
echo "Unter „$case_name“: $FAULT_STARTS Start(s) mit Überschrift und Urteil, Alt+C mit Exit-Code 0, keine Meldung der Sanitizer."
