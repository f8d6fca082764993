# How the window looks on a given desktop: a dark colour scheme through qt6ct's platform theme, the
# scale factor, and a way to wait for the window to settle after a key. Sourced after lib.sh, once
# primzahl_setup has made $WORK.

# The places of the controls in the client area, as the window's description puts them:
# X Y WIDTH HEIGHT at scale 1.
PRIMZAHL_SCROLL_BAR=(16 88 353 17)
PRIMZAHL_BUTTONS=("16 152 113 25" "136 152 113 25" "256 152 113 25")
# The heading's text and the verdict's three labels, inside the panel and the output group box.
PRIMZAHL_HEADING_TEXT=(30 14 320 32)
PRIMZAHL_VERDICT_TEXT=(20 228 350 30)

# use_palette hell|dunkel: "hell" leaves the toolkit's own light palette; "dunkel" makes the program
# take qt6ct's "darker" scheme with the Fusion style, as a desktop with a dark theme would hand it.
use_palette() {
    case $1 in
    hell) ;;
    dunkel)
        local scheme=/usr/share/qt6ct/colors/darker.conf
        [[ -r $scheme ]] || fail "Das dunkle Farbschema $scheme fehlt (Paket qt6ct)."
        export XDG_CONFIG_HOME="$WORK/config"
        mkdir -p "$XDG_CONFIG_HOME/qt6ct"
        cat >"$XDG_CONFIG_HOME/qt6ct/qt6ct.conf" <<CONF
[Appearance]
color_scheme_path=$scheme
custom_palette=true
style=Fusion
CONF
        export QT_QPA_PLATFORMTHEME=qt6ct
        ;;
    *) fail "Unbekannte Palette: $1 (hell oder dunkel)" ;;
    esac
}

# scaled N...: the numbers times the scale factor QT_SCALE_FACTOR (1 when unset).
scaled() {
    local n out=()
    for n in "$@"; do
        out+=($((n * ${QT_SCALE_FACTOR:-1})))
    done
    echo "${out[@]}"
}

# wait_for_settled FILE [BEFORE]: takes screenshots until one differs from BEFORE (if given) and the
# window then stays the same for half a second, so that the window has answered the last key and
# finished painting; leaves the last one in FILE. Two equal screenshots in a row are not enough: a
# window that grows after it is first shown (a desktop font taller than the design's makes the
# status bar higher) shows the new strip unpainted, black, until the toolkit paints it again, and
# a sanitized build can take longer than one interval for that (seen with qt6ct and DejaVu Sans 14
# on Debian testing, with the gtk3 theme on Debian 12).
wait_for_settled() {
    local file=$1 before=${2:-} previous="$WORK/settling.png" deadline=$((SECONDS + PRIMZAHL_WAIT))
    local changed=${EPOCHREALTIME/[.,]/}
    rm -f "$previous"
    while :; do
        screenshot "$file"
        if [[ -f $previous ]] && [[ $(differing_pixels "$previous" "$file") == 0 ]]; then
            # Unchanged for 500 ms (microseconds since the last change).
            if ((${EPOCHREALTIME/[.,]/} - changed >= 500000)) &&
                { [[ -z $before ]] || [[ $(differing_pixels "$before" "$file") != 0 ]]; }; then
                return 0
            fi
        else
            changed=${EPOCHREALTIME/[.,]/}
        fi
        if ((SECONDS >= deadline)); then
            fail "Das Fenster zeigte nach $PRIMZAHL_WAIT s keine Änderung oder kam nicht zur Ruhe (Bild: $file)."
        fi
        cp "$file" "$previous"
        sleep 0.1
    done
}
