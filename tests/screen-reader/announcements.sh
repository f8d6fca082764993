#!/usr/bin/env bash
# The window as assistive technology reads it from outside, over AT-SPI: announcements.py types
# keys into the real binary and watches which notifications become showing.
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
