#!/usr/bin/env bash
# On a dark desktop palette (qt6ct's "darker" scheme, Fusion) the window's fixed colours become
# lighter tones of their hues that stand out at least 4.5:1 against what they are drawn on, read
# from the screenshots: the maroon heading at the start, the red verdict after End, Enter, and the
# green one after Alt+W, Home, Enter. The window itself stands on the scheme's window colour.
#   dark-colours.sh PROGRAM PIXEL_PROBE
# QT_SCALE_FACTOR, when set, is the scale the window is drawn at.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/appearance.sh"
(($# == 2)) || { echo "Aufruf: $0 PROGRAMM PIXEL_PROBE" >&2; exit 2; }
probe=$2

primzahl_setup
use_palette dunkel
start_program "$1"
focus_window
wait_for_settled "$WORK/start.png"

# A point of the panel beside the heading: the scheme's window colour, #222020 (its button face is
# #424245).
face=$("$probe" colour "$WORK/start.png" $(scaled 4 4))
[[ $face == "#222020" ]] ||
    fail "Das Fenster steht nicht auf der Fensterfarbe des dunklen Schemas (#222020), sondern auf $face: wirkt qt6ct?"

# check WHAT FILE HUE X Y W H: the text in the rectangle has the hue and reaches 4.5:1.
check() {
    local what=$1 file=$2 hue=$3 result
    shift 3
    # shellcheck disable=SC2046
    result=$("$probe" text "$file" $(scaled "$@") "$hue" 4.5) || fail "$what: $result (Bild: $file)"
    echo "$what: $result"
}

check "Überschrift (clMaroon)" "$WORK/start.png" 0 "${PRIMZAHL_HEADING_TEXT[@]}"

press End Return
wait_for_settled "$WORK/red.png" "$WORK/start.png"
check "Urteil NEIN 32767 (clRed)" "$WORK/red.png" 0 "${PRIMZAHL_VERDICT_TEXT[@]}"

press alt+w End Home Return
wait_for_settled "$WORK/green.png" "$WORK/red.png"
check "Urteil JA 3 (clGreen)" "$WORK/green.png" 120 "${PRIMZAHL_VERDICT_TEXT[@]}"

press alt+c
expect_exit_zero "Alt+C"
