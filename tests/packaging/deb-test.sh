#!/usr/bin/env bash
# Builds the Debian package from a configured and built tree, unpacks it, and checks it the way
# the archive and a user would meet it: every file the desktop needs is in its place, the package
# declares its run-time dependencies, lintian finds no error, and the unpacked program opens its
# window and closes again with exit code 0.
#   deb-test.sh CPACK CPACK_CONFIG WORK_DIR WITH_XVFB APP_ID WINDOW_TITLE
# WORK_DIR belongs to this test alone and is emptied first, so that tests running in parallel and
# earlier runs cannot leave anything in it.
set -euo pipefail

if (($# != 6)); then
    echo "Aufruf: $0 CPACK CPACK_CONFIG ARBEITSVERZEICHNIS WITH_XVFB APP_ID FENSTERTITEL" >&2
    exit 2
fi
cpack=$1
cpack_config=$2
work=$3
with_xvfb=$4
app_id=$5
title=$6
here=$(cd "$(dirname "$0")" && pwd)
# The package's texts are German: its tools read and print them the same from any environment.
export LC_ALL=C.UTF-8
icon_sizes=(16 24 32 48 64 128 256)

if [[ -z $work || $work == / ]]; then
    echo "FEHLER: Ungültiges Arbeitsverzeichnis \"$work\"." >&2
    exit 2
fi
rm -rf "$work"
mkdir -p "$work/out" "$work/root"

failures=0
fail() {
    echo "FEHLER: $*" >&2
    failures=$((failures + 1))
}

echo "== Paket bauen"
if ! "$cpack" -G DEB --config "$cpack_config" -B "$work/out" >"$work/cpack.log" 2>&1; then
    cat "$work/cpack.log" >&2
    echo "FEHLER: cpack schlug fehl." >&2
    exit 1
fi
shopt -s nullglob
debs=("$work"/out/*.deb)
shopt -u nullglob
if ((${#debs[@]} != 1)); then
    cat "$work/cpack.log" >&2
    echo "FEHLER: Statt genau eines .deb liegen ${#debs[@]} in $work/out." >&2
    exit 1
fi
deb=${debs[0]}
echo "Paket: $deb"
dpkg-deb --info "$deb"

root=$work/root
dpkg-deb -x "$deb" "$root"

echo "== Abhängigkeiten"
depends=$(dpkg-deb --field "$deb" Depends)
echo "Depends: $depends"
has_dependency() { [[ ", $depends," == *", $1"[\ ,]* ]]; }
# Loaded at run time, so no linker sees them, and declared by hand: Qt's German translations of its
# standard texts, the fonts of the design's metrics, and a proportional face that fontconfig gives
# for "sans-serif", the desktop font of the status bar (with the Liberation fonts alone, Debian 12's
# fontconfig answers Liberation Mono).
for package in qt6-translations-l10n fonts-liberation2 fonts-dejavu-core; do
    has_dependency "$package" || fail "Depends nennt $package nicht."
done
# Its libraries are the system's, found where the system keeps them: the program names no search
# path of its own, which the loader would search before the system's folders.
search_path=$(objdump -p "$root/usr/bin/primzahl" | awk '$1 == "RPATH" || $1 == "RUNPATH"')
[[ -z $search_path ]] || fail "primzahl nennt einen eigenen Suchpfad für Bibliotheken: $search_path"
# Every library the binary links against directly must be there under the name of the package that
# holds it on this machine, as dpkg-shlibdeps found it: the same program built on another release
# depends on that release's names (Debian 13's 64-bit-time renames such as libqt6core6t64).
mapfile -t needed < <(objdump -p "$root/usr/bin/primzahl" | awk '$1 == "NEEDED" { print $2 }')
((${#needed[@]} > 0)) || fail "objdump nennt keine Bibliothek, gegen die primzahl gelinkt ist."
for soname in "${needed[@]}"; do
    path=$(ldd "$root/usr/bin/primzahl" | awk -v so="$soname" '$1 == so && $3 ~ /^\// { print $3 }')
    if [[ -z $path ]]; then
        fail "ldd findet $soname nicht."
        continue
    fi
    # On a merged /usr, a library may be registered with dpkg under /lib or under /usr/lib.
    owner=
    for candidate in "$path" "$(realpath "$path")" "${path#/usr}" "/usr${path#/usr}"; do
        owner=$(dpkg-query -S "$candidate" 2>/dev/null | head -n 1 | cut -d: -f1) && [[ -n $owner ]] && break
    done
    if [[ -z $owner ]]; then
        fail "Kein Paket dieses Rechners enthält $path ($soname)."
        continue
    fi
    echo "$soname: $path aus $owner"
    has_dependency "$owner" || fail "Depends nennt $owner nicht, das $soname enthält."
done
has_dependency libqt6widgets6 || has_dependency libqt6widgets6t64 ||
    fail "Depends nennt keine Qt-Widgets-Bibliothek."

# Qt's Wayland plugin is a choice for the user, not something apt brings along by default.
suggests=$(dpkg-deb --field "$deb" Suggests)
recommends=$(dpkg-deb --field "$deb" Recommends)
[[ ", $suggests," == *", qt6-wayland"[\ ,]* ]] || fail "Suggests nennt qt6-wayland nicht: $suggests"
[[ ", $depends, $recommends," != *", qt6-wayland"[\ ,]* ]] ||
    fail "qt6-wayland steht in Depends oder Recommends: $depends / $recommends"

echo "== Dateien im Paket"
if [[ ! -f $root/usr/bin/primzahl || ! -x $root/usr/bin/primzahl ]]; then
    fail "usr/bin/primzahl fehlt oder ist nicht ausführbar."
fi
for file in \
    "usr/share/applications/$app_id.desktop" \
    "usr/share/metainfo/$app_id.metainfo.xml" \
    "usr/share/icons/hicolor/scalable/apps/$app_id.svg" \
    usr/share/man/man1/primzahl.1.gz \
    usr/share/doc/primzahl/copyright \
    usr/share/doc/primzahl/changelog.gz; do
    [[ -f $root/$file ]] || fail "$file fehlt."
done
for size in "${icon_sizes[@]}"; do
    png=usr/share/icons/hicolor/${size}x${size}/apps/$app_id.png
    if [[ ! -f $root/$png ]]; then
        fail "$png fehlt."
        continue
    fi
    actual=$(identify -format '%m %wx%h' "$root/$png")
    [[ $actual == "PNG ${size}x${size}" ]] || fail "$png ist \"$actual\" statt PNG ${size}x${size}."
done

echo "== Installierte Beschreibungen prüfen"
"$here/desktop-entry-check.sh" "$root/usr/share/applications/$app_id.desktop" \
    || fail "desktop-file-validate bemängelt den installierten Desktop-Eintrag."
# validate-tree also checks that the desktop entry the metainfo launches is installed beside it.
"$here/metainfo-check.sh" validate-tree "$root" \
    || fail "appstreamcli validate-tree bemängelt den installierten Baum."

echo "== lintian $(lintian --version | sed 's/^Lintian v//')"
# Errors and warnings fail; what the package overrides is listed with its reason.
set +e
lintian --no-cfg --fail-on error,warning --show-overrides "$deb" 2>&1 | tee "$work/lintian.log"
lintian_status=${PIPESTATUS[0]}
set -e
if ((lintian_status != 0)) || grep -q '^[EW]:' "$work/lintian.log"; then
    fail "lintian meldet Fehler oder Warnungen (Exit-Code $lintian_status)."
fi

echo "== Das entpackte Programm starten und schließen"
"$with_xvfb" "$here/close-window.sh" "$root/usr/bin/primzahl" "$title" \
    || fail "Das entpackte Programm ließ sich nicht starten und mit Alt+C schließen."

if ((failures > 0)); then
    echo "$failures Prüfung(en) fehlgeschlagen." >&2
    exit 1
fi
echo "Alle Prüfungen des Pakets bestanden."
