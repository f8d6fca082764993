#!/usr/bin/env bash
# The program is the same German program in whatever locale it is started: with none at all, C,
# POSIX, C.UTF-8, de_DE.UTF-8, en_US.UTF-8, a Latin-1 locale and one the system does not know.
#   same-in-every-locale.sh PROGRAM
# Each row of the table starts the program from an empty environment (env -i) with only the display,
# a runtime folder, no session bus and the row's locale settings. In every row
#   - WM_NAME, in its own encoding (STRING is Latin-1, or COMPOUND_TEXT), and _NET_WM_NAME, in UTF-8,
#     both read "Prüfen einer Zahl auf Prim", and xdotool finds the window by that title;
#   - the painted window, and the window after a check of 32767 (verdict and division count), are
#     pixel for pixel those of the first row;
#   - Alt+C ends the program with exit code 0, and it wrote nothing on standard error.
# de_DE and en_US are generated into a private folder (localedef, LOCPATH), so that the rows are
# really those locales whatever the machine has installed; each one is checked before use.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
(($# == 1)) || { echo "Aufruf: $0 PROGRAMM" >&2; exit 2; }
program=$1

primzahl_setup
locales=$WORK/locales
mkdir "$locales"
# localedef's names: the encoding part in glibc's normalised spelling, found through LOCPATH.
for wanted in de_DE:UTF-8:de_DE.utf8 en_US:UTF-8:en_US.utf8 de_DE:ISO-8859-1:de_DE.iso88591; do
    IFS=: read -r source charmap name <<<"$wanted"
    localedef -i "$source" -f "$charmap" "$locales/$name" >"$WORK/localedef.log" 2>&1 ||
        { cat "$WORK/localedef.log" >&2; fail "localedef konnte $source.$charmap nicht erzeugen."; }
done
locpath=$locales:/usr/lib/locale

# name | settings for env | the encoding (charmap) glibc must give that environment
rows=(
    "keine Locale||ANSI_X3.4-1968"
    "LANG=C|LANG=C|ANSI_X3.4-1968"
    "LC_ALL=POSIX|LC_ALL=POSIX|ANSI_X3.4-1968"
    "LANG=C.UTF-8|LANG=C.UTF-8|UTF-8"
    "LANG=de_DE.UTF-8|LANG=de_DE.UTF-8|UTF-8"
    "LANG=en_US.UTF-8|LANG=en_US.UTF-8|UTF-8"
    "LANG=de_DE.UTF-8, LC_ALL=C|LANG=de_DE.UTF-8 LC_ALL=C|ANSI_X3.4-1968"
    "LANG=de_DE.ISO-8859-1 (Latin-1)|LANG=de_DE.ISO-8859-1|ISO-8859-1"
    "LANG=xx_XX.UTF-8 (unbekannt)|LANG=xx_XX.UTF-8|ANSI_X3.4-1968"
)

reference=
failures=0
for row in "${rows[@]}"; do
    IFS='|' read -r name settings charmap <<<"$row"
    read -r -a settings <<<"$settings"
    environment=(env -i PATH=/usr/bin:/bin DISPLAY="$DISPLAY" XDG_RUNTIME_DIR="$XDG_RUNTIME_DIR"
        DBUS_SESSION_BUS_ADDRESS=disabled: LOCPATH="$locpath" "${settings[@]}")
    problems=()

    # The row is the locale it names: glibc gives it the expected encoding.
    actual=$("${environment[@]}" locale charmap 2>/dev/null) || true
    [[ $actual == "$charmap" ]] || fail "$name: glibc gibt die Kodierung \"$actual\", erwartet \"$charmap\"."

    # Found by its process first, so that a wrong title is reported rather than missed.
    RUN=$((RUN + 1))
    PROGRAM_STDERR="$WORK/stderr.$RUN"
    "${environment[@]}" "$program" >"$WORK/stdout.$RUN" 2>"$PROGRAM_STDERR" &
    PROGRAM_PID=$!
    WINDOW=$(visible_windows --pid "$PROGRAM_PID" | head -n 1) && [[ -n $WINDOW ]] ||
        { cat "$PROGRAM_STDERR" >&2; fail "$name: kein sichtbares Fenster nach $PRIMZAHL_WAIT s."; }
    title=$(xprop -id "$WINDOW" WM_NAME _NET_WM_NAME) || fail "$name: xprop kann die Titel nicht lesen."
    [[ $(find_window 2>/dev/null) == "$WINDOW" ]] ||
        problems+=("xdotool search --name findet das Fenster nicht unter seinem Titel")
    grep -Eqx "WM_NAME\((STRING|COMPOUND_TEXT)\) = \"$PRIMZAHL_TITLE\"" <<<"$title" ||
        problems+=("WM_NAME falsch: $(grep '^WM_NAME' <<<"$title")")
    grep -qx "_NET_WM_NAME(UTF8_STRING) = \"$PRIMZAHL_TITLE\"" <<<"$title" ||
        problems+=("_NET_WM_NAME falsch: $(grep '^_NET_WM_NAME' <<<"$title")")

    focus_window
    wait_for_painted_window "$WORK/start.png"
    press End Return
    wait_for_output "red > $PRIMZAHL_MIN_VERDICT_PIXELS && green == 0" ||
        problems+=("nach Ende, Eingabe kein rotes Urteil (red=$red green=$green)")
    # The verdict has been painted; the status bar's count comes with it in the same check.
    wait_for_painted_window "$WORK/verdict.png"

    if [[ -z $reference ]]; then
        reference=$name
        cp "$WORK/start.png" "$WORK/reference-start.png"
        cp "$WORK/verdict.png" "$WORK/reference-verdict.png"
    else
        for picture in start verdict; do
            differing=$(differing_pixels "$WORK/reference-$picture.png" "$WORK/$picture.png")
            [[ $differing == 0 ]] ||
                problems+=("Bild \"$picture\" weicht in $differing Pixeln von dem unter $reference ab")
        done
    fi

    press alt+c
    wait_for_exit
    ((EXIT_STATUS == 0)) || problems+=("Alt+C: Exit-Code $EXIT_STATUS statt 0")
    [[ ! -s $PROGRAM_STDERR ]] || problems+=("Standardfehlerausgabe: $(head -c 300 "$PROGRAM_STDERR")")

    if ((${#problems[@]} > 0)); then
        failures=$((failures + 1))
        echo "FEHLER unter $name:" >&2
        printf '  %s\n' "${problems[@]}" >&2
    else
        echo "$name: beide Titel richtig, Fenster und Urteil wie unter $reference, Exit-Code 0."
    fi
done

((failures == 0)) || fail "$failures von ${#rows[@]} Locales zeigen ein anderes Programm."
