#!/usr/bin/env bash
# Installs the Debian package that deb-test.sh built into a fresh minimal root of the release this
# machine runs, the way a user meets it: apt brings every dependency the package declares, the
# desktop's "sans-serif" face is a proportional one, the program starts from its menu entry (the
# desktop entry's Exec line) and closes again with exit code 0, and a purge leaves nothing of it.
#   deb-fresh-root-test.sh DEB_DIR WORK_DIR WITH_XVFB CLOSE_WINDOW APP_ID WINDOW_TITLE
# The root is made as scripts/lib/debian-root.sh makes every fresh root (mmdebstrap, variant
# minbase, the machine's own package sources for the release, testing's Release file accepted past
# its validity date), or, where
# PRIMZAHL_FRESH_ROOT_TAR names one, extracted from such a tarball of the same release made before
# (it is only read). Making a root needs root; without it the test is skipped (exit code 77).
set -euo pipefail

if (($# != 6)); then
    echo "Aufruf: $0 PAKETVERZEICHNIS ARBEITSVERZEICHNIS WITH_XVFB CLOSE_WINDOW APP_ID FENSTERTITEL" >&2
    exit 2
fi
deb_dir=$1
work=$2
with_xvfb=$3
close_window=$4
app_id=$5
title=$6
export LC_ALL=C.UTF-8
skip=77

# The part that runs inside its own mount and process namespace, see the end of the file.
if [[ ${PRIMZAHL_FRESH_ROOT_INSIDE:-} == 1 ]]; then
    root=$work/root
    failures=0
    fail() {
        echo "FEHLER: $*" >&2
        failures=$((failures + 1))
    }
    if [[ ${PRIMZAHL_FRESH_ROOT_UNMOUNT:-} == 1 ]]; then
        trap 'for m in dev sys proc; do
                  umount --recursive "$root/$m" 2>/dev/null || umount --recursive --lazy "$root/$m" 2>/dev/null || true
              done' EXIT
    fi
    mount -t proc proc "$root/proc"
    mount -t sysfs sysfs "$root/sys"
    mount --rbind /dev "$root/dev"
    mount --make-rslave "$root/dev"
    in_root() {
        chroot "$root" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LC_ALL=C.UTF-8 \
            DEBIAN_FRONTEND=noninteractive "$@"
    }

    echo "== Paket installieren"
    cp "$PRIMZAHL_DEB" "$root/tmp/primzahl.deb"
    in_root apt-get -q update >"$work/apt-update.log" 2>&1 || {
        cat "$work/apt-update.log" >&2
        echo "FEHLER: apt-get update im frischen root schlug fehl." >&2
        exit 1
    }
    if ! in_root apt-get -q install -y --no-install-recommends /tmp/primzahl.deb >"$work/install.log" 2>&1; then
        cat "$work/install.log" >&2
        echo "FEHLER: Das Paket ließ sich im frischen root nicht installieren." >&2
        exit 1
    fi
    echo "apt richtete $(grep -c '^Setting up' "$work/install.log" || true) Pakete ein."
    status=$(in_root dpkg-query -W -f '${db:Status-Status}' primzahl 2>/dev/null || true)
    [[ $status == installed ]] || fail "primzahl ist nach der Installation \"$status\" statt installed."

    echo "== Schrift für sans-serif"
    # fc-match is fontconfig's tool; the package brings the library and the rules, not the tool, and
    # the tool adds neither fonts nor rules.
    if in_root apt-get -q install -y --no-install-recommends fontconfig >"$work/fontconfig.log" 2>&1; then
        match=$(in_root fc-match -f '%{family[0]}|%{spacing}' sans-serif)
        echo "fc-match sans-serif: ${match%%|*}"
        # fontconfig's spacing: 100 is monospaced, 90 dual width, nothing or 0 proportional.
        [[ ${match#*|} == "" || ${match#*|} == 0 ]] ||
            fail "sans-serif ist im frischen root die Schrift fester Breite ${match%%|*}."
    else
        cat "$work/fontconfig.log" >&2
        fail "fontconfig ließ sich zum Nachsehen nicht installieren."
    fi

    echo "== Aus dem Menüeintrag starten"
    desktop_file=$root/usr/share/applications/$app_id.desktop
    exec_line=$(sed -n 's/^Exec=//p' "$desktop_file" | head -n 1)
    # The entry's field codes (%f, %U, ...) stand for files that a menu passes; a menu passes none.
    exec_line=$(sed -E 's/ ?%[a-zA-Z]//g' <<<"$exec_line")
    if [[ -z $exec_line ]]; then
        fail "Der Desktop-Eintrag hat keine Exec-Zeile."
    else
        echo "Exec=$exec_line"
        mkdir -m 700 -p "$root/run/primzahl-menu"
        # close-window.sh runs this on the test's X display, which the root reaches through the
        # display's abstract socket; the program runs with the root's files only.
        cat >"$work/start-from-menu.sh" <<EOF
#!/usr/bin/env bash
exec chroot "$root" /usr/bin/env -i PATH=/usr/local/bin:/usr/bin:/bin HOME=/root LANG=C.UTF-8 \\
    DISPLAY="\$DISPLAY" XDG_RUNTIME_DIR=/run/primzahl-menu DBUS_SESSION_BUS_ADDRESS=disabled: \\
    /bin/sh -c "exec $exec_line"
EOF
        chmod +x "$work/start-from-menu.sh"
        "$with_xvfb" "$close_window" "$work/start-from-menu.sh" "$title" ||
            fail "Das Programm ließ sich aus seinem Menüeintrag nicht starten und mit Alt+C schließen."
        rm -rf "$root/run/primzahl-menu"
    fi

    echo "== Paket vollständig entfernen"
    mapfile -t files < <(in_root dpkg-query -L primzahl | while read -r f; do
        [[ -f $root$f || -L $root$f ]] && echo "$f"
    done)
    echo "${#files[@]} Dateien gehören dem Paket."
    ((${#files[@]} > 0)) || fail "dpkg nennt keine Datei des Pakets."
    if ! in_root apt-get -q purge -y primzahl >"$work/purge.log" 2>&1; then
        cat "$work/purge.log" >&2
        fail "apt-get purge primzahl schlug fehl."
    fi
    status=$(in_root dpkg-query -W -f '${db:Status-Status}' primzahl 2>/dev/null || true)
    [[ -z $status || $status == not-installed ]] ||
        fail "primzahl ist nach dem Entfernen \"$status\" statt nicht installiert."
    for f in "${files[@]}"; do
        [[ -e $root$f || -L $root$f ]] && fail "$f ist nach dem Entfernen noch da."
    done
    # Nothing else of the program either: no configuration, no cache, no dpkg record. (What the
    # program writes into a user's home is the user's, and a purge leaves it.)
    leftovers=$(cd "$root" && find . -xdev \( -path ./tmp -o -path ./proc -o -path ./sys -o -path ./dev -o -path ./root \) -prune \
        -o \( -iname '*primzahl*' -print \))
    [[ -z $leftovers ]] || fail "Nach dem Entfernen liegt noch im root: $(tr '\n' ' ' <<<"$leftovers")"
    if ! audit=$(in_root dpkg --audit 2>&1) || [[ -n $audit ]]; then
        fail "dpkg --audit meldet: $audit"
    fi

    if ((failures > 0)); then
        echo "$failures Prüfung(en) im frischen root fehlgeschlagen." >&2
        exit 1
    fi
    echo "Installiert, aus dem Menü gestartet und restlos entfernt."
    exit 0
fi

if [[ $(id -u) -ne 0 ]]; then
    echo "Übersprungen: Ein frischer root braucht root (chroot, Einhängen von /proc, /sys, /dev)."
    exit "$skip"
fi
for tool in unshare chroot mount; do
    if ! command -v "$tool" >/dev/null; then
        echo "Übersprungen: es fehlt $tool."
        exit "$skip"
    fi
done
if [[ -z ${PRIMZAHL_FRESH_ROOT_TAR:-} ]] && ! command -v mmdebstrap >/dev/null; then
    echo "Übersprungen: es fehlt mmdebstrap (oder PRIMZAHL_FRESH_ROOT_TAR für einen fertigen root)."
    exit "$skip"
fi
shopt -s nullglob
debs=("$deb_dir"/*.deb)
shopt -u nullglob
if ((${#debs[@]} != 1)); then
    echo "FEHLER: Statt genau eines .deb liegen ${#debs[@]} in $deb_dir." >&2
    exit 1
fi
if [[ -z $work || $work == / ]]; then
    echo "FEHLER: Ungültiges Arbeitsverzeichnis \"$work\"." >&2
    exit 2
fi

# An earlier run that was killed may have left the root; its mounts ended with its namespace.
if grep -q " $work/" /proc/mounts; then
    echo "FEHLER: Unter $work ist noch etwas eingehängt." >&2
    exit 1
fi
rm -rf --one-file-system "$work"
mkdir -p "$work/root"
cleanup() {
    if ! grep -q " $work/" /proc/mounts; then
        rm -rf --one-file-system "$work/root"
    fi
}
trap cleanup EXIT

release=$(. /etc/os-release && echo "${VERSION_CODENAME:-}")
if [[ -z $release ]]; then
    echo "FEHLER: /etc/os-release nennt keinen Codenamen der Veröffentlichung." >&2
    exit 1
fi
echo "== Frischer root von Debian $release"
if [[ -n ${PRIMZAHL_FRESH_ROOT_TAR:-} ]]; then
    tar -C "$work/root" -xf "$PRIMZAHL_FRESH_ROOT_TAR"
else
    source "$(dirname "$0")/../../scripts/lib/debian-root.sh"
    if ! make_root "$(this_release)" "$work/root" "" "$work/mmdebstrap.log"; then
        cat "$work/mmdebstrap.log" >&2
        echo "FEHLER: mmdebstrap konnte keinen root von $release anlegen." >&2
        exit 1
    fi
fi
root_release=$(. "$work/root/etc/os-release" && echo "${VERSION_CODENAME:-}")
if [[ $root_release != "$release" ]]; then
    echo "FEHLER: Der root ist Debian \"$root_release\", dieser Rechner \"$release\"." >&2
    exit 1
fi
cp /etc/resolv.conf "$work/root/etc/resolv.conf"

# Every mount and every process of the root ends with its own namespace, whatever happens inside.
# Where this machine is itself a chroot whose / is no mount point, no namespace can make its mounts
# private; there the part inside unmounts what it mounted when it ends.
set +e
if unshare --mount --propagation private true 2>/dev/null; then
    PRIMZAHL_FRESH_ROOT_INSIDE=1 PRIMZAHL_DEB=${debs[0]} \
        unshare --mount --pid --fork --propagation private "$0" "$@"
else
    PRIMZAHL_FRESH_ROOT_INSIDE=1 PRIMZAHL_FRESH_ROOT_UNMOUNT=1 PRIMZAHL_DEB=${debs[0]} "$0" "$@"
fi
status=$?
set -e
exit "$status"
