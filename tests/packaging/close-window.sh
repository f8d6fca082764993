#!/usr/bin/env bash
# Starts a program on the current X display, waits for its window and closes it the way a user
# would, with the keyboard accelerator of its "Schließen" button; passes when the program then
# ends by itself with exit code 0.
#   close-window.sh PROGRAM WINDOW_TITLE
# There is no window manager on a test display, so Alt+F4 would reach nobody; Alt+C is the
# program's own accelerator and works everywhere.
set -euo pipefail

if (($# != 2)); then
    echo "Aufruf: $0 PROGRAMM FENSTERTITEL" >&2
    exit 2
fi
program=$1
title=$2
wait_seconds=20

# Whatever environment the test was started from: xdotool matches the title, which holds "ü", only
# in a UTF-8 locale; the program gets a runtime folder of its own and no session bus.
export LC_ALL=C.UTF-8
runtime=$(mktemp -d "${TMPDIR:-/tmp}/primzahl-close-window.XXXXXX")
export XDG_RUNTIME_DIR=$runtime
export DBUS_SESSION_BUS_ADDRESS=${DBUS_SESSION_BUS_ADDRESS:-disabled:}

"$program" &
pid=$!
# Whatever happens below, the program does not outlive the test.
trap 'kill "$pid" 2>/dev/null || true; rm -rf "$runtime"' EXIT

# xdotool matches names as regular expressions: anchor the title so that only this window counts.
# It looks at every window of the display and ends with an X error when one goes away while it
# looks, as a short-lived window of the toolkit may while the program starts: it is asked again.
deadline=$((SECONDS + wait_seconds))
until window=$(xdotool search --onlyvisible --name "^${title}\$" 2>/dev/null | head -n 1) && [[ -n $window ]]; do
    if ((SECONDS >= deadline)); then
        echo "FEHLER: Kein Fenster \"$title\" nach ${wait_seconds} s." >&2
        exit 1
    fi
    sleep 0.05
done
echo "Fenster \"$title\" gefunden: $window"

xdotool windowfocus --sync "$window"
xdotool key --clearmodifiers alt+c

# wait would block forever on a program that ignores the key, so a watchdog ends it after a while;
# the watchdog's kill shows up below as an exit code other than 0.
( sleep "$wait_seconds"; kill "$pid" 2>/dev/null ) &
watchdog=$!
set +e
wait "$pid"
status=$?
set -e
kill "$watchdog" 2>/dev/null || true
wait "$watchdog" 2>/dev/null || true
trap - EXIT
rm -rf "$runtime"

if ((status != 0)); then
    echo "FEHLER: \"$program\" endete nach Alt+C mit Exit-Code $status (oder wurde nach ${wait_seconds} s beendet)." >&2
    exit 1
fi
echo "\"$program\" endete nach Alt+C mit Exit-Code 0."
