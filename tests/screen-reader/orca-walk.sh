#!/usr/bin/env bash
# A blind user's walk through the window with the real screen reader: Orca runs headless, speaks
# through speech-dispatcher and espeak-ng into libao's null output, and logs every utterance as a
# "SPEECH OUTPUT" line. The walk goes by keyboard first: Tab through every control, the arrow and End
# on the scroll bar, Tab to "Prüfen", Enter (the focus goes to the scroll bar), Enter twice (each
# time Orca says why nothing happens), Alt+W, Tab, Orca's where-am-I on "Prüfen" (no key of its own).
# Then by mouse: clicks on "Prüfen", the first while it has the focus, with Alt+W between them; each
# click says the verdict, and none says the greyed button on the way. (What Orca says of a click
# that moves the focus to a control that keeps it depends on whether it takes the mouse's press
# before or after the focus move, and is left out.)
# Each row below is a step and what Orca must say after it, in order and nothing else, its echo of
# the keys included (by default it echoes Tab, Enter and modifiers, not the arrows or End). Orca
# names a group box when the focus enters it from outside. Its role names are English under C.UTF-8.
# The rows hold the substance (each control's name and role, the values, the verdict sentence and
# the count of divisions); each Orca version words them its own way, and say() below gives that
# wording for Orca 43 (Debian 12), 48 (Debian 13) and 51 (Debian testing), each with its release's
# Qt. An utterance is compared without the spaces around it and without a full stop at its end,
# which the versions add or leave at will.
#   orca-walk.sh PROGRAM      (inside scripts/with-xvfb.sh and dbus-run-session)
# Exits 77, counted as skipped, only when Orca itself cannot start here; it says why.
set -euo pipefail
here=$(dirname "$0")
source "$here/../binary/lib.sh"
source "$here/session.sh"
(($# == 1)) || { echo "Aufruf: $0 PROGRAMM" >&2; exit 2; }

# step | keys, or "click:X,Y" in the window | what Orca says, separated by ";", each
# "kind:name[:detail...]" (see say() below)
rows=(
    'Fenster bekommt den Fokus||window-activated:Prüfen einer Zahl auf Prim;group:Eingabe;scroll-bar:Zu prüfende Zahl:3:0'
    'Tab zu Prüfen|Tab|key:tab;button:Prüfen:'
    'Tab zu Wiederholen|Tab|key:tab;button:Wiederholen:Alt+W'
    'Tab zu Schließen|Tab|key:tab;button:Schließen:Alt+C'
    'Tab zurück zur Bildlaufleiste|Tab|key:tab;scroll-bar:Zu prüfende Zahl:3:0'
    'Pfeil rechts|Right|value:4'
    'Ende|End|value:32767'
    'Tab zu Prüfen|Tab|key:tab;button:Prüfen:'
    'Enter prüft; der Fokus geht zur Bildlaufleiste|Return|key:return;verdict:NEIN 32767 ist keine Primzahl;status:Anzahl durchgeführter Divisionen: 32765;focus-to:scroll-bar:Zu prüfende Zahl:32767:100'
    'Enter noch einmal behält das Urteil und sagt warum|Return|key:return;verdict:Prüfen nicht verfügbar. Erst Wiederholen, Alt+W'
    'Enter ein drittes Mal sagt es wieder|Return|key:return;verdict:Prüfen nicht verfügbar. Erst Wiederholen, Alt+W'
    'Alt+W setzt zurück|alt+w|key:left alt;alt-key:w;value:3;status:Anzahl durchgeführter Divisionen: ?'
    'Tab zu Prüfen|Tab|key:tab;button:Prüfen:'
    'Wo bin ich: Prüfen, ohne eine Taste|KP_Enter|where-am-i:Prüfen'
    'Klick auf Prüfen, das den Fokus hat|click:72,164|verdict:JA 3 ist eine Primzahl;status:Anzahl durchgeführter Divisionen: 1;focus-to:scroll-bar:Zu prüfende Zahl:3:0'
    'Alt+W setzt zurück|alt+w|key:left alt;alt-key:w;status:Anzahl durchgeführter Divisionen: ?'
    'Klick auf Prüfen|click:72,164|verdict:JA 3 ist eine Primzahl;status:Anzahl durchgeführter Divisionen: 1'
    'Alt+W setzt zurück|alt+w|key:left alt;alt-key:w;status:Anzahl durchgeführter Divisionen: ?'
    'Klick auf Prüfen sagt dasselbe|click:72,164|verdict:JA 3 ist eine Primzahl;status:Anzahl durchgeführter Divisionen: 1'
)

# The Orca that runs here, by its major version ("43.1"; "Orca version 48.1, AT-SPI2 version: …").
orca_version=$(orca --version 2>/dev/null | grep -oE '[0-9]+\.[0-9]+' | head -n 1 | cut -d. -f1) || true
[[ $orca_version =~ ^[0-9]+$ ]] || fail "orca --version nannte keine Version."
# Each wording holds from its version on; a newer Orca than the last known is held to the last.
if ((orca_version >= 51)); then
    wording=51
elif ((orca_version >= 48)); then
    wording=48
else
    wording=43
fi
echo "Orca $orca_version, geprüft in der Wortwahl von Orca $wording."

# say KIND:NAME[:DETAIL...]: the utterances, one a line, in which the wording's Orca says it.
#   key:NAME                 the echo of a key
#   alt-key:NAME             the echo of a letter key pressed with Alt held
#   window-activated:TITLE   the window, when it becomes the active window
#   group:NAME               a group box, when the focus enters it from outside
#   scroll-bar:NAME:V:P      the focused scroll bar with its value V (P percent of its range)
#   button:NAME:SHORTCUT     the focused button; SHORTCUT is what its key is spoken as, empty for
#                            a button without a key of its own
#   where-am-i:NAME          Orca's where-am-I on the focused button NAME, which has no key
#   value:V                  a new value of the focused control
#   verdict:TEXT, status:TEXT  the announcement of the verdict (or of another answer), of the status
#                            line
#   focus-to:KIND:...        the focus moving on to a control of that kind, after the step's
#                            announcements, where Orca speaks them in the order they come (Orca 43);
#                            Orca 48 and 51 take a focus move first whatever came before it, and the
#                            program moves it first for them
say() {
    local kind name detail percent
    IFS=':' read -r kind name detail percent <<<"$1"
    # The status line's own text has a colon: all after the kind is the name there.
    [[ $kind == status || $kind == verdict ]] && name=${1#*:}
    if [[ $kind == focus-to ]]; then
        # Marked where it goes before the announcements (see rows above), and moved below.
        local mark=
        [[ $wording == 43 ]] || mark=focus:
        say "${1#focus-to:}" | sed "s/^/$mark/"
        return
    fi
    case $wording:$kind in
    # Orca 51 speaks an announcement before the new value of the focused control that came with
    # it: marked here, and moved below.
    51:value) echo "value:$name" ;;
    *:key | *:value) echo "$name" ;;
    # Orca 51 echoes the Alt key, not the letter pressed with it.
    51:alt-key) ;;
    *:alt-key) echo "$name" ;;
    43:window-activated | 48:window-activated) echo "$name frame" ;;
    51:window-activated) echo "$name" ;;
    43:group) echo "$name panel" ;;
    *:group) echo "$name" ;;
    43:scroll-bar) echo "$name scroll bar $detail" ;;
    48:scroll-bar) echo "$name scroll bar $detail $percent percent" ;;
    51:scroll-bar) echo "$name horizontal scroll bar $detail $percent percent" ;;
    43:button) echo "$name push button" ;;
    48:button) echo "$name button" ;;
    51:button) echo "$name button"; [[ -z $detail ]] || echo "$detail" ;;
    # Orca 43 and 51 echo the keypad's Enter of where-am-I, Orca 48 does not.
    43:where-am-i) printf '%s\n' return "$name push button" ;;
    48:where-am-i) echo "$name button" ;;
    51:where-am-i) printf '%s\n' enter "$name button" ;;
    # Orca 43 names the role with the verdict's text, and not for the status line after it.
    43:verdict) echo "notification $name" ;;
    43:status) echo "$name" ;;
    # Orca 48 and 51 hear the program's announcement (Qt 6.8 and later): one per step, its texts
    # joined; marked here, and joined below.
    *:verdict | *:status) echo "announced:$name" ;;
    *) fail "Unbekannte Art \"$kind\" in der Tabelle." ;;
    esac
}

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
# Orca's last line before it starts listening: "ORCA: Startup complete notification made" in Orca 43,
# "ORCA: Starting Atspi main event loop" in Orca 48 and 51.
deadline=$((SECONDS + 60))
until grep -aEq "ORCA: (Startup complete|Starting Atspi main event loop)" "$LOG" 2>/dev/null; do
    if ! process_running "$orca"; then
        echo "Übersprungen: Orca kann hier nicht starten. Seine letzten Zeilen:"
        tail -n 20 "$LOG" 2>/dev/null || true
        exit 77
    fi
    ((SECONDS < deadline)) || { tail -n 40 "$LOG" >&2; fail "Orca meldete nach 60 s keinen fertigen Start."; }
    sleep 0.1
done

# What Orca has said so far, one utterance a line, without the spaces around it and without a
# full stop at its end.
utterances() {
    grep -a "SPEECH OUTPUT: '" "$LOG" |
        sed -E -e "s/.*SPEECH OUTPUT: '(.*)' ?\{.*/\1/" -e 's/^ +//' -e 's/ +$//' -e 's/\.$//'
}

# Orca speaks the toolkit's accessibility on in programs started after it.
start_program "$1"
wait_for_painted_window "$WORK/start.png"

failures=0
for row in "${rows[@]}"; do
    IFS='|' read -r step keys spoken <<<"$row"
    IFS=';' read -r -a items <<<"$spoken"
    expected=()
    for item in "${items[@]}"; do
        # Not through a pipe: an unknown kind in the table must end the test.
        said=$(say "$item") || exit 1
        [[ -z $said ]] || mapfile -t -O "${#expected[@]}" expected <<<"$said"
    done
    # Announced texts in a row are one announcement, one sentence after the other.
    for ((i = ${#expected[@]} - 1; i > 0; i--)); do
        if [[ ${expected[i]} == announced:* && ${expected[i - 1]} == announced:* ]]; then
            expected[i - 1]="${expected[i - 1]}. ${expected[i]#announced:}"
            unset 'expected[i]'
        fi
    done
    expected=("${expected[@]}")
    # A focus move that Orca 48 and 51 take first goes before the announcements before it.
    for ((i = 1; i < ${#expected[@]}; i++)); do
        if [[ ${expected[i]} == focus:* && ${expected[i - 1]} == announced:* ]]; then
            said=${expected[i - 1]}
            expected[i - 1]=${expected[i]}
            expected[i]=$said
            i=0
        fi
    done
    expected=("${expected[@]#focus:}")
    # A value that Orca 51 says after the announcement that came with it goes behind it.
    for ((i = 1; i < ${#expected[@]}; i++)); do
        if [[ ${expected[i]} == announced:* && ${expected[i - 1]} == value:* ]]; then
            said=${expected[i - 1]}
            expected[i - 1]=${expected[i]}
            expected[i]=$said
        fi
    done
    expected=("${expected[@]#announced:}")
    expected=("${expected[@]#value:}")
    before=$(utterances | wc -l)
    if [[ -z $keys ]]; then
        focus_window
    elif [[ $keys == click:* ]]; then
        IFS=',' read -r x y <<<"${keys#click:}"
        # The window lies at 192,114 on the screen, with no window manager to move it.
        xdotool mousemove $((192 + x)) $((114 + y)) click 1 || fail "xdotool konnte nicht klicken."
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

# Orca 48 and 51 ask the scroll bar for its value's text, which Qt's bridge cannot answer; the
# program keeps its warning about that off the terminal, as any other word of the bridge's that no
# one asked for.
if grep -a "qt.accessibility.atspi" "$PROGRAM_STDERR" >"$WORK/bridge-warnings"; then
    sed 's/^/    /' "$WORK/bridge-warnings"
    echo "FEHLER  Das Programm schrieb Warnungen der AT-SPI-Brücke auf die Standardfehlerausgabe (oben)."
    failures=$((failures + 1))
fi

echo "Orcas Protokoll, was es sprach:"
grep -a "SPEECH OUTPUT: '" "$LOG" | sed 's/^/    /'
if ((failures > 0)); then
    cp "$LOG" "$PWD/orca-walk-failure.log" 2>/dev/null || true
    fail "$failures von ${#rows[@]} Schritten sprach Orca anders als erwartet (Orcas Protokoll: orca-walk-failure.log)."
fi
