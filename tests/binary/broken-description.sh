#!/usr/bin/env bash
# A program whose embedded window description is broken ends cleanly: one line on standard error,
# "primzahl: FILE:LINE:COLUMN: message", at the place of the fault in the description it was built
# with; exit code 1; no abort, no core file.
#   broken-description.sh PROGRAM DESCRIPTION box
#       on an X display: the standard error box shows and holds the program until Enter closes it;
#       the main window never appears
#   broken-description.sh PROGRAM DESCRIPTION offscreen
#       on the offscreen platform, where no one could close a box: the program ends at once
# DESCRIPTION is the broken copy inside PROGRAM; its one fault is the value "bkRetryy".
set -euo pipefail
source "$(dirname "$0")/lib.sh"
(($# == 3)) || { echo "Aufruf: $0 PROGRAMM BESCHREIBUNG box|offscreen" >&2; exit 2; }
program=$1
description=$2
mode=$3

# Where the fault stands, counted independently of the reader: line from 1, column from 1.
place=$(grep -n 'bkRetryy' "$description") || fail "$description enthält den Fehler „bkRetryy“ nicht."
line=${place%%:*}
text=${place#*:}
prefix=${text%%bkRetryy*}
column=$((${#prefix} + 1))
expected="primzahl: Unit1.form:$line:$column: unbekannter Wert „bkRetryy“ für Art"

primzahl_setup
cd "$WORK" # a core file, should one be written, lands here

# check_stderr: exactly the one expected line, nothing of the C++ runtime or the toolkit.
check_stderr() {
    local lines
    lines=$(wc -l <"$PROGRAM_STDERR")
    ((lines == 1)) || fail "$lines Zeilen auf der Standardfehlerausgabe statt einer:"$'\n'"$(cat "$PROGRAM_STDERR")"
    [[ $(cat "$PROGRAM_STDERR") == "$expected"* ]] ||
        fail "Meldung „$(cat "$PROGRAM_STDERR")“, erwartet beginnend mit „$expected“."
}

check_ending() {
    ((EXIT_STATUS == 1)) || fail "Exit-Code $EXIT_STATUS statt 1 (134 heißt Abbruch, 137: nicht von selbst beendet)."
    ! compgen -G "$WORK/core*" >/dev/null || fail "Speicherabzug geschrieben."
    [[ ! -s $WORK/stdout.1 ]] || fail "Ausgabe auf der Standardausgabe: $(cat "$WORK/stdout.1")"
    check_stderr
}

RUN=1
PROGRAM_STDERR="$WORK/stderr.1"
case $mode in
offscreen)
    QT_QPA_PLATFORM=offscreen "$program" >"$WORK/stdout.1" 2>"$PROGRAM_STDERR" &
    PROGRAM_PID=$!
    wait_for_exit
    check_ending
    echo "Offscreen: Exit-Code 1, ohne Fehlerfenster: $(cat "$PROGRAM_STDERR")"
    ;;
box)
    env -u QT_QPA_PLATFORM "$program" >"$WORK/stdout.1" 2>"$PROGRAM_STDERR" &
    PROGRAM_PID=$!
    # The standard error box carries the program's name as its title.
    box=$(visible_windows --name '^primzahl$' | head -n 1) && [[ -n $box ]] ||
        fail "Kein Fehlerfenster „primzahl“ nach $PRIMZAHL_WAIT s; Standardfehlerausgabe: $(cat "$PROGRAM_STDERR")"
    process_running "$PROGRAM_PID" || fail "Das Programm endete, ohne auf das Fehlerfenster zu warten."
    ! xdotool search --onlyvisible --name "^${PRIMZAHL_TITLE}\$" >/dev/null ||
        fail "Das Hauptfenster erschien trotz der fehlerhaften Beschreibung."
    # The message is on standard error before the box waits for a person.
    check_stderr
    WINDOW=$box
    focus_window
    press Return
    wait_for_exit
    check_ending
    echo "Fehlerfenster $box, nach Enter Exit-Code 1: $(cat "$PROGRAM_STDERR")"
    ;;
*)
    echo "Unbekannte Art: $mode" >&2
    exit 2
    ;;
esac
