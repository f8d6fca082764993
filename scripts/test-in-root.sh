#!/usr/bin/env bash
# Runs the README's test command on another Debian release, as CI does: in a minimal root of that
# release (mmdebstrap, variant minbase, plus git), with a clone of this repository's HEAD, started as
# root from a bare environment (env -i, CI=true), and every process and mount of the run ends with it.
#   scripts/test-in-root.sh RELEASE [COMMAND]   RELEASE: 13, 12 or testing
# COMMAND, a shell command run in the clone instead of the test command, serves measurements that
# need a fresh release too (the start-up benchmark: see scripts/bench-tuning.sh).
# The base system and the packages that apt downloads are kept under /var/cache/primzahl-roots and
# used again by the next run, so that a run after the first downloads little; the root itself is new
# every time. Needs root. Exits with the test command's exit code.
{
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
source "$repo/scripts/lib/debian-root.sh"
cache=${PRIMZAHL_ROOT_CACHE:-/var/cache/primzahl-roots}
bare_path=/usr/sbin:/usr/bin:/sbin:/bin

if [[ ${1:-} == --inside ]]; then
    # In a mount and PID namespace of its own: the mounts vanish and every process is ended when this
    # shell, the namespace's first process, exits.
    root=$2 suite=$3 command=$4
    mount --make-rprivate /
    mount_into "$root"
    mkdir -p "$cache/apt-$suite/partial" "$root/var/cache/apt/archives"
    mount --bind "$cache/apt-$suite" "$root/var/cache/apt/archives"
    chroot "$root" env -i PATH="$bare_path" HOME=/root sh -c \
        'cd && git -c advice.detachedHead=false clone --quiet /tmp/primzahl.bundle primzahl'
    exec chroot "$root" env -i PATH="$bare_path" HOME=/root CI=true bash -c "cd /root/primzahl && $command" </dev/null
fi

release=${1:?Aufruf: $0 13|12|testing [BEFEHL]}
command=${2:-bash scripts/test.sh}
suite=$(release_suite "$release")
if [[ $(id -u) -ne 0 ]]; then
    echo "$0 braucht root (mmdebstrap, chroot, Einhängen von /proc, /sys, /dev)." >&2
    exit 2
fi
if ! command -v mmdebstrap >/dev/null; then
    echo "Installiere mmdebstrap auf dem Rechner für den Lauf in Debian $release."
    env DEBIAN_FRONTEND=noninteractive apt-get -q -o DPkg::Lock::Timeout=600 update >/dev/null
    env DEBIAN_FRONTEND=noninteractive apt-get -q -o DPkg::Lock::Timeout=600 install -y \
        --no-install-recommends mmdebstrap >/dev/null
fi

work=$(mktemp -d /var/tmp/primzahl-root.XXXXXX)
cleanup() {
    # The namespace took its mounts with it; never remove anything while one is still there.
    if grep -q " $work/" /proc/mounts; then
        echo "FEHLER: unter $work ist noch etwas eingehängt; der Ordner bleibt stehen." >&2
        return
    fi
    rm -rf --one-file-system "$work"
}
trap cleanup EXIT

# The base system, made anew once a week so that the run sees the release as it is now.
mkdir -p "$cache"
base=$cache/$suite-minbase.tar
if [[ ! -s $base ]] || [[ -n $(find "$base" -mtime +6) ]]; then
    echo "== Debian $release: Grundsystem wird angelegt"
    make_root "$release" "$work/base.tar" git,ca-certificates "$work/mmdebstrap.log" || {
        cat "$work/mmdebstrap.log" >&2
        exit 1
    }
    mv "$work/base.tar" "$base"
fi
root=$work/root
mkdir "$root"
tar -C "$root" -xf "$base"
prepare_network "$root"
git -C "$repo" bundle create "$root/tmp/primzahl.bundle" HEAD 2>/dev/null

echo "== Debian $release: $command im frischen root (HEAD $(git -C "$repo" rev-parse --short HEAD))"
start=$SECONDS
set +e
unshare --mount --pid --fork --kill-child bash "$0" --inside "$root" "$suite" "$command"
status=$?
set -e
echo "== Debian $release: $command -> Exit $status nach $((SECONDS - start)) s"
exit "$status"
}
