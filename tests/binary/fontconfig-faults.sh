#!/usr/bin/env bash
# The program starts and works under the fontconfig faults a user's machine has: the window appears
# with its texts, a check shows its verdict, Alt+C ends the program with exit code 0, and nothing is
# reported on standard error by the sanitizers of the build that runs it.
#   fontconfig-faults.sh PROGRAM CASE
# CASE is one of:
#   rescan          a configuration that watches a font folder of its own and rescans every second,
#                   while that folder changes all the time: fontconfig replaces its set of fonts
#                   while the program starts (five starts)
#   missing-file    FONTCONFIG_FILE names a file that does not exist
#   empty-file      FONTCONFIG_FILE names an empty file
#   broken-file     FONTCONFIG_FILE names a file that is no XML
#   user-folder     the user's own fonts.conf adds a font folder of the user's
#   no-home         HOME is not set
#   unwritable-home HOME is no folder, so no cache can be written under it
#   cache-rebuilt   fc-cache rebuilds the caches of the configuration's folders while the program starts
set -euo pipefail
source "$(dirname "$0")/lib.sh"
(($# == 2)) || { echo "Aufruf: $0 PROGRAMM FALL" >&2; exit 2; }
program=$1
case_name=$2

primzahl_setup
font=$(fc-match -f '%{file}' 'DejaVu Sans')
[[ -f $font ]] || fail "Keine Schriftdatei für DejaVu Sans gefunden."
starts=1
mkdir -p "$WORK/cache"

# A configuration in its own file: the design's configuration with one more part and its caches in
# the work folder.
own_configuration() {
    cat >"$WORK/faults.conf" <<CONF
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <include ignore_missing="no">$WORK/fonts.conf</include>
  <cachedir>$WORK/cache</cachedir>
  $1
</fontconfig>
CONF
    export FONTCONFIG_FILE="$WORK/faults.conf"
}

# change_folder_forever FOLDER: adds and removes a file in FOLDER every 10 ms, in the background.
change_folder_forever() {
    (
        trap - EXIT
        while :; do
            cp "$font" "$1/changing.ttf"
            sleep 0.01
            rm -f "$1/changing.ttf"
            sleep 0.01
        done
    ) &
    BACKGROUND=$!
}
BACKGROUND=

case $case_name in
rescan)
    mkdir -p "$WORK/watched"
    cp "$font" "$WORK/watched/watched.ttf"
    own_configuration "<dir>$WORK/watched</dir><config><rescan><int>1</int></rescan></config>"
    change_folder_forever "$WORK/watched"
    starts=5
    ;;
missing-file) export FONTCONFIG_FILE="$WORK/gibt-es-nicht.conf" ;;
empty-file)
    : >"$WORK/empty.conf"
    export FONTCONFIG_FILE="$WORK/empty.conf"
    ;;
broken-file)
    printf '<?xml version="1.0"?>\n<fontconfig><dir>unfinished\n' >"$WORK/broken.conf"
    export FONTCONFIG_FILE="$WORK/broken.conf"
    ;;
user-folder)
    export HOME="$WORK/home" XDG_CONFIG_HOME="$WORK/home/.config"
    mkdir -p "$HOME/.config/fontconfig" "$HOME/Schriften"
    cp "$font" "$HOME/Schriften/eigene.ttf"
    cat >"$HOME/.config/fontconfig/fonts.conf" <<CONF
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig><dir>$HOME/Schriften</dir></fontconfig>
CONF
    own_configuration "<include ignore_missing=\"yes\">$HOME/.config/fontconfig/fonts.conf</include>"
    ;;
no-home) unset HOME XDG_CONFIG_HOME XDG_CACHE_HOME ;;
unwritable-home)
    export HOME=/dev/null
    unset XDG_CONFIG_HOME XDG_CACHE_HOME
    ;;
cache-rebuilt)
    own_configuration ""
    (
        trap - EXIT
        while :; do fc-cache -f >/dev/null 2>&1 || true; done
    ) &
    BACKGROUND=$!
    starts=3
    ;;
*)
    echo "Unbekannter Fall: $case_name" >&2
    exit 2
    ;;
esac
stop_background() { [[ -z $BACKGROUND ]] || { kill "$BACKGROUND" 2>/dev/null; wait "$BACKGROUND" 2>/dev/null; } || true; }

for ((start = 1; start <= starts; start++)); do
    start_program "$program"
    focus_window
    shot="$WORK/start$start.png"
    # The heading is painted in maroon as soon as the window shows its texts.
    deadline=$((SECONDS + PRIMZAHL_WAIT))
    while :; do
        screenshot "$shot"
        maroon=$(count_colours "$shot" "${PRIMZAHL_HEADING_BOX[@]}" "$PRIMZAHL_MAROON")
        ((maroon >= PRIMZAHL_MIN_VERDICT_PIXELS)) && break
        ((SECONDS < deadline)) || fail "Start $start ($case_name): keine Überschrift im Fenster ($maroon Pixel in Weinrot)."
        sleep 0.1
    done
    # End, then Enter: 32767 is checked, and its verdict shows in red.
    press End Return
    deadline=$((SECONDS + PRIMZAHL_WAIT))
    while :; do
        screenshot "$shot"
        red=$(count_colours "$shot" "${PRIMZAHL_OUTPUT_BOX[@]}" "$PRIMZAHL_RED")
        ((red >= PRIMZAHL_MIN_VERDICT_PIXELS)) && break
        ((SECONDS < deadline)) || fail "Start $start ($case_name): kein rotes Urteil nach End und Enter ($red Pixel)."
        sleep 0.1
    done
    press alt+c
    expect_exit_zero "Alt+C (Start $start, $case_name)"
    if grep -E 'Sanitizer|runtime error|double free|corrupt' "$PROGRAM_STDERR" >&2; then
        fail "Start $start ($case_name): Meldung auf der Standardfehlerausgabe (oben)."
    fi
done
stop_background
echo "Unter „$case_name“: $starts Start(s) mit Überschrift und Urteil, Alt+C mit Exit-Code 0, keine Meldung der Sanitizer."
