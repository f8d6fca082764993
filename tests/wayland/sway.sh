# A private headless sway session for the program's tests and benchmarks under Wayland. Sourced
# after tests/binary/lib.sh, by a script that has made its work folder $WORK.
#   start_sway SCALE XWAYLAND   XWAYLAND is "force" (an X server for X clients) or "disable"
#   stop_sway                   ends the compositor; safe to call when it never started
# start_sway sets:
#   as_user   the command prefix that runs as the session's user: sway refuses to run as root, so
#             root runs the compositor, its clients and their tools as nobody (XWayland wants a
#             user with a passwd entry); for anyone else it is empty
#   session   env -i with only what a Wayland session gives its programs
#   client    as_user + session + WAYLAND_DISPLAY and SWAYSOCK: how to run a Wayland client or tool
#   x_display the X display XWayland serves, with XWAYLAND=force
# Where sway cannot start at all, the calling script is skipped (exit code 77), except in
# continuous integration, where that means a broken machine.

sway_pid=

# skip REASON: the compositor cannot run here.
skip() {
    if [[ -n ${CI:-} ]]; then
        fail "$1"
    fi
    echo "Übersprungen: $1"
    exit 77
}

start_sway() {
    local scale=$1 xwayland=$2 runtime=$WORK/runtime deadline wayland_display sway_socket
    # setpriv changes the user and then runs the command in its own place, so that process ids and
    # exit codes are the command's own.
    as_user=()
    chmod 755 "$WORK"
    if (($(id -u) == 0)); then
        getent passwd nobody >/dev/null || skip "Es gibt keinen Benutzer nobody, unter dem sway laufen könnte."
        as_user=(setpriv --reuid=nobody --regid="$(id -g nobody)" --init-groups)
        chown nobody "$WORK"
    fi
    mkdir -m 700 "$runtime"
    ((${#as_user[@]} == 0)) || chown nobody "$runtime"
    # The desktop font of the window's design, whatever fontconfig prefers here (see lib.sh).
    design_fonts_conf "$WORK/fonts.conf"
    session=(env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME="$WORK" LC_ALL=C.UTF-8
        XDG_RUNTIME_DIR="$runtime" DBUS_SESSION_BUS_ADDRESS=disabled: FONTCONFIG_FILE="$WORK/fonts.conf")

    # One headless output; windows float at the size they ask for, as on a stacking desktop. The
    # started command tells which sockets the clients are to use, once sway is ready for them.
    cat >"$WORK/sway.conf" <<CONF
output HEADLESS-1 resolution 1024x768 position 0 0 scale $scale
xwayland $xwayland
for_window [title=".*"] floating enable
exec printf '%s %s\n' "\$WAYLAND_DISPLAY" "\${DISPLAY:-}" >$WORK/ready.tmp && mv $WORK/ready.tmp $WORK/ready
CONF
    # The software renderer on every machine, GPU or not: it enlarges a scale-1 picture by
    # repeating its pixels, where a GPU's renderer would smooth them.
    (cd "$WORK" && exec "${as_user[@]}" "${session[@]}" WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 \
        WLR_RENDERER=pixman sway -c "$WORK/sway.conf" >"$WORK/sway.log" 2>&1) &
    sway_pid=$!
    deadline=$((SECONDS + PRIMZAHL_WAIT))
    while [[ ! -f $WORK/ready ]]; do
        if ! process_running "$sway_pid" || ((SECONDS >= deadline)); then
            tail -n 20 "$WORK/sway.log" >&2
            skip "sway startete nicht (Protokoll oben)."
        fi
        sleep 0.05
    done
    read -r wayland_display x_display <"$WORK/ready"
    if [[ $xwayland == force && -z $x_display ]]; then
        fail "sway nannte keine X-Anzeige für XWayland."
    fi
    sway_socket=$(compgen -G "$runtime/sway-ipc.*.sock" | head -n 1) || fail "sway hat keinen IPC-Socket."
    client=("${as_user[@]}" "${session[@]}" WAYLAND_DISPLAY="$wayland_display" SWAYSOCK="$sway_socket")
}

stop_sway() {
    if [[ -n $sway_pid ]]; then
        kill "$sway_pid" 2>/dev/null || true
        wait "$sway_pid" 2>/dev/null || true
        sway_pid=
    fi
}
