#!/usr/bin/env bash
# The package is not made without the tools that give it its libraries' dependencies: with
# dpkg-shlibdeps or file hidden, cpack stops with a message that names the missing tool and the
# Debian package that brings it, and leaves no .deb behind. Each tool is hidden from cpack alone,
# in a mount namespace of its own (a bind mount of /dev/null over it), so that this needs root;
# without root the test is skipped (exit code 77).
#   deb-needs-tools.sh CPACK CPACK_CONFIG WORK_DIR
set -euo pipefail
(($# == 3)) || { echo "Aufruf: $0 CPACK CPACK_CONFIG ARBEITSVERZEICHNIS" >&2; exit 2; }
cpack=$1 cpack_config=$2 work=$3
export LC_ALL=C.UTF-8

if [[ ${PRIMZAHL_HIDE_TOOL:-} ]]; then
    mount --bind /dev/null "$PRIMZAHL_HIDE_TOOL"
    exec "$cpack" -G DEB --config "$cpack_config" -B "$work/out"
fi
if [[ $(id -u) -ne 0 ]]; then
    echo "Übersprungen: ein Werkzeug vor cpack zu verbergen braucht root (ein eigener Mount-Namensraum)."
    exit 77
fi
# In a chroot whose / is no mount point, no namespace can make its mounts private (unshare fails):
# then only where the tools' mount is already private, as in scripts/test-in-root.sh, may the bind
# mount stay as it comes, for it cannot reach any other namespace from there.
propagation=private
if ! unshare --mount --propagation private true 2>/dev/null; then
    if [[ $(findmnt -n -o PROPAGATION --target "$(command -v dpkg-shlibdeps)" 2>/dev/null) == private ]]; then
        propagation=unchanged
    else
        echo "Übersprungen: hier lässt sich kein eigener Mount-Namensraum machen (ein chroot ohne eigenen Einhängepunkt)."
        exit 77
    fi
fi
[[ -n $work && $work != / ]] || { echo "FEHLER: Ungültiges Arbeitsverzeichnis \"$work\"." >&2; exit 2; }

failures=0
# TOOL PACKAGE: what cpack does without TOOL.
for row in "dpkg-shlibdeps dpkg-dev" "file file"; do
    read -r tool package <<<"$row"
    path=$(command -v "$tool") || { echo "FEHLER: $tool fehlt schon vor dem Test." >&2; exit 1; }
    rm -rf "$work"
    mkdir -p "$work/out"
    status=0
    PRIMZAHL_HIDE_TOOL=$path unshare --mount --propagation "$propagation" "$0" "$@" >"$work/cpack.log" 2>&1 || status=$?
    debs=$(find "$work/out" -name '*.deb')
    if ((status == 0)) || [[ -n $debs ]]; then
        cat "$work/cpack.log" >&2
        echo "FEHLER: ohne $tool machte cpack ein Paket (Exit $status): ${debs:-keins}" >&2
        failures=$((failures + 1))
    elif ! grep -q "Kein Debian-Paket: es fehlt $tool (Paket $package)" "$work/cpack.log"; then
        cat "$work/cpack.log" >&2
        echo "FEHLER: ohne $tool sagt cpack nicht, dass $tool aus dem Paket $package fehlt." >&2
        failures=$((failures + 1))
    else
        echo "ok: ohne $tool kein Paket, und cpack nennt $package (Exit $status)"
    fi
done
rm -rf "$work"
((failures == 0))
