#!/usr/bin/env bash
# A Wayland desktop that starts the program from its desktop entry (StartupNotify=true) hands it an
# activation token in XDG_ACTIVATION_TOKEN; the compositor gives the new window the focus only when
# the window presents that token (xdg-activation), and otherwise only says that the program is
# ready. Under a headless sway, with libwayland's log of the requests a client sends: the program
# started with a token asks the compositor to activate its window's surface with exactly that token,
# once; started without one it asks nothing of the kind.
#   activation-token.sh PROGRAM
# Where the compositor cannot start at all (see sway.sh), the test counts as skipped.
set -euo pipefail
source "$(dirname "$0")/../binary/lib.sh"
source "$(dirname "$0")/sway.sh"
(($# == 1)) || { echo "Aufruf: $0 PROGRAMM" >&2; exit 2; }

export LC_ALL=C.UTF-8
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM XDG_SESSION_TYPE
WORK=$(mktemp -d "${TMPDIR:-/tmp}/primzahl-wayland.XXXXXX")
PROGRAM_PID=
cleanup() {
    [[ -z $PROGRAM_PID ]] || kill "$PROGRAM_PID" 2>/dev/null || true
    stop_sway
    rm -rf "$WORK"
}
trap cleanup EXIT
cp "$1" "$WORK/primzahl"
chmod 755 "$WORK/primzahl"
start_sway 1 disable

# run NAME [VARIABLE=VALUE...]: runs the program until its window is on the screen, with the
# client's requests logged into $WORK/NAME.log, then ends it.
run() {
    local name=$1 deadline
    shift
    (cd "$WORK" && exec "${client[@]}" WAYLAND_DEBUG=client "$@" "$WORK/primzahl" \
        >"$WORK/$name.out" 2>"$WORK/$name.log") &
    PROGRAM_PID=$!
    deadline=$((SECONDS + PRIMZAHL_WAIT))
    # The window is up once sway lists it.
    until "${client[@]}" swaymsg -t get_tree 2>/dev/null | grep -qF "\"name\": \"$PRIMZAHL_TITLE\""; do
        process_running "$PROGRAM_PID" || { tail -n 20 "$WORK/$name.log" >&2; fail "Das Programm endete vor seinem Fenster."; }
        ((SECONDS < deadline)) || fail "Kein Fenster nach $PRIMZAHL_WAIT s."
        sleep 0.1
    done
    sleep 0.5
    kill "$PROGRAM_PID" 2>/dev/null || true
    wait "$PROGRAM_PID" 2>/dev/null || true
    PROGRAM_PID=
}

token="primzahl-test-token-$$"
run with-token XDG_ACTIVATION_TOKEN="$token"
# libwayland logs a request as "[time]  -> interface@id.request(arguments)"; from 1.23 on with the
# queue's name before it and "#" for "@".
mapfile -t requests < <(grep -oE -- '-> xdg_activation_v1[@#][0-9]+\.activate\(.*\)' "$WORK/with-token.log" || true)
((${#requests[@]} == 1)) ||
    fail "${#requests[@]} Bitten um Aktivierung statt einer: ${requests[*]}"
[[ ${requests[0]} =~ \.activate\(\"$token\",\ wl_surface[@#][0-9]+\)$ ]] ||
    fail "Die Bitte um Aktivierung trägt nicht die Marke „$token“: ${requests[0]}"
echo "Mit Marke: ${requests[0]}"

run without-token
if grep -qE -- '-> xdg_activation_v1[@#][0-9]+\.activate\(' "$WORK/without-token.log"; then
    fail "Ohne Marke bat das Programm um Aktivierung: $(grep -E -- '\.activate\(' "$WORK/without-token.log")"
fi
echo "Ohne Marke: keine Bitte um Aktivierung."
