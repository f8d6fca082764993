#!/usr/bin/env bash
# Installs the Debian 12 packages of the named sets, each a folder under scripts/packages/ whose
# *.list files name one package per line (# starts a comment):
#   scripts/install-deps.sh build run          what building and running the program need
#   scripts/install-deps.sh build run test     plus the test tool chain
# Without a set, all of them. Only what is missing is installed. apt-get runs as root, through sudo
# for any other user; a container has no sudo, and there the command must run as root.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
lists=$root/scripts/packages

sets=("$@")
if ((${#sets[@]} == 0)); then
    for dir in "$lists"/*/; do
        sets+=("$(basename "$dir")")
    done
fi

packages=()
for set in "${sets[@]}"; do
    if [[ ! -d $lists/$set ]]; then
        echo "install-deps: unbekannte Paketgruppe „$set“ (bekannt: $(ls "$lists" | tr '\n' ' '))" >&2
        exit 2
    fi
    for list in "$lists/$set"/*.list; do
        while read -r package _; do
            [[ -z $package || $package == \#* ]] && continue
            packages+=("$package")
        done <"$list"
    done
done

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$p")
    fi
done
if ((${#missing[@]} == 0)); then
    exit 0
fi

as_root=()
if [[ $(id -u) -ne 0 ]]; then
    if ! command -v sudo >/dev/null; then
        echo "install-deps: Es fehlen Debian-Pakete: ${missing[*]}" >&2
        echo "install-deps: Sie zu installieren braucht root, und sudo ist nicht installiert: den Befehl als root ausführen oder sudo einrichten." >&2
        exit 1
    fi
    as_root=(sudo)
fi
echo "Installiere fehlende Pakete: ${missing[*]}" >&2
# Another apt run (a second test run, an update in the background) holds the lock for a while.
apt=(env DEBIAN_FRONTEND=noninteractive LC_ALL=C.UTF-8 apt-get -q -o DPkg::Lock::Timeout=600)
"${as_root[@]}" "${apt[@]}" update
"${as_root[@]}" "${apt[@]}" install -y --no-install-recommends "${missing[@]}"
