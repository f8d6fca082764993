#!/usr/bin/env bash
# The real program on Qt's own Wayland plugin where the accessibility bus hangs: no X server runs
# (sway without XWayland), so the toolkit's AT-SPI bridge takes the bus's address from the session
# bus, and the bus's dbus-daemon is stopped with SIGSTOP. The window must appear within 2 s (see
# silent-bus-session.sh) and say once on standard error that the program starts without the
# accessibility bus.
#   silent-bus-under-sway.sh PROGRAM
# Where the compositor cannot start at all (see sway.sh), the test counts as skipped.
set -euo pipefail
here=$(dirname "$0")
source "$here/../binary/lib.sh"
source "$here/sway.sh"
(($# == 1)) || { echo "Aufruf: $0 PROGRAMM" >&2; exit 2; }

export LC_ALL=C.UTF-8
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM XDG_SESSION_TYPE

WORK=$(mktemp -d "${TMPDIR:-/tmp}/primzahl-wayland.XXXXXX")
cleanup() {
    stop_sway
    rm -rf "$WORK"
}
trap cleanup EXIT

# The program and the session's own part are copied, so that the session's user can read them.
cp "$1" "$WORK/primzahl"
cp "$here/silent-bus-session.sh" "$WORK/"
chmod 755 "$WORK/primzahl" "$WORK/silent-bus-session.sh"
start_sway 1 disable

# The session's own bus, its accessibility bus and the program all run as the session's user.
"${client[@]}" PRIMZAHL_TITLE="$PRIMZAHL_TITLE" dbus-run-session -- bash "$WORK/silent-bus-session.sh" \
    "$WORK/primzahl" "$WORK"
