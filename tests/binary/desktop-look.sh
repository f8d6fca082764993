#!/usr/bin/env bash
# The real window on a desktop set up as tests/binary/desktops.sh describes: every control at the
# place of the window's description, read over AT-SPI; the status bar as high as its font needs and
# the window higher by as much; every panel's text whole, also the longest count; one visible mark of
# the focus on each tab stop, in the desktop's accent or high-contrast focus colour where it has one;
# on a dark desktop a dark window, with the fixed colours at least 4.5:1 against what they stand on
# (7:1 in high contrast), and the greyed number at least 4.5:1 (7:1). Prints the figures it measured.
# Exits 77 (skipped) where the desktop's portal is too old to say what the set-up needs.
#   desktop-look.sh PROGRAM PIXEL_PROBE PYTHON3 DESKTOP      (inside dbus-run-session)
# With PRIMZAHL_DESKTOP_SHOTS set, leaves the screenshots of the start and of the verdict there as
# DESKTOP-start.png and DESKTOP-verdict.png.
set -euo pipefail
here=$(dirname "$0")
source "$here/lib.sh"
source "$here/appearance.sh"
source "$here/desktops.sh"
source "$here/../screen-reader/session.sh"
(($# == 4)) || { echo "Aufruf: $0 PROGRAMM PIXEL_PROBE PYTHON3 DESKTOP" >&2; exit 2; }
program=$1 probe=$2 python=$3 desktop=$4

session_setup
use_desktop "$desktop"
session_environment HOME XDG_CONFIG_HOME XDG_DATA_HOME XDG_CACHE_HOME XDG_RUNTIME_DIR DISPLAY \
    XDG_CURRENT_DESKTOP GSETTINGS_BACKEND GTK_THEME LC_ALL
start_accessibility_bus
if [[ $desktop == portal-dunkel ]]; then
    scheme=$(portal_colour_scheme)
    [[ $scheme == 1 ]] || fail "Das Einstellungsportal meldet das Farbschema $scheme statt 1 (dunkel bevorzugt)."
    echo "Einstellungsportal: color-scheme $scheme (dunkel bevorzugt)"
fi
if [[ $desktop == portal-kontrast ]]; then
    contrast=$(portal_setting org.freedesktop.appearance contrast)
    if [[ -z $contrast ]]; then
        # Older portals (Debian 12's) do not know the key: nothing to follow there.
        echo "Das Einstellungsportal dieser Version kennt org.freedesktop.appearance contrast nicht."
        exit 77
    fi
    [[ $contrast == *"uint32 1"* ]] || fail "Das Einstellungsportal meldet contrast $contrast statt 1 (hoch)."
    echo "Einstellungsportal: contrast 1 (hoher Kontrast)"
fi

QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 start_program "$program"
focus_window
wait_for_settled "$WORK/start.png"

# Places, relative to the client area, as the window's description puts them.
"$python" "$here/desktop-places.py" >"$WORK/places" || fail "Die Plätze ließen sich nicht über AT-SPI lesen."
place() { # ROLE NAME: "X Y W H" of the first object with that role (a regular expression) and name
    awk -F'\t' -v role="^($1)\$" -v name="$2" '$1 ~ role && $2 == name { print $3, $4, $5, $6; exit }' "$WORK/places"
}
expect_place() { # WHAT ROLE NAME X Y W H
    local seen
    seen=$(place "$2" "$3")
    [[ $seen == "$4 $5 $6 $7" ]] || {
        cat "$WORK/places" >&2
        fail "$1 steht bei \"$seen\" statt \"$4 $5 $6 $7\"."
    }
}
read -r _ _ bar_width bar_height <<<"$(place "status bar" "")"
[[ -n ${bar_height:-} ]] || { cat "$WORK/places" >&2; fail "Keine Statusleiste über AT-SPI."; }
read -r _ _ window_width window_height <<<"$(place window "$PRIMZAHL_TITLE")"
echo "Statusleiste: $bar_width × $bar_height px; Fenster $window_width × $window_height"
((bar_height >= 19)) || fail "Die Statusleiste ist nur $bar_height px hoch."
expect_place "Das Fenster" window "$PRIMZAHL_TITLE" 0 0 "$window_width" $((281 + bar_height))
((window_width >= 390)) || fail "Das Fenster ist schmaler als 390 px: $window_width."
expect_place "Die Statusleiste" "status bar" "" 0 281 "$window_width" "$bar_height"
expect_place "Die Gruppe Eingabe" "panel" "Eingabe" 8 56 369 137
expect_place "Die Gruppe Ausgabe" "panel" "Ausgabe" 8 200 369 73
expect_place "Die Bildlaufleiste" "scroll bar" "Zu prüfende Zahl" 16 88 353 17
for row in "Prüfen 16" "Wiederholen 136" "Schließen 256"; do
    read -r name left <<<"$row"
    # AT-SPI 2.46 calls the role "push button", later versions "button".
    expect_place "Der Knopf $name" "push button|button" "$name" "$left" 152 113 25
done

# The status bar's panels: labels inside the bar, left to right; each shows its text whole, inside
# the window.
panels() { # the panels' "X Y W H", left to right
    awk -F'\t' -v top=281 '$1 == "label" && $4 >= top { print $3, $4, $5, $6 }' "$WORK/places" | sort -n
}
check_panels() { # SHOT WHEN
    local x y w h count=0 result
    while read -r x y w h; do
        count=$((count + 1))
        ((x + w <= window_width)) || fail "Feld $count der Statusleiste ragt aus dem Fenster ($x + $w > $window_width)."
        # The text of the third panel is empty; the others must show theirs whole inside the frame.
        ((count == 3)) && continue
        result=$("$probe" ink "$1" $(scaled $((x + 1)) $((y + 1)) $((w - 2)) $((h - 2)))) ||
            fail "Feld $count der Statusleiste $2: $result (Bild: $1)"
        echo "Feld $count der Statusleiste $2: $result"
    done < <(panels)
    ((count == 3)) || fail "$count Felder in der Statusleiste statt 3."
}
check_panels "$WORK/start.png" "beim Start"

# On a dark desktop the window is dark: its face gives white the stronger contrast.
face=$("$probe" colour "$WORK/start.png" $(scaled 4 4))
echo "Fensterfarbe: $face"
if ((DESKTOP_DARK)); then
    read -r r g b <<<"$((16#${face:1:2})) $((16#${face:3:2})) $((16#${face:5:2}))"
    ((r + g + b < 3 * 128)) || fail "Das Fenster ist hell ($face) auf einem dunklen Desktop."
fi

# Contrast figures: the heading at the start, the verdicts after End, Enter and Alt+W, Home, Enter.
minimum=4.5
((DESKTOP_DARK)) || minimum=3.0
[[ -n $DESKTOP_CONTRAST ]] && minimum=$DESKTOP_CONTRAST
contrast() { # WHAT FILE HUE X Y W H
    local what=$1 file=$2 hue=$3 result
    shift 3
    result=$("$probe" text "$file" $(scaled "$@") "$hue" "$minimum") || fail "$what: $result (Bild: $file)"
    echo "$what: $result"
}
contrast "Überschrift (clMaroon)" "$WORK/start.png" 0 "${PRIMZAHL_HEADING_TEXT[@]}"
# The greyed number in the "Aktuell" field, inside its frame: its strongest pixels, the stems of the
# digits, read at 4.5:1 (7:1 in high contrast).
field_minimum=${DESKTOP_CONTRAST:-4.5}
field_number() { # WHAT FILE
    local result
    result=$("$probe" strongest "$2" $(scaled 227 123 51 15) "$field_minimum") || fail "$1: $result (Bild: $2)"
    echo "$1: $result"
}
field_number "Zahl im Feld Aktuell beim Start" "$WORK/start.png"

# Focus: Tab after Tab, the control with the focus shows a mark that can be seen (pixels that its
# look without the focus lacks, at least 3:1 against its face); under Breeze, whose mark is its
# highlight colour, no other button carries that colour meanwhile.
read -r x y w h <<<"${PRIMZAHL_SCROLL_BAR[*]}"
areas=("$(scaled "$x" "$y" "$w" "$h")")
for button in "${PRIMZAHL_BUTTONS[@]}"; do
    read -r x y w h <<<"$button"
    areas+=("$(scaled "$x" "$y" "$w" "$h")")
done
names=("Bildlaufleiste" "Prüfen" "Wiederholen" "Schließen")
cp "$WORK/start.png" "$WORK/focus0.png"
for step in 1 2 3 4; do
    press Tab
    wait_for_settled "$WORK/focus$((step % 4)).new.png" "$WORK/focus$((step - 1)).png"
    mv "$WORK/focus$((step % 4)).new.png" "$WORK/focus$((step % 4)).png"
done
for c in 0 1 2 3; do
    with=$WORK/focus$c.png
    without=$WORK/focus$(((c + 1) % 4)).png
    # shellcheck disable=SC2086
    result=$("$probe" mark "$with" "$without" ${areas[$c]} 20) ||
        fail "${names[$c]} mit Fokus: keine sichtbare Markierung ($result)."
    echo "${names[$c]} mit Fokus: $result"
    if ((DESKTOP_BREEZE)); then
        marked=()
        for b in 1 2 3; do
            # shellcheck disable=SC2086
            n=$("$probe" hue "$with" ${areas[$b]} "$DESKTOP_HIGHLIGHT_HUE")
            ((n >= 20)) && marked+=("${names[$b]}")
        done
        echo "   Knöpfe in der Hervorhebungsfarbe: ${marked[*]:-keiner}"
        ((${#marked[@]} <= 1)) || fail "Mit dem Fokus auf ${names[$c]} sind zwei Knöpfe hervorgehoben: ${marked[*]}."
        if ((c > 0)) && ((${#marked[@]} == 1)) && [[ ${marked[0]} != "${names[$c]}" ]]; then
            fail "Mit dem Fokus auf ${names[$c]} ist ${marked[0]} hervorgehoben."
        fi
    fi
done

# Where the desktop gives an accent colour, or a high-contrast scheme its focus colour, the scroll
# bar's ring shows it: hundreds of pixels more of its hue along the bar's edge with the focus than
# without (a style may draw the thumb in it).
if [[ -n $DESKTOP_FOCUS_HUE ]]; then
    # shellcheck disable=SC2086
    with=$("$probe" hue "$WORK/focus0.png" ${areas[0]} "$DESKTOP_FOCUS_HUE")
    # shellcheck disable=SC2086
    without=$("$probe" hue "$WORK/focus1.png" ${areas[0]} "$DESKTOP_FOCUS_HUE")
    echo "Bildlaufleiste im Farbton ${DESKTOP_FOCUS_HUE}°: $with Pixel mit Fokus, $without ohne"
    ((with - without >= 500)) ||
        fail "Der Fokusring der Bildlaufleiste zeigt nicht den Farbton ${DESKTOP_FOCUS_HUE}° ($with Pixel mit Fokus, $without ohne)."
fi

# The focus is back on the scroll bar: End, Enter checks 32767.
press End Return
wait_for_settled "$WORK/verdict.png" "$WORK/focus0.png"
contrast "Urteil NEIN 32767 (clRed)" "$WORK/verdict.png" 0 "${PRIMZAHL_VERDICT_TEXT[@]}"
field_number "Zahl im Feld Aktuell nach End" "$WORK/verdict.png"
# The longer count may have made the window wider: where the panels stand now.
"$python" "$here/desktop-places.py" >"$WORK/places" || fail "Die Plätze ließen sich nicht über AT-SPI lesen."
read -r _ _ window_width _ <<<"$(place window "$PRIMZAHL_TITLE")"
echo "Fenster mit 32765 in der Statusleiste: $window_width px breit"
check_panels "$WORK/verdict.png" "mit 32765"
press alt+w End Home Return
wait_for_settled "$WORK/green.png" "$WORK/verdict.png"
contrast "Urteil JA 3 (clGreen)" "$WORK/green.png" 120 "${PRIMZAHL_VERDICT_TEXT[@]}"

if [[ -n ${PRIMZAHL_DESKTOP_SHOTS:-} ]]; then
    mkdir -p "$PRIMZAHL_DESKTOP_SHOTS"
    cp "$WORK/start.png" "$PRIMZAHL_DESKTOP_SHOTS/$desktop-start.png"
    cp "$WORK/verdict.png" "$PRIMZAHL_DESKTOP_SHOTS/$desktop-verdict.png"
fi

press alt+c
expect_exit_zero "Alt+C"
