#!/usr/bin/env bash
# Where the program cannot show its window, it says why in one German line on standard error and
# ends with exit code 1: no abort, no core dump, no toolkit chatter. Either there is no display, or
# the toolkit's platform plugin for the display is missing or broken, and then the line names the
# Debian package that brings it.
#   cannot-start.sh PROGRAM QT_PLUGIN_DIR
# Runs the program once per row below; needs no display. QT_PLUGIN_DIR is the toolkit's plugin
# folder, which must hold the Wayland plugin (qt6-wayland): the rows without it take it away.
set -euo pipefail
(($# == 2)) || { echo "Aufruf: $0 PROGRAMM QT_PLUGIN_ORDNER" >&2; exit 2; }
program=$1
plugins=$2
[[ -f $plugins/platforms/libqxcb.so ]] || { echo "FEHLER: Kein Qt-Plugin-Ordner: $plugins" >&2; exit 2; }
compgen -G "$plugins/platforms/libqwayland*.so" >/dev/null ||
    { echo "FEHLER: Dem Qt fehlt das Wayland-Plugin (Debian-Paket qt6-wayland)." >&2; exit 2; }

work=$(mktemp -d "${TMPDIR:-/tmp}/primzahl-cannot-start.XXXXXX")
listener=
cleanup() {
    [[ -z $listener ]] || kill "$listener" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
mkdir -m 700 "$work/runtime"
export XDG_RUNTIME_DIR=$work/runtime
# The tools here read UTF-8; the program is German in any locale.
export LC_ALL=C.UTF-8

# The toolkit as a Debian 12 system has it without qt6-wayland: a copy of the program beside a
# qt.conf that gives it a plugin folder with everything but the Wayland platform plugins.
mkdir -p "$work/without-wayland/plugins/platforms"
for entry in "$plugins"/*; do
    [[ $(basename "$entry") == platforms ]] || ln -s "$entry" "$work/without-wayland/plugins/"
done
for plugin in "$plugins"/platforms/*; do
    [[ $(basename "$plugin") == libqwayland* ]] || ln -s "$plugin" "$work/without-wayland/plugins/platforms/"
done
printf '[Paths]\nPlugins = %s\n' "$work/without-wayland/plugins" >"$work/without-wayland/qt.conf"
cp "$program" "$work/without-wayland/"
without_wayland=$work/without-wayland/$(basename "$program")

# A Wayland display that is there: a socket that accepts connections, as a compositor's does. The
# program without the Wayland plugin never speaks to it; it only finds it there.
python3 -c '
import socket, sys, time
s = socket.socket(socket.AF_UNIX)
s.bind(sys.argv[1])
s.listen()
time.sleep(120)' "$XDG_RUNTIME_DIR/wayland-live" &
listener=$!
for _ in $(seq 100); do
    [[ -S $XDG_RUNTIME_DIR/wayland-live ]] && break
    sleep 0.05
done
[[ -S $XDG_RUNTIME_DIR/wayland-live ]] || { echo "FEHLER: Kein Wayland-Socket zum Test." >&2; exit 1; }

# A library that only the X11 plugin needs, broken: the plugin is found but cannot be loaded.
mkdir "$work/broken-library"
: >"$work/broken-library/libxcb-icccm.so.4"

no_display='^primzahl: Keine grafische Oberfläche erreichbar; das Programm braucht eine Anzeige \(X11 oder Wayland\)\.$'
wayland_missing='^primzahl: Das Qt-Plattformmodul „wayland“ fehlt: bitte das Debian-Paket qt6-wayland installieren\.$'
# The cursor library, broken the same way. Qt's X11 plugin needs it from Qt 6.5 on (Debian 13 and
# later), and then the program must name its package; an older plugin does not load it, and there the
# X server that is gone is all there is to say.
mkdir "$work/broken-cursor"
: >"$work/broken-cursor/libxcb-cursor.so.0"
# (Read whole first: grep -q would stop ldd with SIGPIPE, which pipefail counts as failure.)
plugin_needs=$(ldd "$plugins/platforms/libqxcb.so")
if [[ $plugin_needs == *libxcb-cursor.so.0* ]]; then
    cursor_broken='^primzahl: Das Qt-Plattformmodul „xcb“ lässt sich nicht laden, ihm fehlt die Bibliothek libxcb-cursor: bitte das Debian-Paket libxcb-cursor0 installieren\.$'
else
    cursor_broken=$no_display
fi

# One row per way the start can fail: a name, the program (plain, or without the Wayland plugin),
# the line expected on standard error (an extended regular expression), and the environment
# settings that env gets before the program.
rows=(
    "no display at all|plain|$no_display|-u DISPLAY -u WAYLAND_DISPLAY"
    "X server gone|plain|$no_display|-u WAYLAND_DISPLAY DISPLAY=:98765"
    "Wayland compositor gone|plain|$no_display|-u DISPLAY WAYLAND_DISPLAY=wayland-98765"
    "Wayland session, compositor gone|plain|$no_display|-u DISPLAY WAYLAND_DISPLAY=wayland-98765 XDG_SESSION_TYPE=wayland"
    "Wayland asked for, compositor gone|plain|$no_display|-u DISPLAY QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=wayland-98765"
    "no runtime folder either|plain|$no_display|-u DISPLAY -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR"
    "no Wayland plugin, no display|without-wayland|$no_display|-u DISPLAY WAYLAND_DISPLAY=wayland-98765"
    "no Wayland plugin, Wayland asked for|without-wayland|$wayland_missing|-u DISPLAY QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=wayland-98765"
    "no Wayland plugin, Wayland display there|without-wayland|$wayland_missing|-u DISPLAY WAYLAND_DISPLAY=wayland-live XDG_SESSION_TYPE=wayland"
    "no Wayland plugin, Wayland display there, X server gone|without-wayland|$wayland_missing|DISPLAY=:98765 WAYLAND_DISPLAY=wayland-live"
    "unknown platform asked for|plain|^primzahl: Ein Qt-Plattformmodul „doesnotexist“ gibt es nicht; vorhanden sind: .*xcb|QT_QPA_PLATFORM=doesnotexist"
    "X11 plugin's library broken|plain|^primzahl: Das Qt-Plattformmodul „xcb“ lässt sich nicht laden, .* Debian-Paket libqt6gui6 |-u WAYLAND_DISPLAY DISPLAY=:98765 LD_LIBRARY_PATH=$work/broken-library"
    "X11 plugin's cursor library broken|plain|$cursor_broken|-u WAYLAND_DISPLAY DISPLAY=:98765 LD_LIBRARY_PATH=$work/broken-cursor"
)

failures=0
for row in "${rows[@]}"; do
    IFS='|' read -r name which expected settings <<<"$row"
    read -r -a settings <<<"$settings"
    binary=$program
    [[ $which == plain ]] || binary=$without_wayland
    # Run inside the work folder, so that a core file, should one be written, is found there.
    set +e
    (cd "$work" && exec env -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE "${settings[@]}" "$binary" >"$work/stdout" 2>"$work/stderr")
    status=$?
    set -e
    lines=$(wc -l <"$work/stderr")
    problems=()
    ((status == 1)) || problems+=("Exit-Code $status statt 1")
    ((lines == 1)) || problems+=("$lines Zeilen auf der Standardfehlerausgabe statt einer")
    grep -Eq "$expected" "$work/stderr" || problems+=("erwartet war: $expected")
    ! grep -Eqi 'abort|core|qt\.qpa|could not|failed' "$work/stderr" || problems+=("Meldung des Toolkits oder Abbruch")
    [[ ! -s $work/stdout ]] || problems+=("Ausgabe auf der Standardausgabe")
    ! compgen -G "$work/core*" >/dev/null || problems+=("Speicherabzug geschrieben")
    if ((${#problems[@]} > 0)); then
        failures=$((failures + 1))
        echo "FEHLER bei \"$name\" (env ${settings[*]}):" >&2
        printf '  %s\n' "${problems[@]}" >&2
        echo "  Standardfehlerausgabe:" >&2
        sed 's/^/    /' "$work/stderr" >&2
    else
        echo "$name: Exit-Code 1, eine Zeile: $(cat "$work/stderr")"
    fi
    rm -f "$work"/core* "$work/stdout" "$work/stderr"
done

((failures == 0)) || { echo "FEHLER: $failures von ${#rows[@]} Fällen." >&2; exit 1; }
