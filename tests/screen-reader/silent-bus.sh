#!/usr/bin/env bash
# The real binary where the accessibility bus hangs: its dbus-daemon (or the launcher that tells
# where it is) is stopped with SIGSTOP, alive but not answering, as users of several desktops meet
# it. The toolkit's bridge would wait for it without end and the window would never appear. Here
# the window must appear within 2 s (see WINDOW_BOUND_MS), say once on standard error that the
# program starts without the accessibility bus, and work as ever. Where the bus answers, at once or late, nothing changes: no
# word on standard error, and assistive technology reads the window's tree over AT-SPI.
#   silent-bus.sh CASE PROGRAM PYTHON      (inside scripts/with-xvfb.sh and dbus-run-session)
# CASE: stopped-bus         the bus's daemon stopped, its address on the root window (X11's way)
#       stopped-bus-session the same, the address only from the session bus (Wayland's way)
#       stopped-launcher    the launcher stopped, which the session bus's way asks first
#       healthy             the bus runs
#       late-bus            the bus's daemon continues 0.4 s after the program started
set -euo pipefail
here=$(dirname "$0")
source "$here/../binary/lib.sh"
source "$here/session.sh"
(($# == 3)) || { echo "Aufruf: $0 FALL PROGRAMM PYTHON" >&2; exit 2; }
case=$1 program=$2 python=$3

MESSAGE='primzahl: Der Bus für Barrierefreiheit antwortet nicht; das Programm startet ohne Bildschirmleser.'
# What the window may take to appear on a hung bus: 2 s, the probe's bound of one second and a
# start. Where the start alone takes longer (a sanitized build on a busy machine), the same start
# with the bus running, measured before, plus 1.5 s.
WINDOW_BOUND_MS=2000

session_setup
# The launcher and the bus it starts run in a session of their own: a stopped process in a process
# group that becomes orphaned is sent a hang-up and continued, which would wake the bus. Sets
# LAUNCHER_PID, BUS_PID and BUS_ADDRESS.
start_stoppable_accessibility_bus() {
    setsid "${PRIMZAHL_AT_SPI_BUS_LAUNCHER:-/usr/libexec/at-spi-bus-launcher}" --launch-immediately \
        >"$WORK/at-spi.log" 2>&1 &
    LAUNCHER_PID=$!
    SESSION_PIDS+=("$LAUNCHER_PID")
    # Asked without starting anything: a call to the launcher's name before our launcher owns it
    # would have the session bus start a launcher of its own.
    local deadline=$((SECONDS + PRIMZAHL_WAIT))
    until dbus-send --session --print-reply=literal --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus 2>/dev/null | grep -q true &&
        BUS_PID=$(pgrep -P "$LAUNCHER_PID" dbus-daemon); do
        ((SECONDS < deadline)) || fail "Der Bus der Barrierefreiheit meldete sich nicht nach $PRIMZAHL_WAIT s."
        sleep 0.05
    done
    BUS_ADDRESS=$(dbus-send --session --print-reply=literal --dest=org.a11y.Bus /org/a11y/bus \
        org.a11y.Bus.GetAddress) || fail "Der Bus der Barrierefreiheit nannte seine Adresse nicht."
    # A desktop session runs its settings portal already, which the toolkit asks as it starts (Qt
    # 6.5 and later): started here before the clock runs, so that the window's time is the
    # program's own.
    dbus-send --session --print-reply --dest=org.freedesktop.portal.Desktop /org/freedesktop/portal/desktop \
        org.freedesktop.DBus.Peer.Ping >/dev/null 2>&1 || true
    # Accessibility switched on, as a screen reader switches it on.
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.freedesktop.DBus.Properties.Set \
        string:org.a11y.Status string:IsEnabled variant:boolean:true >/dev/null ||
        fail "Die Barrierefreiheit ließ sich nicht einschalten."
}
# A stopped process must be continued before it can be ended.
continue_stopped() {
    [[ -n ${STOPPED_PID:-} ]] && kill -CONT "$STOPPED_PID" 2>/dev/null || true
    session_cleanup
}


start_timed() {
    local started=$(date +%s%N)
    start_program "$program"
    WINDOW_MS=$((($(date +%s%N) - started) / 1000000))
    echo "Fenster nach $WINDOW_MS ms."
}

expect_message_once() {
    local count
    count=$(grep -cxF "$MESSAGE" "$PROGRAM_STDERR" || true)
    if ((count != 1)); then
        cat "$PROGRAM_STDERR" >&2
        fail "Die Meldung über den Bus für Barrierefreiheit kam $count-mal statt einmal."
    fi
}

expect_no_message() {
    if grep -qF 'Barrierefreiheit' "$PROGRAM_STDERR"; then
        cat "$PROGRAM_STDERR" >&2
        fail "Der Bus antwortet, und doch meldet das Programm, er antworte nicht."
    fi
}

# The program works as ever: 32767 is checked by keyboard.
expect_working_window() {
    focus_window
    press End Tab Return
    wait_for_output "red > $PRIMZAHL_MIN_VERDICT_PIXELS" || fail "Das Urteil zu 32767 erschien nicht."
}

trap continue_stopped EXIT
# Everything dbus-send asks is asked before anything is stopped.
start_stoppable_accessibility_bus
xprop -root AT_SPI_BUS | grep -qF "${BUS_ADDRESS// /}" ||
    fail "Der Bus der Barrierefreiheit steht nicht am Wurzelfenster: $(xprop -root AT_SPI_BUS)"
case $case in
stopped-bus | stopped-bus-session | stopped-launcher)
    if [[ $case != stopped-bus ]]; then
        # Without the root window's property the bridge asks the session bus, as it does on Wayland.
        xprop -root -remove AT_SPI_BUS
    fi
    if [[ $case == stopped-launcher ]]; then
        STOPPED_PID=$LAUNCHER_PID
    else
        STOPPED_PID=$BUS_PID
    fi
    start_timed
    bound=$((WINDOW_MS + 1500 > WINDOW_BOUND_MS ? WINDOW_MS + 1500 : WINDOW_BOUND_MS))
    kill "$PROGRAM_PID"
    wait "$PROGRAM_PID" 2>/dev/null || true
    PROGRAM_PID=
    kill -STOP "$STOPPED_PID"
    start_timed
    ((WINDOW_MS <= bound)) || fail "Das Fenster erschien erst nach $WINDOW_MS ms (erlaubt: $bound ms)."
    expect_working_window
    expect_message_once
    ;;
healthy | late-bus)
    if [[ $case == late-bus ]]; then
        STOPPED_PID=$BUS_PID
        kill -STOP "$STOPPED_PID"
        (sleep 0.4 && kill -CONT "$STOPPED_PID") &
    fi
    start_timed
    "$python" "$here/atspi-tree.py" || fail "Über AT-SPI war das Fenster nicht vollständig zu lesen."
    expect_working_window
    expect_no_message
    ;;
*)
    fail "Unbekannter Fall: $case"
    ;;
esac
echo "Fall $case: wie erwartet."
