#!/usr/bin/env bash
# A desktop that starts the program from its desktop entry (StartupNotify=true) hands it a startup
# id in DESKTOP_STARTUP_ID and shows that the program is starting until the program says it is up.
# Once the window shows, the program sends that launch's "remove:" message to the root window, as
# the startup notification protocol has it: the launcher stops waiting, and the window manager
# knows which launch, and which moment of the user's, the new window answers. Started without an
# id, the program sends no such message.
#   startup-notification.sh PROGRAM WATCHER
# WATCHER is the small X client that prints the root window's startup messages (StartupWatch.cpp).
set -euo pipefail
source "$(dirname "$0")/lib.sh"
(($# == 2)) || { echo "Aufruf: $0 PROGRAMM BEOBACHTER" >&2; exit 2; }
program=$1
watcher=$2

primzahl_setup
# The form a launcher gives: a unique part and the time of the user's click.
id="primzahl-test-$$-1_TIME4242"

"$watcher" "$PRIMZAHL_WAIT" >"$WORK/messages" 2>"$WORK/watcher.err" &
watcher_pid=$!
deadline=$((SECONDS + PRIMZAHL_WAIT))
until grep -qx bereit "$WORK/messages"; do
    process_running "$watcher_pid" || { cat "$WORK/watcher.err" >&2; fail "Der Beobachter startete nicht."; }
    ((SECONDS < deadline)) || fail "Der Beobachter meldete sich nicht."
    sleep 0.05
done

DESKTOP_STARTUP_ID=$id start_program "$program"

wait "$watcher_pid" || { cat "$WORK/watcher.err" >&2; fail "Das Programm beendete seinen Start nicht mit „remove:“."; }
removal=$(grep '^remove:' "$WORK/messages")
# The value may stand in double quotes or bare: the id has no space, quote or backslash.
[[ $removal == "remove: ID=$id" || $removal == "remove: ID=\"$id\"" ]] ||
    fail "Die Nachricht ist „$removal“ statt „remove: ID=$id“."
echo "Auf dem Wurzelfenster: $removal"

focus_window
press alt+c
expect_exit_zero "Alt+C"

# Started without a launcher, the program sends no message.
"$watcher" 2 >"$WORK/messages-plain" 2>/dev/null &
watcher_pid=$!
until grep -qx bereit "$WORK/messages-plain"; do sleep 0.05; done
start_program "$program"
if wait "$watcher_pid"; then
    fail "Ohne Startkennung sandte das Programm: $(grep -v '^bereit$' "$WORK/messages-plain")"
fi
echo "Ohne Startkennung: keine Nachricht."
