# What the screen-reader tests share: a desktop session of their own inside the private X server
# that scripts/with-xvfb.sh started and the private session bus of dbus-run-session, with the
# accessibility bus that assistive technology talks over. Sourced after tests/binary/lib.sh;
# everything lives in $WORK and ends with the script.

# Starts the accessibility bus and waits until it answers on the session bus.
start_accessibility_bus() {
    [[ -n ${DBUS_SESSION_BUS_ADDRESS:-} && $DBUS_SESSION_BUS_ADDRESS != disabled:* ]] ||
        fail "Kein privater Sitzungsbus: das Skript läuft unter dbus-run-session."
    # Services the bus starts on demand (dconf, the accessibility registry) get this session's home
    # and runtime folder, not the environment the bus itself was started with.
    local name entries=()
    for name in HOME XDG_RUNTIME_DIR XDG_CONFIG_HOME XDG_DATA_HOME XDG_CACHE_HOME LC_ALL LANG DISPLAY; do
        entries+=("$name" "${!name}")
    done
    dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.UpdateActivationEnvironment \
        "dict:string:string:$(IFS=,; echo "${entries[*]}")" >/dev/null ||
        fail "Der Sitzungsbus nahm die Umgebung der Sitzung nicht an."
    "${PRIMZAHL_AT_SPI_BUS_LAUNCHER:-/usr/libexec/at-spi-bus-launcher}" --launch-immediately >"$WORK/at-spi.log" 2>&1 &
    SESSION_PIDS+=($!)
    local deadline=$((SECONDS + PRIMZAHL_WAIT))
    until dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
        >/dev/null 2>&1; do
        ((SECONDS < deadline)) || fail "Der Bus der Barrierefreiheit meldete sich nicht nach $PRIMZAHL_WAIT s."
        sleep 0.05
    done
}

# A home of its own, so that no settings of the user running the tests take part, and C.UTF-8 for
# the tools (the title has umlauts; the screen reader then speaks English role names).
session_setup() {
    primzahl_setup
    SESSION_PIDS=()
    export HOME="$WORK/home"
    export XDG_CONFIG_HOME="$HOME/.config" XDG_DATA_HOME="$HOME/.local/share" XDG_CACHE_HOME="$HOME/.cache"
    mkdir -p "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME"
    export LC_ALL=C.UTF-8 LANG=C.UTF-8
    unset LANGUAGE
    trap session_cleanup EXIT
}

session_cleanup() {
    [[ $BASHPID == "$PRIMZAHL_MAIN_PID" ]] || return 0
    local pid i
    # The last started first: a screen reader that outlives its speech server starts a new one of its
    # own, which would outlive the test.
    for ((i = ${#SESSION_PIDS[@]} - 1; i >= 0; i--)); do
        pid=${SESSION_PIDS[i]}
        # Each was started as the leader of a group of its own, or alone: end it with its children.
        kill -TERM -- "-$pid" 2>/dev/null || kill -TERM "$pid" 2>/dev/null || true
        for _ in $(seq 1 50); do
            process_running "$pid" || break
            sleep 0.1
        done
        kill -KILL -- "-$pid" 2>/dev/null || kill -KILL "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    primzahl_cleanup
}
