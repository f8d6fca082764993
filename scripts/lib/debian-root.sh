# Minimal Debian roots for running the README's commands as on a machine of that release. Sourced by
# scripts/test-in-root.sh and scripts/fresh-root-check.sh; needs root.
#   release_suite RELEASE        12 -> bookworm, 13 -> trixie, testing -> testing
#   release_sources RELEASE      one-line apt sources for the release, from the host's own registry
#   make_root RELEASE DIR INCLUDE LOG
#                                a minbase root (a folder, or a tarball where DIR ends in .tar) with
#                                the packages INCLUDE (comma-separated; empty for none)
#   this_release                 this machine's release as the functions take it: 12, 13 or testing
#   prepare_network ROOT         the host's name resolution inside ROOT
#   mount_into ROOT              proc, sys and dev for a chroot, in the caller's mount namespace
#   end_processes_in ROOT LOG    ends what still runs inside ROOT and writes down what it was

release_suite() {
    case $1 in
    12) echo bookworm ;;
    13) echo trixie ;;
    testing) echo testing ;;
    *) echo "Unbekannte Debian-Version „$1“ (bekannt: 12, 13, testing)" >&2; return 2 ;;
    esac
}

# The host's registry serves every release: its archive URIs are taken from the host's own sources
# (deb822 or one-line form) and given the release's suites. Testing has no security suite yet.
release_sources() {
    local suite uris security
    suite=$(release_suite "$1") || return
    uris=$(awk '/^URIs:/ { for (i = 2; i <= NF; i++) print $i }' /etc/apt/sources.list.d/*.sources 2>/dev/null) || true
    if [[ -z $uris ]]; then
        uris=$(awk '$1 == "deb" { for (i = 2; i <= NF; i++) if ($i ~ /:\/\//) { print $i; break } }' \
            /etc/apt/sources.list /etc/apt/sources.list.d/*.list 2>/dev/null) || true
    fi
    [[ -n $uris ]] || { echo "Keine Paketquelle des Rechners gefunden (/etc/apt/sources.list*)." >&2; return 1; }
    security=$(grep -- '-security' <<<"$uris" | head -n 1) || true
    grep -v -- '-security' <<<"$uris" | sort -u | while read -r uri; do
        echo "deb $uri $suite main"
        [[ $suite == testing ]] || echo "deb $uri $suite-updates main"
    done
    if [[ -n $security && $suite != testing ]]; then
        echo "deb $security $suite-security main"
    fi
}

make_root() {
    local release=$1 dir=$2 include=$3 log=$4 suite options=()
    suite=$(release_suite "$release") || return
    [[ -z $include ]] || options+=(--include="$include")
    # Testing's Release file may carry a validity date behind this machine's clock.
    [[ $release == testing ]] && options+=(--aptopt='Acquire::Check-Valid-Until "false"')
    release_sources "$release" | mmdebstrap --quiet --variant=minbase "${options[@]}" \
        "$suite" "$dir" - >"$log" 2>&1 || { echo "mmdebstrap fehlgeschlagen, siehe $log" >&2; return 1; }
}

this_release() {
    local release
    release=$(bash "$(dirname "${BASH_SOURCE[0]}")/toolchain.sh" release) || return
    if ((release == 999)); then echo testing; else echo "$release"; fi
}

# The host's name resolution, so that apt inside reaches the registry.
prepare_network() {
    cp /etc/resolv.conf "$1/etc/resolv.conf"
    echo "127.0.1.1 $(cat /etc/hostname 2>/dev/null || hostname)" >>"$1/etc/hosts"
}

mount_into() {
    local r=$1
    mount -t proc proc "$r/proc"
    mount -t sysfs sysfs "$r/sys"
    mount --rbind /dev "$r/dev"
    mount --make-rslave "$r/dev"
}

# A daemon that a test started may outlive it by a few seconds; a process there keeps /dev busy.
end_processes_in() {
    local root=$1 log=$2 pid pids=() _
    for pid in /proc/[0-9]*; do
        [[ $(readlink "$pid/root" 2>/dev/null) == "$root" ]] && pids+=("${pid#/proc/}")
    done
    ((${#pids[@]})) || return 0
    for pid in "${pids[@]}"; do
        echo "$pid $(tr '\0' ' ' <"/proc/$pid/cmdline" 2>/dev/null)"
    done >"$log"
    echo "   ${#pids[@]} Prozess(e) liefen im root noch und werden beendet, siehe $log"
    kill "${pids[@]}" 2>/dev/null || true
    for _ in $(seq 1 50); do
        kill -0 "${pids[@]}" 2>/dev/null || return 0
        sleep 0.1
    done
    kill -KILL "${pids[@]}" 2>/dev/null || true
}
