#!/usr/bin/env bash
# The part of silent-bus-under-sway.sh that runs as the Wayland session's user, inside its session
# bus (dbus-run-session): the accessibility bus, the program's start with it running and with it
# stopped, and the window's wait.
#   silent-bus-session.sh PROGRAM WORK
set -euo pipefail
program=$1 work=$2
fail() {
    echo "FEHLER: $*" >&2
    exit 1
}
MESSAGE='primzahl: Der Bus für Barrierefreiheit antwortet nicht; das Programm startet ohne Bildschirmleser.'
# What the window may take to appear on a hung bus: 2 s, the probe's bound of one second and a
# start. Where the start alone takes longer (a sanitized build on a busy machine), the same start
# with the bus running, measured before, plus 1.5 s.
WINDOW_BOUND_MS=2000

# The launcher runs in a session of its own, so that no hang-up of an orphaned process group
# continues the stopped bus; both are ended, continued first, when the script ends.
setsid /usr/libexec/at-spi-bus-launcher --launch-immediately >"$work/at-spi.log" 2>&1 &
launcher=$!
bus=
program_pid=
cleanup() {
    [[ -z $program_pid ]] || kill "$program_pid" 2>/dev/null || true
    [[ -z $bus ]] || kill -CONT "$bus" 2>/dev/null || true
    kill -TERM -- "-$launcher" 2>/dev/null || kill "$launcher" 2>/dev/null || true
    wait 2>/dev/null || true
}
trap cleanup EXIT
deadline=$((SECONDS + 20))
until dbus-send --session --print-reply=literal --dest=org.freedesktop.DBus /org/freedesktop/DBus \
    org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus 2>/dev/null | grep -q true &&
    bus=$(pgrep -P "$launcher" dbus-daemon); do
    ((SECONDS < deadline)) || fail "Der Bus der Barrierefreiheit meldete sich nicht nach 20 s."
    sleep 0.05
done
dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.freedesktop.DBus.Properties.Set \
    string:org.a11y.Status string:IsEnabled variant:boolean:true >/dev/null ||
    fail "Die Barrierefreiheit ließ sich nicht einschalten."
# A desktop session runs its settings portal already, which the toolkit asks as it starts (Qt 6.5
# and later): started here before the clock runs, so that the window's time is the program's own.
dbus-send --session --print-reply --dest=org.freedesktop.portal.Desktop /org/freedesktop/portal/desktop \
    org.freedesktop.DBus.Peer.Ping >/dev/null 2>&1 || true
# start_timed STDERR: starts the program, waits for its window and sets window_ms.
start_timed() {
    local started
    started=$(date +%s%N)
    "$program" >"$work/program.stdout" 2>"$1" &
    program_pid=$!
    local deadline=$((SECONDS + 20))
    until swaymsg -r -t get_tree | python3 -c '
import json, sys
def walk(node):
    return node.get("name") == sys.argv[1] or any(walk(child) for child in node.get("nodes", []) + node.get("floating_nodes", []))
sys.exit(0 if walk(json.load(sys.stdin)) else 1)' "$PRIMZAHL_TITLE"; do
        if ((SECONDS >= deadline)) || ! kill -0 "$program_pid" 2>/dev/null; then
            cat "$1" >&2
            fail "Kein Fenster \"$PRIMZAHL_TITLE\" unter sway nach 20 s."
        fi
        sleep 0.02
    done
    window_ms=$((($(date +%s%N) - started) / 1000000))
}

start_timed "$work/healthy.stderr"
echo "Fenster nach $window_ms ms (Qts Wayland-Modul, Bus läuft)."
bound=$((window_ms + 1500 > WINDOW_BOUND_MS ? window_ms + 1500 : WINDOW_BOUND_MS))
kill "$program_pid"
wait "$program_pid" 2>/dev/null || true
program_pid=
kill -STOP "$bus"
start_timed "$work/program.stderr"
echo "Fenster nach $window_ms ms (Qts Wayland-Modul, Bus angehalten)."
((window_ms <= bound)) || fail "Das Fenster erschien erst nach $window_ms ms (erlaubt: $bound ms)."
count=$(grep -cxF "$MESSAGE" "$work/program.stderr" || true)
if ((count != 1)); then
    cat "$work/program.stderr" >&2
    fail "Die Meldung über den Bus für Barrierefreiheit kam $count-mal statt einmal."
fi
echo "Wie erwartet: das Fenster und einmal die Meldung."
