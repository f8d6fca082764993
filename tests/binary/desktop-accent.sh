#!/usr/bin/env bash
# The desktop's accent colour from the settings portal (GNOME 47 and later) colours the focus ring,
# and a change of it while the window is open recolours the ring at once. Debian's portal back ends
# do not hand the accent over yet, so a settings portal of the test's own answers on the private
# session bus (settings-portal.py), as GNOME's back end does. GNOME-like otherwise: the toolkit's
# own choice of platform theme for GNOME.
#   desktop-accent.sh PROGRAM PIXEL_PROBE PYTHON3      (inside dbus-run-session)
set -euo pipefail
here=$(dirname "$0")
source "$here/lib.sh"
source "$here/appearance.sh"
(($# == 3)) || { echo "Aufruf: $0 PROGRAMM PIXEL_PROBE PYTHON3" >&2; exit 2; }
program=$1 probe=$2 python=$3

primzahl_setup
export HOME="$WORK/home" XDG_CONFIG_HOME="$WORK/home/.config" XDG_CURRENT_DESKTOP=GNOME
mkdir -p "$XDG_CONFIG_HOME"

# A green accent first, then a purple one.
coproc PORTAL { exec "$python" "$here/settings-portal.py" accent-color=0.15,0.55,0.2 contrast=0; }
read -r -t "$PRIMZAHL_WAIT" ready <&"${PORTAL[0]}" || true
[[ ${ready:-} == bereit ]] || fail "Das Einstellungsportal des Tests meldete sich nicht: ${ready:-nichts}"

read -r x y w h <<<"${PRIMZAHL_SCROLL_BAR[*]}"
bar=$(scaled "$x" "$y" "$w" "$h")
ring_hue() { # FILE HUE: how many pixels of the scroll bar show the hue
    # shellcheck disable=SC2086
    "$probe" hue "$1" $bar "$2"
}

start_program "$program"
focus_window
wait_for_settled "$WORK/green.png"
press Tab
wait_for_settled "$WORK/unfocused.png" "$WORK/green.png"
# shellcheck disable=SC2086
result=$("$probe" mark "$WORK/green.png" "$WORK/unfocused.png" $bar 20) || fail "Kein sichtbarer Fokusring: $result"
with=$(ring_hue "$WORK/green.png" 127)
without=$(ring_hue "$WORK/unfocused.png" 127)
echo "Akzent grün (Farbton 127°): $result; $with Pixel im Farbton mit Fokus, $without ohne"
((with - without >= 500)) || fail "Der Fokusring zeigt den grünen Akzent nicht ($with Pixel mit Fokus, $without ohne)."

echo "accent-color 0.6 0.2 0.8" >&"${PORTAL[1]}"
read -r -t "$PRIMZAHL_WAIT" changed <&"${PORTAL[0]}" || true
[[ ${changed:-} == "geändert accent-color" ]] || fail "Das Portal des Tests meldete keine Änderung: ${changed:-nichts}"
press shift+Tab
wait_for_settled "$WORK/purple.png" "$WORK/unfocused.png"
# shellcheck disable=SC2086
result=$("$probe" mark "$WORK/purple.png" "$WORK/unfocused.png" $bar 20) || fail "Kein sichtbarer Fokusring: $result"
with=$(ring_hue "$WORK/purple.png" 280)
green=$(ring_hue "$WORK/purple.png" 127)
echo "Akzent violett (Farbton 280°) zur Laufzeit: $result; $with Pixel im Farbton, $green noch grün"
((with >= 500 && green < 100)) || fail "Der Fokusring folgt dem neuen Akzent nicht ($with Pixel violett, $green grün)."

press alt+c
expect_exit_zero "Alt+C"
exec {PORTAL[1]}>&-
