#!/usr/bin/env bash
# The window as assistive technology reads it from outside, over AT-SPI: announcements.py types
# keys into the real binary and watches which notifications become showing. Then the same keys go
# to the program without accessibility: what it shows must be the same to the pixel, so that the
# announcements add nothing a sighted user could see.
#   announcements.sh PROGRAM PYTHON     (inside scripts/with-xvfb.sh and dbus-run-session)
set -euo pipefail
here=$(dirname "$0")
source "$here/../binary/lib.sh"
source "$here/session.sh"
(($# == 2)) || { echo "Aufruf: $0 PROGRAMM PYTHON" >&2; exit 2; }

session_setup
start_accessibility_bus
# No screen reader runs to switch the toolkit's accessibility on; the program is told to.
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 start_program "$1"
focus_window
"$2" "$here/announcements.py"
# The keys of all its steps together, and the verdict they end with.
keys=(End Tab Return alt+w Right Right Tab Return Return Return)
wait_for_output "green > $PRIMZAHL_MIN_VERDICT_PIXELS" || fail "Das Urteil zu 5 erschien nicht."
screenshot "$WORK/announced.png"
kill "$PROGRAM_PID"
wait "$PROGRAM_PID" 2>/dev/null || true

start_program "$1"
focus_window
wait_for_painted_window "$WORK/start.png"
press "${keys[@]}"
wait_for_output "green > $PRIMZAHL_MIN_VERDICT_PIXELS" || fail "Ohne Barrierefreiheit erschien das Urteil zu 5 nicht."
sleep 0.3
screenshot "$WORK/plain.png"
differing=$(differing_pixels "$WORK/announced.png" "$WORK/plain.png")
if [[ $differing != 0 ]]; then
    cp "$WORK/announced.png" "$PWD/announcements-announced.png"
    cp "$WORK/plain.png" "$PWD/announcements-plain.png"
    fail "Mit Ansagen sieht das Fenster anders aus als ohne: $differing Pixel verschieden (announcements-*.png)."
fi
echo "Mit und ohne Ansagen dasselbe Bild."
