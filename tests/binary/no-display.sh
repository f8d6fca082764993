#!/usr/bin/env bash
# Without any display to show its window on, the program says so in one German line on standard
# error and ends with exit code 1: no abort, no core dump, no toolkit chatter.
#   no-display.sh PROGRAM
# Runs the program once per way of having no display; needs no X server.
set -euo pipefail
(($# == 1)) || { echo "Aufruf: $0 PROGRAMM" >&2; exit 2; }
program=$1

work=$(mktemp -d "${TMPDIR:-/tmp}/primzahl-no-display.XXXXXX")
trap 'rm -rf "$work"' EXIT
mkdir -m 700 "$work/runtime"

# One way per entry: the environment settings that env gets before the program.
ways=(
    '-u DISPLAY -u WAYLAND_DISPLAY'
    '-u WAYLAND_DISPLAY DISPLAY=:98765'
    '-u DISPLAY WAYLAND_DISPLAY=wayland-98765'
    '-u DISPLAY WAYLAND_DISPLAY=wayland-98765 XDG_SESSION_TYPE=wayland'
    "-u DISPLAY -u WAYLAND_DISPLAY XDG_RUNTIME_DIR=$work/runtime"
)

failures=0
for way in "${ways[@]}"; do
    read -r -a settings <<<"$way"
    # Run inside the work folder, so that a core file, should one be written, is found there.
    set +e
    (cd "$work" && exec env -u QT_QPA_PLATFORM "${settings[@]}" "$program" >"$work/stdout" 2>"$work/stderr")
    status=$?
    set -e
    lines=$(wc -l <"$work/stderr")
    problems=()
    ((status == 1)) || problems+=("Exit-Code $status statt 1")
    ((lines == 1)) || problems+=("$lines Zeilen auf der Standardfehlerausgabe statt einer")
    grep -Eq 'Anzeige|grafische' "$work/stderr" || problems+=("keine Meldung mit \"Anzeige\" oder \"grafische\"")
    ! grep -Eqi 'abort|core|qt\.qpa|could not' "$work/stderr" || problems+=("Meldung des Toolkits oder Abbruch")
    [[ ! -s $work/stdout ]] || problems+=("Ausgabe auf der Standardausgabe")
    ! compgen -G "$work/core*" >/dev/null || problems+=("Speicherabzug geschrieben")
    if ((${#problems[@]} > 0)); then
        failures=$((failures + 1))
        echo "FEHLER mit env $way:" >&2
        printf '  %s\n' "${problems[@]}" >&2
        echo "  Standardfehlerausgabe:" >&2
        sed 's/^/    /' "$work/stderr" >&2
    else
        echo "env $way: Exit-Code 1, eine Zeile: $(cat "$work/stderr")"
    fi
    rm -f "$work"/core* "$work/stdout" "$work/stderr"
done

((failures == 0)) || { echo "FEHLER: $failures von ${#ways[@]} Fällen ohne Anzeige." >&2; exit 1; }
