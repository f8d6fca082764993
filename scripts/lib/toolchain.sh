#!/usr/bin/env bash
# The one place that knows which clang each Debian release gets. Sourced by scripts/install-deps.sh
# (which writes the versions into the package lists' names: clang-@CLANG@, clang-format-@CLANG_FORMAT@)
# and by scripts/check-format.sh; run by CMake for the fuzz targets' compiler and the format check:
#   scripts/lib/toolchain.sh release        this release's major version; 999 for testing and unstable
#   scripts/lib/toolchain.sh clang          the clang of the fuzz targets and their sanitizer runtime
#   scripts/lib/toolchain.sh clang-format   the version of clang-format that judges the code's format
#   scripts/lib/toolchain.sh has-clang-format   exit code 0 where this release has that version
# PRIMZAHL_OS_RELEASE names another release description than /etc/os-release (for the tests).

# The release's major version; Debian testing and unstable have none yet and count as the newest.
primzahl_release() {
    local release
    release=$(. "${PRIMZAHL_OS_RELEASE:-/etc/os-release}" 2>/dev/null && echo "${VERSION_ID:-}")
    release=${release%%.*}
    [[ $release =~ ^[0-9]+$ ]] || release=999
    echo "$release"
}

# Each release's own default clang (the version its "clang" package depends on): the fuzz targets
# are built with it and link its libFuzzer and sanitizer runtime (libclang-rt-N-dev).
primzahl_clang_version() {
    local release
    release=$(primzahl_release)
    if ((release <= 13)); then
        echo 19
    else
        echo 21
    fi
}

# The format is judged by one version on every release: each version formats a few constructs its
# own way (clang-format 21 counts a lambda inside a braced list as an argument and keeps it on one
# line, which 19 breaks up), and the verdict must depend on the code, not on the release it runs on. Debian 12 and 13
# have clang-format 19; testing has only 21 and 22, and there the check says that it is skipped.
primzahl_clang_format_version() {
    echo 19
}

# Whether this release has that clang-format.
primzahl_has_clang_format() {
    local release
    release=$(primzahl_release)
    ((release == 12 || release == 13))
}

if [[ ${BASH_SOURCE[0]} == "$0" ]]; then
    set -euo pipefail
    case ${1:-} in
    release) primzahl_release ;;
    clang) primzahl_clang_version ;;
    clang-format) primzahl_clang_format_version ;;
    has-clang-format) primzahl_has_clang_format ;;
    *) echo "Aufruf: $0 release|clang|clang-format|has-clang-format" >&2; exit 2 ;;
    esac
fi
