#!/usr/bin/env bash
# Makes docs/desktops.png: one sheet with the window on each desktop of tests/binary/desktops.sh,
# the high-contrast and accent set-ups included, after End and Enter (the red verdict on 32767 and
# the count in the status bar), each picture titled with its desktop. Every picture comes from a full run of the desktop test
# (tests/binary/desktop-look.sh), so a sheet is only made from set-ups that passed it.
#   scripts/desktop-screenshots.sh [BUILD_DIR] [OUTPUT.png]
# BUILD_DIR defaults to build, OUTPUT to docs/desktops.png. Breeze for Qt 6 exists only on Debian 13
# and newer: run it there (for instance in a Debian 13 root) for the whole sheet; a set-up this
# machine cannot run is left out of the sheet and named.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
(($# <= 2)) || { echo "Aufruf: $0 [BUILD_DIR] [AUSGABE.png]" >&2; exit 2; }
build=$(realpath "${1:-$root/build}")
output=$(realpath -m "${2:-$root/docs/desktops.png}")
for tool in montage dbus-run-session; do
    command -v "$tool" >/dev/null || { echo "FEHLER: Es fehlt $tool." >&2; exit 1; }
done
export LC_ALL=C.UTF-8
export PRIMZAHL_AT_SPI_BUS_LAUNCHER=${PRIMZAHL_AT_SPI_BUS_LAUNCHER:-/usr/libexec/at-spi-bus-launcher}

shots=$(mktemp -d)
trap 'rm -rf "$shots"' EXIT
titles=(
    "plasma-hell|Plasma 6, Breeze Hell, Noto Sans 10"
    "plasma-dunkel|Plasma 6, Breeze Dunkel, Noto Sans 10"
    "plasma-14pt|Plasma 6, Breeze Hell, Noto Sans 14"
    "gtk3-dunkel|wie GNOME, Qt gtk3 mit Adwaita dark, Cantarell 11"
    "portal-dunkel|wie GNOME, Portal bevorzugt dunkel, eigene Palette"
    "qt6ct-14pt|qt6ct, Fusion, DejaVu Sans 14"
    "plasma-kontrast|Plasma 6, hoher Kontrast, hell auf schwarz, Fokus gelb"
    "plasma-akzent|Plasma 6, Breeze Hell mit Akzent Orange, Fusion"
    "portal-kontrast|wie GNOME, Portal mit hohem Kontrast, eigene Palette"
)
tiles=()
for row in "${titles[@]}"; do
    desktop=${row%%|*}
    title=${row#*|}
    if PRIMZAHL_DESKTOP_SHOTS=$shots "$root/scripts/with-xvfb.sh" dbus-run-session -- bash \
        "$root/tests/binary/desktop-look.sh" "$build/src/primzahl" "$build/tests/binary/pixel_probe" \
        /usr/bin/python3 "$desktop" >"$shots/$desktop.log" 2>&1; then
        tiles+=(-label "$title" "$shots/$desktop-verdict.png")
        echo "$desktop: aufgenommen"
    else
        echo "$desktop: nicht aufgenommen (der Test lief hier nicht durch; letzte Zeile: $(tail -1 "$shots/$desktop.log"))"
    fi
done
((${#tiles[@]})) || { echo "FEHLER: Kein Desktop lief hier durch." >&2; exit 1; }
mkdir -p "$(dirname "$output")"
montage "${tiles[@]}" -tile 3x -geometry +12+12 -pointsize 13 -background white "$output.tmp.png"
mv "$output.tmp.png" "$output"
echo "Geschrieben: $output"
