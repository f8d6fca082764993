#!/usr/bin/env bash
# Checks the README's two commands the way a newcomer meets them: on a minimal Debian root made just
# now (mmdebstrap, variant minbase, plus git), with a clone of this repository's HEAD, each command
# started from a bare environment (env -i: no LANG, no LC_*, no XDG_RUNTIME_DIR, no session bus), once
# as root on a root without sudo, and once as an ordinary user who has sudo.
#   scripts/fresh-root-check.sh [--as root|user|both] [--logs DIR] [RELEASE...]
# RELEASE is 13, 12 or testing; without one, 13 and 12, then testing. Each counts: the check fails
# when a command fails on any of them (testing changes every day, which is why the check is not
# part of CI). Prints each command's exit code, its time, what apt-get downloaded for it and how much
# the root's disk grew (kept downloads and build folders included); after test.sh, how many tests
# passed, failed and were skipped in each half, each skipped one with its reason. The full output of
# every command stays in the log folder. Needs root (mmdebstrap, chroot, mounts) and Debian's package
# registry, and downloads a base system per root: it is slow and stays out of the test suite.
#
# "bash scripts/run.sh" ends only when its window is closed: it runs against a private Xvfb of the
# host, and its run counts as passed when the window titled "Prüfen einer Zahl auf Prim" appeared
# there, was closed with Alt+C as a user would, and the command then ended with exit code 0.
# Then the README's lines under "Als Debian-Paket installieren" run in the same root, as written
# (as root without sudo, without their "sudo"): the package must install and depend on the C
# library and Qt, and is purged again. Then "bash scripts/test.sh" runs in the same root, on the
# build folder that run.sh left. On the root without sudo, an ordinary user's run.sh must first
# stop with a message that says so.
# The whole script is one block, read before it runs: an edit of the file during a run cannot
# change what the run does.
{
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
source "$repo/scripts/lib/debian-root.sh"
title='Prüfen einer Zahl auf Prim'
bare_path=/usr/sbin:/usr/bin:/sbin:/bin
user=newcomer
# Upper bound for the program's window to appear: run.sh installs and builds first.
window_wait=2400

modes=(root user)
logs=
releases=()
while (($#)); do
    case $1 in
    --as)
        case $2 in root | user) modes=("$2") ;; both) modes=(root user) ;; *) echo "--as root|user|both" >&2; exit 2 ;; esac
        shift 2
        ;;
    --logs) logs=$2; shift 2 ;;
    -h | --help) awk 'NR > 1 && /^#/ { sub(/^# ?/, ""); print; next } NR > 1 { exit }' "$0"; exit 0 ;;
    12 | 13 | testing) releases+=("$1"); shift ;;
    *) echo "Unbekanntes Argument: $1" >&2; exit 2 ;;
    esac
done
((${#releases[@]})) || releases=(13 12 testing)
if [[ $(id -u) -ne 0 ]]; then
    echo "Dieser Check braucht root (mmdebstrap, chroot, Einhängen von /proc, /sys, /dev)." >&2
    exit 2
fi

# The host's own tools for the check; they are not the newcomer's and do not enter the roots.
host_tools=(mmdebstrap xvfb xdotool x11-utils)
missing=()
for p in "${host_tools[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
    echo "Installiere für den Check auf dem Rechner: ${missing[*]}"
    apt-get -q -o DPkg::Lock::Timeout=900 update >/dev/null
    DEBIAN_FRONTEND=noninteractive apt-get -q -o DPkg::Lock::Timeout=900 install -y \
        --no-install-recommends "${missing[@]}" >/dev/null
fi

work=$(mktemp -d /var/tmp/primzahl-fresh-root.XXXXXX)
logs=${logs:-$(mktemp -d /var/tmp/primzahl-fresh-root-logs.XXXXXX)}
mkdir -p "$logs"
logs=$(cd "$logs" && pwd)
mounted=()
server=
program_runner=

unmount_all() {
    local i
    for ((i = ${#mounted[@]} - 1; i >= 0; i--)); do
        umount --recursive "${mounted[i]}" 2>/dev/null || umount --recursive --lazy "${mounted[i]}"
    done
    mounted=()
}

cleanup() {
    set +e
    [[ -n $program_runner ]] && kill "$program_runner" 2>/dev/null
    [[ -n $server ]] && kill "$server" 2>/dev/null && wait "$server" 2>/dev/null
    local root
    for root in "$work"/root-*; do
        [[ -d $root ]] && end_processes_in "$root" "$logs/left-over-at-exit.log"
    done
    unmount_all
    # Never remove anything while a mount is left below the work folder: /dev is the host's.
    if grep -q " $work/" /proc/mounts; then
        echo "FEHLER: unter $work ist noch etwas eingehängt; der Ordner bleibt stehen." >&2
        return
    fi
    rm -rf --one-file-system "$work"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

git -C "$repo" bundle create "$work/primzahl.bundle" HEAD 2>/dev/null
head=$(git -C "$repo" rev-parse --short HEAD)

# A private X server on the host for the program that run.sh starts. The roots share the host's
# network namespace, so its abstract socket reaches into them.
ready=$work/display
Xvfb -displayfd 3 -noreset -nolisten tcp -screen 0 1280x1024x24 3>"$ready" 2>/dev/null &
server=$!
for _ in $(seq 1 200); do
    [[ -s $ready ]] && break
    sleep 0.05
done
[[ -s $ready ]] || { echo "Xvfb für den Check ließ sich nicht starten." >&2; exit 1; }
display=":$(head -n 1 "$ready")"

mount_root() { # mount_root ROOT: what a chroot needs of the running system, unmounted at the end
    mount_into "$1"
    mounted+=("$1/proc" "$1/sys" "$1/dev")
}

# disk ROOT: the root's size in MB, its own file system only (not /proc, /sys, /dev)
disk() {
    du -sm --one-file-system "$1" | cut -f1
}

# growth ROOT BEFORE: how much the root grew since BEFORE (MB), and what of it apt's kept downloads
# and the build folders are now
growth() {
    local now archives builds
    now=$(disk "$1")
    archives=$(du -sm "$1/var/cache/apt/archives" | cut -f1)
    builds=$(du -smc "$1$home"/primzahl/build* 2>/dev/null | tail -n 1 | cut -f1)
    echo "      Platte: $((now - $2)) MB mehr, jetzt $now MB (apt-Downloads darin $archives MB, Build-Ordner ${builds:-0} MB)"
}

# test_summary LOG PROJECT: per half of test.sh, CTest's counts (a skipped test counts as passed
# there) and every skipped test with the first line of its output, which says why (from the Testing
# log of each half's build folder)
test_summary() {
    local log=$1 project=$2 half=0 name reason line skipped=()
    local names=(normal "mit Sanitizern") builds=(build build-asan) header=
    flush() {
        [[ -n $header ]] || return 0
        echo "      $header, davon ${#skipped[@]} übersprungen"
        ((${#skipped[@]} == 0)) || printf '         übersprungen: %s\n' "${skipped[@]}"
        skipped=()
    }
    while IFS= read -r line; do
        if [[ $line =~ tests\ passed ]]; then
            flush
            header="${names[half]:-?}: $line"
            build=${builds[half]:-build}
            half=$((half + 1))
        elif [[ $line =~ ^[[:space:]]+[0-9]+\ -\ ([^ ]+)\ \((Skipped|Not Run|Disabled)\) ]]; then
            name=${BASH_REMATCH[1]}
            # The suite's own skipped tests say "Übersprungen: WHY"; GoogleTest's say WHY on the
            # line after "…: Skipped".
            reason=$(awk -v start="\"$name\" start time:" '
                index($0, start) == 1 { inside = 1; next }
                inside && /^<end of output>$/ { exit }
                inside && /^Output:$/ { output = 1; next }
                output && skipped && NF { print; exit }
                output && /: Skipped$/ { skipped = 1; next }
                output && /^Übersprungen/ { print; exit }' \
                "$project/$build/Testing/Temporary/LastTest.log" 2>/dev/null)
            reason=${reason#Übersprungen: }
            skipped+=("$name: ${reason:-(ohne Begründung)}")
        fi
    done < <(grep -E 'tests passed|^[[:space:]]+[0-9]+ - .* \((Skipped|Not Run|Disabled)\)$' "$log")
    flush
}

# downloads LOG: what apt-get said it fetched, one line per apt-get install
downloads() {
    local lines
    lines=$(grep -E '^(Need to get|After this operation)' "$1" | sed 's/^/      /') || true
    if [[ -n $lines ]]; then echo "$lines"; else echo "      (nichts heruntergeladen)"; fi
}

results=()
for release in "${releases[@]}"; do
for mode in "${modes[@]}"; do
    root=$work/root-$release-$mode
    # Each line of the results and each log names its release and mode.
    tag="Debian $release, $mode"
    prefix=$logs/$release-$mode
    include=git,ca-certificates
    [[ $mode == user ]] && include=$include,sudo
    echo "== $tag: minimales Debian $release (minbase + $include) nach $root"
    start=$SECONDS
    make_root "$release" "$root" "$include" "$prefix-mmdebstrap.log" || exit 1
    echo "   angelegt in $((SECONDS - start)) s, $(du -sm --one-file-system "$root" | cut -f1) MB"
    prepare_network "$root"
    mount_root "$root"

    if [[ $mode == root ]]; then
        home=/root
        as=()
        if chroot "$root" sh -c 'command -v sudo' >/dev/null; then
            echo "FEHLER: die root-Umgebung hat sudo; sie soll zeigen, dass es ohne geht." >&2
            exit 1
        fi
    else
        home=/home/$user
        chroot "$root" useradd --create-home --shell /bin/bash --groups sudo "$user"
        echo "$user ALL=(ALL) NOPASSWD: ALL" >"$root/etc/sudoers.d/$user"
        chmod 440 "$root/etc/sudoers.d/$user"
        as=(--userspec="$user:$user" --groups=sudo)
    fi
    cp "$work/primzahl.bundle" "$root/tmp/primzahl.bundle"
    chmod 644 "$root/tmp/primzahl.bundle"
    # "${in_root[@]}" COMMAND...: runs a command in the root as the mode's user, from a bare
    # environment; each step execs the next, so that its process id is the command's.
    in_root=(chroot "${as[@]}" "$root" env -i PATH="$bare_path" HOME="$home")
    "${in_root[@]}" sh -c "cd && git -c advice.detachedHead=false clone --quiet /tmp/primzahl.bundle primzahl" >"$prefix-clone.log" 2>&1 ||
        { echo "git clone im root fehlgeschlagen, siehe $prefix-clone.log" >&2; exit 1; }

    # 0. Where there is no sudo, an ordinary user is told so before anything is built.
    if [[ $mode == root ]]; then
        log=$prefix-without-sudo.log
        chroot "$root" useradd --create-home --shell /bin/bash nosudo
        set +e
        chroot --userspec=nosudo:nosudo "$root" env -i PATH="$bare_path" HOME=/home/nosudo bash -c \
            'cd && git -c advice.detachedHead=false clone --quiet /tmp/primzahl.bundle primzahl && cd primzahl && exec bash scripts/run.sh' \
            </dev/null >"$log" 2>&1
        status=$?
        set -e
        verdict=bestanden
        ((status != 0)) && grep -q 'sudo ist nicht installiert' "$log" || verdict=FEHLGESCHLAGEN
        results+=("$tag  run.sh als Benutzer ohne sudo  Exit $status: $verdict")
        echo "   run.sh als Benutzer ohne sudo -> Exit $status, sagt es: $verdict"
        grep install-deps "$log" | sed 's/^/      /' || true
    fi

    # 1. bash scripts/run.sh: the program's window must appear and close on Alt+C with exit code 0.
    log=$prefix-run.log
    size=$(disk "$root")
    start=$SECONDS
    "${in_root[@]}" DISPLAY="$display" bash -c 'cd && cd primzahl && exec bash scripts/run.sh' >"$log" 2>&1 &
    program_runner=$!
    # The window counts when found by its title, as a user or a window manager finds it. A window
    # of the program that stays without that title for half a minute fails the run.
    window=
    untitled_since=
    x() { DISPLAY=$display LC_ALL=C.UTF-8 "$@"; }
    while kill -0 "$program_runner" 2>/dev/null && ((SECONDS - start < window_wait)); do
        if window=$(x xdotool search --onlyvisible --name "^$title\$" 2>/dev/null); then
            break
        fi
        window=
        if x xdotool search --onlyvisible --class '^primzahl$' >/dev/null 2>&1; then
            untitled_since=${untitled_since:-$SECONDS}
            if ((SECONDS - untitled_since > 30)); then
                {
                    echo "--- Ein Fenster des Programms, aber nicht unter seinem Titel:"
                    for w in $(x xdotool search --onlyvisible --class '^primzahl$'); do x xprop -id "$w" WM_NAME _NET_WM_NAME; done
                } >>"$log" 2>&1
                break
            fi
        fi
        sleep 1
    done
    seen=nein
    if [[ -n $window ]]; then
        seen=ja
        window=$(head -n 1 <<<"$window")
        {
            echo "--- Titel des Fensters, von xprop gelesen:"
            x xprop -id "$window" WM_NAME _NET_WM_NAME
        } >>"$log" 2>&1
        sleep 1
        x xdotool windowfocus --sync "$window" key --clearmodifiers alt+c || true
    fi
    set +e
    # Not closed within a minute after Alt+C: ended, and the run fails.
    for _ in $(seq 1 60); do kill -0 "$program_runner" 2>/dev/null || break; sleep 1; done
    kill "$program_runner" 2>/dev/null
    wait "$program_runner"
    status=$?
    set -e
    program_runner=
    elapsed=$((SECONDS - start))
    verdict=bestanden
    [[ $seen == ja && $status == 0 ]] || verdict=FEHLGESCHLAGEN
    results+=("$tag  bash scripts/run.sh   Exit $status, Fenster erschienen: $seen, $elapsed s: $verdict")
    echo "   bash scripts/run.sh  ->  Exit $status, Fenster erschienen und mit Alt+C geschlossen: $seen, $elapsed s: $verdict"
    downloads "$log"
    growth "$root" "$size"

    # 1b. The README's package recipe, line by line as written, in the state that run.sh left.
    log=$prefix-package.log
    size=$(disk "$root")
    start=$SECONDS
    recipe=$(awk '/^## Als Debian-Paket installieren/ { inside = 1; next }
                  inside && /^    / { sub(/^    /, ""); print; code = 1; next }
                  code { exit }' "$root$home/primzahl/README.md")
    [[ $mode == root ]] && recipe=$(sed -E 's/^sudo //' <<<"$recipe")
    set +e
    {
        printf '%s\n' "$recipe" | sed 's/^/$ /'
        # apt asks before it installs, and the newcomer says yes.
        "${in_root[@]}" bash -c "cd && cd primzahl && set -ex && $recipe" < <(yes)
    } >"$log" 2>&1
    status=$?
    set -e
    elapsed=$((SECONDS - start))
    verdict=bestanden
    package_state=$(chroot "$root" dpkg-query -W -f '${db:Status-Status}' primzahl 2>/dev/null || true)
    depends=$(chroot "$root" dpkg-query -W -f '${Depends}' primzahl 2>/dev/null || true)
    if ((status != 0)) || [[ $package_state != installed ]]; then
        verdict=FEHLGESCHLAGEN
    elif [[ ", $depends" != *", libc6 "* || $depends != *libqt6widgets6* ]]; then
        verdict="FEHLGESCHLAGEN (Depends ohne libc6 oder Qt)"
    fi
    echo "Depends: $depends" >>"$log"
    results+=("$tag  README: Paket bauen und installieren  Exit $status, $elapsed s: $verdict")
    echo "   README-Zeilen des Pakets ->  Exit $status, $package_state, $elapsed s: $verdict"
    echo "      Depends: $depends"
    downloads "$log"
    growth "$root" "$size"
    chroot "$root" env -i PATH="$bare_path" DEBIAN_FRONTEND=noninteractive apt-get -q purge -y primzahl \
        >>"$log" 2>&1 || true

    # 2. bash scripts/test.sh, as CI starts it.
    log=$prefix-test.log
    size=$(disk "$root")
    start=$SECONDS
    set +e
    "${in_root[@]}" CI=true bash -c 'cd && cd primzahl && exec bash scripts/test.sh' </dev/null >"$log" 2>&1
    status=$?
    set -e
    elapsed=$((SECONDS - start))
    verdict=bestanden
    ((status == 0)) || verdict=FEHLGESCHLAGEN
    results+=("$tag  bash scripts/test.sh  Exit $status, $elapsed s: $verdict")
    echo "   bash scripts/test.sh ->  Exit $status, $elapsed s: $verdict"
    downloads "$log"
    growth "$root" "$size"
    test_summary "$log" "$root$home/primzahl"
    grep -E '\(Failed\)|\*\*\*Failed|\*\*\*Timeout' "$log" | sed 's/^/      /' || true

    end_processes_in "$root" "$prefix-left-over.log"
    unmount_all
    grep -q " $root/" /proc/mounts || rm -rf --one-file-system "$root"
done
done

echo
echo "== Ergebnis (HEAD $head, Protokolle in $logs)"
printf '   %s\n' "${results[@]}"
! printf '%s\n' "${results[@]}" | grep -q FEHLGESCHLAGEN
exit
}
