#!/usr/bin/env bash
# The scroll bar, which has the focus, answers the keys a user chooses a number with: the arrows
# step by 1 (Right and Down up, Left and Up down), Page Down and Page Up by 100, End and Home go
# to 32767 and 3. Each row starts from the reset state at 3, presses its keys and Enter, and reads
# the verdict's colour; then Alt+W resets. The rows are chosen so that a key that does nothing
# or steps the wrong way gives the other colour:
#   Right            4  red     (ignored or reversed: 3, green)
#   Right Right      5  green
#   Down             4  red
#   Right Right Next 105 red    (Next ignored: 5; reversed: 3; both green)
#   Next Next Prior  103 green  (Prior ignored: 203; reversed: 303; both red)
#   End Left×18      32749 green (ignored or reversed: 32767, red)
#   End Up×18        32749 green
#   End Home         3 green    (Home ignored: 32767, red)
#   keys-choose-number.sh PROGRAM
set -euo pipefail
source "$(dirname "$0")/lib.sh"
(($# == 1)) || { echo "Aufruf: $0 PROGRAMM" >&2; exit 2; }

# Keys, then the verdict's colour. "KEY*N" stands for KEY pressed N times.
rows=(
    'Right|rot'
    'Right Right|grün'
    'Down|rot'
    'Right Right Next|rot'
    'Next Next Prior|grün'
    'End Left*18|grün'
    'End Up*18|grün'
    'End Home|grün'
)

primzahl_setup
start_program "$1"
focus_window
wait_for_painted_window "$WORK/start.png"
min=$PRIMZAHL_MIN_VERDICT_PIXELS
keep="$PWD/keys-choose-number-failure.png"
rm -f "$keep"

failures=0
for row in "${rows[@]}"; do
    IFS='|' read -r keys colour <<<"$row"
    expanded=()
    for key in $keys; do
        if [[ $key == *'*'* ]]; then
            for ((i = 0; i < ${key#*\*}; i++)); do expanded+=("${key%\**}"); done
        else
            expanded+=("$key")
        fi
    done
    case $colour in
        rot) expected="red > $min && green == 0" ;;
        grün) expected="green > $min && red == 0" ;;
    esac

    # Waits for a verdict of either colour, so that a wrong one is reported at once; no verdict
    # at all means the keys or Enter went nowhere, and the rows after it could tell nothing.
    press "${expanded[@]}" Return
    if ! wait_for_output "red > $min || green > $min"; then
        cp "$SHOT" "$keep"
        fail "$keys, Eingabe: kein Urteil zu sehen (red=$red green=$green; Bild: $keep)."
    fi
    if ((expected)); then
        echo "$keys, Eingabe: $colour (red=$red green=$green)"
    else
        failures=$((failures + 1))
        cp "$SHOT" "$keep"
        echo "FEHLER: $keys, Eingabe: erwartet $colour, gesehen red=$red green=$green (Bild: $keep)." >&2
    fi

    press alt+w
    wait_for_output "red == 0 && green == 0" ||
        fail "Nach Alt+W ist das Urteil noch zu sehen (red=$red green=$green)."
done

press alt+c
expect_exit_zero "Alt+C"
((failures == 0)) || fail "$failures von ${#rows[@]} Tastenfolgen gaben nicht die erwartete Farbe."
