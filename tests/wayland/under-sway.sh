#!/usr/bin/env bash
# The real program under a Wayland compositor, as a user of a Wayland desktop meets it: sway with
# its headless backend, keys typed with wtype, the window judged by grim's screenshots and by what
# sway reports about it. One of two paths per run:
#   native    Qt's own Wayland plugin (qt6-wayland), chosen by Qt itself from WAYLAND_DISPLAY
#   xwayland  Qt's X11 plugin, through the X server that sway starts for X clients
#   under-sway.sh PROGRAM native|xwayland [SCALE]
# At the output scale SCALE (default 1) it does what verdict-colours.sh does under X: the window
# opens with its title, size and heading; End and Enter show the red verdict for 32767, Right and
# Enter the red one for 4, Right twice and Enter the green one for 5, End, Home and Enter the green
# one for 3, Alt+W takes each away; and Alt+C ends the program with exit code 0. At scale 2 it also
# looks at the heading's sharpness: the native path draws at the output's pixel density, while
# XWayland's picture is drawn at scale 1 and enlarged by sway.
# Where the compositor cannot start at all (see sway.sh), the test counts as skipped.
set -euo pipefail
source "$(dirname "$0")/../binary/lib.sh"
source "$(dirname "$0")/sway.sh"
(($# == 2 || $# == 3)) || { echo "Aufruf: $0 PROGRAMM native|xwayland [SKALIERUNG]" >&2; exit 2; }
program=$1
path=$2
scale=${3:-1}
[[ $path == native || $path == xwayland ]] || { echo "Unbekannter Weg: $path" >&2; exit 2; }

# The tools read and write UTF-8 (the title); the program gets the same, as a desktop session
# gives its programs a locale.
export LC_ALL=C.UTF-8
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM XDG_SESSION_TYPE

WORK=$(mktemp -d "${TMPDIR:-/tmp}/primzahl-wayland.XXXXXX")
PROGRAM_PID=
cleanup() {
    [[ -z $PROGRAM_PID ]] || kill "$PROGRAM_PID" 2>/dev/null || true
    stop_sway
    rm -rf "$WORK"
}
trap cleanup EXIT

# The program is copied, so that the session's user can read it wherever the build lies.
cp "$program" "$WORK/primzahl"
chmod 755 "$WORK/primzahl"
xwayland=disable
[[ $path == native ]] || xwayland=force
start_sway "$scale" "$xwayland"

# A sanitized build keeps its sanitizers' settings. Under the Wayland plugin it also gets the
# suppressions of the toolkit's own leaks; the full unwinder is needed to see through libraries
# built without frame pointers, down to the toolkit's functions.
sanitizers=()
for setting in ASAN_OPTIONS UBSAN_OPTIONS; do
    [[ -z ${!setting:-} ]] || sanitizers+=("$setting=${!setting}")
done
cp "$(dirname "$0")/wayland-leaks.supp" "$WORK/"
chmod 644 "$WORK/wayland-leaks.supp"

# The program: on the native path Qt picks its Wayland plugin by itself; on the other it is told to
# take X11, and there is no Wayland for it to prefer.
if [[ $path == native ]]; then
    run_program=("${client[@]}" "${sanitizers[@]}"
        LSAN_OPTIONS="suppressions=$WORK/wayland-leaks.supp:fast_unwind_on_malloc=0" "$WORK/primzahl")
    expected_shell=xdg_shell
else
    run_program=("${as_user[@]}" "${session[@]}" "${sanitizers[@]}" DISPLAY="$x_display" QT_QPA_PLATFORM=xcb
        "$WORK/primzahl")
    expected_shell=xwayland
fi
PROGRAM_STDERR=$WORK/program.stderr
(cd "$WORK" && exec "${run_program[@]}" >"$WORK/program.stdout" 2>"$PROGRAM_STDERR") &
PROGRAM_PID=$!

# window_facts: prints the program's window as sway sees it, one line: shell, the identifier a
# desktop finds its icon by (app_id, or the X class), focused or not, and the client area in
# logical pixels (x y width height). Fails when there is not exactly one such window.
window_facts() {
    "${client[@]}" swaymsg -r -t get_tree | python3 -c '
import json, sys
title = sys.argv[1]
found = []
def walk(node):
    if node.get("name") == title and node.get("type") in ("con", "floating_con"):
        found.append(node)
    for child in node.get("nodes", []) + node.get("floating_nodes", []):
        walk(child)
walk(json.load(sys.stdin))
if len(found) != 1:
    sys.exit(1)
w = found[0]
ident = w.get("app_id") or (w.get("window_properties") or {}).get("class", "")
r, c = w["rect"], w["window_rect"]
print(w.get("shell"), ident, "focused" if w.get("focused") else "unfocused",
      r["x"] + c["x"], r["y"] + c["y"], c["width"], c["height"])' "$PRIMZAHL_TITLE"
}
deadline=$((SECONDS + PRIMZAHL_WAIT))
until facts=$(window_facts); do
    if ! process_running "$PROGRAM_PID" || ((SECONDS >= deadline)); then
        cat "$PROGRAM_STDERR" >&2
        fail "Kein Fenster \"$PRIMZAHL_TITLE\" unter sway nach $PRIMZAHL_WAIT s ($path)."
    fi
    sleep 0.1
done
read -r shell ident focus x y width height <<<"$facts"
echo "Fenster: $shell, $ident, $focus, ${width}x$height bei $x,$y (Skalierung $scale)"
[[ $shell == "$expected_shell" ]] || fail "Das Fenster läuft über $shell statt über $expected_shell."
case $path in
native) [[ $ident == org.primzahl.Primzahl ]] || fail "app_id \"$ident\" statt org.primzahl.Primzahl." ;;
xwayland) [[ $ident == primzahl ]] || fail "X-Klasse \"$ident\" statt primzahl." ;;
esac
[[ "$width $height" == "390 300" ]] || fail "Die Client-Fläche misst ${width}x$height statt 390x300."
[[ $focus == focused ]] || fail "Das neue Fenster hat den Fokus nicht."

# Screenshots of the window's client area, in the output's own pixels: SCALE of them per
# logical pixel. The boxes of lib.sh are in logical pixels.
# sway may move a new floating window to the middle of the output after it first reported it
# (seen at scale 2), so each screenshot asks where the window is now.
screenshot() {
    local now
    now=$(window_facts) || fail "sway kennt das Fenster \"$PRIMZAHL_TITLE\" nicht mehr."
    read -r _ _ _ x y _ _ <<<"$now"
    "${client[@]}" grim -g "$x,$y ${width}x$height" "$1" 2>/dev/null || fail "grim machte kein Bildschirmfoto."
}
scaled_box() {
    local v
    for v in "$@"; do printf '%s ' $((v * scale)); done
}
output_box=$(scaled_box "${PRIMZAHL_OUTPUT_BOX[@]}")
heading_box=$(scaled_box "${PRIMZAHL_HEADING_BOX[@]}")
# grim writes the PNG as nobody; the counting needs only to read it.
SHOT=$WORK/shot.png

wait_for_heading() {
    local deadline=$((SECONDS + PRIMZAHL_WAIT)) maroon
    while :; do
        screenshot "$SHOT"
        # shellcheck disable=SC2086
        maroon=$(count_colours "$SHOT" $heading_box "$PRIMZAHL_MAROON")
        ((maroon > PRIMZAHL_MIN_VERDICT_PIXELS)) && return 0
        ((SECONDS < deadline)) || fail "Keine Überschrift nach $PRIMZAHL_WAIT s ($maroon dunkelrote Pixel)."
        sleep 0.1
    done
}

# expect STEP CONDITION: waits until the red and green pixels in the output box satisfy CONDITION.
keep="$PWD/wayland-$path-$scale-failure.png"
rm -f "$keep"
expect() {
    local deadline=$((SECONDS + PRIMZAHL_WAIT)) counts
    while :; do
        screenshot "$SHOT"
        # shellcheck disable=SC2086
        counts=$(count_colours "$SHOT" $output_box "$PRIMZAHL_RED" "$PRIMZAHL_GREEN")
        read -r red green <<<"$counts"
        if (($2)); then
            echo "$1: red=$red green=$green"
            return 0
        fi
        if ((SECONDS >= deadline)); then
            cp "$SHOT" "$keep" 2>/dev/null || true
            fail "$1: erwartet $2, gesehen red=$red green=$green im Ausgabefeld (Bild: $keep)."
        fi
        sleep 0.1
    done
}

# type_keys WTYPE-ARGUMENTS...: wtype loads a keymap of its own on every call; without a pause
# before its first key, the compositor may take that key under the old keymap or lose it.
# On the XWayland path each call first presses and releases Shift, which changes nothing in the
# window: sway 1.12 with Xwayland 24.1 (Debian testing) hands the first key after the new keymap to
# no X window, however long the pause (the End of "End, Enter" never arrived, Qt's X11 plugin saw
# one key press; native Wayland windows get it). Sent through Xwayland's XTEST instead (xdotool),
# the End was lost as well. With the Shift before it, every key arrives; on Debian 12 and 13 every
# key arrives either way.
type_keys() {
    local first=()
    [[ $path == native ]] || first=(-k Shift_L)
    "${client[@]}" wtype -s 200 "${first[@]}" "$@" || fail "wtype konnte $* nicht senden."
}

# fine_detail: prints how many pixels of the heading differ from their aligned 2x2 block's
# average. A picture drawn at scale 1 and enlarged has none: sway's software renderer (sway.sh)
# repeats each pixel (a desktop's GPU renderer smooths them instead, and that is the blur people
# see); one drawn at scale 2 has its glyph edges there.
fine_detail() {
    # shellcheck disable=SC2086
    set -- $heading_box
    convert "$SHOT" -crop "${3}x${4}+${1}+${2}" +repage "$WORK/heading.png"
    convert "$WORK/heading.png" -scale 50% -sample 200% "$WORK/heading-coarse.png"
    differing_pixels "$WORK/heading.png" "$WORK/heading-coarse.png"
}

min=$PRIMZAHL_MIN_VERDICT_PIXELS
wait_for_heading
if ((scale == 2)); then
    detail=$(fine_detail)
    echo "Überschrift: $detail Pixel feiner als ein logisches Pixel"
    if [[ $path == native ]]; then
        ((detail > 10 * min)) ||
            fail "Bei Skalierung 2 ist die Überschrift nicht scharf: nur $detail Pixel Feinzeichnung."
    else
        ((detail == 0)) ||
            fail "Über XWayland zeigt die Überschrift $detail Pixel Feinzeichnung; erwartet war ein vergrößertes Bild ohne."
    fi
fi
expect "Beim Start" "red == 0 && green == 0"
type_keys -k End -k Return
expect "Nach Ende, Eingabe" "red > $min && green == 0"
type_keys -M alt -k w -m alt
expect "Nach Alt+W" "red == 0 && green == 0"
# From 3 after the reset: one step right is 4, two are 5; an arrow ignored or reversed leaves 3.
type_keys -k Right -k Return
expect "Nach Rechts, Eingabe" "red > $min && green == 0"
type_keys -M alt -k w -m alt
expect "Nach Alt+W" "red == 0 && green == 0"
type_keys -k Right -k Right -k Return
expect "Nach Rechts, Rechts, Eingabe" "green > $min && red == 0"
type_keys -M alt -k w -m alt
expect "Nach Alt+W" "red == 0 && green == 0"
type_keys -k End -k Home -k Return
expect "Nach Ende, Pos1, Eingabe" "green > $min && red == 0"
type_keys -M alt -k c -m alt
# On a loaded machine the compositor can still lose a call's first key, the Alt, though the pause
# before it makes that rare; a lost key leaves the window open and the program idle. Only then, and
# once, the user's Alt+C is typed again, and the run says so. A window that is gone while the
# program goes on running is a program that hangs on its way out, and fails as before.
for _ in $(seq 1 100); do
    process_running "$PROGRAM_PID" || break
    sleep 0.1
done
if process_running "$PROGRAM_PID" && window_facts >/dev/null; then
    echo "Nach 10 s noch offen: der Kompositor hat Alt+C wohl nicht weitergegeben; noch einmal."
    type_keys -M alt -k c -m alt
fi
expect_exit_zero "Alt+C"
echo "Alt+C hat das Programm mit Exit-Code 0 beendet ($path)."
