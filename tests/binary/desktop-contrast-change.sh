#!/usr/bin/env bash
# The user's wish for high contrast changes while the window is open: GNOME-like, the settings
# portal first says the user asked for high contrast, and the window opens in a high-contrast
# palette of its own, its heading at 7:1 or more; then the wish is taken back, and the window returns
# to the platform theme's colours, the heading exactly the design's clMaroon again; then high
# contrast once more, looking as at the start. Each change is made in GLib's settings file, as
# GNOME's settings would change it, and reaches the program only through the portal.
#   desktop-contrast-change.sh PROGRAM PIXEL_PROBE      (inside dbus-run-session)
# Exits 77 (skipped) where the portal does not know the key (Debian 12's).
set -euo pipefail
here=$(dirname "$0")
source "$here/lib.sh"
source "$here/appearance.sh"
source "$here/desktops.sh"
(($# == 2)) || { echo "Aufruf: $0 PROGRAMM PIXEL_PROBE" >&2; exit 2; }
program=$1 probe=$2

primzahl_setup
use_desktop portal-kontrast
session_environment HOME XDG_CONFIG_HOME XDG_DATA_HOME XDG_CACHE_HOME XDG_RUNTIME_DIR DISPLAY \
    XDG_CURRENT_DESKTOP GSETTINGS_BACKEND LC_ALL
keyfile=$XDG_CONFIG_HOME/glib-2.0/settings/keyfile

# ask HIGH: GNOME's high-contrast setting becomes HIGH (true or false); waits until the portal says so.
ask() {
    local want=0 deadline=$((SECONDS + PRIMZAHL_WAIT))
    [[ $1 == true ]] && want=1
    printf '[org/gnome/desktop/a11y/interface]\nhigh-contrast=%s\n' "$1" >"$keyfile.new"
    mv "$keyfile.new" "$keyfile"
    until [[ $(portal_setting org.freedesktop.appearance contrast) == *"uint32 $want"* ]]; do
        ((SECONDS < deadline)) || fail "Das Portal meldet nach $PRIMZAHL_WAIT s nicht contrast $want."
        sleep 0.1
    done
}

answer=$(portal_setting org.freedesktop.appearance contrast)
if [[ -z $answer ]]; then
    echo "Das Einstellungsportal dieser Version kennt org.freedesktop.appearance contrast nicht."
    exit 77
fi
[[ $answer == *"uint32 1"* ]] || fail "Das Portal meldet anfangs nicht hohen Kontrast: $answer"
start_program "$program"
focus_window
wait_for_settled "$WORK/high.png"
result=$("$probe" text "$WORK/high.png" $(scaled "${PRIMZAHL_HEADING_TEXT[@]}") 0 7) || fail "Hoher Kontrast: $result"
echo "Hoher Kontrast: Fenster $("$probe" colour "$WORK/high.png" $(scaled 4 4)); Überschrift $result"

ask false
wait_for_settled "$WORK/normal.png" "$WORK/high.png"
result=$("$probe" text "$WORK/normal.png" $(scaled "${PRIMZAHL_HEADING_TEXT[@]}") 0 4.5) || fail "Normal: $result"
[[ $result == "Text #800000 "* ]] || fail "Ohne hohen Kontrast ist die Überschrift nicht clMaroon (#800000): $result"
echo "Normaler Kontrast: Fenster $("$probe" colour "$WORK/normal.png" $(scaled 4 4)); Überschrift $result"

ask true
wait_for_settled "$WORK/high-again.png" "$WORK/normal.png"
result=$("$probe" same "$WORK/high.png" "$WORK/high-again.png" 0 0 $(scaled 390 281)) ||
    fail "Wieder hoher Kontrast, doch das Fenster sieht anders aus als beim Start: $result"
echo "Wieder hoher Kontrast: wie beim Start"

press alt+c
expect_exit_zero "Alt+C"
