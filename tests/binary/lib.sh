# Helpers for driving the real primzahl binary on an X display as a user would: start it, find
# its window, press keys, look at screenshots, wait for it to end. Sourced by the tests in this
# folder and by scripts/screenshot.sh; DISPLAY must name a private server (scripts/with-xvfb.sh
# starts one). Every helper fails the calling script with a German message when things go wrong.

PRIMZAHL_TITLE='Prüfen einer Zahl auf Prim'

# Upper bound for every wait below. The waits end as soon as the awaited thing has happened; the
# bound only keeps a broken program from hanging the run.
PRIMZAHL_WAIT=${PRIMZAHL_WAIT:-20}

# The output group box, relative to the client area: x 8..377, y 200..273.
PRIMZAHL_OUTPUT_BOX=(8 200 370 74)
# The heading above the input group, drawn in maroon (128,0,0) as soon as the window has painted.
PRIMZAHL_HEADING_BOX=(8 5 370 40)

# Verdict colours, as ImageMagick's txt: format writes them.
PRIMZAHL_RED='255,0,0'
PRIMZAHL_GREEN='0,128,0'
PRIMZAHL_MAROON='128,0,0'

# A verdict's glyphs are bold and 19 px high: their interiors hold some hundreds of pixels of the
# exact colour, while their anti-aliased edges are blends of it with the background. The bound is
# far above what stray pixels could add up to and far below what one verdict shows.
PRIMZAHL_MIN_VERDICT_PIXELS=50

fail() {
    echo "FEHLER: $*" >&2
    exit 1
}

# Creates the private work folder $WORK and a private runtime folder, as a desktop session has
# one; both go away when the script ends, and a program still running is ended then too. Whoever
# started the script may have given none of what follows, or other values: the script sets them.
primzahl_setup() {
    WORK=$(mktemp -d "${TMPDIR:-/tmp}/primzahl-binary.XXXXXX")
    mkdir -m 700 "$WORK/runtime"
    export XDG_RUNTIME_DIR="$WORK/runtime"
    # There is no session bus on a bare Xvfb: without an address, Qt forks to look for one.
    export DBUS_SESSION_BUS_ADDRESS=${DBUS_SESSION_BUS_ADDRESS:-disabled:}
    # xdotool and xprop turn titles into text in their locale: the title holds "ü", and without a
    # UTF-8 locale they cannot show or match it.
    export LC_ALL=C.UTF-8
    unset LANGUAGE
    design_fonts_conf "$WORK/fonts.conf"
    export FONTCONFIG_FILE="$WORK/fonts.conf"
    PROGRAM_PID=
    PRIMZAHL_BACKGROUND=()
    RUN=0
    PRIMZAHL_MAIN_PID=$BASHPID
    trap primzahl_cleanup EXIT
}

# design_fonts_conf FILE: writes a fontconfig configuration, the machine's own with DejaVu Sans as
# the generic sans-serif face. That face is the program's status-bar font, and the window's
# geometry holds its design only where that font fits the design's 19-pixel status bar: DejaVu Sans,
# the face Debian 12 picks, does. Where fontconfig prefers another (Noto Sans on Debian 13 once
# installed, which needs 22 pixels), the status bar would rightly grow. The tests that try other
# desktop fonts name theirs in the desktop's own settings (desktops.sh).
design_fonts_conf() {
    cat >"$1" <<'CONF'
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <include ignore_missing="no">/etc/fonts/fonts.conf</include>
  <alias binding="strong"><family>sans-serif</family><prefer><family>DejaVu Sans</family></prefer></alias>
  <alias binding="strong"><family>Sans Serif</family><prefer><family>DejaVu Sans</family></prefer></alias>
</fontconfig>
CONF
}

primzahl_cleanup() {
    # Only the script itself cleans up, not a subshell that inherited the trap.
    [[ $BASHPID == "$PRIMZAHL_MAIN_PID" ]] || return 0
    if [[ -n ${PROGRAM_PID:-} ]]; then
        kill "$PROGRAM_PID" 2>/dev/null || true
        wait "$PROGRAM_PID" 2>/dev/null || true
    fi
    # What a test left running beside the program.
    local background
    for background in "${PRIMZAHL_BACKGROUND[@]}"; do
        kill "$background" 2>/dev/null || true
        wait "$background" 2>/dev/null || true
    done
    if [[ -n ${WORK:-} ]]; then
        end_bus_services
        # Where a session bus ran, a desktop portal may have started the document portal, which
        # mounts its file system in the runtime folder; it must go before the folder can.
        if mountpoint -q "$WORK/runtime/doc" 2>/dev/null; then
            fusermount3 -u -z "$WORK/runtime/doc" 2>/dev/null || umount -l "$WORK/runtime/doc" 2>/dev/null || true
        fi
        rm -rf "$WORK"
    fi
}

# end_bus_services: what the script's own session bus started on demand (the settings portal, its
# permission and document stores, the platform theme's services) runs until the bus ends, after the
# script, and goes on writing into the home under $WORK meanwhile (seen: Plasma's theme on Qt 6.11,
# "Directory not empty" under home/.local). So each process still connected to the bus is asked to
# end and awaited, before anything of $WORK is removed. Without a bus of its own, nothing to do.
end_bus_services() {
    [[ -n ${DBUS_SESSION_BUS_ADDRESS:-} && $DBUS_SESSION_BUS_ADDRESS != disabled:* ]] || return 0
    local bus=(dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus)
    local name pid pids=() _
    for name in $("${bus[@]}" org.freedesktop.DBus.ListNames 2>/dev/null | awk -F'"' '/string ":/ { print $2 }'); do
        # A name may be gone by now, with its process.
        pid=$("${bus[@]}" org.freedesktop.DBus.GetConnectionUnixProcessID "string:$name" 2>/dev/null |
            awk '$1 == "uint32" { print $2 }') || continue
        if [[ -n $pid && $pid != "$$" ]] && process_running "$pid"; then
            pids+=("$pid")
        fi
    done
    ((${#pids[@]})) || return 0
    mapfile -t pids < <(printf '%s\n' "${pids[@]}" | sort -u)
    kill -TERM "${pids[@]}" 2>/dev/null || true
    for _ in $(seq 1 50); do
        for pid in "${pids[@]}"; do
            process_running "$pid" && { sleep 0.1; continue 2; }
        done
        return 0
    done
    kill -KILL "${pids[@]}" 2>/dev/null || true
    for _ in $(seq 1 20); do
        for pid in "${pids[@]}"; do
            process_running "$pid" && { sleep 0.1; continue 2; }
        done
        return 0
    done
}

# start_program BINARY [ARGUMENTS...]
# Starts the program in the background and waits for its one visible window. Sets PROGRAM_PID,
# WINDOW, and PROGRAM_STDERR (the file that collects what this run writes on standard error).
start_program() {
    RUN=$((RUN + 1))
    PROGRAM_STDERR="$WORK/stderr.$RUN"
    "$@" >"$WORK/stdout.$RUN" 2>"$PROGRAM_STDERR" &
    PROGRAM_PID=$!
    WINDOW=$(find_window) || {
        cat "$PROGRAM_STDERR" >&2
        fail "Kein sichtbares Fenster \"$PRIMZAHL_TITLE\" nach $PRIMZAHL_WAIT s (Aufruf: $*)."
    }
}

# Prints the id of the one visible window titled exactly like the program's main window.
find_window() {
    local ids count
    # xdotool takes the name as a regular expression: anchored, only this title counts.
    ids=$(visible_windows --name "^${PRIMZAHL_TITLE}\$") || return 1
    count=$(wc -l <<<"$ids")
    if ((count != 1)); then
        echo "FEHLER: $count sichtbare Fenster \"$PRIMZAHL_TITLE\" statt einem: $ids" >&2
        return 1
    fi
    echo "$ids"
}

# visible_windows XDOTOOL_SEARCH_ARGUMENTS...: waits up to PRIMZAHL_WAIT seconds for visible windows
# that match and prints their ids. xdotool looks at every window of the display and ends with an X
# error (BadWindow) when one of them goes away while it looks, as a short-lived window of the
# toolkit or of a desktop's platform module may while the program starts: it is then asked again.
visible_windows() {
    local ids deadline=$((SECONDS + PRIMZAHL_WAIT))
    until ids=$(xdotool search --onlyvisible "$@" 2>/dev/null) && [[ -n $ids ]]; do
        ((SECONDS < deadline)) || return 1
        sleep 0.05
    done
    echo "$ids"
}

# Gives the window the keyboard focus. There is no window manager, so windowactivate has no one to
# ask; windowfocus sets the X input focus directly and waits until the server reports it.
focus_window() {
    xdotool windowfocus --sync "$WINDOW" || fail "Das Fenster $WINDOW ließ sich nicht fokussieren."
}

# press KEY...: types the keys, one after another, into the focused window.
press() {
    xdotool key --clearmodifiers "$@" || fail "xdotool konnte die Tasten $* nicht senden."
}

# process_running PID: true while the process runs; false once it has ended, even before the
# shell has collected its exit code.
process_running() {
    local stat
    stat=$(cat "/proc/$1/stat" 2>/dev/null) || return 1
    stat=${stat##*) }
    [[ ${stat%% *} != Z ]]
}

# describe_hang PID: what a program that does not end is doing, for the failure's report: each
# thread of PID and of the processes below it, with its state, the kernel function it waits in and
# its system call; with gdb installed, each thread's stack as well.
describe_hang() {
    local pids=("$1") i=0 child task
    while ((i < ${#pids[@]})); do
        for child in $(cat /proc/"${pids[i]}"/task/*/children 2>/dev/null); do
            pids+=("$child")
        done
        i=$((i + 1))
    done
    echo "Das Programm endet nicht von selbst; was seine Threads tun:"
    for i in "${pids[@]}"; do
        echo "  Prozess $i: $(tr '\0' ' ' <"/proc/$i/cmdline" 2>/dev/null)"
        for task in /proc/"$i"/task/*; do
            [[ -d $task ]] || continue
            echo "    Thread ${task##*/} $(cat "$task/comm" 2>/dev/null):" \
                "Zustand $(awk '/^State:/ { print $2 }' "$task/status" 2>/dev/null)," \
                "wartet in $(cat "$task/wchan" 2>/dev/null)," \
                "Systemaufruf $(cut -d ' ' -f 1 "$task/syscall" 2>/dev/null)"
        done
        if command -v gdb >/dev/null; then
            timeout 30 gdb -p "$i" -batch -ex 'thread apply all bt' 2>/dev/null | grep -E '^(Thread|#)' |
                sed 's/^/    /' || true
        fi
    done
}

# wait_for_exit: waits until the program ends by itself and sets EXIT_STATUS. A program still
# running after PRIMZAHL_WAIT s is killed; that shows as exit code 137.
wait_for_exit() {
    local deadline=$((SECONDS + PRIMZAHL_WAIT))
    while process_running "$PROGRAM_PID"; do
        if ((SECONDS >= deadline)); then
            describe_hang "$PROGRAM_PID" >&2
            kill -KILL "$PROGRAM_PID" 2>/dev/null || true
            break
        fi
        sleep 0.05
    done
    set +e
    wait "$PROGRAM_PID"
    EXIT_STATUS=$?
    set -e
    PROGRAM_PID=
}

# expect_exit_zero WHAT: waits for the program to end and fails unless its exit code is 0.
expect_exit_zero() {
    wait_for_exit
    if ((EXIT_STATUS != 0)); then
        cat "$PROGRAM_STDERR" >&2
        fail "Nach $1 endete das Programm mit Exit-Code $EXIT_STATUS, erwartet 0 (137 heißt: nach $PRIMZAHL_WAIT s nicht von selbst beendet)."
    fi
}

# screenshot FILE: saves the window's client area as a PNG.
screenshot() {
    import -window "$WINDOW" "$1" 2>/dev/null || fail "Kein Bildschirmfoto vom Fenster $WINDOW."
}

# count_colours FILE X Y WIDTH HEIGHT COLOUR...
# Prints, space-separated, how many pixels of each exact colour ("r,g,b") lie in the rectangle.
count_colours() {
    local file=$1 x=$2 y=$3 width=$4 height=$5
    shift 5
    convert "$file" -crop "${width}x${height}+${x}+${y}" +repage -alpha off -depth 8 txt:- |
        awk -v wanted="$*" '
            BEGIN { n = split(wanted, colour, " "); for (i = 1; i <= n; i++) seen[colour[i]] = 0 }
            /^#/ { next }
            { c = $2; gsub(/[()]/, "", c); if (c in seen) seen[c]++ }
            END { for (i = 1; i <= n; i++) printf "%s%d", (i > 1 ? " " : ""), seen[colour[i]]; print "" }'
}

# wait_for_output CONDITION
# Takes screenshots until the pure red and green pixels in the output box satisfy CONDITION, an
# arithmetic expression over $red and $green, and returns 0; returns 1 when PRIMZAHL_WAIT s pass
# first. Either way SHOT names the last screenshot, and red and green hold its counts.
wait_for_output() {
    local condition=$1 deadline=$((SECONDS + PRIMZAHL_WAIT)) counts
    SHOT="$WORK/shot.png"
    while :; do
        screenshot "$SHOT"
        counts=$(count_colours "$SHOT" "${PRIMZAHL_OUTPUT_BOX[@]}" "$PRIMZAHL_RED" "$PRIMZAHL_GREEN")
        read -r red green <<<"$counts"
        if (( condition )); then
            return 0
        fi
        if ((SECONDS >= deadline)); then
            return 1
        fi
        sleep 0.1
    done
}

# differing_pixels A B: how many pixels differ between two pictures of the same size, as a whole
# number. ImageMagick 6 prints the count alone ("0"); ImageMagick 7 adds the normalised share and
# counts a pixel by the share of its channels that differ ("0 (0)", "0.666667 (0.111111)" for one
# pixel that differs in two of three channels), so a fraction is rounded up: a pixel that differs
# at all counts. Either may write a large count in exponent form ("1.2e+06"). Anything else, such
# as an error about different sizes, is printed as it came, and is no number.
differing_pixels() {
    # compare exits with 1 when the pictures differ, which is the answer, not an error.
    { compare -metric AE "$1" "$2" null: 2>&1 || true; } |
        awk 'NR == 1 && $1 ~ /^[0-9.]+(e[+-]?[0-9]+)?$/ { n = int($1); if ($1 > n) n++; print n; next } { print }'
}

# wait_for_painted_window FILE
# Takes screenshots until the heading shows and two screenshots in a row are identical, so that
# the window has painted and settled; leaves the last one in FILE.
wait_for_painted_window() {
    local file=$1 previous="$WORK/previous.png" deadline=$((SECONDS + PRIMZAHL_WAIT)) maroon
    rm -f "$previous"
    while :; do
        screenshot "$file"
        maroon=$(count_colours "$file" "${PRIMZAHL_HEADING_BOX[@]}" "$PRIMZAHL_MAROON")
        if ((maroon > PRIMZAHL_MIN_VERDICT_PIXELS)) && [[ -f $previous ]] &&
            [[ $(differing_pixels "$previous" "$file") == 0 ]]; then
            return 0
        fi
        if ((SECONDS >= deadline)); then
            fail "Das Fenster zeigte nach $PRIMZAHL_WAIT s keine ruhige Überschrift ($maroon dunkelrote Pixel)."
        fi
        cp "$file" "$previous"
        sleep 0.1
    done
}
