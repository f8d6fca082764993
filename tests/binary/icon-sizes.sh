#!/usr/bin/env bash
# The window's icon property _NET_WM_ICON, which task bars and switchers read, carries the icon at
# 16, 24, 32, 48, 64, 128 and 256 pixels, each square, with transparent corners and an opaque middle.
# The larger sizes may come once the window has first been painted, so the test waits for them. With
# a folder of references (<size>.argb: width, height and the pixels as 32-bit words, made from the
# same drawings on their own), every size in the property must then be exactly its reference, word
# for word, the classic drawing for 32.
#   icon-sizes.sh PROGRAM [REFERENCE_FOLDER]
set -euo pipefail
source "$(dirname "$0")/lib.sh"
(($# == 1 || $# == 2)) || { echo "Aufruf: $0 PROGRAMM [REFERENZORDNER]" >&2; exit 2; }
reference=${2:-}

primzahl_setup
start_program "$1"
expected="16 24 32 48 64 128 256"

# Prints the sizes that the property holds, smallest first, and fails on an image that is not
# square, has an opaque corner or a transparent middle.
icon_sizes() {
    xprop -len 4000000 -id "$WINDOW" -notype 32c _NET_WM_ICON | python3 -c '
import array, os, sys
text = sys.stdin.read()
if "=" not in text:
    sys.exit("keine Angabe _NET_WM_ICON")
values = [int(v) for v in text.split("=", 1)[1].replace(",", " ").split()]
sizes, images, i = [], {}, 0
while i + 2 <= len(values):
    w, h = values[i], values[i + 1]
    pixels = values[i + 2 : i + 2 + w * h]
    if w != h or len(pixels) != w * h:
        sys.exit(f"Bild {w}x{h} ist nicht quadratisch oder unvollständig")
    alpha = lambda x, y: (pixels[y * w + x] >> 24) & 0xFF
    if any(alpha(x, y) != 0 for x, y in [(0, 0), (w - 1, 0), (0, h - 1), (w - 1, h - 1)]):
        sys.exit(f"Bild {w}x{h}: eine Ecke ist nicht durchsichtig")
    if alpha(w // 2, h // 2) != 255:
        sys.exit(f"Bild {w}x{h}: die Mitte ist nicht deckend")
    sizes.append(w)
    images[w] = values[i : i + 2 + w * h]
    i += 2 + w * h
reference = sys.argv[1]
if reference and sorted(sizes) == [16, 24, 32, 48, 64, 128, 256]:
    for size in sorted(sizes):
        expected = array.array("I")
        with open(os.path.join(reference, f"{size}.argb"), "rb") as f:
            expected.frombytes(f.read())
        if images[size] != list(expected):
            differing = sum(1 for a, b in zip(images[size], expected) if a != b)
            sys.exit(f"die Pixel der Größe {size} weichen von der Referenz ab: {differing} von {len(expected)} Wörtern")
print(" ".join(str(s) for s in sorted(sizes)))
' "$reference"
}

deadline=$((SECONDS + PRIMZAHL_WAIT))
while :; do
    seen=$(icon_sizes) || fail "_NET_WM_ICON ist fehlerhaft: $seen"
    [[ $seen == "$expected" ]] && break
    ((SECONDS < deadline)) || fail "_NET_WM_ICON hält die Größen \"$seen\", erwartet \"$expected\"."
    sleep 0.1
done
echo "_NET_WM_ICON hält das Symbol in den Größen $seen Pixel${reference:+, jedes Wort wie in den Referenzen}."

focus_window
press alt+c
expect_exit_zero "Alt+C"
