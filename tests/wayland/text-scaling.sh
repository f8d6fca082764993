#!/usr/bin/env bash
# GNOME's text scaling reaches the program under Wayland too, where the toolkit reads it from
# nowhere: a headless sway at output scale 1, a session bus of the session's user with the real
# settings portal and its GTK back end (on Wayland), GLib's settings in a file with
# text-scaling-factor FACTOR; the program on Qt's Wayland plugin, once without the setting and once
# with it. Its window, as sway reports it, measures the first run's size times the factor.
#   text-scaling.sh PROGRAM FACTOR
# Where the compositor cannot start, or the portal hands over no GNOME setting, the test counts as
# skipped.
set -euo pipefail
source "$(dirname "$0")/../binary/lib.sh"
source "$(dirname "$0")/sway.sh"
(($# == 2)) || { echo "Aufruf: $0 PROGRAMM FAKTOR" >&2; exit 2; }
program=$1 factor=$2
export LC_ALL=C.UTF-8
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM XDG_SESSION_TYPE QT_SCALE_FACTOR

WORK=$(mktemp -d "${TMPDIR:-/tmp}/primzahl-wayland.XXXXXX")
PROGRAM_PID= bus_pid=
cleanup() {
    [[ -z $PROGRAM_PID ]] || kill "$PROGRAM_PID" 2>/dev/null || true
    [[ -z $bus_pid ]] || kill "$bus_pid" 2>/dev/null || true
    stop_sway
    rm -rf "$WORK"
}
trap cleanup EXIT
cp "$program" "$WORK/primzahl"
chmod 755 "$WORK/primzahl"
start_sway 1 disable

# GNOME's settings as the portal's back end reads them, in the session user's home.
mkdir -p "$WORK/.config/glib-2.0/settings"
printf '[org/gnome/desktop/interface]\n' >"$WORK/.config/glib-2.0/settings/keyfile"
((${#as_user[@]} == 0)) || chown -R nobody "$WORK/.config"
desktop=(XDG_CONFIG_HOME="$WORK/.config" GSETTINGS_BACKEND=keyfile XDG_CURRENT_DESKTOP=GNOME GDK_BACKEND=wayland)
"${client[@]}" "${desktop[@]}" dbus-daemon --session --nofork --print-address=3 3>"$WORK/bus" \
    >"$WORK/bus.log" 2>&1 &
bus_pid=$!
deadline=$((SECONDS + PRIMZAHL_WAIT))
until [[ -s $WORK/bus ]]; do
    ((SECONDS < deadline)) || fail "Der Sitzungsbus startete nicht: $(cat "$WORK/bus.log")"
    sleep 0.05
done
bus=$(head -n 1 "$WORK/bus")
on_bus=("${client[@]}" "${desktop[@]}" DBUS_SESSION_BUS_ADDRESS="$bus")
# portal_factor: the portal's answer for the factor.
portal_factor() {
    timeout "$PRIMZAHL_WAIT" "${on_bus[@]}" gdbus call --session --dest org.freedesktop.portal.Desktop \
        --object-path /org/freedesktop/portal/desktop --method org.freedesktop.portal.Settings.ReadOne \
        org.gnome.desktop.interface text-scaling-factor 2>&1
}
answer=$(portal_factor) || {
    echo "Übersprungen: Das Einstellungsportal nennt keinen text-scaling-factor: $answer"
    exit 77
}
size() {
    "${client[@]}" swaymsg -r -t get_tree | python3 -c '
import json, sys
found = []
def walk(node):
    if node.get("name") == sys.argv[1] and node.get("type") in ("con", "floating_con"):
        found.append(node)
    for child in node.get("nodes", []) + node.get("floating_nodes", []):
        walk(child)
walk(json.load(sys.stdin))
if len(found) != 1 or found[0].get("shell") != "xdg_shell":
    sys.exit(1)
print(found[0]["window_rect"]["width"], found[0]["window_rect"]["height"])' "$PRIMZAHL_TITLE"
}
# run: starts the program, prints its window's size once sway shows it, and ends it.
run() {
    local deadline=$((SECONDS + PRIMZAHL_WAIT)) seen
    (cd "$WORK" && exec "${on_bus[@]}" "$WORK/primzahl" >"$WORK/program.stdout" 2>"$WORK/program.stderr") &
    PROGRAM_PID=$!
    until seen=$(size); do
        if ! process_running "$PROGRAM_PID" || ((SECONDS >= deadline)); then
            cat "$WORK/program.stderr" >&2
            fail "Kein Fenster \"$PRIMZAHL_TITLE\" über Qts Wayland-Modul nach $PRIMZAHL_WAIT s."
        fi
        sleep 0.1
    done
    kill "$PROGRAM_PID"
    wait "$PROGRAM_PID" 2>/dev/null || true
    PROGRAM_PID=
    # The next window must not be taken for this one.
    while size >/dev/null; do sleep 0.05; done
    echo "$seen"
}

echo "Einstellungsportal unter Wayland ohne Einstellung: $(portal_factor)"
read -r plain_width plain_height <<<"$(run)"
printf '[org/gnome/desktop/interface]\ntext-scaling-factor=%s\n' "$factor" >"$WORK/.config/glib-2.0/settings/keyfile"
deadline=$((SECONDS + PRIMZAHL_WAIT))
until [[ $(portal_factor) == *"<$factor>"* ]]; do
    ((SECONDS < deadline)) || fail "Das Portal meldet nach $PRIMZAHL_WAIT s nicht text-scaling-factor $factor."
    sleep 0.1
done
echo "Einstellungsportal unter Wayland: text-scaling-factor $(portal_factor)"
read -r width height <<<"$(run)"
expected=$(awk -v w="$plain_width" -v h="$plain_height" -v f="$factor" 'BEGIN { printf "%d %d", w * f + 0.5, h * f + 0.5 }')
read -r want_width want_height <<<"$expected"
echo "Fenster unter Wayland: $plain_width × $plain_height ohne, $width × $height mit Faktor $factor (erwartet $want_width × $want_height)"
((width >= want_width - 1 && width <= want_width + 1 && height >= want_height - 1 && height <= want_height + 1)) ||
    fail "Das Fenster misst $width × $height statt $want_width × $want_height."
