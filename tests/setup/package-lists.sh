#!/usr/bin/env bash
# The package lists name, per line, a package and optionally the releases that have it. Checks that
# install-deps.sh picks the right packages for Debian 12, 13 and testing from a small set of lists of
# the test's own, and that every list of the project names only what the running release has.
#   package-lists.sh INSTALL_DEPS
set -euo pipefail
install_deps=${1:?Aufruf: $0 INSTALL_DEPS}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export LC_ALL=C.UTF-8

mkdir -p "$work/lists/one" "$work/lists/two"
cat >"$work/lists/one/a.list" <<'LIST'
# a comment, then a package for every release
everywhere
newer-only 13+   # only Debian 13 and newer

old-only 12
LIST
cat >"$work/lists/two/b.list" <<'LIST'
testing-only 14+
clang-tool-@CLANG@
format-tool-@CLANG_FORMAT@
LIST

failures=0
# expect RELEASE_FILE_CONTENT EXPECTED_PACKAGES...
expect() {
    local description=$1 os_release=$2
    shift 2
    printf '%s\n' "$os_release" >"$work/os-release"
    local got wanted
    got=$(PRIMZAHL_PACKAGE_LISTS=$work/lists PRIMZAHL_OS_RELEASE=$work/os-release \
        bash "$install_deps" --list | tr '\n' ' ')
    wanted="$* "
    if [[ $got == "$wanted" ]]; then
        echo "ok: $description: $got"
    else
        echo "FEHLER: $description: erwartet „$wanted“, bekommen „$got“"
        failures=$((failures + 1))
    fi
}
# Each release's clang (scripts/lib/toolchain.sh): 19 on Debian 12 and 13, where clang-format 19 is
# also there to judge the format; testing's own clang 21, and no clang-format of the pinned version.
expect "Debian 12" 'VERSION_ID="12"' everywhere old-only clang-tool-19 format-tool-19
expect "Debian 13" 'VERSION_ID="13"' everywhere newer-only clang-tool-19 format-tool-19
expect "Debian 13.2 (Punktversion)" 'VERSION_ID="13.2"' everywhere newer-only clang-tool-19 format-tool-19
expect "Debian testing (ohne VERSION_ID)" 'VERSION_CODENAME=forky' everywhere newer-only testing-only clang-tool-21

# A qualifier that is not a release is an error, not a silent "everywhere".
printf 'odd-one soon\n' >"$work/lists/two/c.list"
if PRIMZAHL_PACKAGE_LISTS=$work/lists PRIMZAHL_OS_RELEASE=$work/os-release bash "$install_deps" --list \
    >/dev/null 2>"$work/err"; then
    echo "FEHLER: eine unbekannte Angabe der Version wurde angenommen"
    failures=$((failures + 1))
elif grep -q 'soon' "$work/err"; then
    echo "ok: eine unbekannte Angabe der Version wird mit ihrem Wortlaut abgelehnt"
else
    echo "FEHLER: die Ablehnung nennt die Angabe nicht: $(cat "$work/err")"
    failures=$((failures + 1))
fi

# The check itself: a name no release has is reported. The fixture's lists are read as for Debian
# 12, so that none of their made-up names but this one applies, whichever release runs the test.
printf 'no-such-package-anywhere\n' >"$work/lists/two/c.list"
rm "$work/lists/two/b.list"
printf 'VERSION_ID="12"\n' >"$work/os-release"
if command -v apt-cache >/dev/null; then
    got=$(PRIMZAHL_PACKAGE_LISTS=$work/lists PRIMZAHL_OS_RELEASE=$work/os-release bash "$install_deps" --unknown two)
    if [[ $got == no-such-package-anywhere ]]; then
        echo "ok: ein Name, den es nicht gibt, wird genannt"
    else
        echo "FEHLER: erwartet „no-such-package-anywhere“, bekommen „$got“"
        failures=$((failures + 1))
    fi
fi

# Every package the project's lists name for this release is known to this release's apt.
if command -v apt-cache >/dev/null; then
    mapfile -t unknown < <(bash "$install_deps" --unknown)
    if ((${#unknown[@]})); then
        echo "FEHLER: diese Version kennt nicht: ${unknown[*]}"
        failures=$((failures + 1))
    else
        echo "ok: jedes Paket der Listen gibt es in dieser Version"
    fi
fi
((failures == 0))
