#!/usr/bin/env bash
# A check as a user does it, judged by what the window shows in its output box:
#   start           no verdict colour
#   End, Enter      32767 is no prime: red (255,0,0) text, no green
#   Enter again     nothing changes: "Prüfen" stays disabled until "Wiederholen"
#   Home, Enter     still nothing: the scroll bar moves, but no new verdict is given
#   Alt+W           the verdict is gone: neither red nor green
#   End, Home, Enter  3 is a prime: green (0,128,0) text, no red (keypad Enter this time)
#   W               the verdict is gone again
#   Alt+C           the program ends with exit code 0
#   verdict-colours.sh PROGRAM
# Only exact colours count: anti-aliased glyph edges blend with the background, but the inside
# of the bold 19-px glyphs is the pure colour, some hundreds of pixels per verdict.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
(($# == 1)) || { echo "Aufruf: $0 PROGRAMM" >&2; exit 2; }

primzahl_setup
start_program "$1"
focus_window
min=$PRIMZAHL_MIN_VERDICT_PIXELS

# expect STEP CONDITION: waits until the output box satisfies CONDITION, fails naming STEP if not.
expect() {
    if ! wait_for_output "$2"; then
        cp "$SHOT" "$keep" 2>/dev/null || true
        fail "$1: erwartet $2, gesehen red=$red green=$green im Ausgabefeld (Bild: $keep)."
    fi
    echo "$1: red=$red green=$green"
}
# A failing screenshot is kept beside the test's other output, outside the removed work folder.
keep="$PWD/verdict-colours-failure.png"
rm -f "$keep"

wait_for_painted_window "$WORK/start.png"
expect "Beim Start" "red == 0 && green == 0"

press End Return
expect "Nach Ende, Eingabe" "red > $min && green == 0"
reds=$red

# Until "Wiederholen", Enter must do nothing, neither at once nor with the scroll bar moved to 3,
# a prime. Doing nothing leaves no sign to wait for, so the program gets a second each time to act
# wrongly; the red verdict must then still be there, pixel for pixel.
press Return
sleep 1
expect "Nach nochmaligem Eingabe" "red == $reds && green == 0"
press Home Return
sleep 1
expect "Nach Pos1, Eingabe ohne Wiederholen" "red == $reds && green == 0"

press alt+w
expect "Nach Alt+W" "red == 0 && green == 0"

press End Home KP_Enter
expect "Nach Ende, Pos1, Eingabe (Ziffernblock)" "green > $min && red == 0"

press w
expect "Nach W" "red == 0 && green == 0"

press alt+c
expect_exit_zero "Alt+C"
echo "Alt+C hat das Programm mit Exit-Code 0 beendet."
