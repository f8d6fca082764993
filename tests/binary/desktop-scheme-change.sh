#!/usr/bin/env bash
# The desktop's preference changes while the window is open: GNOME-like, no dark GTK theme, the
# settings portal first says the desktop prefers dark, and the window opens dark in a palette of its
# own; then the preference is taken back, and the window returns to the platform theme's light
# colours, the fixed colours exactly the design's again; then dark once more. Each change is made in
# GLib's settings file, as GNOME's settings would change it, and reaches the program only through the
# portal.
#   desktop-scheme-change.sh PROGRAM PIXEL_PROBE      (inside dbus-run-session)
set -euo pipefail
here=$(dirname "$0")
source "$here/lib.sh"
source "$here/appearance.sh"
source "$here/desktops.sh"
(($# == 2)) || { echo "Aufruf: $0 PROGRAMM PIXEL_PROBE" >&2; exit 2; }
program=$1 probe=$2

primzahl_setup
use_desktop portal-dunkel
session_environment HOME XDG_CONFIG_HOME XDG_DATA_HOME XDG_CACHE_HOME XDG_RUNTIME_DIR DISPLAY \
    XDG_CURRENT_DESKTOP GSETTINGS_BACKEND LC_ALL
keyfile=$XDG_CONFIG_HOME/glib-2.0/settings/keyfile

# prefer SCHEME: GNOME's colour-scheme setting becomes SCHEME; waits until the portal says so.
prefer() {
    local want=$2 deadline=$((SECONDS + PRIMZAHL_WAIT))
    printf '[org/gnome/desktop/interface]\ncolor-scheme=%s\n' "'$1'" >"$keyfile.new"
    mv "$keyfile.new" "$keyfile"
    until [[ $(portal_colour_scheme) == "$want" ]]; do
        ((SECONDS < deadline)) || fail "Das Portal meldet nach $PRIMZAHL_WAIT s nicht color-scheme $want."
        sleep 0.1
    done
}
# face FILE: the window's colour beside the heading.
face() { "$probe" colour "$1" $(scaled 4 4); }
dark() { # COLOUR: true for a dark colour
    local c=$1
    (((16#${c:1:2}) + (16#${c:3:2}) + (16#${c:5:2}) < 3 * 128))
}

[[ $(portal_colour_scheme) == 1 ]] || fail "Das Portal meldet anfangs nicht, dass der Desktop dunkel bevorzugt."
start_program "$program"
focus_window
wait_for_settled "$WORK/dark.png"
colour=$(face "$WORK/dark.png")
dark "$colour" || fail "Das Fenster öffnet hell ($colour), obwohl der Desktop dunkel bevorzugt."
echo "Dunkel bevorzugt: Fenster $colour; $("$probe" text "$WORK/dark.png" $(scaled "${PRIMZAHL_HEADING_TEXT[@]}") 0 4.5)"

prefer default 0
wait_for_settled "$WORK/light.png" "$WORK/dark.png"
colour=$(face "$WORK/light.png")
dark "$colour" && fail "Nach dem Zurücknehmen der Vorliebe bleibt das Fenster dunkel ($colour)."
result=$("$probe" text "$WORK/light.png" $(scaled "${PRIMZAHL_HEADING_TEXT[@]}") 0 4.5) || fail "Hell: $result"
[[ $result == "Text #800000 "* ]] || fail "Hell ist die Überschrift nicht clMaroon (#800000): $result"
echo "Keine Vorliebe: Fenster $colour; $result"

prefer prefer-dark 1
wait_for_settled "$WORK/dark-again.png" "$WORK/light.png"
colour=$(face "$WORK/dark-again.png")
dark "$colour" || fail "Wieder dunkel bevorzugt, doch das Fenster bleibt hell ($colour)."
result=$("$probe" same "$WORK/dark.png" "$WORK/dark-again.png" 0 0 $(scaled 390 281)) ||
    fail "Wieder dunkel sieht das Fenster anders aus als beim Start im Dunkeln: $result"
echo "Wieder dunkel bevorzugt: Fenster $colour, wie beim Start"

press alt+c
expect_exit_zero "Alt+C"
