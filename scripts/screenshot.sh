#!/usr/bin/env bash
# Takes the screenshot that the README and the AppStream metainfo show: the window after a user
# has pressed End and Enter, so that it gives its red verdict on 32767.
#   scripts/screenshot.sh [PROGRAM] [OUTPUT.png]
# PROGRAM defaults to build/src/primzahl, OUTPUT to docs/screenshot.png. Runs the program on a
# private Xvfb (scripts/with-xvfb.sh), saves just the window's client area, then closes it with
# Alt+C; the picture is saved only if the program then ends with exit code 0.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)

if (($# > 2)); then
    echo "Aufruf: $0 [PROGRAMM] [AUSGABE.png]" >&2
    exit 2
fi
program=$(realpath "${1:-$root/build/src/primzahl}")
output=$(realpath -m "${2:-$root/docs/screenshot.png}")
[[ -x $program ]] || { echo "FEHLER: Kein ausführbares Programm: $program" >&2; exit 1; }

# First pass: start a private X server and run this script again inside it.
if [[ -z ${PRIMZAHL_SCREENSHOT_DISPLAY:-} ]]; then
    exec env PRIMZAHL_SCREENSHOT_DISPLAY=1 "$root/scripts/with-xvfb.sh" \
        bash "$root/scripts/screenshot.sh" "$program" "$output"
fi

source "$root/tests/binary/lib.sh"
primzahl_setup

start_program "$program"
focus_window
wait_for_painted_window "$WORK/start.png"
press End Return
# The saved picture is the very screenshot that showed the red verdict.
wait_for_output "red > $PRIMZAHL_MIN_VERDICT_PIXELS && green == 0" ||
    fail "Nach Ende, Eingabe zeigt das Fenster kein rotes Urteil (red=$red green=$green)."

press alt+c
expect_exit_zero "Alt+C"

# Without the time stamps that import writes, the same window gives the same file byte for byte.
# Written under a temporary name first, so that a failure leaves no half-written picture behind.
mkdir -p "$(dirname "$output")"
convert "$SHOT" -strip "PNG24:$output.tmp" || fail "Das Bild ließ sich nicht nach $output schreiben."
mv "$output.tmp" "$output"
echo "Bildschirmfoto gespeichert: $output ($(identify -format '%w × %h' "$output"))"
