#!/usr/bin/env bash
# A blind user's walk through the window with the real screen reader: Orca runs headless, speaks
# through speech-dispatcher and espeak-ng into libao's null output, and logs every utterance as a
# "SPEECH OUTPUT" line. The walk goes by keyboard only: Tab through every control, the arrow and End
# on the scroll bar, Tab to "Prüfen", Enter (the focus goes to the scroll bar), Enter, Alt+W, Tab. Each row below is a step and exactly what
# Orca must say after it, in order, its echo of the keys included (by default it echoes Tab, Enter
# and modifiers, not the arrows or End). Orca names a group box when the focus enters it from
# outside. Its role names are English under C.UTF-8.
#   orca-walk.sh PROGRAM      (inside scripts/with-xvfb.sh and dbus-run-session)
# Exits 77, counted as skipped, only when Orca itself cannot start here; it says why.
set -euo pipefail
here=$(dirname "$0")
source "$here/../binary/lib.sh"
source "$here/session.sh"
(($# == 1)) || { echo "Aufruf: $0 PROGRAMM" >&2; exit 2; }

# step | keys | utterances, separated by ";"
rows=(
    'Fenster bekommt den Fokus||Prüfen einer Zahl auf Prim frame.;Eingabe panel.;Zu prüfende Zahl scroll bar 3.'
    'Tab zu Prüfen|Tab|tab ;Prüfen push button.'
    'Tab zu Wiederholen|Tab|tab ;Wiederholen push button.'
    'Tab zu Schließen|Tab|tab ;Schließen push button.'
    'Tab zurück zur Bildlaufleiste|Tab|tab ;Zu prüfende Zahl scroll bar 3.'
    'Pfeil rechts|Right|4'
    'Ende|End|32767'
    'Tab zu Prüfen|Tab|tab ;Prüfen push button.'
    'Enter prüft; der Fokus geht zur Bildlaufleiste|Return|return ;Zu prüfende Zahl scroll bar 32767.;notification NEIN 32767 ist keine Primzahl.;Anzahl durchgeführter Divisionen: 32765.'
    'Enter noch einmal behält das Urteil|Return|return '
    'Alt+W setzt zurück|alt+w|left alt ;w ;3;Anzahl durchgeführter Divisionen: ?'
    'Tab zu Prüfen|Tab|tab ;Prüfen push button.'
)

# How long a step may stay quiet after its last expected utterance before the next one starts; an
# utterance that comes late would be counted to the wrong step and fail it. Orca speaks within a
# fraction of a second; a step still short of its utterances after STEP_WAIT s has failed.
SETTLE=0.7
STEP_WAIT=8

session_setup

# Speech without a sound card: libao's null driver takes the samples and drops them. With the
# default output (PulseAudio) Orca stalls on its first utterance here.
mkdir -p "$XDG_CONFIG_HOME/speech-dispatcher"
cat >"$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf" <<'CONF'
AudioOutputMethod "libao"
AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"
DefaultModule espeak-ng
CONF
echo default_driver=null >"$HOME/.libao"

start_accessibility_bus
speech-dispatcher --run-single --timeout 0 >"$WORK/speechd.log" 2>&1 &
SESSION_PIDS+=($!)
deadline=$((SECONDS + PRIMZAHL_WAIT))
until [[ -S $XDG_RUNTIME_DIR/speech-dispatcher/speechd.sock ]]; do
    if ! process_running "${SESSION_PIDS[-1]}" || ((SECONDS >= deadline)); then
        cat "$WORK/speechd.log" >&2
        fail "speech-dispatcher startete nicht."
    fi
    sleep 0.05
done

# Orca refuses to start while any other Orca of the same user runs anywhere on the machine, such as
# this test in another build's run at the same time. Its check (pgrep -u UID -x orca) is narrowed
# to Orca's own session here: each test has a session, buses, home and X server of its own.
mkdir -p "$WORK/bin"
printf '#!/bin/sh\nexec %q --session 0 "$@"\n' "$(command -v pgrep)" >"$WORK/bin/pgrep"
chmod +x "$WORK/bin/pgrep"

# Orca writes its debug log block-buffered into a file and never flushes it; on a terminal it
# writes line by line. script gives it a pseudo-terminal and copies what it writes into the log.
LOG="$WORK/orca.log"
PATH="$WORK/bin:$PATH" setsid script -q -f -e -c "orca --debug-file=/dev/tty" "$LOG" </dev/null >/dev/null 2>&1 &
orca=$!
SESSION_PIDS+=("$orca")
deadline=$((SECONDS + 60))
until grep -aq "ORCA: Startup complete" "$LOG" 2>/dev/null; do
    if ! process_running "$orca"; then
        echo "Übersprungen: Orca kann hier nicht starten. Seine letzten Zeilen:"
        tail -n 20 "$LOG" 2>/dev/null || true
        exit 77
    fi
    ((SECONDS < deadline)) || { tail -n 40 "$LOG" >&2; fail "Orca meldete nach 60 s keinen fertigen Start."; }
    sleep 0.1
done

# What Orca has said so far, one utterance a line.
utterances() {
    grep -a "SPEECH OUTPUT: '" "$LOG" | sed -E "s/.*SPEECH OUTPUT: '(.*)' ?\{.*/\1/"
}

# Orca speaks the toolkit's accessibility on in programs started after it.
start_program "$1"
wait_for_painted_window "$WORK/start.png"

failures=0
for row in "${rows[@]}"; do
    IFS='|' read -r step keys spoken <<<"$row"
    IFS=';' read -r -a expected <<<"$spoken"
    before=$(utterances | wc -l)
    if [[ -z $keys ]]; then
        focus_window
    else
        # shellcheck disable=SC2086  # the keys are separate words
        press $keys
    fi
    deadline=$((SECONDS + STEP_WAIT))
    while :; do
        mapfile -t heard < <(utterances | tail -n +$((before + 1)))
        ((${#heard[@]} >= ${#expected[@]} || SECONDS >= deadline)) && break
        sleep 0.1
    done
    sleep "$SETTLE"
    mapfile -t heard < <(utterances | tail -n +$((before + 1)))
    if [[ ${heard[*]@Q} == "${expected[*]@Q}" ]]; then
        printf 'ok      %s: %s\n' "$step" "$(printf '»%s« ' "${heard[@]}")"
    else
        printf 'FEHLER  %s:\n        gehört:   %s\n        erwartet: %s\n' "$step" \
            "$(printf '»%s« ' "${heard[@]}")" "$(printf '»%s« ' "${expected[@]}")"
        failures=$((failures + 1))
    fi
done

echo "Orcas Protokoll, was es sprach:"
grep -a "SPEECH OUTPUT: '" "$LOG" | sed 's/^/    /'
if ((failures > 0)); then
    cp "$LOG" "$PWD/orca-walk-failure.log" 2>/dev/null || true
    fail "$failures von ${#rows[@]} Schritten sprach Orca anders als erwartet (Orcas Protokoll: orca-walk-failure.log)."
fi
