#!/usr/bin/env bash
# Installs the Debian packages of the named sets, each a folder under scripts/packages/ whose *.list
# files name one package per line (# starts a comment):
#   scripts/install-deps.sh build run          what building and running the program need
#   scripts/install-deps.sh build run test     plus the test tool chain
#   scripts/install-deps.sh --list [SET...]    only prints the packages that apply to this release
#   scripts/install-deps.sh --unknown [SET...] only prints those of them that this release's package
#                                              lists do not know (after an apt-get update)
# Without a set, all of them. A package that only some releases have carries them as a second word:
# "13+" for Debian 13 and newer (testing counts as newer than every release), "12" for Debian 12
# alone. A name with @CLANG@ or @CLANG_FORMAT@ gets the version that scripts/lib/toolchain.sh chooses
# for this release; where the release has no clang-format of that version, the line is left out.
# Only what is missing is installed, and only once every missing package is known to this
# release's package lists: otherwise the command names what the release lacks and stops before apt
# installs anything. apt-get runs as root, through sudo for any other user; a container has no sudo,
# and there the command must run as root.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
# The lists and the release description can be others' for the script's own test.
lists=${PRIMZAHL_PACKAGE_LISTS:-$root/scripts/packages}
os_release=${PRIMZAHL_OS_RELEASE:-/etc/os-release}
mode=install
case ${1:-} in --list | --unknown) mode=${1#--}; shift ;; esac

# The release's major version (999 for testing and unstable) and its clang versions.
source "$root/scripts/lib/toolchain.sh"
release=$(PRIMZAHL_OS_RELEASE=$os_release primzahl_release)
release_name="Debian $release"
((release != 999)) || release_name="Debian testing"
clang=$(PRIMZAHL_OS_RELEASE=$os_release primzahl_clang_version)
clang_format=
if PRIMZAHL_OS_RELEASE=$os_release primzahl_has_clang_format; then
    clang_format=$(primzahl_clang_format_version)
fi

# for_this_release QUALIFIER: whether a list line with that second word applies here.
for_this_release() {
    case $1 in
    '') return 0 ;;
    *+) ((release >= ${1%+})) ;;
    *)
        [[ $1 =~ ^[0-9]+$ ]] || { echo "install-deps: unbekannte Angabe der Version „$1“" >&2; exit 2; }
        ((release == $1))
        ;;
    esac
}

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
        while read -r package qualifier _; do
            [[ -z $package || $package == \#* ]] && continue
            [[ $qualifier == \#* ]] && qualifier=
            for_this_release "$qualifier" || continue
            # A name with a clang version: this release's, or none where it has no such version.
            package=${package//@CLANG@/$clang}
            if [[ $package == *@CLANG_FORMAT@* ]]; then
                [[ -n $clang_format ]] || continue
                package=${package//@CLANG_FORMAT@/$clang_format}
            fi
            packages+=("$package")
        done <"$list"
    done
done

# unknown_to_apt PACKAGE...: prints those that have no installation candidate here, asked in one go.
unknown_to_apt() {
    LC_ALL=C.UTF-8 apt-cache policy "$@" 2>/dev/null | awk -v wanted="$*" '
        BEGIN { n = split(wanted, names, " "); for (i = 1; i <= n; i++) known[names[i]] = 0 }
        /^[^ ].*:$/ { name = substr($0, 1, length($0) - 1) }
        /^  Candidate:/ && $2 != "(none)" { known[name] = 1 }
        END { for (i = 1; i <= n; i++) if (!known[names[i]]) print names[i] }'
}

case $mode in
list) printf '%s\n' "${packages[@]}"; exit 0 ;;
unknown) unknown_to_apt "${packages[@]}"; exit 0 ;;
esac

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

# A name this release does not know would stop apt halfway with its own English message.
mapfile -t unknown < <(unknown_to_apt "${missing[@]}")
if ((${#unknown[@]})); then
    echo "install-deps: $release_name hat diese Pakete nicht: ${unknown[*]}" >&2
    echo "install-deps: Die Paketlisten unter scripts/packages/ nennen für diese Version einen Namen, den es hier nicht gibt; nichts wurde installiert." >&2
    exit 1
fi
"${as_root[@]}" "${apt[@]}" install -y --no-install-recommends "${missing[@]}"
