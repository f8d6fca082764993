#!/usr/bin/env bash
# Runs a command with an accessibility bus on the session bus (inside dbus-run-session and an X
# server) and accessibility switched on, as on a desktop where a screen reader has run: every Qt
# program then connects its AT-SPI bridge to the bus at its first widget text, and primzahl first
# asks the bus whether it answers.
#   with-accessibility-bus.sh COMMAND [ARGUMENTS...]
set -euo pipefail
launcher=/usr/libexec/at-spi-bus-launcher
[[ -x $launcher ]] || { echo "Es fehlt $launcher (at-spi2-core)." >&2; exit 1; }
"$launcher" --launch-immediately >/dev/null 2>&1 &
trap 'kill "$!" 2>/dev/null; wait 2>/dev/null' EXIT
for _ in $(seq 1 200); do
    dbus-send --session --print-reply=literal --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus 2>/dev/null | grep -q true && break
    sleep 0.05
done
dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.freedesktop.DBus.Properties.Set \
    string:org.a11y.Status string:IsEnabled variant:boolean:true >/dev/null
"$@"
