#!/usr/bin/env bash
# The keyboard focus can be seen on the real window: Tab after Tab, the control with the focus (the
# scroll bar, then each of the three buttons) shows a ring one pixel wide per unit of scale, of one
# colour, at least 3:1 against every pixel next to it; the controls without the focus look as they do
# without it; and the ring does not blink: 0.6 s later the window is the same, pixel for pixel.
#   focus-ring.sh PROGRAM PIXEL_PROBE hell|dunkel
# QT_SCALE_FACTOR, when set, is the scale the window is drawn at.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/appearance.sh"
(($# == 3)) || { echo "Aufruf: $0 PROGRAMM PIXEL_PROBE hell|dunkel" >&2; exit 2; }
probe=$2

primzahl_setup
use_palette "$3"
start_program "$1"
focus_window
wait_for_settled "$WORK/shot0.png"
scale=${QT_SCALE_FACTOR:-1}

# The rings' places: along the scroll bar's edge, 2 pixels inside each button's.
read -r x y w h <<<"${PRIMZAHL_SCROLL_BAR[*]}"
rings=("$(scaled "$x" "$y" "$w" "$h")")
areas=("${rings[0]}")
for button in "${PRIMZAHL_BUTTONS[@]}"; do
    read -r x y w h <<<"$button"
    rings+=("$(scaled $((x + 2)) $((y + 2)) $((w - 4)) $((h - 4)))")
    areas+=("$(scaled "$x" "$y" "$w" "$h")")
done
names=("Bildlaufleiste" "Prüfen" "Wiederholen" "Schließen")

# The focus starts on the scroll bar; each Tab moves it on, the fourth back to the scroll bar.
for step in 1 2 3 4; do
    press Tab
    wait_for_settled "$WORK/shot$step.png" "$WORK/shot$((step - 1)).png"
    sleep 0.6
    screenshot "$WORK/later$step.png"
    result=$("$probe" same "$WORK/shot$step.png" "$WORK/later$step.png" 0 0 $((390 * scale)) $((300 * scale))) ||
        fail "Nach Tab $step änderte sich das Fenster ohne Zutun: $result"
done

# shot0 and shot4: focus on the scroll bar; shot1..3: on the buttons in turn.
for c in 0 1 2 3; do
    with=$WORK/shot$((c == 0 ? 4 : c)).png
    without=$WORK/shot$(((c + 1) % 4)).png
    # shellcheck disable=SC2086
    result=$("$probe" ring "$with" "$without" ${rings[$c]} "$scale") ||
        fail "${names[$c]} mit Fokus ($3, Maßstab $scale): $result"
    echo "${names[$c]} mit Fokus ($3, Maßstab $scale): $result"
    for other in 1 2 3 4; do
        ((other % 4 == c)) && continue
        # shellcheck disable=SC2086
        result=$("$probe" same "$without" "$WORK/shot$other.png" ${areas[$c]}) ||
            fail "${names[$c]} ohne Fokus sieht nicht immer gleich aus (Bild $other): $result"
    done
done

press alt+c
expect_exit_zero "Alt+C"
