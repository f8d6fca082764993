#!/usr/bin/env bash
# The program opens its one window, titled "Prüfen einer Zahl auf Prim", at 192,114 on the
# screen with a client area of 390 × 300; Alt+C closes it and the program ends with exit code 0.
#   starts-in-place.sh PROGRAM
# Runs on an X display without a window manager, so the window's own position is its place on
# the screen.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
(($# == 1)) || { echo "Aufruf: $0 PROGRAMM" >&2; exit 2; }

primzahl_setup
start_program "$1"

info=$(xwininfo -id "$WINDOW")
field() { awk -F: -v key="$1" '$1 ~ "^ *" key "$" { gsub(/ /, "", $2); print $2 }' <<<"$info"; }
declare -A expected=(
    ["Absolute upper-left X"]=192
    ["Absolute upper-left Y"]=114
    ["Width"]=390
    ["Height"]=300
    ["Map State"]=IsViewable
)
for key in "${!expected[@]}"; do
    actual=$(field "$key")
    [[ $actual == "${expected[$key]}" ]] ||
        fail "xwininfo meldet \"$key: $actual\", erwartet \"${expected[$key]}\"."$'\n'"$info"
done
echo "Fenster $WINDOW liegt bei 192,114 und ist 390 × 300 groß."

focus_window
press alt+c
expect_exit_zero "Alt+C"
echo "Alt+C hat das Programm mit Exit-Code 0 beendet."
