#!/usr/bin/env bash
# The desktop's text scaling reaches the window as a higher resolution does: the whole window,
# places, sizes and font heights, drawn at the desktop's factor, the design's proportions kept; at
# 1.0 nothing changes by a pixel. Each run starts the real program twice on this Xvfb: once where the
# desktop says nothing, once with the setting; no XDG_SESSION_TYPE, as on Wayland or an X server
# without the desktop's settings daemon, where the toolkit learns of the scaling from nowhere else.
#   text-scaling.sh PROGRAM PIXEL_PROBE gnome FACTOR    (inside dbus-run-session)
#       GNOME's text-scaling-factor, which reaches the program only through the settings portal
#   text-scaling.sh PROGRAM PIXEL_PROBE kde DPI
#       Plasma's font resolution, forceFontDPI in the [General] group of kdeglobals
#   text-scaling.sh PROGRAM PIXEL_PROBE plasma DPI      (inside dbus-run-session)
#       the same with Plasma's own platform theme and Breeze
# Exits 77 (skipped) where the portal hands over no GNOME setting (Debian 12's).
set -euo pipefail
here=$(dirname "$0")
source "$here/lib.sh"
source "$here/appearance.sh"
source "$here/desktops.sh"
(($# == 4)) || { echo "Aufruf: $0 PROGRAMM PIXEL_PROBE gnome|kde|plasma WERT" >&2; exit 2; }
program=$1 probe=$2 source=$3 value=$4

primzahl_setup
unset XDG_SESSION_TYPE QT_SCALE_FACTOR
case $source in
gnome)
    use_desktop portal-kontrast # GNOME-like with the portal and GLib's settings file ...
    unset QT_QPA_PLATFORMTHEME  # ... but the toolkit's own look, to compare pixels with
    session_environment HOME XDG_CONFIG_HOME XDG_DATA_HOME XDG_CACHE_HOME XDG_RUNTIME_DIR DISPLAY \
        XDG_CURRENT_DESKTOP GSETTINGS_BACKEND LC_ALL
    factor=$value
    if [[ -z $(portal_setting org.gnome.desktop.interface text-scaling-factor) ]]; then
        # Debian 12's portal hands over no setting of GNOME's own namespaces.
        echo "Das Einstellungsportal dieser Version kennt org.gnome.desktop.interface text-scaling-factor nicht."
        exit 77
    fi
    set_scaling() { # VALUE, or nothing for the desktop's default
        {
            printf '[org/gnome/desktop/interface]\n'
            [[ -n $1 ]] && printf 'text-scaling-factor=%s\n' "$1"
        } >"$XDG_CONFIG_HOME/glib-2.0/settings/keyfile"
        local want=${1:-1.0} deadline=$((SECONDS + PRIMZAHL_WAIT)) answer
        until answer=$(portal_setting org.gnome.desktop.interface text-scaling-factor) &&
            awk -v a="$answer" -v w="$want" 'BEGIN { gsub(/[^0-9.]/, "", a); exit !(a + 0 == w + 0) }'; do
            ((SECONDS < deadline)) || fail "Das Portal meldet nach $PRIMZAHL_WAIT s nicht text-scaling-factor $want: $answer"
            sleep 0.1
        done
        echo "Einstellungsportal: text-scaling-factor ${answer}"
    }
    ;;
kde | plasma)
    if [[ $source == plasma ]]; then
        use_desktop plasma-hell
    else
        # A home of its own, and the toolkit's own look on a KDE desktop.
        export HOME="$WORK/home"
        export XDG_CONFIG_HOME="$HOME/.config" XDG_DATA_HOME="$HOME/.local/share" XDG_CACHE_HOME="$HOME/.cache"
        mkdir -p "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME"
        unset QT_QPA_PLATFORMTHEME QT_STYLE_OVERRIDE GTK_THEME
        export XDG_CURRENT_DESKTOP=KDE
        printf '[General]\n' >"$XDG_CONFIG_HOME/kdeglobals"
    fi
    factor=$(awk -v d="$value" 'BEGIN { printf "%g", d / 96 }')
    cp "$XDG_CONFIG_HOME/kdeglobals" "$WORK/kdeglobals.plain"
    set_scaling() {
        cp "$WORK/kdeglobals.plain" "$XDG_CONFIG_HOME/kdeglobals"
        [[ -n $1 ]] && printf '\n[General]\nforceFontDPI=%s\n' "$1" >>"$XDG_CONFIG_HOME/kdeglobals"
        return 0
    }
    ;;
*) fail "Unbekannte Quelle: $source (gnome, kde oder plasma)" ;;
esac

# shot NAME FACTOR: starts the program, takes its picture as NAME.png once the heading shows in the
# place the factor gives it and two pictures in a row are the same, notes its size, closes it.
shot() {
    local file=$WORK/$1.png previous=$WORK/previous.png deadline=$((SECONDS + PRIMZAHL_WAIT)) maroon box
    box=$(awk -v f="$2" '{ for (i = 1; i <= NF; i++) printf "%d ", $i * f }' <<<"${PRIMZAHL_HEADING_BOX[*]}")
    start_program "$program"
    focus_window
    rm -f "$previous"
    while :; do
        screenshot "$file"
        # shellcheck disable=SC2086
        maroon=$(count_colours "$file" $box "$PRIMZAHL_MAROON")
        if ((maroon > PRIMZAHL_MIN_VERDICT_PIXELS)) && [[ -f $previous ]] &&
            [[ $(differing_pixels "$previous" "$file") == 0 ]]; then
            break
        fi
        ((SECONDS < deadline)) || fail "Das Fenster zeigte nach $PRIMZAHL_WAIT s keine ruhige Überschrift (Bild: $file)."
        cp "$file" "$previous"
        sleep 0.1
    done
    size=$(xwininfo -id "$WINDOW" | awk '/Width:/ { w = $2 } /Height:/ { h = $2 } END { print w, h }')
    press alt+c
    expect_exit_zero "Alt+C"
}

set_scaling ""
shot plain 1
read -r plain_width plain_height <<<"$size"
set_scaling "$value"
shot scaled "$factor"
read -r width height <<<"$size"
echo "Ohne Einstellung: $plain_width × $plain_height px; mit $source $value (Faktor $factor): $width × $height px"

if awk -v f="$factor" 'BEGIN { exit !(f == 1) }'; then
    [[ $width == "$plain_width" && $height == "$plain_height" ]] || fail "Bei Faktor 1 ändert sich die Größe."
    result=$("$probe" same "$WORK/plain.png" "$WORK/scaled.png" 0 0 "$width" "$height") ||
        fail "Bei Faktor 1 ändert sich das Bild: $result"
    echo "Faktor 1: Pixel für Pixel dasselbe Fenster ($result)"
    exit 0
fi

# The whole window at the factor, as at a higher resolution: its size to a pixel of rounding.
near() { # SEEN EXPECTED TOLERANCE
    awk -v s="$1" -v e="$2" -v t="$3" 'BEGIN { d = s - e; if (d < 0) d = -d; exit !(d <= t) }'
}
expected_width=$(awk -v n="$plain_width" -v f="$factor" 'BEGIN { printf "%.1f", n * f }')
expected_height=$(awk -v n="$plain_height" -v f="$factor" 'BEGIN { printf "%.1f", n * f }')
near "$width" "$expected_width" 1 && near "$height" "$expected_height" 1 ||
    fail "Das Fenster ist $width × $height px statt $expected_width × $expected_height (× $factor)."

# The proportions: the heading's text and the scroll bar stand where the factor puts them.
ink_box() { # FILE SCALE X Y W H: "left right top bottom" of the ink in the scaled rectangle
    local file=$1 f=$2 result
    shift 2
    result=$("$probe" ink "$file" $(awk -v f="$f" '{ for (i = 1; i <= NF; i++) printf "%d ", $i * f }' <<<"$*")) ||
        fail "Keine ganze Schrift im Bereich $* (Bild: $file): $result"
    sed -E 's/^Schrift in x ([0-9]+)\.\.([0-9]+), y ([0-9]+)\.\.([0-9]+).*/\1 \2 \3 \4/' <<<"$result"
}
read -r l0 r0 t0 b0 <<<"$(ink_box "$WORK/plain.png" 1 "${PRIMZAHL_HEADING_TEXT[@]}")"
read -r l1 r1 t1 b1 <<<"$(ink_box "$WORK/scaled.png" "$factor" "${PRIMZAHL_HEADING_TEXT[@]}")"
echo "Überschrift: x $l0..$r0, y $t0..$b0 ohne; x $l1..$r1, y $t1..$b1 mit Faktor $factor"
for pair in "$l1 $l0" "$r1 $r0" "$t1 $t0" "$b1 $b0"; do
    read -r seen plain <<<"$pair"
    expected=$(awk -v n="$plain" -v f="$factor" 'BEGIN { print n * f }')
    # Glyphs drawn at another size round and hint differently: a few pixels, and 3 % of the place.
    tolerance=$(awk -v e="$expected" 'BEGIN { print 4 + e * 0.03 }')
    near "$seen" "$expected" "$tolerance" ||
        fail "Die Überschrift steht mit Faktor $factor bei $seen statt etwa $expected: die Proportionen halten nicht."
done
