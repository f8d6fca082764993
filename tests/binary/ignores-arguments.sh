#!/usr/bin/env bash
# The program takes no command-line arguments: with any, it starts exactly as without them. The
# toolkit's own options (-platform, -display, -style, -reverse, -geometry, -title, ...) must not
# reach the toolkit either, or the window would go elsewhere, look different or not show at all.
#   ignores-arguments.sh PROGRAM
# Each call starts the program, waits for its window, compares a screenshot with one taken
# without arguments, checks the place and size, and closes the window with Alt+C (exit code 0).
set -euo pipefail
source "$(dirname "$0")/lib.sh"
(($# == 1)) || { echo "Aufruf: $0 PROGRAMM" >&2; exit 2; }
program=$1

# One call per entry, its arguments separated by "|"; an empty field is an empty argument.
calls=(
    '-platform|offscreen|--foo|bar'
    '-platform|minimal'
    '-display|:98765'
    '-style|windows|-reverse'
    '-geometry|640x480+0+0|-title|Falsch'
    '-qwindowgeometry|640x480+0+0|-qwindowtitle|Falsch'
    '--help'
    '42||üäöß'
)

primzahl_setup

# geometry: "X Y WIDTH HEIGHT" of the window, from xwininfo.
geometry() {
    xwininfo -id "$WINDOW" | awk -F: '
        /Absolute upper-left X/ { x = $2 } /Absolute upper-left Y/ { y = $2 }
        /^ *Width/ { w = $2 } /^ *Height/ { h = $2 }
        END { printf "%d %d %d %d\n", x, y, w, h }'
}

# The reference: the window as it looks after a start without arguments, focused and settled.
start_program "$program"
focus_window
wait_for_painted_window "$WORK/reference.png"
[[ $(geometry) == "192 114 390 300" ]] || fail "Ohne Argumente liegt das Fenster bei $(geometry)."
press alt+c
expect_exit_zero "Alt+C (ohne Argumente)"

for call in "${calls[@]}"; do
    IFS='|' read -r -a arguments <<<"$call"
    shown="${arguments[*]@Q}"
    start_program "$program" "${arguments[@]}"
    focus_window
    place=$(geometry)
    [[ $place == "192 114 390 300" ]] ||
        fail "Mit $shown liegt das Fenster bei $place statt bei 192 114 mit 390 × 300."

    # The window must become identical to the reference; it may take a moment to paint.
    deadline=$((SECONDS + PRIMZAHL_WAIT))
    while :; do
        screenshot "$WORK/shot.png"
        difference=$(differing_pixels "$WORK/reference.png" "$WORK/shot.png")
        [[ $difference == 0 ]] && break
        if ((SECONDS >= deadline)); then
            cp "$WORK/shot.png" "$PWD/ignores-arguments-failure.png" 2>/dev/null || true
            fail "Mit $shown sieht das Fenster anders aus als ohne Argumente ($difference Pixel anders; Bild: $PWD/ignores-arguments-failure.png)."
        fi
        sleep 0.1
    done

    press alt+c
    expect_exit_zero "Alt+C (Argumente $shown)"
    echo "Mit $shown: gleiches Fenster am gleichen Platz, Alt+C beendet mit 0."
done
