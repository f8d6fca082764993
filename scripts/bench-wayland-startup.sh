#!/usr/bin/env bash
# How soon the program's window is on a Wayland output through Qt's own Wayland plugin, against
# the same program through XWayland, in one headless sway session with both (tests/wayland/sway.sh).
# The rounds alternate the two ways; the program runs with the session's environment only.
#   scripts/bench-wayland-startup.sh [ROUNDS] [PRIMZAHL_BINARY]
# Prints each way's median, min and max of the time to the window's map, the program's CPU time
# and its peak memory, and the median of the per-round ratios native / XWayland.
set -euo pipefail
repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
rounds=${1:-21}
program=${2:-$repo/build/src/primzahl}
source "$repo/tests/binary/lib.sh"
source "$repo/tests/wayland/sway.sh"
export LC_ALL=C.UTF-8
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM XDG_SESSION_TYPE

WORK=$(mktemp -d "${TMPDIR:-/tmp}/primzahl-bench-wayland.XXXXXX")
trap 'stop_sway; rm -rf "$WORK"' EXIT
cp "$program" "$WORK/primzahl"
cp "$repo/bench/startup/wayland-map.py" "$WORK/"
chmod 755 "$WORK/primzahl" "$WORK/wayland-map.py"
start_sway 1 force

measure() {
    "${client[@]}" "$@" python3 "$WORK/wayland-map.py" "$WORK/primzahl"
}
# One unmeasured start of each, so that both find their libraries in the page cache.
measure >/dev/null
measure DISPLAY="$x_display" QT_QPA_PLATFORM=xcb >/dev/null
for ((round = 1; round <= rounds; round++)); do
    if ((round % 2)); then
        printf 'native\t%s\n' "$(measure)"
        printf 'xwayland\t%s\n' "$(measure DISPLAY="$x_display" QT_QPA_PLATFORM=xcb)"
    else
        printf 'xwayland\t%s\n' "$(measure DISPLAY="$x_display" QT_QPA_PLATFORM=xcb)"
        printf 'native\t%s\n' "$(measure)"
    fi
done >"$WORK/runs.tsv"

awk -F '\t' '
    function median(list, n,    i, j, t, v) {
        split(list, v, " ")
        for (i = 1; i <= n; i++) for (j = i + 1; j <= n; j++) if (v[j] < v[i]) { t = v[i]; v[i] = v[j]; v[j] = t }
        return n % 2 ? v[(n + 1) / 2] : (v[n / 2] + v[n / 2 + 1]) / 2
    }
    function range(list, n,    v, i, lo, hi) {
        split(list, v, " "); lo = hi = v[1]
        for (i = 2; i <= n; i++) { if (v[i] < lo) lo = v[i]; if (v[i] > hi) hi = v[i] }
        return lo " .. " hi
    }
    { n[$1]++; map[$1] = map[$1] " " $2; cpu[$1] = cpu[$1] " " $3; rss[$1] = rss[$1] " " $4
      last[$1] = $2; if (n["native"] == n["xwayland"]) { k++; ratio = ratio " " last["native"] / last["xwayland"] } }
    END {
        printf "%-9s %8s %-18s %8s %10s\n", "Weg", "Map ms", "(min .. max)", "CPU ms", "RSS KiB"
        for (w in n) printf "%-9s %8.1f %-18s %8.0f %10.0f\n", w, median(map[w], n[w]), "(" range(map[w], n[w]) ")", median(cpu[w], n[w]), median(rss[w], n[w])
        printf "Verhältnis native/XWayland (Median je Runde): %.2f über %d Runden\n", median(ratio, k), k
    }' "$WORK/runs.tsv"
