#!/usr/bin/env bash
# Runs a command inside a private Xvfb server and passes its exit code on.
#   scripts/with-xvfb.sh COMMAND [ARGS...]
# The server runs with -noreset: without it, it resets whenever its last client leaves and the
# next client waits for the reset. -displayfd picks a free display number and tells us when the
# server is ready to take clients.
set -euo pipefail

if (($# == 0)); then
    echo "Aufruf: $0 BEFEHL [ARGUMENTE...]" >&2
    exit 2
fi

ready=$(mktemp)
trap 'rm -f "$ready"' EXIT
Xvfb -displayfd 3 -noreset -nolisten tcp -screen 0 1280x1024x24 3>"$ready" 2>/dev/null &
server=$!
trap 'kill "$server" 2>/dev/null; wait "$server" 2>/dev/null; rm -f "$ready"' EXIT

for _ in $(seq 1 200); do
    [[ -s $ready ]] && break
    if ! kill -0 "$server" 2>/dev/null; then
        echo "Xvfb ließ sich nicht starten." >&2
        exit 1
    fi
    sleep 0.05
done
if [[ ! -s $ready ]]; then
    echo "Xvfb meldete sich nicht rechtzeitig." >&2
    exit 1
fi

export DISPLAY=":$(head -n 1 "$ready")"
unset WAYLAND_DISPLAY QT_QPA_PLATFORM
set +e
"$@"
status=$?
set -e
exit "$status"
