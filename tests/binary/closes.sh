#!/usr/bin/env bash
# The program ends with exit code 0 when its window is closed in one way:
#   closes.sh PROGRAM alt+c          Alt+C, the accelerator of "S&chließen"
#   closes.sh PROGRAM c              plain C: the scroll bar has the focus and takes no typing,
#                                    so the letter works as the accelerator
#   closes.sh PROGRAM ctrl+q         Ctrl+Q, the desktops' standard key to quit
#   closes.sh PROGRAM wm-delete SENDER
#                                    a WM_DELETE_WINDOW client message, as a window manager's close
#                                    box sends it; SENDER is the small program that sends one
set -euo pipefail
source "$(dirname "$0")/lib.sh"
(($# >= 2)) || { echo "Aufruf: $0 PROGRAMM alt+c|c|ctrl+q|wm-delete [SENDER]" >&2; exit 2; }
program=$1
way=$2

primzahl_setup
start_program "$program"
focus_window

case $way in
    alt+c | c | ctrl+q)
        press "$way"
        what="der Taste $way"
        ;;
    wm-delete)
        (($# == 3)) || { echo "Aufruf: $0 PROGRAMM wm-delete SENDER" >&2; exit 2; }
        "$3" "$WINDOW" || fail "WM_DELETE_WINDOW ließ sich nicht an $WINDOW senden."
        what="WM_DELETE_WINDOW"
        ;;
    *)
        echo "Unbekannte Art zu schließen: $way" >&2
        exit 2
        ;;
esac

expect_exit_zero "$what"
echo "Nach $what endete das Programm mit Exit-Code 0."
